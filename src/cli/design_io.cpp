// Reading and writing a design for a command: the same opening sequence and writers as the
// desktop, with every failure explained on standard error and naming the file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "formats/byte_reader.h"
#include "formats/dispatch.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

namespace {

std::string extension_list(const std::vector<const FileFormat*>& rows, const char* separator) {
    std::string list;
    for (const FileFormat* format : rows) {
        if (!list.empty()) list += separator;
        list += format->extension;
    }
    return list;
}

// The format the first bytes of the file at `path` show, as the desktop's MIME rules type a
// file whose name says nothing; nullptr when they show none (or cannot be read).
const FileFormat* format_from_content(const char* path) {
    // Opened without waiting and read only when ordinary, as every design file is.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    unsigned char head[64];
    struct stat info;
    const ssize_t size =
        fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ::read(fd, head, sizeof head) : -1;
    ::close(fd);
    return size > 0 ? find_format_by_magic(head, static_cast<size_t>(size)) : nullptr;
}

bool has_entry(const Pattern& pattern, bool stitch) {
    for (int i = 0; i < pattern.stitch_count; ++i) {
        const int type = pattern.stitchlist[i].type;
        if (stitch ? type == STITCH : type != END) return true;
    }
    return false;
}

}  // namespace

bool cli_is_stream(const char* path) { return path && !std::strcmp(path, "-"); }

bool cli_format_option(const CliArguments& arguments, const char* option, bool writing,
                       const FileFormat*& format) {
    const char* value = arguments.get(option);
    if (!value) return true;
    const std::string formats = (writing ? cli_writable_formats : cli_readable_formats)(", ");
    if (!*value) {
        cli_usage_error("%s needs a format (%s)", option, formats.c_str());
        return false;
    }
    const FileFormat* named = find_format(value[0] == '.' ? value + 1 : value);
    if (named && (writing ? named->writable() : named->readable())) {
        format = named;
        return true;
    }
    cli_usage_error("%s: the program cannot %s \"%s\" files (%s)", option,
                    writing ? "write" : "read", value, formats.c_str());
    return false;
}

// Readable formats are listed in the order opening tests them, writable ones in the order
// the command line has always listed them.
std::string cli_readable_formats(const char* separator) {
    std::vector<const FileFormat*> rows;
    for (const FileFormat& format : file_formats())
        if (format.readable()) rows.push_back(&format);
    return extension_list(rows, separator);
}

std::string cli_writable_formats(const char* separator) {
    std::vector<const FileFormat*> rows;
    for (const FileFormat* format : formats_by(&FormatListing::list_rank))
        if (format->writable()) rows.push_back(format);
    return extension_list(rows, separator);
}

int cli_writer_for(const char* path, const FileFormat* format, const FileFormat*& writer) {
    if (cli_is_stream(path) && !format) {
        return cli_usage_error("stdout: name the format to write with --to FMT (%s)",
                               cli_writable_formats(", ").c_str());
    }
    writer = format ? format : format_for_path(path);
    if (writer && writer->writable()) return EXIT_OK;
    cli_error("%s: cannot write files of type \"%s\" (writable: %s)", path,
              path_extension(path).c_str(), cli_writable_formats(", ").c_str());
    return EXIT_FILE_ERROR;
}

int cli_save_design(Pattern& pattern, const char* path, const FileFormat& format, bool notes) {
    if (cli_is_stream(path)) {
        return cli_write_stdout(format.extension, [&](const char* spool) {
            return cli_save_design(pattern, spool, format, notes);
        });
    }
    // The texts Save shows around the writer, for every writer the command line reaches.
    app_status_line().set_message_str(format.write.saving_text, path);
    if (!write_format_file(pattern, path, format)) {
        const std::string& reason = last_format_error();
        cli_error("%s: %s", path,
                  reason.empty() ? "the file could not be written" : reason.c_str());
        return EXIT_FILE_ERROR;
    }
    app_status_line().set_message_str("Done saving", path);
    // Reader warnings and writer notes (such as inserted jumps) are worth seeing.
    if (notes) cli_print_messages(pattern);
    return EXIT_OK;
}

int cli_write_stdout(const char* extension, const std::function<int(const char* path)>& write) {
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/threadmill-cli-XXXXXX";
    if (!mkdtemp(&folder[0])) {
        cli_error("stdout: no temporary folder for the output: %s", std::strerror(errno));
        return EXIT_FILE_ERROR;
    }
    const std::string spool = folder + "/stdout." + extension;
    cli_show_path_as(spool, "stdout");
    int status = write(spool.c_str());
    if (status == EXIT_OK) {
        std::vector<unsigned char> bytes;
        std::string reason;
        if (!load_file_bytes(spool.c_str(), bytes, reason) ||
            std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
            cli_error("stdout: %s", reason.empty() ? std::strerror(errno) : reason.c_str());
            status = EXIT_FILE_ERROR;
        }
    }
    cli_show_path_as(spool, nullptr);
    std::remove(spool.c_str());
    rmdir(folder.c_str());
    return status;
}

int cli_load_design(Pattern& pattern, const char* path, const FileFormat* format, Needs needs,
                    const FileFormat** chosen) {
    const bool stream = cli_is_stream(path);
    const char* name = stream ? "stdin" : path;
    std::vector<unsigned char> bytes;
    if (stream) {
        std::string reason;
        if (!load_stream_bytes(0, bytes, reason)) {
            cli_error("stdin: %s", reason.c_str());
            return EXIT_FILE_ERROR;
        }
        if (!format) format = find_format_by_magic(bytes.data(), bytes.size());
        if (!format) {
            return cli_usage_error(
                "stdin: its format cannot be told from its bytes; name it with --from FMT (%s)",
                cli_readable_formats(", ").c_str());
        }
    } else {
        // Check what the readers cannot tell apart: a folder opens as a file on Linux.
        struct stat info;
        if (stat(path, &info) != 0) {
            cli_error("%s: %s", path, std::strerror(errno));
            return EXIT_FILE_ERROR;
        }
        if (S_ISDIR(info.st_mode)) {
            cli_error("%s: is a folder, not a design file", path);
            return EXIT_FILE_ERROR;
        }
        if (!format) format = format_for_path(path);
        if (!format || !format->readable()) format = format_from_content(path);
        if (!format) {
            cli_error("%s: unknown file type \"%s\" (readable: %s)", path,
                      path_extension(path).c_str(), cli_readable_formats(", ").c_str());
            return EXIT_FILE_ERROR;
        }
    }

    HeadlessDocument document(pattern);
    clear_format_error();
    if (!open_design_as(pattern, name, format, document, stream ? &bytes : nullptr)) {
        const std::string& reason = last_format_error();
        cli_error("%s: %s", name, reason.empty() ? "the file could not be read" : reason.c_str());
        return EXIT_FILE_ERROR;
    }
    // An end mark alone is empty too, as the writers see it: the input is to blame, on one line.
    if (needs != Needs::ANYTHING && !has_entry(pattern, false)) {
        cli_error("%s: the design is empty (no stitches)", name);
        return EXIT_FILE_ERROR;
    }
    if (needs == Needs::STITCHES && !has_entry(pattern, true)) {
        cli_error("%s: no stitch could be read from the file (only moves and colour changes)",
                  name);
        return EXIT_FILE_ERROR;
    }
    if (chosen) *chosen = format;
    return EXIT_OK;
}

void cli_print_messages(const Pattern& pattern) {
    if (pattern.messages.data && pattern.messages.data[0]) cli_note(pattern.messages.data);
}

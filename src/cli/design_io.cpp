// Reading and writing a design for a command: the same opening sequence and writers as the
// desktop, with every failure explained on standard error and naming the file.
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
#include "library/index/read_design.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

bool cli_is_stream(const char* path) { return path && !std::strcmp(path, "-"); }

bool cli_format_option(const CliArguments& arguments, const char* option, bool writing,
                       const FileFormat*& format) {
    const char* value = arguments.get(option);
    if (!value) return true;
    const std::string formats = (writing ? writable_extensions : readable_extensions)(", ");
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

bool cli_jobs_option(const CliArguments& arguments, int& jobs) {
    const char* value = arguments.get("--jobs");
    if (!value) return true;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(value, &end, 10);
    if (errno != 0 || end == value || *end != '\0' || n < 1 || n > 1024) {
        cli_usage_error("--jobs must be a whole number from 1 to 1024, not \"%s\"", value);
        return false;
    }
    jobs = static_cast<int>(n);
    return true;
}

int cli_writer_for(const char* path, const FileFormat* format, const FileFormat*& writer) {
    if (cli_is_stream(path) && !format) {
        return cli_usage_error("stdout: name the format to write with --to FMT (%s)",
                               writable_extensions(", ").c_str());
    }
    writer = format ? format : format_for_path(path);
    if (writer && writer->writable()) return EXIT_OK;
    cli_error("%s: cannot write files of type \"%s\" (writable: %s)", path,
              path_extension(path).c_str(), writable_extensions(", ").c_str());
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
                readable_extensions(", ").c_str());
        }
    }
    std::string reason;
    if (!read_design(pattern, name, format, needs, reason, chosen, stream ? &bytes : nullptr)) {
        cli_error("%s: %s", name, reason.c_str());
        return EXIT_FILE_ERROR;
    }
    return EXIT_OK;
}

void cli_print_messages(const Pattern& pattern) {
    if (pattern.messages.data && pattern.messages.data[0]) cli_note(pattern.messages.data);
}

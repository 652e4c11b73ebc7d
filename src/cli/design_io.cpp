// Reading and writing a design for a command: the same dispatch as File Open and Save,
// with every failure explained on standard error and naming the file.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "formats/dispatch.h"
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

const FileFormat* writer_for_path(const char* path) {
    const FileFormat* format = format_for_path(path);
    return format && format->writable() ? format : nullptr;
}

}  // namespace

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

bool cli_check_writable(const char* path) {
    if (writer_for_path(path)) return true;
    cli_error("%s: cannot write files of type \"%s\" (writable: %s)", path,
              path_extension(path).c_str(), cli_writable_formats(", ").c_str());
    return false;
}

int cli_save_design(Pattern& pattern, const char* path) {
    if (!writer_for_path(path)) return cli_check_writable(path) ? EXIT_OK : EXIT_FILE_ERROR;
    clear_format_error();
    HeadlessDocument document(pattern);
    if (!save_design(pattern, path, document)) {
        const std::string& reason = last_format_error();
        cli_error("%s: %s", path,
                  reason.empty() ? "the file could not be written" : reason.c_str());
        return EXIT_FILE_ERROR;
    }
    // Reader warnings and writer notes (such as inserted jumps) are worth seeing.
    cli_print_messages(pattern);
    return EXIT_OK;
}

int cli_load_design(Pattern& pattern, const char* path, bool require_stitches) {
    // Check what the readers cannot tell apart: a folder opens as a file on Linux.
    struct stat info;
    if (stat(path, &info) != 0) {
        cli_error("%s: %s", path, std::strerror(errno));
        return 0;
    }
    if (S_ISDIR(info.st_mode)) {
        cli_error("%s: is a folder, not a design file", path);
        return 0;
    }
    const FileFormat* format = format_for_path(path);
    if (!format || !format->readable()) {
        cli_error("%s: unknown file type \"%s\" (readable: %s)", path, path_extension(path).c_str(),
                  cli_readable_formats(", ").c_str());
        return 0;
    }
    HeadlessDocument document(pattern);
    clear_format_error();
    if (!open_design(pattern, path, document)) {
        const std::string& reason = last_format_error();
        cli_error("%s: %s", path, reason.empty() ? "the file could not be read" : reason.c_str());
        return 0;
    }
    if (require_stitches && pattern.stitch_count == 0) {
        cli_error("%s: the design is empty (no stitches)", path);
        return 0;
    }
    return 1;
}

void cli_print_messages(const Pattern& pattern) {
    if (pattern.messages.data && pattern.messages.data[0]) {
        std::fputs(pattern.messages.data, stderr);
    }
}

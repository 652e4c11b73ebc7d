// Reading and writing a design for a command: the same dispatch as File Open and Save,
// with every failure explained on standard error and naming the file.
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "formats/dispatch.h"
#include "formats/status_line.h"
#include "pattern/pattern.h"

namespace {

// A document without windows: nothing to repaint, no modified flag, no message box
// (the status text already says what went wrong).
class CliDocument : public DocumentHooks {
public:
    explicit CliDocument(Pattern& pattern) : pattern_(pattern) {}
    void delete_contents() override { pattern_.clear_pattern(); }
    void repaint_all_views() override {}
    void set_modified_flag(bool) override {}
    void message_box(const std::string&) override {}

private:
    Pattern& pattern_;
};

// DST and CSV go through the Save sequence; the others have writers Save does not offer.
struct Writer {
    const char* extension;
    const char* status_text;
    int (Pattern::*write)(const char* path);
};

const Writer WRITERS[] = {
    {"dst", nullptr, nullptr},
    {"csv", nullptr, nullptr},
    {"exp", "Saving EXP file:", &Pattern::write_exp},
    {"pcs", "Saving PCS file:", &Pattern::write_pcs},
    {"ksm", "Saving KSM file:", &Pattern::write_ksm},
};

const Writer* writer_for_path(const char* path) {
    std::string extension = path_extension(path);
    for (const Writer& writer : WRITERS) {
        if (!strcasecmp(extension.c_str(), writer.extension)) return &writer;
    }
    return nullptr;
}

}  // namespace

bool cli_check_writable(const char* path) {
    if (writer_for_path(path)) return true;
    cli_error("%s: cannot write files of type \"%s\" (writable: dst, csv, exp, pcs, ksm)", path,
              path_extension(path).c_str());
    return false;
}

int cli_save_design(Pattern& pattern, const char* path) {
    const Writer* writer = writer_for_path(path);
    if (!writer) return cli_check_writable(path) ? EXIT_OK : EXIT_FILE_ERROR;
    clear_format_error();
    int written;
    if (!writer->write) {
        CliDocument document(pattern);
        written = save_design(pattern, path, document);
    } else {
        app_status_line().set_message_str(writer->status_text, path);
        written = (pattern.*(writer->write))(path);
        if (written) app_status_line().set_message_str("Done saving", path);
    }
    if (!written) {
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
    if (format_for_path(path) == DesignFormat::None) {
        cli_error("%s: unknown file type \"%s\" (readable: dst, csv, pes, pcs, exp, ksm, hus)",
                  path, path_extension(path).c_str());
        return 0;
    }
    CliDocument document(pattern);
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

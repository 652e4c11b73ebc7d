// Reading a design for a command: the same dispatch as File Open, with every failure
// explained on standard error and naming the file.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "formats/dispatch.h"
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

}  // namespace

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
    if (FILE* probe = std::fopen(path, "rb")) {
        std::fclose(probe);
    } else {
        cli_error("%s: %s", path, std::strerror(errno));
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

// convert IN OUT: read any readable format, write DST, CSV, EXP, PCS or KSM.
#include <strings.h>

#include <string>

#include "cli/commands.h"
#include "formats/dispatch.h"
#include "formats/status_line.h"
#include "pattern/pattern.h"

namespace {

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

class CliDocument : public DocumentHooks {
public:
    void delete_contents() override {}
    void repaint_all_views() override {}
    void set_modified_flag(bool) override {}
    void message_box(const std::string&) override {}
};

}  // namespace

int cmd_convert(int argc, char** argv) {
    if (argc != 3) return cli_usage_error("convert needs IN and OUT");
    const char* in = argv[1];
    const char* out = argv[2];
    // Refuse an unwritable type before spending time on reading.
    const Writer* writer = writer_for_path(out);
    if (!writer) {
        cli_error("%s: cannot write files of type \"%s\" (writable: dst, csv, exp, pcs, ksm)", out,
                  path_extension(out).c_str());
        return EXIT_FILE_ERROR;
    }

    ScopedPattern pattern;
    if (!cli_load_design(*pattern, in, true)) return EXIT_FILE_ERROR;

    clear_format_error();
    int written;
    if (!writer->write) {
        CliDocument document;
        written = save_design(*pattern, out, document);
    } else {
        app_status_line().set_message_str(writer->status_text, out);
        written = ((*pattern).*(writer->write))(out);
        app_status_line().set_message_str("Done saving", out);
    }
    if (!written) {
        const std::string& reason = last_format_error();
        cli_error("%s: %s", out, reason.empty() ? "the file could not be written" : reason.c_str());
        return EXIT_FILE_ERROR;
    }
    // Reader warnings and writer notes (such as inserted jumps) are worth seeing.
    cli_print_messages(*pattern);
    return EXIT_OK;
}

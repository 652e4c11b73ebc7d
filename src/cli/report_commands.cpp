// info, stats and analyze: what a design holds, its statistics, its corner analysis.
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "formats/format_table.h"
#include "pattern/design_panes.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

namespace {

// Keeps the design panes' texts so info prints exactly what the status bar shows.
class PaneRecorder : public StatusSink {
public:
    void set_pane_text(int pane, const std::string& text) override {
        // Panes outside the array are ignored; a later text for the same pane replaces the earlier
        // one.
        if (pane >= 0 && pane < 5) panes[pane] = text;
    }
    std::string panes[5];
};

// The one IN of `command` and its --from. Returns EXIT_OK, or the usage error already
// reported.
int parse_in(const CliArguments& arguments, const char* command, const char*& in,
             const FileFormat*& from) {
    if (!cli_format_option(arguments, "--from", false, from)) return EXIT_USAGE;
    // `in` is set only on success, so callers must return on any other status before using it.
    if (arguments.operands.empty()) return cli_usage_error("%s needs IN", command);
    if (arguments.operands.size() > 1) return cli_usage_error("%s needs one IN", command);
    in = arguments.operands[0];
    return EXIT_OK;
}

}  // namespace

int cmd_info(const CliArguments& arguments) {
    const char* in = nullptr;
    const FileFormat* format = nullptr;
    // This form of test, used by all three commands, relies on EXIT_OK being zero.
    if (int status = parse_in(arguments, "info", in, format)) return status;
    const bool json = arguments.has("--json");
    ScopedPattern pattern;
    // An empty design is still described, then reported as an error like elsewhere.
    if (int status = cli_load_design(*pattern, in, format, Needs::ANYTHING, &format)) return status;
    const Pattern& p = *pattern;
    const char* name = cli_is_stream(in) ? "stdin" : in;

    if (json) {
        // Without --from, `format` starts out null. It is dereferenced here, which is why its
        // address went to cli_load_design as well.
        print_info_json(p, name, *format);
    } else {
        PaneRecorder recorder;
        // A status line of its own, so the panes reach the recorder and the sink main has set on
        // the shared line stays in place. The recorder must be attached before show_pattern runs.
        StatusLine panes;
        panes.set_sink(&recorder);
        show_pattern(panes, p);
        for (int pane = PANE_SIZE; pane <= PANE_STITCHES; ++pane) {
            std::printf("%s\n", recorder.panes[pane].c_str());
        }
        std::printf("Variables:\n");
        for (int i = 0; i < p.variable_count; ++i) {
            std::printf("  %s = %s\n", p.variable_name[i], p.variable_value[i]);
        }
        std::printf("Thread colors:\n");
        for (int i = 0; i < p.color_count; ++i) {
            const ColorEntry& color = p.colors[i];
            // The lowest byte of rgb is printed first: 0x5C3A1F comes out as #1F3A5C.
            std::printf("  %d: #%02X%02X%02X %s", i, color.rgb & 255, (color.rgb >> 8) & 255,
                        (color.rgb >> 16) & 255, color.description ? color.description : "");
            if (color.catalog_number && color.catalog_number[0]) {
                std::printf(" (%s)", color.catalog_number);
            }
            std::printf("\n");
        }
        std::printf("Messages:\n");
        if (p.messages.data) std::fputs(p.messages.data, stdout);
    }
    // Comes after the output, so a script gets the description on standard output and still sees a
    // failing exit status.
    if (p.stitch_count == 0) {
        cli_error("%s: the design is empty (no stitches)", name);
        return EXIT_FILE_ERROR;
    }
    return EXIT_OK;
}

int cmd_stats(const CliArguments& arguments) {
    const char* in = nullptr;
    const FileFormat* format = nullptr;
    if (int status = parse_in(arguments, "stats", in, format)) return status;
    ScopedPattern pattern;
    if (int status = cli_load_design(*pattern, in, format, Needs::ENTRIES)) return status;
    // The report replaces the log; keep the reader's warnings on standard error.
    cli_print_messages(*pattern);
    // Leaves its text in the pattern's messages, from where the next line prints it.
    pattern->report_statistics();
    std::fputs(pattern->messages.data, stdout);
    return EXIT_OK;
}

namespace {

// Success is judged by last_format_error() alone. It is cleared first, so that an error left by an
// earlier step is not taken for a failure of this write. With a null `out` the writer is called
// without a path, and errors are reported under "lines.csv".
int write_analysis(Pattern& pattern, const char* out) {
    clear_format_error();
    if (out) {
        write_lines_analysis_to(pattern, out);
    } else {
        write_lines_analysis(pattern);
    }
    if (!last_format_error().empty()) {
        cli_error("%s: %s", out ? out : "lines.csv", last_format_error().c_str());
        return EXIT_FILE_ERROR;
    }
    // Reached only after a successful write; a failed one reports just its error.
    cli_print_messages(pattern);
    return EXIT_OK;
}

}  // namespace

int cmd_analyze(const CliArguments& arguments) {
    const char* in = nullptr;
    const FileFormat* format = nullptr;
    if (int status = parse_in(arguments, "analyze", in, format)) return status;
    // Null when -o was not given, which write_analysis takes as the form without a path.
    const char* out = arguments.get("-o");

    ScopedPattern pattern;
    if (int status = cli_load_design(*pattern, in, format, Needs::ENTRIES)) return status;
    cli_print_messages(*pattern);
    // The reader's messages have just been printed; left in place, they would be printed again by
    // write_analysis.
    pattern->messages.clear();
    // write_analysis needs a path to write to, so for standard output it is run on the spool path
    // that cli_write_stdout hands to the callback.
    if (cli_is_stream(out)) {
        return cli_write_stdout("csv",
                                [&](const char* spool) { return write_analysis(*pattern, spool); });
    }
    return write_analysis(*pattern, out);
}

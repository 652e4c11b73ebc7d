// info, stats and analyze: what a design holds, its statistics, its corner analysis.
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

namespace {

// Keeps the design panes' texts so info prints exactly what the status bar shows.
class PaneRecorder : public StatusSink {
public:
    void set_pane_text(int pane, const std::string& text) override {
        if (pane >= 0 && pane < 5) panes[pane] = text;
    }
    std::string panes[5];
};

}  // namespace

int cmd_info(int argc, char** argv) {
    if (argc != 2) return cli_usage_error("info needs IN");
    ScopedPattern pattern;
    // An empty design is still described, then reported as an error like elsewhere.
    if (!cli_load_design(*pattern, argv[1], false)) return EXIT_FILE_ERROR;

    PaneRecorder recorder;
    StatusLine panes;
    panes.set_sink(&recorder);
    panes.show_pattern(*pattern);
    for (int pane = PANE_SIZE; pane <= PANE_STITCHES; ++pane) {
        std::printf("%s\n", recorder.panes[pane].c_str());
    }

    const Pattern& p = *pattern;
    std::printf("Variables:\n");
    for (int i = 0; i < p.variable_count; ++i) {
        std::printf("  %s = %s\n", p.variable_name[i], p.variable_value[i]);
    }
    std::printf("Thread colors:\n");
    for (int i = 0; i < p.color_count; ++i) {
        const ColorEntry& color = p.colors[i];
        std::printf("  %d: #%02X%02X%02X %s", i, color.rgb & 255, (color.rgb >> 8) & 255,
                    (color.rgb >> 16) & 255, color.description ? color.description : "");
        if (color.catalog_number && color.catalog_number[0]) {
            std::printf(" (%s)", color.catalog_number);
        }
        std::printf("\n");
    }
    std::printf("Messages:\n");
    if (p.messages.data) std::fputs(p.messages.data, stdout);
    if (p.stitch_count == 0) {
        cli_error("%s: the design is empty (no stitches)", argv[1]);
        return EXIT_FILE_ERROR;
    }
    return EXIT_OK;
}

int cmd_stats(int argc, char** argv) {
    if (argc != 2) return cli_usage_error("stats needs IN");
    ScopedPattern pattern;
    if (!cli_load_design(*pattern, argv[1], true)) return EXIT_FILE_ERROR;
    // The report replaces the log; keep the reader's warnings on standard error.
    cli_print_messages(*pattern);
    pattern->report_statistics();
    std::fputs(pattern->messages.data, stdout);
    return EXIT_OK;
}

int cmd_analyze(int argc, char** argv) {
    const char* in = nullptr;
    const char* out = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-o")) {
            if (out || i + 1 >= argc) return cli_usage_error("analyze: -o needs one FILE");
            out = argv[++i];
        } else if (!in) {
            in = argv[i];
        } else {
            return cli_usage_error("analyze needs IN and at most -o FILE");
        }
    }
    if (!in) return cli_usage_error("analyze needs IN");

    ScopedPattern pattern;
    if (!cli_load_design(*pattern, in, true)) return EXIT_FILE_ERROR;
    cli_print_messages(*pattern);
    pattern->messages.clear();

    clear_format_error();
    if (out) {
        write_lines_analysis_to(*pattern, out);
    } else {
        write_lines_analysis(*pattern);
    }
    if (!last_format_error().empty()) {
        cli_error("%s: %s", out ? out : "lines.csv", last_format_error().c_str());
        return EXIT_FILE_ERROR;
    }
    cli_print_messages(*pattern);
    return EXIT_OK;
}

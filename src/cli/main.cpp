// threadmill-cli: the design core from the command line, for batch conversion, reports
// and thumbnails. convert, info, stats and analyze use the core only and need no display.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "cli/commands.h"
#include "formats/status_line.h"
#include "pattern/pattern.h"

namespace {

const char USAGE[] =
    "Usage: threadmill-cli COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  convert IN OUT        read IN, write OUT (formats chosen by the last three\n"
    "                        characters: read dst csv pes pcs exp ksm hus,\n"
    "                        write dst csv exp pcs ksm)\n"
    "  info IN               size, scale, colour and stitch counts, variables,\n"
    "                        thread colours and the design's messages\n"
    "  stats IN              the statistics report\n"
    "  analyze IN [-o FILE]  the corner analysis as a CSV design (default lines.csv\n"
    "                        in the current folder)\n"
    "  render IN OUT.png [--size N]\n"
    "                        the design drawn as the view draws it, fitted\n"
    "  letter TEXT OUT [--font F] [--height MM] [--stitch MM] [--passes N] [--no-details]\n"
    "                        the stitches Add Lettering makes for TEXT, written to OUT\n"
    "  help, --help, -h      this text\n"
    "\n"
    "Progress and errors go to standard error. Exit status: 0 success, 1 a file could\n"
    "not be read or written, 2 a usage error.\n"
    "\n"
    "Design files above 128 MB are refused; THREADMILL_MAX_FILE_MB=N raises the limit.\n";

// Status texts of the readers and writers: the message pane only, one per line. A run of
// texts that differ only in their numbers (a writer announcing every long move it splits)
// is printed once, with a count of the rest.
class StderrStatusSink : public StatusSink {
public:
    ~StderrStatusSink() override { flush_repeats(); }

    void set_pane_text(int pane, const std::string& text) override {
        if (pane != PANE_MESSAGE || text.empty()) return;
        std::string stem = without_digits(text);
        if (stem == last_stem_) {
            ++repeats_;
            return;
        }
        flush_repeats();
        last_stem_ = stem;
        std::fprintf(stderr, "%s\n", text.c_str());
    }

private:
    static std::string without_digits(const std::string& text) {
        std::string stem;
        for (char c : text)
            if (c < '0' || c > '9') stem += c;
        return stem;
    }
    void flush_repeats() {
        if (repeats_ > 0) std::fprintf(stderr, "(and %ld more like it)\n", repeats_);
        repeats_ = 0;
    }

    std::string last_stem_;
    long repeats_ = 0;
};

void vprint_error(const char* format, va_list args) {
    std::fputs("threadmill-cli: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}

struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
};

const Command COMMANDS[] = {
    {"convert", cmd_convert}, {"info", cmd_info},     {"stats", cmd_stats},
    {"analyze", cmd_analyze}, {"render", cmd_render}, {"letter", cmd_letter},
};

}  // namespace

void cli_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprint_error(format, args);
    va_end(args);
}

int cli_usage_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprint_error(format, args);
    va_end(args);
    std::fputs("Run 'threadmill-cli --help' for the commands.\n", stderr);
    return EXIT_USAGE;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(USAGE, stderr);
        return EXIT_USAGE;
    }
    const char* name = argv[1];
    if (!std::strcmp(name, "help") || !std::strcmp(name, "--help") || !std::strcmp(name, "-h")) {
        std::fputs(USAGE, stdout);
        return EXIT_OK;
    }
    StderrStatusSink sink;
    app_status_line().set_sink(&sink);
    for (const Command& command : COMMANDS) {
        if (!std::strcmp(name, command.name)) {
            int status;
            try {
                status = command.run(argc - 1, argv + 1);
            } catch (const std::bad_alloc& e) {
                // Whatever the command was building outgrew memory or a design's bounds.
                cli_error("%s: %s", name, exhaustion_reason(e));
                status = EXIT_FILE_ERROR;
            }
            // A full disk or a closed pipe must not pass for success.
            if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
                cli_error("standard output: %s", std::strerror(errno));
                if (status == EXIT_OK) status = EXIT_FILE_ERROR;
            }
            app_status_line().set_sink(nullptr);
            return status;
        }
    }
    app_status_line().set_sink(nullptr);
    return cli_usage_error("unknown command '%s'", name);
}

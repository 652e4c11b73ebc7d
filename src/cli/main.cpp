// threadmill-cli: the design core from the command line, for batch conversion, reports
// and thumbnails. convert, info, stats and analyze use the core only and need no display.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "cli/commands.h"
#include "pattern/pattern.h"
#include "report/status_line.h"

namespace {

const char USAGE_HEAD[] =
    "Usage: threadmill-cli COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  convert IN OUT        read IN, write OUT (formats chosen by the last three\n";
// Here the formats convert reads and writes, from the format table.
const char USAGE_TAIL[] =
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

// Adds `lead` and the blank-separated `words` as lines at the commands' text column,
// wrapped before column 80, then `end`.
void add_wrapped(std::string& text, const std::string& lead, const std::string& words,
                 const char* end) {
    const std::string indent(24, ' ');
    std::string line = indent + lead;
    size_t start = 0;
    while (start < words.size()) {
        size_t stop = words.find(' ', start);
        if (stop == std::string::npos) stop = words.size();
        const std::string word = words.substr(start, stop - start);
        if (line.size() > indent.size() + lead.size() && line.size() + 1 + word.size() >= 80) {
            text += line + "\n";
            line = indent;
        } else if (line.size() > indent.size() + lead.size()) {
            line += ' ';
        }
        line += word;
        start = stop + 1;
    }
    text += line + end + "\n";
}

std::string usage_text() {
    std::string text = USAGE_HEAD;
    add_wrapped(text, "characters: read ", cli_readable_formats(" "), ",");
    add_wrapped(text, "write ", cli_writable_formats(" "), ")");
    return text + USAGE_TAIL;
}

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
        std::fputs(usage_text().c_str(), stderr);
        return EXIT_USAGE;
    }
    const char* name = argv[1];
    if (!std::strcmp(name, "help") || !std::strcmp(name, "--help") || !std::strcmp(name, "-h")) {
        std::fputs(usage_text().c_str(), stdout);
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

// threadmill-cli: the design core from the command line, for batch conversion, reports
// and thumbnails. convert, info, stats and analyze use the core only and need no display.
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "pattern/pattern.h"
#include "report/status_line.h"

namespace {

struct Command {
    const char* name;
    int (*run)(const CliArguments& arguments);
    // One line per form, without the program name; a line that starts with a blank
    // continues the one before.
    const char* synopsis;
    const char* summary;  // its line in the list of commands
    const char* details;  // the rest of its own help, before the options
    // Its options, one line each: the parser and the help both read them.
    std::vector<CliOption> options;
    bool reads;   // its help lists the formats read
    bool writes;  // ... and written
};

const CliOption FROM = {"--from", "FMT", "the format to read IN as"};
const CliOption REALISTIC = {"--realistic", nullptr,
                             "threads as they look sewn: real width, shaded, with their shadow; "
                             "jumps and trims left out"};
const CliOption BACKGROUND = {"--background", "COLOR",
                              "the fabric under the design, such as \"#1f3a5c\" or \"navy\" "
                              "(default: none, transparent)"};

const Command COMMANDS[] = {
    {"convert",
     cmd_convert,
     "convert IN OUT [--from FMT] [--to FMT]\n"
     "convert IN... -o DIR --to FMT [--from FMT]\n",
     "read designs and write them in another format",
     "Reads the design IN and writes it to OUT. The formats come from the last three\n"
     "characters of the names (IN's from its first bytes when its name gives none);\n"
     "--from and --to name them instead. \"-\" as IN or OUT is standard input or output.\n"
     "\n"
     "With -o, every IN is written into the folder DIR (made when missing) under its\n"
     "own name with the extension of FMT. A file that cannot be converted is reported\n"
     "on a line of its own and the others go on; a summary follows, and the exit\n"
     "status is 1 when any failed.\n",
     {{"-o", "DIR", "write every IN into the folder DIR; needs --to"},
      {"--to", "FMT", "the format to write"},
      {"--from", "FMT", "the format to read every IN as"}},
     true,
     true},
    {"info",
     cmd_info,
     "info IN [--json] [--from FMT]\n",
     "size, scale, colour and stitch counts, variables, thread colours and the design's "
     "messages",
     "Prints the four status bar texts of the design (size, scale, colours, stitches),\n"
     "then its variables, its thread colours and its messages. An empty design is\n"
     "described, then reported as an error.\n",
     {{"--json", nullptr,
       "print one JSON object instead, for scripts (its keys are listed in threadmill-cli(1))"},
      FROM},
     true,
     false},
    {"stats",
     cmd_stats,
     "stats IN [--from FMT]\n",
     "the statistics report",
     "Prints the statistics report: the entries by type, the size and centre, the\n"
     "stitch lengths and their distribution.\n",
     {FROM},
     true,
     false},
    {"analyze",
     cmd_analyze,
     "analyze IN [-o FILE] [--from FMT]\n",
     "the corner analysis as a CSV design (default lines.csv in the current folder)",
     "Reduces every sewn run of the design to the points where it turns by more than\n"
     "5 degrees and writes the result as a CSV design.\n",
     {{"-o", "FILE",
       "where to write it (default lines.csv in the current folder; \"-\" is standard "
       "output)"},
      FROM},
     true,
     false},
    {"render",
     cmd_render,
     "render IN OUT.png|.svg|.pdf [--size N] [--realistic]\n"
     " [--background COLOR] [--timeout S] [--from FMT]\n",
     "the design drawn as the view draws it: a PNG picture, an SVG drawing or a PDF",
     "Draws the design as the view draws it, without the editing marks, and writes it\n"
     "to OUT in the format its name ends in. .png (or any other name; \"-\" is standard\n"
     "output): a picture fitted to --size on a transparent background, what file\n"
     "managers run for thumbnails. .svg: a drawing with one path per colour block in\n"
     "millimetres, in the thread colours. .pdf: the design at actual size on a page of\n"
     "its own. A design without a single stitch is an error, and nothing is written.\n"
     "A drawing that takes longer than --timeout is finished coarser, and says so.\n",
     {{"--size", "N",
       "PNG: the longer side of the picture in pixels, 1 to 8192 (default 512); the shorter "
       "follows the design's proportions"},
      REALISTIC,
      BACKGROUND,
      {"--timeout", "S", "the seconds the drawing may take (default 5)"},
      FROM},
     true,
     false},
    {"worksheet",
     cmd_worksheet,
     "worksheet IN OUT.pdf [--speed N] [--template] [--hoop WxH]\n"
     " [--paper a4|letter] [--realistic]\n"
     " [--background COLOR] [--from FMT]\n",
     "the worksheet to sew from, as a PDF: picture, sizes, sewing time, threads",
     "Writes the design's worksheet to OUT.pdf (\"-\" is standard output): its picture,\n"
     "name, size, stitches, colour changes, trims and an estimated sewing time, and\n"
     "the threads in sewing order with their numbers, stitches and lengths. The time\n"
     "adds 30 s for every colour change and 5 s for every trim to the stitches sewn\n"
     "at --speed.\n",
     {{"--speed", "N", "the machine's stitches a minute, 50 to 2000 (default 700)"},
      {"--template", nullptr,
       "add a template: the design at actual size with the hoop and its centre, over several "
       "pages with marks when it is larger than one"},
      {"--hoop", "WxH", "the hoop the template shows, in mm, such as 130x180"},
      {"--paper", "a4|letter", "the paper (default: the one of the locale)"},
      REALISTIC,
      BACKGROUND,
      FROM},
     true,
     false},
    {"letter",
     cmd_letter,
     "letter TEXT OUT [--style running|fill|satin] [--font F]\n"
     " [--height MM] [--stitch MM] [--passes N]\n"
     " [--no-details] [--angle DEG] [--spacing MM]\n"
     " [--density MM] [--pull-compensation MM]\n"
     " [--no-underlay] [--to FMT]\n",
     "the stitches Add Lettering makes for TEXT, written to OUT",
     "Writes the stitches that Add Lettering appends for TEXT to an empty design at\n"
     "(0, 0) to OUT (\"-\" is standard output). The running style, the default, sews\n"
     "running stitches around every outline. Fill sews rows of stitches inside the\n"
     "letters, over an underlay of rows at right angles; satin sews zigzag columns\n"
     "across their strokes, over a run along each column's centre (strokes wider than\n"
     "8 mm are filled). Fill and satin tie every letter in and off, and trim between\n"
     "letters more than 2 mm apart. An option of another style is a usage error.\n",
     {{"--style", "S", "running (the default), fill or satin"},
      {"--font", "F", "the font's name (default \"Times New Roman\")"},
      {"--height", "MM",
       "the height of the text's outline in mm (default: the font's own size, 48 points)"},
      {"--stitch", "MM",
       "running: the stitch length in mm (default 1); fill: the stitch length in the rows, "
       "at most 7 (default 3.5)"},
      {"--passes", "N", "running: the number of running threads (default 2)"},
      {"--no-details", nullptr, "running: stitch straight across small details"},
      {"--angle", "DEG", "fill: the rows' angle, counter-clockwise from the x axis (default 45)"},
      {"--spacing", "MM", "fill: the distance between rows in mm (default 0.4)"},
      {"--density", "MM",
       "satin: the distance between stitches on one side of a column in mm (default 0.4)"},
      {"--pull-compensation", "MM",
       "satin: how much wider than its stroke a column is sewn, 0 to 2 mm (default 0.2)"},
      {"--no-underlay", nullptr, "fill and satin: sew no underlay"},
      {"--to", "FMT", "the format to write"}},
     false,
     true},
    {"transform",
     cmd_transform,
     "transform IN OUT [--rotate DEG] [--mirror x|y]\n"
     " [--scale PERCENT | --width MM | --height MM] [--merge-colors]\n"
     " [--min-stitch MM] [--center] [--from FMT] [--to FMT]\n"
     "transform IN... -o DIR [--to FMT] [OPTIONS]\n",
     "turn, mirror, resize, merge colours and clean up designs as the Edit menu does",
     "Reads the design IN, changes it as the options say, in the order they are listed\n"
     "here whatever the order given, and writes it to OUT as convert does. With -o,\n"
     "every IN is written into the folder DIR under its own name, in the format of\n"
     "--to or else in its own.\n",
     {{"--rotate", "DEG",
       "turn by DEG degrees about the design's centre, counter-clockwise (negative: "
       "clockwise); quarter turns are exact"},
      {"--mirror", "x|y", "x: left and right swap; y: top and bottom swap"},
      {"--scale", "PERCENT", "resize to PERCENT of the size (100 is the same)"},
      {"--width", "MM", "resize to this width in mm, the height in proportion"},
      {"--height", "MM", "resize to this height in mm, the width in proportion"},
      {"--merge-colors", nullptr,
       "sew blocks of one thread together where no block between them overlaps"},
      {"--min-stitch", "MM", "remove stitches shorter than MM, joining each into the next"},
      {"--center", nullptr, "move the design's centre onto the hoop's centre (the origin)"},
      {"-o", "DIR", "write every IN into the folder DIR"},
      {"--to", "FMT", "the format to write"},
      {"--from", "FMT", "the format to read every IN as"}},
     true,
     true},
};

const char USAGE_TAIL[] =
    "  help [COMMAND], COMMAND --help\n"
    "                        the commands, or one command's usage and options\n"
    "  --version             the program's version\n"
    "\n"
    "\"-\" as IN or OUT is standard input or output; --from or --to names its format.\n"
    "Progress and errors go to standard error. Exit status: 0 success, 1 a file could\n"
    "not be read or written, 2 a usage error.\n"
    "\n"
    "Design files above 128 MB are refused; THREADMILL_MAX_FILE_MB=N raises the limit.\n";

constexpr size_t kTextColumn = 24;

std::string format_lists(bool reads, bool writes) {
    std::string text;
    if (reads) cli_add_wrapped(text, "Formats read: ", 0, cli_readable_formats(" "));
    if (writes) cli_add_wrapped(text, "Formats written: ", 0, cli_writable_formats(" "));
    return text;
}

std::string usage_text() {
    std::string text = "Usage: threadmill-cli COMMAND ARGUMENTS\n\nCommands:\n";
    for (const Command& command : COMMANDS) {
        const std::string synopsis = command.synopsis;
        for (size_t start = 0; start < synopsis.size();) {
            const size_t end = synopsis.find('\n', start);
            const std::string line = synopsis.substr(start, end - start);
            text += (line[0] == ' ' ? "      " : "  ") + line + "\n";
            start = end + 1;
        }
        cli_add_wrapped(text, std::string(kTextColumn, ' '), kTextColumn, command.summary);
    }
    text += USAGE_TAIL;
    return text + "\n" + format_lists(true, true);
}

std::string command_help(const Command& command) {
    std::string text;
    const std::string synopsis = command.synopsis;
    const char* lead = "Usage: ";
    for (size_t start = 0; start < synopsis.size();) {
        const size_t end = synopsis.find('\n', start);
        const std::string line = synopsis.substr(start, end - start);
        // A continued form goes on under its first argument.
        text += line[0] == ' '
                    ? std::string(std::strlen(lead) + 15 + std::strlen(command.name), ' ') + line
                    : lead + std::string("threadmill-cli ") + line;
        text += "\n";
        lead = "       ";
        start = end + 1;
    }
    text += "\n" + std::string(command.details) + "\n" + cli_option_lines(command.options);
    const std::string lists = format_lists(command.reads, command.writes);
    return lists.empty() ? text : text + "\n" + lists;
}

const Command* find_command(const char* name) {
    for (const Command& command : COMMANDS)
        if (!std::strcmp(name, command.name)) return &command;
    return nullptr;
}

// A path shown in its place in every text: the temporary file behind standard output.
std::string alias_from, alias_to;

std::string with_alias(std::string text) {
    if (alias_from.empty()) return text;
    for (size_t at = text.find(alias_from); at != std::string::npos;
         at = text.find(alias_from, at + alias_to.size()))
        text.replace(at, alias_from.size(), alias_to);
    return text;
}

bool progress_shown = false;

// The command being run: its usage errors point to its own help.
const char* running_command = nullptr;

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
        cli_end_progress();
        std::fprintf(stderr, "%s\n", with_alias(text).c_str());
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
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    std::string text;
    if (length >= 0 && static_cast<size_t>(length) >= sizeof buffer) {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    } else if (length >= 0) {
        text = buffer;
    }
    cli_end_progress();
    std::fprintf(stderr, "threadmill-cli: %s\n", with_alias(text).c_str());
}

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
    if (running_command) {
        std::fprintf(stderr, "Run 'threadmill-cli %s --help' for its usage and options.\n",
                     running_command);
    } else {
        std::fputs("Run 'threadmill-cli --help' for the commands.\n", stderr);
    }
    return EXIT_USAGE;
}

void cli_note(const char* text) {
    cli_end_progress();
    std::fputs(with_alias(text).c_str(), stderr);
}

void cli_show_path_as(const std::string& path, const char* shown) {
    alias_from = path;
    alias_to = shown ? shown : "";
    if (!shown) alias_from.clear();
}

void cli_progress(const std::string& text) {
    if (!isatty(STDERR_FILENO)) return;
    // Back to the start of the line, the new text, the rest of the old one erased.
    std::fprintf(stderr, "\r%s\033[K", text.c_str());
    std::fflush(stderr);
    progress_shown = true;
}

void cli_end_progress() {
    if (!progress_shown) return;
    std::fputs("\r\033[K", stderr);
    progress_shown = false;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(usage_text().c_str(), stderr);
        return EXIT_USAGE;
    }
    const char* name = argv[1];
    if (!std::strcmp(name, "--version")) {
        std::printf("threadmill-cli %s\n", THREADMILL_VERSION);
        return EXIT_OK;
    }
    if (!std::strcmp(name, "help") || cli_is_help(name)) {
        if (argc > 2 && !cli_is_help(name)) {
            const Command* command = find_command(argv[2]);
            if (!command) return cli_usage_error("help: unknown command '%s'", argv[2]);
            std::fputs(command_help(*command).c_str(), stdout);
        } else {
            std::fputs(usage_text().c_str(), stdout);
        }
        return EXIT_OK;
    }
    const Command* command = find_command(name);
    if (!command) return cli_usage_error("unknown command '%s'", name);
    running_command = command->name;
    CliArguments arguments;
    switch (cli_parse_arguments(command->name, command->options, argc - 2, argv + 2, arguments)) {
        case CLI_HELP:
            std::fputs(command_help(*command).c_str(), stdout);
            return EXIT_OK;
        case CLI_USAGE_ERROR:
            return EXIT_USAGE;
        case CLI_RUN:
            break;
    }

    StderrStatusSink sink;
    app_status_line().set_sink(&sink);
    int status;
    try {
        status = command->run(arguments);
    } catch (const std::bad_alloc& e) {
        // Whatever the command was building outgrew memory or a design's bounds.
        cli_error("%s: %s", name, exhaustion_reason(e));
        status = EXIT_FILE_ERROR;
    }
    cli_end_progress();
    // A full disk or a closed pipe must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        cli_error("standard output: %s", std::strerror(errno));
        if (status == EXIT_OK) status = EXIT_FILE_ERROR;
    }
    app_status_line().set_sink(nullptr);
    return status;
}

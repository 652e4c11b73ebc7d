// threadmill-cli: the design core from the command line, for batch conversion, reports,
// the index of a folder and thumbnails. Only render and letter need Qt; none needs a display.
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/status_line.h"

namespace {

// What runs each command of the table.
struct Runner {
    // Must equal the name of an entry in cli_commands(), because main looks the runner up by
    // comparing the two strings.
    const char* name;
    int (*run)(const CliArguments& arguments);
};

const Runner RUNNERS[] = {
    {"convert", cmd_convert},     {"index", cmd_index},     {"info", cmd_info},
    {"stats", cmd_stats},         {"analyze", cmd_analyze}, {"render", cmd_render},
    {"worksheet", cmd_worksheet}, {"letter", cmd_letter},   {"transform", cmd_transform}};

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

// USAGE_TAIL is laid out by hand to this column, so a change here needs its blanks changed as
// well.
constexpr size_t kTextColumn = 24;

// With both flags false the result is empty, which command_help takes as the sign to leave the
// section out.
std::string format_lists(bool reads, bool writes) {
    std::string text;
    if (reads) cli_add_wrapped(text, "Formats read: ", 0, readable_extensions(" "));
    if (writes) cli_add_wrapped(text, "Formats written: ", 0, writable_extensions(" "));
    return text;
}

std::string usage_text() {
    std::string text = "Usage: threadmill-cli COMMAND ARGUMENTS\n\nCommands:\n";
    for (const CliCommand& command : cli_commands()) {
        const std::string synopsis = command.synopsis;
        // Each line of a synopsis must end in '\n', the last one too: without it find gives npos,
        // and npos + 1 is 0, which would start the loop over.
        for (size_t start = 0; start < synopsis.size();) {
            const size_t end = synopsis.find('\n', start);
            const std::string line = synopsis.substr(start, end - start);
            // A leading blank marks the continuation of the form above, which is set deeper than
            // the line that opens a form.
            text += (line[0] == ' ' ? "      " : "  ") + line + "\n";
            start = end + 1;
        }
        cli_add_wrapped(text, std::string(kTextColumn, ' '), kTextColumn, command.summary);
    }
    text += USAGE_TAIL;
    return text + "\n" + format_lists(true, true);
}

std::string command_help(const CliCommand& command) {
    std::string text;
    const std::string synopsis = command.synopsis;
    const char* lead = "Usage: ";
    // A continued line of "stats" gets 7 + 15 + 5 = 27 blanks, 15 being the length of
    // "threadmill-cli ". Its own leading blank then falls under the one after the command's name.
    // As in usage_text, the synopsis has to end in '\n'.
    for (size_t start = 0; start < synopsis.size();) {
        const size_t end = synopsis.find('\n', start);
        const std::string line = synopsis.substr(start, end - start);
        // A continued form goes on under its first argument.
        text += line[0] == ' '
                    ? std::string(std::strlen(lead) + 15 + std::strlen(command.name), ' ') + line
                    : lead + std::string("threadmill-cli ") + line;
        text += "\n";
        // Seven blanks, as wide as "Usage: ", so that further forms line up under the first and
        // the sum for continued lines stays right.
        lead = "       ";
        start = end + 1;
    }
    text += "\n" + std::string(command.details) + "\n" + cli_option_lines(command.options);
    const std::string lists = format_lists(command.reads, command.writes);
    return lists.empty() ? text : text + "\n" + lists;
}

const CliCommand* find_command(const char* name) {
    for (const CliCommand& command : cli_commands())
        if (!std::strcmp(name, command.name)) return &command;
    return nullptr;
}

// A path shown in its place in every text: the temporary file behind standard output.
std::string alias_from, alias_to;

// An empty alias_from means no replacement is in force. It has to be caught first, since an empty
// string is found at every position.
std::string with_alias(std::string text) {
    if (alias_from.empty()) return text;
    // The search resumes behind the inserted name, so a shown name that itself contains the path
    // is not replaced again without end.
    for (size_t at = text.find(alias_from); at != std::string::npos;
         at = text.find(alias_from, at + alias_to.size()))
        text.replace(at, alias_from.size(), alias_to);
    return text;
}

// True while a progress text stands on the terminal without a line end. Code that prints to
// standard error calls cli_end_progress first, or its text would run on from that line.
bool progress_shown = false;

// The command being run: its usage errors point to its own help.
const char* running_command = nullptr;

// Status texts of the readers and writers: the message pane only, one per line. A run of
// texts that differ only in their numbers (a writer announcing every long move it splits)
// is printed once, with a count of the rest.
class StderrStatusSink : public StatusSink {
public:
    // The last run of similar texts has no successor to print its count, so it is printed here.
    ~StderrStatusSink() override { flush_repeats(); }

    void set_pane_text(int pane, const std::string& text) override {
        if (pane != PANE_MESSAGE || text.empty()) return;
        // "Split 130 units" and "Split 95 units" both give the stem "Split  units": the first is
        // printed whole, the second only counted. Only neighbours are compared, so a different
        // text in between starts a new run.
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

// Formats once into a fixed buffer and again into a string of the right size if the text did not
// fit. A va_list can be walked only once, so the first pass uses a copy and leaves args for the
// second.
void vprint_error(const char* format, va_list args) {
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    std::string text;
    if (length >= 0 && static_cast<size_t>(length) >= sizeof buffer) {
        // vsnprintf returns the length without the terminator: a text of 1500 characters needs
        // 1501 bytes here, and the second resize drops the terminator again.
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

// Only reports; the caller still has to choose and return the exit status.
void cli_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprint_error(format, args);
    va_end(args);
}

// Returns EXIT_USAGE so that a caller can report and leave in one return statement.
int cli_usage_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprint_error(format, args);
    va_end(args);
    // Still null until main has recognised the command, so an unknown name leads to the list of
    // commands instead.
    if (running_command) {
        std::fprintf(stderr, "Run 'threadmill-cli %s --help' for its usage and options.\n",
                     running_command);
    } else {
        std::fputs("Run 'threadmill-cli --help' for the commands.\n", stderr);
    }
    return EXIT_USAGE;
}

// Adds neither the program's name nor a line end; the text must bring its own.
void cli_note(const char* text) {
    cli_end_progress();
    std::fputs(with_alias(text).c_str(), stderr);
}

// Stays in force for later messages until the next call; a null `shown` ends it.
void cli_show_path_as(const std::string& path, const char* shown) {
    alias_from = path;
    alias_to = shown ? shown : "";
    if (!shown) alias_from.clear();
}

void cli_progress(const std::string& text) {
    // Asked once per process. When standard error is a file or a pipe nothing is written, which
    // keeps control sequences out of logs, and progress_shown stays false.
    static const bool terminal = isatty(STDERR_FILENO);
    if (!terminal) return;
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
        // Only the word "help" takes a command after it: "help stats" shows that command's help,
        // while "--help stats" shows the general list.
        if (argc > 2 && !cli_is_help(name)) {
            const CliCommand* command = find_command(argv[2]);
            if (!command) return cli_usage_error("help: unknown command '%s'", argv[2]);
            std::fputs(command_help(*command).c_str(), stdout);
        } else {
            std::fputs(usage_text().c_str(), stdout);
        }
        return EXIT_OK;
    }
    const CliCommand* command = find_command(name);
    if (!command) return cli_usage_error("unknown command '%s'", name);
    // Set before parsing, so that mistakes found by the parser already point to this command's
    // help.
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
        // Stands only if no runner bears the command's name.
        status = EXIT_USAGE;
        for (const Runner& runner : RUNNERS)
            if (!std::strcmp(runner.name, command->name)) status = runner.run(arguments);
    } catch (const std::bad_alloc& e) {
        // Whatever the command was building outgrew memory or a design's bounds.
        cli_error("%s: %s", name, exhaustion_reason(e));
        status = EXIT_FILE_ERROR;
    }
    cli_end_progress();
    // A full disk or a closed pipe must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        cli_error("standard output: %s", std::strerror(errno));
        // A failure the command has already returned keeps its own status; only a success is
        // turned into a file error.
        if (status == EXIT_OK) status = EXIT_FILE_ERROR;
    }
    // The sink is a local of main, so the status line must let go of it before it is destroyed on
    // return.
    app_status_line().set_sink(nullptr);
    return status;
}

// The option parser every threadmill-cli command shares, and the option lines of its help.
#include "cli/options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "cli/commands.h"

namespace {

// Takes a length because the name may be followed by "=value" in the same argument. Both lengths
// must agree, so "--si" does not pass for "--size".
const CliOption* find_option(const std::vector<CliOption>& options, const char* name,
                             size_t length) {
    for (const CliOption& option : options)
        if (std::strlen(option.name) == length && !std::strncmp(option.name, name, length))
            return &option;
    return nullptr;
}

}  // namespace

std::optional<double> cli_parse_number(const char* text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    // Each test refuses something strtod lets by: no number at all, trailing text as in "5mm", a
    // value out of range such as "1e999", and the words "inf" and "nan".
    if (end == text || *end || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool cli_is_help(const char* arg) { return !std::strcmp(arg, "--help") || !std::strcmp(arg, "-h"); }

const char* CliArguments::get(const char* name) const {
    // Arguments that never went through the parser have no table, so any lookup in them throws
    // too.
    if (!options_ || !find_option(*options_, name, std::strlen(name)))
        throw std::logic_error(std::string("option not in the command's table: ") + name);
    for (const auto& [given, value] : given_)
        if (!std::strcmp(given, name)) return value;
    return nullptr;
}

CliParse cli_parse_arguments(const char* command, const std::vector<CliOption>& options, int argc,
                             char** argv, CliArguments& arguments) {
    arguments = CliArguments();
    // Must be set before the loop, whose test for repeated options goes through get() and would
    // throw without a table. Only the address is kept, so the table has to outlive `arguments`.
    arguments.options_ = &options;
    // The first mistake is reported only once the arguments show no request for help.
    std::string mistake;
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        if (!std::strcmp(arg, "--")) {
            // From here on even "--help" is an operand.
            for (++i; i < argc; ++i) arguments.operands.push_back(argv[i]);
            break;
        }
        // "-" alone is standard input or output, an operand like any name.
        if (arg[0] != '-' || arg[1] == '\0') {
            arguments.operands.push_back(arg);
            continue;
        }
        if (cli_is_help(arg)) return CLI_HELP;
        // The scan goes on after a mistake only to look for a help request; whatever else it
        // collects is not run.
        if (!mistake.empty()) continue;
        const char* equals = std::strchr(arg, '=');
        // "--size=40" gives length 6, so `shown` is "--size" and the value starts at "40".
        // "--size=" gives an empty value, not a missing one.
        const size_t length = equals ? static_cast<size_t>(equals - arg) : std::strlen(arg);
        const CliOption* option = find_option(options, arg, length);
        const std::string shown(arg, length);
        if (!option) {
            mistake = "unknown option '" + shown + "'";
        } else if (arguments.has(option->name)) {
            mistake = shown + " is given twice";
        } else if (!option->value && equals) {
            mistake = shown + " takes no value";
        } else if (!option->value) {
            // An empty string rather than nullptr, because has() tells a given flag from an absent
            // one by the pointer.
            arguments.given_.emplace_back(option->name, "");
        } else if (equals) {
            // Points into argv without copying, so the argument strings must stay alive as long as
            // `arguments`.
            arguments.given_.emplace_back(option->name, equals + 1);
        } else if (i + 1 < argc) {
            // The next argument is the value whatever it looks like: "-o -" is standard output.
            arguments.given_.emplace_back(option->name, argv[++i]);
        } else {
            mistake = shown + " needs " + option->value;
        }
    }
    if (mistake.empty()) return CLI_RUN;
    cli_usage_error("%s: %s", command, mistake.c_str());
    return CLI_USAGE_ERROR;
}

// The first word follows `first` directly, which must therefore bring its own gap. That word is
// never moved to a new line, and a word too long for a line is not broken.
void cli_add_wrapped(std::string& text, const std::string& first, size_t indent,
                     const std::string& words) {
    const std::string margin(indent, ' ');
    std::string line = first;
    bool started = false;  // the line holds a word
    size_t start = 0;
    while (start < words.size()) {
        size_t stop = words.find(' ', start);
        if (stop == std::string::npos) stop = words.size();
        const std::string word = words.substr(start, stop - start);
        // A line of 70 characters takes a word of 8, ending at 79; a word of 9 would make 80 and
        // goes to the next line.
        if (started && line.size() + 1 + word.size() >= 80) {
            text += line + "\n";
            line = margin;
        } else if (started) {
            line += ' ';
        }
        line += word;
        started = true;
        start = stop + 1;
    }
    text += line + "\n";
}

std::string cli_option_lines(const std::vector<CliOption>& options) {
    auto lead = [](const CliOption& option) {
        return "  " + std::string(option.name) +
               (option.value ? std::string(" ") + option.value : "");
    };
    size_t column = 0;
    // The two extra blanks are the gap after the longest option: if that is "  --size N", 10
    // characters, the help texts start after 12.
    for (const CliOption& option : options) column = std::max(column, lead(option).size() + 2);
    std::string text;
    for (const CliOption& option : options) {
        std::string first = lead(option);
        first.resize(column, ' ');
        cli_add_wrapped(text, first, column, option.help);
    }
    return text;
}

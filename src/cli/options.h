// The one option parser of threadmill-cli. Every command lists its options in a table, one
// line each (the name as typed, the name of its value or none for a flag, its line of help);
// the parser takes "--name value" and "--name=value", stops taking options at "--", and
// refuses an unknown, repeated or misused option with a usage error that names it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CliOption {
    const char* name;   // as typed: "--size", "-o"
    const char* value;  // the value's name in the help ("N", "FMT"); nullptr for a flag
    const char* help;   // what it does, for the command's help (wrapped there)
};

enum CliParse {
    CLI_RUN,          // parsed: run the command
    CLI_HELP,         // -h or --help came before "--": show the command's help
    CLI_USAGE_ERROR,  // reported on standard error, naming the option
};

class CliArguments;

// Parses argv[0..argc) of `command` (its own name not included) against `options`. -h and
// --help are every command's; one of them anywhere before "--" asks for the help, even after
// a mistake. Reports a usage error through cli_usage_error.
CliParse cli_parse_arguments(const char* command, const std::vector<CliOption>& options, int argc,
                             char** argv, CliArguments& arguments);

// What the parser found in a command's arguments.
class CliArguments {
public:
    // Every argument that is not an option or an option's value, in order.
    std::vector<const char*> operands;

    // The value given to the option `name`, "" for a flag that was given, nullptr when it was
    // not given. `name` must be in the command's table (a misspelt name in the code would
    // silently read as absent, so it throws std::logic_error).
    const char* get(const char* name) const;
    bool has(const char* name) const { return get(name) != nullptr; }

private:
    friend CliParse cli_parse_arguments(const char*, const std::vector<CliOption>&, int, char**,
                                        CliArguments&);
    const std::vector<CliOption>* options_ = nullptr;
    std::vector<std::pair<const char*, const char*>> given_;  // option name: value
};

// The whole of `text` as a finite number; nothing for anything else.
std::optional<double> cli_parse_number(const char* text);

// -h or --help.
bool cli_is_help(const char* arg);

// The options as the lines of a command's help: "  --size N" and the help text in a column
// after the longest, wrapped before column 80.
std::string cli_option_lines(const std::vector<CliOption>& options);

// Adds `first` then the blank-separated `words` to `text` as lines, the lines after the first
// starting `indent` blanks in, each ending before column 80.
void cli_add_wrapped(std::string& text, const std::string& first, size_t indent,
                     const std::string& words);

// The commands of threadmill-cli as a table: the names, forms, help texts and options that
// the program parses and prints, and that the build writes the manual page's synopsis and
// options and the shell completion from.
#pragma once

#include <vector>

#include "cli/options.h"

struct CliCommand {
    const char* name;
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

// In the order the help lists them.
const std::vector<CliCommand>& cli_commands();

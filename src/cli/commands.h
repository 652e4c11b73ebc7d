// The subcommands of threadmill-cli and the helpers they share. Every command gets the
// arguments from its own name on (argv[0] is "convert", "render", ...) and returns the
// process exit status: 0 success, 1 a file could not be read or written, 2 a usage error.
#pragma once

#include <string>

struct Pattern;

enum CliExit { EXIT_OK = 0, EXIT_FILE_ERROR = 1, EXIT_USAGE = 2 };

int cmd_convert(int argc, char** argv);
int cmd_info(int argc, char** argv);
int cmd_stats(int argc, char** argv);
int cmd_analyze(int argc, char** argv);
int cmd_render(int argc, char** argv);
int cmd_letter(int argc, char** argv);

// Prints "threadmill-cli: <text>" on standard error.
void cli_error(const char* format, ...);
// Prints the usage error and the hint to run --help; returns EXIT_USAGE.
int cli_usage_error(const char* format, ...);

// Reads `path` into `pattern` through the same dispatch as File Open, with the status
// texts on standard error. Returns 1 on success; otherwise prints why, naming the file,
// and returns 0. With `require_stitches`, a design without any entry is an error.
int cli_load_design(Pattern& pattern, const char* path, bool require_stitches);
// The extensions of the formats the command line reads and writes, joined by `separator`.
std::string cli_readable_formats(const char* separator);
std::string cli_writable_formats(const char* separator);
// True when `path` names a type the command line writes (cli_writable_formats);
// otherwise says so on standard error, naming the file.
bool cli_check_writable(const char* path);
// Writes `pattern` to `path` with the writer its last three characters choose (the formats
// Save offers through the Save sequence). Returns EXIT_OK, or explains and returns
// EXIT_FILE_ERROR.
int cli_save_design(Pattern& pattern, const char* path);
// Writes the design's message log to standard error (reader warnings, writer notes).
void cli_print_messages(const Pattern& pattern);

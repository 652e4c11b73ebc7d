// The subcommands of threadmill-cli and the helpers they share. Every command gets its
// arguments parsed against its option table (main.cpp) and returns the process exit status:
// 0 success, 1 a file could not be read or written, 2 a usage error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "library/index/read_design.h"

class CliArguments;
class QByteArray;
struct FileFormat;
struct RenderOptions;
enum class ExistingTarget;
struct Pattern;

enum CliExit { EXIT_OK = 0, EXIT_FILE_ERROR = 1, EXIT_USAGE = 2 };

int cmd_convert(const CliArguments& arguments);
int cmd_index(const CliArguments& arguments);
int cmd_info(const CliArguments& arguments);
int cmd_stats(const CliArguments& arguments);
int cmd_analyze(const CliArguments& arguments);
int cmd_render(const CliArguments& arguments);
int cmd_letter(const CliArguments& arguments);
int cmd_transform(const CliArguments& arguments);
int cmd_worksheet(const CliArguments& arguments);

// ---- Texts on standard error (main.cpp).
// Prints "threadmill-cli: <text>".
void cli_error(const char* format, ...);
// Prints the usage error and the hint to run --help; returns EXIT_USAGE.
int cli_usage_error(const char* format, ...);
// Prints `text` as it stands (a design's messages).
void cli_note(const char* text);
// While set, every text shows `shown` in place of `path` (a temporary file standing for
// standard output); nullptr ends it.
void cli_show_path_as(const std::string& path, const char* shown);
// The one progress line, shown only when standard error is a terminal: each call replaces
// the last, and the next text of any kind, or cli_end_progress, removes it.
void cli_progress(const std::string& text);
void cli_end_progress();

// ---- Arguments.
// "-": standard input or output.
bool cli_is_stream(const char* path);
// Sets `format` to the one the option `option` (--from for reading, --to for writing) names,
// when given: an extension of the format table in any case, with or without its dot. Returns
// false, with the usage error printed, when it names no format the command can use.
bool cli_format_option(const CliArguments& arguments, const char* option, bool writing,
                       const FileFormat*& format);
// Sets `jobs` to the number --jobs gives, when given: a whole number from 1 to 1024. Returns
// false, with the usage error printed, for anything else.
bool cli_jobs_option(const CliArguments& arguments, int& jobs);

// ---- Designs in and out (design_io.cpp).
// Reads `path` ("-": standard input) into `pattern` through the same opening sequence as
// File Open, with the status texts on standard error. The format is `format` when given, else
// the one the last three characters name, else the one the file's first bytes show. Returns
// EXIT_OK (with the format read in `chosen`, when given), or explains, naming the file, and
// returns the exit status.
int cli_load_design(Pattern& pattern, const char* path, const FileFormat* format, Needs needs,
                    const FileFormat** chosen = nullptr);
// Sets `writer` to the writer for `path`: `format` when given, else the one the last three
// characters name. Returns EXIT_OK, or explains (naming the file) and returns the exit status:
// standard output without --to is a usage error.
int cli_writer_for(const char* path, const FileFormat* format, const FileFormat*& writer);
// Writes `pattern` to `path` ("-": standard output) with `format`'s writer and the texts that
// Save shows around it. With `notes`, reader warnings and writer notes follow. Returns
// EXIT_OK, or explains and returns EXIT_FILE_ERROR.
int cli_save_design(Pattern& pattern, const char* path, const FileFormat& format, bool notes);
// Runs `write` on a temporary file named "stdout.<extension>" and copies what it wrote to
// standard output; the texts name it "stdout". Returns what `write` returned, or
// EXIT_FILE_ERROR when the copy fails.
int cli_write_stdout(const char* extension, const std::function<int(const char* path)>& write);
// Writes the design's message log to standard error (reader warnings, writer notes).
void cli_print_messages(const Pattern& pattern);

// ---- Conversions (convert_command.cpp): IN OUT, or IN... -o DIR, with -o, --to and --from as
// convert takes them.
struct ConversionJob {
    std::vector<const char*> paths;
    const char* folder = nullptr;
    const FileFormat* from = nullptr;
    const FileFormat* to = nullptr;
    // What happens to each design between reading and writing it: EXIT_OK, or the status after
    // explaining, naming the file `in`. Empty: nothing.
    std::function<int(Pattern& pattern, const char* in)> step;
    const char* command = "convert";
    const char* participle = "converted";  // "not converted: ..."
    const char* progress = "Converting";   // "Converting 3 of 20: ..."
    const char* summary = "Converted";     // "Converted 19 of 20 files ..."
    // A batch without --to writes each design in the format its name has.
    bool keep_formats = false;
    int jobs = 0;  // the files a batch converts at once; 0: one for each core
};
int cli_run_conversion(const CliArguments& arguments, ConversionJob job);

// info --json (info_json.cpp): the design read from `name` in `format` as one JSON object on
// standard output.
void print_info_json(const Pattern& pattern, const char* name, const FileFormat& format);

// ---- Pictures (render_command.cpp): render and worksheet share these.
// --realistic and --background COLOR into `options`; EXIT_OK, or the usage error printed.
int cli_picture_options(const CliArguments& arguments, const char* command, RenderOptions& options);
// Refuses a target `out` that cannot be written, then reads `in` as cli_load_design does; a
// design without a stitch, or with stand-in stitches, is refused. EXIT_OK, or explains and
// returns the exit status.
int cli_load_pictured_design(Pattern& pattern, const char* in, const char* out,
                             const FileFormat* format);
// Writes the picture to `out` ("-": standard output) by the policy of every file written;
// EXIT_OK, or explains and returns EXIT_FILE_ERROR.
int cli_write_picture(const char* out, const QByteArray& bytes, ExistingTarget existing);

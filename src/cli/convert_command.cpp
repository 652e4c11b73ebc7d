// convert IN OUT, and convert IN... -o DIR --to FMT: read any readable format, write any
// writable one (the format table).
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "formats/format_table.h"
#include "library/index/batch_convert.h"
#include "pattern/pattern.h"
#include "report/status_line.h"

namespace {

struct ConvertOptions {
    std::vector<const char*> paths;
    const char* folder = nullptr;
    const FileFormat* from = nullptr;
    const FileFormat* to = nullptr;
    int jobs = 0;  // every usable core
};

int convert_one(const char* in, const char* out, const ConvertOptions& options) {
    // Refuse an unwritable type before spending time on reading.
    const FileFormat* writer = nullptr;
    if (int status = cli_writer_for(out, options.to, writer)) return status;
    ScopedPattern pattern;
    if (int status = cli_load_design(*pattern, in, options.from, Needs::ENTRIES)) return status;
    return cli_save_design(*pattern, out, *writer, true);
}

// Every input is tried on a pool of threads; each failure is one line, in the order of the
// inputs, and the summary says how many went.
int convert_batch(const ConvertOptions& options) {
    if (!options.to) {
        return cli_usage_error("convert: -o DIR needs --to FMT (%s)",
                               writable_extensions(", ").c_str());
    }
    if (options.paths.empty()) return cli_usage_error("convert: -o DIR needs at least one IN");
    for (const char* path : options.paths)
        if (cli_is_stream(path))
            return cli_usage_error("convert: standard input cannot be converted with -o DIR");

    // Only failures and the summary are shown, not every file's loading and saving texts.
    StatusLine& status_line = app_status_line();
    StatusSink* sink = status_line.sink();
    status_line.set_sink(nullptr);
    BatchConversion batch;
    batch.inputs.assign(options.paths.begin(), options.paths.end());
    batch.folder = options.folder;
    batch.to = options.to;
    batch.from = options.from;
    batch.jobs = options.jobs;
    const size_t total = batch.inputs.size();
    size_t failed = 0;
    std::string reason;
    const bool made = convert_designs(
        batch,
        [&](size_t index, const std::string& failure) {
            if (!failure.empty()) {
                cli_error("%s", failure.c_str());
                ++failed;
            }
            cli_progress("Converted " + std::to_string(index + 1) + " of " + std::to_string(total) +
                         ": " + batch.inputs[index]);
        },
        reason);
    status_line.set_sink(sink);
    if (!made) {
        cli_error("%s: %s", batch.folder.c_str(), reason.c_str());
        return EXIT_FILE_ERROR;
    }
    cli_end_progress();
    std::fprintf(stderr, "Converted %zu of %zu files to %s in %s", total - failed, total,
                 options.to->name, batch.folder.c_str());
    if (failed) std::fprintf(stderr, "; %zu failed", failed);
    std::fputs(".\n", stderr);
    return failed ? EXIT_FILE_ERROR : EXIT_OK;
}

}  // namespace

int cmd_convert(const CliArguments& arguments) {
    ConvertOptions options;
    options.paths = arguments.operands;
    options.folder = arguments.get("-o");
    if (!cli_format_option(arguments, "--to", true, options.to) ||
        !cli_format_option(arguments, "--from", false, options.from))
        return EXIT_USAGE;
    if (!cli_jobs_option(arguments, options.jobs)) return EXIT_USAGE;
    if (arguments.has("--jobs") && !options.folder)
        return cli_usage_error("convert: --jobs goes with -o DIR");
    if (options.folder) return convert_batch(options);
    if (options.paths.size() != 2)
        return cli_usage_error("convert needs IN and OUT, or IN... -o DIR --to FMT");
    return convert_one(options.paths[0], options.paths[1], options);
}

// convert IN OUT, and convert IN... -o DIR --to FMT: read any readable format, write any
// writable one (the format table). transform runs the same conversion with its edits between
// reading and writing.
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

// Reads `in`, runs the job's step on it and writes it to `out` with `writer`.
int convert_design(const ConversionJob& job, const char* in, const char* out,
                   const FileFormat& writer, bool notes) {
    ScopedPattern pattern;
    if (int status = cli_load_design(*pattern, in, job.from, Needs::ENTRIES)) return status;
    if (job.step)
        if (int status = job.step(*pattern, in)) return status;
    return cli_save_design(*pattern, out, writer, notes);
}

int convert_one(const ConversionJob& job, const char* in, const char* out) {
    // Refuse an unwritable type before spending time on reading.
    const FileFormat* writer = nullptr;
    if (int status = cli_writer_for(out, job.to, writer)) return status;
    return convert_design(job, in, out, *writer, true);
}

// Every input is tried, on a pool of threads; each failure is one line, in the order of the
// inputs, and the summary says how many went.
int convert_batch(const ConversionJob& job) {
    if (!job.to && !job.keep_formats) {
        return cli_usage_error("%s: -o DIR needs --to FMT (%s)", job.command,
                               writable_extensions(", ").c_str());
    }
    if (job.paths.empty()) return cli_usage_error("%s: -o DIR needs at least one IN", job.command);
    for (const char* path : job.paths)
        if (cli_is_stream(path))
            return cli_usage_error("%s: standard input cannot be %s with -o DIR", job.command,
                                   job.participle);

    // Only failures and the summary are shown, not every file's loading and saving texts.
    StatusLine& status_line = app_status_line();
    StatusSink* sink = status_line.sink();
    status_line.set_sink(nullptr);
    BatchConversion batch;
    batch.inputs.assign(job.paths.begin(), job.paths.end());
    batch.folder = job.folder;
    batch.to = job.to;
    batch.from = job.from;
    batch.participle = job.participle;
    // A step reports on standard error as it goes, so a job with one converts one file at a
    // time, on this thread.
    batch.jobs = job.step ? 1 : job.jobs;
    if (job.step) {
        batch.step = [&job](Pattern& pattern, const std::string& in) {
            return job.step(pattern, in.c_str()) == EXIT_OK;
        };
    }
    const size_t total = batch.inputs.size();
    size_t failed = 0;
    std::string reason;
    const bool made = convert_designs(
        batch,
        [&](size_t index, bool converted, const std::string& failure) {
            if (!failure.empty()) cli_error("%s", failure.c_str());
            failed += !converted;
            cli_progress(std::string(job.progress) + " " + std::to_string(index + 1) + " of " +
                         std::to_string(total) + ": " + batch.inputs[index]);
        },
        reason);
    status_line.set_sink(sink);
    if (!made) {
        cli_error("%s: %s", batch.folder.c_str(), reason.c_str());
        return EXIT_FILE_ERROR;
    }
    cli_end_progress();
    std::fprintf(stderr, "%s %zu of %zu files", job.summary, total - failed, total);
    if (job.to) std::fprintf(stderr, " to %s", job.to->name);
    std::fprintf(stderr, " in %s", batch.folder.c_str());
    if (failed) std::fprintf(stderr, "; %zu failed", failed);
    std::fputs(".\n", stderr);
    return failed ? EXIT_FILE_ERROR : EXIT_OK;
}

}  // namespace

int cli_run_conversion(const CliArguments& arguments, ConversionJob job) {
    job.paths = arguments.operands;
    job.folder = arguments.get("-o");
    if (!cli_format_option(arguments, "--to", true, job.to) ||
        !cli_format_option(arguments, "--from", false, job.from))
        return EXIT_USAGE;
    if (job.folder) return convert_batch(job);
    if (job.paths.size() != 2)
        return cli_usage_error("%s needs IN and OUT, or IN... -o DIR%s", job.command,
                               job.keep_formats ? "" : " --to FMT");
    return convert_one(job, job.paths[0], job.paths[1]);
}

int cmd_convert(const CliArguments& arguments) {
    ConversionJob job;
    if (!cli_jobs_option(arguments, job.jobs)) return EXIT_USAGE;
    if (arguments.has("--jobs") && !arguments.has("-o"))
        return cli_usage_error("convert: --jobs goes with -o DIR");
    return cli_run_conversion(arguments, job);
}

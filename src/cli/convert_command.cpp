// convert IN OUT, and convert IN... -o DIR --to FMT: read any readable format, write any
// writable one (the format table). transform runs the same conversion with its edits between
// reading and writing.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "formats/dispatch.h"
#include "formats/format_table.h"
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

// IN's file name without its folder and its last extension ("a/flower.pes": "flower").
std::string stem(const std::string& path) {
    // Without a slash, find_last_of() gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.rfind('.');
    // Only the last extension goes, so "a.b.pes" gives "a.b". A dot in first place is kept, since
    // ".pes" would otherwise leave an empty name.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

// For every input, why its output may not be written ("" when it may): an output that is one
// of the inputs, by its file (so a link or another spelling of the name counts too), would
// destroy a design before it is read or after. Decided before anything is written.
std::vector<std::string> overwritten_inputs(const std::vector<const char*>& inputs,
                                            const std::vector<std::string>& outputs) {
    struct Input {
        dev_t device;
        ino_t inode;
        const char* path;
    };
    std::vector<Input> files;
    for (const char* path : inputs) {
        struct stat info;
        if (::stat(path, &info) == 0) files.push_back({info.st_dev, info.st_ino, path});
    }
    std::vector<std::string> reasons(outputs.size());
    for (size_t i = 0; i < outputs.size(); ++i) {
        struct stat info;
        if (::stat(outputs[i].c_str(), &info) != 0) continue;
        for (const Input& input : files) {
            if (input.device != info.st_dev || input.inode != info.st_ino) continue;
            reasons[i] = "not converted: its output " + outputs[i] +
                         (input.path == inputs[i] ? " is this file itself"
                                                  : std::string(" is the input ") + input.path);
            break;
        }
    }
    return reasons;
}

// The format each input is written in: --to, or with keep_formats and no --to the input's own
// (by its name), when it can be written; nullptr when it cannot.
const FileFormat* output_format(const ConversionJob& job, const char* in) {
    if (job.to) return job.to;
    const FileFormat* own = format_for_path(in);
    return own && own->writable() ? own : nullptr;
}

// Every input is tried; each failure is one line, and the summary says how many went.
int convert_batch(const ConversionJob& job) {
    if (!job.to && !job.keep_formats) {
        return cli_usage_error("%s: -o DIR needs --to FMT (%s)", job.command,
                               cli_writable_formats(", ").c_str());
    }
    if (job.paths.empty()) return cli_usage_error("%s: -o DIR needs at least one IN", job.command);
    for (const char* path : job.paths)
        if (cli_is_stream(path))
            return cli_usage_error("%s: standard input cannot be %s with -o DIR", job.command,
                                   job.participle);

    const std::string folder = job.folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        cli_error("%s: %s", folder.c_str(),
                  error ? error.message().c_str() : "exists and is not a folder");
        return EXIT_FILE_ERROR;
    }

    // Only failures and the summary are shown, not every file's loading and saving texts.
    StatusLine& status_line = app_status_line();
    StatusSink* sink = status_line.sink();
    status_line.set_sink(nullptr);
    const int total = static_cast<int>(job.paths.size());
    std::vector<std::string> outputs;
    std::vector<const FileFormat*> writers;
    for (const char* in : job.paths) {
        writers.push_back(output_format(job, in));
        outputs.push_back(writers.back() ? folder + "/" + stem(in) + "." + writers.back()->extension
                                         : std::string());
    }
    std::vector<std::string> refused = overwritten_inputs(job.paths, outputs);
    int failed = 0;
    for (int i = 0; i < total; ++i) {
        if (!writers[i])
            refused[i] = "not " + std::string(job.participle) +
                         ": its format cannot be written; name one with --to FMT";
        if (refused[i].empty()) continue;
        cli_error("%s: %s", job.paths[i], refused[i].c_str());
        ++failed;
    }
    std::map<std::string, std::string> written;  // output path: the input it came from
    for (int i = 0; i < total; ++i) {
        if (!refused[i].empty()) continue;
        const std::string in = job.paths[i];
        cli_progress(std::string(job.progress) + " " + std::to_string(i + 1) + " of " +
                     std::to_string(total) + ": " + in);
        const std::string& out = outputs[i];
        auto earlier = written.find(out);
        if (earlier != written.end()) {
            cli_error("%s: not %s: %s was written from %s already", in.c_str(), job.participle,
                      out.c_str(), earlier->second.c_str());
            ++failed;
            continue;
        }
        if (convert_design(job, in.c_str(), out.c_str(), *writers[i], false)) {
            ++failed;
            continue;
        }
        written[out] = in;
    }
    status_line.set_sink(sink);
    cli_end_progress();
    std::fprintf(stderr, "%s %d of %d files", job.summary, total - failed, total);
    if (job.to) std::fprintf(stderr, " to %s", job.to->name);
    std::fprintf(stderr, " in %s", folder.c_str());
    if (failed) std::fprintf(stderr, "; %d failed", failed);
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

int cmd_convert(const CliArguments& arguments) { return cli_run_conversion(arguments, {}); }

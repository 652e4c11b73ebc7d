// convert IN OUT, and convert IN... -o DIR --to FMT: read any readable format, write any
// writable one (the format table).
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "report/status_line.h"

namespace {

struct ConvertOptions {
    std::vector<const char*> paths;
    const char* folder = nullptr;
    const FileFormat* from = nullptr;
    const FileFormat* to = nullptr;
};

int convert_one(const char* in, const char* out, const ConvertOptions& options) {
    // Refuse an unwritable type before spending time on reading.
    const FileFormat* writer = nullptr;
    if (int status = cli_writer_for(out, options.to, writer)) return status;
    ScopedPattern pattern;
    if (int status = cli_load_design(*pattern, in, options.from, Needs::ENTRIES)) return status;
    return cli_save_design(*pattern, out, *writer, true);
}

// IN's file name without its folder and its last extension ("a/flower.pes": "flower").
std::string stem(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.rfind('.');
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

// Every input is tried; each failure is one line, and the summary says how many went.
int convert_batch(const ConvertOptions& options) {
    if (!options.to) {
        return cli_usage_error("convert: -o DIR needs --to FMT (%s)",
                               cli_writable_formats(", ").c_str());
    }
    if (options.paths.empty()) return cli_usage_error("convert: -o DIR needs at least one IN");
    for (const char* path : options.paths)
        if (cli_is_stream(path))
            return cli_usage_error("convert: standard input cannot be converted with -o DIR");

    const std::string folder = options.folder;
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
    const int total = static_cast<int>(options.paths.size());
    std::vector<std::string> outputs;
    for (const char* in : options.paths)
        outputs.push_back(folder + "/" + stem(in) + "." + options.to->extension);
    const std::vector<std::string> refused = overwritten_inputs(options.paths, outputs);
    int failed = 0;
    for (int i = 0; i < total; ++i) {
        if (refused[i].empty()) continue;
        cli_error("%s: %s", options.paths[i], refused[i].c_str());
        ++failed;
    }
    std::map<std::string, std::string> written;  // output path: the input it came from
    for (int i = 0; i < total; ++i) {
        if (!refused[i].empty()) continue;
        const std::string in = options.paths[i];
        cli_progress("Converting " + std::to_string(i + 1) + " of " + std::to_string(total) + ": " +
                     in);
        const std::string& out = outputs[i];
        auto earlier = written.find(out);
        if (earlier != written.end()) {
            cli_error("%s: not converted: %s was written from %s already", in.c_str(), out.c_str(),
                      earlier->second.c_str());
            ++failed;
            continue;
        }
        ScopedPattern pattern;
        if (cli_load_design(*pattern, in.c_str(), options.from, Needs::ENTRIES) ||
            cli_save_design(*pattern, out.c_str(), *options.to, false)) {
            ++failed;
            continue;
        }
        written[out] = in;
    }
    status_line.set_sink(sink);
    cli_end_progress();
    std::fprintf(stderr, "Converted %d of %d files to %s in %s", total - failed, total,
                 options.to->name, folder.c_str());
    if (failed) std::fprintf(stderr, "; %d failed", failed);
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
    if (options.folder) return convert_batch(options);
    if (options.paths.size() != 2)
        return cli_usage_error("convert needs IN and OUT, or IN... -o DIR --to FMT");
    return convert_one(options.paths[0], options.paths[1], options);
}

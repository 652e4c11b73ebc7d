/*
 * Converts a list of design files into one folder. Output paths and writers are settled first, and
 * outputs that would overwrite an input or each other are refused before any design is read. The
 * remaining inputs are then read, passed through an optional step and written by a pool of jobs.
 * Vectors indexed by input hold the outcomes, which are reported in input order; one input's
 * failure does not stop the others.
 */
#include "library/index/batch_convert.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <new>
#include <system_error>

#include "formats/dispatch.h"
#include "formats/format_file.h"
#include "formats/format_table.h"
#include "library/index/read_design.h"
#include "library/index/work_pool.h"
#include "pattern/pattern.h"
#include "report/format_error.h"

namespace {

// For every input, why its output may not be written ("" when it may): an output that is one
// of the inputs, by its file, would destroy a design before it is read or after; and two
// inputs of one output would write over each other.
std::vector<std::string> refused_outputs(const std::vector<std::string>& inputs,
                                         const std::vector<std::string>& outputs,
                                         const std::string& participle) {
    struct Input {
        dev_t device;
        ino_t inode;
        size_t index;
    };
    // Files are compared by device and inode, so an input reached through another spelling or a
    // link is still recognised. An input that cannot be examined is left out here and gets its
    // reason when it is read.
    std::vector<Input> files;
    for (size_t i = 0; i < inputs.size(); ++i) {
        struct stat info;
        if (::stat(inputs[i].c_str(), &info) == 0) files.push_back({info.st_dev, info.st_ino, i});
    }
    std::vector<std::string> reasons(outputs.size());
    std::map<std::string, size_t> claimed;  // output path: the input that writes it
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (outputs[i].empty()) {
            reasons[i] = inputs[i] + ": not " + participle +
                         ": its format cannot be written; name one with --to FMT";
            continue;
        }
        struct stat info;
        // An output that does not exist yet cannot be one of the inputs, so only existing ones are
        // compared.
        if (::stat(outputs[i].c_str(), &info) == 0) {
            for (const Input& input : files) {
                if (input.device != info.st_dev || input.inode != info.st_ino) continue;
                reasons[i] = inputs[i] + ": not " + participle + ": its output " + outputs[i] +
                             (input.index == i ? " is this file itself"
                                               : " is the input " + inputs[input.index]);
                break;
            }
        }
        if (!reasons[i].empty()) continue;
        // The first input to claim a path keeps it: with a/rose.x and b/rose.y both going to
        // out/rose.z, only the second is refused. Inputs refused above never reach this line, so
        // they block no later one.
        const auto [earlier, first] = claimed.emplace(outputs[i], i);
        if (!first)
            reasons[i] = inputs[i] + ": not " + participle + ": " + outputs[i] +
                         " is written from " + inputs[earlier->second] + " already";
    }
    return reasons;
}

}  // namespace

std::string batch_output_path(const std::string& input, const std::string& folder,
                              const FileFormat& to) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    std::string name = input.substr(input.find_last_of('/') + 1);
    const size_t dot = name.rfind('.');
    // Only the last extension goes, so rose.v2.x becomes rose.v2. A dot in first place is part of
    // the name and stays.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return folder + "/" + name + "." + to.extension;
}

bool convert_designs(const BatchConversion& batch,
                     const std::function<void(size_t, bool, const std::string&)>& done,
                     std::string& reason, const std::atomic<bool>* cancel) {
    std::error_code error;
    std::filesystem::create_directories(batch.folder, error);
    if (error || !std::filesystem::is_directory(batch.folder)) {
        reason = error ? error.message() : "exists and is not a folder";
        return false;
    }
    const size_t total = batch.inputs.size();
    std::vector<std::string> outputs;
    std::vector<const FileFormat*> writers;
    outputs.reserve(total);
    for (const std::string& in : batch.inputs) {
        const FileFormat* own = format_for_path(in.c_str());
        // A format named for the batch wins over the input's own. A null writer always goes with
        // an empty output path, which refused_outputs rejects, so the worker below never
        // dereferences it.
        writers.push_back(batch.to ? batch.to : own && own->writable() ? own : nullptr);
        outputs.push_back(writers.back() ? batch_output_path(in, batch.folder, *writers.back())
                                         : std::string());
    }
    std::vector<std::string> reasons = refused_outputs(batch.inputs, outputs, batch.participle);
    // Chars rather than bools: vector<bool> packs its elements into shared words, so threads
    // setting neighbouring results would race.
    std::vector<char> converted(total, 0);

    // Each input's outcome is handed on in the order of the inputs, as soon as every input
    // before it has finished too.
    std::vector<bool> finished(total, false);
    size_t handed = 0;
    run_parallel(
        total, batch.jobs,
        [&](size_t i) {
            // A refused input still counts as finished, so its reason is reported in its turn.
            if (!reasons[i].empty()) return;
            const std::string& in = batch.inputs[i];
            try {
                ScopedPattern pattern;
                std::string why;
                if (!read_design(*pattern, in.c_str(), batch.from, Needs::ENTRIES, why)) {
                    reasons[i] = in + ": " + why;
                } else if (batch.step && !batch.step(*pattern, in)) {
                    // The step has said why.
                } else if (!write_format_file(*pattern, outputs[i].c_str(), *writers[i])) {
                    const std::string& written = last_format_error();
                    reasons[i] = outputs[i] + ": " +
                                 (written.empty() ? "the file could not be written" : written);
                } else {
                    converted[i] = 1;
                }
            } catch (const std::bad_alloc& e) {
                reasons[i] = in + ": " + exhaustion_reason(e);
            }
        },
        [&](size_t i) {
            finished[i] = true;
            // If the inputs finish in the order 2, 0, 1, the first call hands on nothing, the
            // second input 0, and the third inputs 1 and 2. An input that never finishes holds
            // back all those after it.
            for (; handed < total && finished[handed]; ++handed)
                done(handed, converted[handed] != 0, reasons[handed]);
        },
        cancel);
    // True means only that the folder could be used; failures of single inputs are told through
    // done.
    return true;
}

// Many designs converted into one folder, on a pool of threads: `threadmill-cli convert IN...
// -o DIR` and the library's Convert To run this one code.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct FileFormat;
struct Pattern;

struct BatchConversion {
    std::vector<std::string> inputs;
    std::string folder;                // made when missing
    const FileFormat* to = nullptr;    // nullptr: each input in the format its name has
    const FileFormat* from = nullptr;  // every input read as this format, when given
    int jobs = 0;                      // threads; below 1: every usable core
    // What happens to each design between reading and writing it; false when that input
    // fails (the step has said why). Empty: nothing. It runs on the pool's threads.
    std::function<bool(Pattern& pattern, const std::string& in)> step;
    const char* participle = "converted";  // "not converted: ..."
};

// Where `input` goes in `folder` as `to`: its file name without its folder and its last
// extension, then the extension of `to` ("a/flower.pes" to DST: "DIR/flower.dst").
std::string batch_output_path(const std::string& input, const std::string& folder,
                              const FileFormat& to);

// Converts every input of `batch`: each is read and written into the folder under its own
// name, the others going on past one that fails. Before anything is written, an input whose
// output would be one of the inputs (by its file, so a link or another spelling counts too)
// is refused, and of inputs that would write the same file all but the first, and so is one
// without `to` whose own format cannot be written. `done(i, converted, failure)` is called
// on the calling thread as each input finishes, in the order of the inputs; for one not
// converted, `failure` names the file and says why ("a.pes: the file ends before..."), or is
// empty when the step has said so itself. Once `cancel` is set no further input starts. Returns
// false, with `reason`, when the folder cannot be made (nothing is converted then).
bool convert_designs(
    const BatchConversion& batch,
    const std::function<void(size_t index, bool converted, const std::string& failure)>& done,
    std::string& reason, const std::atomic<bool>* cancel = nullptr);

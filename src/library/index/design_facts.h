// What the library and `threadmill-cli index` tell of a design without opening it: its
// format, size, stitches, colours, trims and the hoops it fits, or why it cannot be read.
#pragma once

#include <string>
#include <vector>

#include "pattern/hoop_fit.h"

struct FileFormat;
struct Pattern;

struct DesignFacts {
    // The format it was read as; for a file that could not be read, the one its name names
    // (nullptr when none).
    const FileFormat* format = nullptr;
    std::string error;  // why the file cannot be read; empty when it was read
    double width_mm = 0, height_mm = 0;
    int stitches = 0;  // the entries, as the status bar counts them
    int colors = 0;    // as the status bar counts them
    int trims = 0;     // TRIM entries
    // The stitches only stand in for the file's, which are not decoded (HUS): no picture.
    bool stand_in = false;

    bool damaged() const { return !error.empty(); }
};

// The facts of a design read from a file of `format`.
DesignFacts design_facts(const Pattern& pattern, const FileFormat* format);
// Reads the design file at `path` into `pattern` (emptied first) and gives its facts, or
// the reason it cannot be read; a file without a single entry is one that cannot be read.
DesignFacts read_design_facts(const char* path, Pattern& pattern);

// The hoops of View > Hoop's list, in its order.
std::vector<HoopSize> preset_hoops();
// Whether the design, as it lies, is no larger than the hoop's field either way (centring it
// then brings it inside): what a library asks when it looks for designs for one hoop. One
// that fits only after a quarter turn does not count.
bool fits_hoop(const DesignFacts& facts, const HoopSize& hoop);

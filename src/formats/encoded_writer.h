// The steps the writers that build their bytes in memory share: refuse an empty design,
// encode, write through a temporary file, and report each failure in the status pane and
// as the format error.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Pattern;

struct EncodedWriterTexts {
    const char* open_error;   // "Error opening EXP file for write:"
    const char* fit_error;    // "Error: design does not fit a PCS file:"
    const char* write_error;  // "Error writing EXP file:"
};

// Why a design whose stitches stand in for undecoded data is not written or drawn.
extern const char kStandInStitchesReason[];

// What no writer writes, refused alike for every format: a design with nothing but END
// entries ("the design is empty") and one whose stitches stand in for data its reader does
// not decode (a HUS design). Says why in the status pane and as the format error (an empty
// design also on standard error); true when the design may be written.
bool design_can_be_written(const Pattern& pattern);

// `encode` fills the bytes, or returns false with a reason when the design does not fit.
using DesignEncoder = std::function<bool(std::vector<unsigned char>& bytes, std::string& reason)>;

// 1 when the file was written, 0 otherwise (the old file, if any, is left as it was).
int write_encoded_design(const Pattern& pattern, const char* path, const EncodedWriterTexts& texts,
                         const DesignEncoder& encode);

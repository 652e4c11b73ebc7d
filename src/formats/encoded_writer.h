// The steps the writers that build their bytes in memory share: refuse an empty design or a
// target that cannot be written, encode, write by the one target policy, and report each
// failure in the status pane and as the format error. Also the bound every writer that
// splits long moves keeps to.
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
// Memory running out while encoding is a failure with the reason "out of memory".
int write_encoded_design(const Pattern& pattern, const char* path, const EncodedWriterTexts& texts,
                         const DesignEncoder& encode);

// The records a format whose records move at most `max_step` tenths of a millimetre per axis
// needs for `pattern`, when every longer move is cut into equal pieces that fit (a count
// from below where rounding makes a piece one unit too long and it is cut again).
long long records_after_splitting(const Pattern& pattern, int max_step);
// False, with the reason, when that count is above MAX_STITCHES: such moves span kilometres,
// and splitting them would only exhaust memory and disk.
bool check_split_records(const Pattern& pattern, int max_step, std::string& reason);

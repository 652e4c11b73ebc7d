// EXP designs: a headerless stream of relative stitch records in tenths of a millimetre.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Pattern;

// Decodes an EXP file held in memory into `pattern`; `path` names the file in messages.
// Returns what read_exp returns for the same bytes.
int read_exp_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);

// What write_exp writes: splits every move longer than 127 tenths of a millimetre by
// inserting jumps into `pattern` (they stay there) and encodes the design, 0x1A included.
// False, with `pattern` unchanged, when a coordinate is too large to count in tenths; throws
// PatternExhausted, naming the count, when the moves would split into more than
// MAX_STITCHES records.
bool encode_exp(Pattern& pattern, std::vector<unsigned char>& bytes);
// encode_exp with the reason a design does not fit, as the format table's encoders give it.
bool encode_exp_design(Pattern& pattern, std::vector<unsigned char>& bytes, std::string& reason);

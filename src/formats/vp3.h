// VP3 designs (Husqvarna Viking, Pfaff): a header, then one section per colour block with
// its thread and its stitches as relative moves.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Pattern;

// Decodes a VP3 file held in memory into `pattern`; `path` names the file in messages.
// 1 on success (warnings, if any, as "Warning: ..." lines in the messages); 0 when the bytes
// are not a VP3 file, with the reason set as the format error.
int read_vp3_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);

// The bytes of a VP3 file for `pattern`. A stitch longer than 12.7 mm on an axis is split:
// a jump is inserted into `pattern` (it stays there) so that the stitch ending it fits.
// False, with `reason` set and `pattern` unchanged, when the design does not fit the format
// (coordinates beyond 1000 m, a move longer than 3276.7 mm, more than 65535 colour blocks).
bool encode_vp3(Pattern& pattern, std::vector<unsigned char>& bytes, std::string& reason);

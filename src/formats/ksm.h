// KSM designs: a 512-byte header, then three-byte relative stitch records.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct Pattern;

// Decodes a KSM file held in memory into `pattern`; `path` names the file in messages.
// Returns what read_ksm returns for the same bytes.
int read_ksm_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);

// What write_ksm writes. False, with `reason` set, when a coordinate is too large to count
// in tenths of a millimetre or the long moves would split into more than MAX_STITCHES
// records.
bool encode_ksm(const Pattern& pattern, std::vector<unsigned char>& bytes, std::string& reason);

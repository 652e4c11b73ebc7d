// EDR colour files: the thread colours of a design, in a small file shipped beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Pattern;

// Decodes an EDR file held in memory into one rgb value per entry (red in bits 0-7, green
// 8-15, blue 16-23, as ColorEntry has it). False, with `reason` set, when the bytes are not
// a whole number of entries or hold none.
bool read_edr_bytes(const unsigned char* data, size_t size, std::vector<int32_t>& rgb,
                    std::string& reason);

// For a design just read from `path` whose colours are all made up (its format carries none,
// as DST, EXP and KSM files do not): when an EDR file of the same name lies beside it (extension
// .edr or .EDR), its entries become the colours of the colour blocks, in order, and a line in
// `messages` names the file. Returns true when the colours were taken.
bool apply_edr_colors(Pattern& pattern, const char* path);

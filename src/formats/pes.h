// PES designs: a header and a design section pointing at a stitch section that holds a
// table of thread colours, given as indices into a fixed palette, variable-length stitch
// records and small preview images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Pattern;

// One thread of the fixed palette that a PES file's colour-block table indexes.
struct PesThread {
    int32_t rgb;  // red bits 0-7, green 8-15, blue 16-23
    const char* description;
    const char* catalog_number;  // always empty
};

constexpr int PES_PALETTE_SIZE = 65;
extern const PesThread pes_palette[PES_PALETTE_SIZE];

// Decodes a PES file held in memory into `pattern` (appending, as read_pes does); `path`
// names the file in messages. Returns what read_pes returns for the same bytes.
int read_pes_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);

// What write_pes writes to `path` ("#PES0001"; the path names the design when it has no
// "design_name"). False, with `reason` set, when the design does not fit the format.
bool encode_pes(const Pattern& pattern, const char* path, std::vector<unsigned char>& bytes,
                std::string& reason);

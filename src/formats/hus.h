// HUS designs: only the header and the thread colours are read; the stitch data is not
// decoded and a fixed nine-entry placeholder stands in for it.
#pragma once

#include <cstddef>
#include <cstdint>

struct Pattern;

// One entry of the fixed colour table that a HUS file's colour records index.
struct HusColor {
    const char* name;
    uint8_t red, green, blue;
};

constexpr int HUS_COLOR_COUNT = 29;
extern const HusColor hus_colors[HUS_COLOR_COUNT];

// Reads a HUS file held in memory into `pattern`; `path` names the file in messages.
// Returns what read_hus returns for the same bytes.
int read_hus_bytes(Pattern& pattern, const unsigned char* data, size_t size, const char* path);

// HUS reader (header and colours only).
//
// Layout (little-endian):
//   0       4 bytes    not used
//   4       4 bytes    number of stitches (reported only)
//   8       1 byte     K: number of colours
//   9       33 bytes   not used (the header is 42 bytes)
//   42      K x 2      colour records: byte 0 indexes hus_colors, byte 1 ignored
//   42+2K   ...        stitch data, not read
#include "formats/hus.h"

#include <string>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"

// The position in this array is the number stored in the file, so moving or inserting an entry
// would recolour existing designs. Entry 0 also stands in for numbers past the end.
const HusColor hus_colors[HUS_COLOR_COUNT] = {
    {"Black", 0, 0, 0},               // 0
    {"Blue", 0, 0, 255},              // 1
    {"Light Green", 0, 255, 0},       // 2
    {"Red", 255, 0, 0},               // 3
    {"Purple", 255, 0, 255},          // 4
    {"Yellow", 255, 255, 0},          // 5
    {"Gray", 127, 127, 127},          // 6
    {"Light Blue", 51, 154, 255},     // 7
    {"Green", 51, 204, 102},          // 8
    {"Orange", 255, 127, 0},          // 9
    {"Pink", 255, 160, 180},          // 10
    {"Brown", 153, 75, 0},            // 11
    {"White", 255, 255, 255},         // 12
    {"Dark Blue", 0, 0, 127},         // 13
    {"Dark Green", 0, 127, 0},        // 14
    {"Dark Red", 127, 0, 0},          // 15
    {"Light Red", 255, 127, 127},     // 16
    {"Dark Purple", 127, 0, 127},     // 17
    {"Light Purple", 255, 127, 255},  // 18
    {"Dark Yellow", 200, 200, 0},     // 19
    {"Light Yellow", 255, 255, 153},  // 20
    {"Dark Gray", 60, 60, 60},        // 21
    {"Light Gray", 192, 192, 192},    // 22
    {"Dark Orange", 232, 63, 0},      // 23
    {"Light Orange", 255, 165, 65},   // 24
    {"Dark Pink", 255, 102, 122},     // 25
    {"Light Pink", 255, 204, 204},    // 26
    {"Dark Brown", 115, 40, 0},       // 27
    {"Light Brown", 175, 90, 10},     // 28
};

// Both the smallest size whose header is read and the place of the first colour record.
static constexpr size_t HEADER_SIZE = 42;
static constexpr size_t STITCH_COUNT_AT = 4;
static constexpr size_t COLOR_COUNT_AT = 8;

// The stand-in for the stitch data, as displacements in mm.
static const struct {
    double dx, dy;
    int type;
} placeholder[] = {
    {10, 0, STITCH}, {10, 10, COLOR}, {10, 10, STITCH}, {0, 0, STITCH}, {10, 10, COLOR},
    {10, 0, STITCH}, {10, 10, COLOR}, {10, 0, STITCH},  {5, 5, END},
};

// Damage in the file leads to warnings, not to a refusal: the result is 1 even for an empty file,
// which then has no colours of its own. Blocks left without a colour get one from complete_colors
// when the read goes through format_file.cpp.
int read_hus_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    // The HUS row has no start function, so the pattern is emptied here.
    p.clear_pattern();
    p.set_variable("file_name", path);
    p.messages.add("Begin reading stitches:");

    ByteReader in(data, size);
    if (size < HEADER_SIZE) {
        add_warning(p, name + " ends inside its 42-byte header; no colours were read");
    } else {
        uint32_t stitches = 0;
        uint8_t colors = 0;
        in.seek(STITCH_COUNT_AT);
        // The results of these header reads need no check, because the size test above guarantees
        // 42 bytes. The stitch count is only logged.
        in.u32le(stitches);
        in.seek(COLOR_COUNT_AT);
        in.u8(colors);
        p.messages.add_int_line("NumStitches:", static_cast<int>(stitches));
        p.messages.add_int_line("NumColors:", colors);
        in.seek(HEADER_SIZE);
        // Declared outside the loop because its final value tells whether the records ran out
        // early. With K = 3 and a file of 46 bytes, two records fit, the third read fails, and the
        // warning says 2 of 3.
        int read = 0;
        MissingColorTally missing("colour record", "colour records", "the HUS colour table",
                                  "\"Black\"");
        for (; read < colors; ++read) {
            uint8_t index;
            if (!in.u8(index)) break;
            in.seek(in.position() + 1);  // byte 1 is ignored
            // An unknown number still adds a colour, so later colours keep their places.
            const HusColor* c = &hus_colors[0];
            if (index < HUS_COLOR_COUNT) c = &hus_colors[index];
            // Red goes in the lowest byte: Orange (255, 127, 0) becomes 0x007FFF.
            p.add_color(c->red | (c->green << 8) | (c->blue << 16), c->name, "");
            p.messages.add_line("color:", c->name);
            // The tally numbers records from 1, while `read` starts at 0.
            if (index >= HUS_COLOR_COUNT) missing.add(index, static_cast<size_t>(read) + 1);
        }
        missing.report(p, name);
        if (read < colors) {
            add_warning(p, name + " ends inside its colour records; " + std::to_string(read) +
                               " of its " + std::to_string(colors) + " colours were read");
        }
    }

    // Runs for short files too. The nine steps fit even the 64 entries StitchBound allows an empty
    // file.
    for (const auto& step : placeholder) p.add_stitch_rel(step.dx, step.dy, step.type, 0);
    p.stand_in_stitches = true;
    p.messages.add_int_line("Done reading stitches:", p.stitch_count);
    return 1;
}

// PES reader.
//
// Layout (little-endian; S is the stitch-section offset):
//   0       8 bytes   not read (no signature test)
//   8       4 bytes   S
//   S + 48  1 byte    N: number of colour blocks minus one
//   S + 49  N+1 bytes palette index of colour block 0..N
//   S + 532 ...       stitch records up to the end record
// Stitch records:
//   FF 00            end of the stitch data
//   FE B0 xx         colour change (xx ignored)
//   anything else    a stitch: X field then Y field, each a displacement in tenths of a mm:
//                      0x00-0x7F     one byte, 7-bit two's complement
//                      0x80-0xFF lo  two bytes, 12-bit two's complement of (b & 0x0F) << 8 | lo
//                    in a two-byte field, bit 4 (0x10) or bit 5 (0x20) of the first byte marks
//                    a move that sews nothing: designs saved by other programs in PES and in
//                    DST have their jumps exactly there, so such a stitch is read as a JUMP
// Positions are absolute sums of the displacements, running on across colour changes. The
// file's y axis points down, so the design is mirrored vertically once it is read.
#include "formats/pes.h"

#include <string>

#include "formats/byte_reader.h"
#include "formats/format_file.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

static constexpr int32_t rgb(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

const PesThread pes_palette[PES_PALETTE_SIZE] = {
    {rgb(0, 0, 0), "Unknown", ""},                // 0
    {rgb(14, 31, 124), "Prussian Blue", ""},      // 1
    {rgb(10, 85, 163), "Blue", ""},               // 2
    {rgb(0, 135, 119), "Teal Green", ""},         // 3
    {rgb(75, 107, 175), "Cornflower Blue", ""},   // 4
    {rgb(237, 23, 31), "Red", ""},                // 5
    {rgb(209, 92, 0), "Reddish Brown", ""},       // 6
    {rgb(145, 54, 151), "Magenta", ""},           // 7
    {rgb(228, 154, 203), "Light Lilac", ""},      // 8
    {rgb(145, 95, 172), "Lilac", ""},             // 9
    {rgb(158, 214, 125), "Mint Green", ""},       // 10
    {rgb(232, 169, 0), "Deep Gold", ""},          // 11
    {rgb(254, 186, 53), "Orange", ""},            // 12
    {rgb(255, 255, 0), "Yellow", ""},             // 13
    {rgb(112, 188, 31), "Lime Green", ""},        // 14
    {rgb(186, 152, 0), "Brass", ""},              // 15
    {rgb(168, 168, 168), "Silver", ""},           // 16
    {rgb(125, 111, 0), "Russet Brown", ""},       // 17
    {rgb(255, 255, 179), "Cream Brown", ""},      // 18
    {rgb(79, 85, 86), "Pewter", ""},              // 19
    {rgb(0, 0, 0), "Black", ""},                  // 20
    {rgb(11, 61, 145), "Ultramarine", ""},        // 21
    {rgb(119, 1, 118), "Royal Purple", ""},       // 22
    {rgb(41, 49, 51), "Dark Gray", ""},           // 23
    {rgb(42, 19, 1), "Dark Brown", ""},           // 24
    {rgb(246, 74, 138), "Deep Rose", ""},         // 25
    {rgb(178, 118, 36), "Light Brown", ""},       // 26
    {rgb(252, 187, 197), "Salmon Pink", ""},      // 27
    {rgb(254, 55, 15), "Vermillion", ""},         // 28
    {rgb(240, 240, 240), "White", ""},            // 29
    {rgb(106, 28, 138), "Violet", ""},            // 30
    {rgb(168, 221, 196), "Seacrest", ""},         // 31
    {rgb(37, 132, 187), "Sky Blue", ""},          // 32
    {rgb(254, 179, 67), "Pumpkin", ""},           // 33
    {rgb(255, 243, 107), "Cream Yellow", ""},     // 34
    {rgb(208, 166, 96), "Khaki", ""},             // 35
    {rgb(209, 84, 0), "Clay Brown", ""},          // 36
    {rgb(102, 186, 73), "Leaf Green", ""},        // 37
    {rgb(19, 74, 70), "Peacock Blue", ""},        // 38
    {rgb(135, 135, 135), "Gray", ""},             // 39
    {rgb(216, 204, 198), "Warm Gray", ""},        // 40
    {rgb(67, 86, 7), "Dark Olive", ""},           // 41
    {rgb(253, 217, 222), "Flesh Pink", ""},       // 42
    {rgb(249, 147, 188), "Pink", ""},             // 43
    {rgb(0, 56, 34), "Deep Green", ""},           // 44
    {rgb(178, 175, 212), "Lavender", ""},         // 45
    {rgb(104, 106, 176), "Wisteria Violet", ""},  // 46
    {rgb(239, 227, 185), "Beige", ""},            // 47
    {rgb(247, 56, 102), "Carmine", ""},           // 48
    {rgb(181, 75, 100), "Amber Red", ""},         // 49
    {rgb(19, 43, 26), "Olive Green", ""},         // 50
    {rgb(199, 1, 86), "Dark Fuschia", ""},        // 51
    {rgb(254, 158, 50), "Tangerine", ""},         // 52
    {rgb(168, 222, 235), "Light Blue", ""},       // 53
    {rgb(0, 103, 62), "Emerald Green", ""},       // 54
    {rgb(78, 41, 144), "Purple", ""},             // 55
    {rgb(47, 126, 32), "Moss Green", ""},         // 56
    {rgb(255, 204, 204), "Flesh Pink", ""},       // 57
    {rgb(255, 217, 17), "Harvest Gold", ""},      // 58
    {rgb(9, 91, 166), "Electric Blue", ""},       // 59
    {rgb(240, 249, 112), "Lemon Yellow", ""},     // 60
    {rgb(227, 243, 91), "Fresh Green", ""},       // 61
    {rgb(255, 153, 0), "Orange", ""},             // 62
    {rgb(255, 240, 141), "Cream Yellow", ""},     // 63
    {rgb(255, 200, 200), "Applique", ""},         // 64
};

static constexpr size_t SECTION_OFFSET_AT = 8;
static constexpr size_t BLOCK_COUNT_AT = 48;  // from S
static constexpr size_t STITCHES_AT = 532;    // from S

static constexpr uint8_t TWO_BYTE_FIELD = 0x80;
static constexpr uint8_t MOVE_FLAGS = 0x30;  // jump (0x10) and trim (0x20) marks

static int seven_bit(uint8_t b) { return b < 0x40 ? b : b - 128; }

static bool marks_move(uint8_t first) { return (first & TWO_BYTE_FIELD) && (first & MOVE_FLAGS); }

static int twelve_bit(uint8_t high, uint8_t low) {
    int v = ((high & 0x0F) << 8) | low;
    return v >= 0x800 ? v - 0x1000 : v;
}

// Reads one coordinate field whose first byte is already known. False when the file ends
// inside the field.
static bool read_field(ByteReader& in, uint8_t first, int& value) {
    if (!(first & 0x80)) {
        value = seven_bit(first);
        return true;
    }
    uint8_t low;
    if (!in.u8(low)) return false;
    value = twelve_bit(first, low);
    return true;
}

int read_pes_bytes(Pattern& p, const unsigned char* data, size_t size, const char* path) {
    const std::string name = path ? path : "";
    ByteReader in(data, size);

    uint32_t section = 0;
    uint8_t last_block = 0;
    unsigned char table[256] = {};
    in.seek(SECTION_OFFSET_AT);
    bool header = in.u32le(section);
    if (header) {
        in.seek(size_t{section} + BLOCK_COUNT_AT);
        header = in.u8(last_block) && in.bytes(table, size_t{last_block} + 1u);
    }
    const size_t table_size = size_t{last_block} + 1u;
    in.seek(size_t{section} + STITCHES_AT);
    if (!header || in.at_end()) {
        app_status_line().set_message_str("Error: no stitch data in PES file:", path);
        p.messages.add_line("Error: no stitch data in PES file:", path);
        set_format_error("the file ends before its stitch data");
        return 0;
    }

    // Each block's stitches are appended as they are decoded and its colour when it closes:
    // the same entries and colours, in the same order, as collecting the whole stream first.
    int block = 0;
    bool block_started = false;
    int beyond_table = 0;
    auto close_block = [&]() {
        int index = 0;
        if (static_cast<size_t>(block) < table_size) {
            index = table[block];
            if (index >= PES_PALETTE_SIZE) {
                add_warning(p, name + " names thread colour " + std::to_string(index) +
                                   ", which is not in the PES palette; \"Unknown\" was used");
                index = 0;
            }
        } else {
            ++beyond_table;
        }
        const PesThread& thread = pes_palette[index];
        p.add_color(thread.rgb, thread.description, "");
        p.add_stitch_rel(0, 0, COLOR, 0);
        ++block;
        block_started = false;
    };

    int64_t x = 0, y = 0;
    enum { ENDED, CUT_AT_RECORD, CUT_IN_RECORD } outcome = CUT_AT_RECORD;
    for (;;) {
        uint8_t b0, b1;
        if (!in.u8(b0)) break;
        if (!in.u8(b1)) {
            outcome = CUT_IN_RECORD;
            break;
        }
        if (b0 == 0xFF && b1 == 0x00) {
            close_block();
            outcome = ENDED;
            break;
        }
        if (b0 == 0xFE && b1 == 0xB0) {
            uint8_t ignored;
            if (!in.u8(ignored)) {
                outcome = CUT_IN_RECORD;
                break;
            }
            close_block();
            continue;
        }
        int dx, dy;
        uint8_t y_first = b1;
        if (b0 & 0x80) {
            dx = twelve_bit(b0, b1);
            if (!in.u8(y_first)) {
                outcome = CUT_IN_RECORD;
                break;
            }
        } else {
            dx = seven_bit(b0);
        }
        if (!read_field(in, y_first, dy)) {
            outcome = CUT_IN_RECORD;
            break;
        }
        x += dx;
        y += dy;
        const bool move = !block_started || marks_move(b0) || marks_move(y_first);
        p.add_stitch_abs(x / 10.0, y / 10.0, move ? JUMP : STITCH, 0);
        block_started = true;
    }

    if (outcome != ENDED) {
        close_block();  // keep what was read, as the end record would have
        add_warning(p, name + (outcome == CUT_IN_RECORD
                                   ? " ends inside a stitch record before its end record; the "
                                     "partial record was dropped"
                                   : " ends before its end record; the stitches read so far were "
                                     "kept"));
    }
    if (beyond_table > 0) {
        add_warning(p, name + " has " + std::to_string(block) + " colour blocks but colours for " +
                           std::to_string(table_size) + "; \"Unknown\" was used for the rest");
    }

    p.update_integer_extents();
    p.flip_vertical();
    return 1;
}

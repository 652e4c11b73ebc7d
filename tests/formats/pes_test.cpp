#include "formats/pes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "report/format_error.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

constexpr size_t SECTION = 16;
constexpr size_t PREVIEW_SIZE = 228;  // 48 x 38 pixels, one bit each

// A PES file whose stitch section starts at `section`, with the colour-block table, the
// box size W x H and the stitch records.
Bytes pes_file(const Bytes& table, const Bytes& records, int width = 0, int height = 0,
               size_t section = SECTION) {
    Bytes b(section + 528, 0);
    b[8] = static_cast<unsigned char>(section);
    b[section + 48] = static_cast<unsigned char>(table.size() - 1);
    for (size_t i = 0; i < table.size(); ++i) b[section + 49 + i] = table[i];
    b[section + 520] = static_cast<unsigned char>(width & 0xFF);
    b[section + 521] = static_cast<unsigned char>(width >> 8);
    b[section + 522] = static_cast<unsigned char>(height & 0xFF);
    b[section + 523] = static_cast<unsigned char>(height >> 8);
    b.insert(b.end(), records.begin(), records.end());
    return b;
}

int read(Pattern& p, const Bytes& b) { return read_pes_bytes(p, b.data(), b.size(), "t.pes"); }

Bytes encode(const Pattern& p, const char* path = "t.pes") {
    Bytes b;
    std::string reason;
    EXPECT_TRUE(encode_pes(p, path, b, reason)) << reason;
    return b;
}

int s16_at(const Bytes& b, size_t at) { return static_cast<int16_t>(u16le_at(b, at)); }
size_t section_of(const Bytes& b) { return u32le_at(b, 8); }
size_t previews_of(const Bytes& b) {
    size_t s = section_of(b);
    return s + 512 + (b[s + 514] | b[s + 515] << 8 | b[s + 516] << 16);
}
// From the first stitch record to the end mark.
Bytes stitch_stream(const Bytes& b) {
    return Bytes(b.begin() + section_of(b) + 528, b.begin() + previews_of(b));
}
Bytes colour_table(const Bytes& b) {
    size_t s = section_of(b);
    return Bytes(b.begin() + s + 48, b.begin() + s + 50 + b[s + 48]);
}

void add_thread(Pattern& p, int index) {
    p.add_color(pes_palette[index].rgb, pes_palette[index].description, "");
}

TEST(PesPalette, HoldsTheThreadsByIndex) {
    ASSERT_EQ(PES_PALETTE_SIZE, 65);
    EXPECT_STREQ(pes_palette[0].description, "Unknown");
    EXPECT_STREQ(pes_palette[20].description, "Black");
    EXPECT_EQ(pes_palette[20].rgb, 0);
    EXPECT_STREQ(pes_palette[29].description, "White");
    EXPECT_EQ(pes_palette[29].rgb, 240 | 240 << 8 | 240 << 16);
    EXPECT_EQ(pes_palette[1].rgb, 14 | 31 << 8 | 124 << 16);  // red in the low bits
    // Names repeat with different colours: the index decides.
    EXPECT_STREQ(pes_palette[42].description, pes_palette[57].description);
    EXPECT_NE(pes_palette[42].rgb, pes_palette[57].rgb);
    EXPECT_STREQ(pes_palette[64].description, "Applique");
    EXPECT_EQ(pes_palette[64].rgb, 255 | 200 << 8 | 200 << 16);
    for (const PesThread& t : pes_palette) EXPECT_STREQ(t.catalog_number, "");
}

// ---- reading

// After the first record, one whose X (or Y) field is the given bytes moves the needle by
// the given tenths of a millimetre; the file's y points down.
TEST(PesReader, DecodesCoordinateFields) {
    struct Case {
        Bytes field;
        int value;
    } cases[] = {
        {{0x00}, 0},          {{0x3F}, 63},          {{0x40}, -64},        {{0x7F}, -1},
        {{0x87, 0xFF}, 2047}, {{0x88, 0x00}, -2048}, {{0xA0, 0x05}, 5},    {{0x90, 0x05}, 5},
        {{0xFF, 0x05}, -251}, {{0xFE, 0x10}, -496},  {{0x8F, 0x81}, -127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (bool x_field : {true, false}) {
            Bytes records = {0x90, 0x00, 0x90, 0x00};
            if (!x_field) records.push_back(0x00);
            records.insert(records.end(), c.field.begin(), c.field.end());
            if (x_field) records.push_back(0x00);
            append(records, {0xFF, 0x00});
            ScopedPattern p;
            ASSERT_EQ(read(*p, pes_file({20}, records)), 1);
            ASSERT_EQ(p->stitch_count, 3);
            const StitchEntry &a = p->stitchlist[0], &b = p->stitchlist[1];
            EXPECT_NEAR(b.x - a.x, x_field ? c.value / 10.0 : 0.0, 1e-9);
            EXPECT_NEAR(b.y - a.y, x_field ? 0.0 : -c.value / 10.0, 1e-9);
            EXPECT_FALSE(has_warning(*p));
        }
    }
}

// The first record comes from the corner of the box and sews nothing; after it, a
// two-byte field with bit 4 or 5 set marks a jump, in X or in Y.
TEST(PesReader, MarkedLongFieldsAreJumps) {
    struct Case {
        Bytes record;
        int type;
    } cases[] = {
        {{0x90, 0x64, 0x00}, JUMP}, {{0xA0, 0x64, 0x00}, JUMP},   {{0x00, 0x90, 0x64}, JUMP},
        {{0x00, 0xA0, 0x64}, JUMP}, {{0x80, 0x64, 0x00}, STITCH}, {{0xC0, 0x64, 0x00}, STITCH},
        {{0x10, 0x20}, STITCH},  // one-byte fields carry no marks
    };
    for (const Case& c : cases) {
        Bytes records = {0x01, 0x01};
        records.insert(records.end(), c.record.begin(), c.record.end());
        append(records, {0x01, 0x01, 0xFF, 0x00});
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({20}, records)), 1);
        ASSERT_EQ(p->stitch_count, 4);
        EXPECT_EQ(p->stitchlist[0].type, JUMP);
        EXPECT_EQ(p->stitchlist[1].type, c.type) << int(c.record[0]) << " " << int(c.record[1]);
        EXPECT_EQ(p->stitchlist[2].type, STITCH);
    }
}

// A colour change is a COLOR entry where the needle is, the end record an END entry last,
// and every block has one colour: as a DST of the same design has them.
TEST(PesReader, ColourChangesAndTheEndAreEntriesWhereTheNeedleIs) {
    Bytes records = {0x0A, 0x0A, 0x0A, 0x00, 0xFE, 0xB0, 0x02, 0x0A, 0x00, 0xFF, 0x00};
    ScopedPattern p;
    ASSERT_EQ(read(*p, pes_file({20, 29}, records)), 1);
    // Stream points x 10, 20, 30 and y 10, centred on their own box (W and H are 0).
    expect_entries(*p, {{JUMP, -1.0, 0.0},
                        {STITCH, 0.0, 0.0},
                        {COLOR, 0.0, 0.0},
                        {STITCH, 1.0, 0.0},
                        {END, 1.0, 0.0}});
    ASSERT_EQ(p->color_count, 2);
    EXPECT_STREQ(p->colors[0].description, "Black");
    EXPECT_STREQ(p->colors[1].description, "White");
    EXPECT_EQ(p->colors[1].rgb, 240 | 240 << 8 | 240 << 16);
    EXPECT_STREQ(p->colors[1].catalog_number, "");
    EXPECT_EQ(p->variable_count, 0);
    EXPECT_EQ(log_text(*p), "");
}

// Real files start the stream at the corner of a W x H box centred on the design's centre;
// records that leave the box are centred on their own box instead.
TEST(PesReader, PlacesTheDesignAroundItsCentre) {
    struct Case {
        const char* name;
        int width, height;
        Bytes records;
        std::vector<ExpectedEntry> entries;
    } cases[] = {
        {"the box holds the records",
         100,
         60,
         {0x14, 0x0A, 0x1E, 0x28, 0xFF, 0x00},  // stream points (20, 10), (50, 50)
         {{JUMP, -3.0, 2.0}, {STITCH, 0.0, -2.0}, {END, 0.0, -2.0}}},
        {"records beyond the box",
         40,
         60,
         {0x14, 0x0A, 0x1E, 0x28, 0xFF, 0x00},
         {{JUMP, -1.5, 2.0}, {STITCH, 1.5, -2.0}, {END, 1.5, -2.0}}},
        {"records above and left of the corner",
         0,
         0,
         {0x7D, 0x7D, 0x01, 0x00, 0xFF, 0x00},  // (-3, -3), (-2, -3): centre (-3, -3)
         {{JUMP, 0.0, 0.0}, {STITCH, 0.1, 0.0}, {END, 0.1, 0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({20}, c.records, c.width, c.height)), 1);
        expect_entries(*p, c.entries);
    }
}

TEST(PesReader, EmptyBlocksStillAddTheirColour) {
    {
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({5}, {0xFF, 0x00})), 1);
        expect_entries(*p, {{END, 0.0, 0.0}});
        EXPECT_EQ(p->color_count, 1);
    }
    {
        // FE B0 first: pattern block 0 is empty, the stitch is sewn with the second colour.
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({5, 13}, {0xFE, 0xB0, 0x00, 0x05, 0x00, 0xFF, 0x00})), 1);
        ASSERT_EQ(p->stitch_count, 3);
        EXPECT_EQ(p->stitchlist[0].type, COLOR);
        EXPECT_EQ(p->stitchlist[1].type, JUMP);
        EXPECT_EQ(p->stitchlist[2].type, END);
        ASSERT_EQ(p->color_count, 2);
        EXPECT_STREQ(p->colors[1].description, "Yellow");
    }
}

// Damaged files: what is kept (ending with END), what is returned, and the warning that
// names the file.
TEST(PesReader, KeepsWhatATruncatedFileHoldsAndSaysSo) {
    struct Case {
        const char* name;
        Bytes records;
        int entries;  // the stitches read plus the END entry
        const char* warning;
    } cases[] = {
        {"cut between records", {0x0A, 0x0A, 0x0A, 0x0A}, 3, "ends before its end record"},
        {"cut inside an X field", {0x0A, 0x0A, 0x85}, 2, "ends inside a stitch record"},
        {"cut inside a Y field", {0x0A, 0x0A, 0x05, 0x85}, 2, "ends inside a stitch record"},
        {"cut inside a colour change", {0x0A, 0x0A, 0xFE, 0xB0}, 2, "ends inside a stitch record"},
        {"one byte of stitch data", {0xFF}, 1, "ends inside a stitch record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        EXPECT_EQ(read(*p, pes_file({20}, c.records)), 1);
        EXPECT_EQ(p->stitch_count, c.entries);
        EXPECT_EQ(p->stitchlist[p->stitch_count - 1].type, END);
        EXPECT_EQ(p->color_count, 1);
        std::string log = log_text(*p);
        EXPECT_EQ(log.rfind("Warning: t.pes ", 0), 0u) << log;
        EXPECT_NE(log.find(c.warning), std::string::npos) << log;
    }
}

// Files the reader refuses, with the status text that names the file and the reason.
TEST(PesReader, RefusesFilesWithoutStitchData) {
    Bytes whole = pes_file({20}, {0xFF, 0x00});
    struct Case {
        size_t size;
        uint8_t offset;  // the stitch section offset written into the file
        const char* reason;
    } cases[] = {
        {0, SECTION, "the file ends before its stitch data"},
        {11, SECTION, "the file ends before its stitch data"},
        {SECTION + 48, SECTION, "the file ends before its stitch data"},
        {SECTION + 527, SECTION, "the file ends before its stitch data"},
        {SECTION + 528, SECTION, "the file ends before its stitch data"},
        // A truncated file's offset is 0: its header must not be decoded as stitches.
        {whole.size(), 0, "its stitch section offset (0) points inside its header"},
        {whole.size(), 11, "its stitch section offset (11) points inside its header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        SCOPED_TRACE(c.size);
        whole[8] = c.offset;
        RecordingSink sink;
        ScopedPattern p;
        EXPECT_EQ(read_pes_bytes(*p, whole.data(), c.size, "t.pes"), 0);
        EXPECT_EQ(p->stitch_count, 0);
        EXPECT_EQ(p->color_count, 0);
        EXPECT_EQ(last_format_error(), c.reason);
        EXPECT_EQ(sink.message, "Error: no stitch data in PES file: t.pes");
    }
    // A section right after the offset field is the smallest that reads.
    ScopedPattern p;
    EXPECT_EQ(read(*p, pes_file({20}, {0xFF, 0x00}, 0, 0, 12)), 1);
    // A section offset far beyond the file.
    whole[8] = SECTION;
    whole[11] = 0xFF;
    ScopedPattern q;
    EXPECT_EQ(read(*q, whole), 0);
}

TEST(PesReader, ColourIndicesBeyondThePaletteOrTableUseUnknown) {
    {
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({70}, {0x01, 0x01, 0xFF, 0x00})), 1);
        ASSERT_EQ(p->color_count, 1);
        EXPECT_STREQ(p->colors[0].description, "Unknown");
        EXPECT_NE(log_text(*p).find("t.pes: colour block 1 names colour 70, which the PES "
                                    "palette lacks"),
                  std::string::npos);
    }
    {
        // Three blocks but a table of one: the extra blocks get "Unknown".
        ScopedPattern p;
        Bytes records = {0x01, 0x01, 0xFE, 0xB0, 0, 0x01, 0x01, 0xFE, 0xB0, 0, 0xFF, 0x00};
        ASSERT_EQ(read(*p, pes_file({13}, records)), 1);
        ASSERT_EQ(p->color_count, 3);
        EXPECT_STREQ(p->colors[0].description, "Yellow");
        EXPECT_STREQ(p->colors[1].description, "Unknown");
        EXPECT_STREQ(p->colors[2].description, "Unknown");
        EXPECT_NE(log_text(*p).find("t.pes has 3 colour blocks but colours for 1"),
                  std::string::npos);
    }
}

TEST(PesReader, AppendsToThePatternItIsGiven) {
    ScopedPattern p;
    p->add_stitch_abs(0, 5, STITCH, 0);
    ASSERT_EQ(read(*p, pes_file({20}, {0x0A, 0x00, 0xFF, 0x00})), 1);
    expect_entries(*p, {{STITCH, 0.0, 5.0}, {JUMP, 0.0, 0.0}, {END, 0.0, 0.0}});
}

TEST(PesReader, ReportsAFileThatCannotBeOpened) {
    ScratchDir dir;
    std::string path = dir.path("missing.pes");
    RecordingSink sink;
    ScopedPattern p;
    EXPECT_EQ(p->read_pes(path.c_str()), 0);
    EXPECT_EQ(sink.message, "Error opening PES file for read: " + path);
    EXPECT_EQ(log_text(*p), "Error opening PES file for read:" + path + "\n");
    EXPECT_EQ(last_format_error(), "No such file or directory");
    EXPECT_EQ(p->stitch_count, 0);

    write_bytes(path, pes_file({20}, {0x0A, 0x00, 0xFF, 0x00}));
    ScopedPattern q;
    EXPECT_EQ(q->read_pes(path.c_str()), 1);
    EXPECT_EQ(q->stitch_count, 2);
}

// ---- writing

// Three blocks with every kind of record, off the centre: jumps 0x20 but 0x10 first in a
// block, stitch fields long only where they must be, colour changes 2 then 1, the end mark.
void add_three_blocks(Pattern& p) {
    add_entries(p, {{JUMP, 1.0, 2.0},
                    {STITCH, 1.5, 1.0},
                    {STITCH, 11.5, 1.0},
                    {JUMP, 11.5, -8.0},
                    {COLOR, 11.5, -8.0},
                    {JUMP, 0.0, 0.0},
                    {STITCH, 0.0, -0.5},
                    {COLOR, 0.0, -0.5},
                    {STITCH, 0.1, -0.5},
                    {END, 0.1, -0.5}});
    add_thread(p, 5);
    add_thread(p, 20);
    add_thread(p, 13);
}

TEST(PesWriter, WritesTheRecordsRealFilesHave) {
    ScopedPattern p;
    add_three_blocks(*p);
    Bytes b = encode(*p);
    // x reaches 11.5 mm and y 8.0 mm from the centre: the stream starts at (-11.5, 8.0).
    Bytes expected = {0x90, 0x7D, 0x90, 0x3C,  // the corner to (1.0, 2.0), first in its block
                      0x05, 0x0A,              // +0.5, -1.0 (y down in the file)
                      0x80, 0x64, 0x00,        // +10.0 needs the long form in x only
                      0xA0, 0x00, 0xA0, 0x5A,  // a jump within the block
                      0xFE, 0xB0, 0x02,        //
                      0x9F, 0x8D, 0x9F, 0xB0,  // -11.5, -8.0 (up), first in its block
                      0x00, 0x05,              //
                      0xFE, 0xB0, 0x01,        //
                      0x01, 0x00,              // a stitch first after a change stays a stitch
                      0xFF};
    EXPECT_EQ(stitch_stream(b), expected);
    const size_t s = section_of(b);
    EXPECT_EQ(b[previews_of(b)], 0x00);  // so the end record reads FF 00
    EXPECT_EQ(colour_table(b), Bytes({2, 5, 20, 13}));
    EXPECT_EQ(u16le_at(b, s + 520), 230u);
    EXPECT_EQ(u16le_at(b, s + 522), 160u);
    EXPECT_EQ(b.size(), previews_of(b) + 4 * PREVIEW_SIZE);  // the whole design, 3 blocks

    // Read back, the design lands where it was, its threads named by the palette.
    ScopedPattern back;
    ASSERT_EQ(read(*back, b), 1);
    EXPECT_EQ(log_text(*back), "");
    std::vector<ExpectedEntry> entries;
    for (int i = 0; i < p->stitch_count; ++i)
        entries.push_back({p->stitchlist[i].type, p->stitchlist[i].x, p->stitchlist[i].y});
    expect_entries(*back, entries);
    ASSERT_EQ(back->color_count, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(back->colors[k].rgb, p->colors[k].rgb);
        EXPECT_STREQ(back->colors[k].description, p->colors[k].description);
    }
}

// Each block's thread is the palette thread it is, else the nearest one in RGB.
TEST(PesWriter, NamesEachBlockByThePalette) {
    struct Case {
        int32_t rgb;
        const char* description;
        int index;
    } cases[] = {
        {0, "Black", 20},
        {0, "Unknown", 0},  // as read from a file whose index was damaged
        {0, "Random", 20},  // never "Unknown" for a real colour
        {pes_palette[57].rgb, "Flesh Pink", 57},
        {pes_palette[42].rgb, "Random", 42},
        {250 | 250 << 8 | 250 << 16, "Random", 29},  // White
        {0 | 255 << 8 | 255 << 16, "Random", 32},    // far from every thread: Sky Blue
        {128 | 0 << 8 | 255 << 16, "Random", 7},     // Magenta
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ScopedPattern p;
        add_entries(*p, {{STITCH, 1, 1}, {END, 1, 1}});
        p->add_color(c.rgb, c.description, "");
        EXPECT_EQ(colour_table(encode(*p)), Bytes({0, static_cast<unsigned char>(c.index)}));
    }
    // A block without a colour of its own: "Unknown".
    ScopedPattern p;
    add_entries(*p, {{STITCH, 1, 1}, {COLOR, 1, 1}, {END, 1, 1}});
    add_thread(*p, 13);
    EXPECT_EQ(colour_table(encode(*p)), Bytes({1, 13, 0}));
}

// What the records cannot say directly is said with jumps, and nothing is lost: what comes
// back is the design, plus the jumps.
TEST(PesWriter, KeepsEveryEntryReachable) {
    struct Case {
        const char* name;
        std::vector<ExpectedEntry> design, read_back;
    } cases[] = {
        {"a first stitch is sewn from the centre",
         {{STITCH, 1, 1}, {END, 1, 1}},
         {{JUMP, 0, 0}, {STITCH, 1, 1}, {END, 1, 1}}},
        {"entries after an END",
         {{JUMP, 1, 0}, {STITCH, 2, 0}, {END, 2, 0}, {STITCH, 3, 0}, {END, 3, 0}},
         {{JUMP, 1, 0}, {STITCH, 2, 0}, {STITCH, 3, 0}, {END, 3, 0}}},
        {"no END", {{JUMP, 1, 0}, {STITCH, 2, 0}}, {{JUMP, 1, 0}, {STITCH, 2, 0}, {END, 2, 0}}},
        {"a colour change away from the needle",
         {{JUMP, 1, 0}, {STITCH, 2, 0}, {COLOR, 5, 0}, {STITCH, 6, 0}, {END, 6, 0}},
         {{JUMP, 1, 0}, {STITCH, 2, 0}, {JUMP, 5, 0}, {COLOR, 5, 0}, {STITCH, 6, 0}, {END, 6, 0}}},
        // A field goes down to -204.8 mm but up to 204.7 mm only.
        {"the longest moves one record holds",
         {{JUMP, -102.4, 0}, {JUMP, 102.3, 0}, {STITCH, -102.5, 0}, {END, -102.5, 0}},
         {{JUMP, -102.4, 0}, {JUMP, 102.3, 0}, {STITCH, -102.5, 0}, {END, -102.5, 0}}},
        // The corner is 300 mm from the centre and the next jump as far: halves of each.
        {"jumps longer than a record",
         {{JUMP, 0, 0}, {JUMP, 300, -250}, {END, 300, -250}},
         {{JUMP, -150, 125}, {JUMP, 0, 0}, {JUMP, 150, -125}, {JUMP, 300, -250}, {END, 300, -250}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        add_entries(*p, c.design);
        Bytes b = encode(*p);
        ScopedPattern back;
        ASSERT_EQ(read(*back, b), 1);
        expect_entries(*back, c.read_back);
    }
}

// A design the format's fields cannot hold is refused and nothing is written.
TEST(PesWriter, RefusesDesignsThatDoNotFit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<ExpectedEntry> design;
        int colour_changes;
        const char* reason;
    } cases[] = {
        {"far from the centre", {{JUMP, 3177, 0}}, 0, "more than 3176.7 mm from the centre"},
        {"too wide", {{JUMP, -1700, 0}, {JUMP, 1700, 0}}, 0, "more than 3276.7 mm across"},
        {"a long stitch", {{JUMP, 0, 0}, {STITCH, 0, -204.8}}, 0, "entry 1 is a stitch longer"},
        {"257 colour blocks", {{STITCH, 1, 1}}, 256, "more than 256 colour blocks"},
        {"no position", {{JUMP, 0, 0}, {STITCH, nan, 0}}, 0, "entry 1 has no valid position"},
        {"empty", {}, 0, "the design is empty"},
    };
    ScratchDir dir;
    const std::string path = dir.path("t.pes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        add_entries(*p, c.design);
        for (int k = 0; k < c.colour_changes; ++k) p->add_stitch_abs(1, 1, COLOR, 0);
        RecordingSink sink;
        EXPECT_EQ(p->write_pes(path.c_str()), 0);
        EXPECT_NE(last_format_error().find(c.reason), std::string::npos) << last_format_error();
        EXPECT_FALSE(file_exists(path));
        if (p->stitch_count > 0) {
            EXPECT_EQ(sink.message, "Error: design does not fit a PES file: " + path);
        }
    }
    // Just inside the limits it is written.
    ScopedPattern p;
    add_entries(*p, {{JUMP, 3176.7, 0}, {STITCH, 3176.7, 204.7}, {END, 3176.7, 204.7}});
    for (int k = 0; k < 255; ++k) p->add_stitch_abs(3176.7, 204.7, COLOR, 0);
    EXPECT_EQ(p->write_pes(path.c_str()), 1) << last_format_error();
    EXPECT_TRUE(file_exists(path));
}

TEST(PesWriter, LabelsTheDesignByItsNameAndTheReaderReadsIt) {
    struct Case {
        const char* design_name;  // null: none
        const char* path;
        const char* label;
    } cases[] = {
        {"Heart", "/x/y.pes", "Heart           "},
        {nullptr, "/x/my-design.pes", "my-design       "},
        {nullptr, "C:\\x\\flower.PES", "flower          "},
        {"Keep calm and carry on", "/x/y.pes", "Keep calm and ca"},
        {"tab\there", "/x/y.pes", "tab here        "},
        {nullptr, "", "Untitled        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedPattern p;
        add_entries(*p, {{STITCH, 1, 1}});
        if (c.design_name) p->set_variable("design_name", c.design_name);
        Bytes b = encode(*p, c.path);
        const size_t s = section_of(b);
        EXPECT_EQ(std::string(b.begin() + s, b.begin() + s + 20),
                  std::string("LA:") + c.label + "\r");
        // Read back, the label names the design, without the blanks that pad it.
        ScopedPattern back;
        ASSERT_EQ(read(*back, b), 1);
        std::string name = c.label;
        name.erase(name.find_last_not_of(' ') + 1);
        ASSERT_NE(back->get_variable("design_name"), nullptr);
        EXPECT_EQ(back->get_variable("design_name"), name);
    }
}

// The "#PES0001" design section: the design's box and its segments around the centre,
// y down.
struct Segment {
    int type, thread;
    std::vector<std::pair<int, int>> points;
};
struct DesignSection {
    bool complete = false;
    std::vector<Segment> segments;
    std::vector<std::pair<int, int>> colours;  // first segment, thread
    size_t colours_at = 0;
};

DesignSection design_section(const Bytes& b) {
    DesignSection d;
    const size_t end = section_of(b);
    if (end > b.size() || end < 106) return d;
    size_t at = 104;
    for (;;) {
        if (at + 6 > end) return d;
        Segment s{s16_at(b, at), s16_at(b, at + 2), {}};
        const size_t n = u16le_at(b, at + 4);
        at += 6;
        if (at + 4 * n + 2 > end) return d;
        for (size_t i = 0; i < n; ++i, at += 4)
            s.points.emplace_back(s16_at(b, at), s16_at(b, at + 2));
        d.segments.push_back(s);
        if (u16le_at(b, at) != 0x8003) break;
        at += 2;
    }
    d.colours_at = at;
    const size_t n = u16le_at(b, at);
    at += 2;
    if (at + 4 * n + 4 != end) return d;
    for (size_t i = 0; i < n; ++i, at += 4)
        d.colours.emplace_back(u16le_at(b, at), u16le_at(b, at + 2));
    d.complete = b[at] == 0 && b[at + 1] == 0 && b[at + 2] == 0 && b[at + 3] == 0;
    return d;
}

TEST(PesWriter, WritesTheDesignSection) {
    ScopedPattern p;
    add_three_blocks(*p);
    Bytes b = encode(*p);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "#PES0001");
    EXPECT_EQ(u16le_at(b, 12), 0u);  // within 100 x 100 mm
    // The box: x 0 to 11.5, y 2.0 down to -8.0 (so -2.0 to 8.0 in the file), + 1000.
    for (size_t at : {31, 39}) {
        EXPECT_EQ(s16_at(b, at), 1000);
        EXPECT_EQ(s16_at(b, at + 2), 980);
        EXPECT_EQ(s16_at(b, at + 4), 1115);
        EXPECT_EQ(s16_at(b, at + 6), 1080);
    }
    // Left, bottom (in the file), width and height.
    EXPECT_EQ(s16_at(b, 73), 0);
    EXPECT_EQ(s16_at(b, 75), 80);
    EXPECT_EQ(s16_at(b, 77), 115);
    EXPECT_EQ(s16_at(b, 79), 100);

    DesignSection d = design_section(b);
    ASSERT_TRUE(d.complete);
    EXPECT_EQ(u16le_at(b, 89), d.segments.size());
    struct {
        int type, thread, points;
    } expected[] = {{1, 5, 2},  {0, 5, 3},  {1, 5, 2}, {0, 20, 2},
                    {1, 20, 2}, {0, 20, 2}, {0, 13, 3}};
    ASSERT_EQ(d.segments.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.segments[i].type, expected[i].type);
        EXPECT_EQ(d.segments[i].thread, expected[i].thread);
        EXPECT_EQ(d.segments[i].points.size(), size_t(expected[i].points));
    }
    // From the centre to the first jump's end; a colour starts where the thread changes.
    EXPECT_EQ(d.segments[0].points, (std::vector<std::pair<int, int>>{{0, 0}, {10, -20}}));
    EXPECT_EQ(d.segments[3].points, (std::vector<std::pair<int, int>>{{115, 80}, {115, 80}}));
    EXPECT_EQ(d.colours, (std::vector<std::pair<int, int>>{{0, 5}, {3, 20}, {6, 13}}));

    // A segment holds at most 65535 points: a longer run goes on in the next one.
    ScopedPattern q;
    for (int i = 0; i < 70000; ++i) q->add_stitch_abs(0.1 * (i % 2), 0, i ? STITCH : JUMP, 0);
    DesignSection e = design_section(encode(*q));
    ASSERT_TRUE(e.complete);
    ASSERT_EQ(e.segments.size(), 3u);
    EXPECT_EQ(e.segments[1].points.size(), 65535u);
    EXPECT_EQ(e.segments[2].points.size(), 70000 - 1 - 65534 + 1u);
    EXPECT_EQ(e.segments[2].points.front(), e.segments[1].points.back());
}

bool pixel(const Bytes& b, size_t image, int row, int column) {
    return b[previews_of(b) + image * PREVIEW_SIZE + row * 6 + column / 8] >> (column % 8) & 1;
}

// The rounded frame of real files' previews.
bool in_frame(int row, int column) {
    if (row == 1 || row == 36) return column >= 4 && column <= 43;
    if (row >= 4 && row <= 33) return column == 1 || column == 46;
    if (row == 2 || row == 35) return column == 3 || column == 44;
    if (row == 3 || row == 34) return column == 2 || column == 45;
    return false;
}

// One preview of the whole design and one per block, each its needle points inside the frame.
TEST(PesWriter, DrawsThePreviews) {
    ScopedPattern p;
    add_entries(*p, {{JUMP, -10, 0}, {STITCH, 10, 0}, {COLOR, 10, 0}, {END, 10, 0}});
    Bytes b = encode(*p);
    ASSERT_EQ(b.size(), previews_of(b) + 3 * PREVIEW_SIZE);
    int drawn = 0;
    for (int row = 0; row < 38; ++row) {
        for (int column = 0; column < 48; ++column) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            const bool frame = in_frame(row, column);
            // The stitch's two ends, at the sides of the drawing area in the middle row.
            const bool point = row == 19 && (column == 4 || column == 43);
            EXPECT_EQ(pixel(b, 0, row, column), frame || point);
            EXPECT_EQ(pixel(b, 1, row, column), frame || point);
            EXPECT_EQ(pixel(b, 2, row, column), frame);  // the block with no stitches
            drawn += pixel(b, 0, row, column) && !frame;
        }
    }
    EXPECT_EQ(drawn, 2);
}

// ---- against real files (converting them to DST, and a real DST through PES and back, are
// held against the real DST in corpus_fidelity_test.cpp)

class PesCorpus : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_CORPUS(); }
};

// Written back, a real PES file keeps its stitch records and colour table byte for byte,
// and reads as the same design.
TEST_F(PesCorpus, WritesRealFilesBackRecordForRecord) {
    ScratchDir dir;
    const std::string out = dir.path("back.pes");
    for (const std::string& path : corpus_files("pes")) {
        SCOPED_TRACE(path);
        ScopedPattern p, back;
        ASSERT_EQ(p->read_pes(path.c_str()), 1);
        ASSERT_EQ(p->write_pes(out.c_str()), 1) << last_format_error();
        Bytes original = read_bytes(path), written = read_bytes(out);
        EXPECT_TRUE(stitch_stream(original) == stitch_stream(written));
        EXPECT_EQ(colour_table(original), colour_table(written));
        ASSERT_EQ(back->read_pes(out.c_str()), 1);
        EXPECT_FALSE(has_warning(*back));
        ASSERT_EQ(back->stitch_count, p->stitch_count);
        for (int i = 0; i < p->stitch_count; ++i) {
            const StitchEntry &a = p->stitchlist[i], &b = back->stitchlist[i];
            ASSERT_TRUE(a.type == b.type && a.x == b.x && a.y == b.y) << "entry " << i;
        }
        ASSERT_EQ(back->color_count, p->color_count);
        for (int k = 0; k < p->color_count; ++k) {
            EXPECT_EQ(back->colors[k].rgb, p->colors[k].rgb);
            EXPECT_STREQ(back->colors[k].description, p->colors[k].description);
        }
    }
}

// Our "#PES0001" files have the layout of the real ones: every field outside the label,
// the segments' points and the drawings is as the real file has it.
TEST_F(PesCorpus, WritesTheLayoutOfRealFiles) {
    ScratchDir dir;
    const std::string out = dir.path("back.pes");
    int compared = 0;
    for (const std::string& path : corpus_files("pes")) {
        Bytes original = read_bytes(path);
        if (std::string(original.begin(), original.begin() + 8) != "#PES0001") continue;
        SCOPED_TRACE(path);
        ++compared;
        ScopedPattern p;
        ASSERT_EQ(p->read_pes(path.c_str()), 1);
        ASSERT_EQ(p->write_pes(out.c_str()), 1);
        Bytes written = read_bytes(out);
        auto same = [&](size_t from, size_t to, size_t from_w) {
            return std::equal(original.begin() + from, original.begin() + to,
                              written.begin() + from_w);
        };
        // Header and design section up to the segments: the hoop, the box and the placing,
        // the fixed words and names. The segment count differs: real files end with a jump
        // back to the centre, which their stitch records do not hold.
        EXPECT_TRUE(same(0, 8, 0));
        EXPECT_TRUE(same(12, 89, 12));
        EXPECT_TRUE(same(91, 104, 91));
        DesignSection o = design_section(original), w = design_section(written);
        ASSERT_TRUE(o.complete);
        ASSERT_TRUE(w.complete);
        EXPECT_EQ(u16le_at(written, 89), w.segments.size());
        EXPECT_EQ(w.colours, o.colours);
        EXPECT_EQ(w.segments.front().points, o.segments.front().points);
        // The stitch section's header: label shape, fixed bytes, table, size and offsets.
        const size_t so = section_of(original), sw = section_of(written);
        EXPECT_TRUE(same(so, so + 3, sw));
        EXPECT_EQ(original[so + 19], written[sw + 19]);
        EXPECT_TRUE(same(so + 20, so + 528, sw + 20));
        // The previews: as many, each with the frame.
        EXPECT_EQ(original.size() - previews_of(original), written.size() - previews_of(written));
        for (const Bytes* b : {&original, &written}) {
            for (size_t image = 0; image * PREVIEW_SIZE < b->size() - previews_of(*b); ++image)
                for (int row = 0; row < 38; ++row)
                    for (int column = 0; column < 48; ++column)
                        if (in_frame(row, column)) {
                            ASSERT_TRUE(pixel(*b, image, row, column));
                        }
        }
    }
    EXPECT_GT(compared, 0);
}

}  // namespace

#include "formats/pes.h"

#include <gtest/gtest.h>

#include <string>

#include "report/format_error.h"
#include "support/test_support.h"

namespace {

constexpr size_t SECTION = 16;

// A PES file whose stitch section starts at SECTION, with the given colour-block table
// and stitch data.
Bytes pes_file(const Bytes& table, const Bytes& stitches) {
    Bytes b(SECTION + 532, 0);
    b[8] = SECTION;
    b[SECTION + 48] = static_cast<unsigned char>(table.size() - 1);
    for (size_t i = 0; i < table.size(); ++i) b[SECTION + 49 + i] = table[i];
    b.insert(b.end(), stitches.begin(), stitches.end());
    return b;
}

int read(Pattern& p, const Bytes& b) { return read_pes_bytes(p, b.data(), b.size(), "t.pes"); }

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

// One stitch whose X (or Y) field is the given bytes decodes to the given displacement.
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
        Bytes as_x = c.field, as_y = {0x00};
        as_x.push_back(0x00);
        as_y.insert(as_y.end(), c.field.begin(), c.field.end());
        for (Bytes stitches : {as_x, as_y}) {
            const bool x_field = stitches == as_x;
            append(stitches, {0xFF, 0x00});
            ScopedPattern p;
            ASSERT_EQ(read(*p, pes_file({20}, stitches)), 1);
            ASSERT_EQ(p->stitch_count, 2);
            EXPECT_EQ(p->stitchlist[0].type, JUMP);
            // A single point mirrors onto -y (its integer extents are equal).
            EXPECT_DOUBLE_EQ(x_field ? p->stitchlist[0].x : -p->stitchlist[0].y, c.value / 10.0);
            EXPECT_DOUBLE_EQ(x_field ? p->stitchlist[0].y : p->stitchlist[0].x, 0.0);
            EXPECT_FALSE(has_warning(*p));
        }
    }
}

// A two-byte field with bit 4 or 5 set is a move that sews nothing, in X or in Y.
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
        Bytes stitches = {0x01, 0x01};  // the block's first stitch is always a jump
        stitches.insert(stitches.end(), c.record.begin(), c.record.end());
        append(stitches, {0x01, 0x01, 0xFF, 0x00});
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({20}, stitches)), 1);
        ASSERT_EQ(p->stitch_count, 4);
        EXPECT_EQ(p->stitchlist[1].type, c.type) << int(c.record[0]) << " " << int(c.record[1]);
        EXPECT_EQ(p->stitchlist[2].type, STITCH);
    }
}

TEST(PesReader, BuildsOneColourAndClosingColourEntryPerBlock) {
    // Block 0: two stitches; colour change; block 1: one stitch, relative to the last one.
    Bytes stitches = {0x0A, 0x0A, 0x0A, 0x00, 0xFE, 0xB0, 0x02, 0x0A, 0x00, 0xFF, 0x00};
    ScopedPattern p;
    ASSERT_EQ(read(*p, pes_file({20, 29}, stitches)), 1);
    struct {
        int type;
        double x;
    } expected[] = {{JUMP, 1.0}, {STITCH, 2.0}, {COLOR, 2.0}, {JUMP, 3.0}, {COLOR, 3.0}};
    ASSERT_EQ(p->stitch_count, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p->stitchlist[i].type, expected[i].type) << i;
        EXPECT_DOUBLE_EQ(p->stitchlist[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(p->stitchlist[i].y, -1.0) << i;  // 1.0 mirrored within extents 1..1
    }
    ASSERT_EQ(p->color_count, 2);
    EXPECT_STREQ(p->colors[0].description, "Black");
    EXPECT_STREQ(p->colors[1].description, "White");
    EXPECT_EQ(p->colors[1].rgb, 240 | 240 << 8 | 240 << 16);
    EXPECT_STREQ(p->colors[1].catalog_number, "");
    EXPECT_EQ(p->variable_count, 0);
    EXPECT_EQ(log_text(*p), "");
}

TEST(PesReader, EmptyBlocksStillAddTheirColour) {
    {
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({5}, {0xFF, 0x00})), 1);
        ASSERT_EQ(p->stitch_count, 1);
        EXPECT_EQ(p->stitchlist[0].type, COLOR);
        EXPECT_EQ(p->stitchlist[0].x, 0.0);
        EXPECT_EQ(p->stitchlist[0].y, 0.0);
        EXPECT_EQ(p->color_count, 1);
    }
    {
        // FE B0 first: pattern block 0 is empty, the stitch is sewn with the second colour.
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({5, 13}, {0xFE, 0xB0, 0x00, 0x05, 0x00, 0xFF, 0x00})), 1);
        ASSERT_EQ(p->stitch_count, 3);
        EXPECT_EQ(p->stitchlist[0].type, COLOR);
        EXPECT_EQ(p->stitchlist[1].type, JUMP);
        EXPECT_EQ(p->stitchlist[2].type, COLOR);
        ASSERT_EQ(p->color_count, 2);
        EXPECT_STREQ(p->colors[1].description, "Yellow");
    }
}

TEST(PesReader, MirrorsWithinTheIntegerExtents) {
    // y from -12.7 mm (0x8F 0x81 = -127) up to 40.3 mm (+530 = 0x82 0x12).
    Bytes stitches = {0x00, 0x8F, 0x81, 0x00, 0x82, 0x12, 0xFF, 0x00};
    ScopedPattern p;
    ASSERT_EQ(read(*p, pes_file({20}, stitches)), 1);
    EXPECT_EQ(p->int_min_y, -12);
    EXPECT_EQ(p->int_max_y, 40);
    ASSERT_EQ(p->stitch_count, 3);
    EXPECT_NEAR(p->stitchlist[0].y, 64.7, 1e-9);
    EXPECT_NEAR(p->stitchlist[1].y, 11.7, 1e-9);
    EXPECT_NEAR(p->stitchlist[2].y, 11.7, 1e-9);
}

// Damaged files: what is kept, what is returned, and the warning that names the file.
TEST(PesReader, KeepsWhatATruncatedFileHoldsAndSaysSo) {
    struct Case {
        const char* name;
        Bytes stitches;
        int entries;  // the stitches read plus the closing COLOR entry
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
        EXPECT_EQ(read(*p, pes_file({20}, c.stitches)), 1);
        EXPECT_EQ(p->stitch_count, c.entries);
        EXPECT_EQ(p->stitchlist[p->stitch_count - 1].type, COLOR);
        EXPECT_EQ(p->color_count, 1);
        std::string log = log_text(*p);
        EXPECT_EQ(log.rfind("Warning: t.pes ", 0), 0u) << log;
        EXPECT_NE(log.find(c.warning), std::string::npos) << log;
    }
}

TEST(PesReader, FailsWhenTheFileEndsBeforeItsStitchData) {
    Bytes whole = pes_file({20}, {0xFF, 0x00});
    for (size_t size : {size_t{0}, size_t{11}, SECTION + 48, SECTION + 531, SECTION + 532}) {
        SCOPED_TRACE(size);
        RecordingSink sink;
        ScopedPattern p;
        EXPECT_EQ(read_pes_bytes(*p, whole.data(), size, "t.pes"), 0);
        EXPECT_EQ(p->stitch_count, 0);
        EXPECT_EQ(p->color_count, 0);
        EXPECT_EQ(last_format_error(), "the file ends before its stitch data");
        EXPECT_EQ(sink.message, "Error: no stitch data in PES file: t.pes");
    }
    // A section offset far beyond the file.
    whole[11] = 0xFF;
    ScopedPattern p;
    EXPECT_EQ(read(*p, whole), 0);
}

TEST(PesReader, ColourIndicesBeyondThePaletteOrTableUseUnknown) {
    {
        ScopedPattern p;
        ASSERT_EQ(read(*p, pes_file({70}, {0x01, 0x01, 0xFF, 0x00})), 1);
        ASSERT_EQ(p->color_count, 1);
        EXPECT_STREQ(p->colors[0].description, "Unknown");
        EXPECT_NE(log_text(*p).find("t.pes names thread colour 70"), std::string::npos);
    }
    {
        // Three blocks but a table of one: the extra blocks get "Unknown".
        ScopedPattern p;
        Bytes stitches = {0x01, 0x01, 0xFE, 0xB0, 0, 0x01, 0x01, 0xFE, 0xB0, 0, 0xFF, 0x00};
        ASSERT_EQ(read(*p, pes_file({13}, stitches)), 1);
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
    ASSERT_EQ(p->stitch_count, 3);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].y, 0.0);  // mirrored with the rest: extents 0..5
    EXPECT_DOUBLE_EQ(p->stitchlist[1].y, 5.0);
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

}  // namespace

#include "formats/jef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "report/format_error.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

// A JEF file as real files lay it out: the header with `indices` as its thread colours,
// then `stream` (which should end with 80 10).
Bytes jef_file(const std::vector<int32_t>& indices, const Bytes& stream) {
    const size_t n = indices.size(), offset = 116 + 8 * n;
    Bytes b(offset, 0);
    set_u32le(b, 0, static_cast<uint32_t>(offset));
    set_u32le(b, 4, 10);
    std::memcpy(&b[8], "20240102030405", 14);
    set_u32le(b, 24, static_cast<uint32_t>(n));
    set_u32le(b, 28, static_cast<uint32_t>(stream.size() / 2));
    for (size_t k = 0; k < n; ++k) {
        set_u32le(b, 116 + 4 * k, static_cast<uint32_t>(indices[k]));
        set_u32le(b, 116 + 4 * (n + k), 13);
    }
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

// As a file is read: the reader, then the colour top-up every format shares.
int read(Pattern& p, const Bytes& b) {
    return read_format_bytes(p, b.data(), b.size(), "t.jef", file_format("jef"));
}

TEST(JefReader, DecodesStitchesJumpsColourChangesAndTheEndMark) {
    Bytes stream = {0x80, 0x02, 0x00, 0x00,  // a jump of no length, as real files open a run
                    0x80, 0x02, 0xFB, 0xC1,  // jump by (-5, -63)
                    0x00, 0x00,              // the landing stitch
                    0x0A, 0xF6,              // stitch by (10, -10)
                    0x7F, 0x81,              // stitch by (127, -127)
                    0x80, 0x01, 0x00, 0x00,  // colour change
                    0x80, 0x02, 0x01, 0x02,  // jump by (1, 2)
                    0x80, 0x10,              // end mark
                    0x05, 0x05};             // after the end mark: not read
    ScopedPattern p;
    ASSERT_EQ(read(*p, jef_file({56, 22}, stream)), 1);
    expect_entries(*p, {{JUMP, 0, 0},
                        {JUMP, -0.5, -6.3},
                        {STITCH, -0.5, -6.3},
                        {STITCH, 0.5, -7.3},
                        {STITCH, 13.2, -20.0},
                        {COLOR, 13.2, -20.0},
                        {JUMP, 13.3, -19.8},
                        {END, 13.3, -19.8}});
    EXPECT_EQ(log_text(*p), "");
    EXPECT_STREQ(p->get_variable("file_name"), "t.jef");
    ASSERT_EQ(p->color_count, 2);
    EXPECT_STREQ(p->colors[0].catalog_number, "56");
    EXPECT_STREQ(p->colors[1].catalog_number, "22");
}

// Indices of the chart table give its colour; others a colour of their own, named by index.
TEST(JefReader, MapsChartIndicesToColours) {
    ScopedPattern p;
    const std::vector<int32_t> indices = {1, 2, 10, 59, 35, 36, 0, -7};
    ASSERT_EQ(read(*p, jef_file(indices, {0x80, 0x10})), 1);
    ASSERT_EQ(p->color_count, 8);
    EXPECT_STREQ(p->colors[1].description, "White");
    EXPECT_EQ(p->colors[1].rgb, 0xFFFFFF);
    EXPECT_EQ(p->colors[2].rgb, 0x0000FF);  // red, in the low byte
    EXPECT_EQ(p->colors[3].rgb, 0xFF0000);  // blue
    EXPECT_STREQ(p->colors[4].description, "Janome 35 (colour not known)");
    EXPECT_STREQ(p->colors[4].catalog_number, "35");
    EXPECT_STREQ(p->colors[7].catalog_number, "-7");
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j) EXPECT_NE(p->colors[i].rgb, p->colors[j].rgb) << i << j;
    EXPECT_FALSE(has_warning(*p));
}

// Damaged files: what is read and what is said.
TEST(JefReader, ReportsDamagedFiles) {
    const Bytes good = jef_file({1, 2}, {0x0A, 0x0B, 0x80, 0x01, 0x00, 0x00, 0x80, 0x10});
    auto with = [&](size_t at, uint32_t v) {
        Bytes b = good;
        set_u32le(b, at, v);
        return b;
    };
    Bytes cut_header(good.begin(), good.begin() + 100);
    Bytes cut_at_record(good.begin(), good.end() - 6);
    Bytes cut_in_record(good.begin(), good.end() - 4);
    Bytes unknown_mark = jef_file({1}, {0x80, 0x07, 0x0A, 0x0B, 0x80, 0x10});
    Bytes no_colours = jef_file({}, {0x80, 0x01, 0x00, 0x00, 0x0A, 0x0B, 0x80, 0x10});
    struct Case {
        const char* what;
        Bytes bytes;
        int result;
        const char* said;  // in the messages (a warning unless the read fails)
        int stitches;
        int colours;
    } cases[] = {
        {"whole", good, 1, nullptr, 3, 2},
        {"header cut", cut_header, 0, "Error: no stitch data in JEF file:t.jef", 0, 0},
        {"offset past the end", with(0, 5000), 0, "Error: no stitch data", 0, 0},
        {"offset at the end", with(0, static_cast<uint32_t>(good.size())), 0, "Error:", 0, 0},
        {"offset inside the header", with(0, 100), 0, "Error:", 0, 0},
        {"stream cut at a record", cut_at_record, 1, "ends before its end mark", 2, 2},
        {"stream cut in a record", cut_in_record, 1, "ends inside a stitch record", 2, 2},
        {"colour count beyond the room", with(24, 0xFFFFFFFF), 1, "has room for 2", 3, 2},
        {"unknown mark", unknown_mark, 1, "a mark of unknown meaning (1)", 3, 1},
        {"more blocks than colours", no_colours, 1, "has 2 colour blocks but names 0", 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedPattern p;
        clear_format_error();
        ASSERT_EQ(read(*p, c.bytes), c.result);
        EXPECT_EQ(p->stitch_count, c.stitches);
        EXPECT_EQ(p->color_count, c.colours);
        EXPECT_EQ(last_format_error().empty(), c.result == 1);
        if (c.stitches > 0) {
            EXPECT_EQ(p->stitchlist[p->stitch_count - 1].type, END);
        }
        if (c.said) {
            EXPECT_NE(log_text(*p).find(c.said), std::string::npos) << log_text(*p);
            EXPECT_EQ(has_warning(*p), c.result == 1);
        } else {
            EXPECT_EQ(log_text(*p), "");
        }
    }
    ScopedPattern p;
    ASSERT_EQ(read(*p, unknown_mark), 1);
    EXPECT_EQ(p->stitchlist[0].type, UNKNOWN);
    EXPECT_DOUBLE_EQ(p->stitchlist[1].x, 1.0);  // the record after the mark is kept
}

// Real files move at most 127 units a record, but the bytes also allow -128 (a stitch's dy,
// a jump's dx or dy): the reader takes it and the writer splits it like any longer move.
TEST(JefFormat, MovesOfMinus128AreReadAndWrittenInTwoParts) {
    ScopedPattern p;
    ASSERT_EQ(read(*p, jef_file({1}, {0x00, 0x80, 0x80, 0x02, 0x80, 0x80, 0x80, 0x10})), 1);
    EXPECT_EQ(log_text(*p), "");
    ASSERT_EQ(p->stitch_count, 3);
    EXPECT_NEAR(p->stitchlist[0].y, -12.8, 1e-9);
    EXPECT_NEAR(p->stitchlist[1].x, -12.8, 1e-9);
    EXPECT_NEAR(p->stitchlist[1].y, -25.6, 1e-9);
    Bytes b;
    std::string reason;
    ASSERT_TRUE(encode_jef(*p, b, reason));
    const Bytes stream = {0x80, 0x02, 0x00, 0xC0, 0x00, 0xC0, 0x80, 0x02,
                          0xC0, 0xC0, 0x80, 0x02, 0xC0, 0xC0, 0x80, 0x10};
    EXPECT_EQ(Bytes(b.begin() + 124, b.end()), stream);
}

// ---- writer

Bytes encode(const Pattern& p) {
    Bytes b;
    std::string reason;
    EXPECT_TRUE(encode_jef(p, b, reason)) << reason;
    return b;
}

Bytes stream_of(const Bytes& jef) { return Bytes(jef.begin() + u32le_at(jef, 0), jef.end()); }

// A design reaching (x0, y0) and (x1, y1) in mm, with `colours` colour blocks.
void span(Pattern& p, double x0, double y0, double x1, double y1, int colours) {
    p.add_stitch_abs(0, 0, JUMP, 0);
    p.add_stitch_abs(x0, y0, STITCH, 0);
    for (int k = 1; k < colours; ++k) p.add_stitch_abs(x0, y0, COLOR, 0);
    p.add_stitch_abs(x1, y1, STITCH, 0);
    p.add_stitch_abs(x1, y1, END, 0);
}

TEST(JefWriter, LaysOutTheHeaderAsRealFilesDo) {
    ScopedPattern p;
    span(*p, -24.0, 21.1, 24.0, -21.3, 2);  // a real file's extents
    p->add_color(0x004BBF, "Rust", "56");
    p->add_color(0x00E7A7, "", "");
    Bytes b = encode(*p);
    ASSERT_EQ(u32le_at(b, 0), 116u + 8 * 2);
    EXPECT_EQ(u32le_at(b, 4), 10u);
    for (int i = 8; i < 22; ++i) EXPECT_TRUE(b[i] >= '0' && b[i] <= '9') << i;
    EXPECT_EQ(b[22] | b[23], 0);
    EXPECT_EQ(u32le_at(b, 24), 2u);
    EXPECT_EQ(u32le_at(b, 28), stream_of(b).size() / 2);
    EXPECT_EQ(u32le_at(b, 32), 0u);
    // Extents, then the margins in the 110 x 110, 50 x 50 and (twice) 140 x 200 mm fields.
    const int32_t fields[] = {240, 211, 240, 213, 310, 339, 310, 337, 10,  39,
                              10,  37,  460, 789, 460, 787, 460, 789, 460, 787};
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(static_cast<int32_t>(u32le_at(b, 36 + 4 * k)), fields[k]);
    EXPECT_EQ(u32le_at(b, 116), 56u);
    EXPECT_EQ(u32le_at(b, 120), 22u);
    EXPECT_EQ(u32le_at(b, 124), 13u);
    EXPECT_EQ(u32le_at(b, 128), 13u);
    EXPECT_EQ(stream_of(b).back(), 0x10);
}

TEST(JefWriter, ChoosesTheHoopByTheDesignsSize) {
    struct Case {
        double width, height;
        uint32_t hoop;
        bool fits[3];  // 110 x 110, 50 x 50, 140 x 200
    } cases[] = {{40, 40, 0, {true, true, true}},      {50, 50, 0, {true, true, true}},
                 {50.2, 40, 0, {true, false, true}},   {110, 110, 0, {true, false, true}},
                 {57.8, 120, 2, {false, false, true}}, {140, 200, 2, {false, false, true}},
                 {300, 300, 2, {false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ScopedPattern p;
        span(*p, -c.width / 2, -c.height / 2, c.width / 2, c.height / 2, 1);
        Bytes b = encode(*p);
        EXPECT_EQ(u32le_at(b, 32), c.hoop);
        for (int f = 0; f < 3; ++f) {
            for (int k = 0; k < 4; ++k) {
                int32_t margin = static_cast<int32_t>(u32le_at(b, 52 + 16 * f + 4 * k));
                if (c.fits[f]) {
                    EXPECT_GE(margin, 0) << f;
                } else {
                    EXPECT_EQ(margin, -1) << f;
                }
            }
        }
    }
}

// Moves beyond 127 units go in equal parts, rounded half away from zero, as real files
// split them: the entry's own record takes the last part, jumps the others.
TEST(JefWriter, SplitsLongMovesAsRealFilesDo) {
    ScopedPattern p;
    p->add_stitch_abs(16.1, 0, JUMP, 0);       // 81, 80
    p->add_stitch_abs(46.9, 10.9, STITCH, 0);  // (103, 36), (103, 37), stitch (102, 36)
    p->add_stitch_abs(36.1, -8.2, JUMP, 0);    // (-54, -96), (-54, -95)
    p->add_stitch_abs(36.1, -8.2, COLOR, 0);
    p->add_stitch_abs(36.1, 4.0, END, 0);  // the end mark has no move: a jump first
    p->add_stitch_abs(0, 0, STITCH, 0);    // after the end: not written
    const Bytes expected = {0x80, 0x02, 81,   0,    0x80, 0x02, 80,   0,    0x80, 0x02, 103,  36,
                            0x80, 0x02, 103,  37,   102,  36,   0x80, 0x02, 0xCA, 0xA0, 0x80, 0x02,
                            0xCA, 0xA1, 0x80, 0x01, 0,    0,    0x80, 0x02, 0,    122,  0x80, 0x10};
    Bytes b = encode(*p);
    EXPECT_EQ(stream_of(b), expected);
    EXPECT_EQ(u32le_at(b, 28), expected.size() / 2);  // 4-byte records count twice
    EXPECT_EQ(u32le_at(b, 24), 2u);
    EXPECT_EQ(p->stitch_count, 6);  // the pattern itself is unchanged
}

TEST(JefWriter, ColoursTakeTheirIndexOrTheNearestThread) {
    struct Case {
        int32_t rgb;
        const char* catalog;
        uint32_t index;
    } cases[] = {
        {0x004BBF, "", 56},      // the chart's colour
        {0x00FF00, "", 22},      // pure green: nearest the yellow green
        {0x0000FE, "59", 10},    // not 59's colour any more: nearest the red
        {0x000000, "x1", 1},     // not a number
        {0x000000, nullptr, 1},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ScopedPattern p;
        span(*p, 0, 0, 1, 1, 1);
        p->add_color(c.rgb, "", c.catalog ? c.catalog : "");
        if (!c.catalog) {
            std::free(p->colors[0].catalog_number);
            p->colors[0].catalog_number = nullptr;
        }
        EXPECT_EQ(u32le_at(encode(*p), 116), c.index);
    }
    // An index we only know by number keeps it through a read and a write.
    ScopedPattern p;
    ASSERT_EQ(read(*p, jef_file({35, 78, 1000}, {0x80, 0x01, 0, 0, 0x80, 0x01, 0, 0, 0x80, 0x10})),
              1);
    Bytes b = encode(*p);
    EXPECT_EQ(u32le_at(b, 116), 35u);
    EXPECT_EQ(u32le_at(b, 120), 78u);
    EXPECT_EQ(u32le_at(b, 124), 1000u);
}

TEST(JefWriter, RefusesDesignsBeyondItsFields) {
    for (double x : {3e8, -3e8, std::nan("")}) {
        SCOPED_TRACE(x);
        ScopedPattern p;
        p->add_stitch_abs(0, 0, STITCH, 0);
        p->add_stitch_abs(x, 0, STITCH, 0);
        Bytes b;
        std::string reason;
        EXPECT_FALSE(encode_jef(*p, b, reason));
        EXPECT_NE(reason.find("JEF"), std::string::npos);
    }
}

TEST(JefWriter, WrittenFilesReadBack) {
    ScopedPattern p;
    const int types[] = {JUMP, STITCH, STITCH, UNKNOWN, COLOR, JUMP, STITCH, STITCH};
    double x = 0, y = 0;
    for (int i = 0; i < 400; ++i) {
        x += ((i * 37) % 255 - 127) / 10.0;  // moves up to 12.7 mm: one record each
        y += ((i * 53) % 255 - 127) / 10.0;
        p->add_stitch_abs(x, y, types[i % 8], 0);
    }
    p->add_stitch_abs(0, 0, JUMP, 0);
    p->add_stitch_abs(0, 0, END, 0);
    ScopedPattern back;
    Bytes b = encode(*p);
    ASSERT_EQ(read(*back, b), 1);
    EXPECT_FALSE(has_warning(*back)) << log_text(*back);
    ASSERT_EQ(back->stitch_count, p->stitch_count);
    for (int i = 0; i < p->stitch_count; ++i) {
        SCOPED_TRACE(i);
        const StitchEntry &a = p->stitchlist[i], &r = back->stitchlist[i];
        EXPECT_EQ(r.type, a.type == UNKNOWN ? STITCH : a.type);
        EXPECT_NEAR(r.x, a.x, 1e-9);
        EXPECT_NEAR(r.y, a.y, 1e-9);
    }
    EXPECT_EQ(back->color_count, count_type(*p, COLOR) + 1);
}

// ---- real files (converting them to DST, and a real DST through JEF and back, are held
// against the real DST in corpus_fidelity_test.cpp)

class JefCorpus : public testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_CORPUS();
        designs = corpus_designs();
        ASSERT_FALSE(designs.empty());
    }
    std::vector<std::string> designs;
};

TEST_F(JefCorpus, RealFilesReadWhole) {
    for (const std::string& design : designs) {
        SCOPED_TRACE(design);
        const std::string path = corpus_path("jef", design);
        Bytes b = read_bytes(path);
        ScopedPattern p;
        ASSERT_EQ(read_jef_bytes(*p, b.data(), b.size(), path.c_str()), 1);
        EXPECT_FALSE(has_warning(*p)) << log_text(*p);
        EXPECT_EQ(p->color_count, count_type(*p, COLOR) + 1);
        EXPECT_EQ(u32le_at(b, 28), (b.size() - u32le_at(b, 0)) / 2);
    }
}

// Written back, a real JEF keeps every byte but the date of saving (bytes 8 to 21).
TEST_F(JefCorpus, RealFilesWriteBackAsTheyWere) {
    for (const std::string& design : designs) {
        SCOPED_TRACE(design);
        const std::string path = corpus_path("jef", design);
        Bytes original = read_bytes(path);
        ScopedPattern p;
        ASSERT_EQ(read_jef_bytes(*p, original.data(), original.size(), path.c_str()), 1);
        Bytes written = encode(*p);
        EXPECT_EQ(stream_of(written), stream_of(original));
        ASSERT_EQ(written.size(), original.size());
        for (size_t i = 0; i < u32le_at(original, 0); ++i) {
            if (i < 8 || i >= 22) {
                ASSERT_EQ(written[i], original[i]) << "byte " << i;
            }
        }
    }
}

}  // namespace

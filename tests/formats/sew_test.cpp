#include "formats/sew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "formats/jef.h"
#include "report/format_error.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

// A SEW file as real files lay it out: `indices` as its thread colours, the fixed header
// with no pictures, `stream` at byte 7544 (it should end with 80 10) and 80 zero bytes.
Bytes sew_file(const std::vector<int>& indices, const Bytes& stream) {
    // Made whole and filled in: GCC 12 at -O3 warns falsely when a vector grows by insert.
    Bytes b(7544 + stream.size() + 80, 0);
    b[0] = static_cast<unsigned char>(indices.size());
    for (size_t k = 0; k < indices.size() && k < 12; ++k) {
        b[2 + 2 * k] = static_cast<unsigned char>(indices[k]);
        b[3 + 2 * k] = static_cast<unsigned char>(indices[k] >> 8);
    }
    for (int k = 0; k < 12; ++k) b[26 + 2 * k] = 1;
    b[74] = 0x06;
    b[75] = 0x20;
    std::copy(stream.begin(), stream.end(), b.begin() + 7544);
    return b;
}

// As a file is read: the reader, then the colour top-up every format shares.
int read(Pattern& p, const Bytes& b) {
    return read_format_bytes(p, b.data(), b.size(), "t.sew", file_format("sew"));
}

// The stream starts 17.5 mm left of and 9.9 mm above the hoop centre.
TEST(SewReader, ReadsTheJefStreamFromTheHoopsStartingPoint) {
    const Bytes stream = {0x80, 0x02, 0x00, 0x00, 0x80, 0x02, 0x55, 0xAF, 0x80, 0x02, 0x55,
                          0xAF, 0x00, 0x00, 0xF6, 0x06, 0x80, 0x01, 0x00, 0x00, 0x80, 0x10};
    ScopedPattern p;
    ASSERT_EQ(read(*p, sew_file({56, 300}, stream)), 1);
    expect_entries(*p, {{JUMP, -17.5, 9.9},
                        {JUMP, -9.0, 1.8},
                        {JUMP, -0.5, -6.3},
                        {STITCH, -0.5, -6.3},
                        {STITCH, -1.5, -5.7},
                        {COLOR, -1.5, -5.7},
                        {END, -1.5, -5.7}});
    ASSERT_EQ(p->color_count, 2);
    EXPECT_STREQ(p->colors[0].description, "Rust");  // the JEF chart's index 56
    EXPECT_STREQ(p->colors[1].catalog_number, "300");
    EXPECT_EQ(log_text(*p), "");
    EXPECT_STREQ(p->get_variable("file_name"), "t.sew");
}

TEST(SewReader, ReportsDamagedFiles) {
    const Bytes good = sew_file({1}, {0x0A, 0x0B, 0x80, 0x10});
    Bytes many = sew_file({1, 2, 4, 8, 9, 10, 11, 13, 14, 15, 22, 24}, {0x80, 0x10});
    many[0] = 13;
    struct Case {
        const char* what;
        Bytes bytes;
        int result;
        const char* said;
        int stitches;
        int colours;
    } cases[] = {
        {"whole", good, 1, nullptr, 2, 1},
        {"no stream", Bytes(good.begin(), good.begin() + 7544), 0, "Error: no stitch data", 0, 0},
        {"a few bytes", Bytes(10, 0), 0, "Error: no stitch data in SEW file:t.sew", 0, 0},
        {"stream cut", Bytes(good.begin(), good.begin() + 7546), 1, "ends before its end mark", 2,
         1},
        {"13 colours", many, 1, "a SEW file holds at most 12", 1, 12},
        {"more blocks than colours", sew_file({}, {0x80, 0x01, 0, 0, 0x0A, 0x0B, 0x80, 0x10}), 1,
         "has 2 colour blocks but names 0", 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedPattern p;
        clear_format_error();
        ASSERT_EQ(read(*p, c.bytes), c.result);
        EXPECT_EQ(last_format_error().empty(), c.result == 1);
        EXPECT_EQ(p->stitch_count, c.stitches);
        EXPECT_EQ(p->color_count, c.colours);
        if (c.said) {
            EXPECT_NE(log_text(*p).find(c.said), std::string::npos) << log_text(*p);
            EXPECT_EQ(has_warning(*p), c.result == 1);
        } else {
            EXPECT_EQ(log_text(*p), "");
        }
    }
}

// ---- real files (converting them to DST is held against the real DST in
// corpus_fidelity_test.cpp)

// Every real SEW reads without a warning, names the colours of its JEF twin and holds the
// block lengths its header gives.
TEST(SewCorpus, ReadsWithItsJefTwinsColours) {
    SKIP_WITHOUT_CORPUS();
    const std::vector<std::string> designs = corpus_designs();
    ASSERT_FALSE(designs.empty());
    for (const std::string& design : designs) {
        SCOPED_TRACE(design);
        const std::string path = corpus_path("sew", design), jef_path = corpus_path("jef", design);
        Bytes b = read_bytes(path), j = read_bytes(jef_path);
        ScopedPattern p, jef;
        ASSERT_EQ(read_sew_bytes(*p, b.data(), b.size(), path.c_str()), 1);
        EXPECT_FALSE(has_warning(*p)) << log_text(*p);
        ASSERT_EQ(read_jef_bytes(*jef, j.data(), j.size(), jef_path.c_str()), 1);
        ASSERT_EQ(p->color_count, jef->color_count);
        for (int k = 0; k < p->color_count; ++k) EXPECT_EQ(p->colors[k].rgb, jef->colors[k].rgb);
        // Per block, the header gives the block's records, its colour change included.
        int block = 0;
        unsigned units = 0;
        for (int i = 0; i < p->stitch_count; ++i) {
            int type = p->stitchlist[i].type;
            units += type == STITCH ? 1 : type == END ? 1 : 2;
            if (type == COLOR || type == END) {
                EXPECT_EQ(units, u16le_at(b, 50 + 2 * block)) << block;
                ++block;
                units = 0;
            }
        }
    }
}

}  // namespace

#include "formats/edr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "formats/dst.h"
#include "formats/format_table.h"
#include "formats/xxx.h"
#include "pattern/thread_blocks.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

TEST(EdrParser, ReadsFourBytesPerEntry) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool ok;
        std::vector<int32_t> rgb;
        const char* reason;
    } cases[] = {
        {"two entries",
         {0x84, 0x42, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00},
         true,
         {0x004284, 0xFFFFFF},
         ""},
        {"fourth byte not read", {0x01, 0x02, 0x03, 0xEE}, true, {0x030201}, ""},
        {"empty", {}, false, {}, "the file holds no colours"},
        {"a partial entry",
         {0x01, 0x02, 0x03},
         false,
         {},
         "its 3 bytes are not a whole number of 4-byte entries"},
        {"an entry and a part",
         {0x01, 0x02, 0x03, 0x00, 0x05},
         false,
         {},
         "its 5 bytes are not a whole number of 4-byte entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> rgb = {7};
        std::string reason;
        EXPECT_EQ(read_edr_bytes(c.bytes.data(), c.bytes.size(), rgb, reason), c.ok);
        EXPECT_EQ(rgb, c.rgb);
        if (!c.ok) {
            EXPECT_EQ(reason, c.reason);
        }
    }
}

// A DST design of three colour blocks saved in a scratch folder, read back as the program
// opens it (three colours described "Random").
class EdrBesideDst : public testing::Test {
protected:
    void SetUp() override {
        ScopedPattern p;
        p->add_stitch_abs(1, 1, STITCH, 0);
        p->add_stitch_abs(1, 1, COLOR, 0);
        p->add_stitch_abs(2, 1, STITCH, 0);
        p->add_stitch_abs(2, 1, COLOR, 0);
        p->add_stitch_abs(3, 1, STITCH, 0);
        p->add_stitch_abs(3, 1, END, 0);
        ASSERT_EQ(p->write_dst(dst.c_str()), 1);
    }
    // Decodes the DST and makes up its colours, without the reading sequence that would take
    // the EDR itself.
    void open(Pattern& p) {
        const Bytes bytes = read_bytes(dst);
        ASSERT_EQ(read_dst_bytes(p, bytes.data(), bytes.size(), dst.c_str()), 1);
        complete_colors(p);
        ASSERT_EQ(p.color_count, 3);
        made_up.clear();
        for (int i = 0; i < 3; ++i) made_up.push_back(p.colors[i].rgb);
    }
    ScratchDir dir;
    std::string dst = dir.path("design.dst");
    std::vector<int32_t> made_up;
};

TEST_F(EdrBesideDst, GivesTheBlocksItsColoursInOrder) {
    struct Case {
        const char* name;
        const char* edr_name;
        Bytes edr;
        std::vector<int32_t> expected;  // 0 stands for the made-up colour
        const char* warning;
    } cases[] = {
        {"one entry more than blocks, as other programs write",
         "design.edr",
         {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0},
         {1, 2, 3},
         nullptr},
        {"as many entries as blocks, upper-case extension",
         "design.EDR",
         {0x10, 0x20, 0x30, 0, 4, 0, 0, 0, 5, 0, 0, 0},
         {0x302010, 4, 5},
         nullptr},
        {"fewer entries than blocks",
         "design.edr",
         {9, 0, 0, 0},
         {9, 0, 0},
         "holds 1 colours for 3 colour blocks; the other blocks keep the colours they had"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string edr = dir.path(c.edr_name);
        write_bytes(edr, c.edr);
        ScopedPattern p;
        open(*p);
        EXPECT_TRUE(apply_edr_colors(*p, dst.c_str()));
        ASSERT_EQ(p->color_count, 3);
        for (int k = 0; k < 3; ++k) {
            if (c.expected[k]) {
                EXPECT_EQ(p->colors[k].rgb, c.expected[k]) << k;
                EXPECT_STREQ(p->colors[k].description, "");
            } else {
                EXPECT_EQ(p->colors[k].rgb, made_up[k]) << k;
                EXPECT_STREQ(p->colors[k].description, "Random");
            }
        }
        std::string log = log_text(*p);
        EXPECT_NE(log.find("Thread colours from " + edr + "\n"), std::string::npos) << log;
        if (c.warning) {
            EXPECT_NE(log.find("Warning: " + edr + " " + c.warning), std::string::npos) << log;
        } else {
            EXPECT_FALSE(has_warning(*p)) << log;
        }
        std::remove(edr.c_str());
    }
}

TEST_F(EdrBesideDst, LeavesTheColoursAloneWithoutAUsableEdr) {
    struct Case {
        const char* name;
        const char* edr_name;  // nullptr: none
        Bytes edr;
        const char* warning;
    } cases[] = {
        {"no EDR", nullptr, {}, nullptr},
        {"an EDR of another name", "other.edr", {1, 0, 0, 0}, nullptr},
        {"an EDR of a partial entry",
         "design.edr",
         {1, 0, 0, 0, 2},
         "design.edr was not used for the thread colours: its 5 bytes are not a whole number of "
         "4-byte entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string edr = c.edr_name ? dir.path(c.edr_name) : "";
        if (c.edr_name) write_bytes(edr, c.edr);
        ScopedPattern p;
        open(*p);
        const std::string before = log_text(*p);
        EXPECT_FALSE(apply_edr_colors(*p, dst.c_str()));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p->colors[k].rgb, made_up[k]);
        if (c.warning) {
            EXPECT_NE(log_text(*p).find("Warning: " + dir.path(c.warning)), std::string::npos)
                << log_text(*p);
        } else {
            EXPECT_EQ(log_text(*p), before);
        }
        if (c.edr_name) std::remove(edr.c_str());
    }
}

// Only designs whose colours are all made up take an EDR's: a design with a named thread
// keeps its own. A KSM design has no colours at all and gets one per block.
TEST(EdrApply, OnlyDesignsWithoutColoursOfTheirOwnTakeThem) {
    struct Case {
        const char* name;
        const char* description;  // of the design's one colour; nullptr: no colour
        bool taken;
    } cases[] = {
        {"a named thread", "Dark Brown", false},
        {"a made-up colour", "Random", true},
        {"no colour at all", nullptr, true},
    };
    ScratchDir dir;
    write_bytes(dir.path("d.edr"), {0x11, 0x22, 0x33, 0, 0xFF, 0xFF, 0xFF, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        p->add_stitch_abs(1, 1, STITCH, 0);
        p->add_stitch_abs(1, 1, END, 0);
        if (c.description) p->add_color(0x123456, c.description, "");
        std::string path = dir.path("d.dst");
        EXPECT_EQ(apply_edr_colors(*p, path.c_str()), c.taken);
        ASSERT_EQ(p->color_count, 1);
        EXPECT_EQ(p->colors[0].rgb, c.taken ? 0x332211 : 0x123456);
        EXPECT_EQ(log_text(*p).find("Thread colours from") != std::string::npos, c.taken);
    }
}

// The formats that carry no thread colours look for an EDR when their files are read; the
// others (PCS among them, whose own colours are described "Random") never do.
TEST(EdrApply, FormatsWithoutColoursOfTheirOwnLookForOne) {
    std::set<std::string> borrowing;
    for (const FileFormat& f : file_formats())
        if (f.read.colors_from_edr) borrowing.insert(f.extension);
    EXPECT_EQ(borrowing, (std::set<std::string>{"dst", "exp", "ksm"}));
}

TEST(EdrApply, StartsItsLineOnALineOfItsOwn) {
    ScratchDir dir;
    write_bytes(dir.path("d.edr"), {1, 2, 3, 0});
    ScopedPattern p;
    p->messages.add("Begin reading stitches:");
    p->add_stitch_abs(0, 0, END, 0);
    std::string path = dir.path("d.ksm");
    ASSERT_TRUE(apply_edr_colors(*p, path.c_str()));
    EXPECT_EQ(log_text(*p),
              "Begin reading stitches:\nThread colours from " + dir.path("d.edr") + "\n");
}

// ---- The corpus: each design's EDR against its DST (colour blocks) and its XXX (RGB).

class EdrCorpus : public testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_CORPUS();
        designs = corpus_designs("edr");
        ASSERT_FALSE(designs.empty());
    }
    std::vector<std::string> designs;
};

// Opened with its EDR beside it, a DST design's blocks get the EDR's first entries; the EDR
// holds one entry more than the blocks, and its entries are the RGB values of the XXX file.
TEST_F(EdrCorpus, DstDesignsTakeTheirEdrColours) {
    for (const std::string& design : designs) {
        SCOPED_TRACE(design);
        Bytes edr_bytes = read_bytes(corpus_path("edr", design));
        std::vector<int32_t> rgb;
        std::string reason;
        ASSERT_TRUE(read_edr_bytes(edr_bytes.data(), edr_bytes.size(), rgb, reason)) << reason;

        ScratchDir dir;
        std::string dst = dir.path(design + ".dst");
        write_bytes(dst, read_bytes(corpus_path("dst", design)));
        write_bytes(dir.path(design + ".edr"), edr_bytes);
        ScopedPattern p;
        ASSERT_EQ(p->read_dst(dst.c_str()), 1);  // the reading sequence takes the EDR
        EXPECT_NE(log_text(*p).find("Thread colours from " + dir.path(design + ".edr")),
                  std::string::npos)
            << log_text(*p);
        const int blocks = count_type(*p, COLOR) + 1;
        EXPECT_EQ(static_cast<int>(rgb.size()), blocks + 1);
        EXPECT_EQ(rgb.back(), 0xFFFFFF);
        ASSERT_EQ(p->color_count, blocks);
        for (int k = 0; k < blocks; ++k) EXPECT_EQ(p->colors[k].rgb, rgb[k]) << k;
        EXPECT_FALSE(has_warning(*p)) << log_text(*p);

        std::string xxx_path = corpus_path("xxx", design);
        Bytes xxx_bytes = read_bytes(xxx_path);
        ScopedPattern xxx;
        ASSERT_EQ(read_xxx_bytes(*xxx, xxx_bytes.data(), xxx_bytes.size(), xxx_path.c_str()), 1);
        ASSERT_EQ(xxx->color_count, blocks);
        for (int k = 0; k < blocks; ++k) EXPECT_EQ(xxx->colors[k].rgb, rgb[k]) << k;
    }
}

}  // namespace

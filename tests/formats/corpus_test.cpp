// The shared corpus: real designs made by others, each in DST, EXP, PCS, PES and HUS (and
// formats the program does not read).
// Skipped when the folder is absent (a user's clone).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

int read_any(Pattern& p, const std::string& format, const std::string& path) {
    return read_format_file(p, path.c_str(), file_format(format.c_str()));
}

class Corpus : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_CORPUS(); }
};

// Every format of the table that the corpus has designs in. None makes as much as one entry
// per byte of its file, far inside the bound every decoder keeps (MAX_ENTRIES_PER_BYTE).
TEST_F(Corpus, EveryFileOpensWithoutAWarning) {
    std::set<std::string> tested;
    for (const FileFormat& format : file_formats()) {
        if (!format.readable()) continue;
        for (const std::string& path : corpus_files(format.extension)) {
            SCOPED_TRACE(path);
            tested.insert(format.extension);
            ScopedPattern p;
            ASSERT_EQ(read_format_file(*p, path.c_str(), format), 1);
            EXPECT_GT(p->stitch_count, 0);
            EXPECT_LT(static_cast<size_t>(p->stitch_count), read_bytes(path).size());
            EXPECT_FALSE(has_warning(*p)) << log_text(*p);
        }
    }
    for (const char* format : {"dst", "exp", "pes", "pcs", "hus"})
        EXPECT_EQ(tested.count(format), 1u) << "no " << format << " designs were read";
}

// Each format has its own conventions, so "the same design" means:
// - EXP and PES have the DST's size;
// - EXP, PES and PCS have one COLOR entry per colour change, as DST;
// - PCS names one thread per block, centred where DST and EXP centre; one design is turned
//   a quarter for the hoop, so it spans the DST's size either way round;
// - HUS names one colour per block.
TEST_F(Corpus, TheSameDesignAgreesAcrossFormats) {
    const std::vector<std::string> designs = corpus_designs();
    ASSERT_FALSE(designs.empty());
    for (const std::string& design : designs) {
        SCOPED_TRACE(design);
        ScopedPattern dst, exp, pes, pcs, hus;
        ASSERT_EQ(read_any(*dst, "dst", corpus_path("dst", design)), 1);
        ASSERT_EQ(read_any(*exp, "exp", corpus_path("exp", design)), 1);
        ASSERT_EQ(read_any(*pes, "pes", corpus_path("pes", design)), 1);
        ASSERT_EQ(read_any(*pcs, "pcs", corpus_path("pcs", design)), 1);
        ASSERT_EQ(read_any(*hus, "hus", corpus_path("hus", design)), 1);

        const BoundingBox d = dst->pattern_extents();
        for (const Pattern* other : {&exp.get(), &pes.get()}) {
            BoundingBox o = other->pattern_extents();
            EXPECT_NEAR(o.width(), d.width(), 0.5);
            EXPECT_NEAR(o.height(), d.height(), 0.5);
        }
        BoundingBox s = pcs->pattern_extents();
        EXPECT_NEAR((s.left + s.right) / 2, (d.left + d.right) / 2, 0.5);
        EXPECT_NEAR((s.top + s.bottom) / 2, (d.top + d.bottom) / 2, 0.5);
        double w = s.width(), h = s.height();
        bool upright = std::fabs(w - d.width()) < 1 && std::fabs(h - d.height()) < 1;
        bool turned = std::fabs(h - d.width()) < 1 && std::fabs(w - d.height()) < 1;
        EXPECT_TRUE(upright || turned)
            << w << " x " << h << " vs " << d.width() << " x " << d.height();

        const int changes = count_type(*dst, COLOR);
        EXPECT_EQ(count_type(*exp, COLOR), changes);
        EXPECT_EQ(count_type(*pes, COLOR), changes);
        EXPECT_EQ(pes->color_count, changes + 1);
        EXPECT_EQ(count_type(*pcs, COLOR), changes);
        EXPECT_EQ(pcs->color_count, changes + 1);
        EXPECT_EQ(count_type(*pcs, JUMP) > 0, count_type(*dst, JUMP) > 0);
        EXPECT_EQ(hus->color_count, changes + 1);
    }
}

// Our writers against files from other programs: a PCS design written back gives the
// file byte for byte, and an EXP design gives the file's records, plus the END entry.
TEST_F(Corpus, DesignsWriteBackAsTheirFiles) {
    ScratchDir dir;
    for (const std::string& path : corpus_files("pcs")) {
        SCOPED_TRACE(path);
        ScopedPattern p;
        ASSERT_EQ(p->read_pcs(path.c_str()), 1);
        std::string out = dir.path("back.pcs");
        ASSERT_EQ(p->write_pcs(out.c_str()), 1);
        Bytes original = read_bytes(path), written = read_bytes(out);
        size_t records = u16le_at(original, 68);
        original.resize(70 + 9 * records);  // some files carry bytes after their records
        ASSERT_EQ(written, original);
    }
    for (const std::string& path : corpus_files("exp")) {
        SCOPED_TRACE(path);
        ScopedPattern p;
        ASSERT_EQ(p->read_exp(path.c_str()), 1);
        std::string out = dir.path("back.exp");
        ASSERT_EQ(p->write_exp(out.c_str()), 1);
        Bytes expected = read_bytes(path);
        append(expected, {0, 0, 0x1A});
        ASSERT_EQ(read_bytes(out), expected);
    }
}

}  // namespace

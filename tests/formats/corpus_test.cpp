// The shared corpus: real designs made by others, each in DST, EXP, PCS, PES and HUS.
// Skipped when the folder is absent (a user's clone).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

// The design's name: the file name without folder and extension.
std::string design_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return path.substr(slash + 1, path.size() - slash - 5);
}

std::string corpus_path(const std::string& format, const std::string& design) {
    return corpus_dir() + "/" + format + "/" + design + "." + format;
}

int read_any(Pattern& p, const std::string& format, const std::string& path) {
    const char* c = path.c_str();
    if (format == "dst") return p.read_dst(c);
    if (format == "exp") return p.read_exp(c);
    if (format == "pcs") return p.read_pcs(c);
    if (format == "pes") return p.read_pes(c);
    if (format == "hus") return p.read_hus(c);
    return 0;
}

class Corpus : public testing::Test {
protected:
    void SetUp() override {
        if (corpus_dir().empty()) GTEST_SKIP() << "THREADMILL_CORPUS is absent";
    }
};

TEST_F(Corpus, EveryFileOpensWithoutAWarning) {
    for (const char* format : {"exp", "pes", "pcs", "hus"}) {
        std::vector<std::string> files = corpus_files(format);
        EXPECT_FALSE(files.empty()) << format;
        for (const std::string& path : files) {
            SCOPED_TRACE(path);
            ScopedPattern p;
            ASSERT_EQ(read_any(*p, format, path), 1);
            EXPECT_GT(p->stitch_count, 0);
            EXPECT_FALSE(has_warning(*p)) << log_text(*p);
        }
    }
}

BoundingBox stitch_extents(const Pattern& p) {
    BoundingBox b;
    bool first = true;
    for (int i = 0; i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type != STITCH) continue;
        if (first) {
            b.left = b.right = e.x;
            b.top = b.bottom = e.y;
            first = false;
        }
        b.left = std::min(b.left, e.x);
        b.right = std::max(b.right, e.x);
        b.bottom = std::min(b.bottom, e.y);
        b.top = std::max(b.top, e.y);
    }
    return b;
}

// Each format has its own conventions, so "the same design" means:
// - EXP and PES have the DST's size;
// - EXP and PES have one COLOR entry per colour change, as DST; PCS files open every block,
//   the first included, with a colour change;
// - PCS files keep their colour changes at the hoop origin (0, 0), and one design is
//   turned a quarter for the hoop: so their stitches span the DST's size, either way round;
// - HUS names one colour per block.
TEST_F(Corpus, TheSameDesignAgreesAcrossFormats) {
    std::vector<std::string> designs;
    for (const std::string& path : corpus_files("dst")) designs.push_back(design_of(path));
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
        BoundingBox s = stitch_extents(*pcs);
        double w = s.width(), h = s.height();
        bool upright = std::fabs(w - d.width()) < 1 && std::fabs(h - d.height()) < 1;
        bool turned = std::fabs(h - d.width()) < 1 && std::fabs(w - d.height()) < 1;
        EXPECT_TRUE(upright || turned)
            << w << " x " << h << " vs " << d.width() << " x " << d.height();

        const int changes = count_type(*dst, COLOR);
        EXPECT_EQ(count_type(*exp, COLOR), changes);
        EXPECT_EQ(count_type(*pes, COLOR), changes);
        EXPECT_EQ(pes->color_count, changes + 1);
        EXPECT_EQ(count_type(*pcs, COLOR), changes + 1);
        EXPECT_EQ(pcs->stitchlist[0].type, COLOR);
        EXPECT_EQ(hus->color_count, changes + 1);
    }
}

// Our writers against files from other programs: a PCS design written back gives the
// file's records (less the move mark, which the reader ignores), and an EXP design gives
// the file's records with 80 02 for its 80 04 jumps, plus the END entry.
TEST_F(Corpus, DesignsWriteBackAsTheirFiles) {
    ScratchDir dir;
    for (const std::string& path : corpus_files("pcs")) {
        SCOPED_TRACE(path);
        ScopedPattern p;
        ASSERT_EQ(p->read_pcs(path.c_str()), 1);
        std::string out = dir.path("back.pcs");
        ASSERT_EQ(p->write_pcs(out.c_str()), 1);
        Bytes original = read_bytes(path), written = read_bytes(out);
        size_t records = original[68] | original[69] << 8;
        ASSERT_EQ(written.size(), 70 + 9 * records);
        for (size_t i = 0; i < written.size(); ++i) {
            bool ignored = i < 70 && i >= 4 && (i - 4) % 4 == 3;
            if (i >= 70 && (i - 70) % 9 == 8) {
                // The reader keeps only "colour change or not"; their moves (4) come back as 0.
                ASSERT_EQ(written[i] == 3, original[i] == 3) << "byte " << i;
            } else if (!ignored) {
                ASSERT_EQ(written[i], original[i]) << "byte " << i;
            }
        }
    }
    for (const std::string& path : corpus_files("exp")) {
        SCOPED_TRACE(path);
        ScopedPattern p;
        ASSERT_EQ(p->read_exp(path.c_str()), 1);
        std::string out = dir.path("back.exp");
        ASSERT_EQ(p->write_exp(out.c_str()), 1);
        Bytes expected = read_bytes(path);
        for (size_t i = 0; i + 1 < expected.size(); i += 2) {
            if (expected[i] == 0x80 && expected[i + 1] == 0x04) expected[i + 1] = 0x02;
            if (expected[i] == 0x80 && expected[i + 1] <= 0x04) i += 2;
        }
        append(expected, {0, 0, 0x1A});
        ASSERT_EQ(read_bytes(out), expected);
    }
}

}  // namespace

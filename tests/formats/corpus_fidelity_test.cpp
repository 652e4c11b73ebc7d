// Conversions held against real files: every corpus design read from another format and
// written as DST must be what its real DST is, and our writers must write headers and marks
// as real files carry them. Skipped when the corpus is absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "report/format_error.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

class CorpusFidelity : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_CORPUS(); }
    ScratchDir dir;
};

// Every format the program reads that the corpus holds designs in, besides DST itself:
// converting its file of a design to DST gives the real DST, or (for a format whose stitches
// are not decoded, such as HUS) is refused. A format added to the table with corpus files is
// held to the same without a line here.
TEST_F(CorpusFidelity, EveryFormatConvertsToTheRealDst) {
    const std::vector<std::string> designs = corpus_files("dst");
    ASSERT_FALSE(designs.empty());
    std::set<std::string> held;
    for (const FileFormat& format : file_formats()) {
        if (!format.readable() || std::string(format.extension) == "dst") continue;
        for (const std::string& real_dst : designs) {
            const std::string source = corpus_path(format.extension, design_of(real_dst));
            if (!file_exists(source)) continue;
            SCOPED_TRACE(source);
            ScopedPattern p;
            ASSERT_EQ(read_format_file(*p, source.c_str(), format), 1);
            if (!p->stand_in_stitches) {
                expect_converts_like(*p, real_dst, dir);
            } else {
                const std::string out = dir.path("refused.dst");
                EXPECT_EQ(p->write_dst(out.c_str()), 0);
                EXPECT_FALSE(file_exists(out));
            }
            held.insert(format.extension);
        }
    }
    // The formats the corpus is known to hold; more may join.
    for (const char* format : {"pes", "exp", "pcs", "hus", "jef", "sew", "xxx", "vp3", "vip"})
        EXPECT_EQ(held.count(format), 1u) << format;
}

// The header fields a real file has, each "KEY:value" up to its carriage return.
std::string header_field(const Bytes& file, const std::string& key) {
    const std::string header(file.begin(), file.begin() + std::min<size_t>(512, file.size()));
    const size_t at = header.find(key + ":");
    if (at == std::string::npos) return "(none)";
    return header.substr(at, header.find('\r', at) - at);
}

TEST_F(CorpusFidelity, DstWrittenBackKeepsItsHeader) {
    for (const std::string& path : corpus_files("dst")) {
        SCOPED_TRACE(path);
        ScopedPattern p;
        ASSERT_EQ(p->read_dst(path.c_str()), 1);
        const std::string out = dir.path("back.dst");
        ASSERT_EQ(p->write_dst(out.c_str()), 1);
        const Bytes original = read_bytes(path), written = read_bytes(out);
        for (const char* key : {"LA", "ST", "CO", "+X", "-X", "+Y", "-Y", "AX", "AY", "MX", "MY"})
            EXPECT_EQ(header_field(written, key), header_field(original, key));
        EXPECT_EQ(header_field(written, "ST"),
                  "ST:" + std::string(7 - std::to_string(measure_dst(out).records).size(), ' ') +
                      std::to_string(measure_dst(out).records));
    }
}

// The formats that hold every record of a DST (PCS moves are the DST's jumps): a real DST
// saved in one reads back, with nothing in its messages, as the same entries to the tenth,
// and converted back to DST it is the real file again, record for record.
const char* const kKeepEveryRecord[] = {"pcs", "pes", "jef", "xxx", "vp3"};

TEST_F(CorpusFidelity, DstThroughEachFormatKeepsEveryRecord) {
    const std::vector<std::string> designs = corpus_files("dst");
    ASSERT_FALSE(designs.empty());
    for (const char* extension : kKeepEveryRecord) {
        const FileFormat& format = file_format(extension);
        const std::string through = dir.path(std::string("via.") + extension);
        const std::string dst = dir.path("back.dst");
        for (const std::string& path : designs) {
            SCOPED_TRACE(path + " through " + extension);
            ScopedPattern original, saved, via, back;
            ASSERT_EQ(original->read_dst(path.c_str()), 1);
            EXPECT_GT(count_type(*original, JUMP), 0);
            // A writer may add the jumps it needs to the design it writes: `original` stays.
            ASSERT_EQ(saved->read_dst(path.c_str()), 1);
            ASSERT_EQ(write_format_file(*saved, through.c_str(), format), 1) << last_format_error();
            ASSERT_EQ(read_format_file(*via, through.c_str(), format), 1);
            EXPECT_EQ(log_text(*via), "");
            ASSERT_EQ(via->write_dst(dst.c_str()), 1);
            ASSERT_EQ(back->read_dst(dst.c_str()), 1);

            ASSERT_EQ(via->stitch_count, original->stitch_count);
            for (int i = 0; i < original->stitch_count; ++i) {
                const StitchEntry &a = original->stitchlist[i], &v = via->stitchlist[i];
                ASSERT_EQ(v.type, a.type) << i;
                ASSERT_EQ(round_to_int(v.x * 10), round_to_int(a.x * 10)) << i;
                ASSERT_EQ(round_to_int(v.y * 10), round_to_int(a.y * 10)) << i;
            }
            expect_entries(*back, entries_of(*original));
            EXPECT_DOUBLE_EQ(sewn_length(*back), sewn_length(*original));
            const Bytes real = read_bytes(path), again = read_bytes(dst);
            ASSERT_EQ(again.size(), real.size());
            EXPECT_TRUE(std::equal(real.begin() + 512, real.end(), again.begin() + 512));
        }
    }
}

// How far a colour read (red in the low byte) lies from entry `k` of an EDR file (red,
// green, blue and a zero byte per colour).
double edr_distance(int32_t rgb, const Bytes& edr, int k) {
    const size_t at = 4 * static_cast<size_t>(k);
    return std::sqrt(std::pow((rgb & 0xFF) - edr[at], 2) +
                     std::pow(((rgb >> 8) & 0xFF) - edr[at + 1], 2) +
                     std::pow(((rgb >> 16) & 0xFF) - edr[at + 2], 2));
}

// The formats whose files carry their thread colours: each colour read lies within `bound`
// of the design's EDR colour, and nearer to it than to the design's other EDR colours. JEF
// files name the threads of a chart, which the EDR may give a little differently.
struct ColourSource {
    const char* extension;
    double bound;
};
const ColourSource kEdrColourSources[] = {{"jef", 90}, {"vp3", 8}, {"vip", 8}};

TEST_F(CorpusFidelity, ColoursAreTheDesignsEdrColours) {
    for (const ColourSource& source : kEdrColourSources) {
        const std::vector<std::string> designs = corpus_designs(source.extension);
        EXPECT_FALSE(designs.empty()) << source.extension;
        for (const std::string& design : designs) {
            const std::string path = corpus_path(source.extension, design);
            SCOPED_TRACE(path);
            ScopedPattern p;
            ASSERT_EQ(read_format_file(*p, path.c_str(), file_format(source.extension)), 1);
            const Bytes edr = read_bytes(corpus_path("edr", design));
            ASSERT_EQ(p->color_count, count_type(*p, COLOR) + 1);
            ASSERT_LE(static_cast<size_t>(p->color_count) * 4, edr.size());
            for (int k = 0; k < p->color_count; ++k) {
                SCOPED_TRACE(k);
                const double own = edr_distance(p->colors[k].rgb, edr, k);
                EXPECT_LE(own, source.bound);
                for (int e = 0; e < p->color_count; ++e) {
                    if (std::memcmp(&edr[4 * e], &edr[4 * k], 3) != 0) {
                        EXPECT_LT(own, edr_distance(p->colors[k].rgb, edr, e))
                            << "EDR colour " << e;
                    }
                }
            }
        }
    }
}

// Real EXP files mark every jump 80 04; so does our writer, for every jump a DST holds.
TEST_F(CorpusFidelity, DstAsExpMarksJumps8004) {
    for (const std::string& path : corpus_files("dst")) {
        SCOPED_TRACE(path);
        ScopedPattern p;
        ASSERT_EQ(p->read_dst(path.c_str()), 1);
        const int jumps = count_type(*p, JUMP);
        const std::string out = dir.path("out.exp");
        ASSERT_EQ(p->write_exp(out.c_str()), 1);
        ASSERT_EQ(count_type(*p, JUMP), jumps);  // nothing was split
        const Bytes exp = read_bytes(out);
        int marked_04 = 0, marked_02 = 0;
        for (size_t i = 0; i + 1 < exp.size(); i += 2) {
            if (exp[i] != 0x80) continue;
            marked_04 += exp[i + 1] == 0x04;
            marked_02 += exp[i + 1] == 0x02;
            i += 2;
        }
        EXPECT_EQ(marked_04, jumps);
        EXPECT_EQ(marked_02, 0);
    }
}

}  // namespace

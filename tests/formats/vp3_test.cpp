#include "formats/vp3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/byte_reader.h"
#include "report/format_error.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

// ---- byte-built files

void put16(Bytes& b, int v) { append(b, {(v >> 8) & 0xFF, v & 0xFF}); }
void put32(Bytes& b, int64_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    append(b, {static_cast<int>(u >> 24), static_cast<int>((u >> 16) & 0xFF),
               static_cast<int>((u >> 8) & 0xFF), static_cast<int>(u & 0xFF)});
}
void put_text(Bytes& b, const std::string& s) {
    put16(b, static_cast<int>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
}
// A section: its tag, its length, then the bytes.
void put_section(Bytes& b, int tag, const Bytes& body) {
    append(b, {0, tag, 0});
    put32(b, static_cast<int64_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
}

struct Block {
    int32_t start_x, start_y;  // micrometres from the centre
    int red, green, blue;
    std::string catalog, description;
    Bytes codes;
};

// A VP3 file laid out as the files of other programs are (fields the reader skips are 0).
Bytes vp3_file(int32_t centre_x, int32_t centre_y, const std::vector<Block>& blocks) {
    Bytes list;
    put16(list, static_cast<int>(blocks.size()));
    for (const Block& k : blocks) {
        Bytes block;
        put32(block, k.start_x);
        put32(block, k.start_y);
        append(block, {1, 0, k.red, k.green, k.blue, 0, 0, 0, 5, 0x28});
        put_text(block, k.catalog);
        put_text(block, k.description);
        put_text(block, "Brand");
        put32(block, 0);
        put32(block, 0);
        Bytes stitches = {0x0a, 0xf6, 0x00};
        stitches.insert(stitches.end(), k.codes.begin(), k.codes.end());
        put_section(block, 1, stitches);
        block.push_back(0);
        put_section(list, 5, block);
    }
    Bytes design;
    put32(design, centre_x);
    put32(design, centre_y);
    design.resize(design.size() + 3 + 24);
    append(design, {0, 0, 0x64, 0x64, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0});
    append(design, {'x', 'x', 'P', 'P', 1, 0, 0, 2, 0, 'T'});
    design.insert(design.end(), list.begin(), list.end());
    Bytes rest(2 + 16 + 4, 0);
    put16(rest, static_cast<int>(blocks.size()));
    append(rest, {0x0c, 0, 1});
    put_section(rest, 3, design);
    Bytes file = {'%', 'v', 's', 'm', '%', 0, 0, 2, 0, 'T'};
    put_section(file, 2, rest);
    return file;
}

int read(Pattern& p, const Bytes& b) { return read_vp3_bytes(p, b.data(), b.size(), "t.vp3"); }

// ---- reading

TEST(Vp3Read, CodesBecomeEntries) {
    // Centre at (1, -2) mm; stitch moves count y downwards.
    const Bytes codes = {0x0a, 0x14,                          // stitch +1.0, -2.0
                         0x80, 0x01, 0x01, 0x00, 0xff, 0x38,  // jump +25.6, +20.0
                         0x80, 0x02,                          // needle in where it landed
                         0x80, 0x03,                          // cut
                         0xf6, 0x00};                         // stitch -1.0, 0
    ScopedPattern p;
    ASSERT_EQ(read(*p, vp3_file(1000, -2000, {{0, 0, 1, 2, 3, "1145", "Brown", codes}})), 1);
    expect_entries(*p, {{STITCH, 2.0, -4.0},
                        {JUMP, 27.6, 16.0},
                        {STITCH, 27.6, 16.0},
                        {JUMP, 27.6, 16.0},
                        {STITCH, 26.6, 16.0},
                        {END, 26.6, 16.0}});
    ASSERT_EQ(p->color_count, 1);
    EXPECT_EQ(p->colors[0].rgb, 1 | 2 << 8 | 3 << 16);
    EXPECT_STREQ(p->colors[0].description, "Brown");
    EXPECT_STREQ(p->colors[0].catalog_number, "1145");
    EXPECT_STREQ(p->get_variable("file_name"), "t.vp3");
    EXPECT_EQ(log_text(*p), "");
}

TEST(Vp3Read, EachLaterBlockOpensWithAColourWhereItStarts) {
    const Block first{0, 0, 10, 20, 30, "1", "One", {0x0a, 0x00}};
    const Block second{5000, -3000, 40, 50, 60, "2", "Two", {0x00, 0x0a}};
    ScopedPattern p;
    ASSERT_EQ(read(*p, vp3_file(0, 0, {first, second})), 1);
    expect_entries(*p,
                   {{STITCH, 1.0, 0}, {COLOR, 5.0, -3.0}, {STITCH, 5.0, -4.0}, {END, 5.0, -4.0}});
    ASSERT_EQ(p->color_count, 2);
    EXPECT_EQ(p->colors[1].rgb, 40 | 50 << 8 | 60 << 16);
    EXPECT_STREQ(p->colors[1].description, "Two");
}

// Where each field of the one-block fixture below lies.
constexpr size_t FILE_LENGTH_AT = 13, BLOCK_LENGTH_AT = 121, STITCH_LENGTH_AT = 170;

TEST(Vp3Read, DamagedFiles) {
    const Bytes good = vp3_file(0, 0, {{0, 0, 1, 2, 3, "12", "Red", {0x01, 0x02, 0x03, 0x04}}});
    ASSERT_EQ(good[BLOCK_LENGTH_AT - 3 + 1], 5);   // the block's tag
    ASSERT_EQ(good[STITCH_LENGTH_AT - 3 + 1], 1);  // the stitches' tag
    auto with = [&](size_t at, uint32_t v) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
        return b;
    };
    auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + n); };
    Bytes two_counted = good;
    two_counted[BLOCK_LENGTH_AT - 4] = 2;  // the block count (low byte) before the block
    Bytes unknown = good;
    unknown[good.size() - 5] = 0x80;  // codes 80 07 03 04: an unknown code, then a stitch
    unknown[good.size() - 4] = 0x07;
    struct Case {
        const char* what;
        Bytes bytes;
        int result;
        const char* message;  // in the format error (result 0) or a warning (result 1)
        int stitches;         // STITCH entries read
    };
    const Case cases[] = {
        {"an empty file", {}, 0, "does not start with %vsm%", 0},
        {"another format", {'%', 'v', 's', 'x', '%', 0, 0}, 0, "does not start with %vsm%", 0},
        {"a cut header", cut(60), 0, "ends inside its header", 0},
        {"a cut thread record", cut(130), 1, "ends inside the thread record of colour block 1", 0},
        {"a cut stitch", cut(good.size() - 2), 1, "ends inside a stitch of colour block 1", 1},
        {"fewer blocks than counted", two_counted, 1, "ends after 1 of its 2 colour blocks", 2},
        {"a block longer than the file", with(BLOCK_LENGTH_AT, 0xFFFFFFF0), 1,
         "colour block 1 runs past the end of the file", 2},
        {"stitches longer than the block", with(STITCH_LENGTH_AT, 0x7FFFFFFF), 1,
         "colour block 1 runs past the end of the file", 2},
        {"a file length beyond the file", with(FILE_LENGTH_AT, 0xFFFFFFFF), 1, nullptr, 2},
        {"an unknown code", unknown, 1, "1 stitch codes of unknown meaning", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedPattern p;
        clear_format_error();
        ASSERT_EQ(read(*p, c.bytes), c.result);
        if (c.result == 0) {
            EXPECT_NE(last_format_error().find(c.message), std::string::npos)
                << last_format_error();
            continue;
        }
        if (c.message) {
            EXPECT_NE(log_text(*p).find("Warning: t.vp3"), std::string::npos) << log_text(*p);
            EXPECT_NE(log_text(*p).find(c.message), std::string::npos) << log_text(*p);
        } else {
            EXPECT_FALSE(has_warning(*p)) << log_text(*p);
        }
        EXPECT_EQ(count_type(*p, STITCH), c.stitches);
        EXPECT_EQ(p->stitchlist[p->stitch_count - 1].type, END);
    }
}

// ---- writing

Pattern& with_colours(Pattern& p) {
    p.add_color(0x112233, "Brown", "1145");
    p.add_color(0x445566, "Terra Cotta", "1021");
    return p;
}

TEST(Vp3Write, EveryEntryComesBackAsItWas) {
    const std::vector<ExpectedEntry> design = {
        {JUMP, 0, 0},         {JUMP, 0, 0},          {JUMP, 7.0, 6.3},    {STITCH, 13.9, 12.5},
        {STITCH, 14.5, 11.6}, {JUMP, 14.5, 11.6},     // a cut
        {JUMP, 40.0, -30.0},  {STITCH, 40.0, -30.0},  // a jump and the needle where it lands
        {COLOR, 50.0, 1.0},   {STITCH, 50.5, 0.2},   {STITCH, 50.5, 0.2}, {JUMP, 60.0, 0.2},
        {JUMP, 70.0, 0.2},    {STITCH, 70.1, 0.0},   {END, 70.1, 0.0},
    };
    ScopedPattern p;
    for (const ExpectedEntry& e : design) p->add_stitch_abs(e.x, e.y, e.type, 0);
    with_colours(*p);
    std::vector<unsigned char> bytes;
    std::string reason;
    ASSERT_TRUE(encode_vp3(*p, bytes, reason)) << reason;
    expect_entries(*p, design);  // nothing needed splitting

    ScopedPattern back;
    ASSERT_EQ(read_vp3_bytes(*back, bytes.data(), bytes.size(), "back.vp3"), 1);
    EXPECT_EQ(log_text(*back), "");
    expect_entries(*back, design);
    ASSERT_EQ(back->color_count, 2);
    EXPECT_EQ(back->colors[1].rgb, 0x445566);
    EXPECT_STREQ(back->colors[1].description, "Terra Cotta");
    EXPECT_STREQ(back->colors[1].catalog_number, "1021");

    std::vector<unsigned char> again;
    ASSERT_TRUE(encode_vp3(*back, again, reason));
    EXPECT_EQ(again, bytes);
}

TEST(Vp3Write, ALongStitchGetsOneJumpInThePattern) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);   // 15 mm from the centre of the design
    p->add_stitch_abs(30, 0, STITCH, 1);  // 30 mm further
    p->current_stitch = 1;
    std::vector<unsigned char> bytes;
    std::string reason;
    ASSERT_TRUE(encode_vp3(*p, bytes, reason)) << reason;
    // Each jump leaves the stitch after it a move of (to - from) / n, n pieces of 12.7 mm.
    const std::vector<ExpectedEntry> split = {
        {JUMP, 7.5, 0}, {STITCH, 0, 0}, {JUMP, 20, 0}, {STITCH, 30, 0}};
    expect_entries(*p, split);
    EXPECT_EQ(p->stitchlist[3].selected, 1);
    EXPECT_EQ(p->current_stitch, 3);  // still the same stitch
    ScopedPattern back;
    ASSERT_EQ(read_vp3_bytes(*back, bytes.data(), bytes.size(), "back.vp3"), 1);
    std::vector<ExpectedEntry> read_back = split;
    read_back.push_back({END, 30, 0});
    expect_entries(*back, read_back);
}

// The centre read from a file is written back while it lies on a tenth next to the middle
// of the design (here at x = 0.1 mm), so a file comes back with the centre it had.
TEST(Vp3Write, KeepsTheCentreOfTheFileItWasReadFrom) {
    struct Case {
        const char* what;
        const char* centre_x;  // VP3_Centre_X, or none
        int written;           // the centre x in the file written
    };
    const Case cases[] = {
        {"no centre kept", nullptr, 100},
        {"a tenth away", "200", 200},
        {"stale", "500", 100},
        {"between tenths", "150", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedPattern p;
        p->add_stitch_abs(0, 0, STITCH, 0);
        p->add_stitch_abs(0.3, 0, STITCH, 0);
        if (c.centre_x) {
            p->set_variable("VP3_Centre_X", c.centre_x);
            p->set_variable("VP3_Centre_Y", "0");
        }
        std::vector<unsigned char> bytes;
        std::string reason;
        ASSERT_TRUE(encode_vp3(*p, bytes, reason)) << reason;
        ScopedPattern back;
        ASSERT_EQ(read_vp3_bytes(*back, bytes.data(), bytes.size(), "back.vp3"), 1);
        EXPECT_EQ(back->get_variable_int("VP3_Centre_X"), c.written);
        expect_entries(*back, {{STITCH, 0, 0}, {STITCH, 0.3, 0}, {END, 0.3, 0}});
    }
}

TEST(Vp3Write, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* what;
        std::vector<ExpectedEntry> design;
        int colour_changes;
        const char* reason;
    };
    const Case cases[] = {
        {"an empty design", {}, 0, "empty"},
        {"a stitch 2 km away", {{STITCH, 0, 0}, {STITCH, 2e6, 0}}, 0, "1000 m"},
        {"no position", {{STITCH, std::nan(""), 0}}, 0, "1000 m"},
        {"a jump of 4 m", {{STITCH, 0, 0}, {JUMP, 0, 4000}}, 0, "3276.7 mm"},
        {"65536 colour blocks", {{STITCH, 0, 0}}, 65535, "65535 colour blocks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedPattern p;
        for (const ExpectedEntry& e : c.design) p->add_stitch_abs(e.x, e.y, e.type, 0);
        for (int i = 0; i < c.colour_changes; ++i) p->add_stitch_abs(0, 0, COLOR, 0);
        const int count = p->stitch_count;
        std::vector<unsigned char> bytes;
        std::string reason;
        EXPECT_FALSE(encode_vp3(*p, bytes, reason));
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_EQ(p->stitch_count, count);
    }
}

// ---- the corpus: real files made by others (converting them to DST, and a real DST through
// VP3 and back, are held against the real DST in corpus_fidelity_test.cpp)

class VikingCorpus : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_CORPUS("vp3"); }
};

// VP3 files name their threads (VIP files hold no names); their colours are held against
// the designs' EDR colours in corpus_fidelity_test.cpp.
TEST_F(VikingCorpus, Vp3FilesNameTheirThreads) {
    for (const std::string& design : corpus_designs("vp3")) {
        SCOPED_TRACE(design);
        const Bytes b = read_bytes(corpus_path("vp3", design));
        ScopedPattern p;
        ASSERT_EQ(read_vp3_bytes(*p, b.data(), b.size(), "x.vp3"), 1);
        ASSERT_GT(p->color_count, 0);
        for (int k = 0; k < p->color_count; ++k) {
            EXPECT_STRNE(p->colors[k].description, "") << "colour " << k;
            EXPECT_STRNE(p->colors[k].catalog_number, "") << "colour " << k;
        }
    }
}

// The parts of a VP3 file that say what is sewn, as the layout at the top of vp3.cpp has
// them; texts are kept whole, the lengths only as far as they find the parts.
struct Layout {
    Bytes extents;  // header extents, centre, extents from the centre
    struct Block {
        Bytes start, thread, moved, stitches;
        std::string catalog, description, brand;
    };
    std::vector<Block> blocks;
};

bool parse(const Bytes& b, Layout& out) {
    ByteReader in(b.data(), b.size());
    uint16_t n;
    uint32_t length;
    auto text = [&](std::string* s) {
        if (!in.u16be(n) || in.remaining() < n) return false;
        if (s)
            s->assign(b.begin() + static_cast<long>(in.position()),
                      b.begin() + static_cast<long>(in.position() + n));
        return in.skip(n);
    };
    auto take = [&](Bytes& to, size_t count) {
        to.resize(count);
        return in.bytes(to.data(), count);
    };
    Bytes head, centre, relative;
    uint16_t blocks;
    if (!in.skip(6) || !text(nullptr) || !in.skip(7 + 2) || !take(head, 16) ||
        !in.skip(4 + 2 + 3 + 7) || !take(centre, 8) || !in.skip(3) || !take(relative, 24) ||
        !in.skip(20 + 6) || !text(nullptr) || !in.u16be(blocks)) {
        return false;
    }
    out.extents = head;
    out.extents.insert(out.extents.end(), centre.begin(), centre.end());
    out.extents.insert(out.extents.end(), relative.begin(), relative.end());
    for (int k = 0; k < blocks; ++k) {
        Layout::Block block;
        if (!in.skip(7) || !take(block.start, 8) || !take(block.thread, 10) ||
            !text(&block.catalog) || !text(&block.description) || !text(&block.brand) ||
            !take(block.moved, 8) || !in.skip(3) || !in.u32be(length) ||
            !take(block.stitches, length) || !in.skip(1)) {
            return false;
        }
        out.blocks.push_back(block);
    }
    return in.at_end();
}

// Besides the stitches, the written file differs from the real one only in the program's
// name (twice), the stitch count it keeps for itself, the thread brands (which a pattern
// colour cannot hold) and the lengths that count these bytes.
TEST_F(VikingCorpus, ReadAndWrittenBackKeepsTheStitchBytes) {
    for (const std::string& design : corpus_designs("vp3")) {
        SCOPED_TRACE(design);
        const Bytes original = read_bytes(corpus_path("vp3", design));
        ScopedPattern p;
        ASSERT_EQ(read_vp3_bytes(*p, original.data(), original.size(), "x.vp3"), 1);
        std::vector<unsigned char> written;
        std::string reason;
        ASSERT_TRUE(encode_vp3(*p, written, reason)) << reason;
        Layout real, ours;
        ASSERT_TRUE(parse(original, real));
        ASSERT_TRUE(parse(written, ours));
        EXPECT_EQ(ours.extents, real.extents);
        ASSERT_EQ(ours.blocks.size(), real.blocks.size());
        for (size_t k = 0; k < real.blocks.size(); ++k) {
            SCOPED_TRACE("block " + std::to_string(k));
            const Layout::Block &o = ours.blocks[k], &r = real.blocks[k];
            EXPECT_EQ(o.stitches, r.stitches);
            EXPECT_EQ(o.start, r.start);
            EXPECT_EQ(o.moved, r.moved);
            EXPECT_EQ(o.thread, r.thread);
            EXPECT_EQ(o.catalog, r.catalog);
            EXPECT_EQ(o.description, r.description);
            EXPECT_EQ(o.brand, "");
        }
    }
}

}  // namespace

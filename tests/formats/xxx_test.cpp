/*
 * Checks XXX reading and writing against bytes assembled by hand, then against real files. The
 * reader tests pass record bytes through xxx_file into read and compare the pattern's entries,
 * colours and log; damaged inputs are made by altering or shortening such a file. The writer tests
 * encode a pattern and compare either the bytes themselves or what reading them gives back, so the
 * second kind rests on the reader. Positions are in millimetres in the pattern and in tenths of a
 * millimetre in the records.
 */
#include "formats/xxx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report/format_error.h"
#include "support/corpus_checks.h"
#include "support/test_support.h"

namespace {

// An XXX file as other programs lay it out: the header, the records, the thread table with
// `colours` (red in the low byte) in its 20 slots, and the table's end.
Bytes xxx_file(const Bytes& records, const std::vector<int>& colours = {}) {
    // The zero fill matters: the layout test compares whole files, so a header byte set neither
    // here nor in that test must be zero in the writer's output too.
    Bytes b(256 + records.size(), 0);
    std::copy(records.begin(), records.end(), b.begin() + 256);
    // Taken before the table is appended, because this is the offset stored at 0xFC. Twelve record
    // bytes put the table at 256 + 12 = 268.
    const size_t table = b.size();
    append(b, {0x7F, 0x7F, 0x03, 0x14, 0, 0});
    // Slots without a colour are zero up to the twentieth, and more than 20 colours lengthen the
    // table. The colour 0x112233 becomes the bytes 00 33 22 11.
    for (size_t k = 0; k < std::max<size_t>(20, colours.size()); ++k) {
        int c = k < colours.size() ? colours[k] : 0;
        append(b, {0, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF});
    }
    append(b, {0, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0, 1});
    // Holds the low byte of the count only; 0x28 stays zero, so the helper suits up to 255
    // colours.
    b[0x27] = static_cast<unsigned char>(colours.size());
    set_u32le(b, 0xFC, static_cast<uint32_t>(table));
    return b;
}

int read(Pattern& p, const Bytes& b) { return read_xxx_bytes(p, b.data(), b.size(), "t.xxx"); }

Bytes encode(const Pattern& p) {
    Bytes b;
    std::string reason;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns Bytes. After a failure the caller goes on with whatever b
    // holds.
    EXPECT_TRUE(encode_xxx(p, b, reason)) << reason;
    return b;
}

// The two move bytes are signed tenths added to the position so far: from (1.0, 2.0), the bytes 80
// FF give 1.0 - 12.8 = -11.8 and 2.0 - 0.1 = 1.9. A first byte of 7F starts a four-byte record
// instead, with the kind second and the move in the last two bytes.
TEST(XxxReader, DecodesEachKindOfRecord) {
    Bytes records = {0x0A, 0x14,              // stitch (+1.0, +2.0)
                     0x80, 0xFF,              // stitch (-12.8, -0.1): signed bytes
                     0x7F, 0x01, 0x7F, 0x80,  // jump (+12.7, -12.8)
                     0x7F, 0x03, 0x00, 0x00,  // trim: a jump that does not move
                     0x7F, 0x08, 0x00, 0x00,  // colour change
                     0x00, 0x7F,              // stitch (0, +12.7): only dx escapes
                     0x7F, 0x18, 0x00, 0x00};
    ScopedPattern p;
    ASSERT_EQ(read(*p, xxx_file(records, {0x112233, 0x445566})), 1);
    expect_entries(*p, {{STITCH, 1.0, 2.0},
                        {STITCH, -11.8, 1.9},
                        {JUMP, 0.9, -10.9},
                        {JUMP, 0.9, -10.9},
                        {COLOR, 0.9, -10.9},
                        {STITCH, 0.9, 1.8},
                        {END, 0.9, 1.8}});
    ASSERT_EQ(p->color_count, 2);
    EXPECT_EQ(p->colors[0].rgb, 0x112233);
    EXPECT_EQ(p->colors[1].rgb, 0x445566);
    EXPECT_STREQ(p->colors[0].description, "");
    EXPECT_STREQ(p->get_variable("file_name"), "t.xxx");
    EXPECT_EQ(log_text(*p), "");
}

// Damaged files: nothing beyond the end (or the table) is read, the design still ends with
// an END entry and has a colour per block, and a warning names the file.
TEST(XxxReader, ReportsDamagedFiles) {
    // Stitch, colour change, stitch, end: 12 bytes, so the table sits at 268, or 0x010C, stored as
    // 0C 01 from 0xFC on.
    const Bytes two_blocks = {0x0A, 0x14, 0x7F, 0x08, 0, 0, 0x01, 0x01, 0x7F, 0x18, 0, 0};
    Bytes past_end = xxx_file(two_blocks, {1, 2});
    // Changing 01 to 70 turns the offset into 0x700C, the 28684 of the expected warning.
    past_end[0xFD] = 0x70;  // the table offset lies beyond the file
    Bytes before_records = xxx_file(two_blocks, {1, 2});
    before_records[0xFC] = 0x10;
    before_records[0xFD] = 0;
    Bytes no_end = xxx_file({0x0A, 0x14}, {1});
    // 7F 01 needs two move bytes but only 05 is left before the table, so the record counts as cut
    // although the file itself goes on.
    Bytes cut_record = xxx_file({0x0A, 0x14, 0x7F, 0x01, 0x05}, {1});
    // The kind 02 is not known, yet its move still applies: 03 04 lead to (0.3, 0.4).
    Bytes unknown = xxx_file({0x7F, 0x02, 0x03, 0x04, 0x7F, 0x18, 0, 0}, {1});
    Bytes few_colours = xxx_file(two_blocks, {1});
    Bytes cut_table = xxx_file(two_blocks, {1, 2, 3});
    cut_table.resize(256 + two_blocks.size() + 6 + 4 + 2);  // one slot and half of the next
    // Only the six bytes that open the table remain, while 0x27 and 0x28 together name 0xFFFF =
    // 65535 colours. The pattern must still end up with two, one for each block.
    Bytes many_named = xxx_file(two_blocks);
    many_named.resize(256 + two_blocks.size() + 6);
    many_named[0x27] = many_named[0x28] = 0xFF;
    struct Case {
        const char* name;
        // A reference, so each damaged file has to be a named local that outlives the cases.
        const Bytes& bytes;
        std::vector<ExpectedEntry> entries;
        std::vector<int> file_colours;  // then made-up ones up to `colours`
        int colours;
        const char* warning;
    } cases[] = {
        {"table past the end",
         past_end,
         {{STITCH, 1, 2}, {COLOR, 1, 2}, {STITCH, 1.1, 2.1}, {END, 1.1, 2.1}},
         {},
         2,
         "t.xxx gives its thread table at byte 28684, outside the file; its stitches were read "
         "up to the end record and its colours made up"},
        {"table inside the header",
         before_records,
         {{STITCH, 1, 2}, {COLOR, 1, 2}, {STITCH, 1.1, 2.1}, {END, 1.1, 2.1}},
         {},
         2,
         "t.xxx gives its thread table at byte 16, outside the file;"},
        {"no end record",
         no_end,
         {{STITCH, 1, 2}, {END, 1, 2}},
         {1},
         1,
         "t.xxx has no end record; one was added after the last stitch"},
        {"cut inside a record",
         cut_record,
         {{STITCH, 1, 2}, {END, 1, 2}},
         {1},
         1,
         "t.xxx ends inside a stitch record; the partial record was dropped"},
        {"unknown record",
         unknown,
         {{UNKNOWN, 0.3, 0.4}, {END, 0.3, 0.4}},
         {1},
         1,
         "t.xxx holds 1 records of an unknown kind; they were kept as UNKNOWN entries"},
        {"fewer colours than blocks",
         few_colours,
         {{STITCH, 1, 2}, {COLOR, 1, 2}, {STITCH, 1.1, 2.1}, {END, 1.1, 2.1}},
         {1},
         2,
         "t.xxx has 2 colour blocks but colours for 1; made-up colours were used for the rest"},
        {"table cut short",
         cut_table,
         {{STITCH, 1, 2}, {COLOR, 1, 2}, {STITCH, 1.1, 2.1}, {END, 1.1, 2.1}},
         {1},
         2,
         "t.xxx names 3 colours but its table ends after 1 of them"},
        {"many colours named, none held",
         many_named,
         {{STITCH, 1, 2}, {COLOR, 1, 2}, {STITCH, 1.1, 2.1}, {END, 1.1, 2.1}},
         {},
         2,
         "t.xxx names 65535 colours but its table ends after 0 of them"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        ASSERT_EQ(read(*p, c.bytes), 1);
        expect_entries(*p, c.entries);
        ASSERT_EQ(p->color_count, c.colours);
        for (int k = 0; k < c.colours; ++k) {
            // The file's own colours come first, and the description "Random" marks a made-up one.
            // With three colours named but one slot complete, colour 0 is the file's and colour 1
            // is made up.
            if (k < static_cast<int>(c.file_colours.size())) {
                EXPECT_EQ(p->colors[k].rgb, c.file_colours[k]);
            } else {
                EXPECT_STREQ(p->colors[k].description, "Random");
            }
        }
        // Searched for as a substring, since some cases give only the start of the warning.
        EXPECT_NE(log_text(*p).find(std::string("Warning: ") + c.warning), std::string::npos)
            << log_text(*p);
    }
}

// The buffer itself is longer; only the length passed is short, by a single byte, which pins the
// boundary at 256. A refusal leaves no entries in the pattern and is reported in three places: the
// last format error, the sink and the pattern's log.
TEST(XxxReader, RefusesAFileShorterThanItsHeader) {
    RecordingSink sink;
    Bytes b = xxx_file({0x7F, 0x18, 0, 0});
    ScopedPattern p;
    EXPECT_EQ(read_xxx_bytes(*p, b.data(), 255, "t.xxx"), 0);
    EXPECT_EQ(last_format_error(), "the file ends inside its 256-byte header");
    EXPECT_EQ(sink.message, "Error: no stitch data in XXX file: t.xxx");
    EXPECT_EQ(log_text(*p), "Error: no stitch data in XXX file:t.xxx\n");
    EXPECT_EQ(p->stitch_count, 0);
}

// Moves are differences in tenths: 76 - 70 = 6 and 54 - 63 = -9, which is F7; later -50 - 76 =
// -126, which is 82. The opening jump goes nowhere and so comes out as the trim record 7F 03,
// which reads back as a jump.
TEST(XxxWriter, WritesTheLayoutOfFilesFromOtherPrograms) {
    ScopedPattern p;
    p->add_color(0x0000FF, "red", "");
    p->add_color(0x00FF00, "green", "");
    add_entries(*p, {{JUMP, 0, 0},
                     {JUMP, 7.0, 6.3},
                     {STITCH, 7.64, 5.4},  // rounds to 7.6
                     {COLOR, 7.6, 5.4},
                     {STITCH, -5.0, 5.4},
                     {END, -5.0, 5.4}});
    Bytes b = encode(*p);
    Bytes records = {0x7F, 0x03, 0, 0, 0x7F, 0x01, 0x46, 0x3F, 0x06, 0xF7,
                     0x7F, 0x08, 0, 0, 0x82, 0x00, 0x7F, 0x18, 0,    0};
    // The helper supplies the colour count, table and offset; the three header values set below
    // are each under 256, so their low bytes are enough.
    Bytes want = xxx_file(records, {0x0000FF, 0x00FF00});
    want[0x17] = 7;    // six records, plus one
    want[0x2D] = 126;  // width: -5.0 to 7.6 mm
    want[0x2F] = 63;   // height: 0 to 6.3 mm
    EXPECT_EQ(b, want);

    ScopedPattern q;
    ASSERT_EQ(read_xxx_bytes(*q, b.data(), b.size(), "w.xxx"), 1);
    expect_entries(*q, {{JUMP, 0, 0},
                        {JUMP, 7.0, 6.3},
                        {STITCH, 7.6, 5.4},
                        {COLOR, 7.6, 5.4},
                        {STITCH, -5.0, 5.4},
                        {END, -5.0, 5.4}});
    EXPECT_EQ(q->colors[1].rgb, 0x00FF00);
    EXPECT_EQ(log_text(*q), "");
}

// Moves a record cannot hold become jumps first; the positions read back are the design's.
TEST(XxxWriter, SplitsMovesTooLongForOneRecord) {
    // The last part keeps the entry's own kind and the parts before it are jumps. A move of -300
    // tenths needs three parts of 100, as two of 150 would still pass the limit of 128. The 127
    // tenths of the first case are divided at 63, hence the stop at 6.3. An END entry is read back
    // even where the design has none.
    struct Case {
        const char* name;
        std::vector<ExpectedEntry> entries;
        std::vector<ExpectedEntry> read_back;
    } cases[] = {
        {"stitch of 12.7 mm: 7F would escape",
         {{STITCH, 12.7, 0}},
         {{JUMP, 6.3, 0}, {STITCH, 12.7, 0}, {END, 12.7, 0}}},
        {"stitch of -12.8 mm fits",
         {{STITCH, -12.8, 12.7}},
         {{STITCH, -12.8, 12.7}, {END, -12.8, 12.7}}},
        {"jump of 12.7 mm fits", {{JUMP, 12.7, -12.8}}, {{JUMP, 12.7, -12.8}, {END, 12.7, -12.8}}},
        {"jump of 30 mm",
         {{JUMP, 0, -30}},
         {{JUMP, 0, -10}, {JUMP, 0, -20}, {JUMP, 0, -30}, {END, 0, -30}}},
        {"stitch of 20 mm", {{STITCH, 20, 1}}, {{JUMP, 10, 0.5}, {STITCH, 20, 1}, {END, 20, 1}}},
        {"colour change that moves", {{COLOR, 1, 2}}, {{JUMP, 1, 2}, {COLOR, 1, 2}, {END, 1, 2}}},
        {"end that moves",
         {{STITCH, 1, 1}, {END, 2, 2}},
         {{STITCH, 1, 1}, {JUMP, 2, 2}, {END, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        add_entries(*p, c.entries);
        Bytes b = encode(*p);
        ScopedPattern q;
        ASSERT_EQ(read_xxx_bytes(*q, b.data(), b.size(), "w.xxx"), 1);
        expect_entries(*q, c.read_back);
        // The header counts the records after splitting, plus one: the 30 mm jump reads back as
        // four entries and gives 5.
        EXPECT_EQ(u32le_at(b, 0x17), c.read_back.size() + 1);
        EXPECT_EQ(log_text(*q), "");
    }
}

// Width and height are held in tenths up to 65535, the largest 16-bit value; -3000 to 3553.6 spans
// 65536 and is refused. The stitch at 1e12 is too wide as well, but must be refused for its
// distance from the origin, so that reason takes precedence.
TEST(XxxWriter, RefusesDesignsTheHeaderCannotHold) {
    struct Case {
        const char* name;
        std::vector<ExpectedEntry> entries;
        int colour_changes;
        const char* reason;
    } cases[] = {
        {"wider than 6553.5 mm",
         {{STITCH, -3000, 0}, {STITCH, 3553.6, 0}},
         0,
         "the design is larger than an XXX file can hold (6553.5 mm either way)"},
        {"taller than 6553.5 mm",
         {{STITCH, 0, 6553.6}},
         0,
         "the design is larger than an XXX file can hold (6553.5 mm either way)"},
        {"far beyond any hoop",
         {{STITCH, 1e12, 0}},
         0,
         "a stitch lies too far from the origin for an XXX file"},
        {"65536 colour blocks",
         {},
         65535,
         "the design has 65536 colour blocks; an XXX file holds "
         "at most 65535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        add_entries(*p, c.entries);
        // The first block needs no colour change, so 65535 changes make 65536 blocks.
        for (int i = 0; i < c.colour_changes; ++i) p->add_stitch_abs(0, 0, COLOR, 0);
        Bytes b;
        std::string reason;
        EXPECT_FALSE(encode_xxx(*p, b, reason));
        EXPECT_EQ(reason, c.reason);
    }
    // Exactly 65535 tenths in both directions, which shows that the limit itself is still allowed.
    ScopedPattern fits;
    add_entries(*fits, {{STITCH, -3000, 0}, {STITCH, 3553.5, 6553.5}});
    Bytes b;
    std::string reason;
    EXPECT_TRUE(encode_xxx(*fits, b, reason)) << reason;
}

// ---- The corpus: designs made by others, in XXX and DST among other formats (converting
// them to DST, and a real DST through XXX and back, are held against the real DST in
// corpus_fidelity_test.cpp).

void read_corpus_xxx(Pattern& p, const std::string& design) {
    std::string path = corpus_path("xxx", design);
    Bytes b = read_bytes(path);
    // A fatal failure here returns from this helper only; the calling test carries on with the
    // pattern as it stands.
    ASSERT_EQ(read_xxx_bytes(p, b.data(), b.size(), path.c_str()), 1);
    EXPECT_FALSE(has_warning(p)) << log_text(p);
}

class XxxCorpus : public testing::Test {
protected:
    void SetUp() override {
        // Has to come before the lookup, so that a machine without the corpus skips the test
        // rather than failing the check for an empty list. That check keeps the loop over the
        // designs from passing without reading a file.
        SKIP_WITHOUT_CORPUS();
        designs = corpus_designs("xxx");
        ASSERT_FALSE(designs.empty());
    }
    std::vector<std::string> designs;
};

// Read and encoded again, a real file gives its own bytes: records, header and table.
TEST_F(XxxCorpus, RealFilesEncodeBackToTheirBytes) {
    for (const std::string& design : designs) {
        SCOPED_TRACE(design);
        ScopedPattern p;
        read_corpus_xxx(*p, design);
        EXPECT_EQ(encode(*p), read_bytes(corpus_path("xxx", design)));
    }
}

}  // namespace

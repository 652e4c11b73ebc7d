#include "formats/pcs.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace {

// A PCS file: 4 unread bytes, 16 colours (colour i = blue i, green 2i, red 3i), the count
// and the records as given.
Bytes pcs_file(int count, const Bytes& records) {
    Bytes b = {0x32, 0x03, 0x10, 0x00};
    for (int i = 0; i < 16; ++i) append(b, {i, 2 * i, 3 * i, 0xEE});
    append(b, {count & 0xFF, count >> 8});
    b.insert(b.end(), records.begin(), records.end());
    return b;
}

// A record with whole units x and y (three bytes each) and no fraction.
Bytes record(std::initializer_list<int> x, std::initializer_list<int> y, int flag) {
    Bytes r = {0};
    append(r, x);
    r.push_back(0);
    append(r, y);
    r.push_back(static_cast<unsigned char>(flag));
    return r;
}

// A file unit is 1/6 mm, in 256 parts.
constexpr double UNIT = 1.0 / 6;

int read(Pattern& p, const Bytes& b) { return read_pcs_bytes(p, b.data(), b.size(), "t.pcs"); }

TEST(PcsReader, NoRecordsGivesTheColoursAndAnEndAtTheOrigin) {
    ScopedPattern p;
    ASSERT_EQ(read(*p, pcs_file(0, {})), 1);
    ASSERT_EQ(p->color_count, 17);
    EXPECT_EQ(p->colors[0].rgb, 0);
    for (int i = 0; i < 17; ++i) EXPECT_STREQ(p->colors[i].description, "Random");
    // File colour i - 1 (blue i - 1, green 2(i - 1), red 3(i - 1)) is pattern colour i.
    EXPECT_EQ(p->colors[16].rgb, 15 << 16 | 30 << 8 | 45);
    ASSERT_EQ(p->stitch_count, 1);
    EXPECT_EQ(p->stitchlist[0].type, END);
    EXPECT_EQ(p->stitchlist[0].x, 0.0);
    EXPECT_STREQ(p->get_variable("file_name"), "t.pcs");
    EXPECT_EQ(log_text(*p), "");
}

TEST(PcsReader, ColourRecordBytesAreBlueGreenRed) {
    Bytes b = pcs_file(0, {});
    b[4] = 0x10;
    b[5] = 0x20;
    b[6] = 0x30;
    ScopedPattern p;
    ASSERT_EQ(read(*p, b), 1);
    EXPECT_EQ(p->colors[1].rgb, 0x102030);  // blue in bits 16-23, red in 0-7
}

TEST(PcsReader, DecodesCoordinatesInSixthsOfAMillimetre) {
    struct Case {
        std::initializer_list<int> bytes;
        double mm;
    } cases[] = {{{0x01, 0x00, 0x00}, UNIT},
                 {{0xFF, 0xFF, 0xFF}, -UNIT},
                 {{0x00, 0x01, 0x00}, 256 * UNIT},
                 {{0x00, 0xFF, 0xFF}, -256 * UNIT},
                 {{0x00, 0x00, 0x80}, -8388608 * UNIT},
                 {{0xFF, 0xFF, 0x7F}, 8388607 * UNIT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mm);
        ScopedPattern p;
        Bytes recs = record(c.bytes, {0, 0, 0}, 0);
        Bytes more = record({0, 0, 0}, c.bytes, 0);
        recs.insert(recs.end(), more.begin(), more.end());
        ASSERT_EQ(read(*p, pcs_file(2, recs)), 1);
        ASSERT_EQ(p->stitch_count, 3);
        EXPECT_DOUBLE_EQ(p->stitchlist[0].x, c.mm);
        EXPECT_DOUBLE_EQ(p->stitchlist[0].y, 0.0);
        EXPECT_DOUBLE_EQ(p->stitchlist[1].y, c.mm);
    }
}

TEST(PcsReader, TheLowBytesAreFractionsOfAUnit) {
    Bytes r = record({0x02, 0, 0}, {0xFF, 0xFF, 0xFF}, 0);
    r[0] = 0x80;  // x = 2.5 units
    r[4] = 0x40;  // y = -1 + 0.25 units
    ScopedPattern p;
    ASSERT_EQ(read(*p, pcs_file(1, r)), 1);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].x, 2.5 * UNIT);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].y, -0.75 * UNIT);
}

TEST(PcsReader, OnlyFlagThreeIsAColourChange) {
    Bytes recs;
    const int flags[] = {0, 1, 2, 3, 4, 255};
    for (int i = 0; i < 6; ++i) {
        Bytes r = record({i, 0, 0}, {0, 0, 0}, flags[i]);
        recs.insert(recs.end(), r.begin(), r.end());
    }
    ScopedPattern p;
    ASSERT_EQ(read(*p, pcs_file(6, recs)), 1);
    ASSERT_EQ(p->stitch_count, 7);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p->stitchlist[i].type, flags[i] == 3 ? COLOR : STITCH);
    EXPECT_DOUBLE_EQ(p->stitchlist[3].x, 3 * UNIT);  // at the record's own position
    EXPECT_EQ(p->stitchlist[6].type, END);
    EXPECT_DOUBLE_EQ(p->stitchlist[6].x, 5 * UNIT);
}

// Files shorter than their header or their records: nothing beyond the end is read, the
// pattern keeps its 17 colours and END entry, and a warning names the file.
TEST(PcsReader, ReportsFilesCutShort) {
    Bytes whole = pcs_file(3, record({0x10, 0, 0}, {0x20, 0, 0}, 0));
    append(whole, {0, 0x30, 0, 0, 0});  // part of a second record
    struct Case {
        size_t size;
        int colours_read;  // file colours taken from the file
        int stitches;      // records read
        const char* warning;
    } cases[] = {
        {0, 0, 0, "t.pcs ends inside its colour table; colours 1 to 16 were made black"},
        {9, 1, 0, "t.pcs ends inside its colour table; colours 2 to 16 were made black"},
        {67, 16, 0, "t.pcs ends before its stitch count; no stitches were read"},
        {69, 16, 0, "t.pcs ends before its stitch count; no stitches were read"},
        {70, 16, 0, "t.pcs ends after 0 of its 3 stitch records; the rest were dropped"},
        {whole.size(), 16, 1, "t.pcs ends after 1 of its 3 stitch records; the rest were dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ScopedPattern p;
        ASSERT_EQ(read_pcs_bytes(*p, whole.data(), c.size, "t.pcs"), 1);
        ASSERT_EQ(p->color_count, 17);
        for (int i = 1; i <= 16; ++i) {
            int j = i - 1;
            EXPECT_EQ(p->colors[i].rgb, i <= c.colours_read ? (j << 16 | 2 * j << 8 | 3 * j) : 0);
        }
        ASSERT_EQ(p->stitch_count, c.stitches + 1);
        const StitchEntry& end = p->stitchlist[c.stitches];
        EXPECT_EQ(end.type, END);
        EXPECT_DOUBLE_EQ(end.x, c.stitches ? 16 * UNIT : 0.0);  // on the last complete record
        EXPECT_NE(log_text(*p).find(std::string("Warning: ") + c.warning), std::string::npos)
            << log_text(*p);
    }
}

TEST(PcsReader, ReportsAFileThatCannotBeOpened) {
    RecordingSink sink;
    ScopedPattern p;
    EXPECT_EQ(p->read_pcs("/nonexistent/x.pcs"), 0);
    EXPECT_EQ(sink.message, "Error opening pcs file for read: /nonexistent/x.pcs");
    EXPECT_EQ(log_text(*p), "Error opening pcs file for read:/nonexistent/x.pcs\n");
    EXPECT_EQ(p->color_count, 0);
}

struct Entry {
    int type;
    double x, y;
};

Bytes encode(const Pattern& p) {
    Bytes b;
    std::string reason;
    EXPECT_TRUE(encode_pcs(p, b, reason)) << reason;
    return b;
}

TEST(PcsWriter, WritesTheLayoutTheReaderReads) {
    ScopedPattern p;
    p->add_color(0x0000FF, "red", "");
    p->add_color(0x00FF00, "green", "");
    for (const Entry& e : std::vector<Entry>{{STITCH, 1.04, -2.06},
                                             {JUMP, 300, 5},
                                             {COLOR, 300, 5},
                                             {STITCH, -25.6, 0.1},
                                             {END, -25.6, 0.1}}) {
        p->add_stitch_abs(e.x, e.y, e.type, 0);
    }
    Bytes b = encode(*p);
    // Header, 16 colours, count, then a colour change opening block 0 and four records (the
    // END entry on the last record is left out).
    ASSERT_EQ(b.size(), 70u + 5 * 9);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{0x32, 0x03, 0x10, 0x00}));
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 12), (Bytes{0, 0, 0xFF, 0, 0, 0xFF, 0, 0}));
    EXPECT_EQ(Bytes(b.begin() + 12, b.begin() + 68), Bytes(56, 0));  // no colour: black
    EXPECT_EQ(b[68], 5);
    EXPECT_EQ(b[69], 0);
    // 1.04 mm is 1597.44 / 256 units (written 1597 = 0x63D), -2.06 mm is -3164.16 (-3164).
    EXPECT_EQ(Bytes(b.begin() + 70, b.begin() + 79),
              (Bytes{0x3D, 0x06, 0, 0, 0xA4, 0xF3, 0xFF, 0xFF, 3}));
    EXPECT_EQ(b[79 + 8], 0);  // stitch
    EXPECT_EQ(b[88 + 8], 4);  // jump: a move that sews nothing
    EXPECT_EQ(b[97 + 8], 3);  // colour change
    // -25.6 mm is -39321.6 (-39322 = 0xFFFF6666), 0.1 mm is 153.6 (154 = 0x9A).
    EXPECT_EQ(Bytes(b.begin() + 106, b.end()), (Bytes{0x66, 0x66, 0xFF, 0xFF, 0x9A, 0, 0, 0, 0}));

    ScopedPattern q;
    ASSERT_EQ(read_pcs_bytes(*q, b.data(), b.size(), "r.pcs"), 1);
    const double x0 = 1597 / 1536.0, y0 = -3164 / 1536.0, x1 = -39322 / 1536.0, y1 = 154 / 1536.0;
    const std::vector<Entry> back = {{COLOR, x0, y0}, {STITCH, x0, y0}, {STITCH, 300, 5},
                                     {COLOR, 300, 5}, {STITCH, x1, y1}, {END, x1, y1}};
    ASSERT_EQ(q->stitch_count, static_cast<int>(back.size()));
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(q->stitchlist[i].type, back[i].type) << i;
        EXPECT_NEAR(q->stitchlist[i].x, back[i].x, 1e-9) << i;
        EXPECT_NEAR(q->stitchlist[i].y, back[i].y, 1e-9) << i;
    }
    // The same stitches are sewn with the same colours: pattern block k + 1 uses colour k.
    EXPECT_EQ(q->colors[1].rgb, 0x0000FF);
    EXPECT_EQ(q->colors[2].rgb, 0x00FF00);
    EXPECT_EQ(log_text(*q), "");
}

TEST(PcsWriter, ADesignReadFromPcsWritesBackTheSameFile) {
    Bytes recs = record({0, 0, 0}, {0, 0, 0}, 3);
    for (Bytes r : {record({0x10, 0, 0}, {0x20, 0, 0}, 0), record({0x10, 0, 0}, {0x20, 0, 0}, 3),
                    record({0xF0, 0xFF, 0xFF}, {0x00, 0x01, 0x00}, 0)}) {
        r[0] = r[4] = 0;
        recs.insert(recs.end(), r.begin(), r.end());
    }
    recs[0] = recs[4] = 0;
    Bytes original = pcs_file(4, recs);
    for (int i = 0; i < 16; ++i) original[4 + 4 * i + 3] = 0;
    ScopedPattern p;
    ASSERT_EQ(read(*p, original), 1);
    EXPECT_EQ(encode(*p), original);
}

TEST(PcsWriter, RefusesWhatThePcsLayoutCannotHold) {
    std::string reason;
    Bytes b;
    {
        ScopedPattern p;
        for (int i = 0; i < 65535; ++i) p->add_stitch_abs(i % 100, 0, STITCH, 0);
        EXPECT_FALSE(encode_pcs(*p, b, reason));  // 65536 records with the opening colour
        EXPECT_EQ(reason, "the design needs 65536 stitch records; a PCS file holds at most 65535");
        p->stitchlist[0].type = COLOR;
        EXPECT_TRUE(encode_pcs(*p, b, reason));
    }
    {
        ScopedPattern p;
        p->add_stitch_abs(1398102, 0, STITCH, 0);  // beyond 2^31 / 1536 mm
        EXPECT_FALSE(encode_pcs(*p, b, reason));
        EXPECT_EQ(reason, "the design is too large for a PCS file");
    }
}

TEST(PcsWriter, RefusesAnEmptyDesignAndAnUncreatableFile) {
    ScratchDir dir;
    RecordingSink sink;
    ScopedPattern p;
    std::string path = dir.path("empty.pcs");
    testing::internal::CaptureStderr();
    EXPECT_EQ(p->write_pcs(path.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No file to save\n");
    EXPECT_EQ(sink.message, "No file to save.");
    EXPECT_FALSE(file_exists(path));

    p->add_stitch_abs(1, 1, STITCH, 0);
    std::string bad = dir.path("no/such/folder.pcs");
    EXPECT_EQ(p->write_pcs(bad.c_str()), 0);
    EXPECT_EQ(sink.message, "Error opening pcs file for write: " + bad);

    ASSERT_EQ(p->write_pcs(path.c_str()), 1);
    ScopedPattern q;
    ASSERT_EQ(q->read_pcs(path.c_str()), 1);
    EXPECT_EQ(q->stitch_count, 3);  // opening colour change, the stitch, END
}

}  // namespace

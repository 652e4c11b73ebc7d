#include "formats/pcs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

// A PCS file for hoop `hoop`: 16 colours (colour i = red i, green 2i, blue 3i), the count
// and the records as given.
Bytes pcs_file(int count, const Bytes& records, int hoop = 3) {
    Bytes b;
    append(b, {0x32, hoop, 0x10, 0x00});
    for (int i = 0; i < 16; ++i) append(b, {i, 2 * i, 3 * i, 0xEE});
    append(b, {count & 0xFF, count >> 8});
    b.insert(b.end(), records.begin(), records.end());
    return b;
}

int table_rgb(int i) { return i | 2 * i << 8 | 3 * i << 16; }

// A record with whole units x and y (three bytes each) and no fraction.
Bytes record(std::initializer_list<int> x, std::initializer_list<int> y, int flag) {
    Bytes r = {0};
    append(r, x);
    r.push_back(0);
    append(r, y);
    r.push_back(static_cast<unsigned char>(flag));
    return r;
}

// A colour change naming table colour `index`.
Bytes thread(int index) {
    Bytes r;
    append(r, {index, 0, 0, 0, 0, 0, 0, 0, 3});
    return r;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& b : parts) all.insert(all.end(), b.begin(), b.end());
    return all;
}

// A file unit is 1/6 mm, in 256 parts; hoop 3 has its centre at (60, 57.5) mm.
constexpr double UNIT = 1.0 / 6;
constexpr double CX = 60, CY = 57.5;

using Entry = ExpectedEntry;

int read(Pattern& p, const Bytes& b) { return read_pcs_bytes(p, b.data(), b.size(), "t.pcs"); }

TEST(PcsReader, NoRecordsGivesTheFirstColourAndAnEndAtTheOrigin) {
    ScopedPattern p;
    ASSERT_EQ(read(*p, pcs_file(0, {})), 1);
    ASSERT_EQ(p->color_count, 1);
    EXPECT_EQ(p->colors[0].rgb, table_rgb(0));
    EXPECT_STREQ(p->colors[0].description, "Random");
    expect_entries(*p, {{END, 0, 0}});
    EXPECT_STREQ(p->get_variable("file_name"), "t.pcs");
    EXPECT_EQ(log_text(*p), "");
}

// Colour bytes are red, green, blue: real files name "Light Orange" ff af 00 where their
// HUS twins name the same thread.
TEST(PcsReader, ColourRecordBytesAreRedGreenBlue) {
    Bytes b = pcs_file(1, thread(0));
    b[4] = 0xFF;
    b[5] = 0xAF;
    b[6] = 0x00;
    ScopedPattern p;
    ASSERT_EQ(read(*p, b), 1);
    EXPECT_EQ(p->colors[0].rgb, 0x00AFFF);  // red in bits 0-7
}

TEST(PcsReader, DecodesCoordinatesInSixthsOfAMillimetreFromTheHoopCentre) {
    struct Case {
        std::initializer_list<int> bytes;
        double units;
    } cases[] = {{{0x01, 0x00, 0x00}, 1},        {{0xFF, 0xFF, 0xFF}, -1},
                 {{0x00, 0x01, 0x00}, 256},      {{0x00, 0xFF, 0xFF}, -256},
                 {{0x00, 0x00, 0x80}, -8388608}, {{0xFF, 0xFF, 0x7F}, 8388607}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        ScopedPattern p;
        ASSERT_EQ(read(*p, pcs_file(2, concat({record(c.bytes, {0, 0, 0}, 0),
                                               record({0, 0, 0}, c.bytes, 0)}))),
                  1);
        expect_entries(*p, {{STITCH, c.units * UNIT - CX, -CY},
                            {STITCH, -CX, c.units * UNIT - CY},
                            {END, -CX, c.units * UNIT - CY}});
    }
}

TEST(PcsReader, TheLowBytesAreFractionsOfAUnit) {
    Bytes r = record({0x02, 0, 0}, {0xFF, 0xFF, 0xFF}, 0);
    r[0] = 0x80;  // x = 2.5 units
    r[4] = 0x40;  // y = -1 + 0.25 units
    ScopedPattern p;
    ASSERT_EQ(read(*p, pcs_file(1, r)), 1);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].x, 2.5 * UNIT - CX);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].y, -0.75 * UNIT - CY);
}

// Byte 8: 3 a colour change, 4 a move (a jump), anything else a stitch. The opening colour
// change names block 0's thread and adds no entry; later ones stay where the needle is and
// name the next block's thread, so the design's colours follow its colour changes.
TEST(PcsReader, RecordKindsAndTheThreadsColourChangesName) {
    const double u = 6 * UNIT;  // 1 mm
    Bytes records =
        concat({thread(5), record({6, 0, 0}, {12, 0, 0}, 4), record({12, 0, 0}, {12, 0, 0}, 0),
                thread(2), record({18, 0, 0}, {0, 0, 0}, 4), record({24, 0, 0}, {0, 0, 0}, 1),
                record({30, 0, 0}, {0, 0, 0}, 2), record({36, 0, 0}, {0, 0, 0}, 255), thread(5)});
    ScopedPattern p;
    ASSERT_EQ(read(*p, pcs_file(9, records)), 1);
    expect_entries(*p, {{JUMP, u - CX, 2 * u - CY},
                        {STITCH, 2 * u - CX, 2 * u - CY},
                        {COLOR, 2 * u - CX, 2 * u - CY},
                        {JUMP, 3 * u - CX, -CY},
                        {STITCH, 4 * u - CX, -CY},
                        {STITCH, 5 * u - CX, -CY},
                        {STITCH, 6 * u - CX, -CY},
                        {COLOR, 6 * u - CX, -CY},
                        {END, 6 * u - CX, -CY}});
    ASSERT_EQ(p->color_count, 3);
    EXPECT_EQ(p->colors[0].rgb, table_rgb(5));
    EXPECT_EQ(p->colors[1].rgb, table_rgb(2));
    EXPECT_EQ(p->colors[2].rgb, table_rgb(5));
    EXPECT_EQ(log_text(*p), "");
}

TEST(PcsReader, ColoursTheFileDoesNotName) {
    {
        // Without an opening colour change, block 0 sews the table's first colour.
        ScopedPattern p;
        ASSERT_EQ(read(*p, pcs_file(2, concat({record({6, 0, 0}, {6, 0, 0}, 0), thread(1)}))), 1);
        ASSERT_EQ(p->color_count, 2);
        EXPECT_EQ(p->colors[0].rgb, table_rgb(0));
        EXPECT_EQ(p->colors[1].rgb, table_rgb(1));
        EXPECT_EQ(count_type(*p, COLOR), 1);
    }
    {
        // An index beyond the table's 16 colours: black, and a warning naming the record.
        ScopedPattern p;
        ASSERT_EQ(read(*p, pcs_file(2, concat({thread(0), thread(16)}))), 1);
        ASSERT_EQ(p->color_count, 2);
        EXPECT_EQ(p->colors[1].rgb, 0);
        EXPECT_EQ(log_text(*p),
                  "Warning: t.pcs: stitch record 2 names colour 16, which the file's table "
                  "lacks; black was used\n");
    }
}

// A file whose every record names a colour the table lacks gives one line per colour, and
// past eight colours one line for the rest, not a line per record.
TEST(PcsReader, RepeatedMissingColoursAreOneWarningEach) {
    Bytes records = thread(0);
    for (int i = 0; i < 65000; ++i) append(records, {40, 0, 0, 0, 0, 0, 0, 0, 3});
    for (int k = 0; k < 10; ++k) append(records, {100 + k, 0, 0, 0, 0, 0, 0, 0, 3});
    ScopedPattern p;
    ASSERT_EQ(read(*p, pcs_file(65011, records)), 1);
    EXPECT_EQ(p->color_count, 65011);
    std::string expected =
        "Warning: t.pcs: 65,000 colour records name colour 40, which the file's table lacks; "
        "black was used (the first is stitch record 2)\n";
    for (int k = 0; k < 7; ++k) {
        expected += "Warning: t.pcs: stitch record " + std::to_string(65002 + k) +
                    " names colour " + std::to_string(100 + k) +
                    ", which the file's table lacks; black was used\n";
    }
    expected +=
        "Warning: t.pcs: 3 more colour records name other colours, which the file's table "
        "lacks; black was used\n";
    EXPECT_EQ(log_text(*p), expected);
}

// A hoop we do not know: the design is centred on the origin by its extents.
TEST(PcsReader, AnotherHoopIsCentredOnTheDesign) {
    Bytes records = concat({thread(0), record({10, 0, 0}, {4, 0, 0}, 4),
                            record({30, 0, 0}, {-8 & 0xFF, 0xFF, 0xFF}, 0)});
    ScopedPattern p;
    ASSERT_EQ(read(*p, pcs_file(3, records, 1)), 1);
    expect_entries(*p, {{JUMP, -10 * UNIT, 6 * UNIT},
                        {STITCH, 10 * UNIT, -6 * UNIT},
                        {END, 10 * UNIT, -6 * UNIT}});
}

// Files shorter than their header or their records: nothing beyond the end is read, and a
// warning names the file.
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
        ASSERT_EQ(p->color_count, 1);
        EXPECT_EQ(p->colors[0].rgb, 0);  // colour 0 of the test table is black too
        ASSERT_EQ(p->stitch_count, c.stitches + 1);
        const StitchEntry& end = p->stitchlist[c.stitches];
        EXPECT_EQ(end.type, END);
        // On the last complete record.
        EXPECT_DOUBLE_EQ(end.x, c.stitches ? 16 * UNIT - CX : 0.0);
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
                                             {JUMP, 30, 5},
                                             {COLOR, 30, 5},
                                             {STITCH, -25.6, 0.1},
                                             {COLOR, -20, 0.1},
                                             {END, -20, 0.1}}) {
        p->add_stitch_abs(e.x, e.y, e.type, 0);
    }
    Bytes b = encode(*p);
    // Header, 16 colours, count, then the colour change naming block 0's thread, the four
    // entries, a move to the last colour change and the colour change itself (the END entry
    // lies where the needle is).
    ASSERT_EQ(b.size(), 70u + 7 * 9);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{0x32, 0x03, 0x10, 0x00}));
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 12), (Bytes{0xFF, 0, 0, 0, 0, 0xFF, 0, 0}));
    EXPECT_EQ(Bytes(b.begin() + 12, b.begin() + 68), Bytes(56, 0));  // no colour: black
    EXPECT_EQ(b[68], 7);
    EXPECT_EQ(b[69], 0);
    EXPECT_EQ(Bytes(b.begin() + 70, b.begin() + 79), thread(0));
    // 61.04 mm is 93757.44 / 256 units (written 93757 = 0x16E3D), 55.44 mm is 85155.84.
    EXPECT_EQ(Bytes(b.begin() + 79, b.begin() + 88),
              (Bytes{0x3D, 0x6E, 0x01, 0, 0xA4, 0x4C, 0x01, 0, 0}));
    EXPECT_EQ(b[88 + 8], 4);  // jump: a move that sews nothing
    EXPECT_EQ(Bytes(b.begin() + 97, b.begin() + 106), thread(1));
    EXPECT_EQ(b[106 + 8], 0);
    EXPECT_EQ(b[115 + 8], 4);  // to where the second colour change lies
    EXPECT_EQ(Bytes(b.begin() + 124, b.end()), thread(2));

    ScopedPattern q;
    ASSERT_EQ(read_pcs_bytes(*q, b.data(), b.size(), "r.pcs"), 1);
    // Positions come back to 1/1536 mm.
    auto x = [](double mm) { return round_to_int((mm + CX) * 1536) / 1536.0 - CX; };
    auto y = [](double mm) { return round_to_int((mm + CY) * 1536) / 1536.0 - CY; };
    expect_entries(*q, {{STITCH, x(1.04), y(-2.06)},
                        {JUMP, 30, 5},
                        {COLOR, 30, 5},
                        {STITCH, x(-25.6), y(0.1)},
                        {JUMP, -20, y(0.1)},
                        {COLOR, -20, y(0.1)},
                        {END, -20, y(0.1)}});
    // The same stitches are sewn with the same colours.
    ASSERT_EQ(q->color_count, 3);
    EXPECT_EQ(q->colors[0].rgb, 0x0000FF);
    EXPECT_EQ(q->colors[1].rgb, 0x00FF00);
    EXPECT_EQ(q->colors[2].rgb, 0);
    EXPECT_EQ(log_text(*q), "");
}

// A design read from PCS writes back its file, the colours no colour change names included.
TEST(PcsWriter, ADesignReadFromPcsWritesBackTheSameFile) {
    Bytes recs = concat({thread(0), record({0x10, 0, 0}, {0x20, 0, 0}, 4),
                         record({0x11, 0, 0}, {0x20, 0, 0}, 0), thread(1),
                         record({0xF0, 0xFF, 0xFF}, {0x00, 0x01, 0x00}, 4),
                         record({0xF1, 0xFF, 0xFF}, {0x00, 0x01, 0x00}, 0)});
    Bytes original = pcs_file(6, recs);
    for (int i = 0; i < 16; ++i) original[4 + 4 * i + 3] = 0;
    ScopedPattern p;
    ASSERT_EQ(read(*p, original), 1);
    EXPECT_EQ(p->color_count, 2);
    EXPECT_EQ(encode(*p), original);
}

// Beyond 16 colour blocks the table's colours are named again, the nearest for each block.
TEST(PcsWriter, MoreBlocksThanTableColours) {
    ScopedPattern p;
    for (int k = 0; k < 18; ++k) {
        p->add_color(k == 17 ? 0x000102 : k * 0x0F0F0F, "", "");
        if (k) p->add_stitch_abs(k, 0, COLOR, 0);
        p->add_stitch_abs(k, 1, STITCH, 0);
    }
    Bytes b = encode(*p);
    ScopedPattern q;
    ASSERT_EQ(read_pcs_bytes(*q, b.data(), b.size(), "r.pcs"), 1);
    ASSERT_EQ(q->color_count, 18);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(q->colors[k].rgb, k * 0x0F0F0F) << k;
    EXPECT_EQ(q->colors[16].rgb, 15 * 0x0F0F0F);  // 0xE1E1E1 is nearest to 0xF0F0F0
    EXPECT_EQ(q->colors[17].rgb, 0);              // and black to 0x000102
}

TEST(PcsWriter, RefusesWhatThePcsLayoutCannotHold) {
    std::string reason;
    Bytes b;
    {
        ScopedPattern p;
        for (int i = 0; i < 65534; ++i) p->add_stitch_abs(i % 100, 0, STITCH, 0);
        EXPECT_TRUE(encode_pcs(*p, b, reason));  // with the opening colour change, 65535
        p->add_stitch_abs(0, 1, STITCH, 0);
        EXPECT_FALSE(encode_pcs(*p, b, reason));
        EXPECT_EQ(reason, "the design needs 65536 stitch records; a PCS file holds at most 65535");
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
    EXPECT_EQ(q->stitch_count, 2);  // the stitch and END
}

}  // namespace

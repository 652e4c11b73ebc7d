/*
 * Tests reading and writing of KSM stitch files, which are a 512-byte header followed by
 * three-byte stitch records. Reader tests build a file in memory with ksm_file, decode it through
 * read and check the resulting entries and log. Writer tests encode a pattern and compare the
 * bytes after the header, which records_of returns. One test goes through a real file in both
 * directions, and others cover truncated input, unopenable paths and an empty design.
 */
#include "formats/ksm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/test_support.h"

namespace {

// The header is filled with 0xAB, not zeros, so the reader tests also show that decoding does not
// depend on a blank header.
Bytes ksm_file(const Bytes& records) {
    // Made whole and filled in: GCC 12 at -O3 warns falsely when a vector grows by insert.
    Bytes b(512 + records.size(), 0xAB);
    std::copy(records.begin(), records.end(), b.begin() + 512);
    return b;
}

int read(Pattern& p, const Bytes& b) { return read_ksm_bytes(p, b.data(), b.size(), "t.ksm"); }

TEST(KsmReader, DecodesDistancesAndFlags) {
    // A record holds the y distance, the x distance and a flag byte, with distances in tenths: 05
    // 0A 00 moves x by 1.0 and y by 0.5. In a stitch, flag 0x40 negates x and 0x20 negates y. In
    // the colour change cases those bits leave the distances positive, and in the last case the
    // bits of 0x86 change nothing.
    struct Case {
        Bytes record;
        int type;
        double dx, dy;
    } cases[] = {
        {{0x05, 0x0A, 0x00}, STITCH, 1.0, 0.5},    {{0x05, 0x0A, 0x60}, STITCH, -1.0, -0.5},
        {{0x05, 0x0A, 0x40}, STITCH, -1.0, 0.5},   {{0x05, 0x0A, 0x20}, STITCH, 1.0, -0.5},
        {{0x05, 0x0A, 0x48}, COLOR, 1.0, 0.5},     {{0x05, 0x0A, 0x70}, COLOR, 1.0, 0.5},
        {{0x05, 0x0A, 0x61}, COLOR, 1.0, 0.5},     {{0x00, 0x00, 0x01}, COLOR, 0, 0},
        {{0xFF, 0xFF, 0x40}, STITCH, -25.5, 25.5}, {{0x05, 0x0A, 0x86}, STITCH, 1.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.record));
        Bytes records = {0x01, 0x01, 0x00};  // start at (0.1, 0.1): moves are relative
        records.insert(records.end(), c.record.begin(), c.record.end());
        ScopedPattern p;
        ASSERT_EQ(read(*p, ksm_file(records)), 1);
        // The opening stitch, the record under test and the END that the reader appends.
        ASSERT_EQ(p->stitch_count, 3);
        EXPECT_EQ(p->stitchlist[1].type, c.type);
        EXPECT_NEAR(p->stitchlist[1].x, 0.1 + c.dx, 1e-9);
        EXPECT_NEAR(p->stitchlist[1].y, 0.1 + c.dy, 1e-9);
        EXPECT_EQ(p->stitchlist[2].type, END);
        EXPECT_EQ(p->stitchlist[2].x, p->stitchlist[1].x);
        EXPECT_EQ(p->color_count, 0);
        EXPECT_EQ(log_text(*p), "Begin reading stitches:");
    }
}

TEST(KsmReader, ShortFilesAndPartialRecords) {
    struct Case {
        // Length handed to the reader, the entries expected with END included, and the exact log.
        // A short file still counts as read and returns 1.
        size_t size;
        int entries;
        const char* log;
    } cases[] = {
        {512, 1, "Begin reading stitches:"},
        {513, 1,
         "Begin reading stitches:\nWarning: t.ksm ends inside a stitch record; the partial "
         "record was dropped\n"},
        {517, 2,
         "Begin reading stitches:\nWarning: t.ksm ends inside a stitch record; the partial "
         "record was dropped\n"},
        {518, 3, "Begin reading stitches:"},
        {100, 1,
         "Begin reading stitches:\nWarning: t.ksm ends inside its 512-byte header; it holds no "
         "stitches\n"},
        {0, 1,
         "Begin reading stitches:\nWarning: t.ksm ends inside its 512-byte header; it holds no "
         "stitches\n"},
    };
    // Two records, 518 bytes in all. A length of 517 leaves one whole record and two bytes of the
    // next, so one stitch and END remain.
    Bytes whole = ksm_file({0x01, 0x02, 0x00, 0x03, 0x04, 0x00});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ScopedPattern p;
        ASSERT_EQ(read_ksm_bytes(*p, whole.data(), c.size, "t.ksm"), 1);
        ASSERT_EQ(p->stitch_count, c.entries);
        EXPECT_EQ(p->stitchlist[c.entries - 1].type, END);
        EXPECT_EQ(log_text(*p), c.log);
        EXPECT_STREQ(p->get_variable("file_name"), "t.ksm");
    }
}

TEST(KsmReader, ReportsAFileThatCannotBeOpened) {
    RecordingSink sink;
    ScopedPattern p;
    EXPECT_EQ(p->read_ksm("/nonexistent/x.ksm"), 0);
    EXPECT_EQ(sink.message, "Error opening KSM file for read: /nonexistent/x.ksm");
    // The log text has no space after the colon and ends in a newline, unlike the message sent to
    // the sink.
    EXPECT_EQ(log_text(*p), "Error opening KSM file for read:/nonexistent/x.ksm\n");
}

// Uses EXPECT checks because ASSERT macros need a function returning void. The header must be 512
// zero bytes.
Bytes records_of(const Pattern& p) {
    Bytes b;
    std::string reason;
    EXPECT_TRUE(encode_ksm(p, b, reason)) << reason;
    EXPECT_GE(b.size(), 512u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 512), Bytes(512, 0));
    return Bytes(b.begin() + 512, b.end());
}

TEST(KsmWriter, WritesSignedDistancesAndSplitsLongMoves) {
    // A distance above 255 tenths is split into the fewest equal steps. For the jump to (-60, 10),
    // 600 tenths need three steps of 200, and the 100 in y become 33, 33 and 34 so that the sum
    // stays exact. Only the last step of a colour change carries flag 0x01. One that moves left is
    // written as a stitch and then a change with no distance, since the reader ignores sign bits
    // on colour records.
    struct Case {
        const char* name;
        int type;
        double x, y;
        Bytes records;
    } cases[] = {
        {"stitch", STITCH, 1.0, 0.5, {5, 10, 0x00}},
        {"negative", STITCH, -1.0, -0.5, {5, 10, 0x60}},
        {"255 fits", STITCH, 25.5, -25.5, {255, 255, 0x20}},
        {"256 splits", STITCH, 25.6, 0, {0, 128, 0x00, 0, 128, 0x00}},
        {"three steps", JUMP, -60, 10, {33, 200, 0x40, 33, 200, 0x40, 34, 200, 0x40}},
        {"colour", COLOR, 1.0, 0.5, {5, 10, 0x01}},
        {"colour moving left", COLOR, -1.0, 0.5, {5, 10, 0x40, 0, 0, 0x01}},
        {"long colour move", COLOR, 30, 0, {0, 150, 0x00, 0, 150, 0x01}},
        {"end on the spot", END, 0, 0, {}},
        {"end that moves", END, 0.3, 0, {0, 3, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedPattern p;
        p->add_stitch_abs(c.x, c.y, c.type, 0);
        EXPECT_EQ(records_of(*p), c.records);
    }
}

TEST(KsmWriter, WrittenFilesReadBack) {
    ScratchDir dir;
    std::string path = dir.path("round.ksm");
    ScopedPattern p;
    struct {
        int type;
        double x, y;
    } design[] = {{STITCH, 1.04, -2.06}, {STITCH, 80, 4},    {JUMP, -20, 4}, {COLOR, -20.5, 3.9},
                  {COLOR, -20.5, 10},    {STITCH, -20, -90}, {END, -20, -90}};
    for (const auto& e : design) p->add_stitch_abs(e.x, e.y, e.type, 0);
    ASSERT_EQ(p->write_ksm(path.c_str()), 1);

    ScopedPattern q;
    ASSERT_EQ(q->read_ksm(path.c_str()), 1);
    EXPECT_EQ(log_text(*q), "Begin reading stitches:");
    // Each entry's position is reached, in order, by the entry of its own type that ends its
    // steps (a colour change that moves left arrives as a stitch followed by the change).
    int k = 0;
    // The scan index k never goes back, so entries must be found in order. The closing END is left
    // out here and checked after the loop.
    for (int i = 0; i < p->stitch_count - 1; ++i) {
        // Jumps are written with the same flags as stitches, so they come back as stitches.
        int want = p->stitchlist[i].type == COLOR ? COLOR : STITCH;
        // The position itself is rounded to tenths, not each distance, so rounding errors do not
        // add up along the design: 1.04 becomes 1.0.
        double x = round_to_int(p->stitchlist[i].x * 10) / 10.0;
        double y = round_to_int(p->stitchlist[i].y * 10) / 10.0;
        while (k < q->stitch_count &&
               !(q->stitchlist[k].type == want && std::fabs(q->stitchlist[k].x - x) < 1e-6 &&
                 std::fabs(q->stitchlist[k].y - y) < 1e-6)) {
            EXPECT_EQ(q->stitchlist[k].type, STITCH) << k;  // only split steps in between
            ++k;
        }
        ASSERT_LT(k, q->stitch_count) << "entry " << i << " not found";
        ++k;
    }
    // Only END may remain once the design's entries are matched.
    ASSERT_EQ(k, q->stitch_count - 1);
    EXPECT_EQ(q->stitchlist[k].type, END);
    EXPECT_EQ(count_type(*q, COLOR), 2);
    for (int i = 1; i < q->stitch_count; ++i) {
        EXPECT_LE(std::fabs(q->stitchlist[i].x - q->stitchlist[i - 1].x), 25.5 + 1e-9);
        EXPECT_LE(std::fabs(q->stitchlist[i].y - q->stitchlist[i - 1].y), 25.5 + 1e-9);
    }
}

TEST(KsmWriter, RefusesAnEmptyDesignAndAnUncreatableFile) {
    ScratchDir dir;
    RecordingSink sink;
    ScopedPattern p;
    std::string path = dir.path("empty.ksm");
    testing::internal::CaptureStderr();
    EXPECT_EQ(p->write_ksm(path.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No file to save\n");
    EXPECT_EQ(sink.message, "No file to save.");
    EXPECT_FALSE(file_exists(path));

    // With a stitch present the writer gets past the empty design check and fails on opening the
    // file instead.
    p->add_stitch_abs(1, 1, STITCH, 0);
    std::string bad = dir.path("no/such/folder.ksm");
    EXPECT_EQ(p->write_ksm(bad.c_str()), 0);
    EXPECT_EQ(sink.message, "Error opening ksm file for write: " + bad);
}

}  // namespace

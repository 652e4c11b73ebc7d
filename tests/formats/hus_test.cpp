/*
 * Checks the HUS reader on small files built in memory: the colours and log lines it takes from
 * the header, and the fixed placeholder design it adds in place of the stitch data. A builder lays
 * out the header and colour records, a short wrapper runs the reader on the bytes, and the tests
 * compare the pattern's entries, colours and log text. Damaged files still succeed with a warning,
 * while a path that cannot be opened fails and leaves the pattern without stitches.
 */
#include "formats/hus.h"

#include <gtest/gtest.h>

#include <string>

#include "report/format_error.h"
#include "support/test_support.h"

namespace {

// The values of stitch_count fill bytes 4 to 7, low byte first; a fifth would land in byte 8 and
// be overwritten by the colour count. That count is one byte, so indices may hold at most 255
// entries.
Bytes hus_file(std::initializer_list<int> stitch_count, const Bytes& indices) {
    // The nonzero filler shows up in the results if the reader takes a neighbouring byte into a
    // field: byte 9 stays 0x77, yet two colours must still read as 2.
    Bytes b(42, 0x77);
    int i = 4;
    for (int v : stitch_count) b[i++] = static_cast<unsigned char>(v);
    b[8] = static_cast<unsigned char>(indices.size());
    // Each record is two bytes with the table index first; 0x99 must not affect the colour chosen.
    for (unsigned char index : indices) append(b, {index, 0x99});
    append(b, {1, 2, 3, 4, 5});  // stitch data, not read
    return b;
}

// Calls the reader directly, without the shared colour top-up, so the colour counts checked below
// are the reader's own.
int read(Pattern& p, const Bytes& b) { return read_hus_bytes(p, b.data(), b.size(), "t.hus"); }

TEST(HusColors, HoldTheNamedTable) {
    ASSERT_EQ(HUS_COLOR_COUNT, 29);
    EXPECT_STREQ(hus_colors[0].name, "Black");
    EXPECT_STREQ(hus_colors[12].name, "White");
    EXPECT_EQ(hus_colors[12].red + hus_colors[12].green + hus_colors[12].blue, 3 * 255);
    EXPECT_STREQ(hus_colors[28].name, "Light Brown");
    EXPECT_EQ(hus_colors[28].red, 175);
    EXPECT_EQ(hus_colors[28].green, 90);
    EXPECT_EQ(hus_colors[28].blue, 10);
}

TEST(HusReader, ReportsCountsAndColoursAndAddsThePlaceholder) {
    ScopedPattern p;
    // 0x10 + 0x27 * 256 = 10000, the count logged from the header; the closing 9 in the log counts
    // the placeholder entries instead.
    ASSERT_EQ(read(*p, hus_file({0x10, 0x27, 0, 0}, {1, 3})), 1);
    EXPECT_EQ(log_text(*p),
              "Begin reading stitches:NumStitches:10000\n"
              "NumColors:2\n"
              "color:Blue\n"
              "color:Red\n"
              "Done reading stitches:9\n");
    ASSERT_EQ(p->color_count, 2);
    EXPECT_EQ(p->colors[0].rgb, 255 << 16);  // blue in bits 16-23
    EXPECT_STREQ(p->colors[0].description, "Blue");
    EXPECT_STREQ(p->colors[0].catalog_number, "");
    EXPECT_EQ(p->colors[1].rgb, 255);
    EXPECT_STREQ(p->get_variable("file_name"), "t.hus");

    // The three COLOR entries do not follow the file's colours: this file names two, and the same
    // nine entries are expected when it names none.
    struct {
        int type;
        double x, y;
    } placeholder[] = {{STITCH, 10, 0},  {COLOR, 20, 10},  {STITCH, 30, 20},
                       {STITCH, 30, 20}, {COLOR, 40, 30},  {STITCH, 50, 30},
                       {COLOR, 60, 40},  {STITCH, 70, 40}, {END, 75, 45}};
    ASSERT_EQ(p->stitch_count, 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(p->stitchlist[i].type, placeholder[i].type) << i;
        EXPECT_EQ(p->stitchlist[i].x, placeholder[i].x) << i;
        EXPECT_EQ(p->stitchlist[i].y, placeholder[i].y) << i;
        EXPECT_EQ(p->stitchlist[i].selected, 0) << i;
    }
}

TEST(HusReader, NoColoursAndOtherCounts) {
    ScopedPattern p;
    // 0x90 has its top bit set, so a signed byte would give a negative count instead of 144.
    ASSERT_EQ(read(*p, hus_file({0x90, 0, 0, 0}, {})), 1);
    EXPECT_EQ(log_text(*p),
              "Begin reading stitches:NumStitches:144\nNumColors:0\nDone reading stitches:9\n");
    EXPECT_EQ(p->color_count, 0);
    EXPECT_EQ(p->stitch_count, 9);

    ScopedPattern q;
    ASSERT_EQ(read(*q, hus_file({0, 0, 0, 0}, {12})), 1);
    EXPECT_STREQ(q->colors[0].description, "White");
    EXPECT_EQ(q->colors[0].rgb, 0xFFFFFF);
}

// Damaged files: nothing outside the file or the table is read; the placeholder is still
// added and a warning names the file.
TEST(HusReader, ReportsDamagedFiles) {
    {
        ScopedPattern p;
        // The table's indices run from 0 to 28, so 29 is the first one outside it and 255 the
        // largest a byte can hold. The warnings number the records from 1.
        ASSERT_EQ(read(*p, hus_file({0, 0, 0, 0}, {2, 29, 255})), 1);
        ASSERT_EQ(p->color_count, 3);
        EXPECT_STREQ(p->colors[0].description, "Light Green");
        EXPECT_STREQ(p->colors[1].description, "Black");
        EXPECT_EQ(p->colors[1].rgb, 0);
        EXPECT_STREQ(p->colors[2].description, "Black");
        std::string log = log_text(*p);
        EXPECT_NE(log.find("color:Black\nWarning: t.hus: colour record 2 names colour 29, which "
                           "the HUS colour table lacks; \"Black\" was used\n"
                           "Warning: t.hus: colour record 3 names colour 255, "),
                  std::string::npos)
            << log;
    }
    // The whole file is 42 + 3 * 2 + 5 = 53 bytes, and the cases pass only its first part. Size 45
    // ends after the second record's index byte, which is enough for that colour; size 47 likewise
    // holds the third index at byte 46.
    Bytes three = hus_file({0, 0, 0, 0}, {1, 2, 3});
    struct Case {
        size_t size;
        int colours;
        const char* log;
    } cases[] = {
        {0, 0,
         "Begin reading stitches:\nWarning: t.hus ends inside its 42-byte header; no colours "
         "were read\nDone reading stitches:9\n"},
        {41, 0,
         "Begin reading stitches:\nWarning: t.hus ends inside its 42-byte header; no colours "
         "were read\nDone reading stitches:9\n"},
        {45, 2,
         "Begin reading stitches:NumStitches:0\nNumColors:3\ncolor:Blue\ncolor:Light Green\n"
         "Warning: t.hus ends inside its colour records; 2 of its 3 colours were read\n"
         "Done reading stitches:9\n"},
        {47, 3,
         "Begin reading stitches:NumStitches:0\nNumColors:3\ncolor:Blue\ncolor:Light Green\n"
         "color:Red\nDone reading stitches:9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        ScopedPattern p;
        // The buffer keeps its full length, so a reader that ignored the size would find the
        // remaining colours and fail the count.
        ASSERT_EQ(read_hus_bytes(*p, three.data(), c.size, "t.hus"), 1);
        EXPECT_EQ(p->color_count, c.colours);
        EXPECT_EQ(p->stitch_count, 9);
        EXPECT_EQ(log_text(*p), c.log);
    }
}

TEST(HusReader, ReportsAFileThatCannotBeOpened) {
    RecordingSink sink;
    ScopedPattern p;
    EXPECT_EQ(p->read_hus("/nonexistent/x.hus"), 0);
    EXPECT_EQ(sink.message, "Error opening hus file for read: /nonexistent/x.hus");
    EXPECT_EQ(log_text(*p), "Error opening hus file for read:/nonexistent/x.hus\n");
    // Unlike a damaged file, one that cannot be opened gets no placeholder.
    EXPECT_EQ(p->stitch_count, 0);
    EXPECT_EQ(last_format_error(), "No such file or directory");
}

}  // namespace

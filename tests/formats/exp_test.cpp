#include "formats/exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "report/format_error.h"
#include "support/test_support.h"

namespace {

// As a file is read: the reader, then the colour top-up every format shares.
int read(Pattern& p, const Bytes& b) {
    return read_format_bytes(p, b.data(), b.size(), "t.exp", file_format("exp"));
}

using Entry = ExpectedEntry;

TEST(ExpReader, ReadsStitchJumpAndColourRecords) {
    ScopedPattern p;
    ASSERT_EQ(read(*p, {0x0A, 0x00, 0x80, 0x02, 0xF6, 0x00, 0x80, 0x01, 0x00, 0x0A}), 1);
    expect_entries(*p, {{STITCH, 1, 0}, {JUMP, 0, 0}, {COLOR, 0, 1}, {END, 0, 1}});
    // The file carries no colours: the one block sewn gets a made-up one (the colour change
    // has no stitch after it).
    ASSERT_EQ(p->color_count, 1);
    EXPECT_STREQ(p->colors[0].description, "Random");
    EXPECT_STREQ(p->colors[0].catalog_number, "");
    EXPECT_STREQ(p->get_variable("file_name"), "t.exp");
    EXPECT_EQ(log_text(*p), "");
}

TEST(ExpReader, EscapeWithOtherSecondByteIsAStitch) {
    ScopedPattern p;
    ASSERT_EQ(read(*p, {0x80, 0x7F, 0x80, 0x04, 0x01, 0xFF}), 1);
    expect_entries(*p, {{STITCH, -12.8, 12.7}, {JUMP, -12.7, 12.6}, {END, -12.7, 12.6}});
    EXPECT_EQ(p->color_count, 1);
}

// Short and cut files: the END entry always closes the design; dropped bytes are reported.
TEST(ExpReader, ReportsRecordsCutByTheEndOfTheFile) {
    struct Case {
        Bytes bytes;
        int entries;
        int colours;          // one for a design with a stitch, none without
        const char* warning;  // nullptr: none
    } cases[] = {
        {{}, 1, 0, nullptr},
        {{0x1A}, 1, 0, nullptr},  // the writer's end byte
        {{0x0A, 0x00, 0x1A}, 2, 1, nullptr},
        {{0x05}, 1, 0, "t.exp ends inside a stitch record; the partial record was dropped"},
        {{0x0A, 0x00, 0x80, 0x01, 0x05}, 2, 1, "t.exp ends inside a colour change;"},
        {{0x80, 0x02}, 1, 0, "t.exp ends inside a jump;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        ScopedPattern p;
        ASSERT_EQ(read(*p, c.bytes), 1);
        ASSERT_EQ(p->stitch_count, c.entries);
        EXPECT_EQ(p->stitchlist[c.entries - 1].type, END);
        EXPECT_EQ(p->color_count, c.colours);  // a cut colour change adds no block
        if (c.warning) {
            EXPECT_EQ(log_text(*p).rfind(std::string("Warning: ") + c.warning, 0), 0u)
                << log_text(*p);
        } else {
            EXPECT_EQ(log_text(*p), "");
        }
    }
}

TEST(ExpReader, ReportsAFileThatCannotBeOpened) {
    RecordingSink sink;
    ScopedPattern p;
    EXPECT_EQ(p->read_exp("/nonexistent/x.exp"), 0);
    EXPECT_EQ(sink.message, "Error opening EXP file for read: /nonexistent/x.exp");
    EXPECT_EQ(log_text(*p), "Error opening EXP file for read:/nonexistent/x.exp\n");
    EXPECT_EQ(last_format_error(), "No such file or directory");
}

Bytes encode(Pattern& p) {
    Bytes b;
    EXPECT_TRUE(encode_exp(p, b));
    return b;
}

TEST(ExpWriter, RoundsHalvesUpwards) {
    struct Case {
        double x;
        int written;
    } cases[] = {{0.05, 1}, {-0.05, 0}, {-0.15, -1}, {0.04, 0}, {12.7, 127}, {-12.7, -127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ScopedPattern p;
        p->add_stitch_abs(c.x, 0, STITCH, 0);
        EXPECT_EQ(encode(*p), (Bytes{static_cast<unsigned char>(c.written & 0xFF), 0, 0x1A}));
    }
}

TEST(ExpWriter, SplitsLongMovesWithJumpsThatStayInThePattern) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(30, 0, STITCH, 0);
    EXPECT_EQ(encode(*p), (Bytes{0, 0, 0x80, 0x04, 100, 0, 0x80, 0x04, 100, 0, 100, 0, 0x1A}));
    expect_entries(*p, {{STITCH, 0, 0}, {JUMP, 10, 0}, {JUMP, 20, 0}, {STITCH, 30, 0}});

    ScopedPattern q;
    q->add_stitch_abs(0, 12.7, STITCH, 0);  // 127: one step
    q->add_stitch_abs(0, 25.5, COLOR, 0);   // 128: two
    EXPECT_EQ(encode(*q), (Bytes{0, 127, 0x80, 0x04, 0, 64, 0x80, 0x01, 0, 64, 0x1A}));
    EXPECT_EQ(q->stitch_count, 3);
}

// The one-at-a-time insertion the single pass replaces, kept as the reference.
void split_by_insertion(Pattern& p) {
    int px = 0, py = 0;
    for (int i = 0; i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        int dx = round_to_int(e.x * 10) - px, dy = round_to_int(e.y * 10) - py;
        if (std::abs(dx) > 127 || std::abs(dy) > 127) {
            int d = std::abs(dx) > std::abs(dy) ? dx : dy;
            int n = round_to_int(std::ceil(std::abs(d) / 127.0));
            double x0 = i ? p.stitchlist[i - 1].x : 0, y0 = i ? p.stitchlist[i - 1].y : 0;
            double x1 = e.x, y1 = e.y;
            for (int j = 1; j < n; ++j) {
                p.add_stitch_abs(x0 + j * (x1 - x0) / n, y0 + j * (y1 - y0) / n, JUMP, 0);
                p.move_last_stitch_to(i + j - 1);
            }
        }
        px = round_to_int(p.stitchlist[i].x * 10);
        py = round_to_int(p.stitchlist[i].y * 10);
    }
}

TEST(ExpWriter, SinglePassSplitGivesTheInsertionResult) {
    const std::vector<std::vector<Entry>> designs = {
        {{STITCH, 0, 0}, {STITCH, 100, 3}, {JUMP, -40.05, 77.77}, {COLOR, -40.05, 77.77}},
        {{STITCH, 12.75, -0.05}, {STITCH, 25.45, 12.65}, {STITCH, 0.049, 0.049}},
        // Moves after an END entry are split like the others.
        {{STITCH, 50, 0}, {END, 60, 0}, {STITCH, 200, 200}, {STITCH, -200, 0}},
        // The END entry itself needs splitting; the pass goes on to the entry after it.
        {{STITCH, 1, 1}, {END, 90, -90}, {STITCH, 300, 0}},
        {{STITCH, 1000.04, -333.33}, {STITCH, 1000.04, -333.33}, {JUMP, 0, 0}},
    };
    for (size_t k = 0; k < designs.size(); ++k) {
        SCOPED_TRACE(k);
        ScopedPattern a, b;
        for (const Entry& e : designs[k]) {
            a->add_stitch_abs(e.x, e.y, e.type, 0);
            b->add_stitch_abs(e.x, e.y, e.type, 0);
        }
        a->stitchlist[0].selected = 1;  // entries keep their own fields
        b->stitchlist[0].selected = 1;
        split_by_insertion(*a);
        encode(*b);
        ASSERT_EQ(a->stitch_count, b->stitch_count);
        for (int i = 0; i < a->stitch_count; ++i) {
            EXPECT_EQ(a->stitchlist[i].type, b->stitchlist[i].type) << i;
            EXPECT_EQ(a->stitchlist[i].x, b->stitchlist[i].x) << i;
            EXPECT_EQ(a->stitchlist[i].y, b->stitchlist[i].y) << i;
            EXPECT_EQ(a->stitchlist[i].selected, b->stitchlist[i].selected) << i;
        }
    }
}

// A design with entries after its END entry comes back where it was drawn: the move back
// from (31, 0) to the origin is 310 units, which one record cannot hold.
TEST(ExpWriter, EntriesAfterTheEndComeBackInPlace) {
    ScopedPattern p;
    for (const Entry& e :
         std::vector<Entry>{{STITCH, 30, 0}, {STITCH, 31, 0}, {END, 31, 0}, {STITCH, 0, 0}}) {
        p->add_stitch_abs(e.x, e.y, e.type, 0);
    }
    Bytes b = encode(*p);
    ScopedPattern q;
    ASSERT_EQ(read_exp_bytes(*q, b.data(), b.size(), "t.exp"), 1);
    const StitchEntry& last = q->stitchlist[q->stitch_count - 2];  // before the reader's END
    EXPECT_EQ(last.type, STITCH);
    EXPECT_NEAR(last.x, 0, 1e-9);
    EXPECT_NEAR(last.y, 0, 1e-9);
}

TEST(ExpWriter, WrittenFilesReadBack) {
    ScratchDir dir;
    std::string path = dir.path("round.exp");
    ScopedPattern p;
    const std::vector<Entry> design = {{STITCH, 1.04, -2.06}, {STITCH, 30, 4},    {JUMP, -20, 4},
                                       {COLOR, -20, 4},       {STITCH, -20, -90}, {END, -20, -90}};
    for (const Entry& e : design) p->add_stitch_abs(e.x, e.y, e.type, 0);
    ASSERT_EQ(p->write_exp(path.c_str()), 1);
    Bytes file = read_bytes(path);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back(), 0x1A);

    ScopedPattern q;
    ASSERT_EQ(q->read_exp(path.c_str()), 1);
    // Everything written comes back to the tenth; END comes back as a stitch, plus an END.
    ASSERT_EQ(q->stitch_count, p->stitch_count + 1);
    for (int i = 0; i < p->stitch_count; ++i) {
        int type = p->stitchlist[i].type;
        EXPECT_EQ(q->stitchlist[i].type, type == JUMP || type == COLOR ? type : STITCH) << i;
        EXPECT_NEAR(q->stitchlist[i].x, round_to_int(p->stitchlist[i].x * 10) / 10.0, 1e-9);
        EXPECT_NEAR(q->stitchlist[i].y, round_to_int(p->stitchlist[i].y * 10) / 10.0, 1e-9);
    }
    EXPECT_EQ(q->stitchlist[q->stitch_count - 1].type, END);
    EXPECT_EQ(q->color_count, 2);  // one colour change: two blocks, two colours
}

// EXP files carry no colours: a design with N colour changes opens with N + 1 made-up ones.
TEST(ExpReader, EveryColourBlockGetsAColour) {
    ScratchDir dir;
    const std::string path = dir.path("changes.exp");
    ScopedPattern p;
    for (int block = 0; block < 5; ++block) {
        if (block > 0) p->add_stitch_abs(block, 0, COLOR, 0);
        p->add_stitch_abs(block, 1, STITCH, 0);
    }
    p->add_stitch_abs(4, 1, END, 0);
    ASSERT_EQ(p->write_exp(path.c_str()), 1);
    ScopedPattern q;
    ASSERT_EQ(q->read_exp(path.c_str()), 1);
    ASSERT_EQ(count_type(*q, COLOR), 4);
    ASSERT_EQ(q->color_count, 5);
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(q->colors[i].description, "Random");
}

TEST(ExpWriter, RefusesAnEmptyDesignAndAnUncreatableFile) {
    ScratchDir dir;
    RecordingSink sink;
    ScopedPattern p;
    std::string path = dir.path("empty.exp");
    testing::internal::CaptureStderr();
    EXPECT_EQ(p->write_exp(path.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "No file to save\n");
    EXPECT_EQ(sink.message, "No file to save.");
    EXPECT_FALSE(file_exists(path));

    p->add_stitch_abs(1, 1, STITCH, 0);
    std::string bad = dir.path("no/such/folder.exp");
    EXPECT_EQ(p->write_exp(bad.c_str()), 0);
    EXPECT_EQ(sink.message, "Error opening EXP file for write: " + bad);
    EXPECT_EQ(last_format_error(), "No such file or directory");
    EXPECT_EQ(log_text(*p), "");
}

TEST(ExpWriter, RefusesCoordinatesBeyondTheTenthsRange) {
    ScopedPattern p;
    p->add_stitch_abs(1e12, 0, STITCH, 0);
    Bytes b;
    EXPECT_FALSE(encode_exp(*p, b));
    EXPECT_EQ(p->stitch_count, 1);
}

}  // namespace

// Text outlines from the font system, and the whole conversion on real glyphs.
#include "lettering/text_outline.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <set>
#include <utility>

#include "lettering/letter_dialog.h"
#include "platform/log_font.h"
#include "support/gui_environment.h"

namespace {

// These tests turn short strings into outlines with the default lettering font and then into
// stitch patterns, using real glyphs. GetTextPath returns a point list with a type for each point:
// the first four entries are the rectangle of the text cell, and the glyph figures follow.
// GetPathExtents measures those figures, and BuildLetteringPattern turns them into colour, jump
// and stitch entries. The walk state is shared between conversions, so the fixture resets it
// before each test.
QFont default_font() { return font_from_log_font(default_lettering_font(96)); }

// Counts the entries of one type by adding the comparison itself, which is 1 on a match and 0
// otherwise.
int count_type(const Pattern& p, int type) {
    int n = 0;
    for (int i = 0; i < p.stitch_count; ++i) n += p.stitchlist[i].type == type;
    return n;
}

class TextOutline : public ::testing::Test {
protected:
    // lettering_walk_state returns a reference to state that outlives a test. Without this reset,
    // the result of one conversion could depend on the test that ran before it.
    void SetUp() override { lettering_walk_state() = LetteringWalkState(); }
};

TEST_F(TextOutline, DefaultFontIsA48PointOutlineFont) {
    const LogFont lf = default_lettering_font(96);
    // 48 points at 96 dots per inch are 48 * 96 / 72 = 64 pixels, and at 120 they are 80. The
    // minus sign marks a character height rather than a cell height, and the pixel size below
    // drops it.
    EXPECT_EQ(lf.height, -64);
    EXPECT_EQ(default_lettering_font(120).height, -80);
    EXPECT_EQ(lf.weight, FW_NORMAL);
    EXPECT_EQ(lf.out_precision, OUT_TT_ONLY_PRECIS);
    EXPECT_EQ(lf.face_name, "Times New Roman");
    const QFont font = font_from_log_font(lf);
    EXPECT_EQ(font.pixelSize(), 64);
    EXPECT_TRUE(font.styleStrategy() & QFont::ForceOutline);
    // Whatever face the font system substitutes, it must be an outline font.
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
}

TEST_F(TextOutline, BackgroundRectangleComesFirstThenClosedFigures) {
    const TextPath path = GetTextPath(default_font(), QStringLiteral("IO"), 10, 20);
    ASSERT_GT(path.count, 4);
    ASSERT_EQ(path.points.size(), static_cast<size_t>(path.count));
    // The close flag is a bit added to the last line, so the rectangle needs four points and no
    // fifth one back at the start.
    const uint8_t rect_types[] = {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(path.types[i], rect_types[i]) << i;
    EXPECT_EQ(path.points[0].x, 10);
    EXPECT_EQ(path.points[0].y, 20);
    // Going round the rectangle, point 2 is the corner opposite point 0, so it holds the right and
    // bottom limits of the cell.
    const PathPoint cell_end = path.points[2];

    int moves = 0;
    for (int i = 4; i < path.count; ++i) {
        const uint8_t t = path.types[i];
        // No Bezier type is accepted: curves must arrive already flattened into lines.
        ASSERT_TRUE(t == PT_MOVETO || t == PT_LINETO || t == (PT_LINETO | PT_CLOSEFIGURE)) << i;
        if (t == PT_MOVETO) {
            ++moves;
            // A new figure may start only after the previous one is closed. For i = 4 the previous
            // point is the last corner of the rectangle.
            EXPECT_EQ(path.types[i - 1] & PT_CLOSEFIGURE, PT_CLOSEFIGURE) << "open figure at " << i;
        }
    }
    EXPECT_EQ(path.types[4], PT_MOVETO);
    EXPECT_EQ(path.types[path.count - 1], PT_LINETO | PT_CLOSEFIGURE);
    EXPECT_EQ(moves, 3);  // I, and the outer and inner outlines of O

    // The glyphs lie inside the text cell, below its top edge (y downwards).
    const PathRect r = GetPathExtents(path);
    EXPECT_GE(r.left, 10);
    // The rectangle starts at y = 20, so this strict comparison also shows that the extents leave
    // the rectangle out.
    EXPECT_GT(r.top, 20);
    EXPECT_LE(r.right, cell_end.x);
    EXPECT_LE(r.bottom, cell_end.y);
    EXPECT_GT(r.bottom - r.top, 30);  // a capital of a 64-pixel font
}

// The finer outline of fill and satin is the same outline in sixteenths of a pixel.
TEST_F(TextOutline, FinerUnitsGiveTheSameOutline) {
    const TextPath coarse = GetTextPath(default_font(), QStringLiteral("OS"), 3, 5);
    const TextPath fine = GetTextPath(default_font(), QStringLiteral("OS"), 3, 5, 16);
    EXPECT_EQ(coarse.units_per_pixel, 1);
    EXPECT_EQ(fine.units_per_pixel, 16);
    EXPECT_GT(fine.count, coarse.count);                   // curves are flattened finer
    EXPECT_EQ(fine.points[2].x, coarse.points[2].x * 16);  // the text cell, in the finer units
    const PathRect c = GetPathExtents(coarse), f = GetPathExtents(fine);
    // Coarse points are whole pixels, so an edge can be off by half a pixel, which is 8
    // sixteenths.
    EXPECT_NEAR(f.left, c.left * 16, 8);
    EXPECT_NEAR(f.top, c.top * 16, 8);
    EXPECT_NEAR(f.right, c.right * 16, 8);
    EXPECT_NEAR(f.bottom, c.bottom * 16, 8);
    EXPECT_EQ(outline_units_per_pixel(STYLE_RUNNING), 1);
    EXPECT_EQ(outline_units_per_pixel(STYLE_FILL), 16);
}

TEST_F(TextOutline, NoGlyphsGiveNoFigures) {
    // An empty string gives no rectangle either, while spaces still have a cell and give its four
    // points.
    EXPECT_EQ(GetTextPath(default_font(), QString(), 0, 0).count, 0);
    const TextPath spaces = GetTextPath(default_font(), QStringLiteral("   "), 0, 0);
    EXPECT_EQ(spaces.count, 4);
    const PathRect r = GetPathExtents(spaces);
    // The bitwise OR is zero only when all four sides are zero.
    EXPECT_EQ(r.left | r.top | r.right | r.bottom, 0);
    const LetteringPattern p = BuildLetteringPattern(spaces, LetteringSettings());
    // Even without figures the pattern opens with its colour entry, so it is never empty here.
    EXPECT_EQ(p->stitch_count, 1);
    EXPECT_EQ(p->stitchlist[0].type, COLOR);
}

TEST_F(TextOutline, FiguresBecomeJumpsAndTours) {
    struct Case {
        const char* text;
        int threads;
        int jumps;
    };
    // The jumps are figures times passes: O has two outlines, so two threads give 2 * 2 = 4. A
    // thread count of 0 still makes one pass.
    for (const Case c : {Case{"I", 1, 1}, Case{"O", 1, 2}, Case{"O", 2, 4}, Case{"O", 0, 2}}) {
        TextPath path = GetTextPath(default_font(), QString::fromLatin1(c.text), 0, 0);
        LetteringSettings settings;
        settings.thread_count = c.threads;
        const LetteringPattern p = BuildLetteringPattern(path, settings);
        EXPECT_EQ(p->stitchlist[0].type, COLOR) << c.text;
        EXPECT_EQ(count_type(*p, JUMP), c.jumps) << c.text << " x" << c.threads;
        // One jump means one figure stitched once, so entry 1 starts it and the last entry ends
        // it.
        if (c.jumps == 1) {
            // The last stitch closes the figure on its first point.
            const StitchEntry& jump = p->stitchlist[1];
            const StitchEntry& last = p->stitchlist[p->stitch_count - 1];
            EXPECT_EQ(jump.type, JUMP);
            EXPECT_EQ(last.x, jump.x);
            EXPECT_EQ(last.y, jump.y);
        }
        FreeTextPath(path);
    }
}

TEST_F(TextOutline, PreserveDetailsStitchesEveryScaledVertex) {
    TextPath path = GetTextPath(default_font(), QStringLiteral("S"), 0, 0);
    // The path is scaled separately from the settings, so both get the same factor of 0.5.
    ScaleTextPath(path, 0.5, 0.5);
    LetteringSettings settings;
    settings.scale_x = settings.scale_y = 0.5;
    settings.thread_count = 1;
    const LetteringPattern p = BuildLetteringPattern(path, settings);
    // Exact comparison of doubles works here because stitches must land on the scaled points
    // themselves, not near them.
    std::set<std::pair<double, double>> stitched;
    for (int i = 0; i < p->stitch_count; ++i) {
        if (p->stitchlist[i].type == STITCH)
            stitched.insert({p->stitchlist[i].x, p->stitchlist[i].y});
    }
    // The search skips the rectangle. The start of a figure is reached by a jump, which is not
    // collected, so it is found through the stitch that closes the figure.
    for (int i = 4; i < path.count; ++i) {
        EXPECT_TRUE(stitched.count({double(path.points[i].x), double(path.points[i].y)})) << i;
    }
}

}  // namespace

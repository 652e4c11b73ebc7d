// The running-stitch walk around text outlines, on outlines built in the test.
#include "lettering/walk/lettering_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Tests the walk on small hand-made outlines, where the place of a stitch can be worked out on
// paper. The table at the start drives RunTo directly, one segment at a time. Later tests pass
// whole paths to BuildLetteringPattern, then measure and scale paths, and finally append finished
// lettering to a design. RunTo leaves the distance since its last stitch in a state shared by all
// walks, so the fixture resets that state before a test, and the order of calls within a test
// matters.
struct Pt {
    double x, y;
};

// A path as the outline provider delivers it: the background rectangle, then the figures.
TextPath make_path(const std::vector<std::vector<PathPoint>>& figures, bool closed = true) {
    TextPath path;
    const PathPoint rect[4] = {{0, 0}, {100, 0}, {100, 80}, {0, 80}};
    const uint8_t rect_types[4] = {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE};
    for (int i = 0; i < 4; ++i) {
        path.points.push_back(rect[i]);
        path.types.push_back(rect_types[i]);
    }
    for (const auto& figure : figures) {
        for (size_t i = 0; i < figure.size(); ++i) {
            path.points.push_back(figure[i]);
            uint8_t type = i == 0 ? PT_MOVETO : PT_LINETO;
            // Only the last point of a figure gets the close flag. Without it the figure is left
            // open, and the builder has to supply the side back to the start.
            if (closed && i + 1 == figure.size()) type |= PT_CLOSEFIGURE;
            path.types.push_back(type);
        }
    }
    // The count is stored apart from the vectors and must agree with their size.
    path.count = static_cast<int>(path.points.size());
    return path;
}

// Sides of 10 give a perimeter of 40, which the spacing tests rely on.
const std::vector<PathPoint> SQUARE = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<PathPoint> INNER = {{3, 3}, {6, 3}, {6, 6}};

std::vector<int> indices_of(const Pattern& p, int type) {
    std::vector<int> found;
    for (int i = 0; i < p.stitch_count; ++i) {
        if (p.stitchlist[i].type == type) found.push_back(i);
    }
    return found;
}

// Searches the entries from `from` up to but not including `to`, and compares coordinates exactly.
// It suits points the walk stops on, not those it reaches by adding up steps.
bool has_stitch_at(const Pattern& p, int from, int to, double x, double y) {
    for (int i = from; i < to; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type == STITCH && e.x == x && e.y == y) return true;
    }
    return false;
}

class LetteringWalk : public ::testing::Test {
protected:
    // The carry would otherwise pass from one test to the next and shift the first stitches there.
    void SetUp() override { lettering_walk_state() = LetteringWalkState(); }
};

// ---- RunTo

struct RunStep {
    double x, y;
    int exact;
    double carry;  // expected return value
};

struct RunCase {
    const char* name;
    double stitch_length;
    // Without that entry the walk has no last position to start from and begins at the origin.
    bool origin_entry;  // the pattern holds one entry at (0, 0) before the walk
    std::vector<RunStep> steps;
    std::vector<Pt> stitches;  // every entry the walk appends, in order
};

// In the corner case the first segment, 2.5 long, is stitched at 0, 1 and 2 and leaves a carry of
// 0.5. The next stitch is therefore due 1 - 0.5 = 0.5 past the corner, at (2.5, 0.5), and the one
// after it at (2.5, 1.5). With exact set, the walk adds a stitch on the target itself and the
// carry becomes 0.
const RunCase RUN_CASES[] = {
    {"ThreeStitchesThenCarry", 1.0, true, {{2.5, 0, 0, 0.5}}, {{0, 0}, {1, 0}, {2, 0}}},
    {"CarryContinuesAcrossCorner",
     1.0,
     true,
     {{2.5, 0, 0, 0.5}, {2.5, 2, 0, 0.5}},
     {{0, 0}, {1, 0}, {2, 0}, {2.5, 0.5}, {2.5, 1.5}}},
    {"ExactStopsOnTarget",
     1.0,
     true,
     {{2.5, 0, 0, 0.5}, {2.5, 2, 1, 0}},
     {{0, 0}, {1, 0}, {2, 0}, {2.5, 0.5}, {2.5, 1.5}, {2.5, 2}}},
    // Ending exactly on a target leaves no carry: the next walk starts again from the last
    // stitch (1, 0), not from the target (2, 0).
    {"EvenEndRestartsFromLastStitch",
     1.0,
     true,
     {{2, 0, 0, 0}, {1, 2, 0, 0}},
     {{0, 0}, {1, 0}, {1, 0}, {1, 1}}},
    {"EmptyPatternStartsAtOrigin", 2.0, false, {{0, 3, 1, 0}}, {{0, 0}, {0, 2}, {0, 3}}},
    {"ExactOnSamePointAfterStop", 1.0, true, {{0, 1, 1, 0}, {0, 1, 1, 0}}, {{0, 0}, {0, 1}}},
    {"ZeroLengthStitchesNothing", 0.0, true, {{5, 0, 1, 0}}, {}},
    {"NegativeLengthStitchesNothing", -1.0, true, {{5, 0, 0, 0}}, {}},
    {"NanLengthStitchesNothing",
     std::numeric_limits<double>::quiet_NaN(),
     true,
     {{5, 0, 1, 0}},
     {}},
};

// Taking the fixture as a base brings in its reset, so each table row starts without a carry.
class RunToTable : public LetteringWalk, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunToTable, AppendsStitchesAndReturnsCarry) {
    const RunCase& c = GetParam();
    ScopedPattern p;
    if (c.origin_entry) p->add_stitch_abs(0, 0, JUMP, 1);
    const int before = p->stitch_count;
    LetteringSettings settings;
    settings.stitch_length = c.stitch_length;
    // The steps of a row must run in order on one pattern, since each starts from the last stitch
    // and the carry of the one before.
    for (const RunStep& step : c.steps) {
        EXPECT_DOUBLE_EQ(RunTo(*p, step.x, step.y, step.exact, settings), step.carry);
    }
    ASSERT_EQ(p->stitch_count - before, static_cast<int>(c.stitches.size()));
    for (size_t i = 0; i < c.stitches.size(); ++i) {
        const StitchEntry& e = p->stitchlist[before + i];
        EXPECT_EQ(e.type, STITCH) << i;
        EXPECT_EQ(e.selected, 1) << i;
        EXPECT_NEAR(e.x, c.stitches[i].x, 1e-12) << i;
        EXPECT_NEAR(e.y, c.stitches[i].y, 1e-12) << i;
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Walk, RunToTable, ::testing::ValuesIn(RUN_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LetteringWalk, RunToFarFromOriginWithTinyStepTerminates) {
    ScopedPattern p;
    p->add_stitch_abs(1e300, 0, JUMP, 1);
    LetteringSettings settings;
    // 1e290 divided into steps of 1e-300 would be 1e590 stitches, far beyond the largest double,
    // about 1.8e308. The walk must give up instead of looping or counting that high.
    settings.stitch_length = 1e-300;
    RunTo(*p, 1e300, 1e290, 0, settings);
    EXPECT_LT(p->stitch_count, 10);
}

// ---- BuildLetteringPattern

TEST_F(LetteringWalk, PatternStartsWithItsColourAndColorEntry) {
    LetteringSettings settings;
    settings.text_color = 0x123456;
    const LetteringPattern p = BuildLetteringPattern(make_path({SQUARE}), settings);
    ASSERT_EQ(p->color_count, 1);
    EXPECT_EQ(p->colors[0].rgb, 0x123456);
    EXPECT_STREQ(p->colors[0].description, "Text Color");
    EXPECT_STREQ(p->colors[0].catalog_number, "");
    EXPECT_EQ(p->variable_count, 0);
    ASSERT_GT(p->stitch_count, 2);
    EXPECT_EQ(p->stitchlist[0].type, COLOR);
    EXPECT_EQ(p->stitchlist[0].x, 0);
    EXPECT_EQ(p->stitchlist[0].y, 0);
    // All entries, the colour change included, come out selected, so the new text can be told from
    // the rest of a design.
    for (int i = 0; i < p->stitch_count; ++i) EXPECT_EQ(p->stitchlist[i].selected, 1) << i;
    // Every conversion with figures ends on an exact stop.
    EXPECT_EQ(lettering_walk_state().run_carry, 0);
}

TEST_F(LetteringWalk, OnePassGivesOneJumpPerFigureEndingOnItsStart) {
    LetteringSettings settings;
    settings.thread_count = 1;
    const LetteringPattern p = BuildLetteringPattern(make_path({SQUARE, INNER}), settings);
    const std::vector<int> jumps = indices_of(*p, JUMP);
    ASSERT_EQ(jumps.size(), 2u);
    EXPECT_EQ(p->stitchlist[jumps[0]].x, 0);
    EXPECT_EQ(p->stitchlist[jumps[1]].x, 3);
    EXPECT_EQ(p->stitchlist[jumps[1]].y, 3);
    // The entry just before the second jump is the last stitch of the square, which must be back
    // on the square's first point.
    const StitchEntry& before_second = p->stitchlist[jumps[1] - 1];
    EXPECT_EQ(before_second.x, 0);
    EXPECT_EQ(before_second.y, 0);
    const StitchEntry& last = p->stitchlist[p->stitch_count - 1];
    EXPECT_EQ(last.x, 3);
    EXPECT_EQ(last.y, 3);
}

TEST_F(LetteringWalk, ThreadCountRepeatsEachFigureAfterAJumpAtItsFirstPoint) {
    struct Case {
        int threads;
        size_t jumps_per_figure;
    };
    // Thread counts below 1 act like 1: both 0 and -4 still give one tour of each figure.
    for (const Case c : {Case{2, 2}, Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-4, 1}}) {
        LetteringSettings settings;
        settings.thread_count = c.threads;
        const LetteringPattern p = BuildLetteringPattern(make_path({SQUARE, INNER}), settings);
        const std::vector<int> jumps = indices_of(*p, JUMP);
        ASSERT_EQ(jumps.size(), 2 * c.jumps_per_figure) << c.threads;
        for (size_t k = 0; k < jumps.size(); ++k) {
            // The jumps come figure by figure, with all tours of the square before the first of
            // the inner triangle. With two threads, jumps 0 and 1 belong to the square and 2 and 3
            // to the triangle.
            const PathPoint first = k < c.jumps_per_figure ? SQUARE[0] : INNER[0];
            EXPECT_EQ(p->stitchlist[jumps[k]].x, first.x) << c.threads << " jump " << k;
            EXPECT_EQ(p->stitchlist[jumps[k]].y, first.y) << c.threads << " jump " << k;
        }
        // Each tour of a figure stitches the same number of entries.
        if (c.jumps_per_figure > 1) {
            // The distance between two jumps is the length of the tour between them. With two or
            // more threads, jumps 0 to 2 enclose the first two tours of the square.
            EXPECT_EQ(jumps[1] - jumps[0], jumps[2] - jumps[1]) << c.threads;
        }
    }
}

TEST_F(LetteringWalk, PreserveDetailsPutsAStitchOnEveryVertex) {
    LetteringSettings settings;
    // Along the first side, stitches fall at 0, 3, 6 and 9, and the corner at 10 gets one of its
    // own.
    settings.stitch_length = 3.0;  // does not divide the sides
    settings.thread_count = 1;
    const LetteringPattern p = BuildLetteringPattern(make_path({SQUARE, INNER}), settings);
    const std::vector<int> jumps = indices_of(*p, JUMP);
    ASSERT_EQ(jumps.size(), 2u);
    for (const PathPoint& v : SQUARE) {
        EXPECT_TRUE(has_stitch_at(*p, jumps[0], jumps[1], v.x, v.y)) << v.x << "," << v.y;
    }
    for (const PathPoint& v : INNER) {
        // The last figure has no jump after it, so its range runs to the end of the pattern.
        EXPECT_TRUE(has_stitch_at(*p, jumps[1], p->stitch_count, v.x, v.y)) << v.x << "," << v.y;
    }
    // Each figure's walk begins with a zero-length stitch on its first point.
    for (int j : jumps) {
        EXPECT_EQ(p->stitchlist[j + 1].type, STITCH);
        EXPECT_EQ(p->stitchlist[j + 1].x, p->stitchlist[j].x);
        EXPECT_EQ(p->stitchlist[j + 1].y, p->stitchlist[j].y);
    }
}

TEST_F(LetteringWalk, WithoutDetailsTheSecondTourContinuesTheSpacing) {
    LetteringSettings settings;
    // The default thread count gives two tours, which this test needs in order to compare the
    // second with the first.
    settings.stitch_length = 3.5;  // no corner of the 40 mm perimeter falls on a stitch
    settings.preserve_details = 0;
    const LetteringPattern p = BuildLetteringPattern(make_path({SQUARE}), settings);
    const std::vector<int> jumps = indices_of(*p, JUMP);
    ASSERT_EQ(jumps.size(), 2u);
    // Stitches fall at 7 and then at 10.5 along the outline, which is (10, 0.5), so the corner at
    // 10 is passed over.
    EXPECT_FALSE(has_stitch_at(*p, jumps[0] + 2, jumps[1], 10, 0));
    // The first tour's stitches fall at 0, 3.5, ..., 38.5 along the outline.
    const StitchEntry& end_first = p->stitchlist[jumps[1] - 1];
    // 38.5 is 30 for three sides plus 8.5 down the last one, from (0, 10) to (0, 1.5).
    EXPECT_NEAR(end_first.x, 0, 1e-9);
    EXPECT_NEAR(end_first.y, 1.5, 1e-9);
    // The second tour carries the remaining 2 mm over from the first.
    const StitchEntry& second_start = p->stitchlist[jumps[1] + 1];
    // The first tour ends 40 - 38.5 = 1.5 after its last stitch, so the next one is due 3.5 - 1.5
    // = 2 along the first side. The jump in between must not clear the carry.
    EXPECT_NEAR(second_start.x, 2, 1e-9);
    EXPECT_NEAR(second_start.y, 0, 1e-9);
    const StitchEntry& last = p->stitchlist[p->stitch_count - 1];
    // The final tour stops exactly on the start, although the tour before it did not.
    EXPECT_EQ(last.x, 0);
    EXPECT_EQ(last.y, 0);
}

TEST_F(LetteringWalk, OpenFiguresAreClosedExactly) {
    LetteringSettings settings;
    settings.thread_count = 1;
    // With details off, corners get no stitches of their own, so a stitch on the first point comes
    // from closing the figure and not from keeping its vertices.
    settings.preserve_details = 0;
    const LetteringPattern p =
        BuildLetteringPattern(make_path({SQUARE, INNER}, /*closed=*/false), settings);
    const std::vector<int> jumps = indices_of(*p, JUMP);
    ASSERT_EQ(jumps.size(), 2u);
    EXPECT_EQ(p->stitchlist[jumps[1] - 1].x, 0);
    EXPECT_EQ(p->stitchlist[jumps[1] - 1].y, 0);
    EXPECT_EQ(p->stitchlist[p->stitch_count - 1].x, 3);
    EXPECT_EQ(p->stitchlist[p->stitch_count - 1].y, 3);
}

TEST_F(LetteringWalk, NothingToStitchGivesColourAndColorEntryOnly) {
    TextPath empty;
    TextPath rectangle_only = make_path({});
    TextPath square = make_path({SQUARE});
    LetteringSettings ok;
    LetteringSettings zero = ok, negative = ok, nan = ok;
    zero.stitch_length = 0;
    negative.stitch_length = -2;
    // NaN needs its own case because comparisons such as `length <= 0` are false for it.
    nan.stitch_length = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        const TextPath* path;
        const LetteringSettings* settings;
    };
    // A value that no conversion here would leave behind, so any write to the carry shows.
    lettering_walk_state().run_carry = 0.25;
    for (const Case c :
         {Case{"no path", &empty, &ok}, Case{"rectangle only", &rectangle_only, &ok},
          Case{"zero length", &square, &zero}, Case{"negative length", &square, &negative},
          Case{"nan length", &square, &nan}}) {
        const LetteringPattern p = BuildLetteringPattern(*c.path, *c.settings);
        // The one entry is the colour change. Refused settings and empty paths still give a valid
        // pattern, not a missing one.
        EXPECT_EQ(p->stitch_count, 1) << c.name;
        EXPECT_EQ(p->stitchlist[0].type, COLOR) << c.name;
        EXPECT_EQ(p->color_count, 1) << c.name;
        // The walk state is left as it was.
        EXPECT_EQ(lettering_walk_state().run_carry, 0.25) << c.name;
    }
}

// ---- Extents and scaling

TEST_F(LetteringWalk, ExtentsCoverTheGlyphPointsOnly) {
    // Without figures the extents are zero; if the background rectangle counted, the right side
    // would be 100.
    EXPECT_EQ(GetPathExtents(make_path({})).right, 0);
    // The sides come from different figures: left -2 from the second, the other three from the
    // first.
    const PathRect r = GetPathExtents(make_path({{{5, 7}, {12, 3}, {9, 20}}, {{-2, 8}, {4, 4}}}));
    EXPECT_EQ(r.left, -2);
    EXPECT_EQ(r.top, 3);
    EXPECT_EQ(r.right, 12);
    EXPECT_EQ(r.bottom, 20);
}

TEST_F(LetteringWalk, ScalingTruncatesTowardZeroAndStaysInRange) {
    TextPath path = make_path({{{15, -15}, {19, 29}, {-7, 2}}});
    ScaleTextPath(path, 0.1, 0.1);
    EXPECT_EQ(path.points[1].x, 10);  // the rectangle is scaled too
    EXPECT_EQ(path.points[4].x, 1);
    // -1.5 becomes -1; rounding down would give -2. In the same way 1.9 becomes 1, 2.9 becomes 2
    // and -0.7 becomes 0.
    EXPECT_EQ(path.points[4].y, -1);
    EXPECT_EQ(path.points[5].x, 1);
    EXPECT_EQ(path.points[5].y, 2);
    EXPECT_EQ(path.points[6].x, 0);
    // Works on the points already scaled above. NaN gives 0, while -1 and 2 times 1e300 are held
    // at the smallest and largest int, since converting such a double to int directly is
    // undefined.
    ScaleTextPath(path, std::numeric_limits<double>::quiet_NaN(), 1e300);
    EXPECT_EQ(path.points[4].x, 0);
    // Written as a subtraction because 2147483648 does not fit in an int, so its negation would
    // have a wider type.
    EXPECT_EQ(path.points[4].y, -2147483647 - 1);
    EXPECT_EQ(path.points[5].y, 2147483647);
    FreeTextPath(path);
    EXPECT_EQ(path.count, 0);
    EXPECT_TRUE(path.points.empty());
}

// ---- Appending to a design

TEST_F(LetteringWalk, AppendPlacesTheCellCornerAtThePositionWithYFlipped) {
    ScopedPattern design;
    design->add_color(0xff, "Red", "12");
    design->add_stitch_abs(1, 1, STITCH, 1);
    design->add_stitch_abs(5, 7, STITCH, 0);
    ScopedPattern lettering;
    lettering->add_color(0x00ff00, "Text Color", "");
    lettering->add_stitch_abs(0, 0, COLOR, 1);
    lettering->add_stitch_abs(2, 3, JUMP, 1);
    lettering->add_stitch_abs(4, 3, STITCH, 1);

    const StitchEntry& current = design->stitchlist[1];
    AppendLettering(*design, *lettering, current.x, current.y);

    ASSERT_EQ(design->stitch_count, 5);
    // With the corner at (5, 7), x is added and y subtracted: (2, 3) becomes (7, 4) and (4, 3)
    // becomes (9, 4).
    const Pt expected[] = {{5, 7}, {7, 4}, {9, 4}};
    const int types[] = {COLOR, JUMP, STITCH};
    for (int i = 0; i < 3; ++i) {
        const StitchEntry& e = design->stitchlist[2 + i];
        EXPECT_EQ(e.type, types[i]);
        EXPECT_EQ(e.x, expected[i].x);
        EXPECT_EQ(e.y, expected[i].y);
        EXPECT_EQ(e.selected, 1);
    }
    EXPECT_EQ(design->stitchlist[0].selected, 1);  // earlier selections stay
    EXPECT_EQ(design->stitchlist[1].selected, 0);
    ASSERT_EQ(design->color_count, 2);
    EXPECT_EQ(design->colors[1].rgb, 0x00ff00);
    EXPECT_STREQ(design->colors[1].description, "Text Color");

    // A design that ends with END keeps it last, on the last letter stitch.
    design->add_stitch_abs(9, 4, END, 0);
    // The second copy goes in at indices 5 to 7, before END, which moves from index 5 to 8. Its
    // position changes from (9, 4) to that of the last letter stitch: (4, 3) placed at the origin
    // is (4, -3).
    AppendLettering(*design, *lettering, 0, 0);
    ASSERT_EQ(design->stitch_count, 9);
    EXPECT_EQ(design->stitchlist[5].type, COLOR);
    EXPECT_EQ(design->stitchlist[7].type, STITCH);
    EXPECT_EQ(design->stitchlist[8].type, END);
    EXPECT_EQ(design->stitchlist[8].x, 4);
    EXPECT_EQ(design->stitchlist[8].y, -3);
}

// The text's block is the one its colour change opens: on an empty design that is block 1,
// and on a design whose last colour change has no stitch after it, the block after that.
TEST_F(LetteringWalk, AppendedTextIsSewnInItsOwnColour) {
    ScopedPattern lettering;
    lettering->add_color(0x00ff00, "Text Color", "");
    lettering->add_stitch_abs(0, 0, COLOR, 1);
    lettering->add_stitch_abs(4, 3, STITCH, 1);
    struct Case {
        const char* what;
        int design_colour_changes;  // after one stitch; 0: an empty design
        int colours_after;
    } cases[] = {{"empty design", -1, 2}, {"one block", 0, 2}, {"final colour change", 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedPattern design;
        // -1 leaves the design empty; 0 or more gives it a red block with one stitch, followed by
        // that many colour changes.
        if (c.design_colour_changes >= 0) {
            design->add_color(0xff, "Red", "");
            design->add_stitch_abs(1, 1, STITCH, 0);
        }
        for (int i = 0; i < c.design_colour_changes; ++i) design->add_stitch_abs(1, 1, COLOR, 0);
        AppendLettering(*design, *lettering, 0, 0);
        ASSERT_EQ(design->color_count, c.colours_after);
        // Follows the design as it is sewn: the block number rises at every colour change and is
        // the index into the colours.
        int block = 0;
        for (int i = 0; i < design->stitch_count; ++i) {
            block += design->stitchlist[i].type == COLOR;
            // The design's own stitch was added unselected, so the selected ones are those of the
            // text.
            if (design->stitchlist[i].type == STITCH && design->stitchlist[i].selected) {
                EXPECT_EQ(design->colors[block].rgb, 0x00ff00);
            }
        }
    }
}

}  // namespace

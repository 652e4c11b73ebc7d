// Remove Short Stitches: short stitches join the next one, the ends of every run stay, the
// selection limits it, the current stitch follows its entry, and undo gives the design back.
#include "pattern/short_stitches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pattern/edit_record.h"
#include "pattern/transform.h"
#include "support/design_snapshot.h"

namespace {

struct Point {
    double x;
    int type;
};

// Entries along the x axis.
void build(Pattern& p, const std::vector<Point>& points) {
    for (const Point& e : points) p.add_stitch_abs(e.x, 0, e.type, 0);
}

std::vector<double> xs(const Pattern& p) {
    std::vector<double> out;
    for (int i = 0; i < p.stitch_count; ++i) out.push_back(p.stitchlist[i].x);
    return out;
}

}  // namespace

TEST(RemoveShortStitches, TableOfRuns) {
    struct Case {
        const char* name;
        std::vector<Point> in;
        std::vector<double> out;
        int removed;
    };
    const Case cases[] = {
        {"a short stitch joins the next", {{0, STITCH}, {0.1, STITCH}, {2, STITCH}}, {0, 2}, 1},
        {"short steps add up",
         {{0, STITCH}, {0.1, STITCH}, {0.2, STITCH}, {0.35, STITCH}, {1, STITCH}},
         {0, 0.35, 1},
         2},
        {"the last short stitch joins the one before",
         {{0, STITCH}, {1, STITCH}, {1.1, STITCH}, {1.2, STITCH}},
         {0, 1.2},
         2},
        {"a run of one short stitch stays", {{0, STITCH}, {0.1, STITCH}}, {0, 0.1}, 0},
        {"after a jump the needle starts again",
         {{0, STITCH}, {5, JUMP}, {5, STITCH}, {5.1, STITCH}, {7, STITCH}},
         {0, 5, 5, 7},
         1},
        {"a trim ends the run",
         {{0, STITCH}, {2, STITCH}, {2.1, TRIM}, {2.1, STITCH}, {4, STITCH}},
         {0, 2, 2.1, 2.1, 4},
         0},
        {"long enough stays", {{0, STITCH}, {0.3, STITCH}, {0.6, STITCH}}, {0, 0.3, 0.6}, 0},
    };
    for (const Case& c : cases) {
        ScopedPattern p;
        build(*p, c.in);
        EXPECT_EQ(remove_short_stitches(*p, MIN_STITCH_MM), c.removed) << c.name;
        EXPECT_EQ(xs(*p), c.out) << c.name;
    }
}

TEST(RemoveShortStitches, SelectionLengthCurrentStitchAndUndo) {
    ScopedPattern p;
    build(*p, {{0, STITCH},
               {0.1, STITCH},
               {1, STITCH},
               {1.1, STITCH},
               {3, STITCH},
               {3.5, STITCH},
               {6, STITCH}});
    p->set_selected(3, 1);
    p->current_stitch = 5;
    const DesignSnapshot before(*p);
    EditRecord record;
    record.begin(*p);
    // Only the selected short stitch goes, though the first is as short.
    EXPECT_EQ(remove_short_stitches(*p, 0.3, &record), 1);
    record.end(*p);
    EXPECT_EQ(xs(*p), (std::vector<double>{0, 0.1, 1, 3, 3.5, 6}));
    EXPECT_EQ(p->current_stitch, 4);  // still the entry at 3.5
    record.undo(*p);
    EXPECT_EQ(difference(before, DesignSnapshot(*p)), "");

    // A length of one millimetre takes the 0.5 mm stitch too; the current one goes with it and
    // hands over to the next entry kept.
    p->clear_selection();
    EXPECT_EQ(remove_short_stitches(*p, 1.0), 3);
    EXPECT_EQ(xs(*p), (std::vector<double>{0, 1, 3, 6}));
    EXPECT_EQ(p->current_stitch, 3);
    EXPECT_EQ(remove_short_stitches(*p, 0), 0);
}

// Turning, mirroring, resizing and moving: a table of designs through every edit, held to the
// positions an independent formula gives (exact on the tenth-millimetre grid for quarter turns
// and mirrors, within 0.05 mm otherwise), with types, colours, trims and the selection kept,
// and undo giving back the design bit for bit.
#include "pattern/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "pattern/edit_record.h"
#include "support/design_snapshot.h"

namespace {

// Entries read from whole tenths the way the DST reader sums them (so they drift in the last
// bits), with every entry type, a trim among them, and two colours.
void grid_design(Pattern& p) {
    p.add_color(0x2040ff, "Red", "R1");
    p.add_color(0x10c020, "Green", "G7");
    const int moves[][3] = {{13, 7, JUMP},  {0, 0, STITCH},  {25, 3, STITCH}, {-4, 31, STITCH},
                            {17, -9, TRIM}, {3, 3, STITCH},  {0, 0, COLOR},   {-60, 5, JUMP},
                            {1, 1, STITCH}, {9, 40, STITCH}, {2, -1, STITCH}, {0, 0, END}};
    for (const auto& m : moves) p.add_stitch_rel(m[0] / 10.0, m[1] / 10.0, m[2], 0);
}

// The same shape at positions no file holds.
void free_design(Pattern& p) {
    grid_design(p);
    for (int i = 0; i < p.stitch_count; ++i) {
        p.stitchlist[i].x = p.stitchlist[i].x * 1.37 + 0.0123;
        p.stitchlist[i].y = p.stitchlist[i].y * 0.91 - 0.0456;
    }
}

// The grid design with entries 2 to 5 selected: only they move.
void selected_design(Pattern& p) {
    grid_design(p);
    for (int i = 2; i <= 5; ++i) p.set_selected(i, 1);
}

struct Design {
    const char* name;
    std::function<void(Pattern&)> make;
    bool grid;
};

const Design kDesigns[] = {
    {"grid", grid_design, true},
    {"free", free_design, false},
    {"selection", selected_design, true},
};

// What an edit does to a point, given the centre of what moves; `exact` for the edits that
// keep the grid.
struct Edit {
    const char* name;
    std::function<bool(Pattern&, EditRecord*)> run;
    std::function<DesignPoint(DesignPoint, DesignPoint)> expected;  // (point, centre)
    bool exact;
};

const double kAngle = 30 * SYSTEM_PI / 180;

const Edit kEditTable[] = {
    {"turn left", [](Pattern& p, EditRecord* r) { return rotate_design(p, 90, r); },
     [](DesignPoint v, DesignPoint c) {
         return DesignPoint{c.x - (v.y - c.y), c.y + (v.x - c.x)};
     },
     true},
    {"turn right", [](Pattern& p, EditRecord* r) { return rotate_design(p, -90, r); },
     [](DesignPoint v, DesignPoint c) {
         return DesignPoint{c.x + (v.y - c.y), c.y - (v.x - c.x)};
     },
     true},
    {"half turn", [](Pattern& p, EditRecord* r) { return rotate_design(p, 180, r); },
     [](DesignPoint v, DesignPoint c) {
         return DesignPoint{2 * c.x - v.x, 2 * c.y - v.y};
     },
     true},
    {"30 degrees", [](Pattern& p, EditRecord* r) { return rotate_design(p, 30, r); },
     [](DesignPoint v, DesignPoint c) {
         const double dx = v.x - c.x, dy = v.y - c.y;
         return DesignPoint{c.x + dx * std::cos(kAngle) - dy * std::sin(kAngle),
                            c.y + dx * std::sin(kAngle) + dy * std::cos(kAngle)};
     },
     false},
    {"mirror horizontally",
     [](Pattern& p, EditRecord* r) { return mirror_design(p, MIRROR_HORIZONTAL, r); },
     [](DesignPoint v, DesignPoint c) {
         return DesignPoint{2 * c.x - v.x, v.y};
     },
     true},
    {"mirror vertically",
     [](Pattern& p, EditRecord* r) { return mirror_design(p, MIRROR_VERTICAL, r); },
     [](DesignPoint v, DesignPoint c) {
         return DesignPoint{v.x, 2 * c.y - v.y};
     },
     true},
    {"resize 150 %", [](Pattern& p, EditRecord* r) { return resize_design(p, 1.5, 1.5, r); },
     [](DesignPoint v, DesignPoint c) {
         return DesignPoint{c.x + (v.x - c.x) * 1.5, c.y + (v.y - c.y) * 1.5};
     },
     false},
    {"resize unlocked", [](Pattern& p, EditRecord* r) { return resize_design(p, 0.5, 2, r); },
     [](DesignPoint v, DesignPoint c) {
         return DesignPoint{c.x + (v.x - c.x) * 0.5, c.y + (v.y - c.y) * 2};
     },
     false},
    {"move", [](Pattern& p, EditRecord* r) { return move_design(p, 1.2, -3.4, r); },
     [](DesignPoint v, DesignPoint) {
         return DesignPoint{v.x + 1.2, v.y - 3.4};
     },
     true},
};

long long tenths(double mm) { return std::llround(mm * 10); }

class EveryTransform : public ::testing::TestWithParam<std::tuple<Design, Edit>> {};

}  // namespace

TEST_P(EveryTransform, MovesWhatItShouldWhereItShouldAndUndoes) {
    const Design& design = std::get<0>(GetParam());
    const Edit& edit = std::get<1>(GetParam());
    ScopedPattern p;
    design.make(*p);
    const DesignSnapshot before(*p);
    const BoundingBox box = transform_extents(*p);
    const DesignPoint centre{(box.left + box.right) / 2, (box.bottom + box.top) / 2};

    EditRecord record;
    record.begin(*p);
    ASSERT_TRUE(edit.run(*p, &record));
    record.end(*p);
    const DesignSnapshot after(*p);

    ASSERT_EQ(after.entries.size(), before.entries.size());
    EXPECT_EQ(after.colors, before.colors);
    const bool selection = design.make != nullptr && std::string(design.name) == "selection";
    // A quarter turn may move the centre half a tenth to stay on the grid; the shape is exact.
    const bool turn = std::string(edit.name).find("turn") != std::string::npos;
    DesignPoint shift{0, 0};
    bool shift_known = false;
    for (size_t i = 0; i < before.entries.size(); ++i) {
        const StitchEntry& was = before.entries[i];
        const StitchEntry& now = after.entries[i];
        EXPECT_EQ(now.type, was.type) << i;
        EXPECT_EQ(now.selected, was.selected) << i;
        if (selection && !was.selected) {
            EXPECT_TRUE(same_entry(now, was)) << "unselected entry " << i << " moved";
            continue;
        }
        const DesignPoint want = edit.expected({was.x, was.y}, centre);
        if (edit.exact && design.grid) {
            // Whole tenths, exactly as a reader makes them.
            EXPECT_EQ(now.x, static_cast<double>(tenths(now.x)) / 10.0) << i;
            EXPECT_EQ(now.y, static_cast<double>(tenths(now.y)) / 10.0) << i;
            if (!shift_known) {
                shift = {now.x - want.x, now.y - want.y};
                shift_known = true;
                EXPECT_LE(std::fabs(shift.x), turn ? 0.05 + 1e-9 : 1e-9);
                EXPECT_LE(std::fabs(shift.y), turn ? 0.05 + 1e-9 : 1e-9);
            }
            EXPECT_EQ(tenths(now.x), tenths(want.x + shift.x)) << i;
            EXPECT_EQ(tenths(now.y), tenths(want.y + shift.y)) << i;
        } else {
            EXPECT_NEAR(now.x, want.x, 0.05 + 1e-9) << i;
            EXPECT_NEAR(now.y, want.y, 0.05 + 1e-9) << i;
        }
    }

    record.undo(*p);
    EXPECT_EQ(difference(before, DesignSnapshot(*p)), "");
    record.redo(*p);
    EXPECT_EQ(difference(after, DesignSnapshot(*p)), "");
}

INSTANTIATE_TEST_SUITE_P(Transforms, EveryTransform,
                         ::testing::Combine(::testing::ValuesIn(kDesigns),
                                            ::testing::ValuesIn(kEditTable)),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param).name) + "_" +
                                                std::get<1>(info.param).name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// Odd and even sizes in tenths, so that the quarter turns must move the centre half a tenth.
TEST(QuarterTurns, ComposeExactlyOnTheGrid) {
    for (int width : {40, 41}) {
        for (int height : {30, 33}) {
            ScopedPattern p;
            p->add_stitch_abs(0.3, -0.2, STITCH, 0);
            p->add_stitch_abs((3 + width) / 10.0, 0.5, STITCH, 0);
            p->add_stitch_abs(1.1, (height - 2) / 10.0, STITCH, 0);
            const DesignSnapshot start(*p);
            const BoundingBox box = p->pattern_extents();

            rotate_design(*p, 90);
            const BoundingBox turned = p->pattern_extents();
            EXPECT_EQ(tenths(turned.width()), tenths(box.height()));
            EXPECT_EQ(tenths(turned.height()), tenths(box.width()));
            rotate_design(*p, 90);
            ScopedPattern half;
            for (const StitchEntry& e : start.entries) half->add_stitch_abs(e.x, e.y, e.type, 0);
            rotate_design(*half, 180);
            EXPECT_EQ(difference(DesignSnapshot(*half), DesignSnapshot(*p)), "")
                << width << " x " << height << ": two quarter turns are not a half turn";
            rotate_design(*p, 90);
            rotate_design(*p, -90);
            rotate_design(*p, 270);
            rotate_design(*p, -270);
            rotate_design(*p, 180);
            mirror_design(*p, MIRROR_HORIZONTAL);
            mirror_design(*p, MIRROR_HORIZONTAL);
            mirror_design(*p, MIRROR_VERTICAL);
            mirror_design(*p, MIRROR_VERTICAL);
            for (size_t i = 0; i < start.entries.size(); ++i) {
                EXPECT_EQ(tenths(p->stitchlist[i].x), tenths(start.entries[i].x));
                EXPECT_EQ(tenths(p->stitchlist[i].y), tenths(start.entries[i].y));
            }
        }
    }
}

TEST(Rotate, FullTurnsAndNoDesignChangeNothing) {
    ScopedPattern p;
    EXPECT_FALSE(rotate_design(*p, 90));
    EXPECT_FALSE(mirror_design(*p, MIRROR_VERTICAL));
    p->add_stitch_abs(1, 2, STITCH, 0);
    p->add_stitch_abs(3, 5, STITCH, 0);
    const DesignSnapshot before(*p);
    EXPECT_FALSE(rotate_design(*p, 360));
    EXPECT_FALSE(rotate_design(*p, -720));
    EXPECT_FALSE(rotate_design(*p, NAN));
    EXPECT_FALSE(resize_design(*p, 0, 1));
    EXPECT_FALSE(resize_design(*p, 1, INFINITY));
    EXPECT_EQ(difference(before, DesignSnapshot(*p)), "");
}

// An exact width in the program is the same width in a file of tenths: both edges on the grid.
TEST(Resize, ToAnExactWidthLandsOnTheGrid) {
    ScopedPattern p;
    grid_design(*p);
    const BoundingBox box = p->pattern_extents();
    for (double width : {100.0, 37.3, 12.9}) {
        ScopedPattern q;
        grid_design(*q);
        const double f = width / box.width();
        ASSERT_TRUE(resize_design(*q, f, f));
        const BoundingBox now = q->pattern_extents();
        EXPECT_EQ(tenths(now.right) - tenths(now.left), tenths(width));
        EXPECT_NEAR(now.height(), box.height() * f, 0.1);
        EXPECT_NEAR((now.left + now.right) / 2, (box.left + box.right) / 2, 0.05 + 1e-9);
    }
}

TEST(Resize, ReportsWhatItDoesToTheStitches) {
    ScopedPattern p;
    // Stitches of 10 mm, 0.2 mm and 4 mm; the stitch after the jump is where sewing restarts.
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(10, 0, STITCH, 0);
    p->add_stitch_abs(10, 0.2, STITCH, 0);
    p->add_stitch_abs(50, 50, JUMP, 0);
    p->add_stitch_abs(50, 50.05, STITCH, 0);
    p->add_stitch_abs(54, 50.05, STITCH, 0);
    const ResizeReport same = resize_report(*p, 1, 1);
    EXPECT_EQ(same.stitches, 3);
    EXPECT_DOUBLE_EQ(same.longest, 10);
    EXPECT_NEAR(same.shortest, 0.2, 1e-12);
    EXPECT_EQ(same.too_long, 0);
    EXPECT_EQ(same.too_short, 1);

    const ResizeReport doubled = resize_report(*p, 2, 2);
    EXPECT_NEAR(doubled.width, 108, 1e-9);
    EXPECT_NEAR(doubled.height, 100.1, 1e-9);
    EXPECT_NEAR(doubled.longest, 20, 1e-9);
    EXPECT_NEAR(doubled.shortest, 0.4, 1e-9);
    EXPECT_EQ(doubled.too_long, 1);
    EXPECT_EQ(doubled.too_long_before, 0);
    EXPECT_EQ(doubled.too_short, 0);
    EXPECT_EQ(doubled.too_short_before, 1);

    // Narrower only: the 4 mm stitch becomes 0.2 mm, the 10 mm one 0.5 mm.
    const ResizeReport squeezed = resize_report(*p, 0.05, 1);
    EXPECT_EQ(squeezed.too_short, 2);
    EXPECT_NEAR(squeezed.longest, 0.5, 1e-9);
}

TEST(Move, FirstStitchToTheOrigin) {
    ScopedPattern p;
    p->add_stitch_abs(5, 5, JUMP, 0);
    p->add_stitch_abs(2.3, -1.7, STITCH, 1);
    p->add_stitch_abs(4.3, 0.3, STITCH, 0);
    ASSERT_TRUE(first_stitch_to_origin(*p));
    EXPECT_EQ(p->stitchlist[1].x, 0);
    EXPECT_EQ(p->stitchlist[1].y, 0);
    EXPECT_EQ(p->stitchlist[2].x, 2);
    EXPECT_EQ(p->stitchlist[2].y, 2);
    EXPECT_EQ(p->stitchlist[0].x, 2.7);  // the whole design moved, not only the selection
    EXPECT_EQ(p->stitchlist[1].selected, 1);
    EXPECT_FALSE(first_stitch_to_origin(*p));
}

/*
 * Checks the editing operations of Pattern and the geometry of BoundingBox on tiny designs with
 * coordinates worked out by hand. A typical test fills a ScopedPattern, sets current_stitch or the
 * selection directly, runs one operation and compares the entries left in stitchlist. Many
 * fixtures place entry i at x = i, so an entry's x tells which original it was after deletions and
 * insertions have shifted the indices. The second half covers edits driven by mouse and keys,
 * where the current entry, the selection and the pick mode decide what happens. The edits are
 * called without an EditRecord, so only their direct effect on the design is checked here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pattern/pattern.h"

namespace {

// A pattern of STITCH entries at (i, 0) unless given points.
void fill_line(Pattern& p, int n) {
    // The x value serves as the entry's identity: the tests read it back to see which entry now
    // sits at an index, so it must stay unique and equal to i.
    for (int i = 0; i < n; ++i) p.add_stitch_abs(i, 0, STITCH, 0);
}

}  // namespace

// Removing index 2 shifts later entries down by one, so current 4 must become 3 to go on naming
// the entry at x = 4. When the current entry itself is removed, the index stays.
TEST(Editing, DeleteStitchKeepsTheCurrentEntry) {
    ScopedPattern p;
    fill_line(*p, 5);
    p->current_stitch = 4;
    EXPECT_EQ(p->delete_stitch(2), 4);
    EXPECT_EQ(p->current_stitch, 3);
    EXPECT_EQ(p->stitchlist[2].x, 3);

    ScopedPattern q;
    fill_line(*q, 5);
    q->current_stitch = 2;
    q->delete_stitch(2);
    EXPECT_EQ(q->current_stitch, 2);  // now the entry that followed
}

// The last entry is taken out and put in at the given index, not swapped with the one there: after
// the move to 0 the former entries 0, 1, 2 sit at 1, 2, 3, hence x = i - 1.
TEST(Editing, MoveLastStitchInserts) {
    ScopedPattern p;
    fill_line(*p, 3);
    p->add_stitch_abs(9, 9, JUMP, 0);
    p->move_last_stitch_to(0);
    ASSERT_EQ(p->stitch_count, 4);
    EXPECT_EQ(p->stitchlist[0].x, 9);
    EXPECT_EQ(p->stitchlist[0].type, JUMP);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(p->stitchlist[i].x, i - 1);
    p->move_last_stitch_to(3);  // the last index leaves the order unchanged
    EXPECT_EQ(p->stitchlist[3].x, 2);
}

// The current index drops by the number of selected entries ahead of it. With 1 and 2 selected,
// current 3 loses two and becomes 1, while current 2, itself deleted, loses one and lands on the
// survivor at x = 3.
TEST(Editing, DeleteSelectedFollowsTheCurrentEntry) {
    struct Case {
        int current;
        int expected_current;
    } cases[] = {{1, 1}, {3, 1}, {0, 0}, {2, 1}};
    for (const Case& c : cases) {
        ScopedPattern p;
        fill_line(*p, 4);
        p->set_selected(1, 1);
        p->set_selected(2, 1);
        p->current_stitch = c.current;
        p->delete_selected_stitches();
        ASSERT_EQ(p->stitch_count, 2);
        EXPECT_EQ(p->stitchlist[0].x, 0);
        EXPECT_EQ(p->stitchlist[1].x, 3);
        EXPECT_EQ(p->current_stitch, c.expected_current) << "current " << c.current;
    }
    // With nothing left the current index must come down to 0: two of the deleted entries were
    // ahead of current 2.
    ScopedPattern all;
    fill_line(*all, 4);
    for (int i = 0; i < 4; ++i) all->set_selected(i, 1);
    all->current_stitch = 2;
    all->delete_selected_stitches();
    EXPECT_EQ(all->stitch_count, 0);
    EXPECT_EQ(all->current_stitch, 0);
}

// Top is the largest y and bottom the smallest, so the height is 2 - (-4) = 6. The jump counts
// towards the extents like a stitch, and an empty pattern has width 0.
TEST(Editing, Extents) {
    ScopedPattern p;
    EXPECT_EQ(p->pattern_extents().width(), 0);
    p->add_stitch_abs(1, 2, STITCH, 0);
    p->add_stitch_abs(3, -4, JUMP, 0);
    BoundingBox b = p->pattern_extents();
    EXPECT_EQ(b.left, 1);
    EXPECT_EQ(b.top, 2);
    EXPECT_EQ(b.right, 3);
    EXPECT_EQ(b.bottom, -4);
    EXPECT_EQ(b.width(), 2);
    EXPECT_EQ(b.height(), 6);
}

// In lines mode a selected entry brings the start of its line, so the box runs from (5, 5) to (7,
// 9). The first entry stays out because the line from it leads into an unselected entry. Points
// mode sees (7, 9) alone.
TEST(Editing, SelectedExtentsIncludeTheLineIntoASelectedEntry) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(5, 5, STITCH, 0);
    p->add_stitch_abs(7, 9, STITCH, 1);
    BoundingBox lines = p->selected_extents(LINES_MODE);
    EXPECT_EQ(lines.left, 5);
    EXPECT_EQ(lines.bottom, 5);
    EXPECT_EQ(lines.right, 7);
    EXPECT_EQ(lines.top, 9);
    BoundingBox points = p->selected_extents(POINTS_MODE);
    EXPECT_EQ(points.left, 7);
    EXPECT_EQ(points.width(), 0);
    p->clear_selection();
    EXPECT_EQ(p->count_selected(), 0);
    EXPECT_EQ(p->selected_extents(LINES_MODE).width(), 0);
}

// The extents are 100 by 0, so the diagonal is 100 and the tolerance 5. The distance must be
// strictly below it: 4.9 hits and 5.0 misses. At (50, 4.9) the line is near, but points mode
// measures to the entries, 50 away.
TEST(Editing, HitTestToleranceIsFivePercentOfTheDiagonal) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(100, 0, STITCH, 0);
    EXPECT_EQ(p->find_nearest_stitch(50, 4.9, POINTS_MODE), -1);
    EXPECT_EQ(p->find_nearest_stitch(100, 4.9, POINTS_MODE), 1);
    EXPECT_EQ(p->find_nearest_stitch(100, 5.0, POINTS_MODE), -1);
}

// Repeating the same query gives a different answer, so the result depends on the call before it,
// and the order of these four calls matters. This lets a user reach entries stacked on one point.
TEST(Editing, HitTestCyclesThroughEntriesAtOnePoint) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    for (int i = 0; i < 3; ++i) p->add_stitch_abs(5, 5, STITCH, 0);
    p->add_stitch_abs(10, 10, STITCH, 0);
    int a = p->find_nearest_stitch(5, 5, POINTS_MODE);
    int b = p->find_nearest_stitch(5, 5, POINTS_MODE);
    int c = p->find_nearest_stitch(5, 5, POINTS_MODE);
    int d = p->find_nearest_stitch(5, 5, POINTS_MODE);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    EXPECT_EQ(d, a);
    for (int i : {a, b, c}) EXPECT_TRUE(i >= 1 && i <= 3);
    // Adding 3 before the remainder covers the wrap: from 3 on to 1 gives (1 - 3 + 3) % 3 = 1. The
    // test leaves open which of the three comes first.
    EXPECT_EQ((b - a + 3) % 3, 1);  // cyclic order
}

// A line is named by the entry it ends at. Both ends are about 7.1 away from the query point,
// beyond the tolerance of about 2.5, so only the midpoint can produce this hit.
TEST(Editing, HitTestInLinesModeUsesMidpoints) {
    ScopedPattern p;
    for (int i = 0; i < 6; ++i) p->add_stitch_abs(i * 10, (i % 2) * 10, STITCH, 0);
    // Middle of the line from entry 3 (30, 10) to entry 4 (40, 0).
    EXPECT_EQ(p->find_nearest_stitch(35, 5, LINES_MODE), 4);
}

// One point has a diagonal of 0, hence a tolerance of 0, and under the strict comparison even a
// distance of 0 is no hit.
TEST(Editing, SinglePointDesignFindsNothing) {
    ScopedPattern p;
    p->add_stitch_abs(2, 2, STITCH, 0);
    EXPECT_EQ(p->find_nearest_stitch(2, 2, POINTS_MODE), -1);
    ScopedPattern empty;
    EXPECT_EQ(empty->find_nearest_stitch(0, 0, POINTS_MODE), -1);
}

TEST(Editing, IntegerExtentsTruncateTowardZero) {
    ScopedPattern p;
    p->update_integer_extents();
    // An empty pattern gets the extents 0 to 1 on both axes, not a box of zero size.
    EXPECT_EQ(p->int_min_x, 0);
    EXPECT_EQ(p->int_min_y, 0);
    EXPECT_EQ(p->int_max_x, 1);
    EXPECT_EQ(p->int_max_y, 1);
    p->add_stitch_abs(-0.5, 2.7, STITCH, 0);
    p->add_stitch_abs(3.9, -1.2, STITCH, 0);
    p->update_integer_extents();
    // Rounding down would give -1 here and -2 for the next value; truncation turns -0.5 into 0 and
    // -1.2 into -1.
    EXPECT_EQ(p->int_min_x, 0);
    EXPECT_EQ(p->int_min_y, -1);
    EXPECT_EQ(p->int_max_x, 3);
    EXPECT_EQ(p->int_max_y, 2);
    p->flip_vertical();  // y becomes 3 - y
    EXPECT_NEAR(p->stitchlist[0].y, 0.3, 1e-12);
    EXPECT_NEAR(p->stitchlist[1].y, 4.2, 1e-12);
}

TEST(Editing, ScaleAboutTheOrigin) {
    ScopedPattern p;
    p->add_stitch_abs(10, -5, STITCH, 0);
    p->scale = 1.0;
    p->scale_pattern(1.2);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].x, 12);
    EXPECT_DOUBLE_EQ(p->stitchlist[0].y, -6);
    // Scaling changes the coordinates only. A caller that wants the scale field to follow must
    // update it itself.
    EXPECT_EQ(p->scale, 1.0);
}

TEST(BoundingBoxTest, ContainsAndSegmentRejection) {
    BoundingBox b{0, 10, 10, 0};
    EXPECT_TRUE(b.contains(0, 0));
    EXPECT_TRUE(b.contains(10, 10));
    EXPECT_FALSE(b.contains(10.01, 5));
    // Left and right, and top and bottom, are swapped against the box above, so contains cannot
    // rely on left being the smaller side.
    BoundingBox flipped{10, 0, 0, 10};  // either order of the sides
    EXPECT_TRUE(flipped.contains(5, 5));
    // The two rejected segments lie wholly beyond one side, left of the box and then above it. The
    // last segment has both ends outside too, but beyond different sides, and it crosses the box
    // from (1, 10) to (10, 1).
    EXPECT_FALSE(b.may_intersect_segment(-5, 0, -1, 10));
    EXPECT_FALSE(b.may_intersect_segment(0, 11, 10, 12));
    EXPECT_TRUE(b.may_intersect_segment(-5, 5, 15, 5));
    EXPECT_TRUE(b.may_intersect_segment(-1, 12, 12, -1));
}

// ---- the edits the view's mouse and keys make

namespace {

std::vector<int> selected_indices(const Pattern& p) {
    // The indices come out in ascending order, so they compare directly with the expected lists.
    std::vector<int> s;
    for (int i = 0; i < p.stitch_count; ++i)
        if (p.stitchlist[i].selected) s.push_back(i);
    return s;
}

// Entries with the given types at (i, 0).
void fill_types(Pattern& p, const std::vector<int>& types) {
    int i = 0;
    for (int type : types) p.add_stitch_abs(i++, 0, type, 0);
}

}  // namespace

TEST(ViewEdits, StepCurrentStitchWrapsAtBothEnds) {
    const struct {
        int current, step, expected;
    } cases[] = {{0, -1, 4}, {4, 1, 0}, {2, 1, 3}, {2, -1, 1}};
    for (const auto& c : cases) {
        ScopedPattern p;
        fill_line(*p, 5);
        p->current_stitch = c.current;
        p->step_current_stitch(c.step);
        EXPECT_EQ(p->current_stitch, c.expected) << c.current << " " << c.step;
    }
}

TEST(ViewEdits, DeleteCurrentStitchTakesTheLastWhenPastTheEnd) {
    const struct {
        int count, current;
        bool deleted;
        int count_after, current_after;
        double gone_x;  // -1: nothing gone
    } cases[] = {
        {5, 2, true, 4, 2, 2},  // the current goes; current designates the next
        {5, 5, true, 4, 5, 4},  // past the end: the last goes, current stays
        {5, -1, false, 5, -1, -1},
        {0, 0, false, 0, 0, -1},
    };
    // Current 5 stays 5 though only four entries remain, so the index may lie beyond the count
    // afterwards. A negative index or an empty pattern deletes nothing and returns false.
    for (const auto& c : cases) {
        ScopedPattern p;
        fill_line(*p, c.count);
        p->current_stitch = c.current;
        EXPECT_EQ(p->delete_current_stitch(), c.deleted) << c.current;
        ASSERT_EQ(p->stitch_count, c.count_after);
        EXPECT_EQ(p->current_stitch, c.current_after);
        for (int i = 0; i < p->stitch_count; ++i) EXPECT_NE(p->stitchlist[i].x, c.gone_x);
    }
}

TEST(ViewEdits, InsertMidpointHalvesTheLineIntoTheEntry) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(4, 8, JUMP, 0);
    // Both rounds insert at index 1, so the second halves the line the first made: (0, 0) to (4,
    // 8) gives (2, 4), then (1, 2). The new entry is a STITCH even though the line led into a
    // jump, which ends up at index 3.
    for (double x : {2.0, 1.0}) {
        ASSERT_TRUE(p->insert_midpoint(1));
        EXPECT_EQ(p->stitchlist[1].x, x);
        EXPECT_EQ(p->stitchlist[1].y, 2 * x);
        EXPECT_EQ(p->stitchlist[1].type, STITCH);
    }
    EXPECT_EQ(p->stitch_count, 4);
    EXPECT_EQ(p->stitchlist[3].type, JUMP);
    EXPECT_FALSE(p->insert_midpoint(0));  // no line into the first entry
    EXPECT_FALSE(p->insert_midpoint(4));
    EXPECT_EQ(p->stitch_count, 4);
}

// The new entry goes in at current + 1, so -1 puts it at the front and 4 of 5 appends. The empty
// pattern is the exception: current 0 gives index 0, since there is no entry to follow.
TEST(ViewEdits, InsertStitchAfterCurrentMakesItCurrent) {
    const struct {
        int count, current, inserted;
    } cases[] = {{0, 0, 0}, {5, 2, 3}, {5, 4, 5}, {5, -1, 0}};
    for (const auto& c : cases) {
        ScopedPattern p;
        fill_line(*p, c.count);
        p->current_stitch = c.current;
        p->insert_stitch_after_current(7.5, -2);
        ASSERT_EQ(p->stitch_count, c.count + 1);
        EXPECT_EQ(p->current_stitch, c.inserted) << c.count << " " << c.current;
        EXPECT_EQ(p->stitchlist[c.inserted].x, 7.5);
        EXPECT_EQ(p->stitchlist[c.inserted].y, -2);
        EXPECT_EQ(p->stitchlist[c.inserted].type, STITCH);
    }
}

// The coordinates are offsets, not a target: (1, 0) moved by (0.5, 2) becomes (1.5, 2). Index 3
// equals the count and is already outside.
TEST(ViewEdits, MoveStitchIgnoresIndicesOutsideThePattern) {
    ScopedPattern p;
    fill_line(*p, 3);
    p->move_stitch(1, 0.5, 2);
    p->move_stitch(3, 9, 9);
    p->move_stitch(-1, 9, 9);
    EXPECT_EQ(p->stitchlist[1].x, 1.5);
    EXPECT_EQ(p->stitchlist[1].y, 2);
    EXPECT_EQ(p->stitchlist[0].x, 0);
    EXPECT_EQ(p->stitchlist[2].x, 2);
}

// The jumps keep the neighbouring lines in shape: the line into entry 3 still has its old length
// and direction, starting at (2, 0) + (1, 2) = (3, 2), and the line into 5 still starts at (4, 0).
// The jumps themselves are not selected.
TEST(ViewEdits, MoveSelectionInLinesModeJoinsTheBlockWithJumps) {
    ScopedPattern p;
    fill_line(*p, 8);
    p->set_selected(3, 1);
    p->set_selected(4, 1);
    p->move_selection(1, 2, LINES_MODE);
    // 0 1 2, a jump to where 2 lies after the move, 3 and 4 moved, a jump back to 4's old
    // position, 5 6 7.
    const struct {
        double x, y;
        int type;
        bool selected;
    } expected[] = {{0, 0, STITCH, false}, {1, 0, STITCH, false}, {2, 0, STITCH, false},
                    {3, 2, JUMP, false},   {4, 2, STITCH, true},  {5, 2, STITCH, true},
                    {4, 0, JUMP, false},   {5, 0, STITCH, false}, {6, 0, STITCH, false},
                    {7, 0, STITCH, false}};
    ASSERT_EQ(p->stitch_count, 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(p->stitchlist[i].x, expected[i].x) << i;
        EXPECT_EQ(p->stitchlist[i].y, expected[i].y) << i;
        EXPECT_EQ(p->stitchlist[i].type, expected[i].type) << i;
        EXPECT_EQ(p->stitchlist[i].selected != 0, expected[i].selected) << i;
    }
}

// A block needs a jump at an end only where a stitch line joins it to an unselected neighbour. Two
// separate blocks with stitches on both sides therefore add 2 + 2 = 4, and a selection of the
// whole pattern adds none.
TEST(ViewEdits, MoveSelectionAddsJumpsOnlyBetweenStitches) {
    const struct {
        const char* name;
        std::vector<int> types;
        std::vector<int> selected;
        int pick, added;
    } cases[] = {
        {"points mode never adds", {STITCH, STITCH, STITCH, STITCH}, {1, 2}, POINTS_MODE, 0},
        {"a block opened by a jump, followed by a jump",
         {STITCH, JUMP, STITCH, JUMP, STITCH},
         {1, 2},
         LINES_MODE,
         0},
        {"everything selected", {STITCH, STITCH, STITCH}, {0, 1, 2}, LINES_MODE, 0},
        {"two blocks", {STITCH, STITCH, STITCH, STITCH, STITCH, STITCH}, {1, 4}, LINES_MODE, 4},
    };
    for (const auto& c : cases) {
        ScopedPattern p;
        fill_types(*p, c.types);
        for (int i : c.selected) p->set_selected(i, 1);
        const int before = p->stitch_count;
        p->move_selection(10, 0, c.pick);
        EXPECT_EQ(p->stitch_count, before + c.added) << c.name;
        // The offset of 10 exceeds the largest original x, 5, so x >= 10 marks a moved entry. Only
        // selected entries are counted because an added jump can lie there as well.
        int moved = 0;
        for (int i = 0; i < p->stitch_count; ++i)
            if (p->stitchlist[i].selected) moved += p->stitchlist[i].x >= 10;
        EXPECT_EQ(moved, static_cast<int>(c.selected.size())) << c.name;
    }
}

TEST(ViewEdits, SelectInBoxInLinesModeNeedsTheLineInside) {
    const struct {
        BoundingBox box;
        int pick;
        std::vector<int> expected;
    } cases[] = {
        {{0.5, 1, 3.5, -1}, POINTS_MODE, {1, 2, 3}},
        {{0.5, 1, 3.5, -1}, LINES_MODE, {2, 3}},  // entry 1's line starts at 0, outside
        {{-1, 1, 1, -1}, LINES_MODE, {0, 1}},     // entry 0's line starts at the origin
        {{-1, 1, 1, -1}, 0, {}},                  // no pick mode, nothing
    };
    for (const auto& c : cases) {
        ScopedPattern p;
        // The entry at 10 lies outside all the boxes and must never be picked.
        for (double x : {0, 1, 2, 3, 10}) p->add_stitch_abs(x, 0, STITCH, 0);
        p->select_in_box(c.box, c.pick);
        EXPECT_EQ(selected_indices(*p), c.expected) << c.box.left << " " << c.pick;
    }
    ScopedPattern kept;  // the box only adds to the selection
    fill_line(*kept, 5);
    kept->set_selected(4, 1);
    kept->select_in_box(BoundingBox{-0.5, 1, 0.5, -1}, POINTS_MODE);
    EXPECT_EQ(selected_indices(*kept), (std::vector<int>{0, 4}));
}

// The run reaches back to the jump or colour entry that opens it and forward to just before the
// next one. Index 3 thus gives 1 to 4, stopping at the COLOR at 5, and index 0 stands alone before
// the JUMP. Indices outside the pattern select nothing.
TEST(ViewEdits, SelectRunTakesTheStitchesWithTheirOpeningEntry) {
    const struct {
        int index;
        std::vector<int> expected;
    } cases[] = {{3, {1, 2, 3, 4}}, {1, {1, 2, 3, 4}}, {0, {0}}, {7, {5, 6, 7}}, {-1, {}}, {8, {}}};
    for (const auto& c : cases) {
        ScopedPattern p;
        fill_types(*p, {STITCH, JUMP, STITCH, STITCH, STITCH, COLOR, STITCH, STITCH});
        p->select_run(c.index);
        EXPECT_EQ(selected_indices(*p), c.expected) << c.index;
    }
}

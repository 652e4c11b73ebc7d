#include <gtest/gtest.h>

#include "pattern/pattern.h"

namespace {

// A pattern of STITCH entries at (i, 0) unless given points.
void fill_line(Pattern& p, int n) {
    for (int i = 0; i < n; ++i) p.add_stitch_abs(i, 0, STITCH, 0);
}

}  // namespace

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
    ScopedPattern all;
    fill_line(*all, 4);
    for (int i = 0; i < 4; ++i) all->set_selected(i, 1);
    all->current_stitch = 2;
    all->delete_selected_stitches();
    EXPECT_EQ(all->stitch_count, 0);
    EXPECT_EQ(all->current_stitch, 0);
}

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

TEST(Editing, HitTestToleranceIsFivePercentOfTheDiagonal) {
    ScopedPattern p;
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(100, 0, STITCH, 0);
    EXPECT_EQ(p->find_nearest_stitch(50, 4.9, POINTS_MODE), -1);
    EXPECT_EQ(p->find_nearest_stitch(100, 4.9, POINTS_MODE), 1);
    EXPECT_EQ(p->find_nearest_stitch(100, 5.0, POINTS_MODE), -1);
}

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
    EXPECT_EQ((b - a + 3) % 3, 1);  // cyclic order
}

TEST(Editing, HitTestInLinesModeUsesMidpoints) {
    ScopedPattern p;
    for (int i = 0; i < 6; ++i) p->add_stitch_abs(i * 10, (i % 2) * 10, STITCH, 0);
    // Middle of the line from entry 3 (30, 10) to entry 4 (40, 0).
    EXPECT_EQ(p->find_nearest_stitch(35, 5, LINES_MODE), 4);
}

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
    EXPECT_EQ(p->int_min_x, 0);
    EXPECT_EQ(p->int_min_y, 0);
    EXPECT_EQ(p->int_max_x, 1);
    EXPECT_EQ(p->int_max_y, 1);
    p->add_stitch_abs(-0.5, 2.7, STITCH, 0);
    p->add_stitch_abs(3.9, -1.2, STITCH, 0);
    p->update_integer_extents();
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
    EXPECT_EQ(p->scale, 1.0);
}

TEST(BoundingBoxTest, ContainsAndSegmentRejection) {
    BoundingBox b{0, 10, 10, 0};
    EXPECT_TRUE(b.contains(0, 0));
    EXPECT_TRUE(b.contains(10, 10));
    EXPECT_FALSE(b.contains(10.01, 5));
    BoundingBox flipped{10, 0, 0, 10};  // either order of the sides
    EXPECT_TRUE(flipped.contains(5, 5));
    EXPECT_FALSE(b.may_intersect_segment(-5, 0, -1, 10));
    EXPECT_FALSE(b.may_intersect_segment(0, 11, 10, 12));
    EXPECT_TRUE(b.may_intersect_segment(-5, 5, 15, 5));
    EXPECT_TRUE(b.may_intersect_segment(-1, 12, 12, -1));
}

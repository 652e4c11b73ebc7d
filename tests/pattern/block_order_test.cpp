// The colour order: the overlap test (held to a plain all-pairs test on random blocks), moving
// and deleting a block with its thread, and Merge Same Colors, which never puts a block under
// one that was sewn over it. Every edit is taken back bit for bit.
#include "pattern/block_order.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "pattern/block_overlap.h"
#include "pattern/edit_record.h"
#include "pattern/thread_blocks.h"
#include "support/design_snapshot.h"
#include "support/test_support.h"

namespace {

const int32_t kPalette[] = {0x0000c0, 0x00a000, 0xc00000, 0x808080};

struct BlockSpec {
    int thread;  // index into kPalette
    std::vector<DesignPoint> points;
};

// Block 0 starts with a jump to its first point, each later block with a colour change where
// the needle stands and a jump; an END closes the design. Each block's thread is its own entry.
void build(Pattern& p, const std::vector<BlockSpec>& blocks) {
    for (size_t b = 0; b < blocks.size(); ++b) {
        const BlockSpec& s = blocks[b];
        p.add_color(kPalette[s.thread], ("Thread " + std::to_string(s.thread)).c_str(),
                    std::to_string(s.thread).c_str());
        if (b > 0) {
            const StitchEntry& last = p.stitchlist[p.stitch_count - 1];
            p.add_stitch_abs(last.x, last.y, COLOR, 0);
        }
        p.add_stitch_abs(s.points[0].x, s.points[0].y, JUMP, 0);
        for (const DesignPoint& d : s.points) p.add_stitch_abs(d.x, d.y, STITCH, 0);
    }
    const StitchEntry& last = p.stitchlist[p.stitch_count - 1];
    p.add_stitch_abs(last.x, last.y, END, 0);
}

std::vector<DesignPoint> square(double x, double y, double side) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
}

// Each block as (thread colour, its stitches' points), in sewing order.
std::vector<std::pair<int32_t, std::vector<std::pair<double, double>>>> blocks_of(
    const Pattern& p) {
    std::vector<ThreadBlock> blocks;
    thread_blocks(p, blocks);
    std::vector<std::pair<int32_t, std::vector<std::pair<double, double>>>> out;
    for (size_t b = 0; b < blocks.size(); ++b) {
        out.push_back({block_rgb(p, static_cast<int>(b)), {}});
        for (int i = blocks[b].first; i < blocks[b].end; ++i)
            if (p.stitchlist[i].type == STITCH)
                out.back().second.emplace_back(p.stitchlist[i].x, p.stitchlist[i].y);
    }
    return out;
}

// Runs `edit` under a record, then checks that undo and redo give the two designs back.
template <typename Edit>
void check_undo(Pattern& p, Edit edit) {
    const DesignSnapshot before(p);
    EditRecord record;
    record.begin(p);
    edit(p, record);
    record.end(p);
    const DesignSnapshot after(p);
    record.undo(p);
    EXPECT_EQ(difference(before, DesignSnapshot(p)), "");
    record.redo(p);
    EXPECT_EQ(difference(after, DesignSnapshot(p)), "");
}

}  // namespace

TEST(SegmentsIntersect, TableOfCases) {
    struct Case {
        const char* name;
        ThreadSegment a, b;
        bool meet;
    };
    const Case cases[] = {
        {"crossing", {0, 0, 4, 4}, {0, 4, 4, 0}, true},
        {"touching at an end", {0, 0, 2, 0}, {2, 0, 2, 5}, true},
        {"an end on the other's middle", {0, 0, 4, 0}, {2, 0, 2, 3}, true},
        {"along each other", {0, 0, 4, 0}, {3, 0, 6, 0}, true},
        {"on one line, apart", {0, 0, 1, 0}, {2, 0, 3, 0}, false},
        {"parallel", {0, 0, 4, 0}, {0, 0.01, 4, 0.01}, false},
        {"a point on a segment", {1, 1, 1, 1}, {0, 0, 2, 2}, true},
        {"a point beside it", {1, 1.001, 1, 1.001}, {0, 0, 2, 2}, false},
        {"apart, boxes meeting", {0, 0, 4, 4}, {3, 0, 4, 0.5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(segments_intersect(c.a, c.b), c.meet) << c.name;
        EXPECT_EQ(segments_intersect(c.b, c.a), c.meet) << c.name << " (swapped)";
    }
}

TEST(BlocksOverlap, BoxesFirstThenTheSegments) {
    ScopedPattern p;
    build(*p, {{0, square(0, 0, 10)},
               {1, square(3, 3, 4)},                   // inside the ring: boxes meet, threads not
               {2, {{-2, 5}, {12, 5}}},                // across the ring
               {3, {{20, 20}, {25, 20}, {25, 22}}}});  // far away
    std::vector<ThreadBlock> b;
    thread_blocks(*p, b);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_FALSE(blocks_overlap(*p, b[0], b[1]));
    EXPECT_TRUE(blocks_overlap(*p, b[0], b[2]));
    EXPECT_TRUE(blocks_overlap(*p, b[1], b[2]));
    EXPECT_FALSE(blocks_overlap(*p, b[0], b[3]));
    EXPECT_FALSE(blocks_overlap(*p, b[2], b[3]));
}

// The grid finds exactly what comparing every pair of segments finds.
TEST(BlocksOverlap, AgreesWithEveryPairOnRandomBlocks) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0, 30), step(-2, 2);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<BlockSpec> specs;
        for (int b = 0; b < 2; ++b) {
            BlockSpec s{b, {}};
            DesignPoint at{coordinate(random) + 15 * b, coordinate(random)};
            const int n = 1 + static_cast<int>(random() % 60);
            for (int k = 0; k < n; ++k) {
                s.points.push_back(at);
                at = {at.x + step(random), at.y + step(random)};
            }
            specs.push_back(s);
        }
        ScopedPattern p;
        build(*p, specs);
        std::vector<ThreadBlock> blocks;
        thread_blocks(*p, blocks);
        std::vector<ThreadSegment> a, b;
        block_segments(*p, blocks[0], a);
        block_segments(*p, blocks[1], b);
        bool brute = false;
        for (const ThreadSegment& s : a)
            for (const ThreadSegment& t : b) brute |= segments_intersect(s, t);
        EXPECT_EQ(blocks_overlap(*p, blocks[0], blocks[1]), brute) << "trial " << trial;
    }
}

TEST(MergeSameColors, MovesABlockUpPastBlocksItDoesNotTouch) {
    ScopedPattern p;
    build(*p, {{0, square(0, 0, 10)}, {1, square(20, 0, 5)}, {0, square(0, 20, 10)}});
    const auto before = blocks_of(*p);
    check_undo(*p, [](Pattern& q, EditRecord& r) { EXPECT_EQ(merge_same_colors(q, &r), 1); });
    const auto after = blocks_of(*p);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(p->color_count, 2);
    // The two blue squares are one block now, the grey one follows with its own thread.
    EXPECT_EQ(after[0].first, kPalette[0]);
    auto blue = before[0].second;
    blue.insert(blue.end(), before[2].second.begin(), before[2].second.end());
    EXPECT_EQ(after[0].second, blue);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(count_type(*p, COLOR), 1);
    EXPECT_EQ(p->stitchlist[p->stitch_count - 1].type, END);
}

TEST(MergeSameColors, LeavesTheOrderWhenABlockBetweenOverlaps) {
    ScopedPattern p;
    // The green line crosses the second blue square: blue would end up under green.
    build(*p, {{0, square(0, 0, 10)}, {1, {{-5, 25}, {15, 25}}}, {0, square(0, 20, 10)}});
    const DesignSnapshot before(*p);
    EXPECT_EQ(merge_same_colors(*p), 0);
    EXPECT_EQ(difference(before, DesignSnapshot(*p)), "");
}

TEST(MergeSameColors, ChainsOfBlocks) {
    ScopedPattern p;
    // Blue, grey, blue, grey, blue, in columns that never touch: one block of each thread.
    build(*p, {{0, square(0, 0, 5)},
               {1, square(10, 0, 5)},
               {0, square(0, 10, 5)},
               {1, square(10, 10, 5)},
               {0, square(0, 20, 5)}});
    EXPECT_EQ(merge_same_colors(*p), 3);
    const auto after = blocks_of(*p);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].first, kPalette[0]);
    EXPECT_EQ(after[0].second.size(), 15u);
    EXPECT_EQ(after[1].first, kPalette[1]);
    EXPECT_EQ(merge_same_colors(*p), 0);
}

TEST(MoveBlock, EveryBlockKeepsItsThread) {
    ScopedPattern p;
    build(*p, {{0, square(0, 0, 5)}, {1, square(10, 0, 5)}, {2, square(20, 0, 5)}});
    const auto before = blocks_of(*p);
    check_undo(*p, [](Pattern& q, EditRecord& r) { EXPECT_TRUE(move_block(q, 2, 0, &r)); });
    const auto after = blocks_of(*p);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[2]);
    EXPECT_EQ(after[1], before[0]);
    EXPECT_EQ(after[2], before[1]);
    // The first block has no colour change of its own; the old first one gained one.
    EXPECT_NE(p->stitchlist[0].type, COLOR);
    EXPECT_EQ(count_type(*p, COLOR), 2);
    EXPECT_EQ(p->stitchlist[p->stitch_count - 1].type, END);
    // The END stands where the needle stopped.
    EXPECT_EQ(p->stitchlist[p->stitch_count - 1].x, p->stitchlist[p->stitch_count - 2].x);

    EXPECT_TRUE(move_block(*p, 0, 2));
    EXPECT_EQ(blocks_of(*p)[2], before[2]);
    EXPECT_FALSE(move_block(*p, 1, 1));
    EXPECT_FALSE(move_block(*p, 3, 0));
    EXPECT_FALSE(move_block(*p, 0, -1));
}

// A block that starts sewing at once after its colour change gets a jump when the colour
// change goes, so the move to it is not sewn.
TEST(MoveBlock, StitchesRightAfterAColourChangeAreReachedByAJump) {
    ScopedPattern p;
    p->add_color(kPalette[0], "A", "");
    p->add_color(kPalette[1], "B", "");
    p->add_stitch_abs(0, 0, STITCH, 0);
    p->add_stitch_abs(5, 0, STITCH, 0);
    p->add_stitch_abs(5, 0, COLOR, 0);
    p->add_stitch_abs(30, 30, STITCH, 0);
    p->add_stitch_abs(35, 30, STITCH, 0);
    ASSERT_TRUE(move_block(*p, 1, 0));
    ASSERT_EQ(p->stitch_count, 6);
    const int types[] = {STITCH, STITCH, COLOR, JUMP, STITCH, STITCH};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p->stitchlist[i].type, types[i]) << i;
    EXPECT_EQ(p->stitchlist[0].x, 30);
    EXPECT_EQ(p->stitchlist[2].x, 35);  // the colour change stops where the needle is
    EXPECT_EQ(p->stitchlist[3].x, 0);
    EXPECT_EQ(block_rgb(*p, 0), kPalette[1]);
}

TEST(DeleteBlock, TheOthersKeepTheirThreads) {
    for (int gone = 0; gone < 3; ++gone) {
        ScopedPattern p;
        build(*p, {{0, square(0, 0, 5)}, {1, square(10, 0, 5)}, {2, square(20, 0, 5)}});
        auto expected = blocks_of(*p);
        expected.erase(expected.begin() + gone);
        check_undo(*p, [&](Pattern& q, EditRecord& r) { EXPECT_TRUE(delete_block(q, gone, &r)); });
        EXPECT_EQ(blocks_of(*p), expected) << "block " << gone << " deleted";
        EXPECT_EQ(p->color_count, 2);
        EXPECT_EQ(p->stitchlist[p->stitch_count - 1].type, END);
    }
}

TEST(SameThread, ColourAndCatalogueNumber) {
    char a[] = "1801", b[] = "1802", name[] = "Red", other[] = "Rouge";
    EXPECT_TRUE(same_thread({0xff, name, a}, {0xff, other, a}));
    EXPECT_FALSE(same_thread({0xff, name, a}, {0xff, name, b}));
    EXPECT_FALSE(same_thread({0xff, name, a}, {0xfe, name, a}));
}

// Colour blocks and their statistics, the colour top-up with its made-up colours, centring.
#include "pattern/thread_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/test_support.h"

namespace {

// Entries from a compact description: S stitch, J jump, C colour change, E end, each at
// (i, 0) mm for its index i, except that stitches at odd indices are 3 mm up.
void fill(Pattern& p, const char* kinds) {
    for (int i = 0; kinds[i]; ++i) {
        const int type = kinds[i] == 'S'   ? STITCH
                         : kinds[i] == 'J' ? JUMP
                         : kinds[i] == 'C' ? COLOR
                                           : END;
        p.add_stitch_abs(i, type == STITCH && i % 2 ? 3 : 0, type, 0);
    }
}

}  // namespace

TEST(ThreadBlocks, RangesAndStatisticsInSewingOrder) {
    struct Case {
        const char* kinds;
        std::vector<std::vector<int>> blocks;  // first, end, stitches
    } cases[] = {
        {"", {}},
        {"JJE", {}},  // nothing sewn: no thread
        {"SSS", {{0, 3, 3}}},
        {"SSCSJSE", {{0, 2, 2}, {2, 7, 2}}},
        {"CSS", {{0, 0, 0}, {0, 3, 2}}},              // opening change: block 0 is empty
        {"SCCS", {{0, 1, 1}, {1, 2, 0}, {2, 4, 1}}},  // two changes in a row: an empty block
        {"SSCSCE", {{0, 2, 2}, {2, 6, 1}}},           // the last change opens no thread
    };
    std::vector<ThreadBlock> blocks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        ScopedPattern p;
        fill(*p, c.kinds);
        thread_blocks(*p, blocks);
        EXPECT_EQ(color_block_count(*p), static_cast<int>(c.blocks.size()));
        ASSERT_EQ(blocks.size(), c.blocks.size());
        for (size_t b = 0; b < blocks.size(); ++b) {
            EXPECT_EQ(blocks[b].first, c.blocks[b][0]) << b;
            EXPECT_EQ(blocks[b].end, c.blocks[b][1]) << b;
            EXPECT_EQ(blocks[b].stitches, c.blocks[b][2]) << b;
        }
        // Every entry belongs to exactly the block whose range holds it.
        for (int i = 0; i < p->stitch_count && !blocks.empty(); ++i) {
            const int b = block_of_entry(blocks, i);
            ASSERT_GE(b, 0) << i;
            EXPECT_TRUE(blocks[b].first <= i && i < blocks[b].end) << i;
        }
        EXPECT_EQ(block_of_entry(blocks, p->stitch_count), -1);
        EXPECT_EQ(block_of_entry(blocks, -1), -1);
    }
}

TEST(ThreadBlocks, LengthIsTheThreadOfTheStitches) {
    ScopedPattern p;
    p->add_stitch_abs(3, 4, STITCH, 0);   // where the needle starts: no thread before it
    p->add_stitch_abs(3, 5, STITCH, 0);   // 1 mm
    p->add_stitch_abs(3, 10, JUMP, 0);    // not thread
    p->add_stitch_abs(3, 12, STITCH, 0);  // 2 mm from the jump's end
    p->add_stitch_abs(9, 99, COLOR, 0);   // a colour change does not move the thread
    p->add_stitch_abs(3, 15, STITCH, 0);  // 3 mm from (3, 12)
    std::vector<ThreadBlock> blocks;
    thread_blocks(*p, blocks);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NEAR(blocks[0].length_mm, 3, 1e-12);
    EXPECT_NEAR(blocks[1].length_mm, 3, 1e-12);
}

TEST(ThreadBlocks, TopUpGivesEveryBlockOneColourOnce) {
    ScopedPattern p;
    p->add_color(0x0000ff, "Red", "R");
    fill(*p, "SCSCSCSCE");  // four changes with stitches after three: four blocks
    complete_colors(*p);
    ASSERT_EQ(p->color_count, 4);
    EXPECT_STREQ(p->colors[0].description, "Red");  // the file's stays
    for (int i = 1; i < 4; ++i) EXPECT_STREQ(p->colors[i].description, "Random");
    complete_colors(*p);
    EXPECT_EQ(p->color_count, 4);

    ScopedPattern spare;  // colours to spare are kept
    for (int i = 0; i < 3; ++i) spare->add_color(i, "x", "");
    fill(*spare, "SS");
    complete_colors(*spare);
    EXPECT_EQ(spare->color_count, 3);
}

// Many made-up colours in a row, after a file colour: none vanishes on the white background,
// none is close to the block before it, and recent ones stay apart.
TEST(ThreadBlocks, MadeUpColoursAreDistinctAndShowOnWhite) {
    for (int32_t file_colour : {0x000000, 0x2080ff, 0x00ff00}) {
        ScopedPattern p;
        p->add_color(file_colour, "File", "");
        for (int i = 0; i < 300; ++i) {
            p->add_stitch_abs(i, 0, STITCH, 0);
            p->add_stitch_abs(i, 0, COLOR, 0);
        }
        p->add_stitch_abs(0, 0, STITCH, 0);
        complete_colors(*p);
        ASSERT_EQ(p->color_count, 301);
        for (int b = 1; b < p->color_count; ++b) {
            const int32_t c = p->colors[b].rgb;
            EXPECT_LE(color_luminance(c), 200) << b;
            EXPECT_GE(color_distance(c, 0xffffff), 150) << b;
            EXPECT_GE(color_distance(c, p->colors[b - 1].rgb), 150) << b;
            for (int other = std::max(0, b - 16); other < b - 1; ++other)
                EXPECT_GE(color_distance(c, p->colors[other].rgb), 70) << b << " " << other;
        }
    }
}

TEST(ThreadBlocks, BlocksBeyondTheTableKeepOneStandIn) {
    ScopedPattern p;
    p->add_color(0x123456, "Only", "");
    EXPECT_EQ(block_rgb(*p, 0), 0x123456);
    for (int b = 1; b < 50; ++b) {
        EXPECT_EQ(block_rgb(*p, b), block_rgb(*p, b)) << b;  // the same on every call
        EXPECT_LE(color_luminance(block_rgb(*p, b)), 200) << b;
        EXPECT_GE(color_distance(block_rgb(*p, b), block_rgb(*p, b + 1)), 100) << b;
    }
}

TEST(Centring, MovesTheExtentsOntoTheOrigin) {
    ScopedPattern p;
    p->add_stitch_abs(10, 20, JUMP, 0);
    p->add_stitch_abs(50, 30, STITCH, 0);
    p->add_stitch_abs(30, -10, END, 0);
    const DesignPoint offset = p->center_design();
    EXPECT_DOUBLE_EQ(offset.x, -30);
    EXPECT_DOUBLE_EQ(offset.y, -10);
    const BoundingBox box = p->pattern_extents();
    EXPECT_DOUBLE_EQ(box.left, -20);
    EXPECT_DOUBLE_EQ(box.right, 20);
    EXPECT_DOUBLE_EQ(box.top, 20);
    EXPECT_DOUBLE_EQ(box.bottom, -20);
    EXPECT_EQ(p->stitchlist[2].type, END);

    const DesignPoint again = p->center_design();  // already centred: nothing moves
    EXPECT_EQ(again.x, 0);
    EXPECT_EQ(again.y, 0);
    ScopedPattern empty;
    EXPECT_EQ(empty->center_design().x, 0);
}

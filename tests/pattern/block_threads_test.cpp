// Each colour block keeps its own thread when entries go (with or without their colour
// changes), when blocks are reordered, and through Copy and Paste.
#include "pattern/block_threads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pattern/edit_record.h"
#include "pattern/thread_blocks.h"
#include "support/design_snapshot.h"
#include "support/test_support.h"

namespace {

// Entries from a description (S stitch, J jump, C colour change, E end), entry i at (i, i % 3)
// mm; threads from letters, each its own colour and description.
void fill(Pattern& p, const char* kinds, const char* threads) {
    for (int i = 0; kinds[i]; ++i) {
        const char k = kinds[i];
        const int type = k == 'S' ? STITCH : k == 'J' ? JUMP : k == 'C' ? COLOR : END;
        p.add_stitch_abs(i, i % 3, type, 0);
    }
    for (int i = 0; threads[i]; ++i) {
        const char name[2] = {threads[i], 0};
        p.add_color(threads[i] * 0x010101, name, "");
    }
}

std::string kinds_of(const Pattern& p) {
    std::string s;
    for (int i = 0; i < p.stitch_count; ++i) s += "SUJCET"[p.stitchlist[i].type];
    return s;
}

std::string threads_of(const Pattern& p) {
    std::string s;
    for (int i = 0; i < p.color_count; ++i) {
        s += p.colors[i].description;
        EXPECT_EQ(p.colors[i].rgb, p.colors[i].description[0] * 0x010101) << i;
    }
    return s;
}

}  // namespace

TEST(BlockThreads, RemovalKeepsEveryBlockLeftOnItsOwnThread) {
    struct Case {
        const char* kinds;
        const char* threads;
        std::vector<int> removed;
        const char* kinds_after;
        const char* threads_after;
    } cases[] = {
        {"SSCSSCSS", "ABC", {2, 3, 4}, "SSCSS", "AC"},    // a whole block
        {"SSCSSCSS", "ABC", {2}, "SSSSCSS", "AC"},        // its colour change only
        {"SSCSSCSS", "ABC", {0, 1, 2}, "SSCSS", "BC"},    // the first block and its end
        {"SSCSSCSS", "ABC", {0, 1}, "SSCSS", "BC"},       // block 0: the change after it goes
        {"CSSCSS", "ABC", {1}, "CSCSS", "ABC"},           // a design that opens with a change
        {"SSCSSCSS", "ABC", {3, 4, 6}, "SSCCS", "ABC"},   // stitches only
        {"CSSCSS", "ABC", {0}, "SSCSS", "BC"},            // the opening change
        {"SSCSSCSS", "ABCZ", {2, 3, 4}, "SSCSS", "ACZ"},  // a spare thread stays last
        {"SSCSSCSS", "ABCZ", {0, 1, 2, 3, 4, 5, 6, 7}, "", "Z"},
        {"SSCSSCSSCE", "ABCD", {5}, "SSCSSSSCE", "ABD"},  // a trailing change keeps its own
        {"SSCSSCSS", "AB", {5, 6}, "SSCSSS", "AB"},       // blocks beyond the table
        {"SSCSSCSS", "AB", {2}, "SSSSCSS", "A"},
    };
    for (const Case& c : cases) {
        const std::string row = std::string(c.kinds) + " " + c.threads;
        SCOPED_TRACE(row);
        ScopedPattern p;
        fill(*p, c.kinds, c.threads);
        const DesignSnapshot before(*p);
        for (int i : c.removed) p->set_selected(i, 1);
        EditRecord record;
        record.begin(*p);
        p->delete_selected_stitches(&record);
        record.end(*p);
        EXPECT_EQ(kinds_of(*p), c.kinds_after);
        EXPECT_EQ(threads_of(*p), c.threads_after);
        record.undo(*p);
        p->clear_selection();
        EXPECT_EQ(difference(before, DesignSnapshot(*p)), "");

        if (c.removed.size() == 1) {
            p->delete_stitch(c.removed[0]);
            EXPECT_EQ(kinds_of(*p), c.kinds_after);
            EXPECT_EQ(threads_of(*p), c.threads_after);
        }
    }
}

TEST(BlockThreads, ReorderedBlocksTakeTheirThreadsAlong) {
    ScopedPattern p;
    fill(*p, "SSCSSCSS", "ABCZ");
    keep_block_threads(*p, {2, 0, 1}, 3);
    EXPECT_EQ(threads_of(*p), "CABZ");
    keep_block_threads(*p, {1, 5}, 3);  // block 5 was never in the table: the table ends there
    EXPECT_EQ(threads_of(*p), "A");
}

TEST(BlockThreads, CopyTakesTheThreadsOfTheCopiedBlocks) {
    struct Case {
        std::vector<int> selected;
        const char* clip_kinds;
        const char* clip_threads;
    } cases[] = {
        {{3, 4}, "SS", "B"},
        {{2, 3}, "CS", "AB"},         // from a colour change: the block it ends, then its own
        {{1, 6}, "SCS", "AC"},        // block 2's change is brought along
        {{1, 3, 7}, "SCSCS", "ABC"},  // ...and block 1's
        {{6, 9, 10}, "SCSS", "CD"},   // block 3 is beyond the table
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip_kinds);
        ScopedPattern p, clip;
        fill(*p, "SSCSSCSSCSS", "ABC");
        for (int i : c.selected) p->set_selected(i, 1);
        copy_selected_blocks(*p, *clip);
        EXPECT_EQ(kinds_of(*clip), c.clip_kinds);
        ASSERT_EQ(clip->color_count, static_cast<int>(std::string(c.clip_threads).size()));
        for (int b = 0; b < clip->color_count; ++b) {
            const int block = std::string("ABCD").find(c.clip_threads[b]);
            EXPECT_EQ(clip->colors[b].rgb, block_rgb(*p, block)) << b;
        }
        for (int i = 0; i < clip->stitch_count; ++i) EXPECT_TRUE(clip->stitchlist[i].selected);
    }
    // The brought-along change stands where the design's own does.
    ScopedPattern p, clip;
    fill(*p, "SSCSSCSS", "ABC");
    p->set_selected(6, 1);
    p->set_selected(1, 1);
    copy_selected_blocks(*p, *clip);
    EXPECT_EQ(clip->stitchlist[1].x, p->stitchlist[5].x);
    EXPECT_EQ(clip->stitchlist[1].y, p->stitchlist[5].y);
}

TEST(BlockThreads, PasteBringsTheClipsThreads) {
    struct Case {
        const char* kinds;
        const char* threads;
        const char* clip_kinds;
        const char* clip_threads;
        const char* kinds_after;
        const char* threads_after;
    } cases[] = {
        {"SS", "A", "SS", "A", "SSSS", "A"},         // the same thread carries on
        {"SS", "A", "SS", "B", "SSCSS", "AB"},       // another opens a block
        {"SSE", "A", "SS", "B", "SSCSSE", "AB"},     // before the closing END
        {"SSCE", "A", "SS", "B", "SSCSSE", "AB"},    // a last block that sews nothing yet
        {"SSCE", "AZ", "SS", "B", "SSCSSE", "AB"},   // ...takes the clip's thread
        {"", "", "CSS", "AB", "SS", "B"},            // into an empty design
        {"SSCE", "A", "CSS", "BC", "SSCSSE", "AC"},  // no second change in a row
        {"SS", "A", "CS", "BA", "SSS", "A"},         // nor a change to the thread there
        {"SSE", "A", "SSE", "A", "SSSSE", "A"},      // one END, the design's
        {"SS", "A", "E", "B", "SS", "A"},            // nothing to sew: nothing pasted
        {"", "", "SS", "B", "SS", "B"},
        {"SS", "A", "SCS", "BC", "SSCSCS", "ABC"},     // several blocks
        {"SS", "A", "CS", "BC", "SSCS", "AC"},         // a clip that opens with a change
        {"SS", "AZ", "SS", "B", "SSCSS", "ABZ"},       // a spare thread stays last
        {"SSCSS", "A", "SS", "B", "SSCSSCSS", "ARB"},  // a block beyond the table gets one
    };
    for (const Case& c : cases) {
        const std::string row = std::string(c.kinds) + " + " + c.clip_kinds + c.clip_threads;
        SCOPED_TRACE(row);
        ScopedPattern p, clip;
        fill(*p, c.kinds, c.threads);
        fill(*clip, c.clip_kinds, c.clip_threads);
        const DesignSnapshot before(*p);
        EditRecord record;
        record.begin(*p);
        paste_blocks(*p, *clip, &record);
        record.end(*p);
        EXPECT_EQ(kinds_of(*p), c.kinds_after);
        std::string threads;
        for (int i = 0; i < p->color_count; ++i)
            threads += std::string(p->colors[i].description) == "Random"
                           ? 'R'
                           : p->colors[i].description[0];
        EXPECT_EQ(threads, c.threads_after);
        record.undo(*p);
        EXPECT_EQ(difference(before, DesignSnapshot(*p)), "");
    }
}

// Whatever is copied, the pasted stitches are drawn in the colours they had.
TEST(BlockThreads, CopiedStitchesArePastedInTheirColours) {
    const std::vector<std::vector<int>> selections = {
        {0, 1}, {3, 4, 6, 7}, {1, 2, 3}, {4, 9, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    for (const std::vector<int>& selected : selections) {
        ScopedPattern source, clip, target;
        fill(*source, "SSCSSCSSCSS", "ABCD");
        fill(*target, "SSCSS", "DB");
        for (int i : selected) source->set_selected(i, 1);
        copy_selected_blocks(*source, *clip);
        const int before = target->stitch_count;
        paste_blocks(*target, *clip);
        std::vector<ThreadBlock> from_blocks, to_blocks;
        thread_blocks(*source, from_blocks);
        thread_blocks(*target, to_blocks);
        int pasted = before;
        for (int i : selected) {
            while (pasted < target->stitch_count &&
                   target->stitchlist[pasted].type != source->stitchlist[i].type)
                ++pasted;
            ASSERT_LT(pasted, target->stitch_count) << i;
            const int a = block_of_entry(from_blocks, i), b = block_of_entry(to_blocks, pasted);
            if (source->stitchlist[i].type == STITCH) {
                EXPECT_EQ(block_rgb(*target, b), block_rgb(*source, a)) << i;
            }
            ++pasted;
        }
    }
}

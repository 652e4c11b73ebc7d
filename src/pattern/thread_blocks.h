// Colour blocks: the runs of entries sewn with one thread. Block 0 starts at the first
// entry and every COLOR entry opens the next block, which is sewn in colors[b]; colour
// changes after the last STITCH open no thread (PES files end with one), so they count for
// no block. Their statistics feed the thread list and the sew-out player; the colour top-up
// gives every block a colour when a design is read.
#pragma once

#include <cstdint>
#include <vector>

#include "pattern/pattern.h"

struct ThreadBlock {
    int first = 0;         // the COLOR entry that opens the block (block 0: entry 0)
    int end = 0;           // one past its last entry: the next block's first; the last block's is
                           // stitch_count
    int stitches = 0;      // its STITCH entries
    double length_mm = 0;  // thread on the design: the lines into its STITCH entries from the
                           // entry before (a colour change aside); none into the first entry
};

// The blocks up to the last STITCH entry: the COLOR entries before it + 1; 0 for a design
// that sews nothing.
int color_block_count(const Pattern& p);

// The number of threads the design sews with, as the program shows it everywhere (the status
// bar, the statistics, the thread list's rows): one per colour block; for stitches that only
// stand in for the file's (HUS), the file's colours.
int thread_count(const Pattern& p);

// The design's blocks in sewing order, in one pass. `blocks` is refilled (its storage reused).
void thread_blocks(const Pattern& p, std::vector<ThreadBlock>& blocks);

// The block whose range holds entry `index` among `blocks` (from thread_blocks); -1 for an
// index outside them.
int block_of_entry(const std::vector<ThreadBlock>& blocks, int index);

// The colour block `block` is drawn in: its table colour, or for a block the table does not
// reach (only an edit can make one: reading tops the table up) a fixed stand-in of its own,
// the same on every paint.
int32_t block_rgb(const Pattern& p, int block);

// Adds made-up colours, described "Random", until every block has one; a design with
// colours to spare keeps them. The made-up colours come from the process-wide generator,
// seeded from the clock, but are never near white (the background) and never close to the
// colour of the block before or to the other recent colours.
void complete_colors(Pattern& p);
// The same until the table holds `blocks` colours.
void complete_colors(Pattern& p, int blocks);

// How far apart two colours look, 0 (the same) to about 765 (black and white), weighting the
// channels as the eye does.
double color_distance(int32_t a, int32_t b);
// 0 (black) to 255 (white).
double color_luminance(int32_t rgb);

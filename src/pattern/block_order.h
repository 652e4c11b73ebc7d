// The order of the colour blocks (the thread list's rows, thread_blocks): moving a block to
// another place in the sewing order, deleting one, and merging blocks of the same thread.
// Every block keeps its own thread: the colour table follows the blocks (keep_block_threads).
// What follows the
// last block's stitches (the colour changes that open no block, the END) stays at the end.
//
// A block that comes first loses its colour change, and one that moves from the start gets
// one; a colour change that stopped where the needle stood still stops where the needle
// stands. Where a colour change goes and stitches follow it at once, a jump takes the needle
// to them, so the move is never sewn.
#pragma once

#include "pattern/pattern.h"

// Two blocks sew with the same thread: the same colour and catalogue number (descriptions
// may differ in wording).
bool same_thread(const ColorEntry& a, const ColorEntry& b);

// Moves block `block` so that it is sewn at place `to` (0 first) of the blocks. False,
// changing nothing, for a block or place the design does not have, or no move.
bool move_block(Pattern& p, int block, int to, EditRecord* record = nullptr);

// Removes block `block`'s entries and its thread. False for a block the design does not have.
bool delete_block(Pattern& p, int block, EditRecord* record = nullptr);

// Merge Same Colors: each block moves up next to the nearest earlier block of its thread when
// no block sewn between them overlaps it (block_overlap.h), so what was sewn on top stays on
// top; blocks next to each other with one thread become one. Returns the colour changes saved.
int merge_same_colors(Pattern& p, EditRecord* record = nullptr);

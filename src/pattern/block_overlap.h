// Whether two colour blocks lie over each other on the fabric, so that their sewing order
// shows: their bounding boxes first, then the thread's segments themselves. A block's thread
// is the line into each of its STITCH entries from the entry before it in the block (a jump's
// end, a trim's or a stitch's), or the stitch's point alone after a colour change or at the
// block's start. Touching counts as overlapping: when in doubt, the order stays.
#pragma once

#include <vector>

#include "pattern/pattern.h"
#include "pattern/thread_blocks.h"

struct ThreadSegment {
    double x1, y1, x2, y2;
};

// The segments of the block's thread, in sewing order.
void block_segments(const Pattern& p, const ThreadBlock& block, std::vector<ThreadSegment>& out);

// The box of the segments; `empty` when the block sews nothing.
BoundingBox segments_extents(const std::vector<ThreadSegment>& segments, bool& empty);

// Closed boxes that share a point.
bool boxes_meet(const BoundingBox& a, const BoundingBox& b);

// Closed segments that share a point (crossing, touching or lying along each other).
bool segments_intersect(const ThreadSegment& a, const ThreadSegment& b);

// One block's segments in a grid of cells over its box, about one segment to a cell, so that
// another block is tested against the few segments near each of its own: linear in the two
// blocks' stitches for real designs, whose stitches are short.
class BlockOverlap {
public:
    explicit BlockOverlap(std::vector<ThreadSegment> segments);

    bool overlaps(const std::vector<ThreadSegment>& other, const BoundingBox& other_box) const;

    bool empty() const { return empty_; }
    const BoundingBox& box() const { return box_; }

private:
    // The cells a box covers, clipped to the grid.
    void cell_range(double x1, double y1, double x2, double y2, int& c0, int& c1, int& r0,
                    int& r1) const;

    std::vector<ThreadSegment> segments_;
    BoundingBox box_;
    bool empty_ = true;
    int columns_ = 1, rows_ = 1;
    double cell_w_ = 1, cell_h_ = 1;
    std::vector<int> cell_start_;  // cell c's segments are cell_items_[cell_start_[c] ..
    std::vector<int> cell_items_;  // cell_start_[c + 1])
};

// Blocks `a` and `b` of thread_blocks overlap.
bool blocks_overlap(const Pattern& p, const ThreadBlock& a, const ThreadBlock& b);

/*
 * Turns the stitches of two colour blocks into line pieces and tells whether any piece of one
 * touches a piece of the other. Boxes settle the cheap cases first. For the rest, one block's
 * pieces are filed in a uniform grid when a BlockOverlap is built, and overlaps() looks up the
 * other block's pieces there, running the exact intersection test only on those in the same cells.
 * The grid doesn't change after construction, so one BlockOverlap can be asked about many blocks,
 * as merge_same_colors does.
 */
#include "pattern/block_overlap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A grid stays this small however many segments a block has.
constexpr int MAX_CELLS_PER_SIDE = 2048;

// The cross product of a->b and a->c: positive when c lies left of the line from a to b, negative
// when right, zero when on it or when a and b coincide. For a (0,0), b (2,0), c (1,3) it gives 2*3
// - 0*1 = 6.
double orientation(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// (x, y), known to lie on the line through the segment, lies on the segment.
bool within(const ThreadSegment& s, double x, double y) {
    return x >= std::fmin(s.x1, s.x2) && x <= std::fmax(s.x1, s.x2) && y >= std::fmin(s.y1, s.y2) &&
           y <= std::fmax(s.y1, s.y2);
}

}  // namespace

bool boxes_meet(const BoundingBox& a, const BoundingBox& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

void block_segments(const Pattern& p, const ThreadBlock& block, std::vector<ThreadSegment>& out) {
    out.clear();
    for (int i = block.first; i < block.end && i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type != STITCH) continue;
        // The first entry of the block must not look back, or its segment would start in the block
        // before. A JUMP adds no segment itself, but its end starts the next one: JUMP to (5,5),
        // then STITCH at (8,5), gives (5,5)-(8,5).
        const bool from_before = i > block.first && p.stitchlist[i - 1].type != COLOR;
        const StitchEntry& from = from_before ? p.stitchlist[i - 1] : e;
        out.push_back({from.x, from.y, e.x, e.y});
    }
}

BoundingBox segments_extents(const std::vector<ThreadSegment>& segments, bool& empty) {
    empty = segments.empty();
    if (empty) return BoundingBox();
    // Starts from a real point, not zeros, which would stretch the box to the origin.
    BoundingBox box{segments[0].x1, segments[0].y1, segments[0].x1, segments[0].y1};
    for (const ThreadSegment& s : segments) {
        box.left = std::fmin(box.left, std::fmin(s.x1, s.x2));
        box.right = std::fmax(box.right, std::fmax(s.x1, s.x2));
        box.bottom = std::fmin(box.bottom, std::fmin(s.y1, s.y2));
        box.top = std::fmax(box.top, std::fmax(s.y1, s.y2));
    }
    return box;
}

bool segments_intersect(const ThreadSegment& a, const ThreadSegment& b) {
    const double d1 = orientation(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1);
    const double d2 = orientation(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const double d3 = orientation(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1);
    const double d4 = orientation(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    // A true crossing: each segment's ends lie strictly on opposite sides of the other. For
    // (0,0)-(4,4) and (0,4)-(4,0), d1 to d4 are 16, -16, -16, 16.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // An end on the other segment's line (or a segment that is a point) touches only within it.
    return (d1 == 0 && within(a, b.x1, b.y1)) || (d2 == 0 && within(a, b.x2, b.y2)) ||
           (d3 == 0 && within(b, a.x1, a.y1)) || (d4 == 0 && within(b, a.x2, a.y2));
}

BlockOverlap::BlockOverlap(std::vector<ThreadSegment> segments) : segments_(std::move(segments)) {
    box_ = segments_extents(segments_, empty_);
    if (empty_) return;
    // About one segment to a cell, the cells as square as the box allows.
    const double n = static_cast<double>(segments_.size());
    const double w = box_.width(), h = box_.height();
    if (w > 0 && h > 0) {
        // A box of 100 by 25 with 100 segments gives side 5, so 20 columns and 5 rows.
        const double side = std::sqrt(w * h / n);
        columns_ = static_cast<int>(std::clamp(std::ceil(w / side), 1.0, 1.0 * MAX_CELLS_PER_SIDE));
        rows_ = static_cast<int>(std::clamp(std::ceil(h / side), 1.0, 1.0 * MAX_CELLS_PER_SIDE));
    } else if (w > 0 || h > 0) {
        const int cells = static_cast<int>(std::clamp(n, 1.0, 1.0 * MAX_CELLS_PER_SIDE));
        (w > 0 ? columns_ : rows_) = cells;
    }
    // A side without extent keeps one cell of size 1, so cell_range never divides by zero.
    cell_w_ = w > 0 ? w / columns_ : 1;
    cell_h_ = h > 0 ? h / rows_ : 1;

    // Counted, then placed: one block of indices for all cells.
    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    // Counts go one slot ahead, so the running sum leaves each cell's start in its own slot:
    // counts 2, 0, 3 become 0, 2, 2, 5.
    cell_start_.assign(cells + 1, 0);
    auto each_cell = [&](const ThreadSegment& s, auto visit) {
        int c0, c1, r0, r1;
        cell_range(std::fmin(s.x1, s.x2), std::fmin(s.y1, s.y2), std::fmax(s.x1, s.x2),
                   std::fmax(s.y1, s.y2), c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) visit(static_cast<size_t>(r) * columns_ + c);
    };
    for (const ThreadSegment& s : segments_) each_cell(s, [&](size_t c) { ++cell_start_[c + 1]; });
    for (size_t c = 0; c < cells; ++c) cell_start_[c + 1] += cell_start_[c];
    cell_items_.resize(static_cast<size_t>(cell_start_[cells]));
    // A moving copy of the starts; cell_start_ itself must stay intact for the lookups.
    std::vector<int> fill(cell_start_.begin(), cell_start_.end() - 1);
    for (size_t i = 0; i < segments_.size(); ++i)
        each_cell(segments_[i], [&](size_t c) { cell_items_[fill[c]++] = static_cast<int>(i); });
}

void BlockOverlap::cell_range(double x1, double y1, double x2, double y2, int& c0, int& c1, int& r0,
                              int& r1) const {
    // A point on the right or top edge would fall one past the last cell: 100 / 5 = 20 becomes 19
    // of 20 columns. Filing and lookup share this rounding, so segments with a common point share
    // a cell.
    auto cell = [](double v, double origin, double size, int count) {
        const double k = std::floor((v - origin) / size);
        return static_cast<int>(std::clamp(k, 0.0, count - 1.0));
    };
    c0 = cell(x1, box_.left, cell_w_, columns_);
    c1 = cell(x2, box_.left, cell_w_, columns_);
    r0 = cell(y1, box_.bottom, cell_h_, rows_);
    r1 = cell(y2, box_.bottom, cell_h_, rows_);
}

bool BlockOverlap::overlaps(const std::vector<ThreadSegment>& other,
                            const BoundingBox& other_box) const {
    if (empty_ || other.empty() || !boxes_meet(box_, other_box)) return false;
    for (const ThreadSegment& s : other) {
        const BoundingBox sb{std::fmin(s.x1, s.x2), std::fmax(s.y1, s.y2), std::fmax(s.x1, s.x2),
                             std::fmin(s.y1, s.y2)};
        if (!boxes_meet(box_, sb)) continue;
        int c0, c1, r0, r1;
        cell_range(sb.left, sb.bottom, sb.right, sb.top, c0, c1, r0, r1);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const size_t cell = static_cast<size_t>(r) * columns_ + c;
                // A pair sharing several cells may be tested more than once, which can't change
                // the answer.
                for (int k = cell_start_[cell]; k < cell_start_[cell + 1]; ++k)
                    if (segments_intersect(segments_[cell_items_[k]], s)) return true;
            }
        }
    }
    return false;
}

bool blocks_overlap(const Pattern& p, const ThreadBlock& a, const ThreadBlock& b) {
    std::vector<ThreadSegment> first, second;
    block_segments(p, a, first);
    block_segments(p, b, second);
    bool first_empty = true, second_empty = true;
    const BoundingBox first_box = segments_extents(first, first_empty);
    const BoundingBox second_box = segments_extents(second, second_empty);
    // The boxes first: most blocks of a design lie apart, and they cost nothing to compare.
    if (first_empty || second_empty || !boxes_meet(first_box, second_box)) return false;
    return BlockOverlap(std::move(first)).overlaps(second, second_box);
}

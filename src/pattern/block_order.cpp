#include "pattern/block_order.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "pattern/block_overlap.h"
#include "pattern/block_threads.h"
#include "pattern/edit_record.h"
#include "pattern/thread_blocks.h"

namespace {

// The blocks that can change places, and what follows them.
struct Layout {
    std::vector<ThreadBlock> blocks;  // the last one ends where the tail starts
    int tail = 0;                     // the colour changes that open no block, the END
};

Layout layout_of(const Pattern& p) {
    Layout l;
    l.tail = p.stitch_count;
    if (p.stand_in_stitches) return l;  // a stand-in's colour changes are not the design's
    thread_blocks(p, l.blocks);
    if (l.blocks.empty()) return l;
    int last_stitch = p.stitch_count - 1;
    while (last_stitch >= 0 && p.stitchlist[last_stitch].type != STITCH) --last_stitch;
    for (int i = last_stitch + 1; i < p.stitch_count; ++i) {
        const int type = p.stitchlist[i].type;
        if (type == COLOR || type == END) {
            l.tail = i;
            break;
        }
    }
    l.blocks.back().end = l.tail;
    return l;
}

bool same_entry(const StitchEntry& a, const StitchEntry& b) {
    return a.type == b.type && a.x == b.x && a.y == b.y && a.angle == b.angle &&
           a.dangle == b.dangle && a.length == b.length && a.selected == b.selected;
}

bool same_place(const StitchEntry& a, const StitchEntry& b) { return a.x == b.x && a.y == b.y; }

StitchEntry entry_at(const StitchEntry& where, int type) {
    StitchEntry e{};
    e.type = type;
    e.x = where.x;
    e.y = where.y;
    return e;
}

// Sews the blocks of `l` in `order` (blocks left out go, with their threads); a block whose
// `joined` is set continues the thread of the block before it, without a colour change.
void rearrange(Pattern& p, const Layout& l, const std::vector<int>& order,
               const std::vector<char>& joined, EditRecord* record) {
    const StitchEntry* list = p.stitchlist;
    std::vector<StitchEntry> out;
    out.reserve(static_cast<size_t>(p.stitch_count) + 2 * order.size());
    int current = -1;
    for (size_t q = 0; q < order.size(); ++q) {
        const ThreadBlock& b = l.blocks[order[q]];
        const bool has_change = b.first < b.end && list[b.first].type == COLOR;
        const int body = has_change ? b.first + 1 : b.first;
        const bool sews_at_once = body < b.end && list[body].type == STITCH;
        const StitchEntry& needle = out.empty() ? list[body < b.end ? body : b.first] : out.back();
        if (q > 0 && !joined[q]) {
            StitchEntry change = has_change ? list[b.first] : entry_at(needle, COLOR);
            if (has_change && b.first > 0 && same_place(change, list[b.first - 1])) {
                change.x = needle.x;
                change.y = needle.y;
            }
            out.push_back(change);
            if (!has_change && sews_at_once) out.push_back(entry_at(list[body], JUMP));
        } else if (has_change && sews_at_once && !out.empty()) {
            // The colour change goes; the needle must still not sew its way to the stitches.
            StitchEntry jump = entry_at(list[body], JUMP);
            jump.selected = list[b.first].selected;
            out.push_back(jump);
        }
        if (p.current_stitch >= body && p.current_stitch < b.end)
            current = static_cast<int>(out.size()) + p.current_stitch - body;
        out.insert(out.end(), list + body, list + b.end);
    }
    for (int i = l.tail; i < p.stitch_count; ++i) {
        StitchEntry e = list[i];
        if ((e.type == COLOR || e.type == END) && i > 0 && !out.empty() &&
            same_place(e, list[i - 1])) {
            e.x = out.back().x;
            e.y = out.back().y;
        }
        if (p.current_stitch == i) current = static_cast<int>(out.size());
        out.push_back(e);
    }

    // The threads of the blocks sewn, in their new order, then those of the colour changes
    // after the last block, as they were.
    std::vector<int> from;
    for (size_t q = 0; q < order.size(); ++q)
        if (q == 0 || !joined[q]) from.push_back(order[q]);
    const int slots = thread_slots(p);
    for (int s = static_cast<int>(l.blocks.size()); s < slots; ++s) from.push_back(s);

    // Only what changed is spliced: the entries between the unchanged start and end.
    const int n = p.stitch_count, m = static_cast<int>(out.size());
    int head = 0;
    while (head < n && head < m && same_entry(list[head], out[head])) ++head;
    int back = 0;
    while (back < n - head && back < m - head && same_entry(list[n - 1 - back], out[m - 1 - back]))
        ++back;
    StitchSplices change;
    change.replace_borrowed(head, n - head - back, out.data() + head, m - head - back);
    change_stitches(p, std::move(change), record);

    keep_block_threads(p, from, slots);
    p.current_stitch = current >= 0 ? current : std::min(p.current_stitch, p.stitch_count);
}

// The layout of `p`, with a thread for every block first.
Layout prepared_layout(Pattern& p) {
    Layout l = layout_of(p);
    if (p.color_count < static_cast<int>(l.blocks.size())) complete_colors(p);
    if (p.color_count < static_cast<int>(l.blocks.size())) l.blocks.clear();
    return l;
}

}  // namespace

bool same_thread(const ColorEntry& a, const ColorEntry& b) {
    const char* ca = a.catalog_number ? a.catalog_number : "";
    const char* cb = b.catalog_number ? b.catalog_number : "";
    return a.rgb == b.rgb && std::strcmp(ca, cb) == 0;
}

bool move_block(Pattern& p, int block, int to, EditRecord* record) {
    const Layout l = prepared_layout(p);
    const int n = static_cast<int>(l.blocks.size());
    if (block < 0 || block >= n || to < 0 || to >= n || block == to) return false;
    std::vector<int> order;
    for (int b = 0; b < n; ++b)
        if (b != block) order.push_back(b);
    order.insert(order.begin() + to, block);
    rearrange(p, l, order, std::vector<char>(order.size(), 0), record);
    return true;
}

bool delete_block(Pattern& p, int block, EditRecord* record) {
    const Layout l = prepared_layout(p);
    const int n = static_cast<int>(l.blocks.size());
    if (block < 0 || block >= n) return false;
    std::vector<int> order;
    for (int b = 0; b < n; ++b)
        if (b != block) order.push_back(b);
    rearrange(p, l, order, std::vector<char>(order.size(), 0), record);
    return true;
}

int merge_same_colors(Pattern& p, EditRecord* record) {
    const Layout l = prepared_layout(p);
    const int n = static_cast<int>(l.blocks.size());
    if (n < 2) return 0;
    std::vector<std::vector<ThreadSegment>> segments(static_cast<size_t>(n));
    std::vector<BoundingBox> boxes(static_cast<size_t>(n));
    std::vector<char> sews(static_cast<size_t>(n));
    for (int b = 0; b < n; ++b) {
        block_segments(p, l.blocks[b], segments[b]);
        bool empty = true;
        boxes[b] = segments_extents(segments[b], empty);
        sews[b] = !empty;
    }
    // The groups in sewing order, each a run of blocks of one thread sewn one after another.
    std::vector<std::vector<int>> groups;
    for (int j = 0; j < n; ++j) {
        const ColorEntry& thread = p.colors[j];
        int target = -1;
        for (int g = static_cast<int>(groups.size()) - 1; g >= 0; --g) {
            if (same_thread(p.colors[groups[g].front()], thread)) {
                target = g;
                break;
            }
        }
        if (target >= 0 && sews[j]) {
            // Block j would come before every group after the target: none may overlap it.
            const BlockOverlap shape(segments[j]);
            for (int g = static_cast<int>(groups.size()) - 1; g > target && target >= 0; --g)
                for (int k : groups[g])
                    if (sews[k] && boxes_meet(boxes[j], boxes[k]) &&
                        shape.overlaps(segments[k], boxes[k]))
                        target = -1;
        }
        if (target >= 0)
            groups[target].push_back(j);
        else
            groups.push_back({j});
    }
    const int saved = n - static_cast<int>(groups.size());
    if (saved == 0) return 0;
    std::vector<int> order;
    std::vector<char> joined;
    for (const std::vector<int>& group : groups) {
        for (size_t k = 0; k < group.size(); ++k) {
            order.push_back(group[k]);
            joined.push_back(k > 0);
        }
    }
    rearrange(p, l, order, joined, record);
    return saved;
}

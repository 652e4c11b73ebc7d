/*
 * Edits, selects, finds and measures the entries of a pattern's stitch list. Edits that add, drop
 * or replace entries gather their changes as splices, in ascending order and in indices of the
 * list as it stands, and change_stitches then applies them in one go, through the record when
 * there is one. Changes to every position happen in place instead, with the old positions saved
 * first when a record is given. Applying splices leaves current_stitch alone, so an edit that
 * should move it does so itself.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "pattern/block_threads.h"
#include "pattern/edit_record.h"
#include "pattern/pattern.h"

// ---- BoundingBox

bool BoundingBox::contains(double x, double y) const {
    // The edges may come in either order: left 10 and right 2 still span 2 to 10. Points on an
    // edge count as inside.
    double x0 = std::fmin(left, right), x1 = std::fmax(left, right);
    double y0 = std::fmin(bottom, top), y1 = std::fmax(bottom, top);
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// A quick rejection, not an exact test: false is certain, since both ends lie beyond the same
// side, but true may be wrong near a corner. For a box from 0 to 10 both ways, the segment from
// (-5, 8) to (8, 21) passes outside and still gives true.
bool BoundingBox::may_intersect_segment(double x1, double y1, double x2, double y2) const {
    double bx0 = std::fmin(left, right), bx1 = std::fmax(left, right);
    double by0 = std::fmin(bottom, top), by1 = std::fmax(bottom, top);
    if (x1 < bx0 && x2 < bx0) return false;
    if (x1 > bx1 && x2 > bx1) return false;
    if (y1 < by0 && y2 < by0) return false;
    if (y1 > by1 && y2 > by1) return false;
    return true;
}

// ---- removing and relocating entries

// Entries go with their colour changes' threads: every block left keeps its own
// (pattern/block_threads.h).

int Pattern::delete_stitch(int index, EditRecord* record) {
    const RemovalThreads threads(*this, {{index, 1}});
    StitchSplices change;
    change.remove(index, 1);
    change_stitches(*this, std::move(change), record);
    threads.keep(*this);
    // When the current entry itself goes, the index stays and designates the entry that followed.
    // After deleting the last of five with current 4, it is 4 in a list of four, one past the end,
    // which delete_current_stitch allows for.
    if (current_stitch > index) --current_stitch;
    return stitch_count;
}

// Moving entry D of A B C D to index 1 gives A D B C. The list must not be empty and the index
// must lie inside it. The last entry is copied out first because the shift overwrites its slot.
int Pattern::move_last_stitch_to(int index) {
    StitchEntry last = stitchlist[stitch_count - 1];
    std::memmove(stitchlist + index + 1, stitchlist + index,
                 sizeof(StitchEntry) * static_cast<size_t>(stitch_count - 1 - index));
    stitchlist[index] = last;
    return stitch_count;
}

void Pattern::delete_selected_stitches(EditRecord* record) {
    // A colour change the deletion leaves first, with nothing sewn before it, goes too: the
    // block of the stitches before it went, so must its thread.
    int left_first = 0;
    while (left_first < stitch_count && stitchlist[left_first].selected) ++left_first;
    // With stitch, stitch, COLOR, stitch and the first two selected, left_first is 2 and that
    // COLOR goes as well. A COLOR that already opened the list stays, as left_first is then 0. The
    // -1 matches no index.
    const int lead_change =
        left_first > 0 && left_first < stitch_count && stitchlist[left_first].type == COLOR
            ? left_first
            : -1;
    auto gone = [&](int i) { return stitchlist[i].selected || i == lead_change; };

    StitchSplices change;
    std::vector<EntryRun> runs;
    // Counts the entries that stay among those walked so far, which is also the index the next
    // kept entry will get. With entries 2 to 4 going and current 3, the new current is 2.
    int kept = 0;
    int new_current = current_stitch;
    for (int i = 0; i < stitch_count;) {
        // The current entry, kept or not, ends up designating the next kept entry.
        if (i == current_stitch) new_current = kept;
        if (!gone(i)) {
            ++kept;
            ++i;
            continue;
        }
        const int first = i;
        for (; i < stitch_count && gone(i); ++i)
            if (i == current_stitch) new_current = kept;
        // The inner loop takes the longest run it can, so runs never touch, as RemovalThreads
        // requires.
        change.remove(first, i - first);
        runs.push_back({first, i - first});
    }
    // The loop never meets a current index past the end, so it is set to one past the shortened
    // list.
    if (current_stitch >= stitch_count) new_current = kept;
    const RemovalThreads threads(*this, runs);
    change_stitches(*this, std::move(change), record);
    threads.keep(*this);
    current_stitch = new_current;
}

DesignPoint Pattern::center_design(EditRecord* record) {
    const BoundingBox box = pattern_extents();
    const DesignPoint offset{-(box.left + box.right) / 2, -(box.top + box.bottom) / 2};
    // Leaves before save_positions, so the record gains nothing from a design that is centred
    // already. Otherwise a box from 10 to 30 across gives an x offset of -20.
    if (offset.x == 0 && offset.y == 0) return offset;
    if (record) record->save_positions(*this);
    for (int i = 0; i < stitch_count; ++i) {
        stitchlist[i].x += offset.x;
        stitchlist[i].y += offset.y;
    }
    return offset;
}

// Scales about the origin, so a design that is off centre also moves its centre. The scale field
// is left to the caller. Undo puts back the saved positions, because dividing by the factor could
// leave rounding errors.
void Pattern::scale_pattern(double factor, EditRecord* record) {
    if (record) record->save_positions(*this);
    for (int i = 0; i < stitch_count; ++i) {
        stitchlist[i].x *= factor;
        stitchlist[i].y *= factor;
    }
}

// ---- inserting before a closing END

// An END entry that closes the design stays its last entry, whatever is added: entries
// after it would be out of a machine's reach.
int Pattern::insert_stitch(int index, double x, double y, int type, int selected,
                           EditRecord* record) {
    const bool closed = stitch_count > 0 && stitchlist[stitch_count - 1].type == END;
    // The highest index a new entry may take. In a closed list of five it is 4, the slot of the
    // END entry, which then moves up to 5.
    const int last = closed ? stitch_count - 1 : stitch_count;
    if (index < 0) index = 0;
    if (index > last) index = last;
    StitchEntry entries[2] = {};
    entries[0].type = type;
    entries[0].x = x;
    entries[0].y = y;
    entries[0].selected = static_cast<uint8_t>(selected);
    StitchSplices change;
    if (closed && index == last) {
        // The END entry follows the new last entry, so it still marks where sewing ends.
        entries[1] = stitchlist[last];
        entries[1].x = x;
        entries[1].y = y;
        // Replacing the END entry, rather than changing it in place, puts its old position in the
        // splice, so undo restores it too.
        change.replace(index, 1, entries, 2);
    } else {
        change.insert(index, entries, 1);
    }
    change_stitches(*this, std::move(change), record);
    // The index really used, which differs from the one asked for when that was out of range.
    return index;
}

int Pattern::add_stitch_before_end(double x, double y, int type, int selected) {
    // stitch_count is one too high in a closed list; the clamp in insert_stitch brings it back to
    // just before the END entry.
    insert_stitch(stitch_count, x, y, type, selected);
    return stitch_count;
}

void Pattern::add_stitches_before_end(const StitchEntry* entries, int count, EditRecord* record) {
    if (count <= 0) return;
    const bool closed = stitch_count > 0 && stitchlist[stitch_count - 1].type == END;
    StitchSplices change;
    if (closed) {
        // The END entry goes after them, onto the last.
        StitchEntry end = stitchlist[stitch_count - 1];
        end.x = entries[count - 1].x;
        end.y = entries[count - 1].y;
        // The caller's entries are read only when the splices are applied, after the list may have
        // grown, so they must lie outside this pattern's own list. The END entry is a local and is
        // copied instead. In a closed list of five, the first splice replaces index 4 and the
        // second inserts at 5, right behind it.
        change.replace_borrowed(stitch_count - 1, 1, entries, count);
        change.replace(stitch_count, 0, &end, 1);
    } else {
        change.replace_borrowed(stitch_count, 0, entries, count);
    }
    change_stitches(*this, std::move(change), record);
}

// ---- extents

static void widen(BoundingBox& box, double x, double y) {
    if (x < box.left) box.left = x;
    if (x > box.right) box.right = x;
    if (y > box.top) box.top = y;
    if (y < box.bottom) box.bottom = y;
}

// Starts from the first entry, so the origin is not drawn into the box. Every entry counts,
// whatever its type.
BoundingBox Pattern::pattern_extents() const {
    BoundingBox box;
    if (stitch_count == 0) return box;
    box.left = box.right = stitchlist[0].x;
    box.top = box.bottom = stitchlist[0].y;
    for (int i = 1; i < stitch_count; ++i) widen(box, stitchlist[i].x, stitchlist[i].y);
    return box;
}

BoundingBox Pattern::selected_extents(int pick_mode) const {
    BoundingBox box;
    bool first = true;
    for (int i = 0; i < stitch_count; ++i) {
        const StitchEntry& e = stitchlist[i];
        if (!e.selected) continue;
        if (first) {
            box.left = box.right = e.x;
            box.top = box.bottom = e.y;
            first = false;
        }
        widen(box, e.x, e.y);
        // The line ending at a selected entry belongs to the selection.
        if (pick_mode == LINES_MODE && i > 0 && !stitchlist[i - 1].selected)
            widen(box, stitchlist[i - 1].x, stitchlist[i - 1].y);
    }
    return box;
}

// ---- hit test

// Shared by every pattern, so repeated clicks on one point cycle through its entries.
static int last_found_index = -1;

int Pattern::find_nearest_stitch(double x, double y, int pick_mode) const {
    if (stitch_count == 0) return -1;
    // The index may stem from another, longer pattern. Resetting it to the last entry makes the
    // walk begin at entry 0.
    if (last_found_index < 0 || last_found_index > stitch_count - 1)
        last_found_index = stitch_count - 1;
    BoundingBox b = pattern_extents();
    double tx = 0.05 * b.width(), ty = 0.05 * b.height();
    // Squared reach of a click: in a design 100 by 40 it is 25 + 4 = 29, about 5.4 units. Anything
    // at that distance or beyond is no hit.
    double best = tx * tx + ty * ty;
    int result = -1;
    int i = last_found_index;
    // The walk begins after the last hit and ends on it, and only a strictly smaller distance
    // wins. So if entries 3 and 7 share a point, repeated clicks there give 3, 7, 3 and so on.
    for (int visited = 0; visited < stitch_count; ++visited) {
        i = i + 1 < stitch_count ? i + 1 : 0;
        double cx = stitchlist[i].x, cy = stitchlist[i].y;
        // Outside points mode an entry stands for the line that ends at it, measured at its
        // middle. Entry 0 ends no line and keeps its own point.
        if (pick_mode != POINTS_MODE && i > 0) {
            cx = (stitchlist[i - 1].x + cx) * 0.5;
            cy = (stitchlist[i - 1].y + cy) * 0.5;
        }
        double dx = x - cx, dy = y - cy;
        double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            result = i;
        }
    }
    if (result >= 0) last_found_index = result;
    return result;
}

// ---- selection

void Pattern::clear_selection() {
    for (int i = 0; i < stitch_count; ++i) stitchlist[i].selected = 0;
}

void Pattern::select_all() {
    for (int i = 0; i < stitch_count; ++i) stitchlist[i].selected = 1;
}

void Pattern::set_selected(int index, int flag) {
    if (index >= 0 && index < stitch_count) stitchlist[index].selected = static_cast<uint8_t>(flag);
}

int Pattern::count_selected() const {
    int n = 0;
    for (int i = 0; i < stitch_count; ++i)
        if (stitchlist[i].selected) ++n;
    return n;
}

// ---- the view's mouse and key edits

void Pattern::step_current_stitch(int step) {
    current_stitch += step;
    // Wraps to the other end, not by the remainder: a step of 10 that overshoots the last entry
    // lands on 0.
    if (current_stitch < 0) current_stitch = stitch_count - 1;
    if (current_stitch >= stitch_count) current_stitch = 0;
}

bool Pattern::delete_current_stitch(EditRecord* record) {
    if (current_stitch < 0 || stitch_count <= 0) return false;
    // Lets repeated deletes go on from the end: with three entries and current 2, the first call
    // removes entry 2 and the next removes entry 1.
    if (current_stitch < stitch_count) {
        delete_stitch(current_stitch, record);
    } else {
        // Past the end: the last entry goes, nothing else moves.
        StitchSplices change;
        change.remove(stitch_count - 1, 1);
        change_stitches(*this, std::move(change), record);
    }
    return true;
}

bool Pattern::insert_midpoint(int index, EditRecord* record) {
    if (index < 1 || index >= stitch_count) return false;
    const StitchEntry& a = stitchlist[index - 1];
    const StitchEntry& b = stitchlist[index];
    StitchEntry midpoint{};
    midpoint.type = STITCH;
    midpoint.x = (a.x + b.x) * 0.5;
    midpoint.y = (a.y + b.y) * 0.5;
    StitchSplices change;
    change.insert(index, &midpoint, 1);
    // a and b refer into the list, which may be reallocated here, so they must not be used after
    // this call.
    change_stitches(*this, std::move(change), record);
    return true;
}

void Pattern::insert_stitch_after_current(double x, double y, EditRecord* record) {
    // A negative current entry makes the new one the first. Taking the returned index makes the
    // new entry current, so successive calls add entries in order, still ahead of a closing END.
    current_stitch = insert_stitch(std::max(current_stitch + 1, 0), x, y, STITCH, 0, record);
}

// Entry `index` (inside the pattern) becomes `changed`.
static void replace_entry(Pattern& p, int index, const StitchEntry& changed, EditRecord* record) {
    StitchSplices change;
    change.replace(index, 1, &changed, 1);
    change_stitches(p, std::move(change), record);
}

void Pattern::move_stitch(int index, double dx, double dy, EditRecord* record) {
    if (index < 0 || index >= stitch_count) return;
    StitchEntry moved = stitchlist[index];
    moved.x += dx;
    moved.y += dy;
    replace_entry(*this, index, moved, record);
}

void Pattern::set_stitch_type(int index, int type, EditRecord* record) {
    if (index < 0 || index >= stitch_count) return;
    StitchEntry changed = stitchlist[index];
    changed.type = type;
    replace_entry(*this, index, changed, record);
}

// One pass: every run of selected entries is replaced by its moved copy, with the jumps that
// join it to the rest, so many runs cost no more than one.
void Pattern::move_selection(double dx, double dy, int pick_mode, EditRecord* record) {
    const bool lines = pick_mode == LINES_MODE;
    auto jump = [](double x, double y) {
        StitchEntry e{};
        e.type = JUMP;
        e.x = x;
        e.y = y;
        return e;
    };
    StitchSplices change;
    std::vector<StitchEntry> run;
    for (int i = 0; i < stitch_count;) {
        if (!stitchlist[i].selected) {
            ++i;
            continue;
        }
        const int first = i;
        run.clear();
        for (; i < stitch_count && stitchlist[i].selected; ++i) {
            const StitchEntry& e = stitchlist[i];
            // In lines mode the line into the run moves as a whole, so its start gets a moved
            // copy. With stitches at (0,0), (1,0) and (2,0), the middle one selected and dy 5, the
            // run becomes a jump to (0,5), the stitch at (1,5) and a jump back to (1,0), from
            // where the last line is sewn as before.
            if (lines && e.type == STITCH && i > 0 && !stitchlist[i - 1].selected)
                run.push_back(jump(stitchlist[i - 1].x + dx, stitchlist[i - 1].y + dy));
            StitchEntry moved = e;
            moved.x += dx;
            moved.y += dy;
            run.push_back(moved);
            if (lines && i < stitch_count - 1 && stitchlist[i + 1].type == STITCH &&
                !stitchlist[i + 1].selected)
                run.push_back(jump(e.x, e.y));
        }
        // The list itself stays untouched until all runs are gathered, so every neighbour read
        // above is still at its old position.
        change.replace(first, i - first, run.data(), static_cast<int>(run.size()));
    }
    change_stitches(*this, std::move(change), record);
}

void Pattern::select_in_box(const BoundingBox& box, int pick_mode) {
    DesignPoint prev;
    for (int i = 0; i < stitch_count; ++i) {
        const StitchEntry& e = stitchlist[i];
        if (pick_mode == POINTS_MODE) {
            if (box.contains(e.x, e.y)) set_selected(i, 1);
        } else if (pick_mode == LINES_MODE) {
            // A line is picked only when both its ends are inside; one that merely crosses the box
            // is not. Earlier selections stay.
            if (box.contains(e.x, e.y) && box.contains(prev.x, prev.y)) set_selected(i, 1);
            prev = DesignPoint{e.x, e.y};
        }
    }
}

void Pattern::select_run(int index) {
    if (index < 0 || index >= stitch_count) return;
    // Goes back through the stitches up to and including the entry of another type that precedes
    // them, then forward over stitches only. In jump, stitch, stitch, jump, index 2 selects
    // entries 0 to 2.
    for (int k = index; k >= 0; --k) {
        set_selected(k, 1);
        if (stitchlist[k].type != STITCH) break;
    }
    for (int k = index + 1; k < stitch_count && stitchlist[k].type == STITCH; ++k)
        set_selected(k, 1);
}

// ---- integer extents and mirroring: operations of the record, which no reader calls now
// that the PES reader places its designs around their centre as real files do

static int truncate_to_int(double v) {
    // The comparisons are negated so that NaN, for which each is false, is caught here and becomes
    // 0. Values beyond int are clamped first, because converting them is undefined. The rest round
    // toward zero, -2.7 to -2.
    if (!(v > static_cast<double>(INT_MIN))) return v != v ? 0 : INT_MIN;
    if (!(v < static_cast<double>(INT_MAX))) return INT_MAX;
    return static_cast<int>(v);
}

void Pattern::update_integer_extents() {
    if (stitch_count == 0) {
        int_min_x = int_min_y = 0;
        int_max_x = int_max_y = 1;
        return;
    }
    BoundingBox box = pattern_extents();
    int_min_x = truncate_to_int(box.left);
    int_max_x = truncate_to_int(box.right);
    int_min_y = truncate_to_int(box.bottom);
    int_max_y = truncate_to_int(box.top);
}

void Pattern::flip_vertical() {
    // Uses the extents last stored by update_integer_extents, so call that first. With extents 0
    // to 10, y 3 becomes 7. Subtracting as doubles avoids int overflow when the extents are
    // clamped at both limits.
    double height = static_cast<double>(int_max_y) - static_cast<double>(int_min_y);
    for (int i = 0; i < stitch_count; ++i) stitchlist[i].y = height - stitchlist[i].y;
}

#include "pattern/short_stitches.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "pattern/edit_record.h"

namespace {

double distance(const StitchEntry& a, const StitchEntry& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

int remove_short_stitches(Pattern& p, double min_length_mm, EditRecord* record) {
    if (!(min_length_mm > 0) || p.stitch_count < 3) return 0;
    const bool selection = p.count_selected() > 0;
    const StitchEntry* list = p.stitchlist;
    std::vector<char> removed(static_cast<size_t>(p.stitch_count), 0);
    std::vector<int> kept;  // the run's needle points kept so far
    int count = 0;
    for (int i = 0; i < p.stitch_count;) {
        if (list[i].type != STITCH) {
            ++i;
            continue;
        }
        int end = i;
        while (end < p.stitch_count && list[end].type == STITCH) ++end;
        // The run i .. end - 1: its first and last points stay.
        kept.assign(1, i);
        for (int k = i + 1; k < end - 1; ++k) {
            if ((!selection || list[k].selected) &&
                distance(list[kept.back()], list[k]) < min_length_mm) {
                removed[k] = 1;
                ++count;
            } else {
                kept.push_back(k);
            }
        }
        if (end - 1 > i) {
            const StitchEntry& last = list[end - 1];
            while (kept.size() > 1 && (!selection || list[kept.back()].selected) &&
                   distance(list[kept.back()], last) < min_length_mm) {
                removed[kept.back()] = 1;
                ++count;
                kept.pop_back();
            }
        }
        i = end;
    }
    if (count == 0) return 0;
    // The current entry keeps its place, or when it goes hands over to the next one kept: its
    // index less the entries removed before it, either way.
    int removed_before_current = 0;
    StitchSplices change;
    for (int i = 0; i < p.stitch_count;) {
        if (!removed[i]) {
            ++i;
            continue;
        }
        const int first = i;
        while (i < p.stitch_count && removed[i]) ++i;
        change.remove(first, i - first);
        if (first < p.current_stitch)
            removed_before_current += std::min(i, p.current_stitch) - first;
    }
    const int new_current = p.current_stitch - removed_before_current;
    change_stitches(p, std::move(change), record);
    p.current_stitch = new_current;
    return count;
}

#include "pattern/block_threads.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "pattern/thread_blocks.h"

namespace {

// A thread held apart from any table, while the table is rebuilt.
struct Thread {
    int32_t rgb;
    std::string description, catalog_number;
    bool operator==(const Thread& o) const {
        return rgb == o.rgb && description == o.description && catalog_number == o.catalog_number;
    }
};

// Block b's thread; a block beyond the table has its stand-in colour, as it is drawn.
Thread thread_of(const Pattern& p, int b) {
    if (b >= 0 && b < p.color_count) {
        const ColorEntry& c = p.colors[b];
        return {c.rgb, c.description ? c.description : "",
                c.catalog_number ? c.catalog_number : ""};
    }
    return {block_rgb(p, b), "Random", ""};
}

void set_threads(Pattern& p, const std::vector<Thread>& threads) {
    p.clear_colors();
    for (const Thread& t : threads)
        p.add_color(t.rgb, t.description.c_str(), t.catalog_number.c_str());
}

// Whether the last block has a STITCH entry, that is whether it sews yet.
bool last_block_sews(const Pattern& p) {
    for (int i = p.stitch_count - 1; i >= 0; --i) {
        const int type = p.stitchlist[i].type;
        if (type == STITCH) return true;
        if (type == COLOR) return false;
    }
    return false;
}

}  // namespace

int thread_slots(const Pattern& p) {
    if (p.stitch_count == 0) return 0;
    int changes = 0;
    for (int i = 0; i < p.stitch_count; ++i) changes += p.stitchlist[i].type == COLOR;
    return changes + 1;
}

RemovalThreads::RemovalThreads(const Pattern& p, const std::vector<EntryRun>& runs) {
    // A stand-in's colour changes are not the design's.
    if (p.stand_in_stitches) return;
    for (const EntryRun& r : runs)
        for (int i = r.first; i < r.first + r.count && !changes_; ++i)
            changes_ = p.stitchlist[i].type == COLOR;
    if (!changes_) return;
    slots_before_ = thread_slots(p);
    int block = 0;
    size_t run = 0;
    bool first_left = true;
    for (int i = 0; i < p.stitch_count; ++i) {
        const bool opens = p.stitchlist[i].type == COLOR;
        if (opens) ++block;
        while (run < runs.size() && i >= runs[run].first + runs[run].count) ++run;
        if (run < runs.size() && i >= runs[run].first) continue;  // removed
        if (first_left) {
            from_.push_back(opens ? 0 : block);
            first_left = false;
        }
        if (opens) from_.push_back(block);
    }
}

void RemovalThreads::keep(Pattern& p) const {
    if (changes_) keep_block_threads(p, from_, slots_before_);
}

void keep_block_threads(Pattern& p, const std::vector<int>& from, int slots_before) {
    std::vector<Thread> kept;
    kept.reserve(from.size());
    bool whole = true;
    for (int b : from) {
        if (b < 0 || b >= p.color_count) {
            whole = false;
            break;
        }
        kept.push_back(thread_of(p, b));
    }
    if (whole)
        for (int b = std::max(slots_before, 0); b < p.color_count; ++b)
            kept.push_back(thread_of(p, b));
    set_threads(p, kept);
}

void copy_selected_blocks(const Pattern& p, Pattern& clip) {
    clip.clear_pattern();
    clip.reserve_stitches(p.count_selected());
    int block = 0;
    int opener = -1;  // the COLOR entry that opens `block`
    int source = -1;  // the block the clip's last block comes from
    for (int i = 0; i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type == COLOR) {
            ++block;
            opener = i;
        }
        if (!e.selected) continue;
        if (source < 0) {
            // A copy that starts with a colour change starts with the block it ends.
            source = e.type == COLOR ? block - 1 : block;
            const Thread t = thread_of(p, source);
            clip.add_color(t.rgb, t.description.c_str(), t.catalog_number.c_str());
        }
        if (e.type == END) continue;  // the design's end is not the copy's
        if (block != source) {
            if (e.type != COLOR) {
                const StitchEntry& o = p.stitchlist[opener];
                clip.add_stitch_abs(o.x, o.y, COLOR, 1);
            }
            source = block;
            const Thread t = thread_of(p, source);
            clip.add_color(t.rgb, t.description.c_str(), t.catalog_number.c_str());
        }
        clip.add_stitch_abs(e.x, e.y, e.type, 1);
    }
}

void paste_blocks(Pattern& p, const Pattern& clip, EditRecord* record) {
    const StitchEntry* entries = clip.stitchlist;
    const int count = clip.stitch_count;
    // An END the copy brought along stays out: the design has its own end, or none.
    const int ends = static_cast<int>(std::count_if(
        entries, entries + count, [](const StitchEntry& e) { return e.type == END; }));
    if (count - ends <= 0) return;
    if (p.stand_in_stitches) {
        p.add_stitches_before_end(entries, count, record);
        return;
    }
    const int slots = thread_slots(p);
    complete_colors(p, slots);  // every block of the design has its thread to keep
    std::vector<Thread> threads;
    for (int b = 0; b < slots; ++b) threads.push_back(thread_of(p, b));

    // A colour change that opens the clip would stop the machine for nothing after a block
    // that sews nothing yet (an empty design's too), or sews the thread it changes to.
    const bool sews = last_block_sews(p);
    const int skip =
        entries[0].type == COLOR && (!sews || threads.back() == thread_of(clip, 1)) ? 1 : 0;
    const Thread first = thread_of(clip, skip);
    const bool continues = entries[skip].type != COLOR;  // the clip's first block has entries
    bool opens = false;                                  // a COLOR entry of our own goes first
    if (slots == 0) {
        threads.push_back(first);
    } else if (!sews) {
        if (continues) threads.back() = first;
    } else if (continues && !(threads.back() == first)) {
        opens = true;
        threads.push_back(first);
    }
    const int clip_slots = thread_slots(clip);
    for (int b = skip + 1; b < clip_slots; ++b) threads.push_back(thread_of(clip, b));
    for (int b = slots; b < p.color_count; ++b) threads.push_back(thread_of(p, b));

    if (opens) {
        // Where the needle stands: the last entry before a closing END.
        const bool closed = p.stitchlist[p.stitch_count - 1].type == END;
        const StitchEntry& at = p.stitchlist[std::max(p.stitch_count - 1 - closed, 0)];
        p.insert_stitch(p.stitch_count, at.x, at.y, COLOR, 1, record);
    }
    if (ends == 0) {
        p.add_stitches_before_end(entries + skip, count - skip, record);
    } else {
        std::vector<StitchEntry> pasted;
        pasted.reserve(static_cast<size_t>(count - ends));
        for (int i = skip; i < count; ++i)
            if (entries[i].type != END) pasted.push_back(entries[i]);
        p.add_stitches_before_end(pasted.data(), static_cast<int>(pasted.size()), record);
    }
    set_threads(p, threads);
}

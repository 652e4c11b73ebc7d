// Every colour block keeps its own thread through the edits that remove, reorder or add
// blocks. Colour table entry b belongs to the block that the b-th COLOR entry opens (entry 0
// to the block that starts the design), so when COLOR entries go or move, the table must
// follow them, or each later block takes its neighbour's thread. Here every COLOR entry
// counts, a trailing one too; table entries beyond them are spares and stay at the end.
#pragma once

#include <vector>

#include "pattern/pattern.h"

// The blocks the colour table is paired with: COLOR entries + 1, or 0 for a design without
// entries. (color_block_count, which the thread list shows, leaves out trailing changes.)
int thread_slots(const Pattern& p);

// A run of entries: `count` entries from `first`.
struct EntryRun {
    int first;
    int count;
};

// Removing runs of entries (ascending, apart) keeps the threads of the blocks left: taken
// before the entries go, kept after. A block keeps its thread while its COLOR entry stays, and
// loses it with that entry; the design's first block then is the block of the first entry
// left (block 0 itself when that entry is a COLOR entry, or when nothing is left).
class RemovalThreads {
public:
    RemovalThreads(const Pattern& p, const std::vector<EntryRun>& runs);
    // Call once the runs are gone.
    void keep(Pattern& p) const;

private:
    bool changes_ = false;  // only a COLOR entry that goes changes the blocks
    std::vector<int> from_;
    int slots_before_ = 0;
};

// After an edit that removed or reordered whole blocks: block k is sewn with the thread that
// block from[k] had before the edit, when there were `slots_before` blocks (thread_slots);
// the threads of blocks not named go, spare entries stay at the end. A block the table did not
// reach ends the table there: the blocks from it on stay without a thread of their own, as
// they were. This is the one call for every edit that moves or drops blocks.
void keep_block_threads(Pattern& p, const std::vector<int>& from, int slots_before);

// Copy: the selected entries of `p` into `clip` (emptied first, entries selected), with the
// threads of their blocks: clip.colors[b] is the thread of the clip's block b. A selected entry
// whose block's COLOR entry is not selected is preceded in the clip by that COLOR entry, so
// pasted stitches keep their colours. An END entry stays out: the design's end is no part.
void copy_selected_blocks(const Pattern& p, Pattern& clip);

// Paste: appends the clip's entries as they are (before a closing END) with their threads.
// The clip's first block continues the design's last block when that block is sewn with the
// same thread, or sews nothing yet (and then takes the clip's thread); otherwise a COLOR entry
// where the needle stands opens a block of its own. A colour change that opens the clip is
// left out where it would change to the thread already there, and END entries are left out
// (the design keeps its own end). Every later block brings its thread.
void paste_blocks(Pattern& p, const Pattern& clip, EditRecord* record = nullptr);

// What an edit changed in one Pattern, kept so that the edit can be taken back and made again
// exactly, bit for bit. No Qt here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "pattern/pattern.h"

// Runs of a stitch list replaced by other runs: at index `at`, `removed` entries give way to
// `inserted` others. All indices count in the list the splices apply to. Applying them makes
// the whole change in one pass over the list and leaves in their place the splices that change
// the list back, so the same call takes an edit back and makes it again.
class StitchSplices {
public:
    // Adds a replacement; calls go in ascending order, each `at` at or after the previous
    // at + removed. Touching replacements join into one.
    void replace(int at, int removed, const StitchEntry* entries, int inserted);
    void remove(int at, int count) { replace(at, count, nullptr, 0); }
    void insert(int at, const StitchEntry* entries, int count) { replace(at, 0, entries, count); }
    // As replace(), but the entries are read where they are, when the splices are applied
    // (so they must stay until then): a large insertion is not copied twice.
    void replace_borrowed(int at, int removed, const StitchEntry* entries, int inserted);

    bool empty() const { return splices_.empty(); }
    size_t bytes() const;

    // Makes the change on `p`'s stitch list (nothing else of `p`, not even current_stitch,
    // changes); afterwards these are the splices that change it back.
    void apply(Pattern& p);

    // The one change `first` followed by `then` makes; `then` counts in the list `first` leaves.
    static StitchSplices chain(const StitchSplices& first, const StitchSplices& then);

private:
    struct Splice {
        int at;
        int removed;
        int inserted;                 // the next entries of entries_, unless borrowed
        const StitchEntry* borrowed;  // the caller's, until applied
    };
    // Where splice `s`'s entries are; `owned` walks entries_ splice by splice.
    static const StitchEntry* take_inserted(const Splice& s, const StitchEntry*& owned);
    std::vector<Splice> splices_;
    std::vector<StitchEntry> entries_;
};

// Makes `changes` on `p`, adding them to `record` when there is one.
void change_stitches(Pattern& p, StitchSplices changes, EditRecord* record);

// One edit of a Pattern. begin() takes the state before, the edit changes the pattern, end()
// takes the state after; undo() and redo() then move the pattern between the two.
//
// A record holds only what changed: the stitch entries an edit replaced, or for a change of
// every entry's position in place (scaling, centring) those positions alone; the scale, colour
// table, variables and message log whole, and only when they changed (they are small); the
// current stitch; and the selection of both moments as runs of indices, since selecting is not
// an edit yet every step comes back with the selection it had.
//
// Stitch entries change only through the record: change_stitches(), or save_positions() before
// an in-place change of every position. The current stitch, the selection and the small parts
// of the design may change any way; end() finds what they became. A step that is extended
// (end() called again after more changes) adds only stitch, current-stitch and selection changes.
class EditRecord {
public:
    EditRecord();
    ~EditRecord();
    EditRecord(EditRecord&&) noexcept;
    EditRecord& operator=(EditRecord&&) noexcept;

    void begin(const Pattern& p);
    // Changes the stitch list of `p` by `changes` now and records them.
    void change_stitches(Pattern& p, StitchSplices changes);
    // Called before the x and y of every entry change in place (the entries stay where they are).
    void save_positions(const Pattern& p);
    void end(const Pattern& p);

    // Nothing but the current stitch or the selection changed: not an edit.
    bool empty() const;
    // The design's scale before and after the edit (Enlarge, Reduce).
    double scale_before() const { return scale_before_; }
    double scale_after() const { return scale_after_; }
    // How many entries were selected before and after the edit.
    int selected_before() const { return count(selection_before_); }
    int selected_after() const { return count(selection_after_); }
    // The memory the record holds.
    size_t bytes() const;

    void undo(Pattern& p);
    void redo(Pattern& p);

private:
    struct SelectionRun {
        int begin;
        int end;
        uint8_t value;
    };
    struct Header;  // scale, colours, variables, message log of one moment

    static std::vector<SelectionRun> selection_of(const Pattern& p);
    static int count(const std::vector<SelectionRun>& runs);
    static void select(Pattern& p, const std::vector<SelectionRun>& runs);
    void positions_to_splices(const Pattern& p);
    void swap_positions(Pattern& p);
    void restore(Pattern& p, bool after);

    StitchSplices stitches_;                  // turn the pattern into the other moment
    std::vector<DesignPoint> positions_;      // every entry's position at the other moment
    std::unique_ptr<Header> before_, after_;  // only where they differ
    std::vector<SelectionRun> selection_before_, selection_after_;
    int current_before_ = 0, current_after_ = 0;
    double scale_before_ = 1.0, scale_after_ = 1.0;
    bool done_ = true;  // the pattern is at the moment after the edit
};

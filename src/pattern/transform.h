// Turning, mirroring, resizing and moving a design, or its selection: every selected entry
// when any is selected, else every entry. Entries keep their types, order and count; only
// positions change, so an EditRecord takes them with save_positions.
//
// The machine formats count in tenths of a millimetre. When every entry that moves lies on
// that grid, quarter turns, half turns and mirrors keep it there exactly (the positions are
// worked in whole tenths), so turning four times or mirroring twice gives back the design
// bit for bit, and a resize puts the left and bottom edges on the grid, so an exact width or
// height is exact in the file too.
#pragma once

#include <cstdint>
#include <vector>

#include "pattern/pattern.h"

// While it lives the edits act on the whole design: the selection is put aside, and comes back
// (on the same entries, which keep their places) when it goes.
class SelectionSetAside {
public:
    explicit SelectionSetAside(Pattern& p);
    ~SelectionSetAside();
    SelectionSetAside(const SelectionSetAside&) = delete;
    SelectionSetAside& operator=(const SelectionSetAside&) = delete;

private:
    Pattern& p_;
    std::vector<uint8_t> selected_;
};

enum MirrorAxis {
    MIRROR_HORIZONTAL,  // left and right swap (x changes sign about the centre)
    MIRROR_VERTICAL,    // top and bottom swap
};

// The box of the entries the edits act on (see above); all zeros for an empty design.
BoundingBox transform_extents(const Pattern& p);

// Turns by `degrees` counter-clockwise (negative: clockwise) about the centre of what turns.
// Multiples of 90 are quarter turns: exact, and about the centre to within 0.05 mm (a turn
// that swaps an odd number of tenths for an even one cannot keep both the grid and the
// centre). Returns false, changing nothing, for a design without entries or an angle that is
// not a finite number.
bool rotate_design(Pattern& p, double degrees, EditRecord* record = nullptr);

// Mirrors about the centre of what is mirrored. False for a design without entries.
bool mirror_design(Pattern& p, MirrorAxis axis, EditRecord* record = nullptr);

// Multiplies the width by `fx` and the height by `fy` about the centre of what is resized.
// False, changing nothing, without entries or for a factor that is not finite and positive.
bool resize_design(Pattern& p, double fx, double fy, EditRecord* record = nullptr);

// Moves what the edits act on by (dx, dy). False without entries or for a zero move.
bool move_design(Pattern& p, double dx, double dy, EditRecord* record = nullptr);

// Moves the whole design so that its first STITCH entry (its first entry when it has none)
// lies on the origin, where the machine starts. Returns false when it already does.
bool first_stitch_to_origin(Pattern& p, EditRecord* record = nullptr);

// What a resize would do to the stitches, for the Resize dialog to show before OK. A stitch
// is the line between two STITCH entries in a row (the thread sewn); the first stitch after a
// move or a colour change is where the needle starts again, not a stitch.
struct ResizeReport {
    double width = 0, height = 0;  // of what is resized, after it
    double longest = 0;            // the longest stitch after the resize, mm
    double shortest = 0;           // the shortest of non-zero length, mm (0 when none)
    int stitches = 0;              // stitches measured
    int too_long = 0;              // longer than MAX_STITCH_MM after the resize
    int too_long_before = 0;
    int too_short = 0;  // shorter than MIN_STITCH_MM after the resize, zero lengths included
    int too_short_before = 0;
};

// Longer stitches than this are sewn as jumps by the writers of the machine formats.
constexpr double MAX_STITCH_MM = 12.1;
// Many machines skip or mis-sew stitches shorter than this.
constexpr double MIN_STITCH_MM = 0.3;
// Past this change of size (either way) the density of fills is visibly wrong: resizing moves
// the stitches apart or together instead of making new ones.
constexpr double DENSITY_WARNING_PERCENT = 20;

ResizeReport resize_report(const Pattern& p, double fx, double fy);

/*
 * Shows a design's figures in the status line's four design panes or blanks them, doing no work
 * for a status line without a sink.
 */
#include "pattern/design_panes.h"

#include "pattern/pattern.h"
#include "pattern/thread_blocks.h"
#include "report/status_line.h"

void show_pattern(StatusLine& status, const Pattern& p) {
    if (!status.sink()) return;  // the bounding box walks every entry; skip it when unseen
    const BoundingBox box = p.pattern_extents();
    status.show_size(box.width(), box.height());
    status.show_scale(p.scale);
    status.show_colors(thread_count(p));
    status.show_stitches(p.stitch_count);
}

void show_no_design(StatusLine& status) {
    // Blanks the panes by number, so the four must stay consecutive.
    for (int pane = PANE_SIZE; pane <= PANE_STITCHES; ++pane) status.set_pane_text("", pane);
}

// The status line's four design panes, filled from a design. StatusLine sits below the
// design record, so the one operation that reads a Pattern is defined here, with it.
#include "pattern/pattern.h"
#include "report/status_line.h"

void StatusLine::show_pattern(const Pattern& p) {
    if (!sink()) return;  // the bounding box walks every entry; skip it when nobody sees it
    const BoundingBox box = p.pattern_extents();
    show_size(box.width(), box.height());
    show_scale(p.scale);
    show_colors(p.color_count);
    show_stitches(p.stitch_count);
}

#include "pattern/design_panes.h"

#include "pattern/pattern.h"
#include "report/status_line.h"

void show_pattern(StatusLine& status, const Pattern& p) {
    if (!status.sink()) return;  // the bounding box walks every entry; skip it when unseen
    const BoundingBox box = p.pattern_extents();
    status.show_size(box.width(), box.height());
    status.show_scale(p.scale);
    status.show_colors(p.color_count);
    status.show_stitches(p.stitch_count);
}

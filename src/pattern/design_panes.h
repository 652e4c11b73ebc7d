// The design panes of the status line (size, scale, colours, stitches), filled from a design.
// A free function of the design's layer: the status line below knows no Pattern.
#pragma once

class StatusLine;
struct Pattern;

// show_size, show_scale, show_colors and show_stitches of the design, in this order.
void show_pattern(StatusLine& status, const Pattern& p);
// No design: the four panes empty (the last design window closed).
void show_no_design(StatusLine& status);

// The dense fill the drawing and screen benchmarks share: 200 x 130 mm of 3 mm tatami rows,
// 0.4 mm apart, in layers of alternating direction, one colour block per layer, each layer
// reached by jumps of at most 10 mm: `count` entries, then an END.
#pragma once

#include <algorithm>
#include <cmath>

#include "pattern/pattern.h"

inline void make_fill_design(Pattern& p, int count) {
    const double width = 200, height = 130, length = 3.0, spacing = 0.4;
    p.reserve_stitches(count + 1);
    double x = 0, y = 0;
    auto jump_to = [&](double tx, double ty) {
        while (std::hypot(tx - x, ty - y) > 1e-9) {
            const double d = std::hypot(tx - x, ty - y), step = std::min(d, 10.0);
            x += (tx - x) * step / d;
            y += (ty - y) * step / d;
            p.add_stitch_abs(x, y, JUMP, 0);
        }
    };
    for (int layer = 0; p.stitch_count < count; ++layer) {
        if (layer > 0) p.add_stitch_abs(x, y, COLOR, 0);
        p.add_color(random_color_rgb(), "Random", "");
        const bool across = layer % 2 == 0;
        const double phase = (layer % 7) * 0.43;
        const double rows = (across ? height : width) / spacing;
        for (int r = 0; r < rows && p.stitch_count < count; ++r) {
            const double offset = r * spacing;
            const double run = across ? width : height;
            const bool forward = r % 2 == 0;
            double start = forward ? 0 : run;
            // Rows are joined by a turning stitch; only a new layer starts with jumps.
            if (r == 0) {
                across ? jump_to(start, offset) : jump_to(offset, start);
            } else {
                x = across ? start : offset;
                y = across ? offset : start;
                p.add_stitch_abs(x, y, STITCH, 0);
            }
            for (double s = phase + length; s < run && p.stitch_count < count; s += length) {
                const double along = forward ? s : run - s;
                x = across ? along : offset;
                y = across ? offset : along;
                p.add_stitch_abs(x, y, STITCH, 0);
            }
        }
    }
    p.add_stitch_abs(x, y, END, 0);
    p.current_stitch = 0;
}

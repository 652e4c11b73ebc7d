// Running stitches around a flattened text outline. The walk keeps one process-wide
// position and carry, so the spacing of stitches continues across segments, figures and
// whole conversions.
#include "lettering/walk/lettering_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

LetteringWalkState g_walk;

// The smallest of count and the two array sizes, so a loop up to it can index both arrays even
// when count claims more than is stored. A count of zero or less passes through and ends the
// callers at their first-glyph check.
int glyph_point_limit(const TextPath& path) {
    const int stored = static_cast<int>(std::min(path.points.size(), path.types.size()));
    return std::min(path.count, stored);
}

// Truncation toward zero into the int range (NaN gives 0), so no scale can overflow.
int truncate_to_int(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

LetteringWalkState& lettering_walk_state() { return g_walk; }

bool valid_stitch_length(double mm) { return mm > 0 && std::isfinite(mm); }

double lettering_stitch_estimate(const TextPath& path, const LetteringSettings& settings) {
    const int n = glyph_point_limit(path);
    if (n <= TEXT_PATH_FIRST_GLYPH_POINT || !valid_stitch_length(settings.stitch_length)) return 0;
    // One walk to a point places at most its length over the stitch length plus two stitches
    // (the one where it starts afresh and the exact stop); every tour adds its jump.
    const double per_mm = 1 / settings.stitch_length;
    // For a 10 mm square at a stitch length of 2 mm, each side counts 10 / 2 + 2 = 7. Three
    // line-tos give 21 and the closing side with its jump 8, so a tour is 29. Two tours and the
    // final 2 make 60.
    auto walk = [per_mm](double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay;
        return std::sqrt(dx * dx + dy * dy) * per_mm + 2;
    };
    double tour = 0, total = 0;
    PathPoint start, previous;
    bool open = false;
    // Ends the current figure: adds the leg back to its start and multiplies the tour by the
    // number of passes. It runs at every move-to and once after the loop; before the first figure
    // there is nothing to add.
    auto close = [&] {
        if (open) tour += walk(previous.x, previous.y, start.x, start.y) + 1;
        total += tour * std::max(1, settings.thread_count);
        tour = 0;
        open = false;
    };
    for (int i = TEXT_PATH_FIRST_GLYPH_POINT; i < n; ++i) {
        const PathPoint& p = path.points[i];
        if (path.types[i] == PT_MOVETO) {
            close();
            start = previous = p;
            open = true;
        } else if (path.types[i] == PT_LINETO || path.types[i] == (PT_LINETO | PT_CLOSEFIGURE)) {
            tour += walk(previous.x, previous.y, p.x, p.y);
            previous = p;
        }
    }
    close();
    // A walk left part-way by an earlier conversion goes on from where it stood.
    if (g_walk.run_carry != 0) {
        const PathPoint& first = path.points[TEXT_PATH_FIRST_GLYPH_POINT];
        total += walk(g_walk.run_last.x, g_walk.run_last.y, first.x, first.y);
    }
    return total + 2;  // the colour's COLOR entry and rounding
}

std::string lettering_bound_problem(const TextPath& path, const LetteringSettings& settings) {
    return lettering_bound_text(lettering_stitch_estimate(path, settings));
}

std::string lettering_bound_text(double estimate) {
    if (!(estimate > MAX_LETTERING_STITCHES)) return std::string();
    char text[160];
    // From 1e15 up the number is printed with two significant digits: 1e300 in full would take 301
    // digits and overrun the 160 characters, cutting the sentence off.
    std::snprintf(text, sizeof text,
                  estimate < 1e15
                      ? "The lettering would need about %.0f stitches; at most %.0f are made."
                      : "The lettering would need about %.2g stitches; at most %.0f are made.",
                  estimate, MAX_LETTERING_STITCHES);
    return text;
}

PathRect GetPathExtents(const TextPath& path) {
    PathRect r;
    const int n = glyph_point_limit(path);
    if (n <= TEXT_PATH_FIRST_GLYPH_POINT) return r;
    const PathPoint& first = path.points[TEXT_PATH_FIRST_GLYPH_POINT];
    // Starting from the first glyph point rather than from zeros keeps the origin out of the
    // extents when no glyph reaches it.
    r = {first.x, first.y, first.x, first.y};
    for (int i = TEXT_PATH_FIRST_GLYPH_POINT + 1; i < n; ++i) {
        const PathPoint& p = path.points[i];
        r.left = std::min(r.left, p.x);
        r.right = std::max(r.right, p.x);
        r.top = std::min(r.top, p.y);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

void ScaleTextPath(TextPath& path, double scale_x, double scale_y) {
    // At a scale of 0.5, 7 becomes 3 and -7 becomes -3. Neither count nor units_per_pixel changes,
    // so a caller whose scales include the units must reset units_per_pixel itself, as
    // running_path does.
    for (PathPoint& p : path.points) {
        p.x = truncate_to_int(p.x * scale_x);
        p.y = truncate_to_int(p.y * scale_y);
    }
}

void FreeTextPath(TextPath& path) {
    // Swapping with an empty temporary releases the memory at once; clear() would keep the
    // capacity.
    std::vector<PathPoint>().swap(path.points);
    std::vector<uint8_t>().swap(path.types);
    path.count = 0;
}

double RunTo(Pattern& pattern, double x, double y, int exact, const LetteringSettings& settings) {
    LetteringWalkState& w = g_walk;
    if (!valid_stitch_length(settings.stitch_length)) return w.run_carry;

    // Only a walk without carry takes up the pattern's last entry, such as the JUMP that
    // BuildLetteringPattern has just added. With a carry left, run_last stays where the previous
    // call put it, and the distance is measured from there.
    if (w.run_carry == 0) {
        if (pattern.stitch_count > 0) {
            const StitchEntry& last = pattern.stitchlist[pattern.stitch_count - 1];
            w.run_last = {last.x, last.y};
        } else {
            w.run_last = {0, 0};
        }
    }
    double dx = x - w.run_last.x;
    double dy = y - w.run_last.y;
    double d = std::sqrt(dx * dx + dy * dy);
    // Each round sews one stitch run_carry further on, then sets the carry to a full stitch
    // length. From a fresh start at 2 mm toward a target 5 mm away, stitches fall at 0, 2 and 4
    // mm, leaving d at 1. When d is zero the loop is not entered, so nothing divides by zero.
    while (w.run_carry < d) {
        const double step = w.run_carry;
        DesignPoint next = {w.run_last.x + step * dx / d, w.run_last.y + step * dy / d};
        pattern.add_stitch_abs(next.x, next.y, STITCH, 1);
        w.run_last = next;
        w.run_carry = settings.stitch_length;
        dx = x - w.run_last.x;
        dy = y - w.run_last.y;
        const double left = std::sqrt(dx * dx + dy * dy);
        // Far from the origin a step below the coordinates' precision makes no progress;
        // stop rather than loop for ever.
        if (step > 0 && !(left < d)) {
            d = left;
            break;
        }
        d = left;
    }
    // In the 5 mm example an exact call adds a stitch at 5 mm and clears the carry; otherwise 2 -
    // 1 = 1 mm is carried, and the next segment gets its first stitch 1 mm along. An exact target
    // on the spot where a carry-free walk already stands gets no second stitch.
    if (exact && w.run_carry > 0) {
        pattern.add_stitch_abs(x, y, STITCH, 1);
        w.run_carry = 0;
    } else {
        w.run_carry = std::max(0.0, w.run_carry - d);
    }
    w.run_last = {x, y};
    return w.run_carry;
}

LetteringPattern BuildLetteringPattern(const TextPath& path, const LetteringSettings& settings) {
    LetteringPattern result;
    Pattern& p = *result;
    p.add_color(settings.text_color, "Text Color", "");
    p.add_stitch_abs(0, 0, COLOR, 1);

    const int n = glyph_point_limit(path);
    if (n <= TEXT_PATH_FIRST_GLYPH_POINT || !valid_stitch_length(settings.stitch_length) ||
        lettering_stitch_estimate(path, settings) > MAX_LETTERING_STITCHES) {
        return result;
    }

    int passes_left = settings.thread_count;
    bool start_known = false;
    DesignPoint start;
    int move_index = TEXT_PATH_FIRST_GLYPH_POINT;
    for (int i = TEXT_PATH_FIRST_GLYPH_POINT; i < n; ++i) {
        const double px = path.points[i].x;
        const double py = path.points[i].y;
        const uint8_t type = path.types[i];
        if (type == PT_MOVETO) {
            if (start_known) RunTo(p, start.x, start.y, 1, settings);  // close an open figure
            move_index = i;
            p.add_stitch_abs(px, py, JUMP, 1);
            start = {px, py};
            start_known = true;
        } else if (type == PT_LINETO) {
            RunTo(p, px, py, settings.preserve_details, settings);
        } else if (type == (PT_LINETO | PT_CLOSEFIGURE)) {
            RunTo(p, px, py, settings.preserve_details, settings);
            if (!start_known) continue;
            // Without preserve_details, the tours before the last close inexactly, so the carry
            // shifts the next tour's stitches. Around a 2 by 3 mm rectangle at 3 mm, the first
            // tour sews at 0, 3, 6 and 9 mm and carries 2, so the second starts sewing at 2 mm.
            // The last tour stops exactly on the start.
            const int exact = passes_left <= 1 || settings.preserve_details ? 1 : 0;
            RunTo(p, start.x, start.y, exact, settings);
            start_known = false;
            if (passes_left > 1) {
                // Stitch the figure once more, from its move-to.
                --passes_left;
                // The loop's increment lands on the move-to again, which adds another JUMP and
                // sets start_known back. With thread_count 3, passes_left goes 3, 2, 1 and is then
                // restored for the next figure.
                i = move_index - 1;
            } else {
                passes_left = settings.thread_count;
            }
        }
    }
    // A last figure without the close bit is closed here. It gets a single tour, because repeats
    // are started only at a close-figure point.
    if (start_known) RunTo(p, start.x, start.y, 1, settings);
    return result;
}

void AppendLettering(Pattern& design, const Pattern& lettering, double pos_x, double pos_y,
                     EditRecord* record) {
    int changes = 0;
    // Counted before the lettering goes in, as its own COLOR entry would otherwise count as a
    // change of the design.
    for (int i = 0; i < design.stitch_count; ++i) changes += design.stitchlist[i].type == COLOR;
    if (lettering.color_count > 0) {
        const ColorEntry& c = lettering.colors[0];
        // A design with two colour changes has three blocks. If it holds one colour, two copies
        // are added here, so the lettering's colour, appended last, gets index 3, the block its
        // COLOR entry opens.
        while (design.color_count < changes + 1)
            design.add_color(c.rgb, c.description, c.catalog_number);
    }
    std::vector<StitchEntry> placed(static_cast<size_t>(std::max(lettering.stitch_count, 0)));
    for (size_t i = 0; i < placed.size(); ++i) {
        const StitchEntry& e = lettering.stitchlist[i];
        placed[i] = StitchEntry{};
        placed[i].type = e.type;
        placed[i].x = e.x + pos_x;
        // The lettering's y runs downwards and the design's upwards, hence the subtraction: point
        // (3, 8) placed at (10, 50) lands on (13, 42).
        placed[i].y = pos_y - e.y;
        placed[i].selected = 1;
    }
    design.add_stitches_before_end(placed.data(), static_cast<int>(placed.size()), record);
    for (int i = 0; i < lettering.color_count; ++i) {
        const ColorEntry& c = lettering.colors[i];
        design.add_color(c.rgb, c.description, c.catalog_number);
    }
}

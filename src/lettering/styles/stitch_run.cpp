/*
 * Turns a polyline into needle points by greedily stretching each stitch over as many vertices as
 * length and tolerance allow, and separately cleans a finished path of stitches that are too short
 * or too long. Both jobs split long spans with the same helper, which adds only the points between
 * the two ends.
 */
#include "lettering/styles/stitch_run.h"

#include <cmath>

namespace {

// A turn by more than 25 degrees is a corner the run keeps.
const double kCornerCosine = std::cos(25 * 3.14159265358979 / 180);

// Leaves out both ends, so the caller adds `to` itself: 7 mm at a maximum of 3 gives n = 3 and two
// points, 2.33 mm apart.
void add_even_pieces(std::vector<Vec2>& path, Vec2 from, Vec2 to, double max_length) {
    const double d = distance(from, to);
    const int n = static_cast<int>(std::ceil(d / max_length));
    for (int j = 1; j < n; ++j) path.push_back(lerp(from, to, static_cast<double>(j) / n));
}

}  // namespace

// A path that already has points is continued from its last one, so the link to polyline[0] is
// stitched too.
void run_along(std::vector<Vec2>& path, const std::vector<Vec2>& polyline, double max_length,
               double tolerance) {
    if (polyline.empty()) return;
    // Written as a negation so that NaN also falls back to the maximum.
    if (!(max_length > 0)) max_length = MAX_STITCH_MM;
    if (path.empty()) path.push_back(polyline[0]);
    Vec2 anchor = path.back();
    std::vector<Vec2> passed;  // polyline points since the anchor
    double along = 0;          // the polyline's length from the anchor to the last passed point
    auto emit = [&](Vec2 p) {
        path.push_back(p);
        anchor = p;
        passed.clear();
        along = 0;
    };
    Vec2 previous = anchor;
    for (size_t k = 0; k < polyline.size(); ++k) {
        const Vec2 v = polyline[k];
        const double step = distance(previous, v);
        const bool last = k + 1 == polyline.size();
        if (step > 0) {
            bool fits = along + step <= max_length;
            // Every skipped vertex is measured again, because the candidate stitch from anchor to
            // v swings with each new v.
            for (size_t i = 0; fits && i < passed.size(); ++i)
                fits = segment_distance(passed[i], anchor, v) <= tolerance;
            if (!fits && !passed.empty()) emit(passed.back());
            if (along + step > max_length) {
                // One segment longer than a stitch: equal pieces along it.
                add_even_pieces(path, anchor, v, max_length);
                // v is not sewn yet: it waits in `passed`, and a later vertex may still stretch
                // this last piece past it.
                anchor = path.back();
                along = distance(anchor, v);
            } else {
                along += step;
            }
            passed.push_back(v);
            bool corner = false;
            if (!last) {
                const Vec2 out = unit(polyline[k + 1] - v);
                corner = (out.x != 0 || out.y != 0) && dot(unit(v - previous), out) < kCornerCosine;
            }
            previous = v;
            if (corner) emit(v);
        }
        // Outside the step test, so a repeated final point still flushes the pending vertex.
        if (last && !passed.empty()) emit(passed.back());
    }
}

void keep_sewable_lengths(std::vector<Vec2>& path) {
    if (path.size() < 2) return;
    std::vector<Vec2> kept;
    kept.reserve(path.size());
    kept.push_back(path[0]);
    for (size_t i = 1; i < path.size(); ++i) {
        // Measured from the last kept point, so tiny steps add up: at 0.4 of the minimum each,
        // every third point stays.
        if (distance(path[i], kept.back()) >= MIN_STITCH_MM) kept.push_back(path[i]);
    }
    path.clear();
    path.push_back(kept[0]);
    for (size_t i = 1; i < kept.size(); ++i) {
        if (distance(kept[i - 1], kept[i]) > MAX_STITCH_MM)
            add_even_pieces(path, kept[i - 1], kept[i], MAX_STITCH_MM);
        path.push_back(kept[i]);
    }
}

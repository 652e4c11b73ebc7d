// How far a point lies from the nearest edge of closed outlines: the lettering tests hold
// needle points to the glyphs with it.
#pragma once

#include <algorithm>
#include <vector>

#include "lettering/styles/plane.h"

inline double outline_distance(const std::vector<Ring>& rings, Vec2 p) {
    double best = 1e300;
    for (const Ring& r : rings)
        for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
            best = std::min(best, segment_distance(p, r[j], r[i]));
    return best;
}

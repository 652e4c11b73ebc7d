/*
 * Turns the flattened points of a text path into closed rings, then groups those rings into
 * shapes. path_rings scales the points and cuts them into rings at each move or close flag.
 * letter_shapes takes the rings by value, works out their nesting from areas and point tests, and
 * merges holes and crossing outlines in a union-find held in a plain parent array. Both kinds of
 * merge must be done before the rings are handed out, because a group's root then serves as its
 * key.
 */
#include "lettering/styles/letter_shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

Box ring_box(const Ring& ring) {
    Box b = empty_box();
    for (Vec2 p : ring) widen(b, p);
    return b;
}

// A root is its own parent. Each step also points i at its grandparent, so later searches through
// the same entries are shorter.
int find(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

// Each segment's ends must lie on different sides of the other's line. A zero cross product counts
// with the negative side, so segments on one common line never cross.
bool segments_cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Whether any edge of one ring crosses an edge of the other, looking only at edges inside
// the overlap of their boxes.
bool rings_cross(const Ring& r, const Box& rb, const Ring& s, const Box& sb) {
    const Box o = {std::max(rb.left, sb.left), std::max(rb.top, sb.top),
                   std::min(rb.right, sb.right), std::min(rb.bottom, sb.bottom)};
    auto near = [&o](Vec2 a, Vec2 b) {
        return std::max(a.x, b.x) >= o.left && std::min(a.x, b.x) <= o.right &&
               std::max(a.y, b.y) >= o.top && std::min(a.y, b.y) <= o.bottom;
    };
    // Holds the start index of each nearby edge of s; the end is the next point, wrapping to 0 for
    // the closing edge.
    std::vector<size_t> edges;
    for (size_t j = 0, i = s.size() - 1; j < s.size(); i = j++)
        if (near(s[i], s[j])) edges.push_back(i);
    for (size_t j = 0, i = r.size() - 1; j < r.size(); i = j++) {
        if (!near(r[i], r[j])) continue;
        for (size_t e : edges) {
            if (segments_cross(r[i], r[j], s[e], s[(e + 1) % s.size()])) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Ring> path_rings(const TextPath& path, double scale_x, double scale_y) {
    const int n = std::min(
        {path.count, static_cast<int>(path.points.size()), static_cast<int>(path.types.size())});
    // Units that are zero or negative count as 1, which keeps the division defined. With 64 units
    // per pixel and a scale of 0.1, a coordinate of 640 becomes 1.
    const double units = path.units_per_pixel > 0 ? path.units_per_pixel : 1;
    const double kx = scale_x / units, ky = scale_y / units;
    std::vector<Ring> rings;
    Ring ring;
    auto finish = [&] {
        // The closing edge is implied, so a square given as five points with the first repeated
        // keeps four.
        while (ring.size() > 1 && ring.back().x == ring.front().x &&
               ring.back().y == ring.front().y) {
            ring.pop_back();
        }
        if (ring.size() >= 3 && std::fabs(signed_area(ring)) > 1e-9) rings.push_back(ring);
        ring.clear();
    };
    for (int i = TEXT_PATH_FIRST_GLYPH_POINT; i < n; ++i) {
        const uint8_t type = path.types[i];
        if (type != PT_MOVETO && type != PT_LINETO && type != (PT_LINETO | PT_CLOSEFIGURE)) {
            continue;
        }
        if (type == PT_MOVETO) finish();
        const Vec2 p = {path.points[i].x * kx, path.points[i].y * ky};
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (ring.empty() || ring.back().x != p.x || ring.back().y != p.y) ring.push_back(p);
        // Runs after the push, since the point carrying the close flag belongs to the figure it
        // ends.
        if (type & PT_CLOSEFIGURE) finish();
    }
    finish();
    return rings;
}

std::vector<LetterShape> letter_shapes(std::vector<Ring> rings) {
    const int n = static_cast<int>(rings.size());
    std::vector<Box> boxes(n);
    std::vector<double> areas(n);
    for (int i = 0; i < n; ++i) {
        boxes[i] = ring_box(rings[i]);
        areas[i] = std::fabs(signed_area(rings[i]));
    }
    // Nesting: how many rings hold each ring's first point, and the smallest that does.
    std::vector<int> depth(n, 0), holder(n, -1);
    for (int i = 0; i < n; ++i) {
        const Vec2 p = rings[i][0];
        for (int j = 0; j < n; ++j) {
            // Only a strictly larger ring can be a holder, so chains of holders cannot loop and
            // equal rings never hold each other.
            if (j == i || areas[j] <= areas[i] || !boxes[j].overlaps(boxes[i])) continue;
            if (!inside_even_odd({rings[j]}, p)) continue;
            ++depth[i];
            if (holder[i] < 0 || areas[j] < areas[holder[i]]) holder[i] = j;
        }
    }
    std::vector<int> parent(n);
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n; ++i) {
        // Three concentric rings have depths 0, 1 and 2: the middle one joins the outer as its
        // hole, and the innermost stays a shape of its own.
        if (depth[i] % 2 == 1 && holder[i] >= 0) parent[find(parent, i)] = find(parent, holder[i]);
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (find(parent, i) == find(parent, j) || !boxes[i].overlaps(boxes[j])) continue;
            if (rings_cross(rings[i], boxes[i], rings[j], boxes[j]))
                parent[find(parent, i)] = find(parent, j);
        }
    }

    std::vector<int> shape_of(n, -1);
    std::vector<LetterShape> shapes;
    // Rings in order of depth, so the outer outline of each shape comes first.
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth[a] < depth[b]; });
    for (int i : order) {
        // Indexed by the group's root; the first ring met in a group creates its shape.
        int& s = shape_of[find(parent, i)];
        if (s < 0) {
            s = static_cast<int>(shapes.size());
            shapes.push_back({{}, empty_box()});
        }
        LetterShape& shape = shapes[s];
        // The ring is moved from here, so the box below comes from the copy measured earlier.
        shape.rings.push_back(std::move(rings[i]));
        const Box& b = boxes[i];
        widen(shape.box, {b.left, b.top});
        widen(shape.box, {b.right, b.bottom});
    }
    std::stable_sort(shapes.begin(), shapes.end(), [](const LetterShape& a, const LetterShape& b) {
        return a.box.left < b.box.left;
    });
    return shapes;
}

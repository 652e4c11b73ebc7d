// Fill and satin lettering on outlines built in the test: a square, an O with its hole and a
// thin S through every style, the stitch lengths a machine sews, ties, trims and the bounds.
#include "lettering/styles/styled_lettering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lettering/styles/letter_shapes.h"
#include "lettering/styles/plane.h"

namespace {

constexpr int kUnits = 16;  // points per mm of the test outlines
constexpr double kPi = 3.14159265358979;

// A path as the outline provider delivers it: the background rectangle, then one closed
// figure per ring, in sixteenths of a millimetre (scale 1 mm per pixel).
TextPath path_of(const std::vector<Ring>& rings) {
    TextPath path;
    path.units_per_pixel = kUnits;
    const PathPoint rect[4] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const uint8_t rect_types[4] = {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE};
    for (int i = 0; i < 4; ++i) {
        path.points.push_back(rect[i]);
        path.types.push_back(rect_types[i]);
    }
    for (const Ring& ring : rings) {
        for (size_t i = 0; i < ring.size(); ++i) {
            path.points.push_back({static_cast<int>(std::lround(ring[i].x * kUnits)),
                                   static_cast<int>(std::lround(ring[i].y * kUnits))});
            uint8_t type = i == 0 ? PT_MOVETO : PT_LINETO;
            if (i + 1 == ring.size()) type |= PT_CLOSEFIGURE;
            path.types.push_back(type);
        }
    }
    path.count = static_cast<int>(path.points.size());
    return path;
}

Ring square(double x, double y, double side) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

Ring circle(Vec2 c, double r) {
    Ring ring;
    for (int i = 0; i < 96; ++i) {
        const double a = 2 * kPi * i / 96;
        ring.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return ring;
}

// An S-shaped stroke `width` wide along two three-quarter circles of radius 3 mm: over the
// top from the right to the middle, then round the right to the bottom left.
Ring thin_s(double width) {
    std::vector<Vec2> centre;
    for (int i = 0; i <= 45; ++i) {
        const double t = -1.5 * kPi * i / 45;
        centre.push_back({5 + 3 * std::cos(t), 5 + 3 * std::sin(t)});
    }
    for (int i = 1; i <= 45; ++i) {
        const double t = -kPi / 2 + 1.5 * kPi * i / 45;
        centre.push_back({5 + 3 * std::cos(t), 11 + 3 * std::sin(t)});
    }
    Ring left, right;
    for (size_t i = 0; i < centre.size(); ++i) {
        const Vec2 d = unit(centre[std::min(i + 1, centre.size() - 1)] - centre[i ? i - 1 : 0]);
        const Vec2 n = perpendicular(d) * (width / 2);
        left.push_back(centre[i] + n);
        right.push_back(centre[i] - n);
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

struct Stitches {
    std::vector<Vec2> needle;                 // every entry but the COLOR
    std::vector<std::pair<Vec2, Vec2>> sewn;  // every stitch: the entry before, the STITCH
    std::vector<int> types;
};

Stitches stitches_of(const Pattern& p) {
    Stitches s;
    for (int i = 1; i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        const Vec2 at = {e.x, e.y};
        s.needle.push_back(at);
        s.types.push_back(e.type);
        if (e.type == STITCH) {
            const StitchEntry& b = p.stitchlist[i - 1];
            s.sewn.push_back({{b.x, b.y}, at});
        }
    }
    return s;
}

double outline_distance(const std::vector<Ring>& rings, Vec2 p) {
    double best = 1e300;
    for (const Ring& r : rings)
        for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
            best = std::min(best, segment_distance(p, r[j], r[i]));
    return best;
}

// The share of a 0.1 mm grid over `region` (even-odd) within `reach` of a stitch, taking only
// grid points at least `inset` inside the region's outline.
double share_near_stitches(const std::vector<Ring>& region, const Stitches& s, double reach,
                           double inset) {
    Box box = empty_box();
    for (const Ring& r : region)
        for (Vec2 p : r) widen(box, p);
    // Stitches sorted into 1 mm cells so each grid point looks at its neighbourhood only.
    const int nx = static_cast<int>(box.width()) + 3, ny = static_cast<int>(box.height()) + 3;
    std::vector<std::vector<int>> cells(static_cast<size_t>(nx) * ny);
    auto cell = [&](double v, double lo, int n) {
        return std::clamp(static_cast<int>(std::floor(v - lo + 1)), 0, n - 1);
    };
    for (size_t k = 0; k < s.sewn.size(); ++k) {
        const auto [a, b] = s.sewn[k];
        for (int y = cell(std::min(a.y, b.y) - reach, box.top, ny);
             y <= cell(std::max(a.y, b.y) + reach, box.top, ny); ++y)
            for (int x = cell(std::min(a.x, b.x) - reach, box.left, nx);
                 x <= cell(std::max(a.x, b.x) + reach, box.left, nx); ++x)
                cells[static_cast<size_t>(y) * nx + x].push_back(static_cast<int>(k));
    }
    int inside = 0, near = 0;
    for (double y = box.top + 0.05; y < box.bottom; y += 0.1) {
        for (double x = box.left + 0.05; x < box.right; x += 0.1) {
            const Vec2 p = {x, y};
            if (!inside_even_odd(region, p) || outline_distance(region, p) < inset) continue;
            ++inside;
            for (int k :
                 cells[static_cast<size_t>(cell(y, box.top, ny)) * nx + cell(x, box.left, nx)]) {
                if (segment_distance(p, s.sewn[k].first, s.sewn[k].second) <= reach) {
                    ++near;
                    break;
                }
            }
        }
    }
    return inside ? static_cast<double>(near) / inside : 0;
}

// The lengths of the stitches that are not ties: ties are the three stitches after each
// JUMP or TRIM and the three before the next, or before the end.
std::vector<double> untied_lengths(const Pattern& p) {
    std::vector<double> lengths;
    std::vector<int> moves;
    for (int i = 1; i < p.stitch_count; ++i)
        if (p.stitchlist[i].type != STITCH) moves.push_back(i);
    moves.push_back(p.stitch_count);
    for (size_t m = 0; m + 1 < moves.size(); ++m) {
        for (int i = moves[m] + 4; i < moves[m + 1] - 3; ++i) {
            const StitchEntry &a = p.stitchlist[i - 1], &b = p.stitchlist[i];
            lengths.push_back(std::hypot(b.x - a.x, b.y - a.y));
        }
    }
    return lengths;
}

LetteringSettings settings_for(int style) {
    LetteringSettings s;
    s.style = style;
    s.thread_count = 1;
    return s;
}

struct ShapeCase {
    const char* name;
    std::vector<Ring> rings;
    std::vector<Ring> holes;  // parts of `rings` that must stay empty
};

std::vector<ShapeCase> shape_cases() {
    const Ring outer = circle({6, 6}, 5), inner = circle({6, 6}, 3);
    return {{"Square", {square(1, 1, 10)}, {}},
            {"OWithItsHole", {outer, inner}, {inner}},
            {"ThinS", {thin_s(1.2)}, {}}};
}

struct StyleCase {
    const char* name;
    int style;
    double coverage;  // the share of the inside within 0.3 mm of a stitch, at least
};

const StyleCase kStyles[] = {
    {"Running", STYLE_RUNNING, 0}, {"Fill", STYLE_FILL, 0.95}, {"Satin", STYLE_SATIN, 0.95}};

class ShapesThroughStyles : public ::testing::TestWithParam<std::tuple<ShapeCase, StyleCase>> {};

TEST_P(ShapesThroughStyles, StitchesCoverTheInsideAndLeaveHolesEmpty) {
    const auto& [shape, style] = GetParam();
    lettering_walk_state() = LetteringWalkState();
    const LetteringPattern p = build_lettering(path_of(shape.rings), settings_for(style.style));
    const Stitches s = stitches_of(*p);
    ASSERT_GT(s.sewn.size(), 10u);

    // Every needle point lies on or inside the outline, give or take half a millimetre (the
    // running walk's points lie on whole millimetres).
    const double slack = style.style == STYLE_RUNNING ? 1.0 : 0.5;
    for (Vec2 n : s.needle) {
        ASSERT_TRUE(inside_even_odd(shape.rings, n) || outline_distance(shape.rings, n) <= slack)
            << n.x << "," << n.y;
    }
    if (style.coverage > 0) {
        EXPECT_GE(share_near_stitches(shape.rings, s, 0.3, 0), style.coverage);
    }
    for (const Ring& hole : shape.holes) {
        // Nothing is sewn across the hole, away from its edge.
        EXPECT_EQ(share_near_stitches({hole}, s, 0.1, slack + 0.1), 0);
    }
    if (style.style != STYLE_RUNNING) {
        for (double len : untied_lengths(*p)) {
            EXPECT_GE(len, 0.3 - 1e-9);
            EXPECT_LE(len, 7.0 + 1e-9);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lettering, ShapesThroughStyles,
                         ::testing::Combine(::testing::ValuesIn(shape_cases()),
                                            ::testing::ValuesIn(kStyles)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

}  // namespace

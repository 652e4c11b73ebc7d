// Fill and satin lettering on outlines built in the test: a square, an O with its hole and a
// thin S through every style, the stitch lengths a machine sews, ties, trims and the bounds.
#include "lettering/styles/styled_lettering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "lettering/styles/letter_shapes.h"
#include "lettering/styles/plane.h"
#include "lettering/styles/satin_columns.h"
#include "support/outline_distance.h"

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
            {"ThinS", {thin_s(1.2)}, {}},
            // Satin stitches across it would be longer than a machine sews: they are split.
            {"WideBar", {{{1, 1}, {8.5, 1}, {8.5, 21}, {1, 21}}}, {}}};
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

// Every letter starts with three tiny stitches out along its first stitch and back, and ends
// with three back along its last; letters further apart than 2 mm are joined by a TRIM.
TEST(StyledLettering, LettersAreTiedInAndOffAndTrimmedWhenFarApart) {
    struct Case {
        const char* name;
        int style;
        double gap;
        int trims, jumps;
    } cases[] = {{"fill, far", STYLE_FILL, 10, 1, 1},
                 {"fill, close", STYLE_FILL, 0.5, 0, 2},
                 {"satin, far", STYLE_SATIN, 10, 1, 1},
                 {"satin, close", STYLE_SATIN, 0.5, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LetteringPattern p = build_lettering(
            path_of({square(1, 1, 1.2), square(2.2 + c.gap, 1, 1.2)}), settings_for(c.style));
        std::vector<int> moves;
        int trims = 0, jumps = 0;
        for (int i = 1; i < p->stitch_count; ++i) {
            const int type = p->stitchlist[i].type;
            trims += type == TRIM;
            jumps += type == JUMP;
            if (type != STITCH) moves.push_back(i);
        }
        EXPECT_EQ(trims, c.trims);
        EXPECT_EQ(jumps, c.jumps);
        ASSERT_EQ(moves.size(), 2u);
        moves.push_back(p->stitch_count);
        for (size_t m = 0; m + 1 < moves.size(); ++m) {
            const StitchEntry* e = p->stitchlist;
            const int first = moves[m], last = moves[m + 1] - 1;
            ASSERT_GT(last - first, 8);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_LE(std::hypot(e[first + k].x - e[first + k - 1].x,
                                     e[first + k].y - e[first + k - 1].y),
                          TIE_STITCH_MM + 1e-9);
                EXPECT_LE(std::hypot(e[last - k + 1].x - e[last - k].x,
                                     e[last - k + 1].y - e[last - k].y),
                          TIE_STITCH_MM + 1e-9);
            }
            EXPECT_EQ(e[first + 3].x, e[first].x);  // back where the letter starts
            EXPECT_EQ(e[first + 3].y, e[first].y);
            EXPECT_EQ(e[last].x, e[last - 3].x);  // and where it ends
            EXPECT_EQ(e[last].y, e[last - 3].y);
            if (m == 1 && c.trims == 0) {
                EXPECT_LE(std::hypot(e[first].x - e[first - 1].x, e[first].y - e[first - 1].y),
                          TRIM_DISTANCE_MM);
            }
        }
    }
}

// The fill's rows lie on lines the spacing apart at the angle asked for, each row's needle
// points shifted from its neighbours'; the underlay's rows cross them, 2 mm apart.
TEST(StyledLettering, FillRowsAreEvenlySpacedAndStaggered) {
    const std::vector<Ring> rings = {square(1, 1, 10)};
    for (int underlay : {0, 1}) {
        SCOPED_TRACE(underlay);
        LetteringSettings s = settings_for(STYLE_FILL);
        s.fill_angle = 30;
        s.fill_spacing = 0.5;
        s.fill_stitch_length = 3;
        s.underlay = underlay;
        const Stitches st = stitches_of(*build_lettering(path_of(rings), s));
        // Path space has y downwards: the rows run at -30 degrees there.
        const double a = 30 * kPi / 180;
        const Vec2 along = {std::cos(a), -std::sin(a)}, across = {std::sin(a), std::cos(a)};
        const Vec2 under_along = {-std::sin(a), -std::cos(a)};
        const Vec2 under_across = {std::cos(a), -std::sin(a)};
        std::map<long, std::vector<double>> inner_points;  // row index: along the row
        int under_rows = 0;
        for (const auto& [from, to] : st.sewn) {
            const double v = dot(from, across);
            if (std::fabs(v - dot(to, across)) < 1e-9) {
                const double k = v / 0.5;
                ASSERT_NEAR(k, std::round(k), 1e-6) << v;
                for (Vec2 q : {from, to})
                    if (outline_distance(rings, q) > 0.01)
                        inner_points[std::lround(k)].push_back(dot(q, along));
            }
            const double w = dot(from, under_across);
            if (std::fabs(w - dot(to, under_across)) < 1e-9 &&
                std::fabs(dot(to - from, under_along)) > 0.5) {
                const double k = w / 2;
                EXPECT_NEAR(k, std::round(k), 1e-6) << w;
                ++under_rows;
            }
        }
        EXPECT_GE(inner_points.size(), 20u);  // the square is 10 mm across: about 27 rows
        EXPECT_EQ(under_rows > 0, underlay == 1);
        for (const auto& [row, points] : inner_points) {
            const auto next = inner_points.find(row + 1);
            if (next == inner_points.end()) continue;
            for (double u : points)
                for (double w : next->second) EXPECT_GT(std::fabs(u - w), 0.5) << row;
        }
    }
}

// Around the O the satin stitches turn with the ring: each crosses it from side to side,
// along the radius.
TEST(StyledLettering, SatinColumnsFollowTheStrokeThroughCurves) {
    const Ring outer = circle({6, 6}, 5), inner = circle({6, 6}, 3);
    const Stitches st =
        stitches_of(*build_lettering(path_of({outer, inner}), settings_for(STYLE_SATIN)));
    int across = 0, radial = 0;
    for (const auto& [from, to] : st.sewn) {
        if (distance(from, to) < 1.5) continue;  // runs along the centre, ties
        ++across;
        const Vec2 mid = lerp(from, to, 0.5);
        radial +=
            std::fabs(dot(unit(to - from), unit(mid - Vec2{6, 6}))) > std::cos(20 * kPi / 180);
    }
    EXPECT_GT(across, 120);  // the ring is about 25 mm round, a stitch every 0.2 mm
    EXPECT_GE(radial, 0.9 * across);
}

// Pull compensation moves each side of a column out by half of it.
TEST(StyledLettering, PullCompensationWidensTheColumns) {
    const std::vector<Ring> rings = {thin_s(1.2)};
    for (double compensation : {0.0, 0.2, 1.0}) {
        LetteringSettings s = settings_for(STYLE_SATIN);
        s.pull_compensation = compensation;
        const Stitches st = stitches_of(*build_lettering(path_of(rings), s));
        double outside = 0;
        for (Vec2 n : st.needle)
            if (!inside_even_odd(rings, n)) outside = std::max(outside, outline_distance(rings, n));
        EXPECT_NEAR(outside, compensation / 2, 0.05) << compensation;
    }
}

// A stroke wider than a satin column sews is filled: the letter comes out as its fill.
TEST(StyledLettering, StrokesTooWideForSatinAreFilled) {
    const TextPath path = path_of({square(1, 1, MAX_SATIN_WIDTH_MM + 2)});
    const LetteringPattern satin = build_lettering(path, settings_for(STYLE_SATIN));
    const LetteringPattern fill = build_lettering(path, settings_for(STYLE_FILL));
    ASSERT_EQ(satin->stitch_count, fill->stitch_count);
    for (int i = 0; i < satin->stitch_count; ++i) {
        EXPECT_EQ(satin->stitchlist[i].x, fill->stitchlist[i].x) << i;
        EXPECT_EQ(satin->stitchlist[i].y, fill->stitchlist[i].y) << i;
    }
}

// Requests that cannot be sewn, or would make more stitches than the bound, make nothing
// but the colour; the reason names the estimate.
TEST(StyledLettering, RequestsBeyondTheBoundOrOutOfRangeMakeNothing) {
    struct Case {
        const char* name;
        int style;
        double side;  // of the square, mm
        void (*change)(LetteringSettings&);
        const char* problem;
    } cases[] = {
        {"fill of a 5 m square", STYLE_FILL, 5000, [](LetteringSettings&) {}, "would need about"},
        {"satin of a 5 m square", STYLE_SATIN, 5000, [](LetteringSettings&) {}, "would need about"},
        {"rows a micrometre apart", STYLE_FILL, 100,
         [](LetteringSettings& s) { s.fill_spacing = 0.001; }, "would need about"},
        {"no row spacing", STYLE_FILL, 10, [](LetteringSettings& s) { s.fill_spacing = 0; },
         "out of range"},
        {"fill stitch too long", STYLE_FILL, 10,
         [](LetteringSettings& s) { s.fill_stitch_length = 7.5; }, "out of range"},
        {"no density", STYLE_SATIN, 10, [](LetteringSettings& s) { s.satin_density = 0; },
         "out of range"},
        {"negative pull", STYLE_SATIN, 10, [](LetteringSettings& s) { s.pull_compensation = -0.1; },
         "out of range"},
        {"angle not a number", STYLE_FILL, 10,
         [](LetteringSettings& s) { s.fill_angle = std::nan(""); }, "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LetteringSettings s = settings_for(c.style);
        c.change(s);
        const TextPath path = path_of({square(0, 0, c.side)});
        EXPECT_NE(lettering_request_problem(path, s).find(c.problem), std::string::npos)
            << lettering_request_problem(path, s);
        const LetteringPattern p = build_lettering(path, s);
        EXPECT_EQ(p->stitch_count, 1);
        EXPECT_EQ(p->stitchlist[0].type, COLOR);
    }
    // A square 300 mm across, the size of a large hoop, is sewn.
    EXPECT_EQ(lettering_request_problem(path_of({square(0, 0, 300)}), settings_for(STYLE_FILL)),
              "");
}

// Outlines no font should give, and scales no dialog should: whatever comes out is sewable.
TEST(StyledLettering, DegenerateOutlinesGiveSewableStitchesOrNone) {
    struct Case {
        const char* name;
        std::vector<Ring> rings;
        double scale;
    } cases[] = {
        {"a line", {{{0, 0}, {5, 5}, {10, 10}}}, 1},
        {"a point", {{{3, 3}, {3, 3}, {3, 3}}}, 1},
        {"a bow tie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, 1},
        {"a hair", {{{0, 0}, {20, 0}, {20, 0.05}, {0, 0.05}}}, 1},
        {"collapsed by the scale", {square(1, 1, 10)}, 0},
        {"mirrored by the scale", {square(1, 1, 10)}, -1},
        {"tiny", {square(0, 0, 0.2)}, 1},
    };
    for (const Case& c : cases) {
        for (int style : {STYLE_FILL, STYLE_SATIN}) {
            SCOPED_TRACE(std::string(c.name) + (style == STYLE_FILL ? " fill" : " satin"));
            LetteringSettings s = settings_for(style);
            s.scale_x = s.scale_y = c.scale;
            const LetteringPattern p = build_lettering(path_of(c.rings), s);
            ASSERT_GE(p->stitch_count, 1);
            EXPECT_EQ(p->stitchlist[0].type, COLOR);
            for (double len : untied_lengths(*p)) {
                EXPECT_GE(len, 0.3 - 1e-9);
                EXPECT_LE(len, 7.0 + 1e-9);
            }
        }
    }
}

// Rings become letters: an outline with its holes, an island in a hole on its own, outlines
// that cross one another as one; left to right.
TEST(StyledLettering, RingsAreGroupedIntoLettersByTheEvenOddRule) {
    const Ring outer = square(0, 0, 10), hole = square(2, 2, 6), island = square(4, 4, 2);
    struct Case {
        const char* name;
        std::vector<Ring> rings;
        std::vector<size_t> rings_per_letter;
    } cases[] = {
        {"outline and hole", {hole, outer}, {2}},
        {"island in the hole", {outer, hole, island}, {2, 1}},
        {"apart", {square(20, 0, 3), square(0, 0, 3)}, {1, 1}},
        {"crossing", {square(0, 0, 3), square(2, 2, 3)}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LetterShape> shapes = letter_shapes(c.rings);
        ASSERT_EQ(shapes.size(), c.rings_per_letter.size());
        for (size_t i = 0; i < shapes.size(); ++i) {
            EXPECT_EQ(shapes[i].rings.size(), c.rings_per_letter[i]) << i;
            if (i > 0) {
                EXPECT_LE(shapes[i - 1].box.left, shapes[i].box.left);
            }
        }
    }
    // The outer outline comes first.
    EXPECT_EQ(letter_shapes({hole, outer})[0].rings[0][0].x, 0);
}

}  // namespace

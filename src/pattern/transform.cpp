#include "pattern/transform.h"

#include <cmath>

#include "pattern/edit_record.h"

namespace {

// Positions within this of a whole tenth of a millimetre are on the files' grid: readers
// build them from whole tenths, and sums of tenths drift only in the last bits.
constexpr double GRID_TOLERANCE_TENTHS = 1e-5;
// Beyond this no file holds a position; the grid arithmetic stays far from overflow.
constexpr double GRID_LIMIT_MM = 1e12;

// The entries an edit acts on: the selected ones, or all when none is.
struct Targets {
    const Pattern& p;
    bool selection;
    explicit Targets(const Pattern& pattern)
        : p(pattern), selection(pattern.count_selected() > 0) {}
    bool operator()(int i) const { return !selection || p.stitchlist[i].selected; }
};

BoundingBox extents_of(const Pattern& p, const Targets& acts) {
    BoundingBox box;
    bool first = true;
    for (int i = 0; i < p.stitch_count; ++i) {
        if (!acts(i)) continue;
        const StitchEntry& e = p.stitchlist[i];
        if (first) {
            box = BoundingBox{e.x, e.y, e.x, e.y};
            first = false;
        }
        box.left = std::fmin(box.left, e.x);
        box.right = std::fmax(box.right, e.x);
        box.bottom = std::fmin(box.bottom, e.y);
        box.top = std::fmax(box.top, e.y);
    }
    return box;
}

bool on_grid(double mm) {
    if (!(std::fabs(mm) < GRID_LIMIT_MM)) return false;
    const double tenths = mm * 10;
    return std::fabs(tenths - std::nearbyint(tenths)) < GRID_TOLERANCE_TENTHS;
}

long long tenths(double mm) { return std::llround(mm * 10); }

bool all_on_grid(const Pattern& p, const Targets& acts) {
    for (int i = 0; i < p.stitch_count; ++i)
        if (acts(i) && !(on_grid(p.stitchlist[i].x) && on_grid(p.stitchlist[i].y))) return false;
    return true;
}

// Moves every entry the edit acts on to map(x, y), after the record has taken the positions.
template <typename Map>
void move_entries(Pattern& p, const Targets& acts, EditRecord* record, Map map) {
    if (record) record->save_positions(p);
    for (int i = 0; i < p.stitch_count; ++i) {
        if (!acts(i)) continue;
        StitchEntry& e = p.stitchlist[i];
        map(e.x, e.y);
    }
}

// The same in whole tenths: map(x, y) gets and sets them, and the positions become exactly
// what a reader makes of those tenths.
template <typename Map>
void move_entries_on_grid(Pattern& p, const Targets& acts, EditRecord* record, Map map) {
    move_entries(p, acts, record, [&](double& x, double& y) {
        long long tx = tenths(x), ty = tenths(y);
        map(tx, ty);
        x = static_cast<double>(tx) / 10.0;
        y = static_cast<double>(ty) / 10.0;
    });
}

// Twice the centre, in tenths, of the box of `b` (sums of whole tenths, so exact).
struct GridBox {
    long long left, right, bottom, top;
    explicit GridBox(const BoundingBox& b)
        : left(tenths(b.left)),
          right(tenths(b.right)),
          bottom(tenths(b.bottom)),
          top(tenths(b.top)) {}
    long long sum_x() const { return left + right; }
    long long sum_y() const { return bottom + top; }
};

bool odd(long long v) { return v % 2 != 0; }

enum Turn { TURN_LEFT, TURN_RIGHT, TURN_HALF };

void quarter_turn(Pattern& p, const Targets& acts, Turn turn, EditRecord* record) {
    const BoundingBox box = extents_of(p, acts);
    if (all_on_grid(p, acts)) {
        const GridBox g(box);
        const long long sx = g.sum_x(), sy = g.sum_y();
        if (turn == TURN_HALF) {
            move_entries_on_grid(p, acts, record, [&](long long& x, long long& y) {
                x = sx - x;
                y = sy - y;
            });
            return;
        }
        // A grid point turns onto a grid point only about a centre whose doubled coordinates
        // are both even or both odd. When the box's are not, the centre moves half a tenth up
        // or down, the way chosen so that two quarter turns make exactly the half turn about
        // the true centre, and a left turn undoes a right one.
        long long shift = 0;
        if (odd(sx - sy)) shift = odd(sy) ? 1 : -1;
        if (turn == TURN_RIGHT) shift = -shift;
        const long long cx2 = sx, cy2 = sy + shift;
        const long long plus = (cx2 + cy2) / 2, minus = (cy2 - cx2) / 2;
        move_entries_on_grid(p, acts, record, [&](long long& x, long long& y) {
            const long long ox = x, oy = y;
            if (turn == TURN_LEFT) {
                x = plus - oy;
                y = minus + ox;
            } else {
                x = oy - minus;
                y = plus - ox;
            }
        });
        return;
    }
    const double cx = (box.left + box.right) / 2, cy = (box.bottom + box.top) / 2;
    move_entries(p, acts, record, [&](double& x, double& y) {
        const double dx = x - cx, dy = y - cy;
        switch (turn) {
            case TURN_LEFT:
                x = cx - dy;
                y = cy + dx;
                break;
            case TURN_RIGHT:
                x = cx + dy;
                y = cy - dx;
                break;
            case TURN_HALF:
                x = (box.left + box.right) - x;
                y = (box.bottom + box.top) - y;
                break;
        }
    });
}

// One axis of a resize: v becomes (v - from) * factor + to.
struct AxisMap {
    double from, factor, to;
    double operator()(double v) const { return (v - from) * factor + to; }
};

// The resize of what `acts` names. On the grid the low edge lands on a whole tenth nearest to
// where the centred result would put it, so the far edge lies whole tenths of the exact new
// size away.
void resize_maps(const BoundingBox& box, bool grid, double fx, double fy, AxisMap& mx,
                 AxisMap& my) {
    const double cx = (box.left + box.right) / 2, cy = (box.bottom + box.top) / 2;
    if (!grid) {
        mx = AxisMap{cx, fx, cx};
        my = AxisMap{cy, fy, cy};
        return;
    }
    const double low_x = cx - box.width() * fx / 2, low_y = cy - box.height() * fy / 2;
    mx = AxisMap{box.left, fx, static_cast<double>(tenths(low_x)) / 10.0};
    my = AxisMap{box.bottom, fy, static_cast<double>(tenths(low_y)) / 10.0};
}

bool usable_factor(double f) { return std::isfinite(f) && f > 0; }

}  // namespace

SelectionSetAside::SelectionSetAside(Pattern& p) : p_(p) {
    if (p.count_selected() == 0) return;
    selected_.reserve(static_cast<size_t>(p.stitch_count));
    for (int i = 0; i < p.stitch_count; ++i) selected_.push_back(p.stitchlist[i].selected);
    p.clear_selection();
}

SelectionSetAside::~SelectionSetAside() {
    for (size_t i = 0; i < selected_.size() && i < static_cast<size_t>(p_.stitch_count); ++i)
        p_.stitchlist[i].selected = selected_[i];
}

BoundingBox transform_extents(const Pattern& p) { return extents_of(p, Targets(p)); }

bool rotate_design(Pattern& p, double degrees, EditRecord* record) {
    if (p.stitch_count == 0 || !std::isfinite(degrees)) return false;
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0) turn += 360.0;
    const Targets acts(p);
    // Angles typed as whole quarter turns, give or take the last bits of a conversion.
    const double quarters = turn / 90.0;
    const double whole = std::nearbyint(quarters);
    if (std::fabs(quarters - whole) < 1e-12) {
        switch (static_cast<int>(whole) % 4) {
            case 0:
                return false;
            case 1:
                quarter_turn(p, acts, TURN_LEFT, record);
                return true;
            case 2:
                quarter_turn(p, acts, TURN_HALF, record);
                return true;
            default:
                quarter_turn(p, acts, TURN_RIGHT, record);
                return true;
        }
    }
    const BoundingBox box = extents_of(p, acts);
    const double cx = (box.left + box.right) / 2, cy = (box.bottom + box.top) / 2;
    const double radians = turn * SYSTEM_PI / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    move_entries(p, acts, record, [&](double& x, double& y) {
        const double dx = x - cx, dy = y - cy;
        x = cx + dx * c - dy * s;
        y = cy + dx * s + dy * c;
    });
    return true;
}

bool mirror_design(Pattern& p, MirrorAxis axis, EditRecord* record) {
    if (p.stitch_count == 0) return false;
    const Targets acts(p);
    const BoundingBox box = extents_of(p, acts);
    const bool horizontal = axis == MIRROR_HORIZONTAL;
    if (all_on_grid(p, acts)) {
        const GridBox g(box);
        const long long sum = horizontal ? g.sum_x() : g.sum_y();
        move_entries_on_grid(p, acts, record, [&](long long& x, long long& y) {
            (horizontal ? x : y) = sum - (horizontal ? x : y);
        });
    } else {
        const double sum = horizontal ? box.left + box.right : box.bottom + box.top;
        move_entries(p, acts, record, [&](double& x, double& y) {
            (horizontal ? x : y) = sum - (horizontal ? x : y);
        });
    }
    return true;
}

bool resize_design(Pattern& p, double fx, double fy, EditRecord* record) {
    if (p.stitch_count == 0 || !usable_factor(fx) || !usable_factor(fy)) return false;
    const Targets acts(p);
    AxisMap mx, my;
    resize_maps(extents_of(p, acts), all_on_grid(p, acts), fx, fy, mx, my);
    move_entries(p, acts, record, [&](double& x, double& y) {
        x = mx(x);
        y = my(y);
    });
    return true;
}

bool move_design(Pattern& p, double dx, double dy, EditRecord* record) {
    if (p.stitch_count == 0 || (dx == 0 && dy == 0) || !std::isfinite(dx) || !std::isfinite(dy))
        return false;
    const Targets acts(p);
    if (on_grid(dx) && on_grid(dy) && all_on_grid(p, acts)) {
        const long long tx = tenths(dx), ty = tenths(dy);
        move_entries_on_grid(p, acts, record, [&](long long& x, long long& y) {
            x += tx;
            y += ty;
        });
    } else {
        move_entries(p, acts, record, [&](double& x, double& y) {
            x += dx;
            y += dy;
        });
    }
    return true;
}

bool first_stitch_to_origin(Pattern& p, EditRecord* record) {
    if (p.stitch_count == 0) return false;
    int first = 0;
    while (first < p.stitch_count && p.stitchlist[first].type != STITCH) ++first;
    if (first == p.stitch_count) first = 0;
    const double dx = -p.stitchlist[first].x, dy = -p.stitchlist[first].y;
    const SelectionSetAside whole(p);  // the whole design moves, whatever is selected
    return move_design(p, dx, dy, record);
}

ResizeReport resize_report(const Pattern& p, double fx, double fy) {
    ResizeReport report;
    if (p.stitch_count == 0 || !usable_factor(fx) || !usable_factor(fy)) return report;
    const Targets acts(p);
    const BoundingBox box = extents_of(p, acts);
    AxisMap mx, my;
    resize_maps(box, all_on_grid(p, acts), fx, fy, mx, my);
    report.width = box.width() * fx;
    report.height = box.height() * fy;
    double shortest = INFINITY;
    for (int i = 1; i < p.stitch_count; ++i) {
        const StitchEntry &a = p.stitchlist[i - 1], &b = p.stitchlist[i];
        if (a.type != STITCH || b.type != STITCH) continue;
        const double before = std::hypot(b.x - a.x, b.y - a.y);
        const double ax = acts(i - 1) ? mx(a.x) : a.x, ay = acts(i - 1) ? my(a.y) : a.y;
        const double bx = acts(i) ? mx(b.x) : b.x, by = acts(i) ? my(b.y) : b.y;
        const double after = std::hypot(bx - ax, by - ay);
        ++report.stitches;
        report.too_long_before += before > MAX_STITCH_MM;
        report.too_short_before += before < MIN_STITCH_MM;
        report.too_long += after > MAX_STITCH_MM;
        report.too_short += after < MIN_STITCH_MM;
        if (after > report.longest) report.longest = after;
        if (after > 0 && after < shortest) shortest = after;
    }
    report.shortest = std::isfinite(shortest) ? shortest : 0;
    return report;
}

#include "lettering/styles/satin_columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "lettering/styles/skeleton.h"
#include "lettering/styles/stitch_run.h"

namespace {

// The skeleton's raster: enough pixels for the thinnest strokes of a letter, few enough for
// a live preview.
constexpr int kPixelBudget = 40000;
// Stitch length of the centre-run underlay, and of the run out along a stroke without it;
// how far either may stray from the centre line on a curve.
constexpr double kUnderlayLength = 3.0;
constexpr double kBareRunLength = 6.0;
constexpr double kCentreTolerance = 0.2;
// Stitches across a column longer than this are split, at points staggered stitch to stitch.
constexpr double kSplitLength = 5.5;
// A stroke that stops at a junction reaches this far into the stroke running on, in that
// stroke's half widths from its centre line.
constexpr double kTrimShare = 0.75;

// The outline's edges sorted into square cells, for casting rays across a stroke.
class EdgeGrid {
public:
    EdgeGrid(const std::vector<Ring>& rings, const Box& box) {
        cell_ = std::max(std::max(box.width(), box.height()) / 32, 1e-3);
        origin_ = {box.left, box.top};
        nx_ = static_cast<int>(box.width() / cell_) + 1;
        ny_ = static_cast<int>(box.height() / cell_) + 1;
        for (const Ring& ring : rings) {
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
                edges_.push_back({ring[j], ring[i]});
        }
        start_.assign(static_cast<size_t>(nx_) * ny_ + 1, 0);
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<int> fill;
            if (pass == 1) {
                for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
                index_.resize(start_.back());
                fill.assign(start_.begin(), start_.end() - 1);
            }
            for (size_t e = 0; e < edges_.size(); ++e) {
                int x0, y0, x1, y1;
                cells(edges_[e].a, edges_[e].b, x0, y0, x1, y1);
                for (int y = y0; y <= y1; ++y) {
                    for (int x = x0; x <= x1; ++x) {
                        const size_t c = static_cast<size_t>(y) * nx_ + x;
                        if (pass == 0) {
                            ++start_[c + 1];
                        } else {
                            index_[fill[c]++] = static_cast<int>(e);
                        }
                    }
                }
            }
        }
    }

    // How far the ray from p in the unit direction d goes before it meets the outline, or -1
    // when that is beyond `reach`.
    double cast(Vec2 p, Vec2 d, double reach) const {
        int x0, y0, x1, y1;
        cells(p, p + d * reach, x0, y0, x1, y1);
        double best = reach;
        bool hit = false;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const size_t c = static_cast<size_t>(y) * nx_ + x;
                for (int k = start_[c]; k < start_[c + 1]; ++k) {
                    const Edge& e = edges_[index_[k]];
                    const Vec2 ab = e.b - e.a;
                    const double denom = cross(d, ab);
                    if (denom == 0) continue;
                    const double t = cross(e.a - p, ab) / denom;
                    const double s = cross(e.a - p, d) / denom;
                    if (t > 1e-9 && t <= best && s >= 0 && s <= 1) {
                        best = t;
                        hit = true;
                    }
                }
            }
        }
        return hit ? best : -1;
    }

    // Whether p is inside the outlines (even-odd): the crossings of the ray to its right,
    // each counted in the cell where it lies.
    bool inside(Vec2 p) const {
        int x0, y0, x1, y1;
        cells(p, {origin_.x + nx_ * cell_, p.y}, x0, y0, x1, y1);
        bool in = false;
        for (int x = x0; x <= x1; ++x) {
            const size_t c = static_cast<size_t>(y0) * nx_ + x;
            for (int k = start_[c]; k < start_[c + 1]; ++k) {
                const Edge& e = edges_[index_[k]];
                if ((e.a.y <= p.y) == (e.b.y <= p.y)) continue;
                const double cx = e.a.x + (p.y - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y);
                if (cx > p.x && cell_x(cx) == x) in = !in;
            }
        }
        return in;
    }

private:
    struct Edge {
        Vec2 a, b;
    };
    int cell_x(double x) const {
        return std::clamp(static_cast<int>(std::floor((x - origin_.x) / cell_)), 0, nx_ - 1);
    }
    void cells(Vec2 a, Vec2 b, int& x0, int& y0, int& x1, int& y1) const {
        auto cx = [this](double x) { return cell_x(x); };
        auto cy = [this](double y) {
            return std::clamp(static_cast<int>(std::floor((y - origin_.y) / cell_)), 0, ny_ - 1);
        };
        x0 = cx(std::min(a.x, b.x));
        x1 = cx(std::max(a.x, b.x));
        y0 = cy(std::min(a.y, b.y));
        y1 = cy(std::max(a.y, b.y));
    }

    double cell_ = 1;
    Vec2 origin_;
    int nx_ = 1, ny_ = 1;
    std::vector<Edge> edges_;
    std::vector<int> start_, index_;
};

// A polyline measured along its length.
class Polyline {
public:
    Polyline(std::vector<Vec2> points, std::vector<double> radius, bool loop)
        : points_(std::move(points)), radius_(std::move(radius)), loop_(loop) {
        at_.assign(points_.size(), 0);
        for (size_t i = 1; i < points_.size(); ++i)
            at_[i] = at_[i - 1] + distance(points_[i - 1], points_[i]);
    }
    double length() const { return at_.empty() ? 0 : at_.back(); }
    Vec2 point(double s) const { return lerp(points_[seg(s)], points_[seg(s) + 1], frac(s)); }
    double radius(double s) const {
        const size_t i = seg(s);
        return radius_[i] + (radius_[i + 1] - radius_[i]) * frac(s);
    }
    // The direction of travel at s, taken over `half` on either side.
    Vec2 tangent(double s, double half) const {
        double a = s - half, b = s + half;
        if (!loop_) {
            a = std::max(a, 0.0);
            b = std::min(b, length());
        }
        return unit(point(wrap(b)) - point(wrap(a)));
    }
    double distance_to(Vec2 p) const {
        double best = std::numeric_limits<double>::infinity();
        for (size_t i = 1; i < points_.size(); ++i)
            best = std::min(best, segment_distance(p, points_[i - 1], points_[i]));
        return best;
    }
    // The points from s = a to s = b (either way round), ends included.
    std::vector<Vec2> between(double a, double b) const {
        std::vector<Vec2> out = {point(a)};
        if (a < b) {
            for (size_t i = 0; i < points_.size(); ++i)
                if (at_[i] > a && at_[i] < b) out.push_back(points_[i]);
        } else {
            for (size_t i = points_.size(); i-- > 0;)
                if (at_[i] < a && at_[i] > b) out.push_back(points_[i]);
        }
        out.push_back(point(b));
        return out;
    }

private:
    double wrap(double s) const {
        const double len = length();
        if (!loop_ || len <= 0) return std::clamp(s, 0.0, len);
        s = std::fmod(s, len);
        return s < 0 ? s + len : s;
    }
    size_t seg(double s) const {
        s = wrap(s);
        const size_t i = std::upper_bound(at_.begin(), at_.end(), s) - at_.begin();
        return std::min(i == 0 ? 0 : i - 1, points_.size() - 2);
    }
    double frac(double s) const {
        s = wrap(s);
        const size_t i = seg(s);
        const double span = at_[i + 1] - at_[i];
        return span > 0 ? std::clamp((s - at_[i]) / span, 0.0, 1.0) : 0;
    }

    std::vector<Vec2> points_;
    std::vector<double> radius_;
    std::vector<double> at_;
    bool loop_;
};

enum EndKind { LEAF, THROUGH, TRIMMED };

// The skeleton bends at a stroke's ends: towards a junction's middle, or into a corner of
// the stroke's end. The column keeps the stroke's own course there instead: the centre
// line's last `d` before `end` (0: its first point, 1: its last) becomes straight, on the
// direction the stroke has before it, for `d` (junction) or on to the outline (leaf). False,
// changing nothing, where that line would leave the outline.
bool straighten_end(std::vector<Vec2>& points, std::vector<double>& radius, int end, double d,
                    bool to_outline, const EdgeGrid& grid) {
    const Polyline line(points, radius, false);
    const double len = line.length();
    const double at = end == 0 ? d : len - d;
    const Vec2 p = line.point(at);
    const Vec2 dir =
        unit(p - line.point(end == 0 ? std::min(len, 2 * d) : std::max(0.0, len - 2 * d)));
    const double r = line.radius(at);
    double reach = d;
    if (to_outline) {
        reach = grid.cast(p, dir, 2 * d + 4 * r + 1) - 0.1;
        if (reach < 0) return false;
    }
    const Vec2 tip = p + dir * reach;
    for (int i = 1; i <= 16; ++i)
        if (!grid.inside(lerp(p, tip, i / 16.0))) return false;
    std::vector<Vec2> kept_points;
    std::vector<double> kept_radius;
    double s = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) s += distance(points[i - 1], points[i]);
        if (end == 0 ? s > at : s < at) {
            kept_points.push_back(points[i]);
            kept_radius.push_back(radius[i]);
        }
    }
    if (end == 0) {
        kept_points.insert(kept_points.begin(), {tip, p});
        kept_radius.insert(kept_radius.begin(), {r, r});
    } else {
        kept_points.insert(kept_points.end(), {p, tip});
        kept_radius.insert(kept_radius.end(), {r, r});
    }
    points = std::move(kept_points);
    radius = std::move(kept_radius);
    return true;
}

// The stroke's half width near one end of a chain: the widest point of its first stretch.
double half_width_near(const std::vector<double>& radius, int end) {
    const size_t n = std::max<size_t>(1, radius.size() / 3);
    double widest = 0;
    for (size_t i = 0; i < n; ++i)
        widest = std::max(widest, radius[end == 0 ? i : radius.size() - 1 - i]);
    return widest;
}

struct Column {
    int from = -1, to = -1;
    Polyline centre{{}, {}, false};
    double satin_from = 0, satin_to = 0;  // the part of the centre the satin covers
    std::vector<Vec2> satin;              // needle points, from the `from` end to the `to` end
};

// Splits every stitch longer than kSplitLength, the split points moved a little forward and
// back by turns so they never line up across the column.
std::vector<Vec2> split_long(const std::vector<Vec2>& points) {
    std::vector<Vec2> out;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            const Vec2 a = points[i - 1], b = points[i];
            const int n = static_cast<int>(std::ceil(distance(a, b) / kSplitLength));
            const double shift = i % 2 ? 0.2 : -0.2;
            for (int j = 1; j < n; ++j) out.push_back(lerp(a, b, (j + shift) / n));
        }
        out.push_back(points[i]);
    }
    return out;
}

// One letter in satin: the skeleton's chains become columns, sewn on a tour of the skeleton.
class SatinLetter {
public:
    SatinLetter(const LetterShape& shape, const SatinPattern& pattern)
        : pattern_(pattern),
          skeleton_(medial_skeleton(shape.rings, shape.box, kPixelBudget)),
          grid_(shape.rings, shape.box) {}

    bool sew(Vec2 entry, std::vector<Vec2>& path) {
        if (skeleton_.chains.empty() || !(pattern_.density > 0)) return false;
        find_ends();
        lay_centre_lines();
        stop_at_junctions();
        if (!lay_satin()) return false;
        std::vector<Vec2> out;
        tour(entry, out);
        if (out.size() < 2) return false;
        path.insert(path.end(), out.begin(), out.end());
        return true;
    }

private:
    bool junction(int node) const { return ends_[node].size() >= 3; }

    // Each node's chain ends, and what each end of a chain is: a stroke's end, or at a
    // junction a stroke running on through it (the two most nearly opposite there) or one
    // stopping at its edge, where the strokes that run on cover it.
    void find_ends() {
        const Skeleton& sk = skeleton_;
        ends_.assign(sk.nodes.size(), {});
        for (size_t c = 0; c < sk.chains.size(); ++c) {
            ends_[sk.chains[c].from].push_back({static_cast<int>(c), 0});
            ends_[sk.chains[c].to].push_back({static_cast<int>(c), 1});
            lines_.emplace_back(sk.chains[c].points, sk.chains[c].radius,
                                sk.chains[c].from == sk.chains[c].to);
        }
        kind_.assign(sk.chains.size(), {THROUGH, THROUGH});
        for (size_t n = 0; n < sk.nodes.size(); ++n) {
            if (ends_[n].size() == 1) kind_[ends_[n][0].first][ends_[n][0].second] = LEAF;
            if (!junction(static_cast<int>(n))) continue;
            std::vector<Vec2> out;
            for (auto [c, end] : ends_[n]) {
                const Polyline& line = lines_[c];
                const double a =
                    std::clamp(1.5 * sk.node_radius[n], 2 * sk.pixel, line.length() / 2);
                out.push_back(unit(line.point(end == 0 ? a : line.length() - a) - sk.nodes[n]));
            }
            size_t bi = 0, bj = 1;
            double best = 2;
            for (size_t i = 0; i < out.size(); ++i) {
                for (size_t j = i + 1; j < out.size(); ++j) {
                    if (dot(out[i], out[j]) < best) {
                        best = dot(out[i], out[j]);
                        bi = i;
                        bj = j;
                    }
                }
            }
            for (size_t i = 0; i < ends_[n].size(); ++i)
                kind_[ends_[n][i].first][ends_[n][i].second] =
                    i == bi || i == bj ? THROUGH : TRIMMED;
        }
    }

    // Every column's centre line: the chain, straightened into its junctions and on to the
    // outline at a stroke's end.
    void lay_centre_lines() {
        const Skeleton& sk = skeleton_;
        columns_.assign(sk.chains.size(), {});
        for (size_t c = 0; c < sk.chains.size(); ++c) {
            const SkeletonChain& chain = sk.chains[c];
            Column& col = columns_[c];
            col.from = chain.from;
            col.to = chain.to;
            std::vector<Vec2> points = chain.points;
            std::vector<double> radius = chain.radius;
            if (chain.from != chain.to && points.size() >= 2) {
                const int node[2] = {chain.from, chain.to};
                const double len = lines_[c].length();
                for (int end = 0; end < 2; ++end) {
                    const bool at_junction = junction(node[end]);
                    if (!at_junction && kind_[c][end] != LEAF) continue;
                    // Each end may take up to 0.4 of a chain, a lone end 0.6.
                    const bool other = kind_[c][1 - end] == LEAF || junction(node[1 - end]);
                    const double d = std::min(at_junction ? 2 * sk.node_radius[node[end]]
                                                          : 1.5 * half_width_near(radius, end),
                                              (other ? 0.4 : 0.6) * len);
                    if (d >= 2 * sk.pixel &&
                        straighten_end(points, radius, end, d, !at_junction, grid_))
                        continue;
                    // A stroke's end that bends too much for that still reaches the outline.
                    if (!at_junction)
                        straighten_end(points, radius, end, 2 * sk.pixel, true, grid_);
                }
            }
            col.centre = Polyline(points, radius, chain.from == chain.to);
            col.satin_to = col.centre.length();
        }
    }

    // A stroke that stops at a junction ends where the strokes running on through it begin to
    // cover it, a little inside them, so no gap opens between the columns.
    void stop_at_junctions() {
        const Skeleton& sk = skeleton_;
        for (size_t n = 0; n < sk.nodes.size(); ++n) {
            if (!junction(static_cast<int>(n))) continue;
            std::vector<const Polyline*> through;
            double through_radius = 0;
            for (auto [c, end] : ends_[n]) {
                if (kind_[c][end] != THROUGH) continue;
                const Polyline& line = columns_[c].centre;
                through.push_back(&line);
                through_radius += line.radius(end == 0 ? 0 : line.length()) / 2;
            }
            for (auto [c, end] : ends_[n]) {
                if (kind_[c][end] != TRIMMED) continue;
                Column& col = columns_[c];
                const double len = col.centre.length();
                const double look = std::min(len, 3 * sk.node_radius[n]);
                double trim = look;
                for (double s = 0; s <= look; s += sk.pixel) {
                    const Vec2 p = col.centre.point(end == 0 ? s : len - s);
                    double d = std::numeric_limits<double>::infinity();
                    for (const Polyline* line : through) d = std::min(d, line->distance_to(p));
                    if (d >= kTrimShare * through_radius) {
                        trim = s;
                        break;
                    }
                }
                if (end == 0) {
                    col.satin_from = trim;
                } else {
                    col.satin_to = len - trim;
                }
            }
        }
    }

    // Every column's needle points, by turns on either side, half the density apart along its
    // centre. False when a stroke is too wide for satin.
    bool lay_satin() {
        const Skeleton& sk = skeleton_;
        for (size_t c = 0; c < columns_.size(); ++c) {
            Column& col = columns_[c];
            const double len = col.centre.length();
            const double step = pattern_.density / 2;
            const double span = col.satin_to - col.satin_from;
            if (span < step) continue;
            const int count = static_cast<int>(span / step);
            std::vector<Vec2> zigzag;
            for (int k = 0; k <= count; ++k) {
                const double s = col.satin_from + k * step;
                const Vec2 c0 = col.centre.point(s);
                if (!grid_.inside(c0)) continue;  // a centre line cut short across a tight bend
                const double r = col.centre.radius(s);
                const Vec2 n = perpendicular(col.centre.tangent(s, std::clamp(r, 0.2, 1.0)));
                const double reach = std::max(1.6 * r, r + 0.4);
                const double side = k % 2 ? -1 : 1;
                const double hit = grid_.cast(c0, n * side, reach);
                // Beyond a junction the stroke's side is missing: the column keeps its width.
                const double out = hit >= 0 ? hit + pattern_.pull_compensation / 2 : reach;
                zigzag.push_back(c0 + n * (side * out));
                // The inscribed width decides, away from junctions, whether satin can sew it.
                const bool near_junction =
                    (kind_[c][0] != LEAF && s < sk.node_radius[col.from]) ||
                    (kind_[c][1] != LEAF && len - s < sk.node_radius[col.to]);
                if (!near_junction && 2 * r > MAX_SATIN_WIDTH_MM) return false;
            }
            col.satin = split_long(zigzag);
        }
        return true;
    }

    // From the node nearest the entry, every chain is sewn out along its centre and, once
    // everything beyond it is done, back as satin: the letter ends where it began.
    void tour(Vec2 entry, std::vector<Vec2>& out) {
        const Skeleton& sk = skeleton_;
        size_t root = 0;
        double nearest = std::numeric_limits<double>::infinity();
        for (size_t n = 0; n < sk.nodes.size(); ++n) {
            const double d = distance(sk.nodes[n], entry);
            if (!ends_[n].empty() && d < nearest) {
                nearest = d;
                root = n;
            }
        }
        out = {sk.nodes[root]};
        std::vector<bool> seen(sk.nodes.size(), false), used(columns_.size(), false);
        struct Frame {
            int node;
            size_t next;
            int chain;           // the chain that led here, sewn back when the node is done
            bool forward_chain;  // whether that chain runs from its parent node to this one
        };
        std::vector<Frame> stack = {{static_cast<int>(root), 0, -1, false}};
        seen[root] = true;
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next < ends_[f.node].size()) {
                const auto [c, end] = ends_[f.node][f.next++];
                if (used[c]) continue;
                used[c] = true;
                const Column& col = columns_[c];
                const bool forward_chain = end == 0;  // leaves this node by its `from` end
                const int other = forward_chain ? col.to : col.from;
                const double len = col.centre.length();
                run_centre(out, col, forward_chain ? 0 : len, forward_chain ? len : 0);
                if (!seen[other]) {
                    seen[other] = true;
                    stack.push_back({other, 0, c, forward_chain});
                } else {
                    sew_back(out, col, forward_chain);
                }
                continue;
            }
            const Frame done = f;
            stack.pop_back();
            if (done.chain >= 0) sew_back(out, columns_[done.chain], done.forward_chain);
        }
    }

    // Running stitches along a column's centre from s = a to s = b: the underlay, or a run
    // to where the satin starts.
    void run_centre(std::vector<Vec2>& out, const Column& col, double a, double b) const {
        run_along(out, col.centre.between(a, b),
                  pattern_.underlay ? kUnderlayLength : kBareRunLength, kCentreTolerance);
    }

    // The satin of a column, sewn back to the node the tour came from (its `from` node when
    // `forward_chain`).
    void sew_back(std::vector<Vec2>& out, const Column& col, bool forward_chain) const {
        const double len = col.centre.length();
        const double start = forward_chain ? col.satin_to : col.satin_from;
        const double finish = forward_chain ? col.satin_from : col.satin_to;
        const double here = forward_chain ? len : 0;
        const double home = forward_chain ? 0 : len;
        if (col.satin.empty()) {
            run_centre(out, col, here, home);
            return;
        }
        run_centre(out, col, here, start);
        if (forward_chain) {
            out.insert(out.end(), col.satin.rbegin(), col.satin.rend());
        } else {
            out.insert(out.end(), col.satin.begin(), col.satin.end());
        }
        // A column that stops short of the node goes on to it along the centre; one that
        // reaches it ends on its side, where the next column or run begins.
        if (finish != home) run_centre(out, col, finish, home);
    }

    const SatinPattern pattern_;
    const Skeleton skeleton_;
    const EdgeGrid grid_;
    std::vector<std::vector<std::pair<int, int>>> ends_;  // (chain, 0 from / 1 to end)
    std::vector<Polyline> lines_;                         // the chains as the skeleton has them
    std::vector<std::array<EndKind, 2>> kind_;
    std::vector<Column> columns_;
};

}  // namespace

bool sew_satin_letter(const LetterShape& shape, const SatinPattern& pattern, Vec2 entry,
                      std::vector<Vec2>& path) {
    return SatinLetter(shape, pattern).sew(entry, path);
}

double satin_stitch_estimate(double area, double outline_length, int vertices,
                             const SatinPattern& pattern) {
    if (!(pattern.density > 0) || !(outline_length > 0)) return 0;
    // The centre lines are about half the outline; the strokes' mean width follows.
    const double centre = outline_length / 2;
    const double width = area / centre;
    const double satin = centre / (pattern.density / 2) * (1 + width / kSplitLength);
    return satin + 2 * centre / kUnderlayLength + vertices;
}

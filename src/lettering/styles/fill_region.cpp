/*
 * Fills a region bounded by closed rings with parallel rows of stitches and plans how the needle
 * gets about inside it. The constructor cuts the rings with each layer's rows, turns ring vertices
 * and cut points into graph nodes joined along outlines and rows, and groups the row segments into
 * sections that can be sewn back and forth. The sewing methods then append points to a caller's
 * path and return the node where they end, so one call's result is the next call's start. They are
 * const and work from the graph built once at construction.
 */
#include "lettering/styles/fill_region.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <utility>

#include "lettering/styles/stitch_run.h"

namespace {

constexpr double kPi = 3.14159265358979;
// Stitches of the runs that move between sections inside the region.
constexpr double kTravelLength = 2.0;
// Where each row's needle points start, in stitch lengths: no two neighbouring rows share
// them, so the points never line up into a groove.
constexpr double kStagger[4] = {0, 0.5, 0.25, 0.75};

// One cut of a ring edge by a row. It is sorted twice, by place on the ring to create nodes and by
// place on the row to pair them, so it carries both sets of keys.
struct Crossing {
    int ring, edge;
    double t;  // along the edge
    int layer, row;
    double u;  // along the rows
    // Stays -1 until the walk round the rings gives the cut its node, which must happen before
    // segments are built from it.
    int node;
};

// Remainder in 0..m-1 for a positive m, also when k is negative: floor_mod(-1, 4) is 3, where %
// alone gives -1. Row numbers and index differences can both be negative.
int floor_mod(int k, int m) { return ((k % m) + m) % m; }

}  // namespace

FillRegion::FillRegion(const std::vector<Ring>& rings, const std::vector<RowPattern>& layers) {
    for (const RowPattern& pattern : layers) {
        Layer layer;
        layer.pattern = pattern;
        const double a = pattern.angle_degrees * kPi / 180;
        // Rows counter-clockwise with y upwards are clockwise in path space, y downwards.
        layer.along = {std::cos(a), -std::sin(a)};
        // Perpendicular to the rows and of unit length like along, so a point is across * v +
        // along * u. At 0 degrees along is (1, 0) and across (0, 1); at 90 degrees along is (0,
        // -1), up the page.
        layer.across = {std::sin(a), std::cos(a)};
        layers_.push_back(layer);
    }

    std::vector<Crossing> crossings;
    for (size_t l = 0; l < layers_.size(); ++l) {
        const Layer& layer = layers_[l];
        const double s = layer.pattern.spacing;
        // A layer whose spacing is zero, negative or NaN gets no rows but keeps its slot, so layer
        // indices still match the caller's list.
        if (!(s > 0)) continue;
        for (size_t r = 0; r < rings.size(); ++r) {
            const Ring& ring = rings[r];
            for (size_t e = 0; e < ring.size(); ++e) {
                // Rings close implicitly: the last vertex joins back to the first, so a ring need
                // not repeat its starting point.
                const Vec2 a = ring[e], b = ring[(e + 1) % ring.size()];
                const double va = dot(a, layer.across), vb = dot(b, layer.across);
                if (va == vb) continue;
                const double ua = dot(a, layer.along), ub = dot(b, layer.along);
                // The range is rounded outwards and the test below picks the real cuts. With
                // spacing 0.4 and an edge from 0.5 to 1.3, k runs 1 to 4 and rows 2 and 3 (0.8 and
                // 1.2) are kept.
                const double lo = std::floor(std::min(va, vb) / s);
                const double hi = std::ceil(std::max(va, vb) / s);
                for (double k = lo; k <= hi; ++k) {
                    const double c = k * s;
                    // An edge owns its lower end but not its upper one, so an outline passing
                    // through a vertex that lies exactly on a row is cut once, not twice. A
                    // downward tip on a row gives two cuts at the same u, an upward tip none; the
                    // count per row stays even either way.
                    if ((va <= c) == (vb <= c)) continue;
                    const double t = (c - va) / (vb - va);
                    crossings.push_back({static_cast<int>(r), static_cast<int>(e), t,
                                         static_cast<int>(l), static_cast<int>(k),
                                         ua + t * (ub - ua), -1});
                }
            }
        }
    }

    // Nodes around each ring: every vertex, then the crossings on the edge after it.
    std::vector<int> by_place(crossings.size());
    for (size_t i = 0; i < by_place.size(); ++i) by_place[i] = static_cast<int>(i);
    // Sorts indices rather than the crossings. The order must be that of the ring walk below,
    // which takes cuts through a single advancing cursor.
    std::sort(by_place.begin(), by_place.end(), [&](int x, int y) {
        const Crossing &a = crossings[x], &b = crossings[y];
        if (a.ring != b.ring) return a.ring < b.ring;
        if (a.edge != b.edge) return a.edge < b.edge;
        return a.t < b.t;
    });
    ring_nodes_.resize(rings.size());
    size_t next = 0;
    // A node's id is its index in positions_, ring_of_ and ring_index_, so the three grow
    // together. ring_index_ is its place within its own ring, which lets follow_outline step to
    // neighbours.
    auto add_node = [&](Vec2 p, int ring) {
        const int id = static_cast<int>(positions_.size());
        positions_.push_back(p);
        ring_of_.push_back(ring);
        ring_index_.push_back(static_cast<int>(ring_nodes_[ring].size()));
        ring_nodes_[ring].push_back(id);
        return id;
    };
    for (size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        for (size_t e = 0; e < ring.size(); ++e) {
            // Vertices are also listed apart from cuts, because nearest_vertex and sew_outlines
            // look for entry points among the vertices alone.
            vertex_nodes_.push_back(add_node(ring[e], static_cast<int>(r)));
            const Vec2 a = ring[e], b = ring[(e + 1) % ring.size()];
            while (next < by_place.size() &&
                   crossings[by_place[next]].ring == static_cast<int>(r) &&
                   crossings[by_place[next]].edge == static_cast<int>(e)) {
                Crossing& c = crossings[by_place[next++]];
                c.node = add_node(lerp(a, b, c.t), static_cast<int>(r));
            }
        }
    }

    struct Link {
        int a, b;
        double w;
    };
    std::vector<Link> links;
    for (const std::vector<int>& nodes : ring_nodes_) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            const int a = nodes[i], b = nodes[(i + 1) % nodes.size()];
            // A ring with a single node would otherwise be linked to itself.
            if (a != b) links.push_back({a, b, distance(positions_[a], positions_[b])});
        }
    }

    // Each row's crossings in order along it: inside runs from the first to the second, the
    // third to the fourth, and so on.
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) {
        // Rows must come out ascending within a layer, as the section pass below compares
        // neighbouring runs of equal row numbers. From here on the indices in by_place no longer
        // match.
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.row != b.row) return a.row < b.row;
        return a.u < b.u;
    });
    // Pairing cuts two by two is the even-odd rule: cuts at u = 0, 3, 7 and 10 give segments 0-3
    // and 7-10, leaving the hole between them open.
    for (size_t i = 0; i + 1 < crossings.size();) {
        const Crossing& a = crossings[i];
        const Crossing& b = crossings[i + 1];
        if (b.layer != a.layer || b.row != a.row) {
            ++i;  // an odd crossing left over: only a damaged outline gives one
            continue;
        }
        // A pair with no length, such as a tip touching the row, makes no segment, yet both its
        // cuts are used up so that the pairs after it stay in step.
        if (b.u - a.u > 1e-9) {
            layers_[a.layer].segments.push_back({a.row, a.u, b.u, a.node, b.node});
            // The difference in u is the true length because along is a unit vector. These links
            // let a route cross the region along its rows as well as follow the outlines.
            links.push_back({a.node, b.node, b.u - a.u});
        }
        i += 2;
    }

    // Sections: a segment continues the section of the one before it when each is the
    // other's only overlapping neighbour in the next or previous row.
    for (Layer& layer : layers_) {
        const std::vector<Segment>& segs = layer.segments;
        std::vector<int> section_of(segs.size(), -1), successors(segs.size(), 0),
            predecessors(segs.size(), 0), predecessor(segs.size(), -1);
        size_t prev_begin = 0, prev_end = 0;
        for (size_t begin = 0; begin < segs.size();) {
            size_t end = begin;
            while (end < segs.size() && segs[end].row == segs[begin].row) ++end;
            // A gap in the row numbers also ends a section, even if the segments on both sides of
            // it would overlap.
            const bool adjacent =
                prev_end > prev_begin && segs[prev_begin].row + 1 == segs[begin].row;
            if (adjacent) {
                for (size_t a = prev_begin; a < prev_end; ++a) {
                    for (size_t b = begin; b < end; ++b) {
                        // Strict comparisons: segments that merely touch end to end do not count
                        // as neighbours.
                        if (segs[a].u0 < segs[b].u1 && segs[b].u0 < segs[a].u1) {
                            ++successors[a];
                            ++predecessors[b];
                            predecessor[b] = static_cast<int>(a);
                        }
                    }
                }
            }
            // Runs only after the overlaps of the whole row are counted, since a later segment can
            // still raise successors[a]. If row 5 holds 0-10 and row 6 holds 0-4 and 6-10, the
            // first has two successors and both segments of row 6 open new sections.
            for (size_t b = begin; b < end; ++b) {
                const int a = predecessor[b];
                if (adjacent && predecessors[b] == 1 && successors[a] == 1) {
                    section_of[b] = section_of[a];
                } else {
                    section_of[b] = static_cast<int>(layer.sections.size());
                    layer.sections.emplace_back();
                }
                layer.sections[section_of[b]].push_back(static_cast<int>(b));
            }
            prev_begin = begin;
            prev_end = end;
            begin = end;
        }
    }

    const size_t n = positions_.size();
    // Neighbour lists packed into one array: those of node i lie from adjacency_start_[i] up to
    // adjacency_start_[i + 1]. Links 0-1 and 1-2 give counts 1, 2, 1 and starts 0, 1, 3, 4. Each
    // link is stored in both directions.
    adjacency_start_.assign(n + 1, 0);
    for (const Link& l : links) {
        ++adjacency_start_[l.a + 1];
        ++adjacency_start_[l.b + 1];
    }
    for (size_t i = 0; i < n; ++i) adjacency_start_[i + 1] += adjacency_start_[i];
    adjacency_.resize(adjacency_start_[n]);
    weights_.resize(adjacency_start_[n]);
    // Next free slot per node; a copy, because the starts themselves must stay intact for route.
    std::vector<int> fill(adjacency_start_.begin(), adjacency_start_.end() - 1);
    for (const Link& l : links) {
        adjacency_[fill[l.a]] = l.b;
        weights_[fill[l.a]++] = l.w;
        adjacency_[fill[l.b]] = l.a;
        weights_[fill[l.b]++] = l.w;
    }
}

// Ring 0 is taken as the outer one. Ties go to the vertex listed first, and -1 comes back when
// there is no candidate, which must not be passed on as a node.
int FillRegion::nearest_vertex(Vec2 p, bool outer_only) const {
    int best = -1;
    double best_d = std::numeric_limits<double>::infinity();
    for (int v : vertex_nodes_) {
        if (outer_only && ring_of_[v] != 0) continue;
        const double d = distance(p, positions_[v]);
        if (d < best_d) {
            best_d = d;
            best = v;
        }
    }
    return best;
}

// Dijkstra's shortest path over outline and row links, with both ends included in the result. Rows
// of every layer share the graph, so a route may run along another layer's rows.
std::vector<int> FillRegion::route(int from, int to) const {
    const size_t n = positions_.size();
    std::vector<double> dist(n, std::numeric_limits<double>::infinity());
    std::vector<int> back(n, -1);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    dist[from] = 0;
    queue.push({0, from});
    while (!queue.empty()) {
        const auto [d, v] = queue.top();
        queue.pop();
        if (v == to) break;
        // A node is queued again whenever a shorter way to it turns up; the older, longer entries
        // are dropped here.
        if (d > dist[v]) continue;
        for (int i = adjacency_start_[v]; i < adjacency_start_[v + 1]; ++i) {
            const int w = adjacency_[i];
            const double nd = d + weights_[i];
            if (nd < dist[w]) {
                dist[w] = nd;
                back[w] = v;
                queue.push({nd, w});
            }
        }
    }
    std::vector<int> nodes;
    if (back[to] < 0 && to != from) return {from, to};  // not connected: straight across
    for (int v = to; v != -1; v = back[v]) nodes.push_back(v);
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

void FillRegion::travel(std::vector<Vec2>& path, int node, int to) const {
    if (node == to) return;
    std::vector<Vec2> line;
    for (int v : route(node, to)) line.push_back(positions_[v]);
    run_along(path, line, kTravelLength);
}

// Moves from the end of one row to the start of the next along the ring, taking the way with fewer
// nodes, not the shorter length. The path must not be empty, and the two nodes must differ or the
// loop goes right round the ring.
void FillRegion::follow_outline(std::vector<Vec2>& path, int from, int to) const {
    if (ring_of_[from] != ring_of_[to]) {
        travel(path, from, to);
        return;
    }
    const std::vector<int>& nodes = ring_nodes_[ring_of_[from]];
    const int n = static_cast<int>(nodes.size());
    // On a ring of 10 nodes, from index 8 to index 1 is 3 steps ahead and 7 back, so it steps
    // forward through 9 and 0.
    const int ahead = floor_mod(ring_index_[to] - ring_index_[from], n);
    const int step = ahead <= n - ahead ? 1 : -1;
    // The outline's points on the way, those too close to the last one sewn or to the row
    // end left out, so the rows' own ends stay where they are.
    const Vec2 target = positions_[to];
    for (int i = floor_mod(ring_index_[from] + step, n); i != ring_index_[to];
         i = floor_mod(i + step, n)) {
        const Vec2 p = positions_[nodes[i]];
        if (distance(p, path.back()) >= MIN_STITCH_MM && distance(p, target) >= MIN_STITCH_MM)
            path.push_back(p);
    }
    path.push_back(target);
}

// Sews each ring that has nodes once, going on to the nearest unsewn one. A ring is closed at the
// node where it was entered, so the returned node is the start of the last ring sewn.
int FillRegion::sew_outlines(std::vector<Vec2>& path, int node, double run_length) const {
    std::vector<bool> done(ring_nodes_.size(), false);
    int at = node;
    for (size_t count = 0; count < ring_nodes_.size(); ++count) {
        // The ring to sew next: the one the path stands on, else the nearest.
        int start = -1;
        if (!done[ring_of_[at]]) {
            start = at;
        } else {
            double best = std::numeric_limits<double>::infinity();
            for (int v : vertex_nodes_) {
                const double d = distance(positions_[at], positions_[v]);
                if (!done[ring_of_[v]] && d < best) {
                    best = d;
                    start = v;
                }
            }
            if (start < 0) break;
            travel(path, at, start);
        }
        const int ring = ring_of_[start];
        const std::vector<int>& nodes = ring_nodes_[ring];
        std::vector<Vec2> around;
        for (size_t i = 0; i <= nodes.size(); ++i)
            around.push_back(positions_[nodes[(ring_index_[start] + i) % nodes.size()]]);
        run_along(path, around, run_length);
        done[ring] = true;
        at = start;
    }
    return at;
}

void FillRegion::sew_row(std::vector<Vec2>& path, const Layer& layer, const Segment& s,
                         bool forward) const {
    const double len = layer.pattern.stitch_length;
    const double offset = kStagger[floor_mod(s.row, 4)];
    const Vec2 base = layer.across * (s.row * layer.pattern.spacing);
    // Keeps inner points clear of both row ends, so the first and last stitches are not shorter
    // than the minimum. In a short row last falls below first and just the two ends are sewn.
    const double margin = MIN_STITCH_MM + 0.05;
    const double first = std::ceil((s.u0 + margin) / len - offset);
    const double last = std::floor((s.u1 - margin) / len - offset);
    const Vec2 start = positions_[forward ? s.node0 : s.node1];
    // The path often stands on the start already, after travel or follow_outline; a second point
    // there would be a stitch of no length.
    if (path.empty() || distance(path.back(), start) > 0) path.push_back(start);
    if (last >= first) {
        const double count = last - first;
        for (double i = 0; i <= count; ++i) {
            const double j = forward ? first + i : last - i;
            path.push_back(base + layer.along * ((j + offset) * len));
        }
    }
    path.push_back(positions_[forward ? s.node1 : s.node0]);
}

int FillRegion::sew_layer(std::vector<Vec2>& path, int node, int layer_index) const {
    const Layer& layer = layers_[layer_index];
    // sew_row divides by the stitch length, so a layer without a positive one is skipped and the
    // needle stays where it was.
    if (!(layer.pattern.stitch_length > 0)) return node;
    std::vector<bool> sewn(layer.sections.size(), false);
    int at = node;
    for (size_t count = 0; count < layer.sections.size(); ++count) {
        // The nearest way into a section not yet sewn: either end of its first or last row.
        int best = -1, best_start = -1;
        bool best_reversed = false, best_forward = true;
        double best_d = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < layer.sections.size(); ++i) {
            if (sewn[i]) continue;
            const std::vector<int>& sec = layer.sections[i];
            // Options 0 and 1 enter at either end of the first row, 2 and 3 at either end of the
            // last, which then sews the rows in reverse. Nearness is straight-line distance,
            // though travel follows the graph.
            for (int option = 0; option < 4; ++option) {
                const bool reversed = option >= 2;
                const bool forward = option % 2 == 0;
                const Segment& s = layer.segments[reversed ? sec.back() : sec.front()];
                const int start = forward ? s.node0 : s.node1;
                const double d = distance(positions_[at], positions_[start]);
                if (d < best_d) {
                    best_d = d;
                    best = static_cast<int>(i);
                    best_start = start;
                    best_reversed = reversed;
                    best_forward = forward;
                }
            }
        }
        if (best < 0) break;
        sewn[best] = true;
        travel(path, at, best_start);
        const std::vector<int>& sec = layer.sections[best];
        bool forward = best_forward;
        int exit = best_start;
        for (size_t i = 0; i < sec.size(); ++i) {
            const Segment& s = layer.segments[best_reversed ? sec[sec.size() - 1 - i] : sec[i]];
            const int entry = forward ? s.node0 : s.node1;
            if (i > 0) follow_outline(path, exit, entry);
            sew_row(path, layer, s, forward);
            exit = forward ? s.node1 : s.node0;
            // Each row runs opposite to the one before, so the next entry is on the side where the
            // needle came out.
            forward = !forward;
        }
        at = exit;
    }
    return at;
}

// Works from totals alone, without building a region. For area 100, outline 40, 4 vertices and one
// layer of spacing 0.4 and stitch length 3.5: 44 for the outline, then about 71 + 200 + 4 + 20,
// some 339 in all.
double FillRegion::stitch_estimate(double area, double outline_length, int vertices,
                                   const std::vector<RowPattern>& layers) {
    // The outlines' run, then per layer: the stitches inside, both ends of every row, the
    // outline points between rows, and the runs between sections.
    double total = outline_length + vertices;
    for (const RowPattern& p : layers) {
        if (!(p.spacing > 0) || !(p.stitch_length > 0)) continue;
        total += area / (p.spacing * p.stitch_length) + 2 * outline_length / p.spacing + vertices +
                 outline_length / kTravelLength;
    }
    return total;
}

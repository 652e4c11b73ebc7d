#include "lettering/styles/skeleton.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

namespace {

// The eight neighbours in turn around a pixel: E, NE, N, NW, W, SW, S, SE (y downwards).
constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
constexpr int kDy[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr int kMargin = 2;  // background pixels around the region
constexpr double kFar = 1e20;

struct Raster {
    int w = 0, h = 0;
    double pixel = 0;
    Vec2 origin;  // the corner of pixel 0
    std::vector<uint8_t> on;

    Vec2 centre(int i) const {
        return {origin.x + (i % w + 0.5) * pixel, origin.y + (i / w + 0.5) * pixel};
    }
    int offset(int k) const { return kDy[k] * w + kDx[k]; }
};

Raster rasterize(const std::vector<Ring>& rings, const Box& box, int budget) {
    Raster r;
    const double extent = std::max(box.width(), box.height());
    r.pixel = std::max({std::sqrt(std::max(box.width() * box.height(), 0.0) / budget),
                        extent / std::sqrt(static_cast<double>(budget)) / 4, 1e-6});
    r.w = static_cast<int>(std::ceil(box.width() / r.pixel)) + 2 * kMargin;
    r.h = static_cast<int>(std::ceil(box.height() / r.pixel)) + 2 * kMargin;
    r.origin = {box.left - kMargin * r.pixel, box.top - kMargin * r.pixel};
    r.on.assign(static_cast<size_t>(r.w) * r.h, 0);

    // Where each pixel row's centre line crosses the outlines; even-odd between crossings.
    std::vector<std::pair<int, double>> crossings;
    for (const Ring& ring : rings) {
        for (size_t e = 0, f = ring.size() - 1; e < ring.size(); f = e++) {
            const Vec2 a = ring[f], b = ring[e];
            const int lo = std::max(
                0, static_cast<int>(std::floor((std::min(a.y, b.y) - r.origin.y) / r.pixel - 0.5)));
            const int hi = std::min(
                r.h - 1, static_cast<int>(std::ceil((std::max(a.y, b.y) - r.origin.y) / r.pixel)));
            for (int j = lo; j <= hi; ++j) {
                const double y = r.origin.y + (j + 0.5) * r.pixel;
                if ((a.y <= y) == (b.y <= y)) continue;
                crossings.push_back({j, a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)});
            }
        }
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t k = 0; k + 1 < crossings.size();) {
        if (crossings[k].first != crossings[k + 1].first) {
            ++k;  // an odd crossing: never for closed outlines
            continue;
        }
        const int j = crossings[k].first;
        const double from = (crossings[k].second - r.origin.x) / r.pixel - 0.5;
        const double to = (crossings[k + 1].second - r.origin.x) / r.pixel - 0.5;
        const int i0 = std::max(0, static_cast<int>(std::ceil(from)));
        const int i1 = std::min(r.w - 1, static_cast<int>(std::ceil(to)) - 1);
        for (int i = i0; i <= i1; ++i) r.on[static_cast<size_t>(j) * r.w + i] = 1;
        k += 2;
    }
    return r;
}

// The lower envelope of the parabolas (x - q)^2 + f[q]: the squared distance transform of
// one line (Felzenszwalb and Huttenlocher). Every f[q] is finite.
void distance_line(const double* f, int n, double* d, int* v, double* z) {
    auto meet = [f](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * q - 2.0 * p);
    };
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        while (s <= z[k]) s = meet(q, v[--k]);
        v[++k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const double dq = q - v[k];
        d[q] = dq * dq + f[v[k]];
    }
}

// Squared distance, in pixels, from every pixel centre to the nearest pixel outside: first
// down each column (the margin puts an outside pixel at both ends), then along each row.
std::vector<double> squared_distances(const Raster& r) {
    std::vector<double> d2(r.on.size());
    std::vector<int> gap(r.h);
    for (int x = 0; x < r.w; ++x) {
        int run = 0;
        for (int y = 0; y < r.h; ++y) {
            run = r.on[static_cast<size_t>(y) * r.w + x] ? run + 1 : 0;
            gap[y] = run;
        }
        run = 0;
        for (int y = r.h - 1; y >= 0; --y) {
            run = r.on[static_cast<size_t>(y) * r.w + x] ? run + 1 : 0;
            const double g = std::min(gap[y], run);
            d2[static_cast<size_t>(y) * r.w + x] = g * g;
        }
    }
    const int n = r.w;
    std::vector<double> f(n), z(n + 1);
    std::vector<int> v(n);
    for (int y = 0; y < r.h; ++y) {
        double* row = &d2[static_cast<size_t>(y) * r.w];
        std::copy(row, row + r.w, f.begin());
        distance_line(f.data(), r.w, row, v.data(), z.data());
    }
    return d2;
}

int neighbour_bits(const Raster& r, int i) {
    int bits = 0;
    for (int k = 0; k < 8; ++k) bits |= (r.on[i + r.offset(k)] ? 1 : 0) << k;
    return bits;
}

// For each arrangement of the eight neighbours: whether the pixel can go while keeping the
// shape's connections (Yokoi's connectivity number is 1) in the thinning, and in the tidying
// after it.
struct RemovableTable {
    bool removable[256];  // with three neighbours or more: a pixel with two may be the end of
                          // a line two pixels wide, which would wear away from its end
    bool redundant[256];  // with two that touch each other: a corner of a thin line
    RemovableTable() {
        for (int bits = 0; bits < 256; ++bits) {
            auto off = [bits](int k) { return (bits >> (k & 7) & 1) ? 0 : 1; };
            int connectivity = 0;
            for (int k = 0; k < 8; k += 2)
                connectivity += off(k) - off(k) * off(k + 1) * off(k + 2);
            int neighbours = 0;
            for (int k = 0; k < 8; ++k) neighbours += bits >> k & 1;
            removable[bits] = connectivity == 1 && neighbours >= 3;
            redundant[bits] = connectivity == 1 && neighbours == 2;
        }
    }
};
const RemovableTable kRemovable;

// Thins the raster to lines one pixel wide, taking pixels nearest the outline first, so the
// lines that stay run along the middle of the strokes.
void thin(Raster& r, const std::vector<double>& d2) {
    // The inside pixels in order of distance: the squared distances are whole numbers.
    int largest = 0;
    for (size_t i = 0; i < r.on.size(); ++i)
        if (r.on[i]) largest = std::max(largest, static_cast<int>(d2[i]));
    std::vector<int> start(static_cast<size_t>(largest) + 2, 0);
    for (size_t i = 0; i < r.on.size(); ++i)
        if (r.on[i]) ++start[static_cast<int>(d2[i]) + 1];
    for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    std::vector<int> order(start.back());
    for (size_t i = 0; i < r.on.size(); ++i)
        if (r.on[i]) order[start[static_cast<int>(d2[i])]++] = static_cast<int>(i);

    std::vector<uint8_t> done(r.on.size(), 0);
    std::vector<int> again;
    for (int first : order) {
        again.push_back(first);
        while (!again.empty()) {
            const int p = again.back();
            again.pop_back();
            if (!r.on[p] || !kRemovable.removable[neighbour_bits(r, p)]) continue;
            r.on[p] = 0;
            // Pixels already kept may have become removable.
            for (int k = 0; k < 8; ++k) {
                const int q = p + r.offset(k);
                if (r.on[q] && done[q]) again.push_back(q);
            }
        }
        done[first] = 1;
    }
    // The lines are now one or two pixels thick: the corners that make them two go.
    for (int p : order) {
        if (r.on[p] && kRemovable.redundant[neighbour_bits(r, p)]) r.on[p] = 0;
    }
}

int find(std::vector<int>& parent, int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

double chain_length(const SkeletonChain& c) {
    double total = 0;
    for (size_t i = 1; i < c.points.size(); ++i) total += distance(c.points[i - 1], c.points[i]);
    return total;
}

void reverse_chain(SkeletonChain& c) {
    std::reverse(c.points.begin(), c.points.end());
    std::reverse(c.radius.begin(), c.radius.end());
    std::swap(c.from, c.to);
}

// The lines of the thinned raster as chains between nodes: line ends and junctions (each
// group of touching junction pixels is one node), and one node on each closed loop.
Skeleton trace(const Raster& r, const std::vector<double>& d2) {
    Skeleton s;
    s.pixel = r.pixel;
    const size_t n = r.on.size();
    auto radius = [&](int i) { return std::max(0.0, (std::sqrt(d2[i]) - 0.5) * r.pixel); };
    std::vector<int> degree(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!r.on[i]) continue;
        for (int k = 0; k < 8; ++k) degree[i] += r.on[i + r.offset(k)];
    }
    // Node pixels grouped by touch.
    std::vector<int> parent(n, -1);
    for (size_t i = 0; i < n; ++i)
        if (r.on[i] && degree[i] != 2) parent[i] = static_cast<int>(i);
    for (size_t i = 0; i < n; ++i) {
        if (parent[i] < 0) continue;
        for (int k = 0; k < 4; ++k) {
            const int q = static_cast<int>(i) + r.offset(k);
            if (parent[q] >= 0) parent[find(parent, q)] = find(parent, static_cast<int>(i));
        }
    }
    std::vector<int> node_of(n, -1);
    std::vector<int> members;
    auto node_for = [&](int pixel) {
        const int root = find(parent, pixel);
        if (node_of[root] < 0) {
            node_of[root] = static_cast<int>(s.nodes.size());
            s.nodes.push_back({0, 0});
            s.node_radius.push_back(0);
            members.push_back(0);
        }
        const int id = node_of[root];
        return id;
    };
    for (size_t i = 0; i < n; ++i) {
        if (parent[i] < 0) continue;
        const int id = node_for(static_cast<int>(i));
        s.nodes[id] = s.nodes[id] + r.centre(static_cast<int>(i));
        s.node_radius[id] = std::max(s.node_radius[id], radius(static_cast<int>(i)));
        ++members[id];
    }
    for (size_t id = 0; id < s.nodes.size(); ++id) s.nodes[id] = s.nodes[id] * (1.0 / members[id]);

    std::vector<uint8_t> visited(n, 0);
    auto walk = [&](int node, int first, int previous) {
        SkeletonChain c;
        c.from = node;
        c.points.push_back(s.nodes[node]);
        c.radius.push_back(s.node_radius[node]);
        int cur = first;
        while (true) {
            if (parent[cur] >= 0) {
                c.to = node_for(cur);
                c.points.push_back(s.nodes[c.to]);
                c.radius.push_back(s.node_radius[c.to]);
                break;
            }
            visited[cur] = 1;
            c.points.push_back(r.centre(cur));
            c.radius.push_back(radius(cur));
            int next = -1;
            for (int k = 0; k < 8 && next < 0; ++k) {
                const int q = cur + r.offset(k);
                if (r.on[q] && q != previous && (parent[q] >= 0 || !visited[q])) next = q;
            }
            if (next < 0) {  // back at a loop's own start
                c.to = node;
                c.points.push_back(s.nodes[node]);
                c.radius.push_back(s.node_radius[node]);
                break;
            }
            previous = cur;
            cur = next;
        }
        s.chains.push_back(std::move(c));
    };
    for (size_t i = 0; i < n; ++i) {
        if (parent[i] < 0) continue;
        const int node = node_for(static_cast<int>(i));
        for (int k = 0; k < 8; ++k) {
            const int q = static_cast<int>(i) + r.offset(k);
            if (r.on[q] && parent[q] < 0 && !visited[q]) walk(node, q, static_cast<int>(i));
        }
    }
    // Closed loops without a node: the first pixel of each becomes one.
    for (size_t i = 0; i < n; ++i) {
        if (!r.on[i] || parent[i] >= 0 || visited[i]) continue;
        parent[i] = static_cast<int>(i);
        const int node = node_for(static_cast<int>(i));
        s.nodes[node] = r.centre(static_cast<int>(i));
        s.node_radius[node] = radius(static_cast<int>(i));
        visited[i] = 1;
        for (int k = 0; k < 8; ++k) {
            const int q = static_cast<int>(i) + r.offset(k);
            if (r.on[q] && !visited[q]) {
                walk(node, q, static_cast<int>(i));
                break;
            }
        }
    }
    return s;
}

// Drops the branches that only reach from a junction into a corner of the outline, and joins
// the chains that meet at a node left with two of them.
void prune(Skeleton& s) {
    std::vector<bool> alive(s.chains.size(), true);
    for (int round = 0; round < 8; ++round) {
        std::vector<int> degree(s.nodes.size(), 0);
        for (size_t c = 0; c < s.chains.size(); ++c) {
            if (!alive[c]) continue;
            ++degree[s.chains[c].from];
            ++degree[s.chains[c].to];
        }
        bool changed = false;
        for (size_t c = 0; c < s.chains.size(); ++c) {
            if (!alive[c]) continue;
            SkeletonChain& ch = s.chains[c];
            const double len = chain_length(ch);
            if (ch.from == ch.to) {
                if (len < 4 * s.pixel) {
                    alive[c] = false;
                    changed = true;
                }
                continue;
            }
            const bool from_leaf = degree[ch.from] == 1, to_leaf = degree[ch.to] == 1;
            if (from_leaf == to_leaf) continue;
            const int junction = from_leaf ? ch.to : ch.from;
            if (degree[junction] < 3) continue;
            const double r = s.node_radius[junction];
            if (len - r < std::max(0.5 * r, 2 * s.pixel)) {
                alive[c] = false;
                --degree[ch.from];
                --degree[ch.to];
                changed = true;
            }
        }
        // Join the two chains at every node that has exactly two ends of different chains.
        std::vector<std::vector<int>> ends(s.nodes.size());
        for (size_t c = 0; c < s.chains.size(); ++c) {
            if (!alive[c]) continue;
            ends[s.chains[c].from].push_back(static_cast<int>(c));
            ends[s.chains[c].to].push_back(static_cast<int>(c));
        }
        for (size_t node = 0; node < s.nodes.size(); ++node) {
            if (ends[node].size() != 2 || ends[node][0] == ends[node][1]) continue;
            const int a = ends[node][0], b = ends[node][1];
            if (!alive[a] || !alive[b]) continue;
            SkeletonChain& ca = s.chains[a];
            SkeletonChain& cb = s.chains[b];
            if (ca.to != static_cast<int>(node)) reverse_chain(ca);
            if (cb.from != static_cast<int>(node)) reverse_chain(cb);
            if (ca.to != static_cast<int>(node) || cb.from != static_cast<int>(node)) continue;
            ca.points.insert(ca.points.end(), cb.points.begin() + 1, cb.points.end());
            ca.radius.insert(ca.radius.end(), cb.radius.begin() + 1, cb.radius.end());
            ca.to = cb.to;
            alive[b] = false;
            // The far end of b now belongs to a: fix the lists that name b.
            for (int& e : ends[ca.to])
                if (e == b) e = a;
            changed = true;
        }
        if (!changed) break;
    }
    std::vector<SkeletonChain> kept;
    for (size_t c = 0; c < s.chains.size(); ++c)
        if (alive[c]) kept.push_back(std::move(s.chains[c]));
    s.chains = std::move(kept);
}

// A moving average over a few pixels straightens the raster's staircase; the ends stay put.
void smooth(Skeleton& s) {
    constexpr int kHalf = 3;
    for (SkeletonChain& c : s.chains) {
        const int n = static_cast<int>(c.points.size());
        if (n < 3) continue;
        const bool loop = c.from == c.to;
        std::vector<Vec2> p = c.points;
        std::vector<double> r = c.radius;
        for (int i = 1; i + 1 < n; ++i) {
            Vec2 sum = {0, 0};
            double rsum = 0;
            int count = 0;
            for (int k = -kHalf; k <= kHalf; ++k) {
                int j = i + k;
                if (loop) {
                    j = ((j % (n - 1)) + (n - 1)) % (n - 1);
                } else if (j < 0 || j >= n) {
                    continue;
                }
                sum = sum + c.points[j];
                rsum += c.radius[j];
                ++count;
            }
            p[i] = sum * (1.0 / count);
            r[i] = rsum / count;
        }
        c.points = std::move(p);
        c.radius = std::move(r);
    }
}

}  // namespace

Skeleton medial_skeleton(const std::vector<Ring>& rings, const Box& box, int pixel_budget) {
    if (box.empty() || rings.empty() || pixel_budget < 16) return {};
    Raster r = rasterize(rings, box, pixel_budget);
    const std::vector<double> d2 = squared_distances(r);
    thin(r, d2);
    Skeleton s = trace(r, d2);
    prune(s);
    smooth(s);
    return s;
}

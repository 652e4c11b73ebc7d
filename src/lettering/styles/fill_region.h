// A region (rings under the even-odd rule) sewn as rows of stitches: each layer of rows is
// cut into sections that are sewn to and fro, and every move between sections, outlines and
// layers runs inside the region, along its outlines or along its rows.
#pragma once

#include <vector>

#include "lettering/styles/plane.h"

struct RowPattern {
    double angle_degrees = 45;   // of the rows, counter-clockwise with y upwards
    double spacing = 0.4;        // mm between rows
    double stitch_length = 3.5;  // mm; the needle points of neighbouring rows are staggered
};

class FillRegion {
public:
    // The rings are in path space (y downwards); each layer's rows cover the whole region.
    FillRegion(const std::vector<Ring>& rings, const std::vector<RowPattern>& layers);

    bool empty() const { return positions_.empty(); }
    // The outline vertex nearest to p (rings[0], the outer outline, when `outer_only`).
    int nearest_vertex(Vec2 p, bool outer_only) const;
    Vec2 position(int node) const { return positions_[node]; }

    // Each sewing call appends to `path`, which ends at `node`, and returns the node where
    // the path then ends.
    // A running stitch around every ring, the outer first.
    int sew_outlines(std::vector<Vec2>& path, int node, double run_length) const;
    // Every row of layer `layer`, section by section, nearest first.
    int sew_layer(std::vector<Vec2>& path, int node, int layer) const;
    // Running stitches from `node` to `to` inside the region.
    void travel(std::vector<Vec2>& path, int node, int to) const;

    // The stitches a region of this area and outline length needs at most, roughly.
    static double stitch_estimate(double area, double outline_length, int vertices,
                                  const std::vector<RowPattern>& layers);

private:
    struct Segment {
        int row;           // the row's index: it lies at row * spacing across the rows' direction
        double u0, u1;     // along the rows' direction, u0 < u1
        int node0, node1;  // the outline points at u0 and u1
    };
    struct Layer {
        RowPattern pattern;
        Vec2 along, across;  // unit vectors in path space
        std::vector<Segment> segments;
        std::vector<std::vector<int>> sections;  // segment indices, row after row
    };

    void sew_row(std::vector<Vec2>& path, const Layer& layer, const Segment& s, bool forward) const;
    void follow_outline(std::vector<Vec2>& path, int from, int to) const;
    std::vector<int> route(int from, int to) const;

    std::vector<Vec2> positions_;               // every node: outline vertices and row ends
    std::vector<int> ring_of_;                  // the ring each node lies on
    std::vector<int> ring_index_;               // its place on that ring
    std::vector<std::vector<int>> ring_nodes_;  // each ring's nodes in order
    std::vector<int> vertex_nodes_;             // nodes that are outline vertices
    std::vector<int> adjacency_start_;
    std::vector<int> adjacency_;  // neighbour nodes (compressed rows)
    std::vector<double> weights_;
    std::vector<Layer> layers_;
};

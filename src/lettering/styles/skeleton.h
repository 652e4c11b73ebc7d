// The medial skeleton of a region: the centre lines of its strokes, as chains between nodes,
// found by thinning a raster of the region in order of distance from its outline.
#pragma once

#include <vector>

#include "lettering/styles/plane.h"

struct SkeletonChain {
    std::vector<Vec2> points;    // from node `from` to node `to`, both nodes' points included
    std::vector<double> radius;  // distance to the outline at each point, mm
    int from = -1, to = -1;      // equal for a loop
};

struct Skeleton {
    std::vector<Vec2> nodes;  // the chains' ends: stroke ends, junctions, a point on a loop
    std::vector<double> node_radius;
    std::vector<SkeletonChain> chains;
    double pixel = 0;  // the raster's pixel, mm
};

// The skeleton of the rings (even-odd) inside `box`, from a raster of at most about
// `pixel_budget` pixels. Short branches that only reach into a corner are pruned; what is
// left keeps the region's shape: a loop around every hole, a branch into every stroke.
Skeleton medial_skeleton(const std::vector<Ring>& rings, const Box& box, int pixel_budget);

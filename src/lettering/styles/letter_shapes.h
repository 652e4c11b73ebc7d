// A text outline split into the shapes that are sewn one after another: each shape is an
// outline with the holes inside it (the even-odd rule), in millimetres, y downwards.
#pragma once

#include <vector>

#include "lettering/styles/plane.h"
#include "lettering/walk/lettering_walk.h"

struct LetterShape {
    std::vector<Ring> rings;  // the first is an outer outline; the inside is even-odd
    Box box;
};

// The glyph figures of `path` (points from index 4), each point times the scales and
// divided by the path's units per pixel. Figures of fewer than three distinct points, or
// without area, are dropped.
std::vector<Ring> path_rings(const TextPath& path, double scale_x, double scale_y);

// The rings grouped into shapes, left to right. A ring inside an even number of others
// starts a shape; a ring inside an odd number is a hole of the innermost shape around it.
// Shapes whose outlines cross are one shape, so the even-odd rule holds across them. A letter
// of several parts (the dot of an i) gives a shape per part.
std::vector<LetterShape> letter_shapes(std::vector<Ring> rings);

// Needle paths: a polyline walked as running stitches, and the lengths a machine sews.
#pragma once

#include <vector>

#include "lettering/styles/plane.h"

// No sewn stitch of a letter is shorter or longer than these (the ties excepted).
constexpr double MIN_STITCH_MM = 0.3;
constexpr double MAX_STITCH_MM = 7.0;

// Appends running stitches along `polyline` (which starts where `path` ends): stitches of at
// most `max_length`, each within `tolerance` of the polyline it cuts across, and a stitch on
// every corner that turns by more than 25 degrees and on the polyline's last point.
void run_along(std::vector<Vec2>& path, const std::vector<Vec2>& polyline, double max_length,
               double tolerance = 0.1);

// Makes every stitch of `path` at least MIN_STITCH_MM and at most MAX_STITCH_MM long: a point
// too close to the one kept before it goes, and a stitch too long is cut into equal parts.
void keep_sewable_lengths(std::vector<Vec2>& path);

// Satin letters: every stroke of a letter sewn as a zigzag column from one side of the
// stroke to the other, across the stroke's centre line, so the columns turn with the strokes
// through curves.
#pragma once

#include <vector>

#include "lettering/styles/letter_shapes.h"

// Strokes wider than this are filled instead of sewn in satin.
constexpr double MAX_SATIN_WIDTH_MM = 8.0;
// Pull compensation beyond this is refused: it would sew far outside the letters.
constexpr double MAX_PULL_COMPENSATION_MM = 2.0;

struct SatinPattern {
    double density = 0.4;            // mm between neighbouring stitches on one side
    double pull_compensation = 0.2;  // mm the column is widened by, half on each side
    bool underlay = true;            // a running stitch along the centre first
};

// Appends the letter's needle path to `path`, starting at the stroke end or junction nearest
// `entry`: each stroke is sewn out along its centre (the underlay), then back as satin, and
// the letter ends where it began. False, with `path` untouched, when the shape has no stroke
// a column can follow, or has a stroke wider than MAX_SATIN_WIDTH_MM: such a letter is
// filled instead.
bool sew_satin_letter(const LetterShape& shape, const SatinPattern& pattern, Vec2 entry,
                      std::vector<Vec2>& path);

// The stitches satin letters of this area and outline length need at most, roughly.
double satin_stitch_estimate(double area, double outline_length, int vertices,
                             const SatinPattern& pattern);

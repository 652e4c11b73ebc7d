// Lettering core: a flattened text outline (TextPath) walked into running stitches.
// No Qt here; the outline itself comes from lettering/text_outline.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pattern/pattern.h"

// Path point types as the outline provider marks them.
enum PathPointType : uint8_t {
    PT_CLOSEFIGURE = 1,  // bit set on the last point of a closed figure
    PT_LINETO = 2,
    PT_BEZIERTO = 4,  // never delivered: outlines are flattened
    PT_MOVETO = 6,
};

struct PathPoint {
    int x = 0;
    int y = 0;
};

struct PathRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The outline of one line of text, in pixels, y downwards. The first four points are the
// text cell's background rectangle; the glyph figures start at index 4.
struct TextPath {
    int count = 0;  // 0 or less: no path
    std::vector<PathPoint> points;
    std::vector<uint8_t> types;
    int units_per_pixel = 1;  // the points count pixels divided by this (finer outlines)
};

// Index of the first glyph point (the background rectangle comes first).
constexpr int TEXT_PATH_FIRST_GLYPH_POINT = 4;

// How the letters are sewn: running stitches around the outlines, rows of fill stitches
// inside them, or satin columns across their strokes.
enum LetteringStyle { STYLE_RUNNING = 0, STYLE_FILL = 1, STYLE_SATIN = 2 };

// What a conversion reads from the Lettering dialog.
struct LetteringSettings {
    int32_t text_color = 0;  // COLORREF layout: red in bits 0-7
    double scale_x = 1.0;    // mm per pixel of the outline
    double scale_y = 1.0;
    double stitch_length = 1.0;  // mm; must be greater than zero
    int thread_count = 2;        // tours of every figure; below 1 behaves as 1
    int preserve_details = 1;    // a stitch on every outline vertex

    int style = STYLE_RUNNING;
    double fill_angle = 45;           // degrees, counter-clockwise from the x axis
    double fill_spacing = 0.4;        // mm between rows
    double fill_stitch_length = 3.5;  // mm
    double satin_density = 0.4;       // mm between the stitches on one side of a column
    double pull_compensation = 0.2;   // mm a satin column is widened by
    int underlay = 1;                 // a sparse layer under the fill or the satin
};

// Where the running-stitch walk stands. One process-wide instance carries over from one
// RunTo to the next and from one conversion to the next; it is never reset.
struct LetteringWalkState {
    double run_carry = 0;  // distance still to go before the next stitch; 0: start afresh
    DesignPoint run_last;  // where the walk stands
};
LetteringWalkState& lettering_walk_state();

// A stitch length the walk can finish with (greater than zero and finite).
bool valid_stitch_length(double mm);

// The most stitches one lettering request makes. A line of 50 letters 100 mm tall, sewn
// three times at 0.5 mm, needs about 150,000; the dialog's preview makes the whole result
// again on every keystroke.
constexpr double MAX_LETTERING_STITCHES = 1000000;
// The entries BuildLetteringPattern would make for the scaled `path`, estimated from above
// in one pass over the points, so a request can be refused before a stitch is made.
double lettering_stitch_estimate(const TextPath& path, const LetteringSettings& settings);
// "The lettering would need about N stitches; at most 1000000 are made." when the estimate
// is above MAX_LETTERING_STITCHES, otherwise "".
std::string lettering_bound_problem(const TextPath& path, const LetteringSettings& settings);
// The same text for an estimate made some other way.
std::string lettering_bound_text(double estimate);

// Smallest and largest x and y over the glyph points; all zeros without glyph points.
PathRect GetPathExtents(const TextPath& path);
// Every point (the rectangle too) times the scales, truncated toward zero.
void ScaleTextPath(TextPath& path, double scale_x, double scale_y);
void FreeTextPath(TextPath& path);

// Appends running stitches from the walk's position toward (x, y); with `exact` also a
// stitch on the target itself. Returns the new run_carry. A stitch length that is not
// greater than zero stitches nothing (the walk would never end).
double RunTo(Pattern& pattern, double x, double y, int exact, const LetteringSettings& settings);

// The lettering design, owned like any other design.
using LetteringPattern = ScopedPattern;

// The lettering design: one colour "Text Color", a COLOR entry at (0, 0), then per figure
// a JUMP to its first point and the running stitches around it, all selected. Scaled path
// space: mm, y downwards. An invalid stitch length, or a request above the stitch bound,
// gives the colour and COLOR entry only.
LetteringPattern BuildLetteringPattern(const TextPath& path, const LetteringSettings& settings);

// Appends every entry of `lettering` to `design` at (x + pos_x, pos_y - y), selected, and
// then its colours: (pos_x, pos_y) is the top-left corner of the text cell, y upwards.
// A final END entry of the design stays last. The lettering's colour change opens a block
// after every colour change of the design; blocks before it that have no colour (the empty
// block 0 of a design without entries, or one a final colour change opens) take the
// lettering's colour, so the text is sewn in its own colour. `record`, when given, learns
// what changed.
void AppendLettering(Pattern& design, const Pattern& lettering, double pos_x, double pos_y,
                     EditRecord* record = nullptr);

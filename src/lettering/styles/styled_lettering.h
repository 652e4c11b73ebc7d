// Lettering in every style from one text outline: the running walk (lettering_walk.h), and
// letters filled with rows of stitches or sewn in satin columns, each letter tied in and off,
// with a trim between letters further apart than TRIM_DISTANCE_MM.
#pragma once

#include <string>

#include "lettering/walk/lettering_walk.h"

// Letters further apart than this are joined by a TRIM instead of a JUMP.
constexpr double TRIM_DISTANCE_MM = 2.0;
// Each tie stitch is this long (or shorter, on a letter's first or last stitch).
constexpr double TIE_STITCH_MM = 0.5;

// The lettering of `settings.style` for the unscaled outline `path`. The running style scales
// it as ScaleTextPath does (whole millimetres) and walks it with BuildLetteringPattern; fill
// and satin take the points exactly, in mm, y downwards. An invalid setting, or a request
// above the stitch bound, gives the colour and COLOR entry only.
LetteringPattern build_lettering(const TextPath& path, const LetteringSettings& settings);

// Whether the settings of the chosen style can be sewn: a stitch length, spacing or density
// above zero, a fill stitch of at most MAX_STITCH_MM, a pull compensation from 0 to
// MAX_PULL_COMPENSATION_MM, finite scales and angle.
bool lettering_settings_valid(const LetteringSettings& settings);

// The entries build_lettering would make, estimated in one pass over the points.
double lettering_estimate(const TextPath& path, const LetteringSettings& settings);
// What keeps the request from being built: a setting out of range, or an estimate above
// MAX_LETTERING_STITCHES ("The lettering would need about N stitches; at most 1000000 are
// made."). "" when it can be built.
std::string lettering_request_problem(const TextPath& path, const LetteringSettings& settings);

// The fill and satin letters alone (build_lettering with those styles).
LetteringPattern BuildStyledLettering(const TextPath& path, const LetteringSettings& settings);

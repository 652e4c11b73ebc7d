#include "lettering/styles/styled_lettering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lettering/styles/fill_region.h"
#include "lettering/styles/letter_shapes.h"
#include "lettering/styles/satin_columns.h"
#include "lettering/styles/stitch_run.h"

namespace {

// Stitch length of the fill's outline run.
constexpr double kOutlineRunLength = 2.0;
// The fill's underlay: rows at right angles to the fill, this far apart.
constexpr double kUnderlaySpacing = 2.0;

// The path as the running walk takes it: scaled to whole millimetres (ScaleTextPath).
TextPath running_path(const TextPath& path, const LetteringSettings& s) {
    TextPath scaled = path;
    const double units = path.units_per_pixel > 0 ? path.units_per_pixel : 1;
    ScaleTextPath(scaled, s.scale_x / units, s.scale_y / units);
    scaled.units_per_pixel = 1;
    return scaled;
}

SatinPattern satin_pattern(const LetteringSettings& s) {
    return {s.satin_density, s.pull_compensation, s.underlay != 0};
}

std::vector<RowPattern> fill_layers(const LetteringSettings& s) {
    std::vector<RowPattern> layers;
    if (s.underlay) layers.push_back({s.fill_angle + 90, kUnderlaySpacing, s.fill_stitch_length});
    layers.push_back({s.fill_angle, s.fill_spacing, s.fill_stitch_length});
    return layers;
}

// The letter's needle path, filled: the outlines' run, the underlay, the rows.
void fill_letter(const std::vector<Ring>& rings, const LetteringSettings& s, Vec2 entry,
                 std::vector<Vec2>& path) {
    const std::vector<RowPattern> layers = fill_layers(s);
    const FillRegion region(rings, layers);
    if (region.empty()) return;
    int node = region.nearest_vertex(entry, true);
    path.push_back(region.position(node));
    node = region.sew_outlines(path, node, kOutlineRunLength);
    for (size_t l = 0; l < layers.size(); ++l)
        node = region.sew_layer(path, node, static_cast<int>(l));
}

// Three tiny stitches out along the path's first stitch and back to its start, and the same
// along its last stitch at its end: the first and last stitches then sew over them.
std::vector<Vec2> with_ties(const std::vector<Vec2>& path) {
    auto tie = [](Vec2 at, Vec2 toward) {
        const Vec2 d = unit(toward - at) * std::min(TIE_STITCH_MM, distance(at, toward));
        return std::vector<Vec2>{at + d, at + d * 0.5, at};
    };
    std::vector<Vec2> tied = {path[0]};
    tied.reserve(path.size() + 6);
    const std::vector<Vec2> in = tie(path[0], path[1]);
    tied.insert(tied.end(), in.begin(), in.end());
    tied.insert(tied.end(), path.begin() + 1, path.end());
    const std::vector<Vec2> out = tie(path.back(), path[path.size() - 2]);
    tied.insert(tied.end(), out.begin(), out.end());
    return tied;
}

}  // namespace

bool lettering_settings_valid(const LetteringSettings& s) {
    if (!std::isfinite(s.scale_x) || !std::isfinite(s.scale_y)) return false;
    switch (s.style) {
        case STYLE_RUNNING:
            return valid_stitch_length(s.stitch_length);
        case STYLE_FILL:
            return std::isfinite(s.fill_angle) && s.fill_spacing > 0 &&
                   std::isfinite(s.fill_spacing) && s.fill_stitch_length > 0 &&
                   s.fill_stitch_length <= MAX_STITCH_MM;
        case STYLE_SATIN:
            return s.satin_density > 0 && std::isfinite(s.satin_density) &&
                   s.pull_compensation >= 0 && s.pull_compensation <= MAX_PULL_COMPENSATION_MM;
    }
    return false;
}

LetteringPattern BuildStyledLettering(const TextPath& path, const LetteringSettings& settings) {
    LetteringPattern result;
    Pattern& p = *result;
    p.add_color(settings.text_color, "Text Color", "");
    p.add_stitch_abs(0, 0, COLOR, 1);
    if (settings.style == STYLE_RUNNING || !lettering_settings_valid(settings) ||
        lettering_estimate(path, settings) > MAX_LETTERING_STITCHES) {
        return result;
    }

    const std::vector<LetterShape> shapes =
        letter_shapes(path_rings(path, settings.scale_x, settings.scale_y));
    const SatinPattern satin = satin_pattern(settings);
    Vec2 at = {0, 0};
    bool first = true;
    std::vector<Vec2> letter;
    for (const LetterShape& shape : shapes) {
        letter.clear();
        if (settings.style != STYLE_SATIN || !sew_satin_letter(shape, satin, at, letter)) {
            letter.clear();
            fill_letter(shape.rings, settings, at, letter);
        }
        keep_sewable_lengths(letter);
        if (letter.size() < 2) continue;
        const std::vector<Vec2> tied = with_ties(letter);
        const bool trim = !first && distance(at, tied[0]) > TRIM_DISTANCE_MM;
        p.add_stitch_abs(tied[0].x, tied[0].y, trim ? TRIM : JUMP, 1);
        for (size_t i = 1; i < tied.size(); ++i) p.add_stitch_abs(tied[i].x, tied[i].y, STITCH, 1);
        at = tied.back();
        first = false;
    }
    return result;
}

LetteringPattern build_lettering(const TextPath& path, const LetteringSettings& settings) {
    if (settings.style != STYLE_RUNNING) return BuildStyledLettering(path, settings);
    return BuildLetteringPattern(running_path(path, settings), settings);
}

double lettering_estimate(const TextPath& path, const LetteringSettings& settings) {
    if (settings.style == STYLE_RUNNING)
        return lettering_stitch_estimate(running_path(path, settings), settings);
    if (!lettering_settings_valid(settings)) return 0;
    // The outlines' area (holes counted as area, from above), length and points.
    const std::vector<Ring> rings = path_rings(path, settings.scale_x, settings.scale_y);
    double area = 0, outline = 0;
    int vertices = 0;
    for (const Ring& r : rings) {
        area += std::fabs(signed_area(r));
        outline += perimeter(r);
        vertices += static_cast<int>(r.size());
    }
    // A satin letter with a stroke too wide for satin is filled.
    double stitches = FillRegion::stitch_estimate(area, outline, vertices, fill_layers(settings));
    if (settings.style == STYLE_SATIN)
        stitches = std::max(
            stitches, satin_stitch_estimate(area, outline, vertices, satin_pattern(settings)));
    // Each letter's jump or trim and its ties, and the COLOR entry.
    return stitches + 10.0 * rings.size() + 2;
}

std::string lettering_request_problem(const TextPath& path, const LetteringSettings& settings) {
    if (!lettering_settings_valid(settings)) return "The lettering settings are out of range.";
    return lettering_bound_text(lettering_estimate(path, settings));
}

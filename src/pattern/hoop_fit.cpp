/*
 * Compares a design's extents with a hoop's sewing field and turns the verdict into a message or
 * an edit. hoop_fit decides, testing size before position; hoop_fit_message words its answer and
 * rotate_to_fit acts on it, so the text and the command agree. Nothing is remembered between
 * calls.
 */
#include "pattern/hoop_fit.h"

#include <cstdio>

#include "pattern/transform.h"

namespace {

// Rounding in file units (a tenth of a millimetre) must not push an edge stitch out.
constexpr double TOLERANCE_MM = 1e-6;

// One decimal, dropped when it is zero: 100.04 gives "100", 126.5 stays "126.5".
std::string millimetres(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
}

}  // namespace

HoopFit hoop_fit(const BoundingBox& design, const HoopSize& hoop) {
    if (hoop.none()) return HOOP_FITS;
    const auto within = [](double size, double field) { return size <= field + TOLERANCE_MM; };
    if (!within(design.width(), hoop.width) || !within(design.height(), hoop.height)) {
        // An 80 x 120 design misses a 130 x 90 field because 120 > 90, but with its sides swapped
        // 120 <= 130 and 80 <= 90.
        const bool turned =
            within(design.height(), hoop.width) && within(design.width(), hoop.height);
        return turned ? HOOP_FITS_TURNED : HOOP_TOO_SMALL;
    }
    // The size fits by now, so only position can fail: a design spanning 5 to 85 crosses the right
    // edge of a 100 mm wide field, at 50.
    const BoundingBox field = hoop.field();
    const bool inside =
        design.left >= field.left - TOLERANCE_MM && design.right <= field.right + TOLERANCE_MM &&
        design.bottom >= field.bottom - TOLERANCE_MM && design.top <= field.top + TOLERANCE_MM;
    return inside ? HOOP_FITS : HOOP_OFF_CENTRE;
}

std::string hoop_size_text(const HoopSize& hoop) {
    return millimetres(hoop.width) + " x " + millimetres(hoop.height) + " mm";
}

std::string hoop_fit_message(const BoundingBox& design, const HoopSize& hoop) {
    if (hoop.none()) return std::string();
    char size[64];
    std::snprintf(size, sizeof size, "%.1f x %.1f mm", design.width(), design.height());
    const std::string design_text = std::string("The design (") + size + ") ";
    const std::string hoop_text = hoop_size_text(hoop) + " hoop";
    switch (hoop_fit(design, hoop)) {
        case HOOP_FITS:
            return design_text + "fits the " + hoop_text;
        case HOOP_TOO_SMALL:
            return design_text + "does not fit the " + hoop_text;
        case HOOP_FITS_TURNED:
            return design_text + "does not fit the " + hoop_text +
                   " as it lies; Edit > Rotate to Fit turns it to fit";
        // Only HOOP_OFF_CENTRE reaches this case.
        default:
            return design_text + "lies partly outside the " + hoop_text +
                   "; Edit > Center Design moves it in";
    }
}

bool rotate_to_fit(Pattern& p, const HoopSize& hoop, EditRecord* record) {
    if (hoop_fit(p.pattern_extents(), hoop) != HOOP_FITS_TURNED) return false;
    const SelectionSetAside whole(p);
    rotate_design(p, -90, record);
    // Turning about the design's own centre leaves any offset from the hoop's centre, so the new
    // extents are tested again.
    if (hoop_fit(p.pattern_extents(), hoop) == HOOP_OFF_CENTRE) p.center_design(record);
    return true;
}

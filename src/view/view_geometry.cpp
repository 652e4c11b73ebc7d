#include "view/view_geometry.h"

#include <cmath>

// Pixels of content for `mm` millimetres at zoom `z`, limited so that the integer sizes
// (and the scroll range built on them) can never overflow, whatever the zoom or extent.
static int content_pixels(double mm, double z, double pixels_per_inch) {
    double pixels = mm * z * pixels_per_inch / 25.4;
    if (!(pixels < ViewGeometry::MAX_CONTENT_PIXELS)) pixels = ViewGeometry::MAX_CONTENT_PIXELS;
    if (!(pixels > 0)) pixels = 0;
    return round_to_int(pixels);
}

// `design`, the extents of a design with `entries` entries, widened by the hoop's field and a
// margin around it, so the outline never lies on the window's edge when the view is fitted.
static BoundingBox widened_by_hoop(BoundingBox design, int entries, const HoopSize& hoop) {
    if (hoop.none()) return design;
    BoundingBox field = hoop.field();
    const double margin = 0.03 * std::fmax(hoop.width, hoop.height);
    field.left -= margin;
    field.right += margin;
    field.top += margin;
    field.bottom -= margin;
    if (entries == 0) return field;
    design.left = std::fmin(design.left, field.left);
    design.right = std::fmax(design.right, field.right);
    design.top = std::fmax(design.top, field.top);
    design.bottom = std::fmin(design.bottom, field.bottom);
    return design;
}

void ViewGeometry::measure_design(const Pattern& pattern) {
    design_extents = pattern.pattern_extents();
    design_entries = pattern.stitch_count;
}

BoundingBox ViewGeometry::shown_extents() const {
    return widened_by_hoop(design_extents, design_entries, hoop);
}

void ViewGeometry::update_content_size(const Pattern& pattern) {
    measure_design(pattern);
    update_content_size();
}

void ViewGeometry::update_content_size() {
    hoop_fits = hoop_fit(design_extents, hoop) == HOOP_FITS;
    const BoundingBox box = shown_extents();
    const double z = printing ? 1.0 : zoom;
    content_width = content_pixels(box.width(), z, pixels_per_inch);
    content_height = content_pixels(box.height(), z, pixels_per_inch);
    update_layout();
}

void ViewGeometry::update_layout() {
    IntRect frame = client_rect;
    if (printing)
        frame = page_rect;
    else if (drawing_offscreen)
        frame = IntRect{0, 0, content_width, content_height};

    int margin_x = 0;
    int margin_y = 0;
    if (frame.right - frame.left > content_width)
        margin_x = frame.left + (frame.right - frame.left - content_width) / 2;
    if (frame.bottom - frame.top > content_height)
        margin_y =
            printing ? frame.top : frame.top + (frame.bottom - frame.top - content_height) / 2;
    frame_margin = IntPoint{margin_x, margin_y};

    const BoundingBox box = shown_extents();
    const double width = box.width();
    const double height = box.height();
    // An axis with no extent does not limit the scale; with neither, one pixel per mm.
    if (width > 0 && height > 0) {
        const double ratio_x = content_width / width;
        const double ratio_y = content_height / height;
        pixels_per_mm = ratio_y > ratio_x ? ratio_x : ratio_y;
    } else if (width > 0) {
        pixels_per_mm = content_width / width;
    } else if (height > 0) {
        pixels_per_mm = content_height / height;
    } else {
        pixels_per_mm = 1.0;
    }
    // A capped content size of a huge design can round to zero pixels.
    if (!(pixels_per_mm > 0)) pixels_per_mm = 1.0;

    // Halves first, so the extremes of the double range do not add up to infinity.
    const double centre_x = box.left * 0.5 + box.right * 0.5;
    const double centre_y = box.top * 0.5 + box.bottom * 0.5;
    origin_offset.x =
        within_range(static_cast<long long>(margin_x) + round_to_int(content_width * 0.5) -
                     round_to_int((centre_x - box.left) * pixels_per_mm));
    origin_offset.y =
        within_range(static_cast<long long>(margin_y) + round_to_int(content_height * 0.5) -
                     round_to_int((centre_y - box.bottom) * pixels_per_mm));
    design_origin = DesignPoint{box.left, box.top};
}

DesignPoint ViewGeometry::client_to_design(int px, int py) const {
    const IntPoint s = effective_scroll();
    const double dx = static_cast<double>(px) - origin_offset.x + s.x;
    const double dy = static_cast<double>(origin_offset.y) - py - s.y;
    return DesignPoint{dx / pixels_per_mm + design_origin.x, dy / pixels_per_mm + design_origin.y};
}

IntRect ViewGeometry::box_to_client(const BoundingBox& box) const {
    const IntPoint top_left = design_to_client(box.left, box.top);
    const IntPoint bottom_right = design_to_client(box.right, box.bottom);
    return IntRect{top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

BoundingBox ViewGeometry::client_rect_to_box(const IntRect& rect) const {
    const DesignPoint top_left = client_to_design(rect.left, rect.top);
    const DesignPoint bottom_right = client_to_design(rect.right, rect.bottom);
    BoundingBox box;
    box.left = top_left.x;
    box.top = top_left.y;
    box.right = bottom_right.x;
    box.bottom = bottom_right.y;
    return box;
}

DesignPoint ViewGeometry::client_centre_in_design() const {
    return client_to_design(client_rect.right / 2, client_rect.bottom / 2);
}

double ViewGeometry::limit_zoom(double candidate, const BoundingBox& box) const {
    if (!std::isfinite(candidate) || !(candidate > 0)) return zoom;
    double z = candidate;
    if (z < MIN_ZOOM) z = MIN_ZOOM;
    if (z > MAX_ZOOM) z = MAX_ZOOM;
    const double extent = box.width() > box.height() ? box.width() : box.height();
    if (extent > 0 && pixels_per_inch > 0) {
        // Divided one at a time: extent times resolution is infinite near the double range's
        // end, which would make the zoom 0.
        const double largest = MAX_CONTENT_PIXELS * 25.4 / pixels_per_inch / extent;
        if (z > largest && largest > 0) z = largest;
    }
    return z;
}

double ViewGeometry::fit_zoom(const BoundingBox& box) const {
    const double width = box.width();
    const double height = box.height();
    if (!(width > 0) && !(height > 0)) return zoom;  // nothing to fit: keep the zoom
    double z = client_rect.right / width * 25.4 / pixels_per_inch;
    const double zy = client_rect.bottom / height * 25.4 / pixels_per_inch;
    if (zy < z) z = zy;
    return limit_zoom(z, box);
}

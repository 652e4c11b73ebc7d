// The mapping between design millimetres (y up) and client pixels (y down) that the
// view, the design image, printing and the command-line renderer share. Plain data,
// no Qt, so it can be tested and reused without a window.
#pragma once

#include "pattern/hoop_fit.h"
#include "pattern/pattern.h"

struct IntPoint {
    int x = 0;
    int y = 0;
};

struct IntRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct ViewGeometry {
    // Supplied by the owner before each use.
    IntRect client_rect;             // the view's client area, (0, 0, width, height)
    IntPoint scroll;                 // current scroll position
    bool printing = false;           // layout in page_rect, zoom 1.0, no scroll
    bool drawing_offscreen = false;  // layout in (0, 0, content size), no scroll
    IntRect page_rect;               // printable area in printer pixels
    double zoom = 1.0;
    double pixels_per_inch = 96.0;
    // The hoop shown with the design (none: 0 x 0). Its field counts as content, so fitting
    // and scrolling show the whole hoop.
    HoopSize hoop;

    // Computed by update_content_size / update_layout.
    int content_width = 0;
    int content_height = 0;
    IntPoint frame_margin;
    double pixels_per_mm = 1.0;
    IntPoint origin_offset;
    DesignPoint design_origin;
    bool hoop_fits = true;  // the design lies inside the hoop's field (or there is no hoop)

    // The design's extents and entry count as last measured. Sizes and layouts read these, so
    // only a change of the design walks its entries: whoever changes positions measures again.
    BoundingBox design_extents;
    int design_entries = 0;
    void measure_design(const Pattern& pattern);

    // What the view shows: the measured extents, widened by the hoop's field with a margin.
    BoundingBox shown_extents() const;

    // Content size from the measured extents at the current zoom, then the layout.
    // (The view sets its scroll sizes from content_width/height afterwards.)
    void update_content_size();
    // Measures `pattern`, then the content size and layout.
    void update_content_size(const Pattern& pattern);
    void update_layout();

    // (0, 0) while printing or drawing off-screen
    IntPoint effective_scroll() const {
        return printing || drawing_offscreen ? IntPoint{} : scroll;
    }
    // Inline: drawing maps every needle point.
    IntPoint design_to_client(double x, double y) const {
        const IntPoint s = effective_scroll();
        return IntPoint{client_pixel((x - design_origin.x) * pixels_per_mm, origin_offset.x, s.x),
                        client_pixel((design_origin.y - y) * pixels_per_mm, origin_offset.y, s.y)};
    }
    DesignPoint client_to_design(int px, int py) const;
    IntRect box_to_client(const BoundingBox& box) const;
    BoundingBox client_rect_to_box(const IntRect& rect) const;
    DesignPoint client_centre_in_design() const;

    // Zoom limits. The content size never exceeds MAX_CONTENT_PIXELS on either axis, so
    // the integer sizes and scroll ranges cannot overflow at any zoom.
    static constexpr double MIN_ZOOM = 0.001;
    static constexpr double MAX_ZOOM = 1000.0;
    static constexpr int MAX_CONTENT_PIXELS = 1 << 20;
    // design_to_client never goes beyond this many pixels either way.
    static constexpr int MAX_PIXEL = 1 << 30;
    // Pixel positions are kept within MAX_PIXEL: a point far outside the design (the origin,
    // for a design a kilometre away) or an extent near the end of the double range must not
    // overflow the sums, nor the arithmetic that drawing does on them.
    static int within_range(long long v) {
        if (v > MAX_PIXEL) return MAX_PIXEL;
        if (v < -MAX_PIXEL) return -MAX_PIXEL;
        return static_cast<int>(v);
    }
    static int client_pixel(double pixels, int offset, int scroll) {
        return within_range(static_cast<long long>(round_to_int(pixels)) + offset - scroll);
    }
    // `candidate` kept within the limits for a design of extent `box`; a candidate that is
    // not a positive finite number gives the current zoom.
    double limit_zoom(double candidate, const BoundingBox& box) const;
    // The zoom at which `box` fits the client area (the smaller of the two axes' values);
    // the current zoom when the box has no extent at all.
    double fit_zoom(const BoundingBox& box) const;
};

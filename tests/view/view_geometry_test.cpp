// The millimetre-to-pixel mapping: layout, degenerate extents, round trips, zoom limits.
#include "view/view_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

struct Design {
    ScopedPattern pattern;
    explicit Design(std::initializer_list<std::pair<double, double>> points) {
        for (auto [x, y] : points) pattern->add_stitch_abs(x, y, STITCH, 0);
    }
};

ViewGeometry window(int width, int height, double zoom = 1.0) {
    ViewGeometry g;
    g.client_rect = IntRect{0, 0, width, height};
    g.pixels_per_inch = 96.0;
    g.zoom = zoom;
    return g;
}

// A hoop counts as content: the view holds its field (and a margin) around the design, and
// knows whether the design lies inside it.
TEST(ViewGeometry, HoopWidensWhatTheViewShows) {
    Design d({{-30, -10}, {30, 20}});
    ViewGeometry g = window(800, 600);
    g.hoop = HoopSize{100, 100};
    g.update_content_size(d.pattern.get());
    EXPECT_TRUE(g.hoop_fits);
    const double margin = 3;  // 3 % of the larger side
    EXPECT_EQ(g.content_width, round_to_int((100 + 2 * margin) * 96 / 25.4));
    EXPECT_EQ(g.content_height, g.content_width);
    const IntRect field = g.box_to_client(g.hoop.field());
    EXPECT_GT(field.left, g.frame_margin.x);
    EXPECT_LT(field.bottom, g.frame_margin.y + g.content_height);

    g.hoop = HoopSize{40, 40};  // the design reaches past this field
    g.update_content_size(d.pattern.get());
    EXPECT_FALSE(g.hoop_fits);
    const BoundingBox shown = g.shown_extents();
    EXPECT_DOUBLE_EQ(shown.left, -30);
    EXPECT_DOUBLE_EQ(shown.top, 20 + 1.2);
    EXPECT_DOUBLE_EQ(shown.bottom, -20 - 1.2);

    ScopedPattern empty;  // an empty design shows the hoop alone
    g.measure_design(*empty);
    const BoundingBox alone = g.shown_extents();
    EXPECT_DOUBLE_EQ(alone.top, 20 + 1.2);
}

TEST(ViewGeometry, SmallDesignIsCentredAndMapsBothWays) {
    Design d({{0, 0}, {100, 50}});
    ViewGeometry g = window(800, 600);
    g.update_content_size(d.pattern.get());
    EXPECT_EQ(g.content_width, 378);  // 100 mm at 96 dpi
    EXPECT_EQ(g.content_height, 189);
    EXPECT_EQ(g.frame_margin.x, (800 - 378) / 2);
    EXPECT_EQ(g.frame_margin.y, (600 - 189) / 2);
    // The top-left corner of the design (min x, max y) sits at the margin.
    IntPoint corner = g.design_to_client(0, 50);
    EXPECT_EQ(corner.x, g.frame_margin.x);
    EXPECT_EQ(corner.y, g.frame_margin.y);
    DesignPoint back = g.client_to_design(corner.x, corner.y);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 50, 1e-9);
    // Scrolling moves every point by the scroll amount.
    g.scroll = IntPoint{10, 20};
    IntPoint scrolled = g.design_to_client(0, 50);
    EXPECT_EQ(scrolled.x, corner.x - 10);
    EXPECT_EQ(scrolled.y, corner.y - 20);
}

TEST(ViewGeometry, DegenerateExtents) {
    Design horizontal({{0, 5}, {100, 5}});
    Design vertical({{5, 0}, {5, 100}});
    Design point({{3, 3}});
    Design empty({});

    ViewGeometry g = window(400, 300);
    g.update_content_size(horizontal.pattern.get());
    EXPECT_EQ(g.content_height, 0);
    EXPECT_NEAR(g.pixels_per_mm, g.content_width / 100.0, 1e-12);
    EXPECT_EQ(g.design_to_client(50, 5).y, 150);  // on the vertical centre

    g.update_content_size(vertical.pattern.get());
    EXPECT_EQ(g.content_width, 0);
    EXPECT_NEAR(g.pixels_per_mm, g.content_height / 100.0, 1e-12);
    EXPECT_EQ(g.design_to_client(5, 50).x, 200);

    for (Design* d : {&point, &empty}) {
        g.update_content_size(d->pattern.get());
        EXPECT_EQ(g.pixels_per_mm, 1.0);
        // Nothing to fit: the zoom stays as it was.
        EXPECT_EQ(g.fit_zoom(d->pattern->pattern_extents()), g.zoom);
    }
}

TEST(ViewGeometry, FitZoomUsesTheTighterAxis) {
    Design d({{0, 0}, {100, 10}});
    ViewGeometry g = window(400, 300);
    const double z = g.fit_zoom(d.pattern->pattern_extents());
    EXPECT_NEAR(z, 400 / 100.0 * 25.4 / 96.0, 1e-12);
    g.zoom = z;
    g.update_content_size(d.pattern.get());
    EXPECT_EQ(g.content_width, 400);
}

TEST(ViewGeometry, ZoomIsLimitedAndContentCannotOverflow) {
    Design d({{0, 0}, {1000, 1000}});  // a metre: the content cap binds before MAX_ZOOM
    ViewGeometry g = window(400, 300);
    const BoundingBox box = d.pattern->pattern_extents();
    const double huge = g.limit_zoom(1e300, box);
    EXPECT_TRUE(std::isfinite(huge));
    g.zoom = huge;
    g.update_content_size(d.pattern.get());
    EXPECT_LE(g.content_width, ViewGeometry::MAX_CONTENT_PIXELS);
    EXPECT_GT(g.content_width, ViewGeometry::MAX_CONTENT_PIXELS - 2);

    EXPECT_EQ(g.limit_zoom(1e-300, box), ViewGeometry::MIN_ZOOM);
    EXPECT_EQ(g.limit_zoom(NAN, box), g.zoom);
    EXPECT_EQ(g.limit_zoom(0.0, box), g.zoom);

    // Even an unlimited zoom set directly gives a capped, consistent mapping.
    g.zoom = 1e30;
    g.update_content_size(d.pattern.get());
    EXPECT_EQ(g.content_width, ViewGeometry::MAX_CONTENT_PIXELS);
    EXPECT_NEAR(g.pixels_per_mm, ViewGeometry::MAX_CONTENT_PIXELS / 1000.0, 1e-9);
}

// Tiny, huge, far-off, sub-nanometre and end-of-range designs fitted to a window: every
// stitch maps into the content box, and every pixel, the origin's included, stays within
// MAX_PIXEL at any scroll (the sanitizer build checks that no step overflows).
TEST(ViewGeometry, DegenerateDesignsMapWithinRange) {
    Design tiny({{0, 0}, {1e-9, 0}});
    Design far({{1e8, 1e8}, {1e8 + 0.001, 1e8}});
    Design huge({{-1e300, -1e300}, {1e300, 1e300}});
    Design subnormal({{1e-310, 0}, {2e-310, 1e-310}});
    Design at_the_end({{1e308, 1e308}, {1.7e308, 1.7e308}});  // left + right is infinite
    for (Design* d : {&tiny, &far, &huge, &subnormal, &at_the_end}) {
        ViewGeometry g = window(400, 300);
        g.zoom = g.fit_zoom(d->pattern->pattern_extents());
        g.update_content_size(d->pattern.get());
        EXPECT_TRUE(std::isfinite(g.zoom) && g.zoom > 0 && std::isfinite(g.pixels_per_mm))
            << g.zoom;
        for (int i = 0; i < d->pattern->stitch_count; ++i) {
            const StitchEntry& e = d->pattern->stitchlist[i];
            const IntPoint c = g.design_to_client(e.x, e.y);
            EXPECT_GE(c.x, g.frame_margin.x - 1);
            EXPECT_LE(c.x, g.frame_margin.x + g.content_width + 1);
            EXPECT_GE(c.y, g.frame_margin.y - 1);
            EXPECT_LE(c.y, g.frame_margin.y + g.content_height + 1);
        }
        g.scroll = IntPoint{ViewGeometry::MAX_CONTENT_PIXELS, -ViewGeometry::MAX_CONTENT_PIXELS};
        for (const DesignPoint p : {DesignPoint{0, 0}, DesignPoint{1e300, -1e300}}) {
            const IntPoint c = g.design_to_client(p.x, p.y);
            EXPECT_LE(std::abs(c.x), ViewGeometry::MAX_PIXEL);
            EXPECT_LE(std::abs(c.y), ViewGeometry::MAX_PIXEL);
        }
        g.client_to_design(INT_MAX, INT_MIN);
        g.client_rect_to_box(IntRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    }
    // A point a hundred kilometres off at 1000x is far past the range and kept at its edge.
    ViewGeometry g = window(400, 300, ViewGeometry::MAX_ZOOM);
    g.update_content_size(far.pattern.get());
    EXPECT_EQ(g.design_to_client(0, 0).x, -ViewGeometry::MAX_PIXEL);
    EXPECT_EQ(g.design_to_client(0, 0).y, ViewGeometry::MAX_PIXEL);
}

TEST(ViewGeometry, PrintedPageIsTopAlignedAndCentredAcross) {
    Design d({{0, 0}, {100, 50}});
    ViewGeometry g = window(100, 100, 3.0);  // the screen zoom does not apply on paper
    g.printing = true;
    g.scroll = IntPoint{40, 40};  // nor does the scroll position
    g.pixels_per_inch = 600;
    g.page_rect = IntRect{0, 0, 4800, 6600};
    g.update_content_size(d.pattern.get());
    EXPECT_EQ(g.content_width, 2362);  // 100 mm at 600 dpi
    EXPECT_EQ(g.frame_margin.x, (4800 - 2362) / 2);
    EXPECT_EQ(g.frame_margin.y, 0);
    EXPECT_EQ(g.design_to_client(0, 50).y, 0);

    // Larger than the page: placed at the corner, margins 0.
    g.page_rect = IntRect{0, 0, 1000, 1000};
    g.update_content_size(d.pattern.get());
    EXPECT_EQ(g.frame_margin.x, 0);
    EXPECT_EQ(g.design_to_client(0, 50).x, 0);
}

}  // namespace

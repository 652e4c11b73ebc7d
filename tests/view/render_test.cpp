// Pixels drawn by the design renderer: stitches in their colours, flat and realistic, on the
// fabric, the design image filled in steps, overlays, the message log and thumbnails.
#include "view/render.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pattern/thread_blocks.h"
#include "support/corpus_checks.h"
#include "support/picture_support.h"
#include "view/idle_drawing.h"
#include "view/thread_canvas.h"

namespace {

// A screen view of `size` pixels square at 96 dpi, the design fitted into it with a 10-pixel
// border so threads on its edge are inside the window.
struct Screen {
    ViewGeometry geometry;
    PatternRenderer renderer;
    QImage window;

    Screen(const Pattern& p, int size, double zoom = 0)
        : renderer(geometry, p), window(size, size, QImage::Format_RGB32) {
        geometry.client_rect = {0, 0, size, size};
        geometry.pixels_per_inch = 96;
        const BoundingBox box = p.pattern_extents();
        if (zoom == 0) {
            zoom = (size - 20) / box.width() * 25.4 / 96;
            const double zy = (size - 20) / box.height() * 25.4 / 96;
            if (zy < zoom) zoom = zy;
        }
        geometry.zoom = zoom;
        geometry.update_content_size(p);
        renderer.options.editing_marks = true;  // as the view draws
        window.fill(Qt::black);                 // anything not painted shows up
    }
    QImage& paint() {
        QPainter painter(&window);
        renderer.paint(painter, window.rect());
        return window;
    }
    QImage& draw() {
        QPainter painter(&window);
        renderer.draw_pattern(painter, window.rect());
        return window;
    }
    QRgb at(double x, double y) const {
        const IntPoint p = geometry.design_to_client(x, y);
        return window.pixel(p.x, p.y);
    }
    // Whether `color` is within a pixel of the point (lines round to the pixel grid).
    bool near(double x, double y, QRgb color) const {
        const IntPoint p = geometry.design_to_client(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (window.pixel(p.x + dx, p.y + dy) == color) return true;
        return false;
    }
};

TEST(RenderStitches, ThreadColoursAtStitchesWhiteElsewhere) {
    // A red square outline, then a green diagonal after a colour change.
    ScopedPattern p;
    build(*p,
          {{STITCH, 0, 0},
           {STITCH, 40, 0},
           {STITCH, 40, 40},
           {STITCH, 0, 40},
           {STITCH, 0, 0},
           {COLOR, 0, 0},
           {STITCH, 40, 40},
           {END, 40, 40}},
          {RED, GREEN});
    for (bool image : {true, false}) {
        SCOPED_TRACE(image ? "through the design image" : "drawn directly");
        Screen s(*p, 260);
        s.renderer.options.editing_marks = false;
        s.renderer.background_drawing = image;
        image ? s.paint() : s.draw();
        EXPECT_EQ(s.renderer.has_design_image(), image);
        EXPECT_EQ(s.at(20, 0), rgb_of(RED));
        EXPECT_EQ(s.at(40, 20), rgb_of(RED));
        EXPECT_EQ(s.at(0, 30), rgb_of(RED));
        EXPECT_EQ(s.at(20, 20), rgb_of(GREEN));
        EXPECT_EQ(s.at(30, 10), WHITE);
        EXPECT_EQ(s.at(10, 30), WHITE);
        // Only the two thread colours and white: no antialiasing blends.
        const int drawn = count_pixels(s.window, s.window.rect(), rgb_of(RED)) +
                          count_pixels(s.window, s.window.rect(), rgb_of(GREEN)) +
                          count_pixels(s.window, s.window.rect(), WHITE);
        EXPECT_EQ(drawn, 260 * 260);
        // 0.3 mm thread at 6 px/mm: a 2-pixel line.
        const IntPoint mid = s.geometry.design_to_client(20, 0);
        int thickness = 0;
        for (int y = mid.y - 5; y <= mid.y + 5; ++y)
            thickness += s.window.pixel(mid.x, y) == rgb_of(RED);
        EXPECT_EQ(thickness, 2);
    }
}

TEST(RenderStitches, BlocksBeyondTheColourTableKeepTheirStandIns) {
    // Three blocks, one colour: blocks 1 and 2 are drawn in stand-ins of their own, the same
    // in the image and directly (never left out, never a new colour on the next paint).
    ScopedPattern p;
    build(*p,
          {{STITCH, 0, 0},
           {STITCH, 40, 0},
           {COLOR, 40, 0},
           {STITCH, 40, 40},
           {COLOR, 40, 40},
           {STITCH, 0, 40}},
          {RED});
    ScopedPattern empty_table;
    build(*empty_table, {{STITCH, 0, 0}, {STITCH, 40, 0}, {STITCH, 40, 40}}, {});
    for (bool image : {true, false}) {
        Screen s(*p, 200);
        s.renderer.options.editing_marks = false;
        s.renderer.background_drawing = image;
        image ? s.paint() : s.draw();
        EXPECT_EQ(s.at(20, 0), rgb_of(RED));
        EXPECT_EQ(s.at(40, 20), rgb_of(block_rgb(*p, 1)));
        EXPECT_EQ(s.at(20, 40), rgb_of(block_rgb(*p, 2)));
        EXPECT_NE(s.at(40, 20), s.at(20, 40));

        Screen e(*empty_table, 200);
        e.renderer.options.editing_marks = false;
        e.renderer.background_drawing = image;
        image ? e.paint() : e.draw();
        EXPECT_EQ(e.at(20, 0), rgb_of(block_rgb(*empty_table, 0)));
        EXPECT_EQ(e.at(40, 20), rgb_of(block_rgb(*empty_table, 0)));
    }
}

TEST(RenderStitches, FirstStitchIsDrawnFromTheOrigin) {
    // The origin lies inside the design; the first entry is a stitch away from it.
    ScopedPattern p;
    build(*p, {{STITCH, 20, 10}, {JUMP, -20, -10}, {STITCH, -20, 10}}, {BLUE});
    for (bool image : {true, false}) {
        Screen s(*p, 200);
        s.renderer.options.editing_marks = false;
        s.renderer.background_drawing = image;
        image ? s.paint() : s.draw();
        EXPECT_TRUE(s.near(10, 5, rgb_of(BLUE)));
        EXPECT_TRUE(s.near(-20, 0, rgb_of(BLUE)));
        EXPECT_EQ(s.at(0, -5), WHITE) << "the jump is not a stitch";
    }
}

TEST(RenderOverlays, JumpsOnlyWithTheToggle) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 0, 40}, {JUMP, 40, 40}, {STITCH, 40, 0}}, {RED});
    for (bool jumps : {false, true}) {
        Screen s(*p, 200);
        s.renderer.options.show_jumps = jumps;
        s.paint();
        const IntPoint a = s.geometry.design_to_client(5, 40);
        const IntPoint b = s.geometry.design_to_client(35, 40);
        const int black = count_pixels(s.window, QRect(a.x, a.y, b.x - a.x, 1), qRgb(0, 0, 0));
        const int length = b.x - a.x;
        if (jumps) {
            // Dash-dot: mostly drawn, with gaps.
            EXPECT_GT(black, length / 3);
            EXPECT_LT(black, length);
        } else {
            EXPECT_EQ(black, 0);
        }
    }
}

// Selected stitches keep their thread's colour, drawn over the picture in a ring of black
// then white one pixel each, which shows on any thread and fabric: as a hairline at the
// fitted zoom, as a wide thread zoomed in. Points mode marks points with black octagons in
// a white ring; the current stitch gets its dotted octagon.
TEST(RenderOverlays, SelectedStitchesKeepTheirColourInARing) {
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    for (double side : {40.0, 4.0}) {
        for (int32_t thread : {RED, 0x000000, 0xffffff}) {
            SCOPED_TRACE(std::to_string(side) + " mm, thread " + std::to_string(thread));
            ScopedPattern p;
            build(*p, {{STITCH, 0, 0}, {STITCH, side, 0}, {STITCH, side, side}, {STITCH, 0, side}},
                  {thread});
            p->set_selected(2, 1);
            p->current_stitch = 3;
            Screen lines(*p, 200);
            lines.renderer.options.pick_mode = LINES_MODE;
            lines.paint();
            EXPECT_TRUE(lines.renderer.has_design_image());
            // Across the selected segment from its middle: thread, then black, then white.
            const IntPoint mid = lines.geometry.design_to_client(side, side / 2);
            EXPECT_EQ(lines.window.pixel(mid.x, mid.y), rgb_of(thread));
            int x = mid.x;
            while (lines.window.pixel(x, mid.y) == rgb_of(thread) && x < mid.x + 40) ++x;
            if (thread == 0x000000) --x;  // a black thread's ring starts where it ends
            EXPECT_EQ(lines.window.pixel(x, mid.y), black);
            EXPECT_EQ(lines.window.pixel(x + 1, mid.y), white);
            // The stitches not selected keep their colour without a ring.
            const IntPoint other = lines.geometry.design_to_client(side / 2, 0);
            EXPECT_EQ(lines.window.pixel(other.x, other.y), rgb_of(thread));
            if (side == 40) {
                // The current stitch's dotted octagon, 10 pixels around entry 3.
                const IntPoint c = lines.geometry.design_to_client(0, side);
                EXPECT_GT(count_pixels(lines.window, QRect(c.x + 7, c.y - 4, 4, 9), black), 0);
            }

            Screen points(*p, 200);
            points.renderer.options.pick_mode = POINTS_MODE;
            points.paint();
            const IntPoint q = points.geometry.design_to_client(side, side);
            EXPECT_EQ(points.window.pixel(q.x + 4, q.y), black);  // the octagon's right corner
            EXPECT_EQ(points.window.pixel(q.x + 5, q.y), white);
            EXPECT_EQ(points.window.pixel(q.x + 3, q.y), white);
            EXPECT_EQ(points.window.pixel(q.x, q.y), rgb_of(thread));
        }
    }
}

// A zigzag of `n` entries in three colour blocks, wider than one drawing step.
void zigzag(Pattern& p, int n) {
    p.add_color(RED, "a", "");
    p.add_color(GREEN, "b", "");
    p.add_color(BLUE, "c", "");
    for (int i = 0; i < n; ++i) {
        const int type = i == n / 3 || i == 2 * n / 3 ? COLOR : (i % 97 == 50 ? JUMP : STITCH);
        p.add_stitch_abs((i % 50) * 1.0, (i / 50) * 0.5 + (i % 2) * 0.3, type, 0);
    }
    p.current_stitch = -1;
}

// Both styles: the realistic one (threads of 2 and 8 pixels, on a fabric that is not white)
// shades and shadows the same whether drawn in steps, at once, or partly directly.
class RenderInSteps : public ::testing::TestWithParam<ThreadStyle> {};
INSTANTIATE_TEST_SUITE_P(Styles, RenderInSteps,
                         ::testing::Values(ThreadStyle::FLAT, ThreadStyle::REALISTIC));

TEST_P(RenderInSteps, InterruptedAndContinuedEqualsDrawnAtOnce) {
    ScopedPattern p;
    zigzag(*p, 5000);
    for (int size : {300, 1000}) {
        SCOPED_TRACE(size);
        Screen whole(*p, size), steps(*p, size), half(*p, size);
        for (Screen* s : {&whole, &steps, &half}) {
            s->renderer.options.style = GetParam();
            s->renderer.options.fabric = QColor(0x1f, 0x3a, 0x5c);
            s->renderer.options.editing_marks = false;
            ASSERT_TRUE(
                s->renderer.create_image(s->geometry.content_width, s->geometry.content_height));
        }
        whole.renderer.continue_design_image(1000000);
        ASSERT_TRUE(whole.renderer.image_complete);
        int calls = 0;
        while (!steps.renderer.image_complete && calls < 100) {
            steps.renderer.continue_design_image(0);  // stops after the first check
            ++calls;
        }
        EXPECT_GT(calls, 2);
        EXPECT_TRUE(steps.renderer.image_complete);
        EXPECT_EQ(steps.renderer.design_image, whole.renderer.design_image);
        // A paint over a half-filled image draws the rest directly: the same picture.
        half.renderer.continue_design_image(0);
        ASSERT_FALSE(half.renderer.image_complete);
        ASSERT_GT(half.renderer.image_progress, 0);
        EXPECT_EQ(half.draw(), whole.draw());
    }
}

TEST(RenderImage, AFreshImageIsFilledInSteps) {
    ScopedPattern p;
    zigzag(*p, 5000);
    int calls = 0;

    // An image too large to whiten in one step (at the zoom of a 1,200-pixel window) is
    // whitened over several before the stitches, and drawing over again from the start on
    // the same image gives the same picture.
    for (bool again : {false, true}) {
        Screen big(*p, 1200);
        ASSERT_TRUE(
            big.renderer.create_image(big.geometry.content_width, big.geometry.content_height));
        Screen big_whole(*p, 1200);
        ASSERT_TRUE(big_whole.renderer.create_image(big_whole.geometry.content_width,
                                                    big_whole.geometry.content_height));
        big_whole.renderer.continue_design_image(1000000);
        if (again) {
            big.renderer.continue_design_image(1000000);
            big.renderer.design_image.fill(Qt::black);
            big.renderer.image_progress = 0;
            big.renderer.image_complete = false;
        }
        big.renderer.continue_design_image(0);
        EXPECT_EQ(big.renderer.image_progress, 0) << "still whitening";
        for (calls = 0; !big.renderer.image_complete && calls < 100; ++calls)
            big.renderer.continue_design_image(0);
        EXPECT_EQ(big.renderer.design_image, big_whole.renderer.design_image) << again;
    }
}

// A zoom keeps the finished image as a stand-in: the paint after it shows the design at the
// new zoom at once, scaled, while the new image has only begun; the idle step that completes
// the new image drops the stand-in and asks for the paint that shows the real one.
TEST(RenderImage, ZoomShowsTheOldImageScaledUntilTheNewOneIsComplete) {
    ScopedPattern p;
    zigzag(*p, 5000);  // blue from entry 3334 on, in the top rows
    IdleDrawingQueue queue;
    Screen s(*p, 300);
    s.renderer.idle_queue = &queue;
    int repaints = 0;
    s.renderer.repaint = [&] { ++repaints; };
    s.paint();
    while (!queue.empty()) queue.run_idle_drawing();
    ASSERT_TRUE(s.renderer.image_complete);
    s.paint();  // as the idle steps' repaints do
    repaints = 0;
    const QRgb blue = rgb_of(BLUE);
    const int blue_fitted = count_pixels(s.window, s.window.rect(), blue);
    ASSERT_GT(blue_fitted, 0);

    s.renderer.keep_standin();
    s.geometry.zoom *= 2;
    s.geometry.update_content_size();
    ASSERT_TRUE(s.renderer.has_standin());
    s.renderer.standin_budget_ms = 0;  // the paint draws one batch of entries, all red
    s.paint();
    EXPECT_FALSE(s.renderer.image_complete);
    EXPECT_LT(s.renderer.image_progress, 3334);
    const int blue_standin = count_pixels(s.window, s.window.rect(), blue);
    EXPECT_GT(blue_standin, blue_fitted) << "the blue rows, twice as large where they show";
    EXPECT_EQ(repaints, 0);

    while (!queue.empty()) queue.run_idle_drawing();
    EXPECT_TRUE(s.renderer.image_complete);
    EXPECT_FALSE(s.renderer.has_standin());
    EXPECT_EQ(repaints, 1);
    s.paint();
    const int blue_real = count_pixels(s.window, s.window.rect(), blue);
    EXPECT_NEAR(blue_real, blue_standin, blue_standin / 3);

    // Only a scroll: the complete image stays and is drawn where the scroll puts it.
    const qint64 key = s.renderer.design_image.cacheKey();
    s.geometry.scroll = {100, 20};
    s.paint();
    EXPECT_EQ(s.renderer.design_image.cacheKey(), key);
    EXPECT_TRUE(s.renderer.image_complete);
}

// A paint continues the design image for no longer than an idle step and shows only what
// the image holds; each idle step after it asks for the paint that shows its part, and the
// picture ends as one painted directly.
TEST(RenderImage, APaintLeavesWhatTheImageLacksToTheIdleSteps) {
    ScopedPattern p;
    zigzag(*p, 5000);  // blue from entry 3334 on
    IdleDrawingQueue queue;
    Screen s(*p, 300);
    s.renderer.idle_queue = &queue;
    s.renderer.options.editing_marks = false;
    int repaints = 0;
    s.renderer.repaint = [&] { ++repaints; };
    s.renderer.paint_budget_ms = 0;  // one batch of entries
    s.paint();
    EXPECT_FALSE(s.renderer.image_complete);
    EXPECT_LT(s.renderer.image_progress, 3334);
    EXPECT_EQ(count_pixels(s.window, s.window.rect(), rgb_of(BLUE)), 0);
    EXPECT_FALSE(queue.empty());

    int steps = 0;
    for (; !queue.empty(); ++steps) queue.run_idle_drawing();
    EXPECT_TRUE(s.renderer.image_complete);
    EXPECT_EQ(repaints, steps);
    s.paint();
    Screen direct(*p, 300);
    direct.renderer.options.editing_marks = false;
    direct.renderer.background_drawing = false;
    EXPECT_EQ(s.window, direct.draw());
}

TEST(RenderImage, HighDensityScreensGetAnImageInDevicePixels) {
    // At two device pixels per logical pixel the image holds device pixels, and copying it
    // gives the picture that drawing directly at that density gives, also scrolled.
    ScopedPattern p;
    zigzag(*p, 3000);
    QImage from_image, direct;
    for (bool image : {true, false}) {
        Screen s(*p, 150);
        s.window = QImage(300, 300, QImage::Format_RGB32);
        s.window.setDevicePixelRatio(2);
        s.renderer.device_pixel_ratio = 2;
        s.geometry.zoom *= 2;
        s.geometry.update_content_size(*p);
        s.geometry.scroll = {40, 30};
        s.geometry.update_layout();
        s.renderer.options.editing_marks = false;
        s.renderer.background_drawing = image;
        image ? s.paint() : s.draw();
        if (image) {
            EXPECT_TRUE(s.renderer.image_complete);
            EXPECT_GE(s.renderer.design_image.width(), 2 * s.geometry.content_width);
        }
        (image ? from_image : direct) = s.window;
    }
    EXPECT_EQ(from_image, direct);
    EXPECT_GT(count_pixels(direct, direct.rect(), rgb_of(GREEN)), 1000);
}

TEST(RenderImage, IdleQueueFinishesOneViewAtATime) {
    ScopedPattern p;
    zigzag(*p, 5000);
    IdleDrawingQueue queue;
    auto first = std::make_unique<Screen>(*p, 300);
    auto second = std::make_unique<Screen>(*p, 300);
    first->renderer.idle_queue = second->renderer.idle_queue = &queue;
    for (Screen* s : {first.get(), second.get()}) {
        ASSERT_TRUE(
            s->renderer.create_image(s->geometry.content_width, s->geometry.content_height));
        s->renderer.continue_design_image(0);
        queue.schedule_idle_drawing(IdleDrawingQueue::CONTINUE_IMAGE, &s->renderer);
        queue.schedule_idle_drawing(IdleDrawingQueue::CONTINUE_IMAGE, &s->renderer);
    }
    EXPECT_EQ(queue.size(), 2) << "a request already queued is not added twice";
    const int second_progress = second->renderer.image_progress;
    // A view laying out a printed page pauses the queue without losing its request.
    first->geometry.printing = true;
    const int first_progress = first->renderer.image_progress;
    EXPECT_EQ(queue.run_idle_drawing(), 0);
    EXPECT_EQ(first->renderer.image_progress, first_progress);
    first->geometry.printing = false;
    EXPECT_FALSE(queue.empty());
    EXPECT_EQ(queue.run_idle_drawing(), 1);  // one step covers the rest of the first view
    EXPECT_TRUE(first->renderer.image_complete);
    EXPECT_EQ(second->renderer.image_progress, second_progress);
    // A view that goes away withdraws its request.
    second.reset();
    EXPECT_EQ(queue.run_idle_drawing(), 0);
    EXPECT_TRUE(queue.empty());
}

// Of the thread pixels in `reference` (the ones not white), the share where `picture` differs
// by more than 8 levels in any channel; pixels thread in `picture` alone count as well.
double differing_share(const QImage& reference, const QImage& picture) {
    int64_t thread = 0, differing = 0;
    for (int y = 0; y < reference.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < reference.width(); ++x) {
            thread += (a[x] & 0xffffff) != 0xffffff;
            differing += std::abs(qRed(a[x]) - qRed(b[x])) > 8 ||
                         std::abs(qGreen(a[x]) - qGreen(b[x])) > 8 ||
                         std::abs(qBlue(a[x]) - qBlue(b[x])) > 8;
        }
    }
    return thread ? static_cast<double>(differing) / thread : 0;
}

// The threads are set into pixels rather than stroked by QPainter with round joins: the
// picture stays that of the strokes at every zoom, from threads one pixel wide (300) to
// many (2,500 pixels for a zigzag 25 mm wide), through the design image and drawn directly.
// Tolerance: at most 2 % of the thread pixels differ by more than 8 levels in any channel.
TEST(RenderStitches, PixelThreadsMatchTheStrokedOnes) {
    struct Design {
        std::string name;
        std::unique_ptr<ScopedPattern> pattern;
    };
    std::vector<Design> designs;
    designs.push_back({"zigzag", std::make_unique<ScopedPattern>()});
    zigzag(**designs.back().pattern, 5000);
    const std::vector<std::string> corpus = corpus_files("dst");
    for (size_t k = 0; k < corpus.size() && k < 4; ++k) {
        designs.push_back({design_of(corpus[k]), std::make_unique<ScopedPattern>()});
        ASSERT_TRUE((**designs.back().pattern).read_dst(corpus[k].c_str())) << corpus[k];
        (**designs.back().pattern).current_stitch = -1;
    }
    for (const Design& d : designs) {
        const Pattern& p = **d.pattern;
        for (int size : {300, 800, 2500}) {
            SCOPED_TRACE(d.name + " at " + std::to_string(size));
            Screen stroked(p, size);
            stroked.renderer.options.editing_marks = false;
            stroked.renderer.background_drawing = false;
            stroked.renderer.vector_threads = true;
            stroked.draw();
            for (bool image : {true, false}) {
                Screen s(p, size);
                s.renderer.options.editing_marks = false;
                s.renderer.background_drawing = image;
                image ? s.paint() : s.draw();
                const double share = differing_share(stroked.window, s.window);
                std::printf("%s %d px, pen %d, %s: %.4f %% differ\n", d.name.c_str(), size,
                            round_to_int(s.geometry.pixels_per_mm * 0.3),
                            image ? "image" : "direct", share * 100);
                EXPECT_LE(share, 0.02) << (image ? "through the image" : "drawn directly");
            }
        }
    }
}

// The distance in pixels from (x, y) to the segment a-b.
double distance_to(double x, double y, const IntPoint& a, const IntPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

// A realistic zigzag, zoomed to threads 8 pixels wide: its pixels hold many shades of the
// thread's colour, all within the thread's width of its stitches; the fabric around is bare
// or shadowed grey, and a jump in it is not drawn even with Display Jump Stitches on.
TEST(RenderStitches, RealisticThreadsAreShadedWithinTheirWidth) {
    ScopedPattern p;
    build(*p,
          {{STITCH, 0, 0},
           {STITCH, 4, 6},
           {STITCH, 8, 0},
           {STITCH, 12, 6},
           {STITCH, 16, 0},
           {JUMP, 16, 10},
           {STITCH, 20, 10}},
          {RED});
    for (bool image : {true, false}) {
        SCOPED_TRACE(image ? "through the design image" : "drawn directly");
        Screen s(*p, 420);
        s.renderer.options.style = ThreadStyle::REALISTIC;
        s.renderer.options.show_jumps = true;
        s.renderer.background_drawing = image;
        image ? s.paint() : s.draw();
        const double width = s.geometry.pixels_per_mm * 0.4;
        ASSERT_GT(width, 7);
        std::vector<std::pair<IntPoint, IntPoint>> stitches;
        for (int i = 1; i < p->stitch_count; ++i)
            if (p->stitchlist[i].type == STITCH)
                stitches.emplace_back(
                    s.geometry.design_to_client(p->stitchlist[i - 1].x, p->stitchlist[i - 1].y),
                    s.geometry.design_to_client(p->stitchlist[i].x, p->stitchlist[i].y));
        std::set<QRgb> shades;
        int shadow = 0, outside = 0;
        for (int y = 0; y < s.window.height(); ++y) {
            for (int x = 0; x < s.window.width(); ++x) {
                const QRgb c = s.window.pixel(x, y);
                if (c == WHITE) continue;
                // Grey is the shadow on the white fabric; red is the thread's.
                if (qRed(c) - std::max(qGreen(c), qBlue(c)) < 12) {
                    ++shadow;
                    continue;
                }
                shades.insert(c);
                double nearest = 1e9;
                for (const auto& [a, b] : stitches)
                    nearest = std::min(nearest, distance_to(x + 0.5, y + 0.5, a, b));
                outside += nearest > width / 2 + 1;
            }
        }
        EXPECT_GT(shades.size(), 20u);
        EXPECT_GT(shadow, 0);
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(count_pixels(s.window, s.window.rect(), qRgb(0, 0, 0)), 0) << "no jump line";
    }
}

// Where a realistic thread would be under two pixels it is drawn flat: the same picture.
TEST(RenderStitches, RealisticThreadsUnderTwoPixelsAreFlat) {
    ScopedPattern p;
    zigzag(*p, 3000);
    Screen flat(*p, 200), real(*p, 200);
    ASSERT_LT(real.geometry.pixels_per_mm * 0.4, 2);
    real.renderer.options.style = ThreadStyle::REALISTIC;
    EXPECT_EQ(flat.paint(), real.paint());
}

// The fabric colour lies under the stitches in the view, directly and in the image, and
// under a thumbnail; white thread shows on it.
TEST(RenderStitches, TheFabricColourIsTheBackground) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 40, 0}, {STITCH, 40, 40}}, {0xffffff});
    const QColor navy(0x1f, 0x3a, 0x5c);
    for (bool image : {true, false}) {
        Screen s(*p, 200);
        s.renderer.options.fabric = navy;
        s.renderer.background_drawing = image;
        image ? s.paint() : s.draw();
        EXPECT_EQ(s.window.pixel(1, 1), navy.rgb());
        EXPECT_EQ(s.at(20, 20), navy.rgb());
        EXPECT_EQ(s.at(20, 0), WHITE);
    }
    RenderOptions options;
    options.fabric = navy;
    const QImage thumbnail = render_thumbnail(*p, 64, options);
    EXPECT_EQ(thumbnail.pixel(0, 0), navy.rgb());
}

// A trim is a jump with a small red cross where the thread is cut: the cross with Trim
// Marks, the move as a dash-dot line with Display Jump Stitches, neither in the realistic
// style; never a thread.
TEST(RenderOverlays, TrimsAreJumpsWithAMark) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 20, 0}, {TRIM, 20, 30}, {STITCH, 40, 30}}, {BLUE});
    const QRgb mark = qRgb(0xd3, 0x2f, 0x2f), black = qRgb(0, 0, 0);
    struct Case {
        bool marks, jumps;
        ThreadStyle style;
        bool mark_shown, line_shown;
    } cases[] = {
        {true, false, ThreadStyle::FLAT, true, false},
        {false, false, ThreadStyle::FLAT, false, false},
        {false, true, ThreadStyle::FLAT, false, true},
        {true, true, ThreadStyle::REALISTIC, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.marks) + std::to_string(c.jumps));
        Screen s(*p, 200);
        s.renderer.options.trim_marks = c.marks;
        s.renderer.options.show_jumps = c.jumps;
        s.renderer.options.style = c.style;
        s.paint();
        const IntPoint cut = s.geometry.design_to_client(20, 0);
        EXPECT_EQ(count_pixels(s.window, QRect(cut.x - 4, cut.y - 4, 9, 9), mark) > 0,
                  c.mark_shown);
        // The move from (20, 0) up to (20, 30), away from its ends.
        const IntPoint top = s.geometry.design_to_client(20, 25);
        const int length = s.geometry.design_to_client(20, 5).y - top.y;
        EXPECT_EQ(count_pixels(s.window, QRect(top.x, top.y, 1, length), black) > 0, c.line_shown);
        EXPECT_EQ(count_pixels(s.window, QRect(top.x - 2, top.y, 5, length), rgb_of(BLUE)), 0);
    }
}

// The thread is 0.3 mm at the geometry's scale, but never wider than a sixteenth of the
// design nor an eighth of the picture: a tiny design drawn large, or the largest zoom, keeps
// a pen the picture can afford.
TEST(RenderStitches, TheThreadsWidthIsBounded) {
    struct Case {
        double design_mm, pixels_per_mm;
        int picture;
        int width;
    } cases[] = {
        {100, 10, 1000, 3},     // as it is: 0.3 mm
        {0.1, 5000, 512, 31},   // a 0.1 mm design in 512 pixels: 500 / 16, not 1,500
        {100, 3000, 900, 113},  // the largest zoom in a window: 900 / 8, not 900
        {100, 0.5, 50, 1},      // never under a pixel
    };
    for (const Case& c : cases) {
        ViewGeometry g;
        g.design_extents = {0, c.design_mm, c.design_mm, 0};
        g.pixels_per_mm = c.pixels_per_mm;
        g.client_rect = {0, 0, c.picture, c.picture};
        EXPECT_EQ(thread_width(g, 0.3), c.width) << c.design_mm << " mm at " << c.pixels_per_mm;
    }
}

// A drawing past its budget finishes coarser, every needle point a dot in its thread's
// colour, and says so; with time enough the picture is whole.
TEST(RenderStitches, ADrawingOutOfTimeFinishesCoarser) {
    ScopedPattern p;
    zigzag(*p, 30000);  // blue from entry 20,000 on
    const ViewGeometry g = picture_geometry(*p, 400);
    for (double budget : {0.0, -1.0}) {
        QImage image(g.client_rect.width(), g.client_rect.height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        EXPECT_EQ(draw_design(painter, g, *p, RenderOptions{}, budget), budget < 0);
        painter.end();
        EXPECT_GT(count_pixels(image, image.rect(), rgb_of(BLUE)), 100) << budget;
    }
}

// Found by fuzzing: a stitch between the ends of the pixel range, as a design far larger
// than its view gives, is drawn across the image without overflowing, thin or wide.
TEST(RenderStitches, StitchesAcrossThePixelRangeAreDrawn) {
    const int far = ViewGeometry::MAX_PIXEL;
    for (double pen : {1.0, 5.0}) {
        SCOPED_TRACE(pen);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        ThreadCanvas canvas;
        canvas.begin(image, image.rect(), 1.0, 0, 0, pen);
        canvas.set_color(qRgb(255, 0, 0));
        EXPECT_GT(canvas.stitch(-far, 10, far, 10), 0);
        EXPECT_GT(canvas.stitch(far, 10, far, -far), 0);
        canvas.end();
        EXPECT_EQ(image.pixel(20, 10), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(20, 2), qRgb(255, 255, 255));
    }
}

TEST(RenderMessages, OnlyCompleteLinesAreDrawn) {
    struct Case {
        const char* text;
        bool second_line;
    } cases[] = {{"First line\nSecond line\n", true}, {"First line\nSecond line", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScopedPattern p;
        p->messages.add(c.text);
        Screen s(*p, 200, 1.0);
        s.paint();
        QPainter painter(&s.window);
        const int h = QFontMetrics(painter.font()).height();
        painter.end();
        EXPECT_GT(count_dark(s.window, QRect(0, 0, 200, h)), 0);
        EXPECT_EQ(count_dark(s.window, QRect(0, h + 2, 200, h)) > 0, c.second_line);
        EXPECT_EQ(count_dark(s.window, QRect(0, 2 * h + 4, 200, 200 - 2 * h - 4)), 0);
    }
}

// The pixels a thumbnail draws on its transparent background.
QRect opaque(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

TEST(RenderThumbnail, FitsTheDesignInItsProportionsOnTransparency) {
    struct Case {
        double width_mm, height_mm;
        QSize image;
    } cases[] = {
        {100, 50, QSize(256, 133)},  // 246 pixels of design and 5 of margin on each side
        {20, 100, QSize(60, 256)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width_mm);
        ScopedPattern p;
        build(*p, {{STITCH, 0, 0}, {STITCH, c.width_mm, 0}, {STITCH, c.width_mm, c.height_mm}},
              {BLUE});
        RenderOptions thumbnail;
        thumbnail.fabric = Qt::transparent;
        const QImage image = render_thumbnail(*p, 256, thumbnail);
        ASSERT_EQ(image.size(), c.image);
        const QRect design = opaque(image);
        EXPECT_NEAR(design.width() * c.height_mm, design.height() * c.width_mm,
                    4 * std::max(c.width_mm, c.height_mm));
        EXPECT_NEAR(design.center().x(), image.width() / 2, 2);
        EXPECT_NEAR(design.center().y(), image.height() / 2, 2);
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0) << "the background stays transparent";
    }
}

}  // namespace

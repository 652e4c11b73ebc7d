// Pixels drawn by the design renderer: stitches in their colours, the design image filled
// in steps, overlays, the message log, and the printed page at real size.
#include "view/render.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>

#include "pattern/thread_blocks.h"
#include "support/corpus_checks.h"
#include "view/idle_drawing.h"
#include "view/thread_canvas.h"

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "render_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};
const auto* const qt_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

constexpr int32_t RED = 0x0000ff;
constexpr int32_t GREEN = 0x00ff00;
constexpr int32_t BLUE = 0xff0000;
const QRgb WHITE = qRgb(255, 255, 255);

struct Entry {
    int type;
    double x, y;
};

// A design from entries, one colour per table value; nothing selected, no current stitch.
void build(Pattern& p, std::initializer_list<Entry> entries,
           std::initializer_list<int32_t> colors) {
    for (int32_t rgb : colors) p.add_color(rgb, "c", "");
    for (const Entry& e : entries) p.add_stitch_abs(e.x, e.y, e.type, 0);
    p.current_stitch = -1;
}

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
        window.fill(Qt::black);  // anything not painted shows up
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

QRgb rgb_of(int32_t c) { return qRgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

int count_pixels(const QImage& image, const QRect& area, QRgb color) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == color;
    return n;
}

// Text is antialiased: count the dark grey to black pixels.
int count_dark(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            n += qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128;
        }
    }
    return n;
}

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
        s.renderer.overlays = false;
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
        s.renderer.overlays = false;
        s.renderer.background_drawing = image;
        image ? s.paint() : s.draw();
        EXPECT_EQ(s.at(20, 0), rgb_of(RED));
        EXPECT_EQ(s.at(40, 20), rgb_of(block_rgb(*p, 1)));
        EXPECT_EQ(s.at(20, 40), rgb_of(block_rgb(*p, 2)));
        EXPECT_NE(s.at(40, 20), s.at(20, 40));

        Screen e(*empty_table, 200);
        e.renderer.overlays = false;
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
        s.renderer.overlays = false;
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
        s.renderer.show_jumps = jumps;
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

TEST(RenderOverlays, SelectionAndCurrentStitchAreDrawnOverTheImage) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 40, 0}, {STITCH, 40, 40}, {STITCH, 0, 40}}, {RED});
    p->set_selected(2, 1);
    p->current_stitch = 3;
    const QRgb black = qRgb(0, 0, 0);

    Screen lines(*p, 200);
    lines.renderer.pick_mode = LINES_MODE;
    lines.paint();
    // The segment into the selected entry is black; the others stay red.
    EXPECT_EQ(lines.at(40, 20), black);
    EXPECT_EQ(lines.at(20, 0), rgb_of(RED));
    EXPECT_EQ(lines.at(20, 40), rgb_of(RED));
    // The current stitch's dotted octagon, 10 pixels around entry 3.
    const IntPoint c = lines.geometry.design_to_client(0, 40);
    EXPECT_GT(count_pixels(lines.window, QRect(c.x + 7, c.y - 4, 4, 9), black), 0);
    EXPECT_EQ(count_pixels(lines.window, QRect(c.x + 2, c.y + 2, 4, 4), black), 0);
    EXPECT_TRUE(lines.renderer.has_design_image());

    Screen points(*p, 200);
    points.renderer.pick_mode = POINTS_MODE;
    points.paint();
    const IntPoint q = points.geometry.design_to_client(40, 40);
    EXPECT_GT(count_pixels(points.window, QRect(q.x - 5, q.y - 5, 11, 3), black), 0);
    EXPECT_EQ(points.at(40, 20), rgb_of(RED));
}

// Zoomed in so the thread is many pixels wide: the selection is black in a white border
// one pixel wide, drawn over the thread, so it shows on any thread colour.
TEST(RenderOverlays, SelectionIsOutlinedInWhite) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 4, 0}, {STITCH, 4, 4}, {STITCH, 0, 4}}, {RED});
    p->set_selected(2, 1);
    p->current_stitch = -1;
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);

    Screen lines(*p, 200);
    lines.renderer.pick_mode = LINES_MODE;
    lines.paint();
    ASSERT_GT(lines.geometry.pixels_per_mm * 0.3, 6) << "the thread should be wide";
    const IntPoint mid = lines.geometry.design_to_client(4, 2);
    EXPECT_EQ(lines.window.pixel(mid.x, mid.y), black);
    EXPECT_EQ(lines.window.pixel(mid.x - 1, mid.y), white);
    EXPECT_EQ(lines.window.pixel(mid.x + 1, mid.y), white);
    EXPECT_EQ(lines.window.pixel(mid.x + 2, mid.y), rgb_of(RED));

    Screen points(*p, 200);
    points.renderer.pick_mode = POINTS_MODE;
    points.paint();
    const IntPoint q = points.geometry.design_to_client(4, 4);
    EXPECT_EQ(points.window.pixel(q.x + 4, q.y), black);  // the octagon's right corner
    EXPECT_EQ(points.window.pixel(q.x + 5, q.y), white);
    EXPECT_EQ(points.window.pixel(q.x + 3, q.y), white);
    EXPECT_EQ(points.window.pixel(q.x, q.y), rgb_of(RED));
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

TEST(RenderImage, InterruptedAndContinuedEqualsDrawnAtOnce) {
    ScopedPattern p;
    zigzag(*p, 5000);

    Screen whole(*p, 300);
    ASSERT_TRUE(
        whole.renderer.create_image(whole.geometry.content_width, whole.geometry.content_height));
    whole.renderer.continue_design_image(1000000);
    ASSERT_TRUE(whole.renderer.image_complete);

    Screen steps(*p, 300);
    ASSERT_TRUE(
        steps.renderer.create_image(steps.geometry.content_width, steps.geometry.content_height));
    int calls = 0;
    while (!steps.renderer.image_complete && calls < 100) {
        steps.renderer.continue_design_image(0);  // stops after the first check
        ++calls;
    }
    EXPECT_GT(calls, 2);
    EXPECT_TRUE(steps.renderer.image_complete);
    EXPECT_EQ(steps.renderer.design_image, whole.renderer.design_image);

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

    // A paint over a half-filled image draws the rest directly: same picture on screen.
    Screen half(*p, 300);
    ASSERT_TRUE(
        half.renderer.create_image(half.geometry.content_width, half.geometry.content_height));
    half.renderer.continue_design_image(0);
    ASSERT_FALSE(half.renderer.image_complete);
    ASSERT_GT(half.renderer.image_progress, 0);
    half.renderer.overlays = whole.renderer.overlays = false;
    EXPECT_EQ(half.draw(), whole.draw());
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
    s.renderer.overlays = false;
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
    direct.renderer.overlays = false;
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
        s.renderer.overlays = false;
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
            stroked.renderer.overlays = false;
            stroked.renderer.background_drawing = false;
            stroked.renderer.vector_threads = true;
            stroked.draw();
            for (bool image : {true, false}) {
                Screen s(p, size);
                s.renderer.overlays = false;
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

// Found by fuzzing: a stitch between the ends of the pixel range, as a design far larger
// than its view gives, is drawn across the image without overflowing, thin or wide.
TEST(RenderStitches, StitchesAcrossThePixelRangeAreDrawn) {
    const int far = ViewGeometry::MAX_PIXEL;
    for (double pen : {1.0, 5.0}) {
        SCOPED_TRACE(pen);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        ThreadCanvas canvas;
        canvas.begin(image, image.width(), image.height(), 1.0, 0, 0, pen);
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

// Non-white bounding rectangle of an image.
QRect inked(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) != 0xffffff) r |= QRect(x, y, 1, 1);
    }
    return r;
}

TEST(RenderPrinting, PageShowsTheDesignAtRealSize) {
    // A 100 x 30 mm frame, printed on an A4-sized device of 300 dpi.
    ScopedPattern p;
    build(*p,
          {{STITCH, 0, 0}, {STITCH, 100, 0}, {STITCH, 100, 30}, {STITCH, 0, 30}, {STITCH, 0, 0}},
          {RED});
    const double dpi = 300;
    QImage page(2480, 3508, QImage::Format_RGB32);
    page.setDotsPerMeterX(round_to_int(dpi / 0.0254));
    page.setDotsPerMeterY(round_to_int(dpi / 0.0254));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        print_pattern(painter, page, *p);
    }
    const QRect design = inked(page);
    const double width_mm = (design.width() - round_to_int(300 / 25.4 * 0.3)) / dpi * 25.4;
    EXPECT_NEAR(width_mm, 100.0, 0.2);
    EXPECT_NEAR(design.height() / dpi * 25.4, 30.0, 0.5);
    EXPECT_NEAR(design.left(), page.width() - 1 - design.right(), 2) << "centred horizontally";
    EXPECT_LE(design.top(), 3) << "at the top of the printable area";
    // Vectors at the device resolution: the thread is 0.3 mm wide on paper.
    const int mid = design.center().x();
    int thread = 0;
    for (int y = design.bottom() - 20; y <= design.bottom(); ++y)
        thread += page.pixel(mid, y) == rgb_of(RED);
    EXPECT_EQ(thread, round_to_int(dpi / 25.4 * 0.3));
}

TEST(RenderPrinting, MessagesGoBelowTheDesignAndOverlaysStayOff) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 100, 0}, {STITCH, 100, 30}}, {RED});
    p->set_selected(1, 1);
    p->current_stitch = 1;
    p->messages.add("Printed note\n");
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.setDotsPerMeterX(round_to_int(150 / 0.0254));
    page.setDotsPerMeterY(round_to_int(150 / 0.0254));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        print_pattern(painter, page, *p);
    }
    const int design_bottom = round_to_int(30 / 25.4 * 150);
    EXPECT_EQ(count_dark(page, QRect(0, 0, page.width(), design_bottom)), 0);
    EXPECT_GT(count_dark(page, QRect(0, design_bottom + 2, page.width(), 100)), 0);
}

// The page content of a one-page PDF written by QPrinter: its one Flate stream, inflated.
QByteArray pdf_page_content(const QByteArray& pdf) {
    const int begin = pdf.indexOf("stream\n") + 7;
    const int end = pdf.indexOf("endstream", begin);
    if (begin < 7 || end < 0) return {};
    QByteArray zlib_data = pdf.mid(begin, end - begin);
    // qUncompress wants the inflated size in front; a generous bound will do.
    zlib_data.prepend(QByteArray("\x00\x10\x00\x00", 4));
    return qUncompress(zlib_data);
}

TEST(RenderPrinting, PdfPageHasTheDesignAtRealSize) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 100, 0}, {STITCH, 100, 30}}, {RED});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    {
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        print_pattern(painter, printer, *p);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QByteArray content = pdf_page_content(pdf);
    ASSERT_FALSE(content.isEmpty());

    // The page transform ("a b c d e f cm", points per printer pixel and the printable
    // area's corner), then the x of every path point ("x y m", "x y l").
    double scale = 0, offset_x = 0;
    double min_x = 1e9, max_x = -1e9;
    for (const QByteArray& line : content.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 7 && f[6] == "cm" && scale == 0) {
            scale = f[0].toDouble();
            offset_x = f[4].toDouble();
        } else if (f.size() == 3 && (f[2] == "m" || f[2] == "l")) {
            min_x = std::min(min_x, f[0].toDouble());
            max_x = std::max(max_x, f[0].toDouble());
        }
    }
    ASSERT_GT(scale, 0);
    ASSERT_LT(min_x, max_x);
    const double points_per_mm = 72 / 25.4;
    EXPECT_NEAR((max_x - min_x) * scale / points_per_mm, 100.0, 0.1);
    const double page_width = printer.paperRect(QPrinter::Point).width();
    const double centre = offset_x + (min_x + max_x) / 2 * scale;
    EXPECT_NEAR(centre, page_width / 2, 1.0) << "centred horizontally on the sheet";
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
        const QImage image = render_thumbnail(*p, 256);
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

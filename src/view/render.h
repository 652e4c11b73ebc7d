// Drawing a design: the progressively filled design image, stitches in their thread
// colours, the editing overlays, the message log, and the printed page. The view, printing
// and `threadmill-cli render` all draw through this one code, on top of ViewGeometry.
#pragma once

#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "view/idle_drawing.h"
#include "view/thread_canvas.h"
#include "view/view_geometry.h"

class QPainter;
class QPaintDevice;

// The drawing state of one view: its design image and how far that image is filled, plus
// the view settings the overlays read. The view owns one and keeps `geometry` current
// (client rectangle, scroll position) before it paints.
class PatternRenderer {
public:
    PatternRenderer(ViewGeometry& geometry, const Pattern& pattern);
    // Withdraws any idle drawing request before the image goes away.
    ~PatternRenderer();
    PatternRenderer(const PatternRenderer&) = delete;
    PatternRenderer& operator=(const PatternRenderer&) = delete;

    // The paint handler body: continues the design image for one idle step's time, queues
    // the rest for idle time, then draws what the image holds (or, without an image, the
    // whole pattern) and the messages into `clip`.
    void paint(QPainter& painter, const QRect& clip);

    // Allocates the design image (content_width x content_height logical pixels at
    // `device_pixel_ratio`). Returns false, leaving no image, when it cannot be made.
    bool create_image(int width, int height);
    // Drops the design image and any stand-in.
    void discard_design_image();
    // The design image gives way to a new one while the design stays as it is (a zoom): the
    // finished image, or the stand-in kept before, is drawn scaled to where the layout puts
    // the design until the new image is complete. Call before the geometry changes.
    void keep_standin();
    bool has_standin() const { return !standin_image_.isNull(); }
    // The new image is complete: the stand-in goes and `repaint` shows the image.
    void drop_standin();
    // The entries or the selection may have changed: the overlays collect them again.
    void entries_changed() { overlay_runs_valid_ = false; }
    // Draws further entries into the design image until `budget_ms` has passed.
    void continue_design_image(int budget_ms);

    // Stitches (the finished part of the image copied, the rest drawn directly), the hoop
    // of the geometry, and, unless printing or `overlays` is off, the selection, jump and
    // current-stitch overlays.
    // `draw_unfinished` false: the entries the design image does not hold yet are left to
    // it (the paint handler's way; idle steps bring them).
    void draw_pattern(QPainter& painter, const QRect& clip, bool draw_unfinished = true);
    // The complete lines of the design's message log over the top-left corner of the
    // content (on paper: below the design).
    void draw_messages(QPainter& painter, const QRect& clip);

    bool has_design_image() const { return !design_image.isNull(); }
    ViewGeometry& geometry() { return geometry_; }

    // View settings read by the drawing.
    bool background_drawing = true;  // progressive off-screen drawing in use
    bool overlays = true;            // selection, jumps and current stitch (off for thumbnails)
    bool paint_background = true;    // white under the stitches (thumbnails stay transparent)
    bool show_jumps = false;         // Display Jump Stitches
    // Threads stroked by QPainter as vectors (printing, which is exact at any resolution,
    // and the reference picture tests compare with) instead of set into pixels.
    bool vector_threads = false;
    int pick_mode = LINES_MODE;
    double device_pixel_ratio = 1.0;         // of the screen the view is on
    IdleDrawingQueue* idle_queue = nullptr;  // the application's; none in tests and the CLI
    std::function<void()> repaint;           // asks the window for a paint
    // A paint over a stand-in only starts the new image, so the zoom shows at once; idle
    // steps do the rest.
    int standin_budget_ms = 30;
    // Any other paint continues the image as long as an idle step does, and leaves what the
    // image still lacks to the idle steps (without an idle queue it draws that directly).
    int paint_budget_ms = IdleDrawingQueue::IDLE_BUDGET_MS;

    // The design image and its progress.
    QImage design_image;
    bool image_complete = false;
    int image_progress = 0;

private:
    int pen_width() const;
    void select_block_pen(QPainter& painter, int block, int width);
    void flush(QPainter& painter);
    void line_to(QPainter& painter, const DesignPoint& from, const StitchEntry& to, bool& pen_up);
    int draw_stitches(ThreadCanvas& canvas, int from, int& block,
                      std::chrono::steady_clock::time_point start, int budget_ms);
    bool draw_stitches_as_pixels(QPainter& painter, const QRect& clip, int from);
    void draw_overlays(QPainter& painter, const QRect& clip, const BoundingBox& clip_mm);
    void draw_selection(QPainter& painter, const QRect& clip);
    void draw_standin(QPainter& painter, const QRect& clip);
    void collect_overlay_runs();

    ViewGeometry& geometry_;
    const Pattern& pattern_;
    // The polyline being collected; kept between paints so drawing allocates nothing.
    std::vector<QPoint> points_;
    ThreadCanvas canvas_;
    // The stitches drawn directly, before they go over the picture; kept between paints.
    QImage layer_;
    int image_pad_ = 0;  // border around the content box in the design image
    // Rows of the design image whitened before its first stitch; back to 0 once a stitch is
    // drawn, so a progress set back to 0 from outside whitens the image again.
    int white_rows_ = 0;
    int image_block_ = 0;  // the colour block of the entry at image_progress
    std::vector<QLine> selected_lines_, jump_lines_;
    QLine selected_marker_[8];
    // The selection's mask of the repainted area and its picture, kept between paints.
    std::vector<uint8_t> selection_mask_;
    std::vector<uint32_t> selection_pixels_;
    QString line_text_;
    // The stand-in image and the design rectangle (mm) it covers.
    QImage standin_image_;
    BoundingBox standin_box_;
    // The runs [first, end) of entries the overlays draw (selected ones and jumps), whether
    // any entry is selected and the selection's box in `selected_box_mode_`: one walk of the
    // entries after each change, not one per paint.
    std::vector<std::pair<int, int>> overlay_runs_;
    bool overlay_runs_valid_ = false;
    bool any_selected_ = false;
    int selected_box_mode_ = -1;
    BoundingBox selected_box_;
};

// Draws a closed polygon of `segments` sides around (cx, cy): the selected-point and
// current-stitch markers.
void draw_circle_marker(QPainter& painter, int cx, int cy, int radius, int segments);

// Prints `pattern` on one page of `device` (a printer, a print preview page, or any paint
// device with its own resolution): real size, centred horizontally at the top of the
// printable area, vectors at the device's resolution, the messages below the design.
// `painter` is open on `device` with its origin at the printable area's corner.
void print_pattern(QPainter& painter, QPaintDevice& device, const Pattern& pattern);

// Draws the design, without overlays or messages, on a transparent image whose longer side is
// `size` and whose shorter side keeps the design's proportions: the thumbnail that
// `threadmill-cli render` writes.
QImage render_thumbnail(const Pattern& pattern, int size);

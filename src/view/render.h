// Drawing a design: the one renderer. The view's progressively filled design image, the
// sew-out, printing, the worksheet, export and `threadmill-cli render` all draw through
// PatternRenderer, on top of ViewGeometry, with what to show in RenderOptions.
#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "view/idle_drawing.h"
#include "view/thread_canvas.h"
#include "view/view_geometry.h"

class QPainter;
class QPaintDevice;

// What a picture of a design shows. Plain values: a picture (or a band of one, for drawing
// on several cores) is fully described by the geometry, the design and these.
struct RenderOptions {
    ThreadStyle style = ThreadStyle::FLAT;
    // Under the threads; transparent leaves the picture's own pixels (thumbnails).
    QColor fabric = Qt::white;
    // Jumps and trims as dash-dot lines (Display Jump Stitches); never in the realistic style.
    bool show_jumps = false;
    // A small mark where a trim cuts the thread; never in the realistic style.
    bool trim_marks = false;
    // The selection and the current stitch, as the editing view shows them.
    bool editing_marks = false;
    int pick_mode = LINES_MODE;  // how the selection shows
    // The entries drawn, [first, end): the sew-out's sewn part, a worksheet's colour block.
    // A negative end is the end of the design.
    int first = 0;
    int end = -1;
    // The part of the picture drawn, in client pixels (a paint's area, or a band of a picture
    // drawn on several cores); empty is the whole frame (client or page rectangle).
    QRect clip;
};

// The thread's width in client pixels for a thread `mm` wide at the geometry's scale: at
// least a pixel, and never more than a sixteenth of the design nor an eighth of the picture,
// so a tiny design drawn large (or the largest zoom) cannot make every stitch paint it all.
int thread_width(const ViewGeometry& geometry, double mm);

// The pen of a flat thread drawn as a vector (printing): round ends, so runs join cleanly.
QPen thread_pen(const QColor& color, double width);

// The drawing state of one view (or of one picture): its design image and how far that
// image is filled, and the options. The view owns one and keeps `geometry` current (client
// rectangle, scroll position) before it paints.
class PatternRenderer {
public:
    PatternRenderer(ViewGeometry& geometry, const Pattern& pattern);
    // Withdraws any idle drawing request before the image goes away.
    ~PatternRenderer();
    PatternRenderer(const PatternRenderer&) = delete;
    PatternRenderer& operator=(const PatternRenderer&) = delete;

    // The paint handler body: continues the design image for one idle step's time, queues
    // the rest for idle time, then draws what the image holds (or, without an image, the
    // whole pattern) and, unless hidden, the messages into `clip`.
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

    // Stitches (the finished part of the image copied, the rest drawn directly, for at most
    // `budget_ms` when it is not negative and coarser after it), the hoop, and the marks the
    // options ask for. False when the time ran out and the rest was drawn coarser.
    // `draw_unfinished` false: the entries the design image does not hold yet are left to
    // it (the paint handler's way; idle steps bring them).
    bool draw_pattern(QPainter& painter, const QRect& clip, double budget_ms = -1,
                      bool draw_unfinished = true);
    // The complete lines of the design's message log over the top-left corner of the
    // content on a translucent panel (on paper: below the design).
    void draw_messages(QPainter& painter, const QRect& clip);

    // Where a walk over the entries stands, so drawing can stop and go on: the next entry,
    // its colour block, and the end of the thread (a colour change does not move it).
    struct Cursor {
        int next = 0;
        int block = 0;
        DesignPoint prev;
    };
    // The cursor at entry `index`: one pass over the entries before it.
    Cursor cursor_at(int index) const;
    // Sews entries from `cursor` up to `end` into `image`, whose pixel p shows client point
    // p / scale - offset (the sew-out's picture of the window), only inside `area` (device
    // pixels). Stops at the first check after `budget_ms` (when not negative) and returns
    // false then; the cursor stays where it stopped.
    // `fabric` is the value of the picture's bare fabric, where shadows fall.
    bool draw_entries(QImage& image, const QRect& area, double scale, Cursor& cursor, int end,
                      double budget_ms, uint32_t fabric);

    bool has_design_image() const { return !design_image.isNull(); }
    ViewGeometry& geometry() { return geometry_; }
    // The threads' width in client pixels at the geometry's scale, in the style they are
    // drawn in (realistic falls back to flat where its thread would be under two pixels).
    int pen_width() const;
    bool realistic() const { return effective_style() == ThreadStyle::REALISTIC; }

    // What the pictures show.
    RenderOptions options;
    bool background_drawing = true;  // progressive off-screen drawing in use
    bool show_messages = true;       // View > Messages: the message log over the design
    // Threads stroked by QPainter as vectors (the reference picture tests compare with)
    // instead of set into pixels. Printing strokes flat threads as vectors anyway.
    bool vector_threads = false;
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
    ThreadStyle effective_style() const;
    int entries_end() const;
    void begin_canvas(ThreadCanvas& canvas, QImage& image, const QRect& area, double scale,
                      double offset_x, double offset_y, uint32_t fabric = 0);
    void select_block_pen(QPainter& painter, int block, int width);
    void flush(QPainter& painter);
    void line_to(QPainter& painter, const DesignPoint& from, const StitchEntry& to, bool& pen_up);
    int draw_stitches(ThreadCanvas& canvas, Cursor& cursor, int end,
                      std::chrono::steady_clock::time_point start, double budget_ms);
    void draw_coarse(ThreadCanvas& canvas, Cursor cursor, int end);
    int stroke_stitches(QPainter& painter, const QRect& clip, Cursor cursor, int end,
                        std::chrono::steady_clock::time_point start, double budget_ms);
    bool draw_stitches_as_pixels(QPainter& painter, const QRect& clip, const Cursor& from,
                                 bool over_image, std::chrono::steady_clock::time_point start,
                                 double budget_ms, bool& in_time);
    void draw_image_part(QPainter& painter, const QRect& clip);
    void draw_overlays(QPainter& painter, const QRect& clip, const BoundingBox& clip_mm);
    void draw_selection(QPainter& painter, const QRect& clip);
    void draw_trim_marks(QPainter& painter);
    void draw_standin(QPainter& painter, const QRect& clip);
    void fill_fabric(QPainter& painter, const QRect& clip);
    void collect_overlay_runs();

    ViewGeometry& geometry_;
    const Pattern& pattern_;
    // The polyline being collected; kept between paints so drawing allocates nothing.
    std::vector<QPoint> points_;
    ThreadCanvas canvas_;
    // The stitches drawn directly, before they go over the picture; kept between paints.
    QImage layer_;
    int image_pad_ = 0;  // border around the content box in the design image
    // Rows of the design image filled with fabric before its first stitch; back to 0 once a
    // stitch is drawn, so a progress set back to 0 from outside fills the image again.
    int fabric_rows_ = 0;
    Cursor image_cursor_;  // where the design image's drawing stands (at image_progress)
    // The selected segments of the repainted area, each in its thread's colour (the segment
    // of an entry that is no stitch is a hairline), the jumps and the trims' cut points.
    struct SelectedLine {
        QLine line;
        uint32_t argb;
        bool thread;
    };
    std::vector<SelectedLine> selected_lines_;
    std::vector<QLine> jump_lines_;
    std::vector<QPoint> trim_points_;
    QLine selected_marker_[8];
    // The selection's picture of the repainted area and its mask, kept between paints.
    QImage selection_layer_;
    std::vector<uint8_t> selection_mask_;
    QString line_text_;
    std::vector<std::pair<int, int>> message_lines_;  // [start, end) of the lines shown
    // The stand-in image and the design rectangle (mm) it covers.
    QImage standin_image_;
    BoundingBox standin_box_;
    // The runs [first, end) of entries the overlays draw (selected ones, jumps and trims)
    // with the colour block of their first, whether any entry is selected and the
    // selection's box in `selected_box_mode_`: one walk of the entries after each change,
    // not one per paint.
    struct OverlayRun {
        int first, end, block;
    };
    std::vector<OverlayRun> overlay_runs_;
    bool overlay_runs_valid_ = false;
    bool any_selected_ = false;
    int selected_box_mode_ = -1;
    BoundingBox selected_box_;
};

// Draws a closed polygon of `segments` sides around (cx, cy): the selected-point and
// current-stitch markers.
void draw_circle_marker(QPainter& painter, int cx, int cy, int radius, int segments);

// The one call for a finished picture (a printed page, the worksheet, export, `render`, a
// band of any of them): the design as `options` say, mapped by `geometry`, into `painter`,
// for at most `budget_ms` when it is not negative and coarser after it. False when it ran
// out of time.
bool draw_design(QPainter& painter, const ViewGeometry& geometry, const Pattern& pattern,
                 const RenderOptions& options, double budget_ms = -1);

// The geometry of a picture whose longer side is `size` pixels and whose shorter side keeps
// the design's proportions: the design fitted with a margin, as thumbnails are.
ViewGeometry picture_geometry(const Pattern& pattern, int size);

// Draws the design without editing marks on an image whose longer side is `size` and whose
// shorter side keeps the design's proportions (transparent where the options' fabric is):
// the thumbnail that `threadmill-cli render` writes. `in_time`, when given, says whether
// the drawing finished within `budget_ms`.
QImage render_thumbnail(const Pattern& pattern, int size, const RenderOptions& options = {},
                        double budget_ms = -1, bool* in_time = nullptr);

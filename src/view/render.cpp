#include "view/render.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "pattern/thread_blocks.h"
#include "platform/rgb_color.h"
#include "view/hoop.h"
#include "view/idle_drawing.h"

namespace {

// What a paint may spend drawing directly what no design image holds (none could be made
// at this zoom, or there is no idle queue to finish one); past it the rest is drawn coarser.
constexpr double DIRECT_BUDGET_MS = 150;
// The octagon around a selected point in points mode.
constexpr int SELECTED_MARKER_RADIUS = 4;
// The clock is read once per this many entries, or sooner once the stitches since the last
// reading set this many pixels (a zoomed-in thread is wide): often enough to keep a step
// within a millisecond of its budget, rarely enough to cost nothing.
constexpr int ENTRIES_PER_CHECK = 1024;
constexpr int64_t PIXELS_PER_CHECK = 1 << 20;
// A new image is filled with the fabric this many bytes at a time (a millisecond or two)
// between readings of the clock.
constexpr qsizetype FILL_BYTES_PER_CHECK = 4 << 20;
// Runs are drawn in pieces of this many points, joined by their round caps: filling the
// outline of a long run that crosses itself costs far more than filling short pieces
// (about 6x for dense fills at 4096 points; 64 is the fastest measured).
constexpr size_t MAX_POLYLINE_POINTS = 64;
// Design images larger than this are not made; such zooms draw every stitch directly.
constexpr qint64 MAX_IMAGE_BYTES = 256ll * 1024 * 1024;
// A zoom keeps the old image as a stand-in only up to this size, so a zoom never holds two
// of the largest images at once; beyond it the new zoom is drawn directly until its image is
// complete.
constexpr qint64 MAX_STANDIN_BYTES = 128ll * 1024 * 1024;
// A flat thread is drawn 0.3 mm wide; a realistic one has a real thread's 0.4 mm, and below
// two pixels it is drawn flat, since shading needs room.
constexpr double FLAT_THREAD_MM = 0.3;
constexpr double REAL_THREAD_MM = 0.4;
constexpr double MIN_REALISTIC_PIXELS = 2;
// A thread never takes more than this share of the design's longer side, nor of the
// picture's shorter side.
constexpr double MAX_THREAD_SHARE_OF_DESIGN = 1.0 / 16;
constexpr double MAX_THREAD_SHARE_OF_PICTURE = 1.0 / 8;
// Pixels set for a printer or a PDF (realistic threads, or a drawing out of time) are at
// most this fine: 300 dots per inch.
constexpr double MAX_RASTER_PIXELS_PER_MM = 300 / 25.4;
// The mark of a trim: a small cross, red in a white border.
constexpr int TRIM_MARK_ARM = 3;
const QColor kTrimMarkColor(0xd3, 0x2f, 0x2f);
// The message panel: white at this opacity (of 255) behind the text, this far around it.
constexpr int MESSAGE_PANEL_ALPHA = 200;
constexpr int MESSAGE_PANEL_PAD = 4;

uint32_t argb_of(int32_t rgb) { return rgb_to_qcolor(rgb).rgb(); }

QPen line_pen(Qt::PenStyle style) { return QPen(Qt::black, 1, style, Qt::FlatCap, Qt::MiterJoin); }

QLine segment(const IntPoint& a, const IntPoint& b) { return QLine(a.x, a.y, b.x, b.y); }

IntRect to_int_rect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

double elapsed_ms(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The picture a geometry draws: the page while printing, else the window (or the image).
QRect frame_of(const ViewGeometry& g) {
    const IntRect& r = g.printing ? g.page_rect : g.client_rect;
    return QRect(r.left, r.top, r.width(), r.height());
}

}  // namespace

int thread_width(const ViewGeometry& g, double mm) {
    double limit = 1e9;
    const double design =
        std::max(g.design_extents.width(), g.design_extents.height()) * g.pixels_per_mm;
    if (design > 0) limit = std::min(limit, design * MAX_THREAD_SHARE_OF_DESIGN);
    const QRect frame = frame_of(g);
    if (!frame.isEmpty())
        limit =
            std::min(limit, std::min(frame.width(), frame.height()) * MAX_THREAD_SHARE_OF_PICTURE);
    const double w = std::min(g.pixels_per_mm * mm, std::max(1.0, limit));
    return w >= 1 ? round_to_int(w) : 1;
}

QPen thread_pen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

PatternRenderer::PatternRenderer(ViewGeometry& geometry, const Pattern& pattern)
    : geometry_(geometry), pattern_(pattern) {
    points_.reserve(MAX_POLYLINE_POINTS + 1);
    // The selected-point marker: the octagon of draw_circle_marker around (0, 0), as lines.
    QPoint corner(SELECTED_MARKER_RADIUS, 0);
    for (int k = 1; k <= 8; ++k) {
        const double a = k * 6.283185307 / 8;
        const QPoint next(round_to_int(std::cos(a) * SELECTED_MARKER_RADIUS),
                          round_to_int(std::sin(a) * SELECTED_MARKER_RADIUS));
        selected_marker_[k - 1] = QLine(corner, next);
        corner = next;
    }
}

PatternRenderer::~PatternRenderer() {
    if (idle_queue) idle_queue->unschedule_idle_drawing(this);
    discard_design_image();
}

ThreadStyle PatternRenderer::effective_style() const {
    if (options.style != ThreadStyle::REALISTIC) return ThreadStyle::FLAT;
    const double ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    const bool room = thread_width(geometry_, REAL_THREAD_MM) * ratio >= MIN_REALISTIC_PIXELS &&
                      geometry_.pixels_per_mm * REAL_THREAD_MM * ratio >= MIN_REALISTIC_PIXELS;
    return room ? ThreadStyle::REALISTIC : ThreadStyle::FLAT;
}

int PatternRenderer::pen_width() const {
    return thread_width(geometry_, realistic() ? REAL_THREAD_MM : FLAT_THREAD_MM);
}

int PatternRenderer::entries_end() const {
    const int n = pattern_.stitch_count;
    return options.end < 0 || options.end > n ? n : options.end;
}

void PatternRenderer::begin_canvas(ThreadCanvas& canvas, QImage& image, const QRect& area,
                                   double scale, double offset_x, double offset_y,
                                   uint32_t fabric) {
    canvas.begin(image, area, scale, offset_x, offset_y, pen_width() * scale, effective_style(),
                 fabric);
}

void PatternRenderer::paint(QPainter& painter, const QRect& clip) {
    if (background_drawing) {
        if (!image_complete || !has_design_image()) {
            if (!has_design_image()) {
                create_image(geometry_.content_width, geometry_.content_height);
                image_complete = false;
                image_progress = 0;
            }
            // No paint takes longer than an idle step, however large the design: what the
            // image lacks comes in the idle steps, each followed by a paint that shows it.
            if (has_design_image())
                continue_design_image(has_standin() ? standin_budget_ms : paint_budget_ms);
        }
        if (image_complete) standin_image_ = QImage();
        if (background_drawing && !image_complete && idle_queue)
            idle_queue->schedule_idle_drawing(IdleDrawingQueue::CONTINUE_IMAGE, this);
    }
    if (background_drawing && has_standin())
        draw_standin(painter, clip);
    else
        draw_pattern(painter, clip, DIRECT_BUDGET_MS,
                     !background_drawing || !has_design_image() || image_complete || !idle_queue);
    draw_messages(painter, clip);
}

bool PatternRenderer::create_image(int width, int height) {
    design_image = QImage();
    // A border of one pen width keeps threads on the design's edge whole: the bottom-right
    // corner of the content box maps to the pixel just outside an exact-size image.
    image_pad_ = pen_width() + 1;
    const double ratio = device_pixel_ratio > 0 ? device_pixel_ratio : 1.0;
    const qint64 w = static_cast<qint64>(std::ceil((width + 2 * image_pad_) * ratio));
    const qint64 h = static_cast<qint64>(std::ceil((height + 2 * image_pad_) * ratio));
    if (width < 0 || height < 0 || w * h * 4 > MAX_IMAGE_BYTES) return false;
    design_image = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (design_image.isNull()) return false;
    design_image.setDevicePixelRatio(ratio);
    fabric_rows_ = 0;
    return true;
}

void PatternRenderer::discard_design_image() {
    design_image = QImage();
    standin_image_ = QImage();
}

void PatternRenderer::keep_standin() {
    if (has_design_image() && image_complete && !geometry_.printing &&
        design_image.sizeInBytes() <= MAX_STANDIN_BYTES) {
        // The design rectangle the image covers, pad included, from the layout it was drawn in.
        ViewGeometry drawn = geometry_;
        drawn.drawing_offscreen = true;
        drawn.update_layout();
        const DesignPoint top_left = drawn.client_to_design(-image_pad_, -image_pad_);
        const DesignPoint bottom_right = drawn.client_to_design(drawn.content_width + image_pad_,
                                                                drawn.content_height + image_pad_);
        standin_box_.left = top_left.x;
        standin_box_.top = top_left.y;
        standin_box_.right = bottom_right.x;
        standin_box_.bottom = bottom_right.y;
        standin_image_ = std::move(design_image);
    }
    // An unfinished image gives way to the stand-in kept before, if there is one.
    design_image = QImage();
    image_complete = false;
    image_progress = 0;
}

void PatternRenderer::drop_standin() {
    if (!has_standin()) return;
    standin_image_ = QImage();
    if (repaint) repaint();
}

void PatternRenderer::fill_fabric(QPainter& painter, const QRect& clip) {
    if (options.fabric.alpha() == 0) return;
    if (!geometry_.printing) {
        painter.fillRect(clip, options.fabric);
        return;
    }
    // On paper only the design's own area, a few millimetres around it, and white costs no ink.
    if (options.fabric == QColor(Qt::white)) return;
    BoundingBox box = geometry_.shown_extents();
    const double margin = 3;
    box.left -= margin;
    box.right += margin;
    box.top += margin;
    box.bottom -= margin;
    const IntRect r = geometry_.box_to_client(box);
    painter.fillRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)) & clip,
                     options.fabric);
}

// The stand-in scaled to where the design lies now, with the hoop and the overlays over it.
void PatternRenderer::draw_standin(QPainter& painter, const QRect& clip_rect) {
    const int w = pen_width();
    const QRect clip = clip_rect.adjusted(-w, -w, w, w);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    fill_fabric(painter, clip);
    const IntPoint a = geometry_.design_to_client(standin_box_.left, standin_box_.top);
    const IntPoint b = geometry_.design_to_client(standin_box_.right, standin_box_.bottom);
    const QRectF target(QPointF(a.x, a.y), QPointF(b.x, b.y));
    const QRectF visible = target & QRectF(clip);
    if (!visible.isEmpty()) {
        const double sx = standin_image_.width() / target.width();
        const double sy = standin_image_.height() / target.height();
        const QRectF source((visible.left() - target.left()) * sx,
                            (visible.top() - target.top()) * sy, visible.width() * sx,
                            visible.height() * sy);
        painter.drawImage(visible, standin_image_, source);
    }
    draw_hoop(painter, geometry_);
    draw_overlays(painter, clip, geometry_.client_rect_to_box(to_int_rect(clip)));
    painter.restore();
}

// Colour block `block` gets its table colour, or beyond the table its own stand-in: a
// block keeps its colour from paint to paint.
void PatternRenderer::select_block_pen(QPainter& painter, int block, int width) {
    flush(painter);
    painter.setPen(thread_pen(rgb_to_qcolor(block_rgb(pattern_, block)), width));
}

// Draws the collected polyline and keeps its last point, so the run continues from there.
void PatternRenderer::flush(QPainter& painter) {
    if (points_.size() < 2) return;
    painter.drawPolyline(points_.data(), static_cast<int>(points_.size()));
    const QPoint last = points_.back();
    points_.clear();
    points_.push_back(last);
}

// One segment of a run from `from` to `to`; a lifted pen starts a new run at `from`
// (otherwise the run already ends there, so only the new point is mapped).
void PatternRenderer::line_to(QPainter& painter, const DesignPoint& from, const StitchEntry& to,
                              bool& pen_up) {
    if (pen_up) {
        flush(painter);
        points_.clear();
        const IntPoint a = geometry_.design_to_client(from.x, from.y);
        points_.emplace_back(a.x, a.y);
        pen_up = false;
    }
    const IntPoint b = geometry_.design_to_client(to.x, to.y);
    points_.emplace_back(b.x, b.y);
    if (points_.size() >= MAX_POLYLINE_POINTS) flush(painter);
}

PatternRenderer::Cursor PatternRenderer::cursor_at(int index) const {
    Cursor c;
    const Pattern& p = pattern_;
    index = std::clamp(index, 0, p.stitch_count);
    for (int i = 0; i < index; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type == COLOR)
            ++c.block;
        else
            c.prev = {e.x, e.y};
    }
    c.next = index;
    return c;
}

void PatternRenderer::continue_design_image(int budget_ms) {
    const auto start = std::chrono::steady_clock::now();
    if (!has_design_image()) return;
    // Every change to the stitches discards the image; should one not, start over rather
    // than read past the end of the list.
    if (image_progress < 0 || image_progress > pattern_.stitch_count) image_progress = 0;
    geometry_.drawing_offscreen = true;
    geometry_.update_layout();

    // The progress is what the last step left, or set back from outside: drawing goes on
    // from the cursor where the last step stopped, or starts at that entry afresh.
    if (image_progress == 0)
        image_cursor_ = Cursor();
    else if (image_cursor_.next != image_progress)
        image_cursor_ = cursor_at(image_progress);
    // A fresh start fills the image with the fabric first, in bands, so a large image does
    // not stall a step; the stitches follow once it is all filled.
    const int rows = design_image.height();
    const qsizetype row_bytes = design_image.bytesPerLine();
    const uint32_t fabric = options.fabric.alpha() == 0 ? 0xffffffffu : options.fabric.rgb();
    while (image_progress == 0 && fabric_rows_ < rows) {
        const int band = static_cast<int>(std::min<qsizetype>(
            std::max<qsizetype>(FILL_BYTES_PER_CHECK / row_bytes, 1), rows - fabric_rows_));
        for (int y = fabric_rows_; y < fabric_rows_ + band; ++y) {
            uint32_t* line = reinterpret_cast<uint32_t*>(design_image.scanLine(y));
            std::fill(line, line + design_image.width(), fabric);
        }
        fabric_rows_ += band;
        if (fabric_rows_ < rows && elapsed_ms(start) > budget_ms) {
            geometry_.drawing_offscreen = false;
            geometry_.update_layout();
            return;
        }
    }
    const double r = design_image.devicePixelRatio();
    begin_canvas(canvas_, design_image, design_image.rect(), r, image_pad_ * r, image_pad_ * r,
                 fabric);
    draw_stitches(canvas_, image_cursor_, pattern_.stitch_count, start, budget_ms);
    canvas_.end();

    geometry_.drawing_offscreen = false;
    geometry_.update_layout();
    image_progress = image_cursor_.next;
    if (image_progress > 0) fabric_rows_ = 0;
    image_complete = image_progress == pattern_.stitch_count;
}

// Draws the stitches from the cursor on, up to entry `end`, in their blocks' colours, and
// returns the entry it stopped at: the end, or with a budget (not negative) the first check
// after it ran out. The cursor moves to where it stopped.
int PatternRenderer::draw_stitches(ThreadCanvas& canvas, Cursor& cursor, int end,
                                   std::chrono::steady_clock::time_point start, double budget_ms) {
    const Pattern& p = pattern_;
    canvas.set_color(argb_of(block_rgb(p, cursor.block)));
    bool pen_up = true;
    IntPoint a;
    int64_t pixels = 0;
    int i = cursor.next;
    while (i < end) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type == COLOR) {
            canvas.set_color(argb_of(block_rgb(p, ++cursor.block)));
        } else if (e.type == STITCH) {
            if (pen_up) a = geometry_.design_to_client(cursor.prev.x, cursor.prev.y);
            pen_up = false;
            const IntPoint b = geometry_.design_to_client(e.x, e.y);
            pixels += canvas.stitch(a.x, a.y, b.x, b.y);
            a = b;
            cursor.prev = {e.x, e.y};
        } else {
            canvas.end_run();
            pen_up = true;
            cursor.prev = {e.x, e.y};
        }
        ++i;
        // Runs end at every check, stopped there or not, so a picture drawn in steps is the
        // one drawn at once.
        if (i % ENTRIES_PER_CHECK == 0 || pixels > PIXELS_PER_CHECK) {
            canvas.end_run();
            pixels = 0;
            if (budget_ms >= 0 && elapsed_ms(start) > budget_ms) break;
        }
    }
    canvas.end_run();
    cursor.next = i;
    return i;
}

// The rest of a drawing out of time: each needle point a dot of its thread's colour, which
// costs the same for any pen and zoom.
void PatternRenderer::draw_coarse(ThreadCanvas& canvas, Cursor cursor, int end) {
    const Pattern& p = pattern_;
    canvas.set_color(argb_of(block_rgb(p, cursor.block)));
    for (int i = cursor.next; i < end; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type == COLOR) {
            canvas.set_color(argb_of(block_rgb(p, ++cursor.block)));
        } else if (e.type == STITCH) {
            const IntPoint b = geometry_.design_to_client(e.x, e.y);
            canvas.dot(b.x, b.y);
        }
    }
}

bool PatternRenderer::draw_entries(QImage& image, const QRect& area, double scale, Cursor& cursor,
                                   int end, double budget_ms, uint32_t fabric) {
    end = std::min(end, pattern_.stitch_count);
    begin_canvas(canvas_, image, area, scale, 0, 0, fabric);
    draw_stitches(canvas_, cursor, end, std::chrono::steady_clock::now(), budget_ms);
    canvas_.end();
    return cursor.next >= end;
}

// The stitches from the cursor on as vectors, with the painter's pens: exact at any
// resolution (printing). Returns the entry it stopped at, as draw_stitches does.
int PatternRenderer::stroke_stitches(QPainter& painter, const QRect& clip, Cursor cursor, int end,
                                     std::chrono::steady_clock::time_point start,
                                     double budget_ms) {
    const Pattern& p = pattern_;
    const int w = pen_width();
    const BoundingBox clip_mm = geometry_.client_rect_to_box(to_int_rect(clip));
    select_block_pen(painter, cursor.block, w);
    bool pen_up = true;
    points_.clear();
    int i = cursor.next;
    for (; i < end; ++i) {
        if (budget_ms >= 0 && i % ENTRIES_PER_CHECK == 0 && i > cursor.next &&
            elapsed_ms(start) > budget_ms)
            break;
        const StitchEntry& e = p.stitchlist[i];
        if (e.type == COLOR) {
            select_block_pen(painter, ++cursor.block, w);
            continue;
        }
        if (e.type == STITCH &&
            clip_mm.may_intersect_segment(cursor.prev.x, cursor.prev.y, e.x, e.y)) {
            line_to(painter, cursor.prev, e, pen_up);
        } else if (!pen_up) {
            flush(painter);
            pen_up = true;
        }
        cursor.prev = {e.x, e.y};
    }
    flush(painter);
    points_.clear();
    return i;
}

// The stitches from `from` on set into the layer, which then goes over the picture in one
// call: at the painter's resolution, or for a printer or a PDF at most 300 dots per inch.
// False, drawing nothing, when the painter is rotated or sheared (the layer could not be
// placed pixel for pixel) or the area is too large for a layer. `in_time` is false when
// the budget ran out and the rest was drawn coarser.
bool PatternRenderer::draw_stitches_as_pixels(QPainter& painter, const QRect& clip,
                                              const Cursor& from, bool over_image,
                                              std::chrono::steady_clock::time_point start,
                                              double budget_ms, bool& in_time) {
    const QTransform t = painter.deviceTransform();
    const double s = t.m11();
    if (t.type() > QTransform::TxScale || s != t.m22() || !(s > 0)) return false;
    const QRect device = t.mapRect(QRectF(clip)).toAlignedRect();
    if (device.isEmpty()) return true;
    const bool raster =
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const double fine = geometry_.pixels_per_mm * s;
    const double f =
        raster || fine <= MAX_RASTER_PIXELS_PER_MM ? 1.0 : MAX_RASTER_PIXELS_PER_MM / fine;
    const int w = static_cast<int>(std::ceil(device.width() * f));
    const int h = static_cast<int>(std::ceil(device.height() * f));
    if (static_cast<qint64>(w) * h * 4 > MAX_IMAGE_BYTES) return false;
    if (layer_.width() < w || layer_.height() < h) {
        layer_ = QImage(std::max(layer_.width(), w), std::max(layer_.height(), h),
                        QImage::Format_ARGB32_Premultiplied);
        if (layer_.isNull()) return false;
    }
    // On an opaque fabric the layer starts as the picture under it (the fabric, and the
    // design image's part), so realistic shadows fall on the bare fabric only, as they do in
    // the image; on none it starts clear and goes over whatever is there.
    const bool opaque = options.fabric.alpha() == 255;
    const uint32_t fabric = opaque ? options.fabric.rgb() : 0;
    for (int y = 0; y < h; ++y) {
        uint32_t* line = reinterpret_cast<uint32_t*>(layer_.scanLine(y));
        std::fill(line, line + w, fabric);
    }
    const QTransform to_layer(s * f, 0, 0, s * f, (t.dx() - device.left()) * f,
                              (t.dy() - device.top()) * f);
    if (over_image && opaque) {
        QPainter layer(&layer_);
        layer.setTransform(to_layer);
        draw_image_part(layer, clip);
    }
    begin_canvas(canvas_, layer_, QRect(0, 0, w, h), to_layer.m11(), to_layer.dx(), to_layer.dy(),
                 fabric);
    Cursor cursor = from;
    const int end = entries_end();
    draw_stitches(canvas_, cursor, end, start, budget_ms);
    in_time = cursor.next >= end;
    if (!in_time) draw_coarse(canvas_, cursor, end);
    canvas_.end();
    const QRectF target((device.left() - t.dx()) / s, (device.top() - t.dy()) / s,
                        device.width() / s, device.height() / s);
    painter.drawImage(target, layer_, QRectF(0, 0, device.width() * f, device.height() * f));
    return true;
}

// The part of the design image inside `clip`: it holds the content box, which on screen sits at
// the frame margin, scrolled.
void PatternRenderer::draw_image_part(QPainter& painter, const QRect& clip) {
    const IntPoint scroll = geometry_.effective_scroll();
    const QRect placed(geometry_.frame_margin.x - scroll.x - image_pad_,
                       geometry_.frame_margin.y - scroll.y - image_pad_,
                       geometry_.content_width + 2 * image_pad_,
                       geometry_.content_height + 2 * image_pad_);
    const QRect target = clip & placed;
    if (target.isEmpty()) return;
    const double r = design_image.devicePixelRatio();
    const QRectF source((target.left() - placed.left()) * r, (target.top() - placed.top()) * r,
                        target.width() * r, target.height() * r);
    painter.drawImage(QRectF(target), design_image, source);
}

bool PatternRenderer::draw_pattern(QPainter& painter, const QRect& clip_rect, double budget_ms,
                                   bool draw_unfinished) {
    const auto start = std::chrono::steady_clock::now();
    const Pattern& p = pattern_;
    const int w = pen_width();
    const QRect clip = clip_rect.adjusted(-w, -w, w, w);
    const BoundingBox clip_mm = geometry_.client_rect_to_box(to_int_rect(clip));
    const bool printing = geometry_.printing;
    const int end = entries_end();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    fill_fabric(painter, clip);

    Cursor from = cursor_at(options.first);
    const bool whole = options.first == 0 && end == p.stitch_count;
    const bool from_image = background_drawing && whole && image_progress > 0 &&
                            has_design_image() && !printing && image_progress <= p.stitch_count;
    if (from_image)
        from = image_cursor_.next == image_progress ? image_cursor_ : cursor_at(image_progress);

    bool in_time = true;
    const bool vectors = (printing || vector_threads) && !realistic();
    if (from_image && (image_complete || !draw_unfinished)) {
        draw_image_part(painter, clip);
    } else if (vectors || !draw_stitches_as_pixels(painter, clip, from, from_image, start,
                                                   budget_ms, in_time)) {
        if (from_image) draw_image_part(painter, clip);
        from.next = stroke_stitches(painter, clip, from, end, start, budget_ms);
        // Out of time as vectors: the rest as the pixels' coarser picture.
        if (from.next < end) {
            from = cursor_at(from.next);
            draw_stitches_as_pixels(painter, clip, from, false, start, 0, in_time);
            in_time = false;
        }
    }

    draw_hoop(painter, geometry_);
    draw_overlays(painter, clip, clip_mm);
    painter.restore();
    return in_time;
}

void PatternRenderer::collect_overlay_runs() {
    const Pattern& p = pattern_;
    overlay_runs_.clear();
    any_selected_ = false;
    int block = 0;
    for (int i = 0; i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        any_selected_ |= e.selected != 0;
        const bool drawn = e.selected || e.type == JUMP || e.type == TRIM;
        if (drawn) {
            if (!overlay_runs_.empty() && overlay_runs_.back().end == i)
                ++overlay_runs_.back().end;
            else
                overlay_runs_.push_back({i, i + 1, block});
        }
        if (e.type == COLOR) ++block;
    }
    overlay_runs_valid_ = true;
    selected_box_mode_ = -1;
}

void PatternRenderer::draw_overlays(QPainter& painter, const QRect& clip,
                                    const BoundingBox& clip_mm) {
    // Jumps, trims and their marks belong to the machine's view of the design, not to how it
    // looks sewn: the realistic style leaves them out, also where its threads are drawn flat.
    const bool machine = options.style != ThreadStyle::REALISTIC;
    const bool jumps = options.show_jumps && machine, trims = options.trim_marks && machine;
    const bool edit = options.editing_marks;
    if (!jumps && !trims && !edit) return;
    // The runs of selected entries, jumps and trims give the selected lines (or the segments
    // of the point markers), the jumps and the trims' marks. A line that repeats the one
    // before it is left out: at small zooms many consecutive entries land on the same pixels.
    const Pattern& p = pattern_;
    const bool lines = edit && options.pick_mode == LINES_MODE;
    const bool points = edit && options.pick_mode == POINTS_MODE;
    if (!overlay_runs_valid_) collect_overlay_runs();
    selected_lines_.clear();
    jump_lines_.clear();
    trim_points_.clear();
    IntPoint last_marker{INT_MIN, INT_MIN};
    const int marker_reach = SELECTED_MARKER_RADIUS + 2;
    const IntRect clip_px = geometry_.box_to_client(clip_mm);
    auto inside = [&](const IntPoint& c, int reach) {
        return c.x >= clip_px.left - reach && c.x <= clip_px.right + reach &&
               c.y >= clip_px.top - reach && c.y <= clip_px.bottom + reach;
    };
    const int thread_px = pen_width();
    for (const OverlayRun& run : overlay_runs_) {
        // COLOR entries do not move the line's start, END does not move the jump's.
        DesignPoint prev_line, prev_jump;
        for (int k = run.first - 1; k >= 0; --k) {
            if (p.stitchlist[k].type == COLOR) continue;
            prev_line = {p.stitchlist[k].x, p.stitchlist[k].y};
            break;
        }
        for (int k = run.first - 1; k >= 0; --k) {
            if (p.stitchlist[k].type == END) continue;
            prev_jump = {p.stitchlist[k].x, p.stitchlist[k].y};
            break;
        }
        int block = run.block;
        for (int i = run.first; i < run.end; ++i) {
            const StitchEntry& e = p.stitchlist[i];
            if (e.type == COLOR) ++block;
            // Each selected entry shows the segment that leads into it, whatever its type, in
            // its thread's colour; a segment of a stitch is as wide as the thread, or a line
            // walk for a thread of two pixels or less (a million selected stitches at the
            // fitted zoom cost half as much so, and the ring covers the rest of the thread).
            if (lines && e.type != COLOR && e.selected &&
                clip_mm.may_intersect_segment(prev_line.x, prev_line.y, e.x, e.y)) {
                const QLine l = segment(geometry_.design_to_client(prev_line.x, prev_line.y),
                                        geometry_.design_to_client(e.x, e.y));
                const bool thread = e.type == STITCH && thread_px > 2;
                if (selected_lines_.empty() || selected_lines_.back().line != l)
                    selected_lines_.push_back({l, argb_of(block_rgb(p, block)), thread});
            } else if (points && e.type != COLOR && e.selected) {
                const IntPoint c = geometry_.design_to_client(e.x, e.y);
                const bool seen = c.x == last_marker.x && c.y == last_marker.y;
                if (!seen && inside(c, marker_reach)) {
                    for (const QLine& side : selected_marker_)
                        selected_lines_.push_back({side.translated(c.x, c.y), 0xff000000u, false});
                }
                last_marker = c;
            }
            // A trim cuts the thread where the needle stands, then moves like a jump; a
            // colour change before a jump counts as the jump's starting point.
            if (trims && e.type == TRIM) {
                const IntPoint c = geometry_.design_to_client(prev_line.x, prev_line.y);
                if (inside(c, TRIM_MARK_ARM + 2)) trim_points_.emplace_back(c.x, c.y);
            }
            if (jumps && (e.type == JUMP || e.type == TRIM) &&
                clip_mm.may_intersect_segment(prev_jump.x, prev_jump.y, e.x, e.y)) {
                const QLine l = segment(geometry_.design_to_client(prev_jump.x, prev_jump.y),
                                        geometry_.design_to_client(e.x, e.y));
                if (jump_lines_.empty() || jump_lines_.back() != l) jump_lines_.push_back(l);
            }
            if (e.type != COLOR) prev_line = {e.x, e.y};
            if (e.type != END) prev_jump = {e.x, e.y};
        }
    }

    if (edit && any_selected_) {
        if (selected_box_mode_ != options.pick_mode) {
            selected_box_ = p.selected_extents(options.pick_mode);
            selected_box_mode_ = options.pick_mode;
        }
        const BoundingBox& box = selected_box_;
        if (box.width() != 0 && box.height() != 0) {
            painter.setPen(line_pen(Qt::DashLine));
            const IntRect r = geometry_.box_to_client(box);
            const QPoint corners[5] = {{r.left, r.top},
                                       {r.right, r.top},
                                       {r.right, r.bottom},
                                       {r.left, r.bottom},
                                       {r.left, r.top}};
            painter.drawPolyline(corners, 5);
        }
    }
    draw_selection(painter, clip);
    if (jumps) {
        painter.setPen(line_pen(Qt::DashDotLine));
        painter.drawLines(jump_lines_.data(), static_cast<int>(jump_lines_.size()));
    }
    draw_trim_marks(painter);

    if (edit && p.current_stitch >= 0 && p.current_stitch < p.stitch_count) {
        painter.setPen(line_pen(Qt::DotLine));
        const StitchEntry& e = p.stitchlist[p.current_stitch];
        const IntPoint c = geometry_.design_to_client(e.x, e.y);
        draw_circle_marker(painter, c.x, c.y, 10, 8);
    }
}

void PatternRenderer::draw_trim_marks(QPainter& painter) {
    if (trim_points_.empty()) return;
    const int a = TRIM_MARK_ARM;
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, {kTrimMarkColor, 1}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap));
        for (const QPoint& c : trim_points_) {
            painter.drawLine(c.x() - a, c.y() - a, c.x() + a, c.y() + a);
            painter.drawLine(c.x() - a, c.y() + a, c.x() + a, c.y() - a);
        }
    }
}

namespace {

// Clips the segment a-b to the rectangle [0, w) x [0, h) (Liang-Barsky); false when no part
// of it is inside.
bool clip_segment(double& x0, double& y0, double& x1, double& y1, int w, int h) {
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0, w - 1 - x0, y0, h - 1 - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    x1 = x0 + t1 * dx;
    y1 = y0 + t1 * dy;
    x0 = ax;
    y0 = ay;
    return true;
}

}  // namespace

// Selected stitches keep their thread's colour, drawn over the picture with a ring around
// them, black then white, one pixel each, which shows on any thread and any fabric (point
// markers are black in a white ring). The segments are set into a layer of the repainted
// area (threads as the canvas sets them, hairlines by a plain line walk); one pass over the
// part they touched finds the rings, and the layer goes over the picture in one call: a
// selection of a million entries costs a few times a screenful of pixels, not a million pen
// strokes.
void PatternRenderer::draw_selection(QPainter& painter, const QRect& clip) {
    if (selected_lines_.empty()) return;
    const QRect area = clip.adjusted(-2, -2, 2, 2);
    const int w = area.width(), h = area.height();
    if (w <= 0 || h <= 0) return;
    if (selection_layer_.width() < w || selection_layer_.height() < h) {
        selection_layer_ =
            QImage(std::max(selection_layer_.width(), w), std::max(selection_layer_.height(), h),
                   QImage::Format_ARGB32_Premultiplied);
        if (selection_layer_.isNull()) return;
        selection_layer_.fill(Qt::transparent);
    }
    if (selection_mask_.size() < static_cast<size_t>(w) * h)
        selection_mask_.assign(static_cast<size_t>(w) * h, 0);
    uint32_t* bits = reinterpret_cast<uint32_t*>(selection_layer_.bits());
    const qsizetype stride = selection_layer_.bytesPerLine() / 4;
    const int pen = pen_width();
    canvas_.begin(selection_layer_, QRect(0, 0, w, h), 1, -area.left(), -area.top(), pen);
    int min_x = w, min_y = h, max_x = -1, max_y = -1;
    for (const SelectedLine& s : selected_lines_) {
        const QLine& l = s.line;
        const int reach = s.thread ? pen / 2 + 1 : 0;
        double x0 = l.x1() - area.left(), y0 = l.y1() - area.top();
        double x1 = l.x2() - area.left(), y1 = l.y2() - area.top();
        if (s.thread) {
            // Threads may reach into the area from a little outside it.
            const QRect span = QRect(QPoint(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                                     QPoint(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2())))
                                   .adjusted(-reach, -reach, reach, reach);
            if (!span.intersects(area)) continue;
            canvas_.set_color(s.argb);
            canvas_.stitch(l.x1(), l.y1(), l.x2(), l.y2());
            const QRect touched = span.translated(-area.left(), -area.top()) & QRect(0, 0, w, h);
            min_x = std::min(min_x, touched.left());
            max_x = std::max(max_x, touched.right());
            min_y = std::min(min_y, touched.top());
            max_y = std::max(max_y, touched.bottom());
            continue;
        }
        if (!clip_segment(x0, y0, x1, y1, w, h)) continue;
        int ax = round_to_int(x0), ay = round_to_int(y0);
        const int bx = round_to_int(x1), by = round_to_int(y1);
        const int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
        const int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
        min_x = std::min(min_x, std::min(ax, bx));
        max_x = std::max(max_x, std::max(ax, bx));
        min_y = std::min(min_y, std::min(ay, by));
        max_y = std::max(max_y, std::max(ay, by));
        const uint32_t argb = s.argb;
        for (int err = dx + dy;;) {
            bits[ay * stride + ax] = argb;
            if (ax == bx && ay == by) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                ax += sx;
            }
            if (e2 <= dx) {
                err += dx;
                ay += sy;
            }
        }
    }
    canvas_.end();
    if (max_x < 0) return;
    // The touched part, two pixels more on every side for the rings.
    const int left = std::max(min_x - 2, 0), top = std::max(min_y - 2, 0);
    const int right = std::min(max_x + 2, w - 1), bottom = std::min(max_y + 2, h - 1);
    uint8_t* mask = selection_mask_.data();
    constexpr uint8_t LINE = 1, INNER = 2, OUTER = 3;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) mask[y * w + x] = bits[y * stride + x] ? LINE : 0;
    // A free pixel next to (left, right, above, below) one of `of` becomes `ring`.
    auto ring = [&](uint8_t of, uint8_t ring) {
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                uint8_t& m = mask[y * w + x];
                if (m) continue;
                if ((x > left && mask[y * w + x - 1] == of) ||
                    (x < right && mask[y * w + x + 1] == of) ||
                    (y > top && mask[(y - 1) * w + x] == of) ||
                    (y < bottom && mask[(y + 1) * w + x] == of))
                    m = ring;
            }
        }
    };
    const bool markers = options.pick_mode == POINTS_MODE;
    ring(LINE, INNER);
    if (!markers) ring(INNER, OUTER);
    // Points: black markers in a white ring; lines: threads in black, then white.
    const uint32_t inner = markers ? 0xffffffffu : 0xff000000u, outer = 0xffffffffu;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            uint8_t& m = mask[y * w + x];
            if (m == INNER) bits[y * stride + x] = inner;
            if (m == OUTER) bits[y * stride + x] = outer;
            m = 0;
        }
    }
    painter.drawImage(QPoint(area.left() + left, area.top() + top), selection_layer_,
                      QRect(left, top, right - left + 1, bottom - top + 1));
    // The layer goes back to clear where it was used, so the next paint starts from a clean one.
    for (int y = top; y <= bottom; ++y)
        std::fill(bits + y * stride + left, bits + y * stride + right + 1, 0u);
}

void PatternRenderer::draw_messages(QPainter& painter, const QRect& clip) {
    const text_buffer& text = pattern_.messages;
    if (!show_messages || text.data == nullptr || text.capacity == 0) return;

    const bool printing = geometry_.printing;
    int x0, y, limit;
    if (printing) {
        const BoundingBox box = geometry_.shown_extents();
        x0 = geometry_.page_rect.left;
        y = geometry_.design_to_client(box.right, box.bottom).y + 2;
        limit = geometry_.page_rect.bottom;
    } else {
        const IntPoint scroll = geometry_.effective_scroll();
        x0 = -scroll.x;
        y = -scroll.y;
        limit = clip.bottom();
    }

    painter.save();
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    const int h = metrics.height();
    const int ascent = metrics.ascent();
    // The complete lines that show: where each starts and ends in the text, and its row.
    message_lines_.clear();
    int first_shown = -1, widest = 0;
    unsigned line_start = 0;
    for (unsigned i = 0; i < text.capacity && text.data[i] != '\0'; ++i) {
        if (text.data[i] != '\n') continue;
        if (y >= -h) {
            if (first_shown < 0) first_shown = y;
            message_lines_.emplace_back(line_start, i);
        }
        y += h + 2;
        line_start = i + 1;
        if (y > limit) break;
    }
    if (message_lines_.empty()) {
        painter.restore();
        return;
    }
    for (const auto& [from, to] : message_lines_) {
        line_text_ = QString::fromUtf8(text.data + from, static_cast<int>(to - from));
        widest = std::max(widest, metrics.horizontalAdvance(line_text_));
    }
    // On screen the lines stand on a translucent panel, readable over any stitches.
    if (!printing) {
        const int rows = static_cast<int>(message_lines_.size()) * (h + 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, MESSAGE_PANEL_ALPHA));
        painter.drawRect(QRect(x0, first_shown, widest + 2 * MESSAGE_PANEL_PAD, rows));
        painter.setPen(Qt::black);
        x0 += MESSAGE_PANEL_PAD;
    }
    int row = first_shown;
    for (const auto& [from, to] : message_lines_) {
        line_text_ = QString::fromUtf8(text.data + from, static_cast<int>(to - from));
        painter.drawText(QPoint(x0, row + ascent), line_text_);
        row += h + 2;
    }
    painter.restore();
}

void draw_circle_marker(QPainter& painter, int cx, int cy, int radius, int segments) {
    const double step = 6.283185307 / segments;
    QPoint points[65];
    const int n = segments < 64 ? segments : 64;
    points[0] = QPoint(cx + radius, cy);
    for (int i = 1; i <= n; ++i) {
        points[i] = QPoint(cx + round_to_int(std::cos(i * step) * radius),
                           cy + round_to_int(std::sin(i * step) * radius));
    }
    painter.drawPolyline(points, n + 1);
}

bool draw_design(QPainter& painter, const ViewGeometry& geometry, const Pattern& pattern,
                 const RenderOptions& options, double budget_ms) {
    // A geometry and a renderer of its own: the caller's stay as they are, and pictures (or
    // bands of one) may be drawn side by side.
    ViewGeometry g = geometry;
    PatternRenderer renderer(g, pattern);
    renderer.options = options;
    renderer.background_drawing = false;
    const QRect area = options.clip.isEmpty() ? frame_of(g) : options.clip;
    return renderer.draw_pattern(painter, area, budget_ms);
}

ViewGeometry picture_geometry(const Pattern& pattern, int size) {
    // The fit rule of Zoom to Fit on the longer side, leaving room for half a pen width at
    // the edges; the shorter side takes what the design needs of it.
    const BoundingBox box = pattern.pattern_extents();
    const int pad = size / 64 + 1;
    const double longest = std::max(box.width(), box.height());
    const double pixels_per_mm = longest > 0 ? std::max(1, size - 2 * pad) / longest : 1.0;
    auto side = [&](double extent) {
        if (!(longest > 0)) return size;
        const double pixels = std::ceil(extent * pixels_per_mm) + 2 * pad;
        return static_cast<int>(std::clamp(pixels, 1.0, static_cast<double>(size)));
    };
    ViewGeometry fit;
    fit.pixels_per_inch = 96.0;
    fit.client_rect = {0, 0, side(box.width()), side(box.height())};
    // A design of no extent keeps zoom 1; a tiny one is not magnified past the view's limit.
    const double zoom = pixels_per_mm * 25.4 / fit.pixels_per_inch;
    fit.zoom = std::isfinite(zoom) && zoom > 0 ? std::min(zoom, ViewGeometry::MAX_ZOOM) : 1.0;
    fit.update_content_size(pattern);
    return fit;
}

QImage render_thumbnail(const Pattern& pattern, int size, const RenderOptions& options,
                        double budget_ms, bool* in_time) {
    const ViewGeometry fit = picture_geometry(pattern, size);
    QImage image(fit.client_rect.width(), fit.client_rect.height(),
                 QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    RenderOptions picture = options;
    picture.editing_marks = false;
    picture.clip = QRect();
    QPainter painter(&image);
    const bool done = draw_design(painter, fit, pattern, picture, budget_ms);
    if (in_time) *in_time = done;
    return image;
}

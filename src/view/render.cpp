#include "view/render.h"

#include <QColor>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "pattern/thread_blocks.h"
#include "view/hoop.h"
#include "view/idle_drawing.h"

namespace {

// The octagon around a selected point in points mode.
constexpr int SELECTED_MARKER_RADIUS = 4;
// The clock is read once per this many entries, or sooner once the stitches since the last
// reading set this many pixels (a zoomed-in thread is wide): often enough to keep a step
// within a millisecond of its budget, rarely enough to cost nothing.
constexpr int ENTRIES_PER_CHECK = 1024;
constexpr int64_t PIXELS_PER_CHECK = 1 << 20;
// A new image is whitened this many bytes at a time (a millisecond or two) between readings
// of the clock.
constexpr qsizetype WHITE_BYTES_PER_CHECK = 4 << 20;
// Runs are drawn in pieces of this many points, joined by their round caps: filling the
// outline of a long run that crosses itself costs far more than filling short pieces
// (about 6x for dense fills at 4096 points; 64 is the fastest measured).
constexpr size_t MAX_POLYLINE_POINTS = 64;
// A thread is never drawn wider than this (0.3 mm at the largest zoom is about 1100 pixels),
// so the clip and image sizes built on the width stay small numbers for any design.
constexpr int MAX_PEN_WIDTH = 4096;
// Design images larger than this are not made; such zooms draw every stitch directly.
constexpr qint64 MAX_IMAGE_BYTES = 256ll * 1024 * 1024;
// A zoom keeps the old image as a stand-in only up to this size, so a zoom never holds two
// of the largest images at once; beyond it the new zoom is drawn directly until its image is
// complete.
constexpr qint64 MAX_STANDIN_BYTES = 128ll * 1024 * 1024;

QColor color_from_rgb(int32_t rgb) {
    return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff);
}

uint32_t argb_of(int32_t rgb) { return color_from_rgb(rgb).rgb(); }

// A thread: round ends, so the pieces of one run join without a seam.
QPen thread_pen(int32_t rgb, int width) {
    return QPen(color_from_rgb(rgb), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen line_pen(Qt::PenStyle style) { return QPen(Qt::black, 1, style, Qt::FlatCap, Qt::MiterJoin); }

QLine segment(const IntPoint& a, const IntPoint& b) { return QLine(a.x, a.y, b.x, b.y); }

IntRect to_int_rect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

double elapsed_ms(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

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
        draw_pattern(painter, clip,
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
    white_rows_ = 0;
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

// The stand-in scaled to where the design lies now, with the hoop and the overlays over it.
void PatternRenderer::draw_standin(QPainter& painter, const QRect& clip_rect) {
    const int w = pen_width();
    const QRect clip = clip_rect.adjusted(-w, -w, w, w);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (paint_background) painter.fillRect(clip, Qt::white);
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
    if (overlays) draw_overlays(painter, clip, geometry_.client_rect_to_box(to_int_rect(clip)));
    painter.restore();
}

int PatternRenderer::pen_width() const {
    const int w = round_to_int(geometry_.pixels_per_mm * 0.3);
    return w < 1 ? 1 : w > MAX_PEN_WIDTH ? MAX_PEN_WIDTH : w;
}

// Colour block `block` gets its table colour, or beyond the table its own stand-in: a
// block keeps its colour from paint to paint.
void PatternRenderer::select_block_pen(QPainter& painter, int block, int width) {
    flush(painter);
    painter.setPen(thread_pen(block_rgb(pattern_, block), width));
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

void PatternRenderer::continue_design_image(int budget_ms) {
    const auto start = std::chrono::steady_clock::now();
    if (!has_design_image()) return;
    // Every change to the stitches discards the image; should one not, start over rather
    // than read past the end of the list.
    if (image_progress < 0 || image_progress > pattern_.stitch_count) image_progress = 0;
    geometry_.drawing_offscreen = true;
    geometry_.update_layout();

    // The progress is what the last step left, or set back to 0 from outside: the block
    // where the last step stopped holds, or drawing starts in the first.
    if (image_progress == 0) image_block_ = 0;
    // A fresh start whitens the image first, in bands, so a large image does not stall a
    // step; the stitches follow once it is all white.
    const int rows = design_image.height();
    const qsizetype row_bytes = design_image.bytesPerLine();
    while (image_progress == 0 && white_rows_ < rows) {
        const int band = static_cast<int>(std::min<qsizetype>(
            std::max<qsizetype>(WHITE_BYTES_PER_CHECK / row_bytes, 1), rows - white_rows_));
        std::memset(design_image.scanLine(white_rows_), 0xff, row_bytes * band);
        white_rows_ += band;
        if (white_rows_ < rows && elapsed_ms(start) > budget_ms) {
            geometry_.drawing_offscreen = false;
            geometry_.update_layout();
            return;
        }
    }
    const double r = design_image.devicePixelRatio();
    canvas_.begin(design_image, design_image.width(), design_image.height(), r, image_pad_ * r,
                  image_pad_ * r, pen_width() * r);
    const int reached = draw_stitches(canvas_, image_progress, image_block_, start, budget_ms);

    geometry_.drawing_offscreen = false;
    geometry_.update_layout();
    image_progress = reached;
    if (reached > 0) white_rows_ = 0;
    image_complete = reached == pattern_.stitch_count;
}

// Draws the stitches from entry `from` on, in their blocks' colours, and returns the entry
// it stopped at: the end, or with a budget (not negative) the first check after it ran out.
// `block` is the colour block of entry `from`, and becomes that of the entry returned.
int PatternRenderer::draw_stitches(ThreadCanvas& canvas, int from, int& block,
                                   std::chrono::steady_clock::time_point start, int budget_ms) {
    const Pattern& p = pattern_;
    int c = block;
    canvas.set_color(argb_of(block_rgb(p, c++)));
    DesignPoint prev;
    if (from > 0) prev = {p.stitchlist[from - 1].x, p.stitchlist[from - 1].y};
    bool pen_up = true;
    IntPoint a;
    int64_t pixels = 0;
    int i = from;
    while (i < p.stitch_count) {
        const StitchEntry& e = p.stitchlist[i];
        if (e.type == COLOR) {
            canvas.set_color(argb_of(block_rgb(p, c++)));
        } else if (e.type == STITCH) {
            if (pen_up) a = geometry_.design_to_client(prev.x, prev.y);
            pen_up = false;
            const IntPoint b = geometry_.design_to_client(e.x, e.y);
            pixels += canvas.stitch(a.x, a.y, b.x, b.y);
            a = b;
            prev = {e.x, e.y};
        } else {
            canvas.end_run();
            pen_up = true;
            prev = {e.x, e.y};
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
    canvas.end();
    block = c - 1;
    return i;
}

// The stitches from `from` on set into the layer, which then goes over the picture in one
// call. False, drawing nothing, when the painter is rotated or sheared (the layer could not
// be placed pixel for pixel) or the area is too large for a layer.
bool PatternRenderer::draw_stitches_as_pixels(QPainter& painter, const QRect& clip, int from) {
    const QTransform t = painter.deviceTransform();
    const double s = t.m11();
    if (t.type() > QTransform::TxScale || s != t.m22() || !(s > 0)) return false;
    const QRect device = t.mapRect(QRectF(clip)).toAlignedRect();
    if (device.isEmpty()) return true;
    if (static_cast<qint64>(device.width()) * device.height() * 4 > MAX_IMAGE_BYTES) return false;
    if (layer_.width() < device.width() || layer_.height() < device.height()) {
        layer_ =
            QImage(std::max(layer_.width(), device.width()),
                   std::max(layer_.height(), device.height()), QImage::Format_ARGB32_Premultiplied);
        if (layer_.isNull()) return false;
    }
    for (int y = 0; y < device.height(); ++y)
        std::memset(layer_.scanLine(y), 0, static_cast<size_t>(device.width()) * 4);
    canvas_.begin(layer_, device.width(), device.height(), s, t.dx() - device.left(),
                  t.dy() - device.top(), pen_width() * s);
    int block = from > 0 ? image_block_ : 0;
    draw_stitches(canvas_, from, block, std::chrono::steady_clock::now(), -1);
    layer_.setDevicePixelRatio(s);
    const QRectF target((device.left() - t.dx()) / s, (device.top() - t.dy()) / s,
                        device.width() / s, device.height() / s);
    painter.drawImage(target, layer_, QRectF(0, 0, device.width(), device.height()));
    return true;
}

void PatternRenderer::draw_pattern(QPainter& painter, const QRect& clip_rect,
                                   bool draw_unfinished) {
    const Pattern& p = pattern_;
    const int w = pen_width();
    const QRect clip = clip_rect.adjusted(-w, -w, w, w);
    const BoundingBox clip_mm = geometry_.client_rect_to_box(to_int_rect(clip));
    const bool printing = geometry_.printing;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (paint_background) painter.fillRect(clip, Qt::white);

    int c = 0;
    int start = 0;
    DesignPoint prev;
    const bool from_image = background_drawing && image_progress > 0 && has_design_image() &&
                            !printing && image_progress <= p.stitch_count;
    if (from_image) {
        // The image holds the content box; on screen it sits at the frame margin, scrolled.
        const IntPoint scroll = geometry_.effective_scroll();
        const QRect placed(geometry_.frame_margin.x - scroll.x - image_pad_,
                           geometry_.frame_margin.y - scroll.y - image_pad_,
                           geometry_.content_width + 2 * image_pad_,
                           geometry_.content_height + 2 * image_pad_);
        const QRect target = clip & placed;
        if (!target.isEmpty()) {
            const double r = design_image.devicePixelRatio();
            const QRectF source((target.left() - placed.left()) * r,
                                (target.top() - placed.top()) * r, target.width() * r,
                                target.height() * r);
            painter.drawImage(QRectF(target), design_image, source);
        }
        start = image_progress;
        prev = {p.stitchlist[image_progress - 1].x, p.stitchlist[image_progress - 1].y};
    }

    const bool rest_drawn =
        (background_drawing && image_complete && has_design_image() && !printing) ||
        (from_image && !draw_unfinished);
    if (!rest_drawn &&
        (printing || vector_threads || !draw_stitches_as_pixels(painter, clip, start))) {
        c = start > 0 ? image_block_ : 0;
        select_block_pen(painter, c++, w);
        bool pen_up = true;
        points_.clear();
        for (int i = start; i < p.stitch_count; ++i) {
            const StitchEntry& e = p.stitchlist[i];
            if (e.type == COLOR) {
                select_block_pen(painter, c++, w);
                continue;
            }
            if (e.type == STITCH && clip_mm.may_intersect_segment(prev.x, prev.y, e.x, e.y)) {
                line_to(painter, prev, e, pen_up);
            } else if (!pen_up) {
                flush(painter);
                pen_up = true;
            }
            prev = {e.x, e.y};
        }
        flush(painter);
        points_.clear();
    }

    draw_hoop(painter, geometry_);
    if (overlays && !printing) draw_overlays(painter, clip, clip_mm);
    painter.restore();
}

void PatternRenderer::collect_overlay_runs() {
    const Pattern& p = pattern_;
    overlay_runs_.clear();
    any_selected_ = false;
    for (int i = 0; i < p.stitch_count; ++i) {
        const StitchEntry& e = p.stitchlist[i];
        any_selected_ |= e.selected != 0;
        if (!e.selected && e.type != JUMP) continue;
        if (!overlay_runs_.empty() && overlay_runs_.back().second == i)
            ++overlay_runs_.back().second;
        else
            overlay_runs_.emplace_back(i, i + 1);
    }
    overlay_runs_valid_ = true;
    selected_box_mode_ = -1;
}

void PatternRenderer::draw_overlays(QPainter& painter, const QRect& clip,
                                    const BoundingBox& clip_mm) {
    // The runs of selected entries and jumps give the selected lines (or the segments of the
    // point markers) and the jumps. A line that repeats the one before it is left out: at
    // small zooms many consecutive entries land on the same pixels.
    const Pattern& p = pattern_;
    const bool lines = pick_mode == LINES_MODE, points = pick_mode == POINTS_MODE;
    if (!overlay_runs_valid_) collect_overlay_runs();
    selected_lines_.clear();
    jump_lines_.clear();
    IntPoint last_marker{INT_MIN, INT_MIN};
    const int marker_reach = SELECTED_MARKER_RADIUS + 2;
    const IntRect clip_px = geometry_.box_to_client(clip_mm);
    auto add_line = [](std::vector<QLine>& to, const QLine& l) {
        if (to.empty() || to.back() != l) to.push_back(l);
    };
    for (const std::pair<int, int>& run : overlay_runs_) {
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
        for (int i = run.first; i < run.second; ++i) {
            const StitchEntry& e = p.stitchlist[i];
            // Each selected entry shows the segment that leads into it, whatever its type.
            if (lines && e.type != COLOR) {
                if (e.selected &&
                    clip_mm.may_intersect_segment(prev_line.x, prev_line.y, e.x, e.y)) {
                    add_line(selected_lines_,
                             segment(geometry_.design_to_client(prev_line.x, prev_line.y),
                                     geometry_.design_to_client(e.x, e.y)));
                }
            } else if (points && e.type != COLOR && e.selected) {
                const IntPoint c = geometry_.design_to_client(e.x, e.y);
                const bool seen = c.x == last_marker.x && c.y == last_marker.y;
                if (!seen && c.x >= clip_px.left - marker_reach &&
                    c.x <= clip_px.right + marker_reach && c.y >= clip_px.top - marker_reach &&
                    c.y <= clip_px.bottom + marker_reach) {
                    for (const QLine& side : selected_marker_)
                        selected_lines_.push_back(side.translated(c.x, c.y));
                }
                last_marker = c;
            }
            // A colour change before a jump counts as the jump's starting point.
            if (show_jumps && e.type == JUMP &&
                clip_mm.may_intersect_segment(prev_jump.x, prev_jump.y, e.x, e.y)) {
                add_line(jump_lines_, segment(geometry_.design_to_client(prev_jump.x, prev_jump.y),
                                              geometry_.design_to_client(e.x, e.y)));
            }
            if (e.type != COLOR) prev_line = {e.x, e.y};
            if (e.type != END) prev_jump = {e.x, e.y};
        }
    }

    if (any_selected_) {
        if (selected_box_mode_ != pick_mode) {
            selected_box_ = p.selected_extents(pick_mode);
            selected_box_mode_ = pick_mode;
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
    if (show_jumps) {
        painter.setPen(line_pen(Qt::DashDotLine));
        painter.drawLines(jump_lines_.data(), static_cast<int>(jump_lines_.size()));
    }

    if (p.current_stitch >= 0 && p.current_stitch < p.stitch_count) {
        painter.setPen(line_pen(Qt::DotLine));
        const StitchEntry& e = p.stitchlist[p.current_stitch];
        const IntPoint c = geometry_.design_to_client(e.x, e.y);
        draw_circle_marker(painter, c.x, c.y, 10, 8);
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

// The selection stands out on any thread colour: black lines in a white border one pixel
// wide on every side. The lines are set in a mask of the repainted area (a plain line walk
// per segment), then one pass over the part of the mask they touched paints them black and
// their free neighbours white, and that image goes over the picture with one call: a
// selection of a million entries costs a few times a screenful of pixels, not a million
// pen strokes.
void PatternRenderer::draw_selection(QPainter& painter, const QRect& clip) {
    if (selected_lines_.empty()) return;
    const QRect area = clip.adjusted(-1, -1, 1, 1);
    const int w = area.width(), h = area.height();
    if (w <= 0 || h <= 0) return;
    if (selection_mask_.size() < static_cast<size_t>(w) * h)
        selection_mask_.assign(static_cast<size_t>(w) * h, 0);
    uint8_t* mask = selection_mask_.data();
    int min_x = w, min_y = h, max_x = -1, max_y = -1;
    for (const QLine& l : selected_lines_) {
        double x0 = l.x1() - area.left(), y0 = l.y1() - area.top();
        double x1 = l.x2() - area.left(), y1 = l.y2() - area.top();
        if (!clip_segment(x0, y0, x1, y1, w, h)) continue;
        int ax = round_to_int(x0), ay = round_to_int(y0);
        const int bx = round_to_int(x1), by = round_to_int(y1);
        const int dx = std::abs(bx - ax), sx = ax < bx ? 1 : -1;
        const int dy = -std::abs(by - ay), sy = ay < by ? 1 : -1;
        min_x = std::min(min_x, std::min(ax, bx));
        max_x = std::max(max_x, std::max(ax, bx));
        min_y = std::min(min_y, std::min(ay, by));
        max_y = std::max(max_y, std::max(ay, by));
        for (int err = dx + dy;;) {
            mask[static_cast<size_t>(ay) * w + ax] = 1;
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
    if (max_x < 0) return;
    // The touched part, one pixel more on every side for the border.
    const int left = std::max(min_x - 1, 0), top = std::max(min_y - 1, 0);
    const int right = std::min(max_x + 1, w - 1), bottom = std::min(max_y + 1, h - 1);
    const int bw = right - left + 1, bh = bottom - top + 1;
    if (selection_pixels_.size() < static_cast<size_t>(bw) * bh)
        selection_pixels_.resize(static_cast<size_t>(bw) * bh);
    uint32_t* out = selection_pixels_.data();
    constexpr uint32_t BLACK = 0xff000000u, WHITE = 0xffffffffu, CLEAR = 0;
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* row = mask + static_cast<size_t>(y) * w;
        const uint8_t* up = y > 0 ? row - w : nullptr;
        const uint8_t* down = y + 1 < h ? row + w : nullptr;
        uint32_t* to = out + static_cast<size_t>(y - top) * bw;
        for (int x = left; x <= right; ++x) {
            uint32_t pixel = CLEAR;
            if (row[x])
                pixel = BLACK;
            else if ((x > 0 && row[x - 1]) || (x + 1 < w && row[x + 1]) || (up && up[x]) ||
                     (down && down[x]))
                pixel = WHITE;
            to[x - left] = pixel;
        }
    }
    // The mask goes back to empty where it was used, so the next paint starts from a clean one.
    for (int y = std::max(min_y, 0); y <= max_y; ++y)
        std::memset(mask + static_cast<size_t>(y) * w + min_x, 0,
                    static_cast<size_t>(max_x - min_x + 1));
    const QImage image(reinterpret_cast<const uchar*>(out), bw, bh, bw * 4,
                       QImage::Format_ARGB32_Premultiplied);
    painter.drawImage(QPoint(area.left() + left, area.top() + top), image);
}

void PatternRenderer::draw_messages(QPainter& painter, const QRect& clip) {
    const text_buffer& text = pattern_.messages;
    if (text.data == nullptr || text.capacity == 0) return;

    int x0, y, limit;
    if (geometry_.printing) {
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
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    const int h = metrics.height();
    const int ascent = metrics.ascent();
    unsigned line_start = 0;
    for (unsigned i = 0; i < text.capacity && text.data[i] != '\0'; ++i) {
        if (text.data[i] != '\n') continue;
        if (y >= -h) {
            line_text_ =
                QString::fromUtf8(text.data + line_start, static_cast<int>(i - line_start));
            painter.drawText(QPoint(x0, y + ascent), line_text_);
        }
        y += h + 2;
        line_start = i + 1;
        if (y > limit) break;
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

void print_pattern(QPainter& painter, QPaintDevice& device, const Pattern& pattern) {
    // The page gets a geometry of its own, so the screen's layout and design image stay as
    // they are while a preview is open (and idle steps may go on filling that image).
    ViewGeometry page;
    page.printing = true;
    page.pixels_per_inch = device.logicalDpiX();
    page.page_rect = {0, 0, device.width(), device.height()};
    page.client_rect = page.page_rect;
    page.update_content_size(pattern);

    PatternRenderer renderer(page, pattern);
    renderer.background_drawing = false;
    renderer.overlays = false;
    const QRect area(0, 0, device.width(), device.height());
    renderer.draw_pattern(painter, area);
    renderer.draw_messages(painter, area);
}

QImage render_thumbnail(const Pattern& pattern, int size) {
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
    QImage image(side(box.width()), side(box.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.fill(Qt::transparent);

    ViewGeometry fit;
    fit.pixels_per_inch = 96.0;
    fit.client_rect = {0, 0, image.width(), image.height()};
    // A design of no extent keeps zoom 1; a tiny one is not magnified past the view's limit.
    const double zoom = pixels_per_mm * 25.4 / fit.pixels_per_inch;
    fit.zoom = std::isfinite(zoom) && zoom > 0 ? std::min(zoom, ViewGeometry::MAX_ZOOM) : 1.0;
    fit.update_content_size(pattern);

    PatternRenderer renderer(fit, pattern);
    renderer.background_drawing = false;
    renderer.overlays = false;
    renderer.paint_background = false;
    QPainter painter(&image);
    renderer.draw_pattern(painter, image.rect());
    return image;
}

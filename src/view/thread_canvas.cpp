#include "view/thread_canvas.h"

#include <QColor>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Pixels sample the shape at their centres; a centre exactly on an edge belongs to the shape
// when that edge is at its bottom or right, so an odd width's extra pixel falls there.
constexpr double SAMPLE = 0.5;

// The first pixel index whose sample lies after `v`, kept within [0, limit].
int first_after(double v, int limit) {
    if (!(v > -1)) return 0;
    if (v >= limit) return limit;
    return static_cast<int>(v + 1 - SAMPLE);  // v > -1: truncation is floor here
}

}  // namespace

void ThreadCanvas::begin(QImage& image, int width, int height, double scale, double offset_x,
                         double offset_y, double pen_width) {
    end();
    image_ = &image;
    bits_ = reinterpret_cast<uint32_t*>(image.bits());
    stride_ = image.bytesPerLine() / 4;
    width_ = std::min(width, image.width());
    height_ = std::min(height, image.height());
    scale_ = scale;
    offset_x_ = offset_x;
    offset_y_ = offset_y;
    // A pen of a pixel or less is a one-pixel line, as Qt draws it.
    thin_ = pen_width <= 1.0;
    radius_ = pen_width / 2;
    pen_width_ = pen_width;
}

int64_t ThreadCanvas::stitch(int ax, int ay, int bx, int by) {
    const double x0 = ax * scale_ + offset_x_, y0 = ay * scale_ + offset_y_;
    const double x1 = bx * scale_ + offset_x_, y1 = by * scale_ + offset_y_;
    // Nothing of it near the image: the common case for a zoomed-in view.
    const double reach = radius_ + 1;
    if (std::max(x0, x1) < -reach || std::min(x0, x1) > width_ + reach ||
        std::max(y0, y1) < -reach || std::min(y0, y1) > height_ + reach)
        return 1;
    return thin_ ? thin_line(ax, ay, bx, by) : capsule(x0, y0, x1, y1);
}

// A thread of a pixel or less is Qt's own one-pixel line, which is cheap (it fills no
// outline), drawn in runs of up to MAX_RUN_POINTS points as the strokes always were.
int64_t ThreadCanvas::thin_line(int ax, int ay, int bx, int by) {
    if (run_.empty()) run_.emplace_back(ax, ay);
    run_.emplace_back(bx, by);
    if (run_.size() >= MAX_RUN_POINTS) {
        end_run();
        run_.emplace_back(bx, by);
    }
    // Points lie within ViewGeometry::MAX_PIXEL either way, so a difference needs 64 bits.
    return std::abs(int64_t{bx} - ax) + std::abs(int64_t{by} - ay) + 1;
}

void ThreadCanvas::end_run() {
    if (run_.size() >= 2) {
        if (!painter_.isActive()) {
            painter_.begin(image_);
            painter_.setRenderHint(QPainter::Antialiasing, false);
            // The painter scales by the image's own pixel ratio on top of this.
            const double d = image_->devicePixelRatio();
            painter_.setTransform(
                QTransform(scale_ / d, 0, 0, scale_ / d, offset_x_ / d, offset_y_ / d));
        }
        painter_.setPen(QPen(QColor::fromRgba(color_), pen_width_ / scale_, Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
        painter_.drawPolyline(run_.data(), static_cast<int>(run_.size()));
    }
    run_.clear();
}

void ThreadCanvas::set_color(uint32_t argb) {
    end_run();
    color_ = argb;
}

void ThreadCanvas::end() {
    end_run();
    if (painter_.isActive()) painter_.end();
}

// The points within the pen's radius of the segment: on each row the union of the two end
// discs and the band between them, one interval since the shape is convex. The band's edges
// move linearly from row to row; only the few rows near an end need a square root. A steep
// segment is walked by columns, so the walk has as few lines as the shape allows.
int64_t ThreadCanvas::capsule(double ax, double ay, double bx, double by) {
    if (std::abs(by - ay) > std::abs(bx - ax)) return capsule_lines<true>(ay, ax, by, bx);
    return capsule_lines<false>(ax, ay, bx, by);
}

// The capsule line by line, in coordinates where (u, v) is (x, y), or (y, x) when
// `by_columns`: each line v holds a span of u.
template <bool by_columns>
int64_t ThreadCanvas::capsule_lines(double au, double av, double bu, double bv) {
    const int lines = by_columns ? width_ : height_, length_u = by_columns ? height_ : width_;
    const double r = radius_, r2 = r * r;
    const double du = bu - au, dv = bv - av, length = std::sqrt(du * du + dv * dv);
    const double uu = length > 0 ? du / length : 1, uv = length > 0 ? dv / length : 0;
    // With U = u - au and V = line - av: along the band 0 <= U uu + V uv <= length, across
    // it |V uu - U uv| <= r. The walk's axis is the longer one, so uu is never 0: the first
    // bounds U between two lines in V; the second does too, or bounds V alone.
    const double along_slope = -uv / uu, along_end = length / uu;
    const double along_lo = std::min(0.0, along_end), along_hi = std::max(0.0, along_end);
    const bool crosses = std::abs(uv) > 1e-9;
    const double across_slope = crosses ? uu / uv : 0, across_half = crosses ? std::abs(r / uv) : 0;
    const int first = first_after(std::min(av, bv) - r, lines);
    const int end = first_after(std::max(av, bv) + r, lines);
    int64_t pixels = 1;
    for (int v = first; v < end; ++v) {
        const double va = v + SAMPLE - av, vb = v + SAMPLE - bv;
        double lo = va * along_slope + along_lo, hi = va * along_slope + along_hi;
        if (crosses) {
            lo = std::max(lo, va * across_slope - across_half);
            hi = std::min(hi, va * across_slope + across_half);
        } else if (std::abs(va) > r) {
            lo = 1e300;
        }
        double left = au + lo, right = au + hi;
        if (va * va <= r2) {
            const double h = std::sqrt(r2 - va * va);
            left = std::min(left, au - h);
            right = std::max(right, au + h);
        }
        if (vb * vb <= r2) {
            const double h = std::sqrt(r2 - vb * vb);
            left = std::min(left, bu - h);
            right = std::max(right, bu + h);
        }
        const int from = first_after(left, length_u), to = first_after(right, length_u);
        if (from >= to) continue;
        pixels += to - from;
        if (by_columns) {
            for (int u = from; u < to; ++u) bits_[u * stride_ + v] = color_;
        } else {
            std::fill(bits_ + v * stride_ + from, bits_ + v * stride_ + to, color_);
        }
    }
    return pixels;
}

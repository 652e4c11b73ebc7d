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

// The first pixel index in [lo, hi] whose sample lies after `v`.
int first_after(double v, int lo, int hi) {
    if (!(v > lo - 1)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(v + 1 - SAMPLE);  // v > -1: truncation is floor here
}

// The realistic thread's brightness: 0 (in shadow) to 1 the thread's own colour, beyond it a
// highlight towards white; levels 0..255 span [DARKEST, BRIGHTEST].
constexpr double DARKEST = 0.3, BRIGHTEST = 1.6;
// The light comes from the upper left and in front (x right, y down, z towards the eye).
constexpr double LIGHT[3] = {-0.22, -0.27, 0.94};
// The ply twist: light and dark stripes across the thread, this many levels either way at
// full strength, one stripe per this many widths along it.
constexpr double TWIST_LEVELS = 22;
constexpr double TWIST_PERIOD = 0.9;
// The shadow: how dark (of 255) under the thread's centre, and how far to the lower right
// it falls, in widths.
constexpr int SHADOW_ALPHA = 64;
constexpr double SHADOW_OFFSET = 0.22;
// Threads this wide or wider get soft edges and a soft shadow; narrower ones stay crisp.
constexpr double SMOOTH_RADIUS = 2.5;
// The share of the tube's light and shade a thread of two pixels keeps; from six pixels on,
// all of it.
constexpr double THIN_CONTRAST = 0.4;

// `dst` under `src` (opaque) of coverage `a`, 0..255, in premultiplied channels, two at a
// time, divided by 255 exactly: an opaque pixel stays opaque.
inline uint32_t blend(uint32_t dst, uint32_t src, uint32_t a) {
    const uint32_t na = 255 - a;
    uint32_t rb = (src & 0xff00ff) * a + (dst & 0xff00ff) * na + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
    uint32_t ag = (src >> 8 & 0xff00ff) * a + (dst >> 8 & 0xff00ff) * na + 0x800080;
    ag = (ag + ((ag >> 8) & 0xff00ff)) & 0xff00ff00;
    return rb | ag;
}

// `dst` darkened by a shadow of `a`, 0..255: black of that opacity over it.
inline uint32_t darken(uint32_t dst, uint32_t a) { return blend(dst, 0xff000000u, a); }

}  // namespace

ThreadCanvas::ThreadCanvas() : tube_(SHADE_STEPS * SHADE_STEPS), shade_(tube_.size()) {
    run_.reserve(MAX_RUN_POINTS + 1);
    for (int k = 0; k < WAVE_STEPS; ++k)
        wave_[k] = static_cast<float>(std::sin(6.283185307 * k / WAVE_STEPS));
    const double l = std::sqrt(LIGHT[0] * LIGHT[0] + LIGHT[1] * LIGHT[1] + LIGHT[2] * LIGHT[2]);
    const double light[3] = {LIGHT[0] / l, LIGHT[1] / l, LIGHT[2] / l};
    // The half vector between the light and the eye, for the highlight.
    const double hl =
        std::sqrt(light[0] * light[0] + light[1] * light[1] + (light[2] + 1) * (light[2] + 1));
    const double half[3] = {light[0] / hl, light[1] / hl, (light[2] + 1) / hl};
    for (int j = 0; j < SHADE_STEPS; ++j) {
        for (int i = 0; i < SHADE_STEPS; ++i) {
            // The thread's surface as a tube: its normal leans out of the picture's plane
            // by how far from the middle of the thread the point lies.
            double nx = (i + 0.5 - SHADE_MIDDLE) / SHADE_PER_RADIUS;
            double ny = (j + 0.5 - SHADE_MIDDLE) / SHADE_PER_RADIUS;
            const double flat = nx * nx + ny * ny;
            if (flat > 1) {
                nx /= std::sqrt(flat);
                ny /= std::sqrt(flat);
            }
            const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
            const double diffuse = std::max(0.0, nx * light[0] + ny * light[1] + nz * light[2]);
            const double gloss =
                std::pow(std::max(0.0, nx * half[0] + ny * half[1] + nz * half[2]), 24);
            const double b = 0.32 + 0.78 * diffuse + 0.5 * gloss;
            tube_[j * SHADE_STEPS + i] = static_cast<uint8_t>(
                std::clamp((b - DARKEST) / (BRIGHTEST - DARKEST) * 255 + 0.5, 0.0, 255.0));
        }
    }
}

void ThreadCanvas::begin(QImage& image, const QRect& area, double scale, double offset_x,
                         double offset_y, double pen_width, ThreadStyle style, uint32_t fabric) {
    end();
    image_ = &image;
    bits_ = reinterpret_cast<uint32_t*>(image.bits());
    stride_ = image.bytesPerLine() / 4;
    area_ = area & image.rect();
    scale_ = scale;
    offset_x_ = offset_x;
    offset_y_ = offset_y;
    // A pen of a pixel or less is a one-pixel line, as Qt draws it.
    thin_ = pen_width <= 1.0;
    style_ = thin_ || pen_width < 2 ? ThreadStyle::FLAT : style;
    radius_ = pen_width / 2;
    pen_width_ = pen_width;
    fabric_ = fabric;
    if (style_ == ThreadStyle::REALISTIC) {
        // A thread of a few pixels shows its roundness softly: its rows would otherwise turn
        // a fill into stripes of light and dark by the direction it was sewn in.
        const double contrast = std::clamp((pen_width - 2) / 4, THIN_CONTRAST, 1.0);
        const int middle = tube_[SHADE_MIDDLE * SHADE_STEPS + SHADE_MIDDLE];
        for (size_t k = 0; k < tube_.size(); ++k)
            shade_[k] = static_cast<uint8_t>(middle + (tube_[k] - middle) * contrast);
        // The stripes, stronger on wider threads; none on threads of four pixels or less,
        // too narrow to show them.
        const double twist = TWIST_LEVELS * std::clamp((pen_width - 4) / 4, 0.0, 1.0);
        twist_ = twist >= 1;
        for (int k = 0; k < WAVE_STEPS; ++k)
            wave_[k] =
                static_cast<int>(std::lround(twist * std::sin(6.283185307 * k / WAVE_STEPS)));
        const double r = radius_, inner = std::max(0.0, r - 0.5);
        // The share of an edge pixel the thread covers, by its squared distance from the centre
        // line between (r - 1/2)^2 and (r + 1/2)^2.
        for (int k = 0; k < COVER_STEPS; ++k) {
            const double d2 =
                inner * inner + (k + 0.5) * ((r + 0.5) * (r + 0.5) - inner * inner) / COVER_STEPS;
            cover_[k] = static_cast<uint8_t>(std::clamp(r + 0.5 - std::sqrt(d2), 0.0, 1.0) * 255);
        }
    }
}

int64_t ThreadCanvas::stitch(int ax, int ay, int bx, int by) {
    const double x0 = ax * scale_ + offset_x_, y0 = ay * scale_ + offset_y_;
    const double x1 = bx * scale_ + offset_x_, y1 = by * scale_ + offset_y_;
    // Nothing of it near the area: the common case for a zoomed-in view.
    const double reach = radius_ * 1.5 + 2;
    if (std::max(x0, x1) < area_.left() - reach || std::min(x0, x1) > area_.right() + reach ||
        std::max(y0, y1) < area_.top() - reach || std::min(y0, y1) > area_.bottom() + reach)
        return 1;
    if (thin_) return thin_line(ax, ay, bx, by);
    if (style_ == ThreadStyle::REALISTIC) {
        if (std::abs(y1 - y0) > std::abs(x1 - x0)) return shaded_capsule<true>(y0, x0, y1, x1);
        return shaded_capsule<false>(x0, y0, x1, y1);
    }
    return capsule(x0, y0, x1, y1);
}

void ThreadCanvas::dot(int x, int y) {
    const int side = pen_width_ >= 2 ? 2 : 1;
    const int px = static_cast<int>(std::floor(x * scale_ + offset_x_ - (side - 1) * 0.5));
    const int py = static_cast<int>(std::floor(y * scale_ + offset_y_ - (side - 1) * 0.5));
    end_run();
    for (int j = std::max(py, area_.top()); j < py + side && j <= area_.bottom(); ++j)
        for (int i = std::max(px, area_.left()); i < px + side && i <= area_.right(); ++i)
            bits_[j * stride_ + i] = color_;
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
            // The painter scales by the image's own pixel ratio on top of this; the clip is
            // set before the transform, so it is in the image's own (logical) pixels.
            const double d = image_->devicePixelRatio();
            painter_.setClipRect(
                QRectF(area_.left() / d, area_.top() / d, area_.width() / d, area_.height() / d));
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
    if (style_ != ThreadStyle::REALISTIC) return;
    const int channel[3] = {qRed(argb), qGreen(argb), qBlue(argb)};
    // Levels past either end (the stripes' swing) keep the end's colour.
    for (int index = 0; index < SHADES; ++index) {
        const int level = std::clamp(index - TWIST_ROOM, 0, 255);
        const double b = DARKEST + level / 255.0 * (BRIGHTEST - DARKEST);
        int c[3];
        for (int k = 0; k < 3; ++k) {
            const double v = b <= 1 ? channel[k] * b
                                    : channel[k] + (255 - channel[k]) * std::min(1.0, b - 1) * 0.7;
            c[k] = static_cast<int>(std::clamp(v + 0.5, 0.0, 255.0));
        }
        shades_[index] = qRgb(c[0], c[1], c[2]);
    }
}

void ThreadCanvas::end() {
    end_run();
    if (painter_.isActive()) painter_.end();
}

// The points within the pen's radius of the segment: on each row the union of the two end
// discs and the band between them, one interval since the shape is convex. A steep segment
// is walked by columns, so the walk has as few lines as the shape allows.
int64_t ThreadCanvas::capsule(double ax, double ay, double bx, double by) {
    const uint32_t color = color_;
    if (std::abs(by - ay) > std::abs(bx - ax)) {
        return capsule_lines<true>(ay, ax, by, bx, radius_, [&](int v, int from, int to) {
            for (int u = from; u < to; ++u) bits_[u * stride_ + v] = color;
        });
    }
    return capsule_lines<false>(ax, ay, bx, by, radius_, [&](int v, int from, int to) {
        std::fill(bits_ + v * stride_ + from, bits_ + v * stride_ + to, color);
    });
}

// The capsule of `radius` line by line, in coordinates where (u, v) is (x, y), or (y, x)
// when `by_columns`: `span(v, from, to)` gets the pixels [from, to) of each line v it covers
// inside the area. The band's edges move linearly from line to line; only the few lines near
// an end need a square root.
template <bool by_columns, class Span>
int64_t ThreadCanvas::capsule_lines(double au, double av, double bu, double bv, double radius,
                                    Span&& span) {
    const int line_lo = by_columns ? area_.left() : area_.top();
    const int line_hi = by_columns ? area_.right() + 1 : area_.bottom() + 1;
    const int u_lo = by_columns ? area_.top() : area_.left();
    const int u_hi = by_columns ? area_.bottom() + 1 : area_.right() + 1;
    const double r = radius, r2 = r * r;
    const double du = bu - au, dv = bv - av, length = std::sqrt(du * du + dv * dv);
    const double uu = length > 0 ? du / length : 1, uv = length > 0 ? dv / length : 0;
    // With U = u - au and V = line - av: along the band 0 <= U uu + V uv <= length, across
    // it |V uu - U uv| <= r. The walk's axis is the longer one, so uu is never 0: the first
    // bounds U between two lines in V; the second does too, or bounds V alone.
    const double along_slope = -uv / uu, along_end = length / uu;
    const double along_lo = std::min(0.0, along_end), along_hi = std::max(0.0, along_end);
    const bool crosses = std::abs(uv) > 1e-9;
    const double across_slope = crosses ? uu / uv : 0, across_half = crosses ? std::abs(r / uv) : 0;
    const int first = first_after(std::min(av, bv) - r, line_lo, line_hi);
    const int end = first_after(std::max(av, bv) + r, line_lo, line_hi);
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
        const int from = first_after(left, u_lo, u_hi), to = first_after(right, u_lo, u_hi);
        if (from >= to) continue;
        pixels += to - from;
        span(v, from, to);
    }
    return pixels;
}

// The realistic thread: first its shadow, the capsule moved to the lower right and darkening
// the bare fabric there (a thread already sewn keeps its own light), then the thread, each pixel
// lit by the normal of a tube of the pen's width at that point, with the ply's stripes across it.
// Wide threads get edges softened by how much of the pixel they cover.
template <bool by_columns>
int64_t ThreadCanvas::shaded_capsule(double au, double av, double bu, double bv) {
    const double r = radius_;
    const bool smooth = r >= SMOOTH_RADIUS;
    const double du = bu - au, dv = bv - av, length = std::sqrt(du * du + dv * dv);
    const double uu = length > 0 ? du / length : 1, uv = length > 0 ? dv / length : 0;
    auto at = [&](int line, int u) { return by_columns ? u * stride_ + line : line * stride_ + u; };
    // The offset from the nearest point of the centre line to the pixel centre (u, v) of a
    // capsule starting at (su, sv): the pixel's place along the thread and across it.
    struct Offset {
        double along, across, ou, ov;
    };
    auto offset = [&](double su, double sv, int u, int v) {
        const double pu = u + SAMPLE - su, pv = v + SAMPLE - sv;
        Offset o{pu * uu + pv * uv, pv * uu - pu * uv, 0, 0};
        if (o.along < 0) {
            o.ou = pu;
            o.ov = pv;
        } else if (o.along > length) {
            o.ou = pu - length * uu;
            o.ov = pv - length * uv;
        } else {
            o.ou = -o.across * uv;
            o.ov = o.across * uu;
        }
        return o;
    };

    // The shadow falls the same way in (u, v) as in (x, y): down and right on both axes.
    const double s = std::max(0.6, SHADOW_OFFSET * 2 * r);
    const double shadow_r = smooth ? r + 0.5 : r, shadow_r2 = shadow_r * shadow_r;
    int64_t pixels = capsule_lines<by_columns>(
        au + s, av + s, bu + s, bv + s, shadow_r, [&](int v, int from, int to) {
            for (int u = from; u < to; ++u) {
                uint32_t& p = bits_[at(v, u)];
                if (p != fabric_) continue;
                uint32_t a = SHADOW_ALPHA;
                if (smooth) {
                    const Offset o = offset(au + s, av + s, u, v);
                    const double f = 1 - (o.ou * o.ou + o.ov * o.ov) / shadow_r2;
                    if (f <= 0) continue;
                    a = static_cast<uint32_t>(SHADOW_ALPHA * f);
                }
                p = darken(p, a);
            }
        });

    // The stripes only where a thread is wide enough to show them, and only on stitches of
    // a sensible length (the phase is taken in integers). Steep threads walk with u and v
    // swapped: so is the light's direction, and the stripes mirror, which keeps their slant
    // the same in the picture.
    const bool stripes = twist_ && length < 1e5;
    const double per_stripe = WAVE_STEPS / std::max(3.0, TWIST_PERIOD * 2 * r);
    const double inner2 = smooth ? (r - 0.5) * (r - 0.5) : 1e300;
    const double per_cover = COVER_STEPS / std::max(1e-9, (r + 0.5) * (r + 0.5) - inner2);
    // The loop's values as its own, so they stay in registers.
    const struct {
        double au, av, uu, uv, length, inner2, per_cover, per_shade, per_stripe, sign;
        bool stripes;
        qsizetype stride;
        uint32_t* bits;
        const uint8_t *shade, *cover;
        const int* wave;
        const uint32_t* shades;
    } k{au,
        av,
        uu,
        uv,
        length,
        inner2,
        per_cover,
        SHADE_PER_RADIUS / r,
        per_stripe,
        by_columns ? -1.0 : 1.0,
        stripes,
        stride_,
        bits_,
        shade_.data(),
        cover_,
        wave_,
        shades_ + TWIST_ROOM};
    pixels += capsule_lines<by_columns>(
        au, av, bu, bv, smooth ? r + 0.5 : r, [k](int v, int from, int to) {
            // Along a line the pixel's place on the thread moves by constant steps.
            const double pv = v + SAMPLE - k.av;
            double pu = from + SAMPLE - k.au;
            double along = pu * k.uu + pv * k.uv, across = pv * k.uu - pu * k.uv;
            const qsizetype step = by_columns ? k.stride : 1;
            uint32_t* p = k.bits + (by_columns ? from * k.stride + v : v * k.stride + from);
            for (int u = from; u < to; ++u, pu += 1, along += k.uu, across -= k.uv, p += step) {
                // The offset from the nearest point of the centre line: across the band, or
                // from the end it lies beyond.
                double ou, ov;
                if (along < 0) {
                    ou = pu;
                    ov = pv;
                } else if (along > k.length) {
                    ou = pu - k.length * k.uu;
                    ov = pv - k.length * k.uv;
                } else {
                    ou = -across * k.uv;
                    ov = across * k.uu;
                }
                const double d2 = ou * ou + ov * ov;
                uint32_t cover = 255;
                if (d2 > k.inner2) {
                    const int c = static_cast<int>((d2 - k.inner2) * k.per_cover);
                    if (c >= COVER_STEPS) continue;
                    cover = k.cover[c];
                }
                const int ix =
                    static_cast<int>((by_columns ? ov : ou) * k.per_shade + SHADE_MIDDLE);
                const int iy =
                    static_cast<int>((by_columns ? ou : ov) * k.per_shade + SHADE_MIDDLE);
                int level = k.shade[iy * SHADE_STEPS + ix];
                if (k.stripes) {
                    // Shifted to stay positive, so truncation takes the wave's index.
                    const double phase = (along + k.sign * across) * k.per_stripe + 1e7;
                    level += k.wave[static_cast<int>(phase) & (WAVE_STEPS - 1)];
                }
                *p = cover >= 255 ? k.shades[level] : blend(*p, k.shades[level], cover);
            }
        });
    return pixels;
}

// Helpers of the tests that draw: the Qt application (support/gui_environment.h), designs built
// from entries, and counts of the pixels a picture holds.
#pragma once

#include <QImage>
#include <initializer_list>

#include "pattern/pattern.h"
#include "support/gui_environment.h"

constexpr int32_t RED = 0x0000ff;
constexpr int32_t GREEN = 0x00ff00;
constexpr int32_t BLUE = 0xff0000;
const QRgb WHITE = qRgb(255, 255, 255);

struct Entry {
    int type;
    double x, y;
};

// A design from entries, one colour per table value; nothing selected, no current stitch.
inline void build(Pattern& p, std::initializer_list<Entry> entries,
                  std::initializer_list<int32_t> colors) {
    for (int32_t rgb : colors) p.add_color(rgb, "c", "");
    for (const Entry& e : entries) p.add_stitch_abs(e.x, e.y, e.type, 0);
    p.current_stitch = -1;
}

inline QRgb rgb_of(int32_t c) { return qRgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

inline int count_pixels(const QImage& image, const QRect& area, QRgb color) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == color;
    return n;
}

// Text is antialiased: count the dark grey to black pixels.
inline int count_dark(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            n += qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128;
        }
    }
    return n;
}

// The bounding rectangle of the pixels that are not white.
inline QRect inked(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) != 0xffffff) r |= QRect(x, y, 1, 1);
    }
    return r;
}

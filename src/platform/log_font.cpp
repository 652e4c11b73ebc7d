/*
 * Converts between LogFont and QFont, and scales integers with rounding. Heights set the em in
 * pixels on the way in; on the way back the result is a negative em height, even if the font began
 * with a cell height.
 */
#include "platform/log_font.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdint>

// The 64-bit product cannot overflow. Adding half the divisor rounds: 7 * 1 / 2 gives (7 + 1) / 2
// = 4, and -7 gives -4.
int mul_div(int a, int b, int c) {
    if (c == 0) return -1;
    int64_t n = static_cast<int64_t>(a) * b;
    int64_t d = c;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const int64_t q = n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
    return static_cast<int>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

QFont font_from_log_font(const LogFont& lf) {
    QFont font(QString::fromStdString(lf.face_name));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferOutline));
    if (lf.height < 0) {
        font.setPixelSize(std::max(1, -lf.height));
    } else if (lf.height > 0) {
        // A cell height: scale the em so that ascent + descent come to the height.
        font.setPixelSize(std::max(1, lf.height));
        // Measured at a trial em equal to the height: for height 20 and a measured cell of 25, the
        // em becomes 20 * 20 / 25 = 16.
        const QFontMetricsF metrics(font);
        const double cell = metrics.ascent() + metrics.descent();
        if (cell > 0) {
            font.setPixelSize(
                std::max(1, static_cast<int>(std::lround(double(lf.height) * lf.height / cell))));
        }
    } else {
        font.setPixelSize(16);
    }
    font.setWeight(QFont::Weight(lf.weight <= 0 ? FW_NORMAL : std::min(lf.weight, 1000)));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strike_out != 0);
    return font;
}

LogFont log_font_from_font(const QFont& font, int pixels_per_inch_y) {
    LogFont lf;
    // A font sized in points reports pixelSize -1 and takes the conversion below.
    if (font.pixelSize() > 0) {
        lf.height = -font.pixelSize();
    } else {
        lf.height = -static_cast<int>(std::lround(font.pointSizeF() * pixels_per_inch_y / 72.0));
    }
    lf.weight = font.weight();
    lf.italic = font.italic() ? 1 : 0;
    lf.underline = font.underline() ? 1 : 0;
    lf.strike_out = font.strikeOut() ? 1 : 0;
    lf.out_precision = OUT_TT_ONLY_PRECIS;
    lf.face_name = font.family().toStdString();
    return lf;
}

// A design's colours as Qt's: ColorEntry::rgb keeps red in bits 0-7, green in 8-15 and blue
// in 16-23, the order of the Windows colour value the formats carry, which is not QRgb's.
// Here, the lowest layer with Qt, so the dialogs, the document and the view share it.
#pragma once

#include <QColor>
#include <cstdint>

inline QColor rgb_to_qcolor(int32_t rgb) {
    return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff);
}

inline int32_t qcolor_to_rgb(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

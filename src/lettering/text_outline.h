// The outline of one line of text from the font system: QPainterPath glyph outlines,
// flattened into figures of integer pixel points, y downwards.
#pragma once

#include <QFont>
#include <QString>

#include "lettering/walk/lettering_walk.h"

// The flattened outline of `text` in `font`, the text cell's top-left corner at (x, y)
// (baseline at y + ascent). Points 0-3 are the cell's background rectangle (a move-to
// and three line-tos); each glyph figure follows as a move-to, line-tos, and a line-to
// with the close-figure bit on its last point. An empty text gives count 0. With
// `units_per_pixel` above 1 the points count fractions of a pixel, and curves are flattened
// that much finer.
TextPath GetTextPath(const QFont& font, const QString& text, int x, int y, int units_per_pixel = 1);

// The outline units per pixel a style sews from: whole pixels for the running walk, as it
// always has; sixteenths for fill and satin, whose rows and columns follow the curves.
int outline_units_per_pixel(int style);

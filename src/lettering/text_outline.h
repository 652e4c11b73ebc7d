// The outline of one line of text from the font system: QPainterPath glyph outlines,
// flattened into figures of integer pixel points, y downwards.
#pragma once

#include <QFont>
#include <QString>

#include "lettering/walk/lettering_walk.h"

// The flattened outline of `text` in `font`, the text cell's top-left corner at (x, y)
// (baseline at y + ascent). Points 0-3 are the cell's background rectangle (a move-to
// and three line-tos); each glyph figure follows as a move-to, line-tos, and a line-to
// with the close-figure bit on its last point. An empty text gives count 0.
TextPath GetTextPath(const QFont& font, const QString& text, int x, int y);

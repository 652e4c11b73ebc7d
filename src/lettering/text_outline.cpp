/*
 * Turns one line of text into integer outline points. Qt lays the glyphs out as a painter path and
 * flattens it into polygons at the requested scale; each polygon is then rounded, freed of
 * neighbouring repeats and appended as one figure behind the four corners of the text cell. Points
 * and types are parallel arrays that must grow and shrink together, and count is set from them
 * only at the end.
 */
#include "lettering/text_outline.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

namespace {

void add_point(TextPath& path, int x, int y, uint8_t type) {
    path.points.push_back({x, y});
    path.types.push_back(type);
}

PathPoint rounded(const QPointF& p) { return {round_to_int(p.x()), round_to_int(p.y())}; }

}  // namespace

int outline_units_per_pixel(int style) { return style == STYLE_RUNNING ? 1 : 16; }

TextPath GetTextPath(const QFont& font, const QString& text, int x, int y, int units_per_pixel) {
    TextPath path;
    if (text.isEmpty()) return path;
    const int units = std::max(1, units_per_pixel);
    path.units_per_pixel = units;

    const QFontMetricsF metrics(font);
    QPainterPath outline;
    outline.addText(QPointF(x, y + metrics.ascent()), font, text);
    // The scale goes in before flattening, so curves are cut into chords at the finer size.
    // Scaling finished polygons instead would only enlarge the coarse chords.
    const QList<QPolygonF> figures = outline.toSubpathPolygons(QTransform::fromScale(units, units));

    // The opaque background of the text cell comes first, as the glyph walk expects.
    const int right = x + round_to_int(metrics.horizontalAdvance(text));
    const int bottom = y + round_to_int(metrics.ascent() + metrics.descent());
    size_t total = 4;
    for (const QPolygonF& figure : figures) total += figure.size();
    path.points.reserve(total);
    path.types.reserve(total);
    add_point(path, x * units, y * units, PT_MOVETO);
    add_point(path, right * units, y * units, PT_LINETO);
    add_point(path, right * units, bottom * units, PT_LINETO);
    add_point(path, x * units, bottom * units, PT_LINETO | PT_CLOSEFIGURE);

    for (const QPolygonF& figure : figures) {
        const size_t figure_start = path.points.size();
        PathPoint previous;
        for (const QPointF& q : figure) {
            const PathPoint p = rounded(q);
            // Rounding to whole pixels makes neighbouring points coincide; keep one.
            if (path.points.size() > figure_start && p.x == previous.x && p.y == previous.y) {
                continue;
            }
            add_point(path, p.x, p.y, path.points.size() == figure_start ? PT_MOVETO : PT_LINETO);
            previous = p;
        }
        // A closed polygon repeats its first point; the close-figure bit stands for it.
        const size_t n = path.points.size() - figure_start;
        const PathPoint& first = path.points[figure_start];
        // For example, A B C A becomes A B C, and the closing bit then lands on C. From three
        // points up, at least two remain after the pop.
        if (n >= 3 && previous.x == first.x && previous.y == first.y) {
            path.points.pop_back();
            path.types.pop_back();
        }
        if (path.points.size() - figure_start < 2) {
            path.points.resize(figure_start);  // a dot of a figure has nothing to stitch
            path.types.resize(figure_start);
            continue;
        }
        // Every figure that is kept gets the bit, whether or not its polygon came back to its
        // first point.
        path.types.back() = PT_LINETO | PT_CLOSEFIGURE;
    }
    path.count = static_cast<int>(path.points.size());
    return path;
}

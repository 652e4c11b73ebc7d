#include "view/hoop.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "view/view_geometry.h"

namespace {

// Quiet enough to sit under the thread, plain enough to see; red when the design is out.
const QColor kHoopColor(0x45, 0x6e, 0xa8);
const QColor kWarningColor(0xd3, 0x2f, 0x2f);
// The centre cross's arms: a few pixels on screen, a few millimetres on paper.
constexpr int CROSS_PIXELS = 8;
constexpr double CROSS_MM = 4.0;

}  // namespace

void HoopChoice::choose(const HoopSize& size) {
    size_ = size.none() ? HoopSize{} : size;
    emit changed();
}

void draw_hoop(QPainter& painter, const ViewGeometry& g) {
    if (g.hoop.none()) return;
    const BoundingBox field = g.hoop.field();
    const IntRect r = g.box_to_client(field);
    const IntPoint centre = g.design_to_client(0, 0);
    // Hairlines on screen (two pixels when out of the hoop), 0.3 mm on paper.
    const int width =
        g.printing ? std::max(1, round_to_int(g.pixels_per_mm * 0.3)) : (g.hoop_fits ? 1 : 2);
    const int cross = g.printing ? round_to_int(CROSS_MM * g.pixels_per_mm) : CROSS_PIXELS;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(g.hoop_fits ? kHoopColor : kWarningColor, width, Qt::SolidLine, Qt::FlatCap,
                        Qt::MiterJoin));
    // Real hoops have rounded corners; a radius of a tenth of the short side looks like one.
    const double radius = std::min(r.width(), r.height()) * 0.1;
    painter.drawRoundedRect(QRectF(r.left, r.top, r.width(), r.height()), radius, radius);
    painter.drawLine(centre.x - cross, centre.y, centre.x + cross, centre.y);
    painter.drawLine(centre.x, centre.y - cross, centre.x, centre.y + cross);
    painter.restore();
}

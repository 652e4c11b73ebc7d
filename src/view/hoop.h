// The hoop the user sews in: one for every window (View > Hoop), drawn as its sewing field
// centred on the origin, with a centre cross, in a warning colour when the design does not fit.
#pragma once

#include <QObject>

#include "pattern/hoop_fit.h"

class QPainter;
struct ViewGeometry;

// The one choice of hoop. The application owns it (and keeps it in the settings) and hands it
// to every view, which reads it whenever it lays out or draws.
class HoopChoice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const HoopSize& size() const { return size_; }
    // Any size that is not a field is no hoop. Every view then fits design and hoop afresh.
    void choose(const HoopSize& size);

signals:
    void changed();

private:
    HoopSize size_;
};

// The field's outline and centre cross of `geometry.hoop`, mapped as the stitches are; the
// pen width follows the geometry (thin on screen, 0.3 mm on paper). Nothing without a hoop.
void draw_hoop(QPainter& painter, const ViewGeometry& geometry);

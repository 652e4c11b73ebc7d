// The hoop the user sews in: one for every window (View > Hoop, remembered in the settings
// by the main frame), drawn as its sewing field centred on the origin, with a centre cross,
// in a warning colour when the design does not fit.
#pragma once

#include "pattern/hoop_fit.h"

class QPainter;
struct ViewGeometry;

// The chosen hoop; none until the main frame reads the settings.
const HoopSize& chosen_hoop();
void choose_hoop(const HoopSize& hoop);

// The field's outline and centre cross of `geometry.hoop`, mapped as the stitches are; the
// pen width follows the geometry (thin on screen, 0.3 mm on paper). Nothing without a hoop.
void draw_hoop(QPainter& painter, const ViewGeometry& geometry);

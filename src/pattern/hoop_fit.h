// Whether a design fits a hoop: the hoop's sewing field is a width x height rectangle
// centred on the design origin, as the machine centres the hoop under the needle.
#pragma once

#include <string>

#include "pattern/pattern.h"

struct HoopSize {
    double width = 0;  // mm; 0 x 0 is no hoop
    double height = 0;

    bool none() const { return !(width > 0 && height > 0); }
    bool operator==(const HoopSize& o) const { return width == o.width && height == o.height; }
    // The sewing field in design millimetres.
    BoundingBox field() const {
        return BoundingBox{-width / 2, height / 2, width / 2, -height / 2};
    }
};

enum HoopFit {
    HOOP_FITS,         // every entry lies inside the field (or there is no hoop)
    HOOP_TOO_SMALL,    // the design is wider or taller than the field, however it is turned
    HOOP_FITS_TURNED,  // too wide or tall as it lies, but not after a quarter turn
    HOOP_OFF_CENTRE,   // the design would fit, but lies partly outside: centring moves it in
};

// `design` is the design's extents (pattern_extents).
HoopFit hoop_fit(const BoundingBox& design, const HoopSize& hoop);

// The message pane's text: both sizes and whether the design fits, for instance "The design
// (120.5 x 80.0 mm) does not fit the 100 x 100 mm hoop". Empty when there is no hoop.
std::string hoop_fit_message(const BoundingBox& design, const HoopSize& hoop);

// Edit > Rotate to Fit: when the design fits the hoop only after a quarter turn, turns the whole
// design a quarter to the right about its centre, and centres it on the hoop when it then lies
// partly outside. False, changing nothing, otherwise.
bool rotate_to_fit(Pattern& p, const HoopSize& hoop, EditRecord* record = nullptr);

// "100 x 100 mm", "126.5 x 110 mm": a hoop's size as menus and messages write it.
std::string hoop_size_text(const HoopSize& hoop);

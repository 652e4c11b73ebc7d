// The resolution at which the view's zoom 1.0 is real size on the screen. Windows' LOGPIXELSX
// is a nominal 96 on most desktops, so a millimetre on a 157-dpi laptop came out 0.61 mm;
// here the user's calibration comes first, then the screen's physical resolution.
#pragma once

class QWidget;

// Pixels (of the widget's coordinates) per real inch on the screen `widget` is on: the
// calibration when one is kept, else the screen's physical resolution when it reports a
// plausible one, else its logical resolution.
double actual_size_pixels_per_inch(const QWidget* widget);

// The rule itself: `calibrated` (0 when none), the physical resolutions the screen reports
// across and down (0 or absurd when it knows no size), and the logical resolution.
double choose_pixels_per_inch(double calibrated, double physical_x, double physical_y,
                              double logical);

// The calibration kept in the settings, 0 when none.
double calibrated_pixels_per_inch();
// Keeps a calibration (a plausible value only); 0 forgets it.
void set_calibrated_pixels_per_inch(double pixels_per_inch);
// The physical resolution the screen of `widget` reports when plausible, else its logical one:
// what actual size means without a calibration.
double screen_pixels_per_inch(const QWidget* widget);

// The range of resolutions taken as real: below, a screen reports a size it does not have
// (projectors, virtual screens); above, there is no such display.
constexpr double kMinPixelsPerInch = 50;
constexpr double kMaxPixelsPerInch = 600;

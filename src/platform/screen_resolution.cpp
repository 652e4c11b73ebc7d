/*
 * Picks the pixels per inch for real-size display from a kept calibration, the screen's physical
 * resolution or its logical one. Each candidate but the logical one must pass the same range
 * check, so 0 can stand for "none".
 */
#include "platform/screen_resolution.h"

#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/app_settings.h"

namespace {

const QString kCalibrationKey = QStringLiteral("View/ActualSizePixelsPerInch");

bool plausible(double pixels_per_inch) {
    return std::isfinite(pixels_per_inch) && pixels_per_inch >= kMinPixelsPerInch &&
           pixels_per_inch <= kMaxPixelsPerInch;
}

}  // namespace

// Physical values of 157 and 160 differ by 3, within 15.7, and give 157; 100 and 115 differ by 15,
// over 10, and give the logical value.
double choose_pixels_per_inch(double calibrated, double physical_x, double physical_y,
                              double logical) {
    if (plausible(calibrated)) return calibrated;
    // A screen whose pixels come out far from square reports a size it does not know.
    if (plausible(physical_x) && plausible(physical_y) &&
        std::fabs(physical_x - physical_y) <= 0.1 * physical_x)
        return physical_x;
    return logical;
}

double calibrated_pixels_per_inch() {
    const double value = app_settings().value(kCalibrationKey, 0.0).toDouble();
    // A stored value is checked again, since the settings file can be edited by hand.
    return plausible(value) ? value : 0.0;
}

void set_calibrated_pixels_per_inch(double pixels_per_inch) {
    QSettings settings = app_settings();
    if (plausible(pixels_per_inch)) {
        settings.setValue(kCalibrationKey, pixels_per_inch);
    } else {
        settings.remove(kCalibrationKey);
    }
}

double screen_pixels_per_inch(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    const double logical = widget ? widget->logicalDpiX() : 96.0;
    if (!screen) return logical;
    // Passes 0 as the calibration to skip that rule.
    return choose_pixels_per_inch(0, screen->physicalDotsPerInchX(), screen->physicalDotsPerInchY(),
                                  logical);
}

double actual_size_pixels_per_inch(const QWidget* widget) {
    const double calibrated = calibrated_pixels_per_inch();
    return calibrated > 0 ? calibrated : screen_pixels_per_inch(widget);
}

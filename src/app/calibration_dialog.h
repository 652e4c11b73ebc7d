// View > Calibrate Actual Size...: a bar meant to be 100 mm long, which the user matches to
// a ruler held against the screen; the bar's length in pixels gives the screen's resolution.
#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

class CalibrationDialog : public QDialog {
    Q_OBJECT

public:
    // Opens with the bar at `pixels_per_inch` (what actual size uses now); "Use the Screen's
    // Value" goes back to `screen_pixels_per_inch`, what the screen itself reports.
    CalibrationDialog(double pixels_per_inch, double screen_pixels_per_inch, QWidget* parent);

    double pixels_per_inch() const;
    // The user went back to the screen's own value: no calibration is to be kept.
    bool uses_screen_value() const { return uses_screen_value_; }

private:
    void set_bar_pixels(int pixels);
    void length_changed();
    void show_length();

    QSpinBox* length_;
    QLabel* resolution_;
    QWidget* bar_;
    double screen_pixels_per_inch_;
    bool uses_screen_value_ = false;
    bool setting_ = false;
};

// Edit > Resize: the new size as a percentage or in millimetres, the proportions locked
// unless the user unlocks them, and before OK what the resize does to the stitches (the new
// size, the longest and shortest stitch, how many become too long or too short, and a warning
// past 20 % that the density is not recalculated).
#pragma once

#include <QDialog>
#include <functional>

#include "pattern/pattern.h"
#include "pattern/transform.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

// The factors a resize multiplies the width and height by.
struct ResizeChoice {
    double fx = 1;
    double fy = 1;
};

class ResizeDialog : public QDialog {
    Q_OBJECT

public:
    // Resizes what the edits act on in `design`: its selection, or all of it.
    ResizeDialog(const Pattern& design, QWidget* parent = nullptr);

    ResizeChoice choice() const;
    QDoubleSpinBox* width_mm() const { return width_mm_; }
    QDoubleSpinBox* height_mm() const { return height_mm_; }
    QDoubleSpinBox* width_percent() const { return width_percent_; }
    QDoubleSpinBox* height_percent() const { return height_percent_; }
    QCheckBox* keep_proportions() const { return keep_; }
    // The report's text, as shown.
    QString report_text() const;
    bool density_warning_shown() const;

private:
    // One of the four fields changed: the others follow, then the report.
    void follow(QDoubleSpinBox* changed);
    void update_report();

    const Pattern& design_;
    double width_ = 0, height_ = 0;  // of what is resized, now
    QDoubleSpinBox *width_mm_, *height_mm_, *width_percent_, *height_percent_;
    QCheckBox* keep_;
    QLabel* report_;
    QLabel* warning_;
    bool following_ = false;
    bool warned_ = false;
};

// Asks how to resize `design`; true, with `choice` filled, on OK.
bool ask_resize(QWidget* parent, const Pattern& design, ResizeChoice& choice);

using ResizeHandler = std::function<bool(const Pattern& design, ResizeChoice& choice)>;
// Replaces the dialog (tests); an empty handler restores it. Returns the previous one.
ResizeHandler set_resize_handler(ResizeHandler handler);

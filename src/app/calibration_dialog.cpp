/*
 * Shows a bar that the user matches to 100 mm on a ruler, and turns its length in pixels into a
 * resolution. The spin box holds the only copy of the result: pixels_per_inch() computes it on
 * demand, and show_length() copies the value to the bar and the label. Changes made by the program
 * go through set_bar_pixels(), which raises setting_ so that length_changed() can tell them from
 * the user's own.
 */
#include "app/calibration_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "platform/screen_resolution.h"
#include "platform/translation.h"

namespace {

constexpr double kBarMillimetres = 100;
constexpr int kMargin = 12;

// Rounds to whole pixels, so a resolution doesn't survive the round trip exactly: 96 pixels per
// inch gives 377.95, hence 378 pixels, which reads back as 96.01.
int bar_pixels(double pixels_per_inch) {
    return static_cast<int>(std::lround(pixels_per_inch * kBarMillimetres / 25.4));
}

// The bar with a mark every 10 mm, as long as the spin box says, its ends labelled.
class RulerBar : public QWidget {
public:
    explicit RulerBar(QWidget* parent) : QWidget(parent) {}
    void set_length(int pixels) {
        length_ = pixels;
        // The minimum width keeps the layout from squeezing the widget below the bar's full
        // length, as a clipped bar could not be measured.
        setMinimumWidth(sizeHint().width());
        updateGeometry();
        update();
    }

protected:
    QSize sizeHint() const override {
        return QSize(kMargin + length_ + margin_right(), 32 + fontMetrics().height());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int top = 4, height = 16;
        painter.fillRect(kMargin, top, length_, height, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::WindowText));
        for (int mm = 0; mm <= kBarMillimetres; mm += 10) {
            // Each mark is rounded from the whole length instead of adding up a rounded step, so
            // errors don't accumulate. At 378 pixels the marks fall at 38, 76, 113 and so on, and
            // the last is exactly at 378.
            const int x = kMargin + static_cast<int>(std::lround(length_ * mm / kBarMillimetres));
            painter.drawLine(x, top, x, top + height + (mm % 50 == 0 ? 8 : 4));
        }
        // Each label centred under its end of the bar.
        const int baseline = top + height + 10 + fontMetrics().ascent();
        const QString zero = QStringLiteral("0"), end = CalibrationDialog::tr("100 mm");
        painter.drawText(kMargin - fontMetrics().horizontalAdvance(zero) / 2, baseline, zero);
        painter.drawText(kMargin + length_ - fontMetrics().horizontalAdvance(end) / 2, baseline,
                         end);
    }

private:
    // Half of the end label hangs over the end of the bar, so the right margin grows by that much
    // to keep the text from being cut off.
    int margin_right() const {
        return kMargin + fontMetrics().horizontalAdvance(CalibrationDialog::tr("100 mm")) / 2;
    }

    int length_ = 0;
};

}  // namespace

CalibrationDialog::CalibrationDialog(double pixels_per_inch, double screen_pixels_per_inch,
                                     QWidget* parent)
    : QDialog(parent), screen_pixels_per_inch_(screen_pixels_per_inch) {
    setWindowTitle(tr("Calibrate Actual Size"));
    auto* text = new QLabel(tr("Hold a ruler against the screen and change the length of the bar "
                               "until it measures 100 mm. Zoom to Actual Size then shows designs "
                               "at their real size; printing is not affected."),
                            this);
    text->setWordWrap(true);

    auto* bar = new RulerBar(this);
    bar->setAccessibleName(tr("Bar to measure"));
    bar_ = bar;
    length_ = new QSpinBox(this);
    // The range has to be set before the first value: a spin box clamps what it is given, and its
    // default maximum is 99.
    length_->setRange(bar_pixels(kMinPixelsPerInch), bar_pixels(kMaxPixelsPerInch));
    length_->setSuffix(tr(" pixels"));
    resolution_ = new QLabel(this);
    auto* screen = new QPushButton(tr("Use the Screen's Value"), this);
    auto* length_row = new QHBoxLayout;
    auto* length_label = new QLabel(tr("Bar length:"), this);
    length_label->setBuddy(length_);
    length_row->addWidget(length_label);
    length_row->addWidget(length_);
    length_row->addWidget(resolution_, 1);
    length_row->addWidget(screen);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(length_, qOverload<int>(&QSpinBox::valueChanged), this,
            &CalibrationDialog::length_changed);
    connect(screen, &QPushButton::clicked, this, [this] {
        // This leaves uses_screen_value_ alone because setting_ is raised meanwhile. The flag set
        // next then lasts until the user changes the length.
        set_bar_pixels(bar_pixels(screen_pixels_per_inch_));
        uses_screen_value_ = true;
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(bar);
    layout->addLayout(length_row);
    layout->addWidget(buttons);
    set_bar_pixels(bar_pixels(pixels_per_inch));
    length_->setFocus();
}

double CalibrationDialog::pixels_per_inch() const {
    return length_->value() * 25.4 / kBarMillimetres;
}

void CalibrationDialog::set_bar_pixels(int pixels) {
    setting_ = true;
    length_->setValue(pixels);
    // Needed although setValue() normally gets here through length_changed(): it emits nothing
    // when the value stays the same. A dialog opened at the lowest allowed resolution would
    // otherwise keep a bar of length 0.
    show_length();
    setting_ = false;
}

void CalibrationDialog::length_changed() {
    // A length the user sets is a calibration, even one that equals the screen's value.
    if (!setting_) uses_screen_value_ = false;
    show_length();
}

void CalibrationDialog::show_length() {
    // The cast holds because the constructor stores nothing but a RulerBar in bar_. The header
    // sees only a QWidget, as the class is local to this file.
    static_cast<RulerBar*>(bar_)->set_length(length_->value());
    resolution_->setText(tr("(%1 pixels per inch)").arg(ui_number(pixels_per_inch(), 1)));
}

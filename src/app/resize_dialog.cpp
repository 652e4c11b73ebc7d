/*
 * Lets the user pick a new width and height for a design or its selection and shows the effect on
 * the stitches before OK. Millimetre and percent fields describe the same two factors: a change in
 * one runs follow, which writes the others and then refreshes the report. The factors are read
 * back from the millimetre fields by choice, both for the report and for the caller. ask_resize
 * runs the dialog, or the installed handler in its place.
 */
#include "app/resize_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

#include "platform/translation.h"

namespace {

ResizeHandler& installed_handler() {
    static ResizeHandler handler;
    return handler;
}

constexpr double MIN_PERCENT = 1, MAX_PERCENT = 1000;

QDoubleSpinBox* field(QWidget* parent, const QString& suffix, double low, double high) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSuffix(suffix);
    // With keyboard tracking the value changes at each keystroke, so the other fields and the
    // report follow while the user is still typing.
    box->setKeyboardTracking(true);
    box->setAccelerated(true);
    return box;
}

QString mm_number(double v) { return ui_counting_locale().toString(v, 'f', 1); }

QString mm(double v) { return ResizeDialog::tr("%1 mm").arg(mm_number(v)); }

QString stitches(int n) {
    // The count goes to tr only to select the plural form. The digits shown are the locale's own
    // text, put in through %1.
    return n == 1
               ? ResizeDialog::tr("1 stitch")
               : ResizeDialog::tr("%1 stitches", nullptr, n).arg(ui_counting_locale().toString(n));
}

}  // namespace

// Keeps a reference to the design, not a copy, so the design must outlive the dialog. The width
// and height are measured once here, and the factors are relative to them.
ResizeDialog::ResizeDialog(const Pattern& design, QWidget* parent)
    : QDialog(parent), design_(design) {
    const bool selection = design.count_selected() > 0;
    setWindowTitle(selection ? tr("Resize Selection") : tr("Resize Design"));
    const BoundingBox box = transform_extents(design);
    width_ = box.width();
    height_ = box.height();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Now %1 x %2 mm. Resizing keeps the stitch count: the "
                                    "stitches move apart or together.")
                                     .arg(mm_number(width_), mm_number(height_)),
                                 this));
    auto* grid = new QGridLayout;
    width_mm_ = field(this, tr(" mm"), 0.1, 5000);
    height_mm_ = field(this, tr(" mm"), 0.1, 5000);
    width_percent_ = field(this, tr(" %"), MIN_PERCENT, MAX_PERCENT);
    height_percent_ = field(this, tr(" %"), MIN_PERCENT, MAX_PERCENT);
    // The percentages stand beside the millimetres, under no label of their own.
    width_mm_->setAccessibleName(tr("Width in millimetres"));
    height_mm_->setAccessibleName(tr("Height in millimetres"));
    width_percent_->setAccessibleName(tr("Width in percent"));
    height_percent_->setAccessibleName(tr("Height in percent"));
    auto* width_label = new QLabel(tr("&Width:"), this);
    auto* height_label = new QLabel(tr("&Height:"), this);
    width_label->setBuddy(width_mm_);
    height_label->setBuddy(height_mm_);
    grid->addWidget(width_label, 0, 0);
    grid->addWidget(width_mm_, 0, 1);
    grid->addWidget(width_percent_, 0, 2);
    grid->addWidget(height_label, 1, 0);
    grid->addWidget(height_mm_, 1, 1);
    grid->addWidget(height_percent_, 1, 2);
    layout->addLayout(grid);
    keep_ = new QCheckBox(tr("&Keep proportions"), this);
    keep_->setChecked(true);
    layout->addWidget(keep_);

    auto* group = new QGroupBox(tr("What it does to the stitches"), this);
    auto* group_layout = new QVBoxLayout(group);
    report_ = new QLabel(group);
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    warning_ = new QLabel(group);
    warning_->setWordWrap(true);
    // Two lines, whichever text it holds.
    warning_->setMinimumHeight(warning_->fontMetrics().lineSpacing() * 2);
    group_layout->addWidget(report_);
    group_layout->addWidget(warning_);
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A side of no length (a straight line of stitches) keeps it: only the other one resizes.
    width_mm_->setEnabled(width_ > 0);
    width_percent_->setEnabled(width_ > 0);
    height_mm_->setEnabled(height_ > 0);
    height_percent_->setEnabled(height_ > 0);
    following_ = true;
    width_mm_->setValue(width_);
    height_mm_->setValue(height_);
    width_percent_->setValue(100);
    height_percent_->setValue(100);
    following_ = false;
    // Connected only after the starting values are in, so filling the fields does not run follow.
    // The first report comes from the update_report call below.
    for (QDoubleSpinBox* box : {width_mm_, height_mm_, width_percent_, height_percent_})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, box] { follow(box); });
    // Locking the proportions again makes the width lead: 150 % by 80 % becomes 150 % by 150 %. A
    // design of no width lets the height lead instead.
    connect(keep_, &QCheckBox::toggled, this, [this](bool on) {
        if (on) follow(width_ > 0 ? width_percent_ : height_percent_);
    });
    update_report();
}

// Works out both percentages from the field that changed, then writes the other fields from them.
// Each setValue can emit valueChanged and come back here, and following_ stops that. For an 80 x
// 50 mm design with the proportions kept, typing a width of 100 mm gives 125 % for both sides and
// a height of 62.5 mm.
void ResizeDialog::follow(QDoubleSpinBox* changed) {
    if (following_) return;
    following_ = true;
    double px = width_percent_->value(), py = height_percent_->value();
    if (changed == width_mm_ && width_ > 0) px = width_mm_->value() / width_ * 100;
    if (changed == height_mm_ && height_ > 0) py = height_mm_->value() / height_ * 100;
    const bool width_led = changed == width_mm_ || changed == width_percent_;
    // The conditional on the left picks the variable to overwrite: py takes px when a width field
    // led, otherwise px takes py.
    if (keep_->isChecked()) (width_led ? py : px) = width_led ? px : py;
    // The changed field itself is skipped, so the text being typed is not rewritten under the
    // user.
    if (changed != width_percent_) width_percent_->setValue(px);
    if (changed != height_percent_) height_percent_->setValue(py);
    // Taken from the unrounded px and py, not from the percent fields. In a 30 x 600 mm design a
    // width of 40 mm is 133.33 %, which gives a height of 800.0 mm; the displayed 133.3 % would
    // give 799.8.
    if (changed != width_mm_) width_mm_->setValue(width_ * px / 100);
    if (changed != height_mm_) height_mm_->setValue(height_ * py / 100);
    following_ = false;
    update_report();
}

// A side of no length would mean dividing by zero, so its factor stays 1.
ResizeChoice ResizeDialog::choice() const {
    ResizeChoice c;
    // The exact size typed, when the millimetres were typed, not their rounded percentage.
    c.fx = width_ > 0 ? width_mm_->value() / width_ : 1;
    c.fy = height_ > 0 ? height_mm_->value() / height_ : 1;
    return c;
}

void ResizeDialog::update_report() {
    const ResizeChoice c = choice();
    const ResizeReport r = resize_report(design_, c.fx, c.fy);
    const QLocale& counts = ui_counting_locale();
    QString text =
        tr("New size: %1 x %2").arg(mm_number(r.width), mm(r.height)) + QLatin1Char('\n');
    // Without stitches there is no longest or shortest one, so a single line replaces the three
    // measurements.
    if (r.stitches > 0) {
        text += tr("Longest stitch: %1, shortest: %2").arg(mm(r.longest), mm(r.shortest)) +
                QLatin1Char('\n');
        text += tr("Longer than %1 mm (written as jumps): %2 (before: %3)")
                    .arg(counts.toString(MAX_STITCH_MM), stitches(r.too_long),
                         counts.toString(r.too_long_before)) +
                QLatin1Char('\n');
        text += tr("Shorter than %1 mm (many machines skip them): %2 (before: %3)")
                    .arg(counts.toString(MIN_STITCH_MM), stitches(r.too_short),
                         counts.toString(r.too_short_before));
    } else {
        text += tr("No stitches to measure");
    }
    report_->setText(text);
    // The side that changes more decides, in either direction: factors 1.1 and 0.7 differ from 1
    // by 10 % and 30 %, so the change is 30.
    const double change = std::fmax(std::fabs(c.fx - 1), std::fabs(c.fy - 1)) * 100;
    // The line is always there, so the dialog keeps its size as the warning comes and goes.
    warned_ = change > DENSITY_WARNING_PERCENT;
    if (warned_) {
        // The product of the factors is the change in area. Factors 1.5 and 0.5 give 0.75, so the
        // same stitches share less room and the crowded text is chosen.
        const QString warning =
            c.fx * c.fy > 1 ? tr("More than %1 % larger or smaller: the density is not "
                                 "recalculated, so fills look sparse and may need digitizing "
                                 "again.")
                            : tr("More than %1 % larger or smaller: the density is not "
                                 "recalculated, so fills look crowded and stiff and may need "
                                 "digitizing again.");
        // The number is filled in and the text escaped before it goes into the span, so a
        // character such as < in a translation shows as itself.
        warning_->setText(QStringLiteral("<span style=\"color: #b35c00\">%1</span>")
                              .arg(warning.arg(DENSITY_WARNING_PERCENT).toHtmlEscaped()));
    } else {
        warning_->setText(tr("Up to %1 % larger or smaller, fills keep a density close to the "
                             "design's.")
                              .arg(DENSITY_WARNING_PERCENT));
    }
}

QString ResizeDialog::report_text() const { return report_->text(); }

bool ResizeDialog::density_warning_shown() const { return warned_; }

ResizeHandler set_resize_handler(ResizeHandler handler) {
    ResizeHandler previous = std::move(installed_handler());
    installed_handler() = std::move(handler);
    return previous;
}

// The caller's choice is written only after OK. The dialog lives no longer than this call, which
// keeps its reference to the design valid.
bool ask_resize(QWidget* parent, const Pattern& design, ResizeChoice& choice) {
    if (installed_handler()) return installed_handler()(design, choice);
    ResizeDialog dialog(design, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = dialog.choice();
    return true;
}

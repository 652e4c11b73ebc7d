/*
 * Asks for the width and height of a hoop's sewing field, in a modal dialog or through an
 * installed handler that takes its place. ask_custom_hoop looks for the handler first and builds
 * the dialog only when there is none. In the dialog, `size` supplies the starting values and is
 * written back only on OK.
 */
#include "app/hoop_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace {

CustomHoopHandler& installed_handler() {
    static CustomHoopHandler handler;
    return handler;
}

// Sewing fields from the smallest cap hoops to the largest multi-needle frames.
constexpr double MIN_MM = 10;
constexpr double MAX_MM = 1500;

QDoubleSpinBox* millimetres(QWidget* parent, double value) {
    auto* box = new QDoubleSpinBox(parent);
    // The range has to come before the value: a new spin box ends at 99.99 and setValue clamps, so
    // a width of 200 would turn into 99.99.
    box->setRange(MIN_MM, MAX_MM);
    box->setDecimals(1);
    box->setSingleStep(10);
    box->setSuffix(QCoreApplication::translate("HoopDialog", " mm"));
    box->setValue(value);
    return box;
}

}  // namespace

CustomHoopHandler set_custom_hoop_handler(CustomHoopHandler handler) {
    CustomHoopHandler previous = std::move(installed_handler());
    installed_handler() = std::move(handler);
    return previous;
}

bool ask_custom_hoop(QWidget* parent, HoopSize& size) {
    if (installed_handler()) return installed_handler()(size);
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("HoopDialog", "Custom Hoop"));
    auto* form = new QFormLayout(&dialog);
    // With no hoop chosen yet, both boxes start at 200 mm.
    QDoubleSpinBox* width = millimetres(&dialog, size.none() ? 200 : size.width);
    QDoubleSpinBox* height = millimetres(&dialog, size.none() ? 200 : size.height);
    form->addRow(QCoreApplication::translate("HoopDialog", "&Width:"), width);
    form->addRow(QCoreApplication::translate("HoopDialog", "&Height:"), height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;
    size = HoopSize{width->value(), height->value()};
    return true;
}

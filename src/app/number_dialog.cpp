/*
 * Asks the user for one number in a small modal form, or passes the request to an installed
 * handler. ask_number looks at the handler first, so no widget is created while one is set.
 */
#include "app/number_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace {

NumberHandler& installed_handler() {
    static NumberHandler handler;
    return handler;
}

}  // namespace

NumberHandler set_number_handler(NumberHandler handler) {
    NumberHandler previous = std::move(installed_handler());
    installed_handler() = std::move(handler);
    return previous;
}

bool ask_number(QWidget* parent, NumberRequest& request) {
    if (installed_handler()) return installed_handler()(request);
    QDialog dialog(parent);
    dialog.setWindowTitle(request.title);
    auto* form = new QFormLayout(&dialog);
    auto* box = new QDoubleSpinBox(&dialog);
    // Range and decimals come before the value, because the spin box clamps and rounds whatever it
    // is given to the limits it has then.
    box->setRange(request.minimum, request.maximum);
    box->setDecimals(request.decimals);
    box->setSuffix(request.suffix);
    box->setValue(request.value);
    box->selectAll();
    form->addRow(request.label, box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Written only after OK: cancelling leaves the caller's value as it was.
    request.value = box->value();
    return true;
}

/*
 * Answers a colour request from the installed handler if one is set, else from Qt's dialog over
 * the active window.
 */
#include "platform/color_dialog.h"

#include <QApplication>
#include <QColorDialog>

// Built on first use, so even a static initialiser elsewhere may call it.
static ColorDialogHandler& installed_handler() {
    static ColorDialogHandler handler;
    return handler;
}

ColorDialogHandler set_color_dialog_handler(ColorDialogHandler handler) {
    ColorDialogHandler previous = std::move(installed_handler());
    installed_handler() = std::move(handler);
    return previous;
}

QColor run_color_dialog(const QColor& initial, const QString& title) {
    if (installed_handler()) return installed_handler()(initial, title);
    return QColorDialog::getColor(initial, QApplication::activeWindow(), title);
}

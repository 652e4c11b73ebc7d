// The colour dialog through one function, so tests can answer it without a window.
#pragma once

#include <QColor>
#include <QString>
#include <functional>

// Shows the dialog modally (or asks the installed handler), starting at `initial`; the
// chosen colour, or an invalid QColor when the user cancelled.
QColor run_color_dialog(const QColor& initial, const QString& title);

using ColorDialogHandler = std::function<QColor(const QColor& initial, const QString& title)>;
// Replaces the real dialog; an empty handler restores it. Returns the previous handler.
ColorDialogHandler set_color_dialog_handler(ColorDialogHandler handler);

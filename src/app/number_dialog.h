// A dialog that asks for one number: the angle of Rotate by Angle, the length of Remove Short
// Stitches.
#pragma once

#include <QString>
#include <functional>

class QWidget;

struct NumberRequest {
    QString title;
    QString label;   // what the number is, with its "&" mnemonic
    QString suffix;  // its unit, shown after it (" mm", "\u00b0")
    double value = 0;
    double minimum = 0, maximum = 100;
    int decimals = 1;
};

// Asks for request.value; true, with it changed, on OK.
bool ask_number(QWidget* parent, NumberRequest& request);

using NumberHandler = std::function<bool(NumberRequest& request)>;
// Replaces the dialog (tests); an empty handler restores it. Returns the previous one.
NumberHandler set_number_handler(NumberHandler handler);

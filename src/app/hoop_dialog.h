// View > Hoop > Custom...: the width and height of a hoop's sewing field.
#pragma once

#include <functional>

#include "pattern/hoop_fit.h"

class QWidget;

// Asks for a hoop size starting from `size`; true, with `size` changed, on OK.
bool ask_custom_hoop(QWidget* parent, HoopSize& size);

using CustomHoopHandler = std::function<bool(HoopSize& size)>;
// Replaces the dialog (tests); an empty handler restores it. Returns the previous one.
CustomHoopHandler set_custom_hoop_handler(CustomHoopHandler handler);

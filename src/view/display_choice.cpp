/*
 * Stores chosen display values with the fabric made opaque, emitting changed() only on real
 * differences.
 */
#include "view/display_choice.h"

void DisplayChoice::choose(const DisplayValues& values) {
    DisplayValues chosen = values;
    if (!chosen.fabric.isValid()) chosen.fabric = Qt::white;
    chosen.fabric.setAlpha(255);
    if (chosen == values_) return;
    values_ = chosen;
    emit changed();
}

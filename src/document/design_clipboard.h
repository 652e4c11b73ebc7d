// The system clipboard's design, shared by every document and every running copy of the
// program: Copy and Cut put the copied entries with their threads there, in the program's
// private form and, for text editors and spreadsheets, as CSV text; Paste takes the private
// form. Both forms are made only when asked for, so a copy this program pastes itself is
// never encoded.
#pragma once

#include "pattern/pattern.h"

// Puts `clip` on the clipboard; an empty clip empties the clipboard.
void put_design_on_clipboard(ScopedPattern clip);
// Whether the clipboard holds a design to paste (kept from the clipboard's last change, so
// the menus can ask as often as they like).
bool clipboard_has_design();
// The clipboard's design, its entries selected: this program's own copy as it is, or
// another's decoded into `holder`; nullptr when there is none.
const Pattern* design_on_clipboard(ScopedPattern& holder);

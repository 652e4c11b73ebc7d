// The system clipboard's design, shared by every document and every running copy of the
// program: Copy and Cut put the copied entries with their threads there, in the program's
// private form and, for text editors and spreadsheets, as CSV text; Paste takes the private
// form.
#pragma once

struct Pattern;

// Puts `clip` on the clipboard; an empty clip empties the clipboard.
void put_design_on_clipboard(const Pattern& clip);
// Whether the clipboard holds a design to paste (kept from the clipboard's last change, so
// the menus can ask as often as they like).
bool clipboard_has_design();
// The clipboard's design into `clip` (emptied first), its entries selected; false when
// there is none.
bool design_from_clipboard(Pattern& clip);

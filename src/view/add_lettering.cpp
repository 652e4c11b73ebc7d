// Add Lettering: the Lettering dialog, then its text converted once more and appended to
// the design, selected, with its thread colour, as one step of the history.
#include "document/document.h"
#include "lettering/letter_dialog.h"
#include "lettering/styles/styled_lettering.h"
#include "lettering/text_outline.h"
#include "pattern/design_panes.h"
#include "report/status_line.h"
#include "view/view.h"

void CEmbroideryView::OnAddLettering() {
    CEmbroideryDoc* document = GetDocument();
    Pattern& pattern = document->pattern;

    CLetterDialog dialog(window());
    dialog.m_logFont = default_lettering_font(logicalDpiY());
    const int current = pattern.current_stitch;
    if (current >= 0 && current < pattern.stitch_count) {
        dialog.m_posX = pattern.stitchlist[current].x;
        dialog.m_posY = pattern.stitchlist[current].y;
    }
    if (run_letter_dialog(dialog) != QDialog::Accepted) return;

    TextPath path = dialog.style_outline(0, 0);
    const LetteringPattern lettering = build_lettering(path, dialog.lettering_settings());
    CLetterDialog::FreeTextPath(path);
    document->run_edit(CEmbroideryView::tr("Add Lettering"), [&](EditRecord& record) {
        AppendLettering(pattern, *lettering, dialog.m_posX, dialog.m_posY, &record);
        show_pattern(app_status_line(), pattern);
    });
}

// The document's history of edits: every edit runs through run_edit as one step, and Undo
// and Redo walk the steps. The modified flag follows the history: it is clear exactly when
// the design is the one last opened or saved.
#include <utility>

#include "document/document.h"
#include "pattern/design_panes.h"
#include "report/status_line.h"

int CEmbroideryDoc::run_edit(const QString& name, const EditChange& change,
                             const UpdateHint& hint) {
    EditRecord record;
    record.begin(pattern);
    change(record);
    record.end(pattern);
    if (record.empty()) return 0;
    const int step = history_.push(name.toStdString(), std::move(record));
    follow_history();
    UpdateAllViews(nullptr, hint);
    return step;
}

int CEmbroideryDoc::continue_edit(int step, const QString& name, const EditChange& change,
                                  const UpdateHint& hint) {
    EditRecord* record = history_.is_clean() ? nullptr : history_.newest_step(step);
    if (!record) return run_edit(name, change, hint);
    change(*record);
    record->end(pattern);
    history_.newest_step_changed(name.toStdString());
    follow_history();
    UpdateAllViews(nullptr, hint);
    return step;
}

void CEmbroideryDoc::follow_history() { SetModifiedFlag(!history_.is_clean()); }

void CEmbroideryDoc::OnEditUndo() { step_history(false); }

void CEmbroideryDoc::OnEditRedo() { step_history(true); }

// The views follow as they followed the edit: a step that rescaled the design keeps the
// point at the window centre (hints 4 and 1), every other step is a change of the stitches.
void CEmbroideryDoc::step_history(bool forward) {
    const EditRecord* step = forward ? history_.next_redo() : history_.next_undo();
    if (!step) return;
    const double from = forward ? step->scale_before() : step->scale_after();
    const double to = forward ? step->scale_after() : step->scale_before();
    const bool rescaled = from != to && from != 0;
    const int selected = forward ? step->selected_after() : step->selected_before();
    if (rescaled) UpdateAllViews(nullptr, HINT_SAVE_CENTRE);
    if (forward)
        history_.redo(pattern);
    else
        history_.undo(pattern);
    follow_history();
    if (rescaled) {
        show_pattern(app_status_line(), pattern);
        UpdateAllViews(nullptr, UpdateHint::scaled(to / from));
    } else {
        UpdateAllViews(nullptr, HINT_PATTERN_CHANGED);  // which refreshes the panes
    }
    // The step brought back the selection of its moment: the message pane says so.
    report_selection(selected);
}

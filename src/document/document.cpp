/*
 * Carries out the menu commands on one open design and tells the menus which of them can run.
 * OnCommand sends an id to its handler; handlers that edit the design pass a function to run_edit,
 * which hands them the EditRecord for undo, while selection and mode changes go round it. Views
 * learn of changes through UpdateAllViews and a hint that says what to repaint. Both ways of
 * saving end in DoSave, which marks the design as saved after a successful write.
 */
#include "document/document.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "document/design_clipboard.h"
#include "document/design_file_filter.h"
#include "formats/format_table.h"
#include "pattern/block_threads.h"
#include "pattern/design_panes.h"
#include "pattern/thread_blocks.h"
#include "platform/color_dialog.h"
#include "platform/core_text.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/rgb_color.h"
#include "platform/status_bar_sink.h"
#include "report/format_error.h"
#include "report/status_line.h"
#include "res/commands.h"
#include "res/resources.h"

namespace {

// Shared by all documents of the process, not kept per document.
bool first_new_done = false;

}  // namespace

void CEmbroideryDoc::reset_first_new_for_testing() { first_new_done = false; }

CEmbroideryDoc::CEmbroideryDoc(const DocTemplate* doc_template, QObject* parent)
    : DocumentBase(parent), template_(doc_template) {
    pattern.initialize_pattern();
}

// The pattern is set up and released by hand: this call pairs with initialize_pattern in the
// constructor.
CEmbroideryDoc::~CEmbroideryDoc() { pattern.free_pattern(); }

// Brings the document back to its starting state for reuse. The history goes with the pattern,
// since its steps describe entries that no longer exist.
void CEmbroideryDoc::DeleteContents() {
    pattern.clear_pattern();
    history_.clear();
    edit_mode = SELECT_MODE;
    pick_mode = LINES_MODE;
}

bool CEmbroideryDoc::OnNewDocument() {
    // The first request in the process makes no document and returns false. The flag is set before
    // returning, so the second request succeeds.
    if (!first_new_done) {
        first_new_done = true;
        return false;
    }
    DeleteContents();
    SetModifiedFlag(false);
    show_pattern(app_status_line(), pattern);
    return true;
}

bool CEmbroideryDoc::OnOpenDocument(const QString& path) {
    // The named array keeps the bytes alive while the reader uses the pointer from constData.
    const QByteArray local = path.toLocal8Bit();
    return open_design(pattern, local.constData(), *this) != 0;
}

// Takes over a design that has already been read, without copying it: after the swap the caller's
// design holds this document's emptied pattern. Emptying must come first, or it would wipe the
// design just taken over.
void CEmbroideryDoc::adopt_design(const QString& path, Pattern& design) {
    DeleteContents();
    pattern.swap(design);
    const QByteArray local = path.toLocal8Bit();
    finish_open(pattern, local.constData(), *this);
}

bool CEmbroideryDoc::OnSaveDocument(const QString& path) {
    const QByteArray local = path.toLocal8Bit();
    return save_design(pattern, local.constData(), *this) != 0;
}

bool CEmbroideryDoc::DoSave(const QString& path) {
    // Noted before the writer runs, so that a failed save can put the mark back.
    const bool was_modified = IsModified();
    if (!OnSaveDocument(path)) {
        // Whatever the writer did, an unsaved design stays marked as unsaved.
        SetModifiedFlag(was_modified);
        return false;
    }
    // History and modified flag are marked together, and only once the file has been written.
    history_.set_clean();
    SetModifiedFlag(false);
    emit pathUsed(path);
    return true;
}

// Answers whether the caller may go on and drop the design: true when there was nothing to save,
// the save succeeded or the user discarded the changes; false when the user cancelled or the save
// did not happen.
bool CEmbroideryDoc::SaveModified() {
    if (!IsModified()) return true;
    MessageBoxRequest request;
    request.caption = QString::fromLatin1(kAppTitle);
    request.text = tr("Save changes to %1?").arg(GetTitle());
    request.buttons = MessageBoxButtons::SaveDiscardCancel;
    request.icon = MessageBoxIcon::Question;
    switch (show_message_box(request)) {
        case MessageBoxResult::Save:
            return OnFileSave();
        case MessageBoxResult::Discard:
            return true;
        // Cancel, and any other answer, keeps the design open.
        default:
            return false;
    }
}

void CEmbroideryDoc::repaint_all_views() { UpdateAllViews(nullptr, HINT_REPAINT); }

void show_design_warning(const std::string& text) {
    MessageBoxRequest request;
    request.caption = QString::fromLatin1(kAppTitle);
    request.text = translated_core_text(text);
    request.icon = MessageBoxIcon::Warning;
    show_message_box(request);
}

void CEmbroideryDoc::message_box(const std::string& text) { show_design_warning(text); }

void CEmbroideryDoc::OnUpdatingViews(const UpdateHint& hint) {
    if (hint.kind == HINT_PATTERN_CHANGED) show_pattern(app_status_line(), pattern);
}

void CEmbroideryDoc::OnClearText() {
    pattern.messages.clear();
    UpdateAllViews(nullptr, HINT_REPAINT);
}

void CEmbroideryDoc::OnStatistics() {
    show_status_message(tr("Calculating Statistics."));
    pattern.report_statistics();
    app_status_line().set_ready();
    UpdateAllViews(nullptr, HINT_REPAINT);
}

// The analysis goes where the user chooses (proposed: lines.csv beside the design), so an
// existing file is replaced only after the dialog's own question.
void CEmbroideryDoc::OnAnalyze() {
    if (pattern.stitch_count == 0) {
        write_lines_analysis(pattern);  // says "No design loaded." and writes nothing
        return;
    }
    FileDialogRequest request;
    request.save = true;
    request.filter = QCoreApplication::translate("Commands", kAnalysisFileFilter);
    request.default_suffix = QStringLiteral("csv");
    // A design opened from a folder proposes that folder; one that was never saved proposes the
    // current directory.
    const QString folder =
        GetPathName().isEmpty() ? QDir::currentPath() : QFileInfo(GetPathName()).absolutePath();
    request.proposed_path = QDir(folder).filePath(QString::fromLatin1(kAnalysisFileName));
    const QString path = run_file_dialog(request).path;
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    show_status_message(tr("Running analysis"));
    const QByteArray local = path.toLocal8Bit();
    // Success is judged below by the error being empty, so one left by an earlier operation would
    // make this analysis look failed.
    clear_format_error();
    write_lines_analysis_to(pattern, local.constData());
    // The pane tells how the analysis ended, in the words its log line uses.
    if (last_format_error().empty()) {
        show_status_message(tr("Wrote file %1").arg(path));
    } else {
        show_status_message(tr("Error: analysis not written to %1: %2")
                                .arg(path, translated_core_text(last_format_error())));
    }
    UpdateAllViews(nullptr, HINT_REPAINT);
}

// Multiplies the stitches and the recorded scale by the same factor, so the two stay in step: from
// scale 1, Enlarge gives 1.2 and Reduce then brings it back to about 1. The hint given to run_edit
// carries the factor to the views.
void CEmbroideryDoc::rescale(double factor, const QString& name, const QString& status_text) {
    run_edit(
        name,
        [&](EditRecord& record) {
            show_status_message(status_text);
            // Sent before the coordinates change, so the views can note their centre while the
            // design still has its old size.
            UpdateAllViews(nullptr, HINT_SAVE_CENTRE);
            pattern.scale *= factor;
            pattern.scale_pattern(factor, &record);
            // The statistics are worked out again from the scaled stitches. This also repaints the
            // views.
            OnStatistics();
            app_status_line().set_ready();
            show_pattern(app_status_line(), pattern);
        },
        UpdateHint::scaled(factor));
}

void CEmbroideryDoc::OnEnlarge() { rescale(1.2, tr("Enlarge"), tr("Enlarging pattern.")); }

// The double nearest to 1/1.2, so Reduce nearly reverses Enlarge (Undo reverses it exactly).
void CEmbroideryDoc::OnReduce() {
    rescale(0.8333333333333334, tr("Reduce"), tr("Reducing pattern."));
}

void CEmbroideryDoc::set_pick_mode(int mode) {
    pick_mode = mode;
    UpdateAllViews(nullptr, HINT_REPAINT);
}

void CEmbroideryDoc::set_edit_mode(int mode) {
    edit_mode = mode;
    UpdateAllViews(nullptr, HINT_REPAINT);
}

void CEmbroideryDoc::OnEditSelectAll() {
    pattern.select_all();
    // The box is measured after selecting, so it covers all that is now highlighted.
    UpdateAllViews(nullptr, UpdateHint::selection_box(pattern.selected_extents(pick_mode)));
    report_selection();
}

void CEmbroideryDoc::OnEditSelectNone() {
    // Measured before the selection is cleared: afterwards nothing is left to measure, and the
    // views still need the area where the highlighting was.
    const BoundingBox box = pattern.selected_extents(pick_mode);
    pattern.clear_selection();
    UpdateAllViews(nullptr, UpdateHint::selection_box(box));
    report_selection();
}

void CEmbroideryDoc::report_selection(int count) {
    // A negative count means "not known" and has the design counted; a caller that knows the
    // number passes it and saves the pass.
    const int n = count < 0 ? pattern.count_selected() : count;
    show_status_message(n == 0   ? tr("No stitches selected")
                        : n == 1 ? tr("1 stitch selected")
                                 : tr("%n stitches selected", nullptr, n));
}

void CEmbroideryDoc::OnEditCopy() {
    ScopedPattern clip;
    copy_selected_blocks(pattern, *clip);
    // The clip is moved, not copied, so it must not be used after this.
    put_design_on_clipboard(std::move(clip));
}

void CEmbroideryDoc::OnEditCut() {
    run_edit(tr("Cut"), [&](EditRecord& record) {
        // The copy comes first, because the next line removes the entries it reads. It is not
        // given the record, so the clipboard is no part of what Undo is told about.
        OnEditCopy();
        pattern.delete_selected_stitches(&record);
    });
}

void CEmbroideryDoc::OnEditPaste() {
    // Declared here because clip may point into it: it has to outlive the paste below.
    ScopedPattern holder;
    const Pattern* clip = design_on_clipboard(holder);
    if (!clip) {
        show_status_message(tr("The clipboard holds no design to paste"));
        return;
    }
    // The function borrows clip by reference, so it must run before this method returns.
    run_edit(tr("Paste"), [&](EditRecord& record) { paste_blocks(pattern, *clip, &record); });
}

void CEmbroideryDoc::OnCenterDesign() {
    run_edit(tr("Center Design"), [&](EditRecord& record) { pattern.center_design(&record); });
}

// A block beyond the colour table (only an edit makes one) gets its colour first.
bool CEmbroideryDoc::has_thread(int block) {
    // With 3 colours and 5 blocks, block 1 is true at once, block 4 first has the colour table
    // completed, and block 5 is false. So this question can change the design.
    if (block < 0) return false;
    if (block < pattern.color_count) return true;
    if (block >= color_block_count(pattern)) return false;
    complete_colors(pattern);
    return block < pattern.color_count;
}

bool CEmbroideryDoc::change_thread(int block, const ColorEntry& thread) {
    // Copies first: the texts given may be the entry's own, which the reallocation frees.
    const std::string description = thread.description ? thread.description : "";
    const std::string catalog = thread.catalog_number ? thread.catalog_number : "";
    // The step is non-zero when run_edit has recorded a change, and that becomes the result.
    const int step = run_edit(
        tr("Change Thread"),
        [&](EditRecord&) {
            // Asked before the reference c is taken, because completing the colours may move the
            // table.
            if (!has_thread(block)) return;
            ColorEntry& c = pattern.colors[block];
            c.rgb = thread.rgb;
            // The old text may be reallocated, so the returned pointer has to replace it.
            c.description = strrealloccopy(c.description, description.c_str());
            c.catalog_number = strrealloccopy(c.catalog_number, catalog.c_str());
        },
        UpdateHint::thread_changed(block));
    return step != 0;
}

void CEmbroideryDoc::OnChangeColor(int block) {
    if (!has_thread(block)) return;
    // This copies the pointers to the texts, not the texts. `changed` below therefore still refers
    // to the entry's own strings, which change_thread copies before it replaces them.
    const ColorEntry current = pattern.colors[block];
    const int32_t rgb = current.rgb;
    const QColor initial = rgb_to_qcolor(rgb);
    // Blocks count from 0 but are shown from 1: block 0 is titled "Thread 1".
    const QString title =
        tr("Thread %1: %2").arg(block + 1).arg(QString::fromLocal8Bit(current.description));
    const QColor chosen = run_color_dialog(initial, title);
    // An invalid colour means the dialog was cancelled; no edit is made then.
    if (!chosen.isValid()) return;
    ColorEntry changed = current;  // the texts stay: the user edits them in the thread list
    changed.rgb = qcolor_to_rgb(chosen);
    change_thread(block, changed);
}

// Selects the entries from first up to, but not including, end, in place of the old selection. The
// range is cut to the design: first -2 and end 5 select entries 0 to 4 and report 5.
void CEmbroideryDoc::select_entries(int first, int end) {
    if (first < 0) first = 0;
    if (end > pattern.stitch_count) end = pattern.stitch_count;
    // The old selection gets a hint of its own, since its box may lie far from the new one. With
    // nothing selected that repaint is spared.
    if (pattern.count_selected() > 0) {
        const BoundingBox old = pattern.selected_extents(pick_mode);
        pattern.clear_selection();
        UpdateAllViews(nullptr, UpdateHint::selection_box(old));
    }
    for (int i = first; i < end; ++i) pattern.stitchlist[i].selected = 1;
    UpdateAllViews(nullptr, UpdateHint::selection_box(pattern.selected_extents(pick_mode)));
    // For an empty range such as first 8, end 5 the difference is -3, which report_selection would
    // take for "not known"; the maximum turns it into 0.
    report_selection(std::max(end - first, 0));
}

bool CEmbroideryDoc::OnFileSave() {
    // A design from a format the program only reads (HUS) is saved under a new name.
    const FileFormat* format = format_for_path(GetPathName().toLocal8Bit().constData());
    // No path yet, an extension that belongs to no format, or a format that cannot be written all
    // lead to Save As.
    if (GetPathName().isEmpty() || !format || !format->writable()) return OnFileSaveAs();
    return DoSave(GetPathName());
}

// The file Save As writes, whose extension chooses the format: a name whose extension is a
// format's follows it; any other gets the extension of the type chosen in the dialog, or of
// `own` when that type lists several. Empty when the user would rather not replace the file.
static QString path_of_chosen_type(const FileDialogAnswer& answer, const QString& filter,
                                   const FileFormat& own) {
    // The suffix is what follows the last dot, so in "my.rose" it is "rose"; as that is no format,
    // the name goes on to get an extension.
    if (find_format(QFileInfo(answer.path).suffix().toStdString())) return answer.path;
    const char* extension = own.extension;
    const QStringList patterns = filter_patterns(filter, answer.filter);
    // A type with one pattern such as "*.dst" yields "dst". The entry for all files yields "*",
    // which finds no format, so the design's own extension stays.
    if (patterns.size() == 1 && patterns[0].startsWith(QLatin1String("*."))) {
        const FileFormat* chosen = find_format(patterns[0].mid(2).toStdString());
        if (chosen && chosen->writable()) extension = chosen->extension;
    }
    // The extension is added, not exchanged: "rose.v2" becomes "rose.v2.csv".
    const QString path = answer.path + QLatin1Char('.') + QLatin1String(extension);
    // The dialog asked about the name as typed, not about this one.
    if (QFileInfo::exists(path)) {
        MessageBoxRequest request;
        request.caption = QString::fromLatin1(kAppTitle);
        request.text = CEmbroideryDoc::tr("%1 already exists.\nDo you want to replace it?")
                           .arg(QFileInfo(path).fileName());
        request.buttons = MessageBoxButtons::YesNo;
        request.icon = MessageBoxIcon::Warning;
        // Anything but Yes gives an empty path, which OnFileSaveAs treats as a cancelled save.
        if (show_message_box(request) != MessageBoxResult::Yes) return QString();
    }
    return path;
}

bool CEmbroideryDoc::OnFileSaveAs() {
    // Proposed: the design's own name and format (CSV for a new design, or one from a format
    // the program does not write), beside the file it came from.
    const FileFormat* own = format_for_path(GetPathName().toLocal8Bit().constData());
    if (GetPathName().isEmpty() || !own || !own->writable()) own = &file_format("csv");
    const QFileInfo file(GetPathName());
    // completeBaseName drops only the last extension, so "rose.v2.dst" proposes the name
    // "rose.v2".
    const QString name = GetPathName().isEmpty() ? GetTitle() : file.completeBaseName();
    FileDialogRequest request;
    request.save = true;
    request.filter = design_file_filter(FilterFor::Saving);
    request.default_suffix = QLatin1String(own->extension);
    request.selected_filter = QLatin1String(own->list.dialog_name);
    request.proposed_path = (GetPathName().isEmpty() ? QDir() : file.dir())
                                .filePath(name + QLatin1Char('.') + request.default_suffix);
    const FileDialogAnswer answer = run_file_dialog(request);
    if (answer.path.isEmpty()) return false;
    // From here on the path may differ from the one the dialog returned, so answer.path must not
    // be used for saving.
    const QString path = path_of_chosen_type(answer, request.filter, *own);
    if (path.isEmpty()) return false;
    // A failed save keeps the old name, so the title never names a file that was not written.
    if (!DoSave(path)) return false;
    SetPathName(path);
    return true;
}

// True means that the id belongs to the document, not that the command succeeded: a cancelled Save
// As returns true as well. False leaves the id to the caller.
bool CEmbroideryDoc::OnCommand(int id) {
    switch (id) {
        case ID_CLEAR_TEXT:
            OnClearText();
            return true;
        case ID_STATISTICS:
            OnStatistics();
            return true;
        case ID_ANALYZE:
            OnAnalyze();
            return true;
        case ID_ENLARGE:
            OnEnlarge();
            return true;
        case ID_REDUCE:
            OnReduce();
            return true;
        case ID_POINTS_MODE:
            set_pick_mode(POINTS_MODE);
            return true;
        case ID_LINES_MODE:
            set_pick_mode(LINES_MODE);
            return true;
        case ID_SELECT_MODE:
            set_edit_mode(SELECT_MODE);
            return true;
        case ID_MOVE_MODE:
            set_edit_mode(MOVE_MODE);
            return true;
        case ID_INSERT_MODE:
            set_edit_mode(INSERT_MODE);
            return true;
        case ID_DELETE_MODE:
            set_edit_mode(DELETE_MODE);
            return true;
        case ID_EDIT_UNDO:
            OnEditUndo();
            return true;
        case ID_EDIT_REDO:
            OnEditRedo();
            return true;
        case ID_EDIT_SELECT_ALL:
            OnEditSelectAll();
            return true;
        case ID_EDIT_SELECT_NONE:
            OnEditSelectNone();
            return true;
        case ID_EDIT_COPY:
            OnEditCopy();
            return true;
        case ID_EDIT_CUT:
            OnEditCut();
            return true;
        case ID_EDIT_PASTE:
            // Asked again here, as the clipboard may have changed since the menu was updated. With
            // no design on it the command does nothing, yet counts as handled.
            if (clipboard_has_design()) OnEditPaste();
            return true;
        case ID_FILE_SAVE:
            OnFileSave();
            return true;
        case ID_FILE_SAVE_AS:
            OnFileSaveAs();
            return true;
        case ID_CENTER_DESIGN:
            OnCenterDesign();
            return true;
        case ID_ROTATE_LEFT:
            // Angles count positive to the left, so turning right is -90.
            rotate(90);
            return true;
        case ID_ROTATE_RIGHT:
            rotate(-90);
            return true;
        case ID_ROTATE_180:
            rotate(180);
            return true;
        case ID_MIRROR_HORIZONTAL:
            mirror(MIRROR_HORIZONTAL);
            return true;
        case ID_MIRROR_VERTICAL:
            mirror(MIRROR_VERTICAL);
            return true;
        case ID_FIRST_STITCH_TO_ORIGIN:
            first_stitch_to_origin();
            return true;
        case ID_MERGE_SAME_COLORS:
            merge_same_colors();
            return true;
        default:
            return false;
    }
}

// Sets only the fields of state that depend on the design or its modes and leaves the others as
// the caller filled them. False means that the id is not the document's.
bool CEmbroideryDoc::OnUpdateCommand(int id, CommandState& state) {
    switch (id) {
        case ID_POINTS_MODE:
            // The pick modes, like the edit modes below, compare one variable with different
            // values, so checking one item unchecks the others in its group.
            state.checked = pick_mode == POINTS_MODE;
            return true;
        case ID_LINES_MODE:
            state.checked = pick_mode == LINES_MODE;
            return true;
        case ID_SELECT_MODE:
            state.checked = edit_mode == SELECT_MODE;
            return true;
        case ID_MOVE_MODE:
            state.checked = edit_mode == MOVE_MODE;
            return true;
        case ID_INSERT_MODE:
            state.checked = edit_mode == INSERT_MODE;
            return true;
        case ID_DELETE_MODE:
            state.checked = edit_mode == DELETE_MODE;
            return true;
        case ID_EDIT_PASTE:
            // Cheap enough for each menu update, because the answer is kept until the clipboard
            // changes.
            state.enabled = clipboard_has_design();
            return true;
        case ID_EDIT_UNDO:
            state.enabled = history_.can_undo();
            // The text gains the name of the step, as in "&Undo Cut", where the ampersand marks
            // the shortcut letter. With nothing to undo the caller's text stays.
            if (state.enabled)
                state.text =
                    tr("&Undo %1").arg(QString::fromStdString(history_.undo_name())).toStdString();
            return true;
        case ID_EDIT_REDO:
            state.enabled = history_.can_redo();
            if (state.enabled)
                state.text =
                    tr("&Redo %1").arg(QString::fromStdString(history_.redo_name())).toStdString();
            return true;
        case ID_EDIT_SELECT_ALL:
        case ID_EDIT_SELECT_NONE:
            state.enabled = pattern.stitch_count > 0;
            return true;
        // The dialogs' commands (Resize, Rotate by Angle, Remove Short Stitches) are the main
        // frame's; whether they can run is the design's.
        case ID_ROTATE_LEFT:
        case ID_ROTATE_RIGHT:
        case ID_ROTATE_180:
        case ID_ROTATE_ANGLE:
        case ID_MIRROR_HORIZONTAL:
        case ID_MIRROR_VERTICAL:
        case ID_RESIZE:
        case ID_FIRST_STITCH_TO_ORIGIN:
        case ID_REMOVE_SHORT_STITCHES:
            state.enabled = can_transform();
            return true;
        case ID_MERGE_SAME_COLORS:
            // With a single colour block there is no second one to merge it with.
            state.enabled = can_transform() && color_block_count(pattern) > 1;
            return true;
        // These are known here but have no condition, so state is left untouched.
        case ID_CLEAR_TEXT:
        case ID_STATISTICS:
        case ID_ANALYZE:
        case ID_ENLARGE:
        case ID_REDUCE:
        case ID_EDIT_COPY:
        case ID_EDIT_CUT:
        case ID_FILE_SAVE:
        case ID_FILE_SAVE_AS:
            return true;
        default:
            return false;
    }
}

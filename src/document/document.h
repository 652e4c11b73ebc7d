// One open design: its Pattern, the pick and edit modes the view's mouse handling reads,
// the history of its edits (Undo, Redo), and the commands that act on the whole design (text,
// statistics, analysis, scaling, modes, selection, clipboard, saving). Opening and saving run
// the format dispatch.
#pragma once

#include <QString>
#include <functional>

#include "formats/dispatch.h"
#include "pattern/edit_history.h"
#include "pattern/hoop_fit.h"
#include "pattern/pattern.h"
#include "pattern/transform.h"
#include "platform/command_target.h"
#include "platform/document_base.h"

// What a left-button action in the view does.
enum EditMode { SELECT_MODE = 10, MOVE_MODE = 15, INSERT_MODE = 20, DELETE_MODE = 25 };

// The box a design's failed open or save shows: a warning with the program's title.
void show_design_warning(const std::string& text);

struct DocTemplate;

class CEmbroideryDoc : public DocumentBase, public DocumentHooks, public CommandTarget {
    Q_OBJECT

public:
    explicit CEmbroideryDoc(const DocTemplate* doc_template = nullptr, QObject* parent = nullptr);
    ~CEmbroideryDoc() override;

    // The template that made the document (names new documents; may be null in tests).
    const DocTemplate* doc_template() const { return template_; }

    // Framework steps.
    void DeleteContents();
    // The first call in the life of the process refuses, so start-up opens no window.
    bool OnNewDocument();
    bool OnOpenDocument(const QString& path);
    // Takes `design`, read from `path` elsewhere (on the loader's worker thread), as the one
    // this document opened, and ends the opening sequence as OnOpenDocument does; `design`
    // is left with the document's former, emptied pattern.
    void adopt_design(const QString& path, Pattern& design);
    bool OnSaveDocument(const QString& path);
    // Saves to `path`; false (and still modified) when the writer failed.
    bool DoSave(const QString& path);
    // Asks whether to save a modified design before it closes: true when it may close.
    bool SaveModified();

    // ---- Edits (document_history.cpp). Every change to the design is one step of the
    // document's history, made here (docs/architecture.md, "How an edit travels"):
    //
    //     doc.run_edit(tr("Center Design"), [&](EditRecord& record) {
    //         doc.pattern.move_selection(dx, dy, POINTS_MODE, &record);
    //     });
    //
    // `change` edits `pattern`: its stitch entries through the Pattern operations given
    // `record` (or record.change_stitches, or record.save_positions before moving every entry
    // in place); the current stitch, the selection, the scale, the colours, the variables and
    // the message log may change any way. `name` is the step's in the Edit menu ("Undo Center
    // Design"), in the shown language. Then every view gets `hint`, and the modified flag follows
    // the history. Returns the step's number, or 0 when nothing but the current stitch or the
    // selection changed (no step, no hint).
    using EditChange = std::function<void(EditRecord& record)>;
    int run_edit(const QString& name, const EditChange& change,
                 const UpdateHint& hint = HINT_PATTERN_CHANGED);
    // Adds `change` to step `step` while it is still the newest one, done and unsaved (the
    // delete sweep: one step however many entries the mouse passes), renaming it `name`;
    // otherwise runs it as a step of its own. Returns the step's number.
    int continue_edit(int step, const QString& name, const EditChange& change,
                      const UpdateHint& hint = HINT_PATTERN_CHANGED);
    void OnEditUndo();
    void OnEditRedo();
    const EditHistory& history() const { return history_; }

    // Commands.
    void OnClearText();
    void OnStatistics();
    void OnAnalyze();
    void OnEnlarge();
    void OnReduce();
    void set_pick_mode(int mode);
    void set_edit_mode(int mode);
    void OnEditSelectAll();
    void OnEditSelectNone();
    // The message pane says how many entries are selected ("312 stitches selected"); the
    // count is taken unless given.
    void report_selection(int count = -1);
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    // Moves the design so that its extents are centred on the origin (the hoop's centre).
    void OnCenterDesign();

    // ---- Turning, mirroring, resizing, moving and the colour order (document_transform.cpp).
    // Each is one step; the geometric ones act on the selection when there is one, else on the
    // whole design. The message pane says what each did. False (or 0) when nothing changed.
    bool rotate(double degrees);
    bool mirror(MirrorAxis axis);
    bool resize(double fx, double fy);
    bool first_stitch_to_origin();
    bool rotate_to_fit(const HoopSize& hoop);
    int merge_same_colors();
    int remove_short_stitches(double min_length_mm);
    bool move_block(int block, int to);
    bool delete_block(int block);
    // The design has stitches these edits may change (not a stand-in's).
    bool can_transform() const;
    // Changes the thread of colour block `block`: its colour, description and catalogue
    // number, copied from `thread`. An edit like any other: HINT_THREAD_CHANGED marks the
    // design modified and every view and the thread list follow. False for a block the
    // design does not have, or when nothing changes.
    bool change_thread(int block, const ColorEntry& thread);
    // Asks for a new colour for block `block` (the colour dialog), then change_thread.
    void OnChangeColor(int block);
    // Selects entries first .. end - 1 (a colour block) in place of the selection.
    void select_entries(int first, int end);
    bool OnFileSave();
    bool OnFileSaveAs();

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // DocumentHooks for the opening and saving sequences.
    void delete_contents() override { DeleteContents(); }
    void repaint_all_views() override;
    void set_modified_flag(bool modified) override { SetModifiedFlag(modified); }
    void message_box(const std::string& text) override;

    // Lets a test start over as if the process had just started.
    static void reset_first_new_for_testing();

    Pattern pattern;
    int pick_mode = LINES_MODE;
    int edit_mode = SELECT_MODE;

signals:
    // A path was opened or saved under; the application adds it to the recent files.
    void pathUsed(const QString& path);

protected:
    // Whatever edit changed the stitches, the design panes follow it.
    void OnUpdatingViews(const UpdateHint& hint) override;

private:
    void rescale(double factor, const QString& name, const QString& status_text);
    void step_history(bool forward);
    void follow_history();
    // Whether block `block` has its entry in the colour table, giving it one if it has none.
    bool has_thread(int block);

    const DocTemplate* template_;
    EditHistory history_;
};

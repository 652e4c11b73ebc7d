// The document half of document/view: a registry of the windows that show one document,
// the broadcast that tells all of them about a change, the modified flag, the path and the
// title. Views implement DocumentView; the document never owns them.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

#include "pattern/pattern.h"

// What UpdateAllViews tells the views: the only channel from a document to its views.
enum ViewHint {
    HINT_REPAINT = 0,          // redraw everything
    HINT_SCALED = 1,           // carries the factor; after HINT_SAVE_CENTRE
    HINT_SELECTION_BOX = 2,    // carries the box in mm; repaint that area only
    HINT_STITCH_MARKER = 3,    // carries the stitch index; repaint its marker
    HINT_SAVE_CENTRE = 4,      // remember the design point under the window centre
    HINT_PATTERN_CHANGED = 6,  // stitches added, removed, moved or retyped
    HINT_THREAD_CHANGED = 7,   // carries the block index; its colour or texts changed
};

// A hint with the one value it carries. A hint that carries nothing converts from its
// ViewHint, so `UpdateAllViews(nullptr, HINT_REPAINT)` reads as it always did.
struct UpdateHint {
    ViewHint kind = HINT_REPAINT;
    double factor = 1.0;  // HINT_SCALED: every position was multiplied by it
    BoundingBox box;      // HINT_SELECTION_BOX: the area to repaint, in mm
    int index = -1;       // HINT_STITCH_MARKER: the stitch; HINT_THREAD_CHANGED: the block

    UpdateHint(ViewHint hint = HINT_REPAINT) : kind(hint) {}

    static UpdateHint scaled(double factor);
    static UpdateHint selection_box(const BoundingBox& box);
    static UpdateHint stitch_marker(int index);
    static UpdateHint thread_changed(int block);
};

class DocumentView {
public:
    virtual ~DocumentView() = default;
    // `sender` is the view that caused the change, or nullptr; `hint` says what changed.
    virtual void OnUpdate(DocumentView* sender, const UpdateHint& hint) = 0;
    // A window on the document keeps it open; a panel that only follows the active document
    // (the thread list) does not, so the document closes with its last window.
    virtual bool keeps_document_open() const { return true; }
};

class DocumentBase : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void AddView(DocumentView* view);
    // Emits lastViewRemoved when no view that keeps the document open remains.
    void RemoveView(DocumentView* view);
    const std::vector<DocumentView*>& views() const { return views_; }

    // Tells every view but `sender` (all of them when it is nullptr).
    void UpdateAllViews(DocumentView* sender, const UpdateHint& hint = HINT_REPAINT);

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true);

    const QString& GetPathName() const { return path_; }
    void SetPathName(const QString& path);  // also sets the title to the file name
    const QString& GetTitle() const { return title_; }
    void SetTitle(const QString& title);

signals:
    void modifiedChanged(bool modified);
    void titleChanged();
    // After a broadcast; the main frame refreshes its command states from it.
    void updated(ViewHint hint);
    // The last view went away: the document's life is over.
    void lastViewRemoved();

protected:
    // Runs before the views are told; a document can react to its own hints here.
    virtual void OnUpdatingViews(const UpdateHint& /*hint*/) {}

private:
    std::vector<DocumentView*> views_;
    bool modified_ = false;
    QString path_;
    QString title_;
};

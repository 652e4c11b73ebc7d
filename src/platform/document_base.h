// The document half of document/view: a registry of the windows that show one document,
// the broadcast that tells all of them about a change, the modified flag, the path and the
// title. Views implement DocumentView; the document never owns them.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

// What UpdateAllViews tells the views: the only channel from a document to its views.
enum ViewHint {
    HINT_REPAINT = 0,          // redraw everything (also any value not listed)
    HINT_SCALED = 1,           // pHint: double* factor; after HINT_SAVE_CENTRE
    HINT_SELECTION_BOX = 2,    // pHint: BoundingBox* in mm; repaint that area only
    HINT_STITCH_MARKER = 3,    // pHint: stitch index cast to a pointer; repaint its marker
    HINT_SAVE_CENTRE = 4,      // remember the design point under the window centre
    HINT_PATTERN_CHANGED = 6,  // stitches added, removed, moved or retyped
    HINT_THREAD_CHANGED = 7,   // pHint: block index cast to a pointer; its colour or texts changed
};

class DocumentView {
public:
    virtual ~DocumentView() = default;
    // `sender` is the view that caused the change, or nullptr; `hint` (a ViewHint) says what
    // changed and `pHint` carries the hint's object, if any.
    virtual void OnUpdate(DocumentView* sender, int hint, void* pHint) = 0;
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
    void UpdateAllViews(DocumentView* sender, int hint = 0, void* pHint = nullptr);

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
    void updated(int hint);
    // The last view went away: the document's life is over.
    void lastViewRemoved();

protected:
    // Runs before the views are told; a document can react to its own hints here.
    virtual void OnUpdatingViews(int /*hint*/) {}

private:
    std::vector<DocumentView*> views_;
    bool modified_ = false;
    QString path_;
    QString title_;
};

/*
 * Keeps a list of views without duplicates and broadcasts changes to them in the order they were
 * added. A change passes first through the document's own OnUpdatingViews, then to the views, then
 * out as the updated signal, so a slot directly connected to that signal runs after the views have
 * reacted. The modified flag and the title emit their signals only when the value differs from the
 * stored one.
 */
#include "platform/document_base.h"

#include <QFileInfo>
#include <algorithm>

void DocumentBase::AddView(DocumentView* view) {
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void DocumentBase::RemoveView(DocumentView* view) {
    auto it = std::find(views_.begin(), views_.end(), view);
    if (it == views_.end()) return;
    views_.erase(it);
    // The view is called after it has left the list, so it must still be alive. Removing a panel
    // that doesn't hold the document open emits nothing, even if the list is now empty.
    if (!view->keeps_document_open()) return;
    if (std::none_of(views_.begin(), views_.end(),
                     [](DocumentView* v) { return v->keeps_document_open(); }))
        emit lastViewRemoved();
}

UpdateHint UpdateHint::scaled(double factor) {
    UpdateHint hint(HINT_SCALED);
    hint.factor = factor;
    return hint;
}

UpdateHint UpdateHint::selection_box(const BoundingBox& box) {
    UpdateHint hint(HINT_SELECTION_BOX);
    hint.box = box;
    return hint;
}

UpdateHint UpdateHint::stitch_marker(int index) {
    UpdateHint hint(HINT_STITCH_MARKER);
    hint.index = index;
    return hint;
}

UpdateHint UpdateHint::thread_changed(int block) {
    UpdateHint hint(HINT_THREAD_CHANGED);
    hint.index = block;
    return hint;
}

void DocumentBase::UpdateAllViews(DocumentView* sender, const UpdateHint& hint) {
    OnUpdatingViews(hint);
    // A view may close itself in OnUpdate; iterate over a copy.
    const std::vector<DocumentView*> views = views_;
    for (DocumentView* view : views) {
        if (view != sender) view->OnUpdate(sender, hint);
    }
    emit updated(hint.kind);
}

void DocumentBase::SetModifiedFlag(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void DocumentBase::SetPathName(const QString& path) {
    path_ = path;
    SetTitle(QFileInfo(path).fileName());
}

void DocumentBase::SetTitle(const QString& title) {
    if (title_ == title) return;
    title_ = title;
    emit titleChanged();
}

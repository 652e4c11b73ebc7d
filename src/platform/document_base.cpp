/*
 * Keeps the views of a document, broadcasts changes to them, and reports changes of state by
 * signals.
 */
#include "platform/document_base.h"

#include <QFileInfo>
#include <algorithm>

void DocumentBase::AddView(DocumentView* view) {
    // Adding a view twice has no effect, so a broadcast reaches it once.
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void DocumentBase::RemoveView(DocumentView* view) {
    auto it = std::find(views_.begin(), views_.end(), view);
    if (it == views_.end()) return;
    views_.erase(it);
    // The view is still called here, after its removal, so it must be alive. Removing a mere panel
    // ends nothing.
    if (!view->keeps_document_open()) return;
    if (std::none_of(views_.begin(), views_.end(),
                     [](DocumentView* v) { return v->keeps_document_open(); }))
        emit lastViewRemoved();
}

void DocumentBase::UpdateAllViews(DocumentView* sender, int hint, void* pHint) {
    OnUpdatingViews(hint);
    // A view may close itself in OnUpdate; iterate over a copy.
    const std::vector<DocumentView*> views = views_;
    for (DocumentView* view : views) {
        if (view != sender) view->OnUpdate(sender, hint, pHint);
    }
    emit updated(hint);
}

void DocumentBase::SetModifiedFlag(bool modified) {
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void DocumentBase::SetPathName(const QString& path) {
    path_ = path;
    // Moving from a/x.pes to b/x.pes leaves the title x.pes, so titleChanged is not emitted.
    SetTitle(QFileInfo(path).fileName());
}

void DocumentBase::SetTitle(const QString& title) {
    if (title_ == title) return;
    title_ = title;
    emit titleChanged();
}

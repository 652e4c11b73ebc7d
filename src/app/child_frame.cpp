/*
 * An MDI window that shows one document in one pane or in two side by side. The splitter holds the
 * panes, views_ lists them from left to right, and active_view_ follows the focus signal each view
 * sends. Menu commands come in through OnCommand(), which splits, unsplits or steps between panes,
 * while the document's signals keep the title current. The constructor creates the first pane but
 * doesn't initialise it, so OnInitialUpdate() has to be called afterwards.
 */
#include "app/child_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QSplitter>
#include <algorithm>

#include "document/doc_template.h"
#include "document/document.h"
#include "res/commands.h"
#include "view/view.h"

CChildFrame::CChildFrame(CEmbroideryDoc* document, IdleDrawingQueue* idle_queue,
                         const HoopChoice* hoop, const DisplayChoice* display, QWidget* parent)
    : QMdiSubWindow(parent),
      document_(document),
      idle_queue_(idle_queue),
      hoop_(hoop),
      display_(display),
      splitter_(new QSplitter(Qt::Horizontal, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    const DocTemplate* t = document->doc_template();
    // A document without a template gets the DST icon too.
    setWindowIcon(QIcon(t && t->resource == 131 ? QStringLiteral(":/icons/doc_csv.svg")
                                                : QStringLiteral(":/icons/doc_dst.svg")));
    // File > Close has Ctrl+W; the window menu's Close keeps Ctrl+F4 alone, so the key closes
    // the design instead of being ambiguous.
    if (QMenu* menu = systemMenu()) {
        for (QAction* action : menu->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W))) action->setShortcuts(keys);
        }
    }
    splitter_->setChildrenCollapsible(false);
    splitter_->setHandleWidth(6);
    setWidget(splitter_);
    add_view();
    connect(document_, &DocumentBase::titleChanged, this, &CChildFrame::update_title);
    connect(document_, &DocumentBase::modifiedChanged, this, &CChildFrame::update_title);
    update_title();
}

CEmbroideryView* CChildFrame::add_view() {
    auto* view = new CEmbroideryView(document_, idle_queue_, hoop_, display_, splitter_);
    view->setMinimumSize(10, 10);
    splitter_->addWidget(view);
    views_.push_back(view);
    // The first pane counts as active before any view has had the focus; a later one becomes
    // active only through its focused signal.
    if (!active_view_) active_view_ = view;
    connect(view, &CEmbroideryView::focused, this, [this](CEmbroideryView* v) {
        active_view_ = v;
        emit viewActivated(v);
    });
    return view;
}

CEmbroideryView* CChildFrame::active_view() const {
    if (active_view_) return active_view_;
    return views_.empty() ? nullptr : views_.front();
}

void CChildFrame::OnInitialUpdate() {
    // The view_ready test makes repeated calls harmless to panes that are already initialised,
    // such as one added by OnWindowSplit().
    for (CEmbroideryView* view : views_)
        if (!view->view_ready) view->OnInitialUpdate();
}

void CChildFrame::OnWindowSplit() {
    if (views_.size() == 1) {
        CEmbroideryView* view = add_view();
        const int half = std::max(10, splitter_->width() / 2);
        // The two sizes need not add up to the splitter's width, since QSplitter shares out any
        // difference in proportion. Equal numbers therefore mean equal panes.
        splitter_->setSizes({half, half});
        splitter_->refresh();
        view->show();
        view->OnInitialUpdate();
        // The first pane became narrower: it follows as a resize would.
        views_.front()->update_content_size();
        view->setFocus();
        return;
    }
    // With two panes the command removes the right one, even if it is the active one. It leaves
    // views_ and active_view_ before the delete, so neither still refers to it while it is being
    // destroyed.
    CEmbroideryView* second = views_.back();
    views_.pop_back();
    if (active_view_ == second) active_view_ = views_.front();
    delete second;
    views_.front()->setFocus();
}

void CChildFrame::activate_next_pane(int step) {
    if (views_.size() < 2) return;
    auto it = std::find(views_.begin(), views_.end(), active_view());
    int index = it == views_.end() ? 0 : static_cast<int>(it - views_.begin());
    const int n = static_cast<int>(views_.size());
    // In C++ the remainder of a negative number is negative, hence the added n. From pane 0 of 2
    // with step -1: -1 % 2 is -1, plus 2 is 1, so the step wraps round to the last pane.
    views_[((index + step) % n + n) % n]->setFocus();
}

void CChildFrame::set_title_suffix(const QString& suffix) {
    title_suffix_ = suffix;
    update_title();
}

void CChildFrame::update_title() {
    // Qt replaces the [*] with its modified mark, or with nothing, according to
    // setWindowModified().
    setWindowTitle(document_->GetTitle() + title_suffix_ + QStringLiteral("[*]"));
    setWindowModified(document_->IsModified());
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // Only the last window of a document asks: the others close without losing anything.
    if (!save_checked_ && is_last_window() && !document_->SaveModified()) {
        // SaveModified() returned false, so the window stays open and closed_ stays unset.
        event->ignore();
        return;
    }
    // Set before the deferred deletion that WA_DeleteOnClose brings. If two windows of a document
    // close in quick succession, the second then knows it is the last and asks about saving.
    closed_ = true;
    QMdiSubWindow::closeEvent(event);
}

bool CChildFrame::is_last_window() const {
    // A closed frame lingers until its deferred deletion; it no longer counts.
    for (DocumentView* v : document_->views()) {
        auto* view = dynamic_cast<CEmbroideryView*>(v);
        if (!view) continue;
        // A view's direct parent is the splitter, so the frame is found by climbing. The loop ends
        // at a CChildFrame or at null, which makes the static_cast below valid.
        QWidget* w = view->parentWidget();
        while (w && !qobject_cast<CChildFrame*>(w)) w = w->parentWidget();
        auto* frame = static_cast<CChildFrame*>(w);
        if (frame && frame != this && !frame->closed_) return false;
    }
    return true;
}

bool CChildFrame::OnCommand(int id) {
    switch (id) {
        case ID_WINDOW_SPLIT:
            OnWindowSplit();
            return true;
        case ID_NEXT_PANE:
            activate_next_pane(1);
            return true;
        case ID_PREV_PANE:
            activate_next_pane(-1);
            return true;
        default:
            return false;
    }
}

// The result says whether this frame knows the command; whether it can be used now goes into
// state.enabled.
bool CChildFrame::OnUpdateCommand(int id, CommandState& state) {
    switch (id) {
        case ID_WINDOW_SPLIT:
            return true;
        case ID_NEXT_PANE:
        case ID_PREV_PANE:
            // Matches activate_next_pane(), which does nothing with fewer than two panes.
            state.enabled = views_.size() > 1;
            return true;
        default:
            return false;
    }
}

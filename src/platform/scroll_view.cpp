/*
 * Keeps the scroll bars in step with the content size and the visible area. Both a new content
 * size and a resize recompute the ranges.
 */
#include "platform/scroll_view.h"

#include <QScrollBar>
#include <algorithm>

ScrollView::ScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ScrollView::SetScrollSizes(int width, int height) {
    total_ = QSize(std::max(0, width), std::max(0, height));
    update_ranges();
}

QPoint ScrollView::GetScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void ScrollView::ScrollToPosition(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void ScrollView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Ranges come first, so OnSize can scroll within the new limits.
    update_ranges();
    OnSize();
}

void ScrollView::update_ranges() {
    const QSize visible = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Content 1000 wide in a window of 300 scrolls from 0 to 700; content that fits gets an empty
    // range, which hides the bar.
    h->setRange(0, std::max(0, total_.width() - visible.width()));
    v->setRange(0, std::max(0, total_.height() - visible.height()));
    h->setPageStep(std::max(1, visible.width()));
    v->setPageStep(std::max(1, visible.height()));
    // The minimum of 1 keeps the arrows working for content under 100 pixels.
    h->setSingleStep(std::max(1, total_.width() / 100));
    v->setSingleStep(std::max(1, total_.height() / 100));
}

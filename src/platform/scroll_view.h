// A scrolling window whose owner gives the total size of its content in pixels and reads
// the scroll position; the bars appear only when the content is larger than the window.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>

class ScrollView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ScrollView(QWidget* parent = nullptr);

    // Total content size; a line step is a hundredth of it, a page step one window.
    void SetScrollSizes(int width, int height);
    QSize GetTotalSize() const { return total_; }
    QPoint GetScrollPosition() const;
    // Limited to the scroll range.
    void ScrollToPosition(QPoint position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // After the window (its visible area) changed size and the ranges were updated.
    virtual void OnSize() {}

private:
    void update_ranges();

    QSize total_;
};

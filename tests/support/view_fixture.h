// A document shown in a fitted design view, and where a user points in it as the mouse tests
// do: at a design point, at an entry, at the middle of the line into an entry (where lines
// mode picks it), and a left-button drag from one pixel to another.
#pragma once

#include <QPoint>
#include <QtTest>
#include <memory>

#include "document/document.h"
#include "view/view.h"

struct ViewFixture {
    CEmbroideryDoc doc;
    std::unique_ptr<CEmbroideryView> view;

    // Shows the design (filled in first) in a 600 x 300 view, fitted as a new window is.
    void show_view() {
        view = std::make_unique<CEmbroideryView>(&doc);
        view->resize(600, 300);
        view->show();
        view->OnInitialUpdate();
    }
    Pattern& p() { return doc.pattern; }
    QWidget* port() { return view->viewport(); }
    QPoint at_mm(double x, double y) {
        const IntPoint c = view->design_to_client(x, y);
        return QPoint(c.x, c.y);
    }
    QPoint at_entry(int i) { return at_mm(p().stitchlist[i].x, p().stitchlist[i].y); }
    QPoint at_line(int i) {
        const StitchEntry &a = p().stitchlist[i - 1], &b = p().stitchlist[i];
        return at_mm((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    // Press, a move halfway, a move to the end, release.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(port(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(port(), (from + to) / 2);
        QTest::mouseMove(port(), to);
        QTest::mouseRelease(port(), Qt::LeftButton, Qt::NoModifier, to);
    }
};

// Mouse and keyboard editing: one state machine that every mouse and key handler of the view
// feeds, one function per event, the drag feedback (rubber band and dragged image, drawn over
// the design by the paint handler), and the right-button menu with its commands. The edits
// themselves are Pattern operations (pattern/editing.cpp), each run as one step of the
// document's history (run_edit), which ends it with UpdateAllViews, so all windows of the
// document follow. Navigation needs no edit and takes a shorter road: the wheel scrolls or,
// with Ctrl, zooms; the middle button pans.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/document.h"
#include "pattern/design_panes.h"
#include "pattern/thread_blocks.h"
#include "platform/status_bar_sink.h"
#include "report/status_line.h"
#include "res/commands.h"
#include "view/view.h"

namespace {

// Hint 3 for the entry's marker; nothing for an index outside the stitch list.
void marker_hint(CEmbroideryDoc& doc, int index) {
    if (index >= 0 && index < doc.pattern.stitch_count)
        doc.UpdateAllViews(nullptr, UpdateHint::stitch_marker(index));
}

// Hint 2 with the box of the selection as it is now.
void selection_hint(CEmbroideryDoc& doc) {
    doc.UpdateAllViews(nullptr,
                       UpdateHint::selection_box(doc.pattern.selected_extents(doc.pick_mode)));
}

// The tail of a click or double click that picked entry n (-1: none): it becomes current.
void picked(CEmbroideryDoc& doc, int n, bool add) {
    if (add) selection_hint(doc);
    if (n < 0) return;
    doc.pattern.current_stitch = n;
    marker_hint(doc, n);
    selection_hint(doc);
}

// The pane while entry n goes: "Delete stitch  5", with two blanks (the text always ended in
// a blank, and one more went before the number).
void say_deleting(int n) { show_status_message(CEmbroideryView::tr("Delete stitch  %1").arg(n)); }

// Delete mode's press and Delete Point: the entry nearest to `mm` goes, the one before it
// becomes current. Returns the step's number, 0 when nothing was near.
int delete_nearest(CEmbroideryDoc& doc, DesignPoint mm, const QString& name) {
    Pattern& p = doc.pattern;
    const int n = p.find_nearest_stitch(mm.x, mm.y, doc.pick_mode);
    if (n == -1) return 0;
    return doc.run_edit(name, [&](EditRecord& record) {
        say_deleting(n);
        p.delete_stitch(n, &record);
        p.current_stitch = std::max(n - 1, 0);
        show_pattern(app_status_line(), p);
    });
}

// The rectangle spanned by two client points, left <= right and top <= bottom.
IntRect spanned_rect(QPoint a, int x, int y) {
    return IntRect{std::min(a.x(), x), std::min(a.y(), y), std::max(a.x(), x), std::max(a.y(), y)};
}

// The four one-pixel edges of the rubber band frame inside `r` (right and bottom excluded).
QRegion frame_region(const IntRect& r) {
    if (r.width() <= 0 || r.height() <= 0) return QRegion();
    QRegion region(r.left, r.top, r.width(), 1);
    region += QRect(r.left, r.bottom - 1, r.width(), 1);
    region += QRect(r.left, r.top, 1, r.height());
    region += QRect(r.right - 1, r.top, 1, r.height());
    return region;
}

int mouse_flags(const QMouseEvent* event) {
    int flags = 0;
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (event->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

int view_key(int qt_key) {
    switch (qt_key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        default:
            return 0;
    }
}

}  // namespace

void CEmbroideryView::set_capture() {
    if (viewport()->isVisible()) viewport()->grabMouse();
}

void CEmbroideryView::release_capture() {
    if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
}

// Where a mouse event happened, as every event reads it: the client pixel, the design point,
// whether it is on the current stitch's marker (points mode only), and the selection box.
// The box costs a pass over the entries, so it is taken only by the events that read it, and
// always before they change anything.
struct CEmbroideryView::InputPoint {
    int x = 0, y = 0;
    DesignPoint mm;
    IntPoint current_px;
    bool on_current = false;
    const Pattern* pattern = nullptr;
    int pick = LINES_MODE;
    bool have_sel_box = false;
    BoundingBox sel_box_value;

    const BoundingBox& sel_box() {
        if (!have_sel_box) sel_box_value = pattern->selected_extents(pick);
        have_sel_box = true;
        return sel_box_value;
    }
    bool in_selection() { return sel_box().contains(mm.x, mm.y); }
};

CEmbroideryView::InputPoint CEmbroideryView::input_point(int x, int y) {
    const CEmbroideryDoc& doc = *GetDocument();
    const Pattern& p = doc.pattern;
    InputPoint at;
    at.x = x;
    at.y = y;
    at.mm = client_to_design(x, y);
    at.pattern = &p;
    at.pick = doc.pick_mode;
    if (p.current_stitch >= 0 && p.current_stitch < p.stitch_count && at.pick == POINTS_MODE) {
        const StitchEntry& c = p.stitchlist[p.current_stitch];
        at.current_px = design_to_client(c.x, c.y);
        at.on_current = x >= at.current_px.x - 10 && x < at.current_px.x + 10 &&
                        y >= at.current_px.y - 10 && y < at.current_px.y + 10;
    }
    return at;
}

void CEmbroideryView::handle_view_input(int event, int flags, int x, int y, int key) {
    InputPoint at = input_point(x, y);
    switch (event) {
        case CANCEL:
            cancel_drag();
            break;
        case KEY_DOWN:
            key_down(key);
            break;
        case LEFT_DOWN:
            left_down(at);
            break;
        case MOUSE_MOVE:
            mouse_move(at, flags);
            break;
        case LEFT_UP:
            left_up(at, flags);
            break;
        case LEFT_DOUBLE_CLICK:
            left_double_click(at, flags);
            break;
        case RIGHT_DOWN:
            right_down(x, y);
            break;
        default:  // RIGHT_UP and anything else: nothing
            break;
    }
}

void CEmbroideryView::cancel_drag() {
    // Escape with nothing dragged clears the selection.
    if (drag_state == DRAG_NONE) {
        GetDocument()->OnEditSelectNone();
        return;
    }
    if (drag_state == DRAG_RUBBER_BAND) draw_drag_rectangle(IntRect{}, false);
    if (drag_state == DRAG_POINT || drag_state == DRAG_SELECTION) {
        move_drag_image(0, 0, false);
        drag_image = QImage();
    }
    release_capture();
    drag_state = DRAG_NONE;
}

void CEmbroideryView::key_down(int key) {
    CEmbroideryDoc& doc = *GetDocument();
    Pattern& p = doc.pattern;
    const int mode = doc.edit_mode;
    if ((key == VK_LEFT || key == VK_RIGHT) && drag_state == DRAG_NONE) {
        marker_hint(doc, p.current_stitch);
        p.step_current_stitch(key == VK_LEFT ? -1 : 1);
        marker_hint(doc, p.current_stitch);
    }
    if (key == VK_BACK || key == VK_DELETE) {
        if ((mode == SELECT_MODE || mode == MOVE_MODE) && p.count_selected() > 0)
            doc.run_edit(CEmbroideryView::tr("Delete Stitches"),
                         [&](EditRecord& record) { p.delete_selected_stitches(&record); });
        if (mode == DELETE_MODE || mode == INSERT_MODE) {
            doc.run_edit(CEmbroideryView::tr("Delete Stitch"), [&](EditRecord& record) {
                if (p.delete_current_stitch(&record) && key == VK_BACK) p.current_stitch -= 1;
            });
        }
    }
    if (key == VK_INSERT && (mode == INSERT_MODE || mode == DELETE_MODE)) {
        if (p.current_stitch == 0) p.current_stitch = 1;
        doc.run_edit(CEmbroideryView::tr("Insert Stitch"),
                     [&](EditRecord& record) { p.insert_midpoint(p.current_stitch, &record); });
    }
}

void CEmbroideryView::left_down(InputPoint& at) {
    CEmbroideryDoc& doc = *GetDocument();
    const int mode = doc.edit_mode;
    if (mode == INSERT_MODE) {
        doc.run_edit(tr("Insert Stitch"), [&](EditRecord& record) {
            doc.pattern.insert_stitch_after_current(at.mm.x, at.mm.y, &record);
        });
        drag_state = DRAG_NONE;
    } else if (mode == DELETE_MODE) {
        // The whole sweep, press and moves, is one step.
        sweep_step = delete_nearest(doc, at.mm, tr("Delete Stitch"));
        set_capture();
        drag_state = DRAG_DELETE;
    } else if (mode == SELECT_MODE) {
        drag_state = DRAG_RUBBER_BAND;
        drag_moved = false;
        drag_start = QPoint(at.x, at.y);
        set_capture();
    } else if (mode == MOVE_MODE) {
        const IntPoint c = at.current_px;
        if (at.on_current)
            start_move_drag(DRAG_POINT, IntRect{c.x - 10, c.y - 10, c.x + 10, c.y + 10}, at);
        else if (at.in_selection())
            start_move_drag(DRAG_SELECTION, box_to_client(at.sel_box()), at);
    }
}

// The drag image is a copy of the window area `r` as it is on screen now, its right and
// bottom edges included so the copy shows the whole selection frame or marker. Only the
// visible part is copied: a zoomed-in selection can be far larger than the window.
void CEmbroideryView::start_move_drag(int state, const IntRect& r, const InputPoint& at) {
    drag_state = state;
    viewport()->setCursor(Qt::SizeAllCursor);
    drag_image = QImage();
    const QRect area = QRect(r.left, r.top, r.width() + 1, r.height() + 1) & viewport()->rect();
    if (area.width() > 0 && area.height() > 0) drag_image = viewport()->grab(area).toImage();
    drag_feedback.image_rect = area;
    drag_moved = false;
    drag_start = QPoint(at.x, at.y);
    set_capture();
}

void CEmbroideryView::mouse_move(InputPoint& at, int flags) {
    CEmbroideryDoc& doc = *GetDocument();
    Pattern& p = doc.pattern;
    bool size_all = false;
    if (drag_state == DRAG_DELETE) {
        const int n = p.find_nearest_stitch(at.mm.x, at.mm.y, doc.pick_mode);
        if (n != -1) {
            sweep_step = doc.continue_edit(
                sweep_step, tr("Delete Stitches"),
                [&](EditRecord& record) {
                    say_deleting(n);
                    p.delete_stitch(n, &record);
                    show_pattern(app_status_line(), p);
                },
                HINT_REPAINT);
        }
    } else if (drag_state == DRAG_RUBBER_BAND) {
        drag_moved = true;
        draw_drag_rectangle(spanned_rect(drag_start, at.x, at.y), true);
    } else if (drag_state == DRAG_POINT || drag_state == DRAG_SELECTION) {
        drag_moved = true;
        size_all = true;
        move_drag_image(at.x - drag_start.x(), at.y - drag_start.y(), true);
    } else if (drag_state == DRAG_NONE && doc.edit_mode == MOVE_MODE &&
               !(flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
        size_all = at.on_current || at.in_selection();
    }
    if (size_all)
        viewport()->setCursor(Qt::SizeAllCursor);
    else
        viewport()->unsetCursor();
}

void CEmbroideryView::left_up(InputPoint& at, int flags) {
    if (drag_state == DRAG_DELETE) {
        release_capture();
    } else if (drag_state == DRAG_RUBBER_BAND) {
        release_capture();
        finish_rubber_band(at, (flags & MK_CONTROL) != 0);
    } else if (drag_state == DRAG_POINT || drag_state == DRAG_SELECTION) {
        release_capture();
        if (drag_moved) finish_move_drag(at);
    }
    drag_state = DRAG_NONE;
}

// A rubber band selects what it spans; a click without a move selects the nearest entry.
void CEmbroideryView::finish_rubber_band(InputPoint& at, bool add) {
    CEmbroideryDoc& doc = *GetDocument();
    Pattern& p = doc.pattern;
    clear_old_selection(at, add);
    if (drag_moved) {
        draw_drag_rectangle(IntRect{}, false);
        p.select_in_box(client_rect_to_box(spanned_rect(drag_start, at.x, at.y)), doc.pick_mode);
        selection_hint(doc);
        doc.report_selection();
        return;
    }
    marker_hint(doc, p.current_stitch);
    const int n = p.find_nearest_stitch(at.mm.x, at.mm.y, doc.pick_mode);
    p.set_selected(n, 1);
    picked(doc, n, add);
    doc.report_selection();
}

void CEmbroideryView::finish_move_drag(InputPoint& at) {
    CEmbroideryDoc& doc = *GetDocument();
    Pattern& p = doc.pattern;
    move_drag_image(at.x - drag_start.x(), at.y - drag_start.y(), false);
    drag_image = QImage();
    const DesignPoint to = client_to_design(at.x, at.y);
    const DesignPoint from = client_to_design(drag_start.x(), drag_start.y());
    const double dx = to.x - from.x, dy = to.y - from.y;
    if (drag_state == DRAG_POINT) {
        doc.run_edit(tr("Move Stitch"),
                     [&](EditRecord& record) { p.move_stitch(p.current_stitch, dx, dy, &record); });
    } else {
        doc.run_edit(tr("Move Stitches"),
                     [&](EditRecord& record) { p.move_selection(dx, dy, doc.pick_mode, &record); });
    }
}

void CEmbroideryView::clear_old_selection(InputPoint& at, bool add) {
    CEmbroideryDoc& doc = *GetDocument();
    if (add || doc.pattern.count_selected() == 0) return;
    doc.UpdateAllViews(nullptr, UpdateHint::selection_box(at.sel_box()));
    doc.pattern.clear_selection();
}

void CEmbroideryView::left_double_click(InputPoint& at, int flags) {
    CEmbroideryDoc& doc = *GetDocument();
    Pattern& p = doc.pattern;
    if (doc.edit_mode != SELECT_MODE) return;
    release_capture();
    const bool add = (flags & MK_CONTROL) != 0;
    clear_old_selection(at, add);
    marker_hint(doc, p.current_stitch);
    const int n = p.find_nearest_stitch(at.mm.x, at.mm.y, doc.pick_mode);
    p.select_run(n);
    picked(doc, n, add);
    doc.report_selection();
    drag_state = DRAG_NONE;
}

void CEmbroideryView::right_down(int x, int y) {
    context_point = QPoint(x, y);
    show_context_menu(x, y);
}

void CEmbroideryView::show_context_menu(int x, int y) {
    QMenu menu(this);
    const struct {
        int id;
        const char* text;
    } items[] = {{ID_DELETE_POINT, QT_TR_NOOP("Delete Point")},
                 {ID_CONVERT_TO_JUMP, QT_TR_NOOP("Convert to Jump Stitch")},
                 {ID_CONVERT_TO_NORMAL, QT_TR_NOOP("Convert to Normal Stitch")},
                 {ID_CHANGE_COLOR, QT_TR_NOOP("Change Color")}};
    // Change Color offers the thread of the block of the entry under the cursor.
    const CEmbroideryDoc& doc = *GetDocument();
    const DesignPoint mm = client_to_design(x, y);
    const int n = doc.pattern.find_nearest_stitch(mm.x, mm.y, doc.pick_mode);
    std::vector<ThreadBlock> blocks;
    if (n >= 0) thread_blocks(doc.pattern, blocks);
    context_block_ = n >= 0 ? block_of_entry(blocks, n) : -1;
    for (const auto& item : items) {
        QAction* action = menu.addAction(tr(item.text));
        action->setData(item.id);
        if (item.id == ID_CHANGE_COLOR) action->setEnabled(context_block_ >= 0);
    }
    QPointer<CEmbroideryView> self(this);
    QAction* chosen = menu.exec(viewport()->mapToGlobal(QPoint(x, y)));
    if (self && chosen) OnCommand(chosen->data().toInt());
}

void CEmbroideryView::OnDeletePoint() {
    delete_nearest(*GetDocument(), client_to_design(context_point.x(), context_point.y()),
                   tr("Delete Stitch"));
}

static void convert_nearest(CEmbroideryView& view, QPoint at, int type, const QString& name) {
    CEmbroideryDoc* doc = view.GetDocument();
    const DesignPoint mm = view.client_to_design(at.x(), at.y());
    const int n = doc->pattern.find_nearest_stitch(mm.x, mm.y, doc->pick_mode);
    if (n == -1) return;
    doc->run_edit(name, [&](EditRecord& record) {
        doc->pattern.set_stitch_type(n, type, &record);
        show_pattern(app_status_line(), doc->pattern);
    });
}

void CEmbroideryView::OnChangeColor() {
    if (context_block_ >= 0) GetDocument()->OnChangeColor(context_block_);
}

void CEmbroideryView::OnConvertToJump() {
    convert_nearest(*this, context_point, JUMP, tr("Convert to Jump Stitch"));
}

void CEmbroideryView::OnConvertToNormal() {
    convert_nearest(*this, context_point, STITCH, tr("Convert to Normal Stitch"));
}

void CEmbroideryView::draw_drag_rectangle(const IntRect& rect, bool remember) {
    const IntRect r = spanned_rect(QPoint(rect.left, rect.top), rect.right, rect.bottom);
    QRegion dirty = frame_region(r);
    if (drag_feedback.rect_valid) dirty += frame_region(drag_feedback.last_drag_rect);
    drag_feedback.last_drag_rect = r;
    drag_feedback.rect_valid = remember;
    viewport()->update(dirty);
}

void CEmbroideryView::move_drag_image(int dx, int dy, bool dragging) {
    DragFeedback& f = drag_feedback;
    QRegion dirty;
    if (f.image_shown) dirty += f.image_rect.translated(f.last_drag_offset);
    f.image_shown = dragging && !drag_image.isNull();
    if (dragging) {
        f.last_drag_offset = QPoint(dx, dy);
        if (f.image_shown) dirty += f.image_rect.translated(f.last_drag_offset);
    } else {
        f.last_drag_offset = QPoint();
    }
    viewport()->update(dirty);
}

void CEmbroideryView::draw_drag_feedback(QPainter& painter) {
    const DragFeedback& f = drag_feedback;
    if (f.image_shown && !drag_image.isNull())
        painter.drawImage(f.image_rect.topLeft() + f.last_drag_offset, drag_image);
    if (f.rect_valid) {
        // The halftone frame inverts every other pixel, so it shows on any thread colour.
        painter.save();
        painter.setClipRegion(frame_region(f.last_drag_rect), Qt::IntersectClip);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const IntRect& r = f.last_drag_rect;
        painter.fillRect(QRect(r.left, r.top, r.width(), r.height()),
                         QBrush(Qt::white, Qt::Dense4Pattern));
        painter.restore();
    }
}

// The middle button drags the design under the cursor, as a hand would. True when the
// event was part of it.
bool CEmbroideryView::pan(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::MiddleButton) {
        panning_ = true;
        pan_start_ = at;
        pan_scroll_ = GetScrollPosition();
        viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    if (!panning_) return false;
    if (event->type() == QEvent::MouseMove) {
        ScrollToPosition(pan_scroll_ - (at - pan_start_));
    } else if (event->type() == QEvent::MouseButtonRelease && event->button() == Qt::MiddleButton) {
        panning_ = false;
        viewport()->unsetCursor();
    }
    return true;
}

void CEmbroideryView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch (120) is one Zoom In; a touchpad's small steps zoom in proportion.
        if (delta.y() != 0)
            zoom_about(std::pow(1.25, delta.y() / 120.0), event->position().toPoint());
        event->accept();
        return;
    }
    if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0 && delta.y() != 0) {
        QScrollBar* bar = horizontalScrollBar();
        const int lines = QApplication::wheelScrollLines();
        bar->setValue(bar->value() - delta.y() * lines * bar->singleStep() / 120);
        event->accept();
        return;
    }
    ScrollView::wheelEvent(event);
}

void CEmbroideryView::mousePressEvent(QMouseEvent* event) {
    if (pan(event)) return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        handle_view_input(LEFT_DOWN, mouse_flags(event), at.x(), at.y(), 0);
    else if (event->button() == Qt::RightButton)
        handle_view_input(RIGHT_DOWN, mouse_flags(event), at.x(), at.y(), 0);
    event->accept();
}

void CEmbroideryView::mouseReleaseEvent(QMouseEvent* event) {
    if (pan(event)) return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        handle_view_input(LEFT_UP, mouse_flags(event), at.x(), at.y(), 0);
    else if (event->button() == Qt::RightButton)
        handle_view_input(RIGHT_UP, mouse_flags(event), at.x(), at.y(), 0);
    event->accept();
}

void CEmbroideryView::mouseMoveEvent(QMouseEvent* event) {
    if (pan(event)) return;
    const QPoint at = event->position().toPoint();
    handle_view_input(MOUSE_MOVE, mouse_flags(event), at.x(), at.y(), 0);
    event->accept();
}

void CEmbroideryView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives here instead of as a press.
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        handle_view_input(LEFT_DOUBLE_CLICK, mouse_flags(event), at.x(), at.y(), 0);
    event->accept();
}

void CEmbroideryView::keyPressEvent(QKeyEvent* event) {
    const int key = view_key(event->key());
    if (key == 0) {
        ScrollView::keyPressEvent(event);
        return;
    }
    // Left and Right move the current stitch here; they do not scroll.
    handle_view_input(key == VK_ESCAPE ? CANCEL : KEY_DOWN, 0, 0, 0, key);
    event->accept();
}

void CEmbroideryView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu opens on the right-button press already.
    event->accept();
}

void CEmbroideryView::focusOutEvent(QFocusEvent* event) {
    ScrollView::focusOutEvent(event);
    // A popup, a dialog or another window took over: a drag in progress ends untouched.
    if (drag_state != DRAG_NONE) handle_view_input(CANCEL, 0, 0, 0, 0);
}

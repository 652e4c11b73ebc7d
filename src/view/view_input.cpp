// Mouse and keyboard editing: one state machine that every mouse and key handler of the view
// feeds, the drag feedback (rubber band and dragged image, drawn over the design by the paint
// handler), and the right-button menu with its commands. Every change of the pattern ends
// with UpdateAllViews, so all windows of the document follow.
#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <algorithm>
#include <cstdint>

#include "document/document.h"
#include "formats/status_line.h"
#include "res/commands.h"
#include "view/view.h"

namespace {

void* stitch_hint(int index) { return reinterpret_cast<void*>(static_cast<intptr_t>(index)); }

bool valid_index(const Pattern& p, int index) { return index >= 0 && index < p.stitch_count; }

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

void CEmbroideryView::handle_view_input(int event, int flags, int x, int y, int key) {
    CEmbroideryDoc* doc = GetDocument();
    Pattern& p = doc->pattern;
    const int pick = doc->pick_mode;
    const int mode = doc->edit_mode;
    auto update = [doc](int hint, void* object = nullptr) {
        doc->UpdateAllViews(nullptr, hint, object);
    };

    // Preamble. The selection box costs a pass over the entries, so it is taken only by the
    // events that read it, and always before they change anything.
    const DesignPoint mm = client_to_design(x, y);
    bool have_sel_box = false;
    BoundingBox sel_box_value;
    auto sel_box = [&]() -> const BoundingBox& {
        if (!have_sel_box) sel_box_value = p.selected_extents(pick);
        have_sel_box = true;
        return sel_box_value;
    };
    auto in_selection = [&] { return sel_box().contains(mm.x, mm.y); };
    IntPoint current_px;
    bool on_current = false;
    if (valid_index(p, p.current_stitch) && pick == POINTS_MODE) {
        const StitchEntry& c = p.stitchlist[p.current_stitch];
        current_px = design_to_client(c.x, c.y);
        on_current = x >= current_px.x - 10 && x < current_px.x + 10 && y >= current_px.y - 10 &&
                     y < current_px.y + 10;
    }
    // The drag image is a copy of the window area `r` as it is on screen now, its right and
    // bottom edges included so the copy shows the whole selection frame or marker. Only the
    // visible part is copied: a zoomed-in selection can be far larger than the window.
    auto start_move_drag = [&](int state, const IntRect& r) {
        drag_state = state;
        viewport()->setCursor(Qt::SizeAllCursor);
        drag_image = QImage();
        const QRect area = QRect(r.left, r.top, r.width() + 1, r.height() + 1) & viewport()->rect();
        if (area.width() > 0 && area.height() > 0) drag_image = viewport()->grab(area).toImage();
        drag_feedback.image_rect = area;
        drag_moved = false;
        drag_start = QPoint(x, y);
        set_capture();
    };
    auto selection_changed = [&] {
        BoundingBox box = p.selected_extents(pick);
        update(HINT_SELECTION_BOX, &box);
    };
    auto clear_old_selection = [&](bool add) {
        if (!add && p.count_selected() > 0) {
            BoundingBox box = sel_box();
            update(HINT_SELECTION_BOX, &box);
            p.clear_selection();
        }
    };

    switch (event) {
        case CANCEL:
            if (drag_state == DRAG_NONE) break;
            if (drag_state == DRAG_RUBBER_BAND) draw_drag_rectangle(IntRect{}, false);
            if (drag_state == DRAG_POINT || drag_state == DRAG_SELECTION) {
                move_drag_image(0, 0, false);
                drag_image = QImage();
            }
            release_capture();
            drag_state = DRAG_NONE;
            break;

        case KEY_DOWN:
            if ((key == VK_LEFT || key == VK_RIGHT) && drag_state == DRAG_NONE) {
                if (valid_index(p, p.current_stitch))
                    update(HINT_STITCH_MARKER, stitch_hint(p.current_stitch));
                p.current_stitch += key == VK_LEFT ? -1 : 1;
                if (p.current_stitch < 0) p.current_stitch = p.stitch_count - 1;
                if (p.current_stitch >= p.stitch_count) p.current_stitch = 0;
                if (valid_index(p, p.current_stitch))
                    update(HINT_STITCH_MARKER, stitch_hint(p.current_stitch));
            }
            if (key == VK_BACK || key == VK_DELETE) {
                if (mode == SELECT_MODE || mode == MOVE_MODE) {
                    if (p.count_selected() > 0) {
                        p.delete_selected_stitches();
                        update(HINT_PATTERN_CHANGED);
                    }
                }
                if (mode == DELETE_MODE || mode == INSERT_MODE) {
                    if (p.current_stitch >= 0 && p.stitch_count > 0) {
                        // Past the end (the last entry went before) the last entry goes.
                        if (p.current_stitch < p.stitch_count)
                            p.delete_stitch(p.current_stitch);
                        else
                            p.stitch_count -= 1;
                        if (key == VK_BACK) p.current_stitch -= 1;
                        update(HINT_PATTERN_CHANGED);
                    }
                }
            }
            if (key == VK_INSERT && (mode == INSERT_MODE || mode == DELETE_MODE)) {
                if (p.current_stitch == 0) p.current_stitch = 1;
                const int c = p.current_stitch;
                if (c >= 1 && c < p.stitch_count) {
                    const StitchEntry& a = p.stitchlist[c - 1];
                    const StitchEntry& b = p.stitchlist[c];
                    p.add_stitch_abs((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, STITCH, 0);
                    p.move_last_stitch_to(c);
                    update(HINT_PATTERN_CHANGED);
                }
            }
            break;

        case LEFT_DOWN:
            if (mode == INSERT_MODE) {
                p.add_stitch_abs(mm.x, mm.y, STITCH, 0);
                int index = std::max(p.current_stitch + 1, 0);
                if (index < p.stitch_count)
                    p.move_last_stitch_to(index);
                else
                    index = p.stitch_count - 1;
                p.current_stitch = index;
                update(HINT_PATTERN_CHANGED);
                drag_state = DRAG_NONE;
            } else if (mode == DELETE_MODE) {
                const int n = p.find_nearest_stitch(mm.x, mm.y, pick);
                if (n != -1) {
                    app_status_line().set_message_int("Delete stitch ", n);
                    p.delete_stitch(n);
                    p.current_stitch = std::max(n - 1, 0);
                    app_status_line().show_pattern(p);
                    update(HINT_PATTERN_CHANGED);
                }
                set_capture();
                drag_state = DRAG_DELETE;
            } else if (mode == SELECT_MODE) {
                drag_state = DRAG_RUBBER_BAND;
                drag_moved = false;
                drag_start = QPoint(x, y);
                set_capture();
            } else if (mode == MOVE_MODE) {
                if (on_current) {
                    start_move_drag(DRAG_POINT, IntRect{current_px.x - 10, current_px.y - 10,
                                                        current_px.x + 10, current_px.y + 10});
                } else if (in_selection()) {
                    start_move_drag(DRAG_SELECTION, box_to_client(sel_box()));
                }
            }
            break;

        case MOUSE_MOVE: {
            bool size_all = false;
            if (drag_state == DRAG_DELETE) {
                const int n = p.find_nearest_stitch(mm.x, mm.y, pick);
                if (n != -1) {
                    app_status_line().set_message_int("Delete stitch ", n);
                    p.delete_stitch(n);
                    app_status_line().show_pattern(p);
                    // HINT_REPAINT does not mark the design modified; the deletion does.
                    doc->SetModifiedFlag(true);
                    update(HINT_REPAINT);
                }
            } else if (drag_state == DRAG_RUBBER_BAND) {
                drag_moved = true;
                draw_drag_rectangle(spanned_rect(drag_start, x, y), true);
            } else if (drag_state == DRAG_POINT || drag_state == DRAG_SELECTION) {
                drag_moved = true;
                size_all = true;
                move_drag_image(x - drag_start.x(), y - drag_start.y(), true);
            } else if (drag_state == DRAG_NONE && mode == MOVE_MODE &&
                       !(flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
                size_all = on_current || in_selection();
            }
            if (size_all)
                viewport()->setCursor(Qt::SizeAllCursor);
            else
                viewport()->unsetCursor();
            break;
        }

        case LEFT_UP:
            if (drag_state == DRAG_DELETE) {
                release_capture();
            } else if (drag_state == DRAG_RUBBER_BAND) {
                release_capture();
                const bool add = (flags & MK_CONTROL) != 0;
                clear_old_selection(add);
                if (drag_moved) {
                    draw_drag_rectangle(IntRect{}, false);
                    const BoundingBox box = client_rect_to_box(spanned_rect(drag_start, x, y));
                    DesignPoint prev;
                    for (int i = 0; i < p.stitch_count; ++i) {
                        const StitchEntry& e = p.stitchlist[i];
                        if (pick == POINTS_MODE) {
                            if (box.contains(e.x, e.y)) p.set_selected(i, 1);
                        } else if (pick == LINES_MODE) {
                            if (box.contains(e.x, e.y) && box.contains(prev.x, prev.y))
                                p.set_selected(i, 1);
                            prev = DesignPoint{e.x, e.y};
                        }
                    }
                    selection_changed();
                } else {
                    if (valid_index(p, p.current_stitch))
                        update(HINT_STITCH_MARKER, stitch_hint(p.current_stitch));
                    const int n = p.find_nearest_stitch(mm.x, mm.y, pick);
                    p.set_selected(n, 1);
                    if (add) selection_changed();
                    if (n >= 0) {
                        p.current_stitch = n;
                        update(HINT_STITCH_MARKER, stitch_hint(n));
                        selection_changed();
                    }
                }
            } else if (drag_state == DRAG_POINT || drag_state == DRAG_SELECTION) {
                release_capture();
                if (drag_moved) {
                    move_drag_image(x - drag_start.x(), y - drag_start.y(), false);
                    drag_image = QImage();
                    const DesignPoint to = client_to_design(x, y);
                    const DesignPoint from = client_to_design(drag_start.x(), drag_start.y());
                    const double dx = to.x - from.x, dy = to.y - from.y;
                    if (drag_state == DRAG_POINT) {
                        if (valid_index(p, p.current_stitch)) {
                            p.stitchlist[p.current_stitch].x += dx;
                            p.stitchlist[p.current_stitch].y += dy;
                        }
                    } else {
                        // The count grows as jumps go in; add_stitch_abs may move the list.
                        for (int i = 0; i < p.stitch_count; ++i) {
                            if (!p.stitchlist[i].selected) continue;
                            if (pick == LINES_MODE) {
                                // Jumps into and out of the moved block keep the segments
                                // on either side of it in their shape.
                                if (p.stitchlist[i].type == STITCH && i > 0 &&
                                    !p.stitchlist[i - 1].selected) {
                                    const StitchEntry before = p.stitchlist[i - 1];
                                    p.add_stitch_abs(before.x + dx, before.y + dy, JUMP, 0);
                                    p.move_last_stitch_to(i);
                                    i += 1;
                                }
                                if (i < p.stitch_count - 1 && p.stitchlist[i + 1].type == STITCH &&
                                    !p.stitchlist[i + 1].selected) {
                                    const StitchEntry here = p.stitchlist[i];
                                    p.add_stitch_abs(here.x, here.y, JUMP, 0);
                                    p.move_last_stitch_to(i + 1);
                                }
                            }
                            p.stitchlist[i].x += dx;
                            p.stitchlist[i].y += dy;
                        }
                    }
                    update(HINT_PATTERN_CHANGED);
                }
            }
            drag_state = DRAG_NONE;
            break;

        case LEFT_DOUBLE_CLICK: {
            if (mode != SELECT_MODE) break;
            release_capture();
            const bool add = (flags & MK_CONTROL) != 0;
            clear_old_selection(add);
            if (valid_index(p, p.current_stitch))
                update(HINT_STITCH_MARKER, stitch_hint(p.current_stitch));
            const int n = p.find_nearest_stitch(mm.x, mm.y, pick);
            if (n >= 0) {
                // The run of normal stitches around n, with the entry that opens it.
                for (int k = n; k >= 0; --k) {
                    p.set_selected(k, 1);
                    if (p.stitchlist[k].type != STITCH) break;
                }
                for (int k = n + 1; k < p.stitch_count && p.stitchlist[k].type == STITCH; ++k)
                    p.set_selected(k, 1);
            }
            if (add) selection_changed();
            if (n >= 0) {
                p.current_stitch = n;
                update(HINT_STITCH_MARKER, stitch_hint(n));
                selection_changed();
            }
            drag_state = DRAG_NONE;
            break;
        }

        case RIGHT_DOWN:
            context_point = QPoint(x, y);
            show_context_menu(x, y);
            break;

        default:  // RIGHT_UP and anything else: nothing
            break;
    }
}

void CEmbroideryView::show_context_menu(int x, int y) {
    QMenu menu(this);
    const struct {
        int id;
        const char* text;
    } items[] = {{ID_DELETE_POINT, "Delete Point"},
                 {ID_CONVERT_TO_JUMP, "Convert to Jump Stitch"},
                 {ID_CONVERT_TO_NORMAL, "Convert to Normal Stitch"},
                 {ID_CHANGE_COLOR, "Change Color"}};
    for (const auto& item : items) {
        QAction* action = menu.addAction(QString::fromLatin1(item.text));
        action->setData(item.id);
        if (item.id == ID_CHANGE_COLOR) action->setEnabled(false);
    }
    QPointer<CEmbroideryView> self(this);
    QAction* chosen = menu.exec(viewport()->mapToGlobal(QPoint(x, y)));
    if (self && chosen) OnCommand(chosen->data().toInt());
}

void CEmbroideryView::OnDeletePoint() {
    Pattern& p = GetDocument()->pattern;
    const DesignPoint mm = client_to_design(context_point.x(), context_point.y());
    const int n = p.find_nearest_stitch(mm.x, mm.y, GetDocument()->pick_mode);
    if (n == -1) return;
    app_status_line().set_message_int("Delete stitch ", n);
    p.delete_stitch(n);
    p.current_stitch = std::max(n - 1, 0);
    app_status_line().show_pattern(p);
    GetDocument()->UpdateAllViews(nullptr, HINT_PATTERN_CHANGED);
}

static void convert_nearest(CEmbroideryView& view, QPoint at, int type) {
    CEmbroideryDoc* doc = view.GetDocument();
    const DesignPoint mm = view.client_to_design(at.x(), at.y());
    const int n = doc->pattern.find_nearest_stitch(mm.x, mm.y, doc->pick_mode);
    if (n == -1) return;
    doc->pattern.stitchlist[n].type = type;
    app_status_line().show_pattern(doc->pattern);
    doc->UpdateAllViews(nullptr, HINT_PATTERN_CHANGED);
}

void CEmbroideryView::OnConvertToJump() { convert_nearest(*this, context_point, JUMP); }

void CEmbroideryView::OnConvertToNormal() { convert_nearest(*this, context_point, STITCH); }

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

void CEmbroideryView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        handle_view_input(LEFT_DOWN, mouse_flags(event), at.x(), at.y(), 0);
    else if (event->button() == Qt::RightButton)
        handle_view_input(RIGHT_DOWN, mouse_flags(event), at.x(), at.y(), 0);
    event->accept();
}

void CEmbroideryView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        handle_view_input(LEFT_UP, mouse_flags(event), at.x(), at.y(), 0);
    else if (event->button() == Qt::RightButton)
        handle_view_input(RIGHT_UP, mouse_flags(event), at.x(), at.y(), 0);
    event->accept();
}

void CEmbroideryView::mouseMoveEvent(QMouseEvent* event) {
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

/*
 * Shows a design part-sewn, from two window-sized pictures: the whole design faint under a veil,
 * and a copy of it onto which the entries up to the position are sewn. catch_up does the drawing
 * within a time budget and keeps a cursor, so a later call goes on where it stopped; paint only
 * copies the result and adds the hoop and the needle. Moving forward sews further entries, while
 * moving back restores the faint picture where stitches come off and sews that area again. A
 * changed layout starts both pictures over.
 */
#include "view/sew_out.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>

#include "pattern/thread_blocks.h"
#include "view/hoop.h"
#include "view/render.h"

namespace {

// The unsewn design shows through a veil of the fabric this opaque (of 255).
constexpr int FAINT_VEIL = 190;
const QColor kNeedleColor(0xd3, 0x2f, 0x2f);

}  // namespace

// Fully transparent fabric becomes white here, since both pictures are opaque RGB32 and need a
// colour to start from.
QColor SewOutRenderer::fabric() const {
    const QColor& f = design_.options.fabric;
    return f.alpha() == 0 ? QColor(Qt::white) : f;
}

// Covers what decides where a stitch lands in the window; any difference makes catch_up start the
// pictures over.
bool SewOutRenderer::Layout::operator==(const Layout& o) const {
    return client.left == o.client.left && client.top == o.client.top &&
           client.right == o.client.right && client.bottom == o.client.bottom &&
           scroll.x == o.scroll.x && scroll.y == o.scroll.y && origin.x == o.origin.x &&
           origin.y == o.origin.y && design_origin.x == o.design_origin.x &&
           design_origin.y == o.design_origin.y && pixels_per_mm == o.pixels_per_mm &&
           ratio == o.ratio;
}

SewOutRenderer::SewOutRenderer(PatternRenderer& design, ViewGeometry& geometry,
                               const Pattern& pattern)
    : design_(design), geometry_(geometry), pattern_(pattern) {}

// Forgets the progress but keeps the images allocated, so build_faint can reuse them when size and
// ratio still fit.
void SewOutRenderer::reset() {
    faint_ready_ = false;
    repairing_ = false;
    sewn_to_ = 0;
    sewn_cursor_ = Cursor();
}

void SewOutRenderer::release() {
    reset();
    faint_ = QImage();
    sewn_ = QImage();
}

void SewOutRenderer::set_hide_unsewn(bool hide) {
    if (hide == hide_unsewn_) return;
    hide_unsewn_ = hide;
    reset();
}

SewOutRenderer::Layout SewOutRenderer::current_layout() const {
    Layout l;
    l.client = geometry_.client_rect;
    l.scroll = geometry_.effective_scroll();
    l.origin = geometry_.origin_offset;
    l.design_origin = geometry_.design_origin;
    l.pixels_per_mm = geometry_.pixels_per_mm;
    l.ratio = design_.device_pixel_ratio > 0 ? design_.device_pixel_ratio : 1.0;
    return l;
}

// Goes negative once the budget is spent, so callers that pass it on must clamp it.
double SewOutRenderer::remaining_ms() const {
    const double spent =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start_)
            .count();
    return frame_budget_ms_ - spent;
}

// The faint picture is the view's own design image (finished first, in budgeted steps)
// under a veil of the fabric, so the faint design costs one copy, not a second drawing.
bool SewOutRenderer::build_faint(double budget_ms) {
    // The window is in logical pixels, the images in device pixels: 800 x 600 at ratio 1.5 gives
    // 1200 x 900.
    const QRect window(0, 0, layout_.client.width(), layout_.client.height());
    const double ratio = layout_.ratio;
    if (faint_.size() != window.size() * ratio || faint_.devicePixelRatio() != ratio) {
        faint_ = QImage(window.size() * ratio, QImage::Format_RGB32);
        sewn_ = QImage(window.size() * ratio, QImage::Format_RGB32);
        if (faint_.isNull() || sewn_.isNull()) return false;
        faint_.setDevicePixelRatio(ratio);
        sewn_.setDevicePixelRatio(ratio);
    }
    if (hide_unsewn_) {
        faint_.fill(fabric());
        return true;
    }
    PatternRenderer& d = design_;
    if (d.background_drawing) {
        if (!d.has_design_image()) {
            d.create_image(geometry_.content_width, geometry_.content_height);
            d.image_complete = false;
            d.image_progress = 0;
        }
        // Returning false leaves faint_ready_ unset, so the next catch_up continues the design
        // image from its progress. Without a design image, draw_pattern below draws the whole
        // design with no time limit.
        if (d.has_design_image() && !d.image_complete) {
            d.continue_design_image(static_cast<int>(budget_ms));
            if (!d.image_complete) return false;
        }
    }
    QPainter painter(&faint_);
    // The design alone: no marks of any kind under the veil.
    const RenderOptions options = d.options;
    // These options belong to the view's own renderer, so they are put back right after the
    // drawing.
    d.options.show_jumps = d.options.trim_marks = d.options.editing_marks = false;
    d.draw_pattern(painter, window);
    d.options = options;
    // At 190 of 255 a black thread on white fabric comes out as grey 190.
    QColor veil = fabric();
    veil.setAlpha(FAINT_VEIL);
    painter.fillRect(window, veil);
    return true;
}

// `clip` is in logical pixels and is rounded outwards to whole device pixels. QRect's bottomRight
// is the last pixel inside, hence the added (1, 1): columns 3 to 4 at ratio 1.5 span 4.5 to 7.5,
// giving device columns 4 to 7. The time is clamped at 0 because draw_entries takes a negative
// budget as no limit.
bool SewOutRenderer::sew(Cursor& cursor, int to, const QRect* clip) {
    const double ratio = sewn_.devicePixelRatio();
    const QRect area = clip ? QRectF(QPointF(clip->topLeft()) * ratio,
                                     QPointF(clip->bottomRight() + QPoint(1, 1)) * ratio)
                                  .toAlignedRect()
                            : sewn_.rect();
    return design_.draw_entries(sewn_, area, ratio, cursor, to, std::max(0.0, remaining_ms()),
                                fabric().rgb());
}

// The window area of the lines into entries first .. end - 1, from where the thread stood
// before them, widened by a pen width.
QRect SewOutRenderer::entries_rect(int first, int end) const {
    const Pattern& p = pattern_;
    // A colour change does not move the thread, so the line into `first` starts at the last entry
    // before it of another type; with none before, at design point (0, 0).
    int from = std::min(first, p.stitch_count) - 1;
    while (from > 0 && p.stitchlist[from].type == COLOR) --from;
    const IntPoint start =
        from >= 0 ? geometry_.design_to_client(p.stitchlist[from].x, p.stitchlist[from].y)
                  : geometry_.design_to_client(0, 0);
    int left = start.x, right = start.x, top = start.y, bottom = start.y;
    for (int i = std::max(first, 0); i < end && i < p.stitch_count; ++i) {
        const IntPoint c = geometry_.design_to_client(p.stitchlist[i].x, p.stitchlist[i].y);
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // The thread's width, and the realistic thread's shadow beside it.
    const int pad = design_.pen_width() * 3 / 2 + 2;
    return QRect(QPoint(left - pad, top - pad), QPoint(right + pad, bottom + pad));
}

// Sewn to 100 and going back to 60, the area covers entries 60 to 99. If the position drops to 40
// before that repair ends, entries 40 to 59 are added to it.
void SewOutRenderer::begin_repair(int position) {
    // A repair under way widens to the stitches between the new position and its own target.
    const QRect area = repairing_ ? repair_rect_ | entries_rect(position, repair_target_)
                                  : entries_rect(position, sewn_to_);
    repair_rect_ = area & QRect(0, 0, layout_.client.width(), layout_.client.height());
    repair_target_ = position;
    // Starts from the first entry, because earlier stitches that cross the area are wiped with the
    // rest and must be sewn again.
    repair_cursor_ = Cursor();
    repairing_ = true;
    if (repair_rect_.isEmpty()) return;
    QPainter painter(&sewn_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const double r = faint_.devicePixelRatio();
    const QRect& a = repair_rect_;
    painter.drawImage(QRectF(a), faint_,
                      QRectF(a.left() * r, a.top() * r, a.width() * r, a.height() * r));
}

// Returns true while work is left, so the caller has to call again, and false when the picture
// matches `position` or the window has no area.
bool SewOutRenderer::catch_up(int position, double budget_ms) {
    frame_start_ = std::chrono::steady_clock::now();
    frame_budget_ms_ = budget_ms;
    position = std::clamp(position, 0, pattern_.stitch_count);
    const Layout now = current_layout();
    if (!(now == layout_)) {
        layout_ = now;
        reset();
    }
    if (layout_.client.width() <= 0 || layout_.client.height() <= 0) return false;
    if (!faint_ready_) {
        if (!build_faint(budget_ms)) return true;
        faint_ready_ = true;
        sewn_ = faint_.copy();
        sewn_.setDevicePixelRatio(faint_.devicePixelRatio());
        sewn_to_ = 0;
        sewn_cursor_ = Cursor();
        // The faint picture used up the budget, so sewing waits for the next call; at position 0
        // there is nothing to sew.
        if (remaining_ms() < 0) return position != 0;
    }

    // During a repair the position is compared with the repair's target, as sewn_to_ still holds
    // the old, higher value until the repair ends.
    const int target = repairing_ ? repair_target_ : sewn_to_;
    if (position < target) begin_repair(position);
    if (repairing_) {
        // The clipped pass draws little but walks every entry, so its cursor ends where a
        // whole pass would: at the position, in its colour block.
        if (!sew(repair_cursor_, repair_target_, &repair_rect_)) return true;
        sewn_to_ = repair_target_;
        sewn_cursor_ = repair_cursor_;
        repairing_ = false;
    }
    if (position > sewn_to_) {
        const bool done = sew(sewn_cursor_, position, nullptr);
        // Taken from the cursor even when time ran out, so that sewn_to_ tells what the picture
        // really holds.
        sewn_to_ = sewn_cursor_.next;
        if (!done) return true;
    }
    return false;
}

// Sews nothing itself: until catch_up has the faint picture ready, the area is plain fabric.
void SewOutRenderer::paint(QPainter& painter, const QRect& clip, int position) {
    painter.save();
    if (faint_ready_ && !sewn_.isNull()) {
        const double r = sewn_.devicePixelRatio();
        painter.drawImage(
            QRectF(clip), sewn_,
            QRectF(clip.left() * r, clip.top() * r, clip.width() * r, clip.height() * r));
    } else {
        painter.fillRect(clip, fabric());
    }
    draw_hoop(painter, geometry_);

    const Pattern& p = pattern_;
    DesignPoint at;
    if (position > 0 && position <= p.stitch_count)
        at = {p.stitchlist[position - 1].x, p.stitchlist[position - 1].y};
    // The needle stands at the last sewn entry: position 5 marks entry 4.
    const IntPoint c = geometry_.design_to_client(at.x, at.y);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // The white stroke, 4 wide, goes under the red one, 2 wide, leaving a 1 pixel white edge on
    // both sides that keeps the mark visible on threads of any colour.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4}, {kNeedleColor, 2}}) {
        painter.setPen(QPen(colour, width));
        painter.drawEllipse(QPointF(c.x, c.y), 6, 6);
        painter.drawLine(c.x - 11, c.y, c.x - 6, c.y);
        painter.drawLine(c.x + 6, c.y, c.x + 11, c.y);
        painter.drawLine(c.x, c.y - 11, c.x, c.y - 6);
        painter.drawLine(c.x, c.y + 6, c.x, c.y + 11);
    }
    painter.restore();
}

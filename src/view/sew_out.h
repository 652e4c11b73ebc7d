// The sew-out picture: what is sewn up to the player's position in full colour over the
// rest of the design drawn faint (or over the bare fabric), and the needle. It is kept in an image
// of the window that each frame brings up to date by drawing only what was sewn since the last one;
// going back restores the area of the unsewn stitches from the faint picture and sews what lay
// there again. All work is cut into time-budgeted steps, so no frame stalls.
#pragma once

#include <QImage>
#include <QLine>
#include <QRect>
#include <chrono>
#include <vector>

#include "view/render.h"
#include "view/view_geometry.h"

class QPainter;

class SewOutRenderer {
public:
    // `design` is the view's renderer: its finished design image becomes the faint picture.
    SewOutRenderer(PatternRenderer& design, ViewGeometry& geometry, const Pattern& pattern);

    // The stitches changed (or the faint/hidden choice did): the picture starts afresh.
    void reset();
    // Leaving the player: the images go.
    void release();

    void set_hide_unsewn(bool hide);
    bool hide_unsewn() const { return hide_unsewn_; }

    // Brings the picture towards entries 0 .. position - 1 sewn, for at most `budget_ms`.
    // True while more work remains (the caller asks again in the next frame).
    bool catch_up(int position, double budget_ms);
    // The picture as far as it is, the hoop, and the needle at the player's position.
    void paint(QPainter& painter, const QRect& clip, int position);

    // How far the picture is sewn (it follows the position within a few frames).
    int shown_position() const { return sewn_to_; }

private:
    using Cursor = PatternRenderer::Cursor;
    struct Layout {
        IntRect client;
        IntPoint scroll, origin;
        DesignPoint design_origin;
        double pixels_per_mm = 0, ratio = 0;
        bool operator==(const Layout& o) const;
    };

    Layout current_layout() const;
    bool build_faint(double budget_ms);
    // Sews entries from `cursor` up to `to` into the picture, only inside `clip` (window
    // pixels) when it is given; false when the frame's time ran out first.
    bool sew(Cursor& cursor, int to, const QRect* clip);
    double remaining_ms() const;  // of the frame's budget
    void begin_repair(int position);
    QRect entries_rect(int first, int end) const;
    QColor fabric() const;

    PatternRenderer& design_;
    ViewGeometry& geometry_;
    const Pattern& pattern_;
    bool hide_unsewn_ = false;

    Layout layout_;
    QImage faint_;  // the whole design, faint, or the bare fabric
    QImage sewn_;   // faint_ with entries 0 .. sewn_to_ - 1 sewn over it
    bool faint_ready_ = false;
    int sewn_to_ = 0;
    Cursor sewn_cursor_;

    // Going back: `repair_rect_` (window pixels) is restored from the faint picture, then the
    // stitches before `repair_target_` that cross it are sewn there again.
    bool repairing_ = false;
    QRect repair_rect_;
    int repair_target_ = 0;
    Cursor repair_cursor_;

    std::chrono::steady_clock::time_point frame_start_;
    double frame_budget_ms_ = 0;
};

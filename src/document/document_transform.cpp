// The document's design edits beyond the mouse: turning, mirroring, resizing, moving, the
// colour order and the clean-up, each one step of the history through run_edit.
#include <cmath>
#include <cstdio>
#include <string>

#include "document/document.h"
#include "pattern/block_order.h"
#include "pattern/short_stitches.h"
#include "report/status_line.h"

namespace {

std::string number(const char* format, double v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

std::string counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

bool CEmbroideryDoc::can_transform() const {
    return pattern.stitch_count > 0 && !pattern.stand_in_stitches;
}

bool CEmbroideryDoc::rotate(double degrees) {
    if (!can_transform()) return false;
    const double turn = std::remainder(degrees, 360.0);
    const std::string name = turn == 90    ? "Rotate Left"
                             : turn == -90 ? "Rotate Right"
                             : turn == 180 || turn == -180
                                 ? "Rotate 180 Degrees"
                                 : "Rotate " + number("%g", turn) + " Degrees";
    bool turned = false;
    run_edit(name.c_str(),
             [&](EditRecord& record) { turned = rotate_design(pattern, degrees, &record); });
    if (turned)
        app_status_line().set_message(("Turned by " + number("%g", turn) + " degrees").c_str());
    return turned;
}

bool CEmbroideryDoc::mirror(MirrorAxis axis) {
    if (!can_transform()) return false;
    const bool horizontal = axis == MIRROR_HORIZONTAL;
    return run_edit(horizontal ? "Mirror Horizontally" : "Mirror Vertically",
                    [&](EditRecord& record) { mirror_design(pattern, axis, &record); }) != 0;
}

bool CEmbroideryDoc::resize(double fx, double fy) {
    if (!can_transform()) return false;
    const int step =
        run_edit("Resize", [&](EditRecord& record) { resize_design(pattern, fx, fy, &record); });
    if (step) {
        const BoundingBox box = transform_extents(pattern);
        app_status_line().set_message(("Resized to " + number("%.1f", box.width()) + " x " +
                                       number("%.1f", box.height()) + " mm")
                                          .c_str());
    }
    return step != 0;
}

bool CEmbroideryDoc::first_stitch_to_origin() {
    if (!can_transform()) return false;
    return run_edit("First Stitch to Origin",
                    [&](EditRecord& record) { ::first_stitch_to_origin(pattern, &record); }) != 0;
}

bool CEmbroideryDoc::rotate_to_fit(const HoopSize& hoop) {
    if (!can_transform()) return false;
    return run_edit("Rotate to Fit",
                    [&](EditRecord& record) { ::rotate_to_fit(pattern, hoop, &record); }) != 0;
}

int CEmbroideryDoc::merge_same_colors() {
    if (!can_transform()) return 0;
    int saved = 0;
    run_edit("Merge Same Colors",
             [&](EditRecord& record) { saved = ::merge_same_colors(pattern, &record); });
    app_status_line().set_message(
        ("Merge Same Colors saved " + (saved ? counted(saved, "colour change", "colour changes")
                                             : std::string("no colour change")))
            .c_str());
    return saved;
}

int CEmbroideryDoc::remove_short_stitches(double min_length_mm) {
    if (!can_transform()) return 0;
    int removed = 0;
    run_edit("Remove Short Stitches", [&](EditRecord& record) {
        removed = ::remove_short_stitches(pattern, min_length_mm, &record);
    });
    app_status_line().set_message(("Removed " + counted(removed, "stitch", "stitches") +
                                   " shorter than " + number("%g", min_length_mm) + " mm")
                                      .c_str());
    return removed;
}

bool CEmbroideryDoc::move_block(int block, int to) {
    if (!can_transform()) return false;
    return run_edit("Move Block",
                    [&](EditRecord& record) { ::move_block(pattern, block, to, &record); }) != 0;
}

bool CEmbroideryDoc::delete_block(int block) {
    if (!can_transform()) return false;
    return run_edit("Delete Block",
                    [&](EditRecord& record) { ::delete_block(pattern, block, &record); }) != 0;
}

// The document's design edits beyond the mouse: turning, mirroring, resizing, moving, the
// colour order and the clean-up, each one step of the history through run_edit.
#include <cmath>

#include "document/document.h"
#include "pattern/block_order.h"
#include "pattern/short_stitches.h"
#include "platform/status_bar_sink.h"
#include "platform/translation.h"
#include "report/status_line.h"

namespace {

// A number as "%g" writes it, in the shown language.
QString number(double v) { return ui_locale().toString(v, 'g', 6); }

}  // namespace

// Each editing method below asks this first, so a refused call never reaches run_edit: it adds no
// step to the history, shows no message and returns false or 0.
bool CEmbroideryDoc::can_transform() const {
    return pattern.stitch_count > 0 && !pattern.stand_in_stitches;
}

bool CEmbroideryDoc::rotate(double degrees) {
    if (!can_transform()) return false;
    // Folds the angle into -180 to 180 for the name and the message: 270 becomes -90, "Rotate
    // Right", and 450 becomes 90, "Rotate Left". Half turns keep either sign (180 stays 180, 540
    // gives -180), so both are tested.
    const double turn = std::remainder(degrees, 360.0);
    const QString name = turn == 90                    ? tr("Rotate Left")
                         : turn == -90                 ? tr("Rotate Right")
                         : turn == 180 || turn == -180 ? tr("Rotate 180 Degrees")
                                                       : tr("Rotate %1 Degrees").arg(number(turn));
    bool turned = false;
    // The pattern is turned by the angle as given, not the folded one. run_edit calls the lambda
    // before it returns, so `turned` is set by the time it is read.
    run_edit(name, [&](EditRecord& record) { turned = rotate_design(pattern, degrees, &record); });
    if (turned) show_status_message(tr("Turned by %1 degrees").arg(number(turn)));
    return turned;
}

bool CEmbroideryDoc::mirror(MirrorAxis axis) {
    if (!can_transform()) return false;
    const bool horizontal = axis == MIRROR_HORIZONTAL;
    // run_edit returns 0 for an empty record, so comparing its step number with 0 tells whether
    // the design changed. The methods below that return bool rely on the same rule.
    return run_edit(horizontal ? tr("Mirror Horizontally") : tr("Mirror Vertically"),
                    [&](EditRecord& record) { mirror_design(pattern, axis, &record); }) != 0;
}

bool CEmbroideryDoc::resize(double fx, double fy) {
    if (!can_transform()) return false;
    const int step = run_edit(tr("Resize"),
                              [&](EditRecord& record) { resize_design(pattern, fx, fy, &record); });
    if (step) {
        // Measured after the edit, so the message gives the size reached and not the factors asked
        // for.
        const BoundingBox box = transform_extents(pattern);
        show_status_message(
            tr("Resized to %1 x %2 mm").arg(ui_number(box.width(), 1), ui_number(box.height(), 1)));
    }
    return step != 0;
}

bool CEmbroideryDoc::first_stitch_to_origin() {
    if (!can_transform()) return false;
    // The leading :: is needed: inside the class the plain name finds this method, which hides the
    // free function that does the work.
    return run_edit(tr("First Stitch to Origin"),
                    [&](EditRecord& record) { ::first_stitch_to_origin(pattern, &record); }) != 0;
}

bool CEmbroideryDoc::rotate_to_fit(const HoopSize& hoop) {
    if (!can_transform()) return false;
    return run_edit(tr("Rotate to Fit"),
                    [&](EditRecord& record) { ::rotate_to_fit(pattern, hoop, &record); }) != 0;
}

int CEmbroideryDoc::merge_same_colors() {
    if (!can_transform()) return 0;
    int saved = 0;
    run_edit(tr("Merge Same Colors"),
             [&](EditRecord& record) { saved = ::merge_same_colors(pattern, &record); });
    // Shown even when nothing was merged. One has a text of its own because %n only puts in the
    // number where no translation supplies plural forms.
    show_status_message(saved == 0 ? tr("Merge Same Colors saved no colour change")
                        : saved == 1
                            ? tr("Merge Same Colors saved 1 colour change")
                            : tr("Merge Same Colors saved %n colour changes", nullptr, saved));
    return saved;
}

int CEmbroideryDoc::remove_short_stitches(double min_length_mm) {
    if (!can_transform()) return 0;
    int removed = 0;
    run_edit(tr("Remove Short Stitches"), [&](EditRecord& record) {
        removed = ::remove_short_stitches(pattern, min_length_mm, &record);
    });
    // Zero takes the plural text. tr fills in %n first, then arg puts the length in place of %1.
    show_status_message(removed == 1
                            ? tr("Removed 1 stitch shorter than %1 mm").arg(number(min_length_mm))
                            : tr("Removed %n stitches shorter than %1 mm", nullptr, removed)
                                  .arg(number(min_length_mm)));
    return removed;
}

bool CEmbroideryDoc::move_block(int block, int to) {
    if (!can_transform()) return false;
    // The answer comes from the record and not from the free function's own result.
    return run_edit(tr("Move Block"),
                    [&](EditRecord& record) { ::move_block(pattern, block, to, &record); }) != 0;
}

bool CEmbroideryDoc::delete_block(int block) {
    if (!can_transform()) return false;
    return run_edit(tr("Delete Block"),
                    [&](EditRecord& record) { ::delete_block(pattern, block, &record); }) != 0;
}

/*
 * Ties one document's design to a scrolling window: it paints the design, keeps zoom and scroll in
 * step, runs commands and prints. The geometry object is the state shared with both renderers, and
 * sync_geometry copies the window's size, scroll position and hoop into it before it is used.
 * Document hints arrive in OnUpdate, hoop and display choices through signals, commands through
 * OnCommand; each ends in a new layout, a discarded picture or a repaint, and paintEvent then
 * draws with the ordinary or the sew-out renderer. OnInitialUpdate has to run before hints and
 * resizes have an effect. Printing makes its own page plan and does not use the window's renderers
 * to draw.
 */
#include "view/view.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "document/document.h"
#include "pattern/design_panes.h"
#include "pattern/hoop_fit.h"
#include "platform/app_settings.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/screen_resolution.h"
#include "platform/status_bar_sink.h"
#include "report/status_line.h"
#include "res/commands.h"
#include "res/resources.h"
#include "view/display_choice.h"
#include "view/hoop.h"

// The document must not be null, as its pattern is used while the members are being built. The
// hoop and the display choice may be null; the code then falls back on default values.
CEmbroideryView::CEmbroideryView(CEmbroideryDoc* document, IdleDrawingQueue* idle_queue,
                                 const HoopChoice* hoop, const DisplayChoice* display,
                                 QWidget* parent)
    : ScrollView(parent),
      renderer(geometry, document->pattern),
      sew_renderer(renderer, geometry, document->pattern),
      document_(document),
      hoop_(hoop),
      display_(display),
      sew_timer_(new QTimer(this)) {
    if (hoop_) connect(hoop_, &HoopChoice::changed, this, &CEmbroideryView::OnHoopChanged);
    if (display_)
        connect(display_, &DisplayChoice::changed, this, &CEmbroideryView::OnDisplayChanged);
    renderer.options.editing_marks = true;
    // The signal reports later changes, so the present values are fetched here by a direct call.
    OnDisplayChanged();
    renderer.idle_queue = idle_queue;
    renderer.repaint = [this] { viewport()->update(); };
    sew_timer_->setInterval(SEW_FRAME_INTERVAL_MS);
    connect(sew_timer_, &QTimer::timeout, this, &CEmbroideryView::sew_out_tick);
    // Qt then does not clear the background before a paint, which avoids flicker but obliges
    // paintEvent to fill the whole exposed area.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button pressed set the move cursor in move mode.
    viewport()->setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setAccessibleName(tr("Design"));
    setAccessibleDescription(
        tr("The design drawn to scale in its thread colours. Left and Right step the current "
           "stitch, Insert adds a midpoint, Delete deletes the stitch, Escape clears the "
           "selection."));
    // Comes last, so that the view is fully set up before the document can send it a hint.
    document_->AddView(this);
}

// The document has to be alive still at this point, since the view takes itself off its list.
CEmbroideryView::~CEmbroideryView() { document_->RemoveView(this); }

// The geometry has no link to the widget, so its copies go stale with each scroll, resize or
// change of hoop. Call this before reading anything from it that depends on them. Without a hoop
// choice a default HoopSize is used.
void CEmbroideryView::sync_geometry() {
    geometry.client_rect = IntRect{0, 0, viewport()->width(), viewport()->height()};
    const QPoint scroll = GetScrollPosition();
    geometry.scroll = IntPoint{scroll.x(), scroll.y()};
    geometry.hoop = hoop_ ? hoop_->size() : HoopSize{};
}

BoundingBox CEmbroideryView::shown_extents() {
    sync_geometry();
    return geometry.shown_extents();
}

// The order is fixed: the geometry works out the content's size, the scroll bars take it, and the
// layout then reads the viewport they leave. While the scroll sizes are being set, updating_size_
// makes OnSize do nothing, so this method does not call itself again. During a print the scroll
// bars are left alone.
void CEmbroideryView::update_content_size() {
    sync_geometry();
    geometry.update_content_size();
    if (geometry.printing) return;
    // Showing or hiding a scroll bar resizes the window; the layout below uses the result.
    updating_size_ = true;
    SetScrollSizes(geometry.content_width, geometry.content_height);
    updating_size_ = false;
    update_layout();
}

void CEmbroideryView::update_layout() {
    sync_geometry();
    geometry.update_layout();
}

// Measuring goes first, because the content size is worked out from the measured design.
void CEmbroideryView::design_changed() {
    geometry.measure_design(document_->pattern);
    update_content_size();
}

// This and the next four conversions sync first, so a caller may scroll and convert straight
// after, as centre_on does.
IntPoint CEmbroideryView::design_to_client(double x, double y) {
    sync_geometry();
    return geometry.design_to_client(x, y);
}

DesignPoint CEmbroideryView::client_to_design(int px, int py) {
    sync_geometry();
    return geometry.client_to_design(px, py);
}

IntRect CEmbroideryView::box_to_client(const BoundingBox& box) {
    sync_geometry();
    return geometry.box_to_client(box);
}

BoundingBox CEmbroideryView::client_rect_to_box(const IntRect& rect) {
    sync_geometry();
    return geometry.client_rect_to_box(rect);
}

DesignPoint CEmbroideryView::client_centre_in_design() {
    sync_geometry();
    return geometry.client_centre_in_design();
}

// Scrolling to the origin first makes client pixels equal to content pixels. With content 2000
// wide in a window of 800, a point at 1900 wants 1500 and is held to 1200, the furthest scroll; a
// point at 100 wants -300 and gets 0. Content smaller than the window gives a negative limit,
// which also becomes 0.
void CEmbroideryView::centre_on(DesignPoint p) {
    ScrollToPosition(QPoint(0, 0));
    const IntPoint pixel = design_to_client(p.x, p.y);
    const int width = viewport()->width();
    const int height = viewport()->height();
    int x = std::min(pixel.x - width / 2, geometry.content_width - width);
    int y = std::min(pixel.y - height / 2, geometry.content_height - height);
    ScrollToPosition(QPoint(std::max(x, 0), std::max(y, 0)));
    // Leaves the geometry with the new scroll position for callers that read it directly.
    sync_geometry();
}

// Brings the view to its starting state. The zoom of 1.0 merely gives the first layout something
// to work with; OnZoomToFit at the end replaces it, and needs the design measured by then.
void CEmbroideryView::OnInitialUpdate() {
    geometry.zoom = 1.0;
    drag_start = QPoint();
    context_point = QPoint();
    drag_moved = false;
    geometry.printing = false;
    geometry.drawing_offscreen = false;
    renderer.image_progress = 0;
    renderer.image_complete = false;
    renderer.options.show_jumps = false;
    renderer.background_drawing = true;
    renderer.discard_design_image();
    geometry.pixels_per_inch = actual_size_pixels_per_inch(this);
    design_changed();
    drag_state = 0;
    drag_image = QImage();
    // From here on OnUpdate, OnSize, OnHoopChanged and update_screen_resolution act instead of
    // returning at once.
    view_ready = true;
    OnZoomToFit();
}

// The right and bottom edges of an IntRect lie one past the last pixel, while this QRect
// constructor includes its corner: 10 to 20 becomes 10 to 19, ten pixels. Edges given in reverse
// order are put right by normalized.
void CEmbroideryView::invalidate(const IntRect& rect) {
    viewport()->update(
        QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)).normalized());
}

void CEmbroideryView::OnUpdate(DocumentView*, const UpdateHint& hint) {
    if (!view_ready) return;
    const Pattern& pattern = document_->pattern;
    // Noted before the hint is handled, as measuring the design can change it; the comparison at
    // the end finds the difference.
    const bool fitted = geometry.hoop_fits;
    if (sew_out_active_ && hint.kind != HINT_SELECTION_BOX && hint.kind != HINT_STITCH_MARKER &&
        hint.kind != HINT_SAVE_CENTRE) {
        // The player follows every change of the design: its blocks, and a picture afresh.
        sew_player.set_design(pattern);
        sew_renderer.reset();
        sew_out_changed();
    }
    // A changed selection counts as a change of the entries here, whereas a saved centre or a
    // moved marker does not.
    if (hint.kind != HINT_SAVE_CENTRE && hint.kind != HINT_STITCH_MARKER)
        renderer.entries_changed();
    switch (hint.kind) {
        case HINT_SCALED:
            design_changed();
            // The saved centre is in the old design units and grows with the design: (10, 20) at
            // factor 2 becomes (20, 40). It was stored by HINT_SAVE_CENTRE, so that hint has to
            // come before the scaling.
            saved_centre.x *= hint.factor;
            saved_centre.y *= hint.factor;
            centre_on(saved_centre);
            viewport()->update();
            discard_design_image();
            break;
        case HINT_SELECTION_BOX: {
            IntRect r = box_to_client(hint.box);
            // Selected-point markers (radius 4) reach past the box: repaint them whole.
            const int marker = 5;
            r.left -= marker;
            r.top -= marker;
            r.right += 1 + marker;
            r.bottom += 1 + marker;
            invalidate(r);
            break;
        }
        case HINT_STITCH_MARKER: {
            // The index may no longer name a stitch, or may name none; then there is nothing to
            // repaint.
            if (hint.index < 0 || hint.index >= pattern.stitch_count) break;
            const StitchEntry& e = pattern.stitchlist[hint.index];
            const IntPoint p = design_to_client(e.x, e.y);
            // A square of 21 pixels with the stitch in the middle: for x = 50 it runs from 40 to
            // 60, with 61 as the open edge.
            invalidate(IntRect{p.x - 10, p.y - 10, p.x + 11, p.y + 11});
            break;
        }
        case HINT_SAVE_CENTRE:
            saved_centre = client_centre_in_design();
            break;
        case HINT_PATTERN_CHANGED:
            design_changed();
            viewport()->update();
            discard_design_image();
            break;
        case HINT_THREAD_CHANGED:  // drawn in another colour: a new design image
            discard_design_image();
            viewport()->update();
            break;
        case HINT_REPAINT:  // which may follow any change: the design is measured again
            design_changed();
            discard_design_image();
            viewport()->update();
            break;
    }
    // An edit that takes the design out of the hoop (or back in) says so.
    if (geometry.hoop_fits != fitted) report_hoop_fit(true);
}

// Without `always`, a design that fits is passed over in silence. Callers that must replace an
// older message, such as after a change of fit, pass true.
void CEmbroideryView::report_hoop_fit(bool always) {
    if (geometry.hoop_fits && !always) return;
    // Without a hoop, no fit to tell: the message of the one there was goes.
    if (geometry.hoop.none())
        show_status_message(tr("No hoop"));
    else
        app_status_line().set_message(
            hoop_fit_message(geometry.design_extents, geometry.hoop).c_str());
}

// The new hoop reaches the geometry even before the view is ready; the sew-out picture is reset
// because it was made for the old layout.
void CEmbroideryView::OnHoopChanged() {
    sync_geometry();
    if (!view_ready) return;
    sew_renderer.reset();
    // Design and hoop are shown whole, as a view that opens shows its design.
    OnZoomToFit();
}

void CEmbroideryView::OnActivateView(bool activate) {
    if (!activate) return;
    show_pattern(app_status_line(), document_->pattern);
    // The hoop message is this window's, fits or not: no other window's stays.
    sync_geometry();
    if (!geometry.hoop.none()) report_hoop_fit(true);
}

void CEmbroideryView::OnSize() {
    // Inside update_content_size the scroll bars come and go; it lays out afterwards.
    if (view_ready && !updating_size_) update_content_size();
}

void CEmbroideryView::focusInEvent(QFocusEvent* event) {
    ScrollView::focusInEvent(event);
    emit focused(this);
}

void CEmbroideryView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    sync_geometry();
    renderer.options.pick_mode = document_->pick_mode;
    const double ratio = viewport()->devicePixelRatioF();
    // The ratio changes when the window moves to a screen of another density. The picture was made
    // for the old ratio, so it is dropped before the new one is stored.
    if (ratio != renderer.device_pixel_ratio) {
        renderer.discard_design_image();
        renderer.device_pixel_ratio = ratio;
    }
    if (sew_out_active_) {
        // The frame's work first, within its budget; the timer brings the rest.
        if (sew_renderer.catch_up(sew_player.position(), SEW_FRAME_BUDGET_MS) &&
            !sew_timer_->isActive())
            sew_timer_->start();
        sew_renderer.paint(painter, event->rect(), sew_player.position());
        renderer.draw_messages(painter, event->rect());
    } else {
        renderer.paint(painter, event->rect());
    }
    // Drawn last, so that it lies on top of the picture in both modes.
    draw_drag_feedback(painter);
}

// The common end of the zoom commands, called once geometry.zoom is set. A caller that wants to
// keep its centre must read it before changing the zoom, since the conversion depends on the zoom.
// With a null centre no new scroll position is set.
void CEmbroideryView::zoom_tail(const DesignPoint* centre) {
    // The old picture, scaled, stands in until the new zoom's image is complete.
    renderer.keep_standin();
    update_content_size();
    if (centre) centre_on(*centre);
    viewport()->update();
}

// The steps of 1.25 here and 0.8 in OnZoomOut undo each other, as 1.25 * 0.8 = 1, unless
// limit_zoom cuts one of them short.
void CEmbroideryView::OnZoomIn() {
    const DesignPoint centre = client_centre_in_design();
    geometry.zoom = geometry.limit_zoom(geometry.zoom * 1.25, shown_extents());
    zoom_tail(&centre);
}

void CEmbroideryView::OnZoomOut() {
    const DesignPoint centre = client_centre_in_design();
    geometry.zoom = geometry.limit_zoom(geometry.zoom * 0.8, shown_extents());
    zoom_tail(&centre);
}

void CEmbroideryView::OnZoomToFit() {
    sync_geometry();
    geometry.zoom = geometry.fit_zoom(shown_extents());
    zoom_tail(nullptr);
}

void CEmbroideryView::OnZoomToSelection() {
    const Pattern& pattern = document_->pattern;
    BoundingBox box = pattern.selected_extents(document_->pick_mode);
    // A box without any size, such as that of a single point, gives no scale to fit, so the whole
    // design is used. A straight line has one side left and is kept.
    if (box.width() == 0 && box.height() == 0) box = geometry.design_extents;
    sync_geometry();
    // The zoom is fitted to the selection but limited by everything shown, so a tiny selection
    // cannot go past the usual limit.
    geometry.zoom = geometry.limit_zoom(geometry.fit_zoom(box), shown_extents());
    const DesignPoint centre{(box.left + box.right) * 0.5, (box.top + box.bottom) * 0.5};
    zoom_tail(&centre);
}

void CEmbroideryView::zoom_about(double factor, QPoint at) {
    const DesignPoint under = client_to_design(at.x(), at.y());
    const DesignPoint centre = client_centre_in_design();
    const double before = geometry.zoom;
    geometry.zoom = geometry.limit_zoom(before * factor, shown_extents());
    // The centre moves towards the point under the cursor as the zoom grows, so that point
    // stays put.
    const double k = before / geometry.zoom;
    // Going from zoom 1 to 2 gives k = 0.5: with the cursor over 100 and the centre at 60, the new
    // centre is 80. The distance of 40 units at zoom 1 and 20 at zoom 2 is 40 pixels both times.
    // As k uses the limited zoom, a zoom stopped by its limit gives k = 1 and no movement.
    const DesignPoint moved{under.x + (centre.x - under.x) * k, under.y + (centre.y - under.y) * k};
    zoom_tail(&moved);
}

void CEmbroideryView::OnZoomActualSize() {
    const DesignPoint centre = client_centre_in_design();
    geometry.zoom = geometry.limit_zoom(1.0, shown_extents());
    zoom_tail(&centre);
}

void CEmbroideryView::OnShowJumps() {
    // Jumps are an overlay: the design image stays.
    renderer.options.show_jumps = !renderer.options.show_jumps;
    viewport()->update();
}

// Without a display choice the default DisplayValues apply. Trim marks and messages cost a
// repaint, while a new style or fabric also discards the finished pictures of both renderers.
void CEmbroideryView::OnDisplayChanged() {
    const DisplayValues shown = display_ ? display_->values() : DisplayValues();
    RenderOptions& o = renderer.options;
    const ThreadStyle style = shown.realistic ? ThreadStyle::REALISTIC : ThreadStyle::FLAT;
    // The style and the fabric are in the design image; the marks and the messages are drawn
    // over it.
    if (o.style != style || o.fabric != shown.fabric) {
        o.style = style;
        o.fabric = shown.fabric;
        discard_design_image();
        sew_renderer.reset();
    }
    o.trim_marks = shown.trim_marks;
    renderer.show_messages = shown.messages;
    viewport()->update();
}

// True means that the id belongs to this view, even if nothing came of it, as with
// ID_ROTATE_TO_FIT when there is no hoop choice. False leaves the command to the caller.
bool CEmbroideryView::OnCommand(int id) {
    switch (id) {
        case ID_ZOOM_IN:
            OnZoomIn();
            return true;
        case ID_ZOOM_OUT:
            OnZoomOut();
            return true;
        case ID_ZOOM_FIT:
            OnZoomToFit();
            return true;
        case ID_ZOOM_SELECTION:
            OnZoomToSelection();
            return true;
        case ID_ROTATE_TO_FIT:
            if (hoop_) GetDocument()->rotate_to_fit(hoop_->size());
            return true;
        case ID_ZOOM_ACTUAL:
            OnZoomActualSize();
            return true;
        case ID_SHOW_JUMPS:
            OnShowJumps();
            return true;
        case ID_ADD_LETTERING:
            OnAddLettering();
            return true;
        case ID_DELETE_POINT:
            OnDeletePoint();
            return true;
        case ID_CONVERT_TO_JUMP:
            OnConvertToJump();
            return true;
        case ID_CONVERT_TO_NORMAL:
            OnConvertToNormal();
            return true;
        case ID_CHANGE_COLOR:
            OnChangeColor();
            return true;
        case ID_SEW_OUT:
            OnSewOut();
            return true;
        case ID_SEW_PLAY:
            OnSewPlay();
            return true;
        case ID_SEW_STEP_BACK:
            sew_step(-1);
            return true;
        case ID_SEW_STEP_FORWARD:
            sew_step(1);
            return true;
        case ID_SEW_BLOCK_BACK:
            sew_step_block(-1);
            return true;
        case ID_SEW_BLOCK_FORWARD:
            sew_step_block(1);
            return true;
        case ID_SEW_HIDE_UNSEWN:
            OnSewHideUnsewn();
            return true;
        case ID_SEW_PAUSE_AT_COLOR:
            OnSewPauseAtColor();
            return true;
        case ID_FILE_PRINT:
            OnFilePrint();
            return true;
        case ID_FILE_PRINT_DIRECT:
            OnFilePrintDirect();
            return true;
        case ID_FILE_PRINT_PREVIEW:
            OnFilePrintPreview();
            return true;
        case ID_FILE_PRINT_WORKSHEET:
            OnFilePrintWorksheet();
            return true;
        case ID_FILE_EXPORT:
            OnFileExport();
            return true;
        default:
            return false;
    }
}

// Sets just the fields that this view has a say in; the others keep what the caller put there.
// True means that the view answers for the command.
bool CEmbroideryView::OnUpdateCommand(int id, CommandState& state) {
    switch (id) {
        case ID_SHOW_JUMPS:
            state.checked = renderer.options.show_jumps;
            return true;
        case ID_SEW_OUT:
            state.checked = sew_out_active_;
            return true;
        case ID_SEW_PLAY:
            // Playing needs an active sew-out with something to sew. The step commands below are
            // bounded by the position instead: none back from 0, none forward from count().
            state.enabled = sew_out_active_ && sew_player.count() > 0;
            state.checked = sew_player.playing();
            return true;
        case ID_SEW_STEP_BACK:
        case ID_SEW_BLOCK_BACK:
            state.enabled = sew_out_active_ && sew_player.position() > 0;
            return true;
        case ID_SEW_STEP_FORWARD:
        case ID_SEW_BLOCK_FORWARD:
            state.enabled = sew_out_active_ && sew_player.position() < sew_player.count();
            return true;
        case ID_SEW_HIDE_UNSEWN:
            state.enabled = sew_out_active_;
            state.checked = sew_renderer.hide_unsewn();
            return true;
        case ID_SEW_PAUSE_AT_COLOR:
            state.enabled = sew_out_active_;
            state.checked = sew_player.pause_at_color_change;
            return true;
        case ID_ROTATE_TO_FIT:
            // Only when a quarter turn is what the design needs to fit the hoop.
            state.enabled = hoop_ && GetDocument()->can_transform() &&
                            hoop_fit(GetDocument()->pattern.pattern_extents(), hoop_->size()) ==
                                HOOP_FITS_TURNED;
            return true;
        case ID_CENTER_DESIGN:  // the document centres; the view knows the hoop
            sync_geometry();
            state.enabled = document_->pattern.stitch_count > 0 && !geometry.hoop.none();
            return true;
        // These are available whenever there is a view, so the state is returned untouched.
        case ID_ZOOM_IN:
        case ID_ZOOM_OUT:
        case ID_ZOOM_FIT:
        case ID_ZOOM_SELECTION:
        case ID_ZOOM_ACTUAL:
        case ID_ADD_LETTERING:
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
        case ID_FILE_PRINT_PREVIEW:
        case ID_FILE_PRINT_WORKSHEET:
        case ID_FILE_EXPORT:
            return true;
        default:
            return false;
    }
}

namespace {

const QString kPrintFitKey = QStringLiteral("Print/RenderFit");
const QString kTileValue = QStringLiteral("tile");

// The print dialog's Design tab: how a design larger than the page is printed.
class PrintFitTab : public QWidget {
public:
    explicit PrintFitTab(PrintFit fit) {
        // The print dialog takes the window title as the tab's label. The texts go through
        // CEmbroideryView::tr because this class has no Q_OBJECT and so no translation context of
        // its own.
        setWindowTitle(CEmbroideryView::tr("Design"));
        auto* layout = new QVBoxLayout(this);
        auto* note =
            new QLabel(CEmbroideryView::tr(
                           "A design that fits the page is printed at actual size. A larger one:"),
                       this);
        note->setWordWrap(true);
        layout->addWidget(note);
        fit_ = new QRadioButton(
            CEmbroideryView::tr("&Fit to the page (the scale is printed under it)"), this);
        tile_ = new QRadioButton(CEmbroideryView::tr("&Actual size over several pages, "
                                                     "overlapping, with marks to line them up"),
                                 this);
        layout->addWidget(fit_);
        layout->addWidget(tile_);
        layout->addStretch();
        (fit == PrintFit::TILE_AT_ACTUAL_SIZE ? tile_ : fit_)->setChecked(true);
    }
    // Radio buttons with the same parent exclude one another, so asking one of them is enough.
    PrintFit fit() const {
        return tile_->isChecked() ? PrintFit::TILE_AT_ACTUAL_SIZE : PrintFit::FIT_TO_PAGE;
    }

private:
    QRadioButton* fit_;
    QRadioButton* tile_;
};

}  // namespace

// Any stored value other than the tile one, a missing setting included, reads as fit to the page.
PrintFit CEmbroideryView::print_fit() const {
    return app_settings().value(kPrintFitKey).toString() == kTileValue
               ? PrintFit::TILE_AT_ACTUAL_SIZE
               : PrintFit::FIT_TO_PAGE;
}

void CEmbroideryView::set_print_fit(PrintFit fit) {
    app_settings().setValue(
        kPrintFitKey, fit == PrintFit::TILE_AT_ACTUAL_SIZE ? kTileValue : QStringLiteral("fit"));
}

// Starts from fresh options and takes over just the thread style and the fabric. Editing marks,
// jumps and pick mode are window matters and stay at their defaults.
RenderOptions CEmbroideryView::picture_options() const {
    RenderOptions o;
    o.style = renderer.options.style;
    o.fabric = renderer.options.fabric;
    return o;
}

bool CEmbroideryView::OnPreparePrinting(QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    // Setting the option tabs hands the widget to the dialog, which deletes it. It is read below
    // while the dialog still exists.
    auto* tab = new PrintFitTab(print_fit());
    dialog.setOptionTabs({tab});
    // A tiled print may be printed again in part: its pages as they lie on this paper.
    const int pages = plan_print(document_->pattern, hoop_ ? hoop_->size() : HoopSize{}, printer,
                                 PrintFit::TILE_AT_ACTUAL_SIZE)
                          .pages();
    // The pages are counted for a tiled print whatever the stored choice is, because tiling can
    // still be chosen in this dialog. One page leaves no range to offer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages > 1);
    dialog.setMinMax(1, pages);
    // Cancelling leaves the stored choice as it was.
    if (dialog.exec() != QDialog::Accepted) return false;
    set_print_fit(tab->fit());
    return true;
}

void CEmbroideryView::OnFilePrint() {
    QPrinter& printer = shared_printer();
    if (OnPreparePrinting(printer)) print_pages(printer);
}

// Goes without a dialog, so it uses the shared printer's present settings and the stored choice of
// fit.
void CEmbroideryView::OnFilePrintDirect() { print_pages(shared_printer()); }

void CEmbroideryView::OnFilePrintPreview() {
    QPrintPreviewDialog dialog(&shared_printer(), this);
    // The preview asks for its pages again whenever it is updated. As print_pages reads the stored
    // choice each time, the box below need only store a new one and update the preview.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { print_pages(*printer); });
    // The preview's toolbar offers the dialog's choice for a design larger than the page.
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    // Both widgets are looked up inside Qt's dialog. If either is not found, the preview works
    // without the extra box.
    if (auto* bar = dialog.findChild<QToolBar*>(); bar && preview) {
        auto* fit = new QComboBox(bar);
        fit->addItem(tr("Larger designs: fit to the page"));
        fit->addItem(tr("Larger designs: actual size over several pages"));
        // Set before the signal is connected, so that showing the stored choice neither stores it
        // again nor redraws the preview.
        fit->setCurrentIndex(print_fit() == PrintFit::TILE_AT_ACTUAL_SIZE ? 1 : 0);
        bar->addSeparator();
        bar->addWidget(fit);
        connect(fit, &QComboBox::currentIndexChanged, this, [this, preview](int index) {
            set_print_fit(index == 1 ? PrintFit::TILE_AT_ACTUAL_SIZE : PrintFit::FIT_TO_PAGE);
            preview->updatePreview();
        });
    }
    dialog.exec();
}

// A printer that cannot be opened is reported before the printing flag is set, so nothing has to
// be undone. Otherwise OnBeginPrinting and OnEndPrinting enclose the pages and must stay paired.
bool CEmbroideryView::print_pages(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        MessageBoxRequest request;
        request.caption = QString::fromLatin1(kAppTitle);
        request.text = tr("Printing failed: the printer %1 could not be opened.")
                           .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                : printer.printerName());
        request.icon = MessageBoxIcon::Warning;
        show_message_box(request);
        return false;
    }
    sync_geometry();
    const PrintPlan plan = plan_print(document_->pattern, geometry.hoop, printer, print_fit());
    // The pages the print dialog's range names, or all of them.
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    // `first` counts from 0 and `last` is one past the end: pages 2 to 3 of 5 give 1 and 3, so
    // indices 1 and 2 are printed. A range reaching past the plan is cut to its pages; a 0 from
    // the printer means that no range was set.
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), plan.pages()) : plan.pages();
    OnBeginPrinting();
    for (int page = first; page < last; ++page) {
        // The painter already stands on a first page, so a new one is asked for between pages and
        // no blank sheet comes out at either end.
        if (page > first) printer.newPage();
        OnPrint(painter, printer, page);
    }
    OnEndPrinting();
    painter.end();
    return true;
}

void CEmbroideryView::OnBeginPrinting() { geometry.printing = true; }

// Works the plan out again from the pattern, hoop, printer and stored choice. These must be the
// same as when print_pages counted the pages, or `page`, which counts from 0, would refer to
// another layout.
void CEmbroideryView::OnPrint(QPainter& painter, QPaintDevice& printer, int page) {
    const Pattern& pattern = document_->pattern;
    const HoopSize hoop = hoop_ ? hoop_->size() : HoopSize{};
    const PrintPlan plan = plan_print(pattern, hoop, printer, print_fit());
    PageExtras extras;
    extras.messages = renderer.show_messages;
    print_plan_page(painter, printer, pattern, hoop, plan, page, picture_options(), extras);
}

// The flag is cleared first, because update_content_size would otherwise return before it sets the
// scroll bars. The resolution is taken from the screen again for the layout that follows.
void CEmbroideryView::OnEndPrinting() {
    geometry.printing = false;
    geometry.pixels_per_inch = actual_size_pixels_per_inch(this);
    update_content_size();
}

// The centre is read with the old resolution and restored with the new one, so the same part of
// the design stays in the middle while its size in pixels changes.
void CEmbroideryView::update_screen_resolution() {
    if (!view_ready) return;
    const DesignPoint centre = client_centre_in_design();
    geometry.pixels_per_inch = actual_size_pixels_per_inch(this);
    zoom_tail(&centre);
}

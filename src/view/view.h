// The scrolling window that shows one document's design to scale: the mapping between
// millimetres and pixels (ViewGeometry), the zoom commands, the hoop, the reaction to the
// document's update hints, printing, the drawing (PatternRenderer, render.cpp) and the
// sew-out player (view_sew_out.cpp).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>

#include "platform/command_target.h"
#include "platform/document_base.h"
#include "platform/scroll_view.h"
#include "view/print_layout.h"
#include "view/render.h"
#include "view/sew_out.h"
#include "view/sew_out_player.h"
#include "view/view_geometry.h"

class CEmbroideryDoc;
class DisplayChoice;
class HoopChoice;
class QPainter;
class QPaintDevice;
class QPrinter;
class QTimer;

// Mouse and keyboard editing (view_input.cpp): the events the state machine takes, the
// mouse-key flags and key codes that come with them, and the drag states.
enum ViewInput {
    LEFT_DOWN = 1,
    LEFT_UP = 2,
    RIGHT_DOWN = 3,
    RIGHT_UP = 4,
    MOUSE_MOVE = 5,
    KEY_DOWN = 6,  // Backspace, Left, Right, Insert, Delete; x = y = 0
    CANCEL = 7,    // Escape (with no drag: Select None), or the view lost the focus in a drag
    LEFT_DOUBLE_CLICK = 8,
};
enum MouseKeyFlags {
    MK_LBUTTON = 1,
    MK_RBUTTON = 2,
    MK_SHIFT = 4,
    MK_CONTROL = 8,
    MK_MBUTTON = 16
};
enum ViewKey {
    VK_BACK = 8,
    VK_ESCAPE = 27,
    VK_LEFT = 37,
    VK_RIGHT = 39,
    VK_INSERT = 45,
    VK_DELETE = 46
};
enum DragState {
    DRAG_NONE = 0,
    DRAG_RUBBER_BAND = 100,  // selecting with a rectangle (or a click)
    DRAG_SELECTION = 200,    // moving the selected entries
    DRAG_POINT = 250,        // moving the current stitch
    DRAG_DELETE = 300,       // deleting the entries under the moving mouse
};

class CEmbroideryView : public ScrollView, public DocumentView, public CommandTarget {
    Q_OBJECT

public:
    // `idle_queue` finishes the design image in idle time; without one (tests, the command
    // line) the image is finished by later paints. `hoop` is the application's choice of hoop,
    // shown with the design; without one the view shows none. `display` is the application's
    // choice of how designs look; without one the view draws flat threads on white.
    explicit CEmbroideryView(CEmbroideryDoc* document, IdleDrawingQueue* idle_queue = nullptr,
                             const HoopChoice* hoop = nullptr,
                             const DisplayChoice* display = nullptr, QWidget* parent = nullptr);
    ~CEmbroideryView() override;

    CEmbroideryDoc* GetDocument() const { return document_; }

    // ---- Geometry. Each call first takes the window size and scroll position afresh.
    // Content size from the design's extents at the zoom, the scroll sizes, the layout.
    void update_content_size();
    void update_layout();
    // The design changed: its extents are measured again, then the content size follows.
    void design_changed();
    IntPoint design_to_client(double x, double y);
    DesignPoint client_to_design(int px, int py);
    IntRect box_to_client(const BoundingBox& box);
    BoundingBox client_rect_to_box(const IntRect& rect);
    DesignPoint client_centre_in_design();
    // Scrolls so that `p` is at the centre of the window, as far as the range allows.
    void centre_on(DesignPoint p);
    // Copies the window size and scroll position into `geometry`.
    void sync_geometry();

    // ---- Framework steps.
    // After the window is shown at its size: the display resolution, then Zoom to Fit.
    void OnInitialUpdate();
    void OnUpdate(DocumentView* sender, const UpdateHint& hint) override;
    // The view became the active one: the status bar shows its design, and its hoop message
    // when a hoop is chosen.
    void OnActivateView(bool activate);
    // The actual-size calibration changed: the same zoom at the new resolution, the design
    // point in the middle staying there.
    void update_screen_resolution();

    // ---- Commands.
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomToFit();
    void OnZoomToSelection();
    void OnZoomActualSize();
    // Zooms by `factor` as Zoom In and Zoom Out do, keeping the design point under client
    // pixel `at` where it is (as far as the scroll range allows): Ctrl + mouse wheel.
    void zoom_about(double factor, QPoint at);
    // The choice of hoop changed: the view fits design and hoop afresh.
    void OnHoopChanged();
    // The hoop message when the design does not fit (`always`: whether it fits or not, and
    // "No hoop" when none is chosen).
    void report_hoop_fit(bool always);
    void OnShowJumps();
    // The choice of how designs look changed: the view draws by it from now on.
    void OnDisplayChanged();
    // Add Lettering (add_lettering.cpp, the lettering code's).
    void OnAddLettering();
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // ---- Printing: File Print (with the dialog), Print without it, Print Preview. A design
    // that fits the page is printed at real size; a larger one is fitted to the page or tiled
    // at real size over several pages, as the print dialog's Design tab (or the preview's
    // toolbar) chooses; the choice is remembered.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The print dialog; false when the user cancelled.
    bool OnPreparePrinting(QPrinter& printer);
    void OnBeginPrinting();
    // Page `page` of the print (print_layout.h): the printer's resolution and printable area,
    // the design as the view shows it (the hoop too, when one is chosen). `printer` is the
    // printer or any page-like device.
    void OnPrint(QPainter& painter, QPaintDevice& printer, int page = 0);
    void OnEndPrinting();
    // Begin, print the pages the printer asks for (all by default), end. False when the
    // printer cannot be opened.
    bool print_pages(QPrinter& printer);
    // How a design larger than the page is printed: the remembered choice.
    PrintFit print_fit() const;
    void set_print_fit(PrintFit fit);
    // The options every print and picture of this view draws with: its style and fabric,
    // without the editing marks.
    RenderOptions picture_options() const;

    // ---- File > Print Worksheet and File > Export (view_pictures.cpp).
    void OnFilePrintWorksheet();
    void OnFileExport();

    // ---- State.
    bool view_ready = false;  // set at the end of OnInitialUpdate
    int drag_state = 0;       // mouse editing state
    bool drag_moved = false;
    QPoint drag_start;
    QPoint context_point;      // client pixel of the last right-button press
    QImage drag_image;         // window image captured when a move drag starts
    int sweep_step = 0;        // the history step of the delete drag under way
    DesignPoint saved_centre;  // kept by HINT_SAVE_CENTRE, rescaled by HINT_SCALED
    // zoom, pixels_per_inch, printing, drawing_offscreen, page_rect, content size,
    // frame_margin, pixels_per_mm, origin_offset and design_origin live here.
    ViewGeometry geometry;

    // ---- Rendering (render.h / render.cpp). The renderer holds design_image,
    // image_progress, image_complete, background_drawing and show_jumps; it reads
    // `geometry`, which the view keeps current before every paint.
    PatternRenderer renderer;
    void discard_design_image() { renderer.discard_design_image(); }

    // ---- Mouse and keyboard editing (view_input.cpp).
    // The one state machine every mouse and key handler feeds: `event` is a ViewInput,
    // `flags` MouseKeyFlags, (x, y) the client pixel (0, 0 for keys), `key` a ViewKey.
    void handle_view_input(int event, int flags, int x, int y, int key);
    // The right-button menu at client pixel (x, y); the chosen item runs as a view command.
    void show_context_menu(int x, int y);
    // The rubber band frame moves to `rect`; with `remember` false it is removed.
    void draw_drag_rectangle(const IntRect& rect, bool remember);
    // The dragged image follows the mouse (dx, dy) from the drag start; with `dragging`
    // false it is removed.
    void move_drag_image(int dx, int dy, bool dragging);
    // Context commands on the entry nearest to context_point.
    void OnDeletePoint();
    void OnConvertToJump();
    void OnConvertToNormal();
    // The colour dialog for the thread of that entry's colour block.
    void OnChangeColor();
    // Drag feedback, drawn over the design by paintEvent.
    struct DragFeedback {
        IntRect last_drag_rect;  // the rubber band on screen, when rect_valid
        bool rect_valid = false;
        QRect image_rect;         // window area drag_image was copied from
        QPoint last_drag_offset;  // where it is shown, relative to image_rect
        bool image_shown = false;
    } drag_feedback;

    // ---- The sew-out player (view_sew_out.cpp): the design sewn entry by entry. The
    // player counts, the sew-out renderer draws; a frame timer runs while it plays.
    bool sew_out_active() const { return sew_out_active_; }
    // Enters or leaves the player; leaving shows the whole design again.
    void OnSewOut();
    void OnSewPlay();  // play, or pause while playing
    void sew_step(int delta);
    void sew_step_block(int direction);
    void sew_seek(int position);
    void sew_set_speed(double stitches_per_second);
    void OnSewHideUnsewn();
    void OnSewPauseAtColor();
    SewOutPlayer sew_player;
    SewOutRenderer sew_renderer;
    // The longest a frame may spend bringing the picture up to date, and the time between
    // frames (about 60 a second, so a frame with its budget spent still leaves 30 or more).
    static constexpr double SEW_FRAME_BUDGET_MS = 20;
    static constexpr int SEW_FRAME_INTERVAL_MS = 16;

signals:
    // The view took the keyboard focus; its frame makes it the active pane.
    void focused(CEmbroideryView* view);
    // The player moved, started, paused, was entered or left.
    void sewOutChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void OnSize() override;
    void focusInEvent(QFocusEvent* event) override;
    // Input for the editing state machine (view_input.cpp).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Ctrl + wheel zooms about the cursor; the wheel scrolls (with Shift, sideways).
    void wheelEvent(QWheelEvent* event) override;

private:
    // The events of handle_view_input, one function each (view_input.cpp).
    struct InputPoint;
    InputPoint input_point(int x, int y);
    void cancel_drag();
    void key_down(int key);
    void left_down(InputPoint& at);
    void mouse_move(InputPoint& at, int flags);
    void left_up(InputPoint& at, int flags);
    void left_double_click(InputPoint& at, int flags);
    void right_down(int x, int y);
    void start_move_drag(int state, const IntRect& r, const InputPoint& at);
    void finish_rubber_band(InputPoint& at, bool add);
    void finish_move_drag(InputPoint& at);
    void clear_old_selection(InputPoint& at, bool add);

    void zoom_tail(const DesignPoint* centre);
    BoundingBox shown_extents();
    // Middle-button drag pans (view_input.cpp).
    bool pan(QMouseEvent* event);
    // One frame of the player: it advances by the time since the last one, then repaints.
    void sew_out_tick();
    void sew_out_changed();
    void invalidate(const IntRect& rect);
    void draw_drag_feedback(QPainter& painter);
    void set_capture();
    void release_capture();

    CEmbroideryDoc* document_;
    const HoopChoice* hoop_;
    const DisplayChoice* display_;
    bool updating_size_ = false;
    int context_block_ = -1;  // the colour block of the entry under the right-button menu
    bool panning_ = false;
    QPoint pan_start_, pan_scroll_;
    bool sew_out_active_ = false;
    QTimer* sew_timer_ = nullptr;
    std::chrono::steady_clock::time_point sew_last_tick_;
};

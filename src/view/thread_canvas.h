// Threads set straight into the 32-bit pixels of an image: each stitch a band of the pen's
// width with round ends, the shape Qt's round-join stroke of a run fills, without building
// and filling an outline for every run (that outline filling was nine tenths of drawing).
// The realistic style shades the same shape as a twisted thread lit from the upper left,
// over a soft shadow that falls to the lower right.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

// How a thread looks: a flat line of its colour, or a shaded thread of real width.
enum class ThreadStyle { FLAT, REALISTIC };

class ThreadCanvas {
public:
    ThreadCanvas();
    ~ThreadCanvas() { end(); }
    ThreadCanvas(const ThreadCanvas&) = delete;
    ThreadCanvas& operator=(const ThreadCanvas&) = delete;
    // Draws into the pixels `area` of `image` (RGB32 or premultiplied ARGB32), a client point
    // p landing on the device point p * scale + offset, with a pen `pen_width` device pixels
    // wide. The realistic style needs a pen of two pixels or more; its shadows fall on the
    // pixels that still hold `fabric` (the bare fabric's value, 0 in a transparent layer)
    // and leave threads as they are. The image must outlive the drawing.
    void begin(QImage& image, const QRect& area, double scale, double offset_x, double offset_y,
               double pen_width, ThreadStyle style = ThreadStyle::FLAT, uint32_t fabric = 0);
    // The colour of the stitches from here on; ends the run under way.
    void set_color(uint32_t argb);
    // The stitch from client point (ax, ay) to (bx, by). Returns the pixels it touched,
    // the measure of work the budgeted drawing checks its clock by.
    int64_t stitch(int ax, int ay, int bx, int by);
    // The needle point (x, y) alone, as a dot of the thread's colour: the coarse picture of
    // a drawing out of time, which costs a pixel or four a stitch whatever the pen.
    void dot(int x, int y);
    // The stitches since the last call (or begin) were one run, ended at a pen lift, a
    // colour change or a pause of the drawing.
    void end_run();
    // Finishes the drawing: call before the image is used.
    void end();

private:
    int64_t thin_line(int ax, int ay, int bx, int by);
    int64_t capsule(double ax, double ay, double bx, double by);
    template <bool by_columns, class Span>
    int64_t capsule_lines(double au, double av, double bu, double bv, double radius, Span&& span);
    template <bool by_columns>
    int64_t shaded_capsule(double au, double av, double bu, double bv);

    uint32_t* bits_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    QRect area_;
    double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
    double radius_ = 0.5;
    bool thin_ = true;
    ThreadStyle style_ = ThreadStyle::FLAT;
    uint32_t color_ = 0xff000000u;
    uint32_t fabric_ = 0;
    double pen_width_ = 1;
    // Thin threads: the run under way and the painter that draws it.
    static constexpr size_t MAX_RUN_POINTS = 64;
    std::vector<QPoint> run_;
    QPainter painter_;
    QImage* image_ = nullptr;
    // The realistic style: the brightness of the thread's surface for each direction of its
    // normal in the picture's plane (SHADE_STEPS x SHADE_STEPS cells, SHADE_PER_RADIUS to the
    // thread's radius, reaching past it for the soft edge), as the tube's light gives it and as
    // drawn at this width; the thread's colour at each brightness; the ply's stripes in
    // levels; the coverage of an edge pixel.
    static constexpr int SHADE_PER_RADIUS = 16;
    static constexpr int SHADE_MIDDLE = 20;
    static constexpr int SHADE_STEPS = 2 * SHADE_MIDDLE + 1;
    std::vector<uint8_t> tube_, shade_;
    static constexpr int TWIST_ROOM = 32;  // the stripes' largest swing, in levels
    static constexpr int SHADES = 256 + 2 * TWIST_ROOM;
    uint32_t shades_[SHADES];
    static constexpr int WAVE_STEPS = 64;
    int wave_[WAVE_STEPS] = {};
    bool twist_ = false;
    static constexpr int COVER_STEPS = 32;
    uint8_t cover_[COVER_STEPS] = {};
};

// Threads set straight into the 32-bit pixels of an image: each stitch a band of the pen's
// width with round ends, the shape Qt's round-join stroke of a run fills, without building
// and filling an outline for every run (that outline filling was nine tenths of drawing).
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <cstdint>
#include <vector>

class ThreadCanvas {
public:
    ThreadCanvas() { run_.reserve(MAX_RUN_POINTS + 1); }
    ~ThreadCanvas() { end(); }
    ThreadCanvas(const ThreadCanvas&) = delete;
    ThreadCanvas& operator=(const ThreadCanvas&) = delete;
    // Draws into the top-left `width` x `height` pixels of `image` (RGB32 or premultiplied
    // ARGB32), a client point p landing on the device point p * scale + offset, with a pen
    // `pen_width` device pixels wide. The image must outlive the drawing.
    void begin(QImage& image, int width, int height, double scale, double offset_x, double offset_y,
               double pen_width);
    // The colour of the stitches from here on; ends the run under way.
    void set_color(uint32_t argb);
    // The stitch from client point (ax, ay) to (bx, by). Returns the pixels it touched,
    // the measure of work the budgeted drawing checks its clock by.
    int64_t stitch(int ax, int ay, int bx, int by);
    // The stitches since the last call (or begin) were one run, ended at a pen lift, a
    // colour change or a pause of the drawing.
    void end_run();
    // Finishes the drawing: call before the image is used.
    void end();

private:
    int64_t thin_line(int ax, int ay, int bx, int by);
    int64_t capsule(double ax, double ay, double bx, double by);
    template <bool by_columns>
    int64_t capsule_lines(double au, double av, double bu, double bv);

    uint32_t* bits_ = nullptr;
    qsizetype stride_ = 0;  // in pixels
    int width_ = 0, height_ = 0;
    double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
    double radius_ = 0.5;
    bool thin_ = true;
    uint32_t color_ = 0xff000000u;
    double pen_width_ = 1;
    // Thin threads: the run under way and the painter that draws it.
    static constexpr size_t MAX_RUN_POINTS = 64;
    std::vector<QPoint> run_;
    QPainter painter_;
    QImage* image_ = nullptr;
};

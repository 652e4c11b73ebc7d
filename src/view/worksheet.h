// The worksheet an embroiderer sews from: page 1 holds the design's picture with its name,
// file, size, stitch count, colour changes, trims and an estimated sewing time, and the table
// of threads in sewing order (swatch, number, name, catalogue number, stitches, length, and a
// small picture of each block when there is room); the table runs on over more pages when it
// is long. An optional template follows: the design at real size with the hoop and the
// crosshair through its centre, tiled with registration marks when larger than the page.
#pragma once

#include <QString>

#include "pattern/hoop_fit.h"
#include "view/render.h"

class QPagedPaintDevice;

struct WorksheetOptions {
    QString name;  // the design's name, shown as the title
    QString file;  // the file it came from
    double stitches_per_minute = 700;
    bool template_page = false;
    HoopSize hoop;          // shown on the template
    RenderOptions picture;  // the style and fabric of the pictures
};

// Machines stop for every colour change and trim: the estimate adds this much for each.
constexpr double COLOR_CHANGE_SECONDS = 30;
constexpr double TRIM_SECONDS = 5;
constexpr double MIN_STITCHES_PER_MINUTE = 50;
constexpr double MAX_STITCHES_PER_MINUTE = 2000;

struct SewingEstimate {
    int stitches = 0;       // the needle's stitches, every block's
    int color_changes = 0;  // between blocks
    int trims = 0;
    double seconds = 0;
};
SewingEstimate estimate_sewing(const Pattern& pattern, double stitches_per_minute);

// The worksheet's title for a design read from `path`: its own name (the Design_Name
// variable, as DST labels and CSV files carry it), or else the file's name without folder
// and extension.
QString worksheet_name(const Pattern& pattern, const QString& path);

// "1 h 05 min", "17 min", "under a minute".
QString duration_text(double seconds);

// Draws the worksheet of `pattern` on `device` (a printer or a PDF writer), whose painter
// `painter` is open on it, one page after the other. False when the device would not take
// a new page.
bool draw_worksheet(QPainter& painter, QPagedPaintDevice& device, const Pattern& pattern,
                    const WorksheetOptions& options);

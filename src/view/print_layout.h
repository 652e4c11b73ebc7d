// How a design goes on paper. At real size on one page when it fits; a larger one is either
// fitted to the page (the scale printed under it) or tiled at real size over several pages
// that overlap, each with registration marks to line it up with its neighbours. Printing,
// Print Preview and the worksheet's template page all lay their pages out here.
#pragma once

#include <QString>

#include "view/render.h"

class QPainter;
class QPaintDevice;

enum class PrintFit {
    FIT_TO_PAGE,          // one page, shrunk when the design is larger than the page
    TILE_AT_ACTUAL_SIZE,  // real size, on as many pages as it takes
};

struct PrintPlan {
    BoundingBox area;  // the part of the design plane printed, in mm (design and hoop)
    double scale = 1;  // paper mm per design mm: 1 is real size
    int columns = 1, rows = 1;
    double tile_width = 0, tile_height = 0;  // design mm on one page
    bool captioned = false;                  // each page says its scale or its place
    int pages() const { return columns * rows; }
};

// The room a page's caption takes at the bottom of its printable area.
constexpr double PRINT_CAPTION_MM = 8;
// How far neighbouring tiles overlap.
constexpr double PRINT_OVERLAP_MM = 10;

// The pages for `area` on a printable area of `page_width` x `page_height` mm.
PrintPlan plan_print(const BoundingBox& area, double page_width, double page_height, PrintFit fit);

// The layout of `pattern` (with `hoop`) on pages like `device`'s printable area.
PrintPlan plan_print(const Pattern& pattern, const HoopSize& hoop, const QPaintDevice& device,
                     PrintFit fit);

// The geometry that maps page `page` (0 .. pages() - 1, row by row) of `plan` onto `device`'s
// printable area: the picture centred across the page, at its top.
ViewGeometry page_geometry(const PrintPlan& plan, int page, const Pattern& pattern,
                           const HoopSize& hoop, const QPaintDevice& device);

// What a printed page shows besides the design.
struct PageExtras {
    bool messages = true;    // the design's message log below a design on one page
    bool crosshair = false;  // lines through the design's origin (the hoop's centre)
};

// Draws page `page` of `plan`: the design as `options` say, the registration marks of a
// tiled print, the crosshair, the caption and (on a single page) the messages.
void print_plan_page(QPainter& painter, QPaintDevice& device, const Pattern& pattern,
                     const HoopSize& hoop, const PrintPlan& plan, int page,
                     const RenderOptions& options, const PageExtras& extras = {});

// The caption of page `page`: "Printed at 62 % of actual size", or "Page 2 of 6 (row 1,
// column 2), actual size; pages overlap by 10 mm". Empty for one page at real size.
QString print_caption(const PrintPlan& plan, int page);

/*
 * Lays a design out on paper and draws the pages. plan_print chooses between real size, one shrunk
 * page and overlapping tiles; page_geometry turns the plan and a page number into a mapping from
 * design mm to device pixels; print_plan_page draws through that mapping. The plan is the only
 * thing carried from step to step, and its tile sizes come from the printable area, so plan and
 * draw with the same device metrics, pattern and hoop.
 */
#include "view/print_layout.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "pattern/hoop_fit.h"
#include "platform/translation.h"

namespace {

// A tiled print of more pages than this is no template anyone sticks together: such a design
// is fitted to one page instead.
constexpr int MAX_TILED_PAGES = 400;
// The registration mark: a circle with a cross through it, this large, in hairlines of this.
constexpr double MARK_RADIUS_MM = 3;
// Measured from the centre, so each arm reaches 2 mm beyond the circle.
constexpr double MARK_ARM_MM = 5;
constexpr double HAIRLINE_MM = 0.2;

// The design mm from one tile's start to the next's.
double step_of(double tile) { return std::max(tile - PRINT_OVERLAP_MM, tile / 2); }

// The first tile covers a whole tile, each further one only a step more. With tiles of 190 mm the
// step is 180, so 500 mm needs ceil(310 / 180) + 1 = 3 tiles. Tiles under 20 mm step by half their
// size, which keeps the step above zero.
int tiles_for(double extent, double tile) {
    if (extent <= tile) return 1;
    return static_cast<int>(std::ceil((extent - tile) / step_of(tile))) + 1;
}

// The top-left corner (mm) of tile (column, row): the grid of tiles centred on the area.
DesignPoint tile_corner(const PrintPlan& plan, int column, int row) {
    const double sx = step_of(plan.tile_width), sy = step_of(plan.tile_height);
    // Three tiles of 190 mm span 550 mm; over an area 500 mm wide the spare 50 is shared, so the
    // grid starts 25 mm left of it. Rows go down the page, hence towards smaller y.
    const double grid_w = (plan.columns - 1) * sx + plan.tile_width;
    const double grid_h = (plan.rows - 1) * sy + plan.tile_height;
    const double left = plan.area.left - (grid_w - plan.area.width()) / 2;
    const double top = plan.area.top + (grid_h - plan.area.height()) / 2;
    return {left + column * sx, top - row * sy};
}

// The horizontal resolution serves both axes, so pixels are taken to be square.
double device_pixels_per_mm(const QPaintDevice& device) { return device.logicalDpiX() / 25.4; }

}  // namespace

PrintPlan plan_print(const BoundingBox& area, double page_width, double page_height, PrintFit fit) {
    PrintPlan plan;
    plan.area = area;
    const double w = std::max(0.0, area.width()), h = std::max(0.0, area.height());
    plan.tile_width = page_width;
    plan.tile_height = page_height;
    if (w <= page_width && h <= page_height) return plan;
    plan.captioned = true;
    // The caption strip is taken off only once the area has failed to fit the full page, so a
    // design that just fits keeps its real size.
    const double room = std::max(1.0, page_height - PRINT_CAPTION_MM);
    if (fit == PrintFit::TILE_AT_ACTUAL_SIZE) {
        plan.tile_height = room;
        plan.columns = tiles_for(w, page_width);
        plan.rows = tiles_for(h, room);
        // Multiplied as double, so that huge counts cannot overflow an int. Past the limit the
        // plan falls through to the fitted page, which sets the tile sizes anew.
        if (static_cast<double>(plan.columns) * plan.rows <= MAX_TILED_PAGES) return plan;
        plan.columns = plan.rows = 1;
    }
    // The tighter side decides, and a side of zero sets no limit. For 400 x 300 mm on a page of
    // 190 x 277 mm, room is 269, so the scale is min(0.475, 0.897) = 0.475 and the page holds 400
    // mm of design across.
    plan.scale = std::min(w > 0 ? page_width / w : 1.0, h > 0 ? room / h : 1.0);
    plan.tile_width = page_width / plan.scale;
    plan.tile_height = room / plan.scale;
    return plan;
}

PrintPlan plan_print(const Pattern& pattern, const HoopSize& hoop, const QPaintDevice& device,
                     PrintFit fit) {
    ViewGeometry g;
    g.hoop = hoop;
    g.measure_design(pattern);
    const double ppm = device_pixels_per_mm(device);
    return plan_print(g.shown_extents(), device.width() / ppm, device.height() / ppm, fit);
}

ViewGeometry page_geometry(const PrintPlan& plan, int page, const Pattern& pattern,
                           const HoopSize& hoop, const QPaintDevice& device) {
    ViewGeometry g;
    g.printing = true;
    g.pixels_per_inch = device.logicalDpiX();
    g.page_rect = {0, 0, device.width(), device.height()};
    g.client_rect = g.page_rect;
    g.hoop = hoop;
    g.measure_design(pattern);
    g.hoop_fits = hoop_fit(g.design_extents, hoop) == HOOP_FITS;
    g.zoom = plan.scale;
    // At 300 dpi and a scale of 0.475 this is 11.81 * 0.475, about 5.61 pixels per design mm.
    g.pixels_per_mm = device_pixels_per_mm(device) * plan.scale;
    if (plan.pages() == 1) {
        // One page: the picture across the middle of the page, at its top.
        g.content_width = round_to_int(plan.area.width() * g.pixels_per_mm);
        g.content_height = round_to_int(plan.area.height() * g.pixels_per_mm);
        g.design_origin = {plan.area.left, plan.area.top};
        // Rounding can make the picture a pixel wider than the page; the offset then stays at 0.
        g.origin_offset = {std::max(0, (device.width() - g.content_width) / 2), 0};
    } else {
        g.content_width = round_to_int(plan.tile_width * g.pixels_per_mm);
        g.content_height = round_to_int(plan.tile_height * g.pixels_per_mm);
        // Pages run row by row: with 3 columns, page 4 is column 1 of row 1, all counted from 0.
        g.design_origin = tile_corner(plan, page % plan.columns, page / plan.columns);
        g.origin_offset = {0, 0};
    }
    return g;
}

QString print_caption(const PrintPlan& plan, int page) {
    if (!plan.captioned) return QString();
    const QLocale& numbers = ui_counting_locale();
    if (plan.pages() == 1) {
        // Below 10 % one decimal is kept, so a scale of 0.062 reads 6.2 and one of 0.62 reads 62.
        const double percent = plan.scale * 100;
        return QCoreApplication::translate("Printing", "Printed at %1 % of actual size")
            .arg(numbers.toString(percent, 'f', percent < 10 ? 1 : 0));
    }
    return QCoreApplication::translate("Printing",
                                       "Page %1 of %2 (row %3, column %4) at actual size; the "
                                       "pages overlap by %5 mm: line them up by the marks")
        .arg(page + 1)
        .arg(plan.pages())
        .arg(page / plan.columns + 1)
        .arg(page % plan.columns + 1)
        .arg(PRINT_OVERLAP_MM);
}

namespace {

// The registration marks of a tiled print that fall on the page shown by `g`: in the middle
// of every overlap, a quarter and three quarters along the tiles beside it (two marks line a
// page up in place and in angle), and where overlaps cross. Each lies at the same design
// point on every page it falls on.
void draw_registration_marks(QPainter& painter, const ViewGeometry& g, const PrintPlan& plan,
                             const QRect& picture) {
    // A seam is the middle of an overlap: with tiles of 190 mm and a step of 180, the first lies
    // 185 mm from the grid's left edge. Column positions do not depend on the row, so row 0 serves
    // for all, and likewise column 0 for the rows.
    std::vector<double> seams_x, middles_x, seams_y, middles_y;
    for (int c = 0; c < plan.columns; ++c) {
        const DesignPoint corner = tile_corner(plan, c, 0);
        for (double share : {0.25, 0.75}) middles_x.push_back(corner.x + plan.tile_width * share);
        if (c + 1 < plan.columns)
            seams_x.push_back((tile_corner(plan, c + 1, 0).x + corner.x + plan.tile_width) / 2);
    }
    for (int r = 0; r < plan.rows; ++r) {
        const DesignPoint corner = tile_corner(plan, 0, r);
        for (double share : {0.25, 0.75}) middles_y.push_back(corner.y - plan.tile_height * share);
        if (r + 1 < plan.rows)
            seams_y.push_back((tile_corner(plan, 0, r + 1).y + corner.y - plan.tile_height) / 2);
    }
    std::vector<DesignPoint> marks;
    // Crossings are added in this loop only, so none is drawn twice. A grid of 3 x 2 gives 2 * (4
    // + 1) marks here and 6 below, 16 in all.
    for (double x : seams_x) {
        for (double y : middles_y) marks.push_back({x, y});
        for (double y : seams_y) marks.push_back({x, y});
    }
    for (double y : seams_y)
        for (double x : middles_x) marks.push_back({x, y});

    const double ppm = g.pixels_per_mm;
    const double radius = MARK_RADIUS_MM * ppm, arm = MARK_ARM_MM * ppm;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, std::max(1.0, HAIRLINE_MM * ppm)));
    for (const DesignPoint& m : marks) {
        const IntPoint c = g.design_to_client(m.x, m.y);
        // Marks are worked out for the whole grid and filtered for each page; the extra pixel
        // keeps one that rounding put just over the edge.
        if (!picture.adjusted(-1, -1, 1, 1).contains(c.x, c.y)) continue;
        painter.drawEllipse(QPointF(c.x, c.y), radius, radius);
        painter.drawLine(QPointF(c.x - arm, c.y), QPointF(c.x + arm, c.y));
        painter.drawLine(QPointF(c.x, c.y - arm), QPointF(c.x, c.y + arm));
    }
    painter.restore();
}

// Dashed hairlines through the design's origin across the design and its hoop: where the
// hoop's centre and the marks on the fabric meet.
void draw_crosshair(QPainter& painter, const ViewGeometry& g, const QRect& page) {
    const IntRect r = g.box_to_client(g.shown_extents());
    const QRect picture = QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)) & page;
    const IntPoint c = g.design_to_client(0, 0);
    painter.save();
    painter.setPen(
        QPen(QColor(0x45, 0x6e, 0xa8), std::max(1.0, HAIRLINE_MM * g.pixels_per_mm), Qt::DashLine));
    // A tile that the origin's row or column does not cross gets no line in that direction.
    if (c.y >= picture.top() && c.y <= picture.bottom())
        painter.drawLine(picture.left(), c.y, picture.right(), c.y);
    if (c.x >= picture.left() && c.x <= picture.right())
        painter.drawLine(c.x, picture.top(), c.x, picture.bottom());
    painter.restore();
}

}  // namespace

void print_plan_page(QPainter& painter, QPaintDevice& device, const Pattern& pattern,
                     const HoopSize& hoop, const PrintPlan& plan, int page,
                     const RenderOptions& options, const PageExtras& extras) {
    const ViewGeometry g = page_geometry(plan, page, pattern, hoop, device);
    const double ppm = device_pixels_per_mm(device);
    // The strip is measured in paper mm, so it uses the device's own resolution and not
    // g.pixels_per_mm, which includes the plan's scale.
    const int caption_px = plan.captioned ? round_to_int(PRINT_CAPTION_MM * ppm) : 0;
    const QRect picture(0, 0, device.width(), std::max(1, device.height() - caption_px));

    painter.save();
    // The design keeps off the caption's strip.
    if (plan.captioned) painter.setClipRect(picture);
    RenderOptions o = options;
    o.editing_marks = false;
    o.clip = picture;
    draw_design(painter, g, pattern, o);
    if (extras.crosshair) draw_crosshair(painter, g, picture);
    if (plan.pages() > 1) draw_registration_marks(painter, g, plan, picture);
    painter.restore();

    const QString caption = print_caption(plan, page);
    if (!caption.isEmpty()) {
        painter.save();
        QFont font = painter.font();
        font.setPointSizeF(8);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Drawn after the restore, since the clip above would cut it off. QRect::bottom() is the
        // last row inside, so the strip starts one row further down.
        painter.drawText(QRect(0, picture.bottom() + 1, device.width(), caption_px),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, caption);
        painter.restore();
    }
    if (extras.messages && plan.pages() == 1) {
        // The renderer gets its own copy of the geometry, and the picture rectangle leaves out the
        // caption's strip.
        ViewGeometry text = g;
        PatternRenderer renderer(text, pattern);
        renderer.draw_messages(painter, picture);
    }
}

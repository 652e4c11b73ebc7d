/*
 * Turns a pattern into the bytes of a PNG, SVG or PDF file. export_picture resets the outputs,
 * then hands over to one function for each format. The SVG text is built straight from the stitch
 * entries, while PNG and PDF go through the shared drawing code and its time budget. SVG and PDF
 * take their page from page_box; a PNG is sized in pixels alone.
 */
#include "view/export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "pattern/thread_blocks.h"
#include "platform/rgb_color.h"
#include "platform/translation.h"

namespace {

// Room around the design on an SVG or PDF page, for the thread's width and a little air.
constexpr double PAGE_MARGIN_MM = 5;
// PDF pages are at most 200 inches on a side (the limit of the format's readers).
constexpr double MAX_PDF_PAGE_MM = 5080;
// One device pixel is 25.4 / 1200, about 0.02 mm, so rounding to whole pixels stays far below the
// thread's width.
constexpr int PDF_DPI = 1200;

// Millimetres as SVG and PDF numbers: three decimals, a point whatever the locale.
QByteArray mm_text(double v) { return QByteArray::number(v == 0 ? 0.0 : v, 'f', 3); }

QByteArray hex_color(const QColor& c) { return c.name(QColor::HexRgb).toLatin1(); }

// The design's extents with the page's margin, in mm.
BoundingBox page_box(const Pattern& pattern) {
    // y grows upwards in the design, so the margin is added to top and taken from bottom. A design
    // of 100 x 50 mm gets a page of 110 x 60 mm.
    BoundingBox box = pattern.pattern_extents();
    box.left -= PAGE_MARGIN_MM;
    box.right += PAGE_MARGIN_MM;
    box.top += PAGE_MARGIN_MM;
    box.bottom -= PAGE_MARGIN_MM;
    return box;
}

bool design_pdf(const Pattern& pattern, const ExportSettings& settings, QByteArray& bytes,
                QString& reason, bool& in_time) {
    const BoundingBox box = page_box(pattern);
    // The limit holds for the page, margins included, so the design itself may be at most 5070 mm
    // on a side; the message gives the design's size without them.
    if (box.width() > MAX_PDF_PAGE_MM || box.height() > MAX_PDF_PAGE_MM) {
        reason = QCoreApplication::translate("Export",
                                             "the design is too large for a PDF page at actual "
                                             "size (%1 x %2 mm; a page is at most 5,080 mm on a "
                                             "side)")
                     .arg(ui_number(box.width() - 2 * PAGE_MARGIN_MM, 1),
                          ui_number(box.height() - 2 * PAGE_MARGIN_MM, 1));
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PDF_DPI);
    // The layout must be set before the painter starts, or the first page would not have it.
    // Portrait keeps width and height as given, so a wide design still gets a wide page.
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(box.width(), box.height()), QPageSize::Millimeter),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    if (!painter.isActive()) {
        reason = QCoreApplication::translate("Export", "the PDF could not be started");
        return false;
    }
    // Real size: the page's pixels per mm, the design's top-left corner at the margin.
    ViewGeometry g;
    g.printing = true;
    g.pixels_per_inch = writer.logicalDpiX();
    g.page_rect = {0, 0, writer.width(), writer.height()};
    g.client_rect = g.page_rect;
    g.measure_design(pattern);
    g.pixels_per_mm = g.pixels_per_inch / 25.4;
    g.design_origin = {box.left, box.top};
    RenderOptions options = settings.options;
    options.editing_marks = false;
    if (options.fabric.alpha() > 0)
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), options.fabric);
    // The page is the fabric: white needs no fill, and the drawing keeps to the design.
    options.fabric = Qt::transparent;
    in_time = draw_design(painter, g, pattern, options, settings.budget_ms);
    // The end of the document is written here, so bytes is complete only after this call.
    return painter.end();
}

bool design_png(const Pattern& pattern, const ExportSettings& settings, QByteArray& bytes,
                QString& reason, bool& in_time) {
    const QImage image =
        render_thumbnail(pattern, settings.size, settings.options, settings.budget_ms, &in_time);
    if (image.isNull()) {
        reason = QCoreApplication::translate("Export", "not enough memory for a %1 x %1 picture")
                     .arg(settings.size);
        return false;
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        reason = writer.errorString();
        return false;
    }
    return true;
}

}  // namespace

// Only the end of the name counts: rose.png.svg is SVG and rose.svg.bak is NONE.
PictureFormat picture_format_of(const QString& path) {
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".png"))) return PictureFormat::PNG;
    if (lower.endsWith(QLatin1String(".svg"))) return PictureFormat::SVG;
    if (lower.endsWith(QLatin1String(".pdf"))) return PictureFormat::PDF;
    return PictureFormat::NONE;
}

QByteArray design_svg(const Pattern& pattern, const RenderOptions& options) {
    const BoundingBox box = page_box(pattern);
    // SVG's y grows downwards: a design point (x, y) is (x, -y) there.
    QByteArray svg;
    svg.reserve(64 + pattern.stitch_count * 24);
    // The viewBox repeats the page's size in mm, so one SVG unit is 1 mm and the stroke width
    // below is 0.3 mm.
    svg +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        mm_text(box.width()) + "mm\" height=\"" + mm_text(box.height()) + "mm\" viewBox=\"" +
        mm_text(box.left) + ' ' + mm_text(-box.top) + ' ' + mm_text(box.width()) + ' ' +
        mm_text(box.height()) + "\">\n";
    if (options.fabric.alpha() > 0)
        svg += "<rect x=\"" + mm_text(box.left) + "\" y=\"" + mm_text(-box.top) + "\" width=\"" +
               mm_text(box.width()) + "\" height=\"" + mm_text(box.height()) + "\" fill=\"" +
               hex_color(options.fabric) + "\"/>\n";
    svg +=
        "<g fill=\"none\" stroke-width=\"0.3\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\">\n";
    std::vector<ThreadBlock> blocks;
    thread_blocks(pattern, blocks);
    // Kept across blocks, because a block's first stitch starts where the block before it left the
    // needle.
    DesignPoint prev;
    for (size_t b = 0; b < blocks.size(); ++b) {
        const ThreadBlock& block = blocks[b];
        QByteArray d;
        bool pen_up = true;
        for (int i = block.first; i < block.end; ++i) {
            const StitchEntry& e = pattern.stitchlist[i];
            if (e.type == COLOR) continue;
            if (e.type == STITCH) {
                // A run of stitches opens with one M at the last position, then each stitch adds
                // an L. After a jump to (10, 5), stitches to (12, 5) and (14, 5) give M10.000
                // -5.000L12.000 -5.000L14.000 -5.000.
                if (pen_up) d += 'M' + mm_text(prev.x) + ' ' + mm_text(-prev.y);
                d += 'L' + mm_text(e.x) + ' ' + mm_text(-e.y);
                pen_up = false;
            } else {
                pen_up = true;
            }
            prev = {e.x, e.y};
        }
        // Tested after the loop, so that a block of jumps alone still moves prev. Ids keep the
        // block's own number: if block 2 has no stitches, block-1 is followed by block-3.
        if (block.stitches == 0) continue;
        svg += "<path id=\"block-" + QByteArray::number(static_cast<int>(b) + 1) + "\" stroke=\"" +
               hex_color(rgb_to_qcolor(block_rgb(pattern, static_cast<int>(b)))) + "\" d=\"" + d +
               "\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

bool export_picture(const Pattern& pattern, PictureFormat format, const ExportSettings& settings,
                    QByteArray& bytes, QString& reason, bool& in_time) {
    bytes.clear();
    // Set up front, since SVG has no budget and an early failure returns without touching it.
    in_time = true;
    switch (format) {
        case PictureFormat::PNG:
            return design_png(pattern, settings, bytes, reason, in_time);
        case PictureFormat::SVG:
            bytes = design_svg(pattern, settings.options);
            return true;
        case PictureFormat::PDF:
            return design_pdf(pattern, settings, bytes, reason, in_time);
        case PictureFormat::NONE:
            break;
    }
    reason = QCoreApplication::translate("Export", "the name must end in .png, .svg or .pdf");
    return false;
}

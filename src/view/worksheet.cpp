/*
 * Lays out and paints a printable worksheet for an embroidery design, and works out the sewing
 * estimate, title and duration text that go with it. draw_worksheet hands everything to a
 * short-lived WorksheetWriter, which passes a y position down page 1 from title to picture to
 * facts to thread table, each step returning where the next one starts. The table and the optional
 * template pages then go on over new device pages. All page lengths are given in millimetres and
 * turned into device pixels by Page, so one layout serves any resolution. The page total has to be
 * settled before the first footer is painted, because finished pages are not visited again.
 */
#include "view/worksheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "pattern/thread_blocks.h"
#include "platform/rgb_color.h"
#include "platform/translation.h"
#include "view/print_layout.h"

namespace {

// Inside the printable area.
constexpr double MARGIN_MM = 5;
// The picture takes this share of the page's height.
constexpr double PICTURE_SHARE = 0.42;
constexpr double PICTURE_PAD_MM = 4;
// Height of the table's title row on every page, and of a block's row when it has no picture.
constexpr double ROW_MM = 7;
// A table row with a picture of its block, and the picture's side.
constexpr double PICTURE_ROW_MM = 12;
// Two millimetres less than its row, which leaves 1 mm free above and below.
constexpr double BLOCK_PICTURE_MM = 10;
// Block pictures are set at this resolution.
constexpr double BLOCK_PICTURE_DPI = 300;
// Taken off the content's height in page_of, so table rows never run into the footer.
constexpr double FOOTER_MM = 6;
// An upper limit: in a 7 mm row the swatch shrinks to the 4.6 mm left between its insets.
constexpr double SWATCH_MM = 6;
// The rest of the design behind a block's picture shows through a veil this opaque.
constexpr int BLOCK_VEIL = 200;
const QColor kRuleColor(0xb0, 0xb0, 0xb0);
const QColor kQuietText(0x55, 0x55, 0x55);

// Fixed notation keeps large counts from turning into exponents; whole numbers use the default of
// no decimals.
QString number_text(double n, int decimals = 0) {
    return ui_counting_locale().toString(n, 'f', decimals);
}

// Millimetres on the page to device pixels, and the boxes a page is laid out in.
struct Page {
    double ppm;  // device pixels per mm
    // The area inside the margins and above the footer's strip; the footer is painted below its
    // bottom edge.
    QRect content;
    int px(double mm) const { return round_to_int(mm * ppm); }
};

// The horizontal resolution serves both directions. At 300 dpi a millimetre is 11.81 pixels, so
// the margin is 59 pixels and a device 2400 pixels wide has 2282 of content. The lower limit of 1
// keeps the rectangle from being empty on a tiny device.
Page page_of(const QPaintDevice& device) {
    Page p;
    p.ppm = device.logicalDpiX() / 25.4;
    const int m = p.px(MARGIN_MM);
    p.content = QRect(m, m, std::max(1, device.width() - 2 * m),
                      std::max(1, device.height() - 2 * m - p.px(FOOTER_MM)));
    return p;
}

// Changes size and weight only and keeps the painter's font family. Bold is switched off unless
// asked for, so a heading's weight does not carry over to the next text.
void set_font(QPainter& painter, double points, bool bold = false) {
    QFont font = painter.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
}

// The geometry that shows the whole design inside `box` (device pixels of a device of `dpi`),
// as large as fits with `pad` pixels around it, centred.
ViewGeometry fitted_geometry(const Pattern& pattern, const QRect& box, double dpi, int pad) {
    ViewGeometry g;
    g.printing = true;
    g.pixels_per_inch = dpi;
    // QRect's right() and bottom() name the last pixel inside, so one is added to get the edge
    // just past it: a box 118 wide from 0 has right() 117 and gives 118 here.
    g.page_rect = {box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    g.client_rect = g.page_rect;
    g.measure_design(pattern);
    const BoundingBox& e = g.design_extents;
    const double w = std::max(box.width() - 2 * pad, 1), h = std::max(box.height() - 2 * pad, 1);
    double ppm = dpi / 25.4;
    // The tighter direction decides the scale. A design without width or height puts no limit on
    // that direction, which 1e9 stands for, and one with neither stays at actual size. For
    // example, 100 x 50 mm in a 118 pixel square with a pad of 2 has 114 pixels each way: 1.14
    // against 2.28 pixels per mm, so 1.14 is taken.
    if (e.width() > 0 || e.height() > 0)
        ppm = std::min(e.width() > 0 ? w / e.width() : 1e9, e.height() > 0 ? h / e.height() : 1e9);
    g.pixels_per_mm = ppm;
    // Relative to actual size, where 1 means a millimetre of design fills a millimetre of the
    // device; picture() prints it as a percentage.
    g.zoom = ppm / (dpi / 25.4);
    g.content_width = round_to_int(e.width() * ppm);
    g.content_height = round_to_int(e.height() * ppm);
    g.design_origin = {e.left, e.top};
    // Half the unused space goes on each side. The 114 x 57 pixel content of a 118 pixel square
    // starts at 2 from the left and 30 from the top.
    g.origin_offset = {box.left() + (box.width() - g.content_width) / 2,
                       box.top() + (box.height() - g.content_height) / 2};
    return g;
}

// The pictures of the colour blocks: each block over the rest of the design behind a veil.
// The design behind is drawn once, small, and copied for every block.
class BlockPictures {
public:
    // Holds the pattern by reference, so the pattern must outlive this object; the options are
    // copied.
    BlockPictures(const Pattern& pattern, const RenderOptions& options, int side)
        : pattern_(pattern), options_(options) {
        base_ = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        geometry_ = fitted_geometry(pattern, base_.rect(), BLOCK_PICTURE_DPI, 2);
        // A fully transparent fabric becomes white here, giving both the image and the veil a real
        // colour.
        const QColor fabric = options.fabric.alpha() ? options.fabric : QColor(Qt::white);
        base_.fill(fabric);
        QPainter painter(&base_);
        draw_design(painter, geometry_, pattern, options);
        // The veil has the fabric's own colour, so the design behind fades towards the fabric: at
        // 200 of 255 about a fifth of its strength is left.
        QColor veil = fabric;
        veil.setAlpha(BLOCK_VEIL);
        painter.fillRect(base_.rect(), veil);
    }
    // Draws with the same geometry as the base, so the block lands exactly on its own veiled
    // stitches. The base is copied first and stays unchanged for the next block. The fabric is
    // made transparent because the copy already has it.
    QImage of(const ThreadBlock& block) const {
        QImage image = base_.copy();
        QPainter painter(&image);
        RenderOptions o = options_;
        o.first = block.first;
        o.end = block.end;
        o.fabric = Qt::transparent;
        draw_design(painter, geometry_, pattern_, o);
        return image;
    }

private:
    const Pattern& pattern_;
    RenderOptions options_;
    ViewGeometry geometry_;
    QImage base_;
};

// The worksheet's texts, in the shown language (the command line's stay English).
struct Worksheet {
    // Gives tr() the context "Worksheet", the same one the column titles are marked with; with
    // another name those titles would not find their translations.
    Q_DECLARE_TR_FUNCTIONS(Worksheet)
};

// A null text gives an empty string, so callers can pass optional thread fields and variables
// straight in.
QString thread_text(const char* text) {
    return text ? QString::fromLocal8Bit(text).trimmed() : QString();
}

// Titles are stored untranslated and go through tr() when the header is drawn. The shares below
// add up to 1, so widening one column means narrowing another.
struct Column {
    const char* title;
    double share;  // of the content's width
    Qt::Alignment align;
};
// Swatch, number, name, catalogue number, stitches, length, picture.
constexpr Column COLUMNS[] = {
    {"", 0.06, Qt::AlignLeft},
    {"#", 0.05, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("Worksheet", "Thread"), 0.34, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("Worksheet", "Catalogue no."), 0.17, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("Worksheet", "Stitches"), 0.13, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("Worksheet", "Length"), 0.13, Qt::AlignRight},
    {"", 0.12, Qt::AlignRight},
};
// table_row addresses the columns by number (0 swatch, 1 to 5 texts, 6 picture), so adding or
// moving a column has to be followed there.
constexpr int COLUMN_COUNT = sizeof COLUMNS / sizeof COLUMNS[0];

// Keeps references to the painter, device, pattern and options, which must stay alive while it
// works. It serves one worksheet: write() moves the page number on and does not set it back.
class WorksheetWriter {
public:
    WorksheetWriter(QPainter& painter, QPagedPaintDevice& device, const Pattern& pattern,
                    const WorksheetOptions& options)
        : painter_(painter),
          device_(device),
          pattern_(pattern),
          options_(options),
          page_(page_of(device)) {
        thread_blocks(pattern, blocks_);
        estimate_ = estimate_sewing(pattern, options.stitches_per_minute);
    }

    // Measures first and paints the table afterwards: the row height depends on the room left
    // under the facts, and the page count on the row height.
    bool write() {
        int y = header();
        y = picture(y);
        y = facts(y);
        // The table: rows with pictures when they all fit under the facts, plain otherwise.
        const int room = page_.content.bottom() - y - page_.px(ROW_MM);
        // All rows get a picture or none does. With 100 mm of room, 8 blocks need 96 mm and are
        // pictured; 9 would need 108 mm, so the table falls back to plain rows.
        const bool pictures =
            !blocks_.empty() && static_cast<int>(blocks_.size()) * page_.px(PICTURE_ROW_MM) <= room;
        std::unique_ptr<BlockPictures> block_pictures;
        if (pictures) {
            const int side = round_to_int(BLOCK_PICTURE_MM / 25.4 * BLOCK_PICTURE_DPI);
            block_pictures = std::make_unique<BlockPictures>(pattern_, options_.picture, side);
        }
        const int row = page_.px(pictures ? PICTURE_ROW_MM : ROW_MM);
        // May be 0 when the facts end near the bottom; page 1 then has just the table's title row
        // and the blocks start on page 2.
        const int rows_first = std::max(0, (page_.content.bottom() - y - page_.px(ROW_MM)) / row);
        // At least 1, because the page count below divides by it and each further page must take a
        // block for the table to end.
        const int rows_next = std::max(1, (page_.content.height() - page_.px(ROW_MM)) / row);
        const int n = static_cast<int>(blocks_.size());
        // Rounds the remaining blocks up to whole pages. With 30 blocks, 12 on page 1 and 35 on
        // later ones, 18 remain: 1 + (18 + 34) / 35 = 2 pages. A design without blocks still has
        // its one page.
        const int table_pages =
            n <= rows_first ? 1 : 1 + (n - rows_first + rows_next - 1) / rows_next;
        PrintPlan plan;
        if (options_.template_page) {
            ViewGeometry g;
            g.hoop = options_.hoop;
            g.measure_design(pattern_);
            // The caption's room is kept on every template page, so a page at real size has
            // a line to say what it is.
            plan = plan_print(g.shown_extents(), device_.width() / page_.ppm,
                              device_.height() / page_.ppm - PRINT_CAPTION_MM,
                              PrintFit::TILE_AT_ACTUAL_SIZE);
        }
        // Template pages count towards the total printed in the table pages' footers, though they
        // get no such footer themselves. The plan is only filled in, and only asked, when a
        // template is wanted.
        pages_ = table_pages + (options_.template_page ? plan.pages() : 0);

        int block = 0;
        for (int p = 0; p < table_pages; ++p) {
            if (p > 0) {
                // The painter is already on the device's first page, so a new one is asked for
                // only from the second on. Pages painted before a refusal stay as they are.
                if (!next_page()) return false;
                y = page_.content.top();
            }
            y = table_header(y);
            const int rows = p == 0 ? rows_first : rows_next;
            // The block index runs on across pages, while r starts again on each.
            for (int r = 0; r < rows && block < n; ++r, ++block) {
                table_row(y, row, block, block_pictures.get());
                y += row;
            }
            footer();
        }
        for (int t = 0; options_.template_page && t < plan.pages(); ++t) {
            if (!next_page()) return false;
            // Default options rather than the worksheet's picture options, so the chosen picture
            // style does not reach the template.
            RenderOptions flat;
            PageExtras extras;
            extras.messages = false;
            extras.crosshair = true;
            print_plan_page(painter_, device_, pattern_, options_.hoop, plan, t, flat, extras);
            // A plan with captions of its own gets no second one. Font and pen are set again here
            // because they can't be counted on after the page has been drawn.
            if (!plan.captioned) {
                set_font(painter_, 8);
                painter_.setPen(Qt::black);
                painter_.drawText(
                    QRect(0, 0, device_.width(), device_.height()), Qt::AlignLeft | Qt::AlignBottom,
                    Worksheet::tr("Template of %1 at actual size").arg(options_.name));
            }
        }
        return true;
    }

private:
    // The number moves on only once the device has taken the page.
    bool next_page() {
        if (!device_.newPage()) return false;
        ++page_number_;
        return true;
    }

    int header() {
        const QRect& c = page_.content;
        set_font(painter_, 16, true);
        painter_.setPen(Qt::black);
        // Measured against the device, since metrics for the screen would give heights at the
        // wrong resolution.
        const int title_h = QFontMetrics(painter_.font(), &device_).height();
        painter_.drawText(QRect(c.left(), c.top(), c.width(), title_h), Qt::AlignLeft,
                          options_.name);
        set_font(painter_, 8);
        painter_.setPen(kQuietText);
        const QFontMetrics small(painter_.font(), &device_);
        // Shortened in the middle, so a long path keeps both its beginning and the file name at
        // its end.
        const QString file = small.elidedText(options_.file, Qt::ElideMiddle, c.width());
        painter_.drawText(QRect(c.left(), c.top() + title_h, c.width(), small.height()),
                          Qt::AlignLeft, file);
        return c.top() + title_h + small.height() + page_.px(3);
    }

    int picture(int y) {
        const QRect& c = page_.content;
        // The share is of the whole device height, not of the content: about 125 mm on a height of
        // 297 mm.
        const QRect box(c.left(), y, c.width(), round_to_int(device_.height() * PICTURE_SHARE));
        const QColor fabric =
            options_.picture.fabric.alpha() ? options_.picture.fabric : QColor(Qt::white);
        painter_.fillRect(box, fabric);
        const ViewGeometry g =
            fitted_geometry(pattern_, box, device_.logicalDpiX(), page_.px(PICTURE_PAD_MM));
        // The clip must not outlast the picture, or the caption, facts and table below the box
        // would be cut away.
        painter_.save();
        painter_.setClipRect(box);
        RenderOptions o = options_.picture;
        o.clip = box;
        draw_design(painter_, g, pattern_, o);
        painter_.restore();
        painter_.setPen(QPen(kRuleColor, std::max(1, page_.px(0.2))));
        // Without this the frame would be filled with whatever brush is set and cover the picture.
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box);
        set_font(painter_, 7);
        painter_.setPen(kQuietText);
        const QFontMetrics small(painter_.font(), &device_);
        // Small scales get one decimal, so 4.3 % does not read as 4 %; from 10 % on whole numbers
        // do.
        const double percent = g.zoom * 100;
        painter_.drawText(
            QRect(box.left(), box.bottom() + page_.px(1), box.width(), small.height()),
            Qt::AlignRight,
            Worksheet::tr("Shown at %1 % of actual size")
                .arg(number_text(percent, percent < 10 ? 1 : 0)));
        return box.bottom() + page_.px(1) + small.height() + page_.px(3);
    }

    // The order of the entries matters: the first four fill a grid of two columns, and the fifth,
    // the sewing time, gets a line of its own with its basis in small print beneath.
    int facts(int y) {
        const QRect& c = page_.content;
        const BoundingBox e = pattern_.pattern_extents();
        const SewingEstimate& s = estimate_;
        const QString facts[][2] = {
            {Worksheet::tr("Size"),
             Worksheet::tr("%1 x %2 mm")
                 .arg(number_text(e.width(), 1), number_text(e.height(), 1))},
            {Worksheet::tr("Stitches"), number_text(s.stitches)},
            {Worksheet::tr("Colour changes"), number_text(s.color_changes)},
            {Worksheet::tr("Trims"), number_text(s.trims)},
            {Worksheet::tr("Sewing time"), Worksheet::tr("about %1").arg(duration_text(s.seconds))},
        };
        set_font(painter_, 10);
        const QFontMetrics metrics(painter_.font(), &device_);
        const int line = metrics.height() + page_.px(0.8);
        const int label_w = c.width() / 5;
        // Two columns: size and stitches, colour changes and trims; the time across.
        for (int k = 0; k < 4; ++k) {
            // k % 2 picks the column and k / 2 the line, so entry 2 starts the second line on the
            // left.
            const int x = c.left() + (k % 2) * c.width() / 2;
            const int row_y = y + (k / 2) * line;
            painter_.setPen(kQuietText);
            painter_.drawText(QRect(x, row_y, label_w, line), Qt::AlignLeft, facts[k][0]);
            painter_.setPen(Qt::black);
            painter_.drawText(QRect(x + label_w, row_y, c.width() / 2 - label_w, line),
                              Qt::AlignLeft, facts[k][1]);
        }
        y += 2 * line;
        painter_.setPen(kQuietText);
        painter_.drawText(QRect(c.left(), y, label_w, line), Qt::AlignLeft, facts[4][0]);
        painter_.setPen(Qt::black);
        painter_.drawText(QRect(c.left() + label_w, y, c.width() - label_w, line), Qt::AlignLeft,
                          facts[4][1]);
        y += line;
        set_font(painter_, 8);
        painter_.setPen(kQuietText);
        const QFontMetrics small(painter_.font(), &device_);
        const QString basis =
            Worksheet::tr(
                "%1 stitches at %2 a minute, %3 colour changes at %4 s and %5 trims at %6 s "
                "each")
                .arg(number_text(s.stitches), number_text(options_.stitches_per_minute),
                     number_text(s.color_changes), number_text(COLOR_CHANGE_SECONDS),
                     number_text(s.trims), number_text(TRIM_SECONDS));
        painter_.drawText(QRect(c.left() + label_w, y, c.width() - label_w, small.height()),
                          Qt::AlignLeft, basis);
        return y + small.height() + page_.px(5);
    }

    // Both edges are rounded from the running sum of shares, not from added-up widths, so rounding
    // errors do not pile up across the row. With a content 2000 pixels wide, column 2 runs from
    // 220 to 900, less a 1 mm gap that keeps neighbouring texts apart.
    QRect cell(int column, int y, int height) const {
        const QRect& c = page_.content;
        double left = 0;
        for (int k = 0; k < column; ++k) left += COLUMNS[k].share;
        const int x0 = c.left() + round_to_int(left * c.width());
        const int x1 = c.left() + round_to_int((left + COLUMNS[column].share) * c.width());
        const int gap = page_.px(1);
        return QRect(x0, y, std::max(1, x1 - x0 - gap), height);
    }

    int table_header(int y) {
        const int h = page_.px(ROW_MM);
        set_font(painter_, 9, true);
        painter_.setPen(Qt::black);
        for (int k = 0; k < COLUMN_COUNT; ++k)
            painter_.drawText(cell(k, y, h), COLUMNS[k].align | Qt::AlignVCenter,
                              Worksheet::tr(COLUMNS[k].title));
        rule(y + h);
        return y + h;
    }

    // Leaves the painter with the rule's grey pen; whatever is drawn next sets its own.
    void rule(int y) {
        painter_.setPen(QPen(kRuleColor, std::max(1, page_.px(0.2))));
        painter_.drawLine(page_.content.left(), y, page_.content.right(), y);
    }

    // Draws one block; a null `pictures` leaves the last column empty.
    void table_row(int y, int height, int index, const BlockPictures* pictures) {
        const ThreadBlock& b = blocks_[index];
        QString name, catalogue;
        // Blocks and the colour table are matched by index, and a design can have more blocks than
        // colours. Those past the table's end show no name or catalogue number.
        if (index < pattern_.color_count) {
            name = thread_text(pattern_.colors[index].description);
            catalogue = thread_text(pattern_.colors[index].catalog_number);
        }
        const QColor colour = rgb_to_qcolor(block_rgb(pattern_, index));
        const QRect swatch = cell(0, y, height).adjusted(0, page_.px(1.2), 0, -page_.px(1.2));
        // The smallest of the three keeps the swatch square and inside its cell.
        const int side = std::min({swatch.width(), swatch.height(), page_.px(SWATCH_MM)});
        const QRect square(swatch.left(), swatch.top() + (swatch.height() - side) / 2, side, side);
        painter_.fillRect(square, colour);
        painter_.setPen(QPen(kRuleColor, std::max(1, page_.px(0.2))));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(square);

        set_font(painter_, 9);
        painter_.setPen(Qt::black);
        // Indexed by column; the empty first entry holds the swatch's place. Lengths are turned
        // from millimetres into metres, so 4200 mm reads 4.20 m.
        const QString texts[] = {QString(),
                                 QString::number(index + 1),
                                 name,
                                 catalogue,
                                 number_text(b.stitches),
                                 Worksheet::tr("%1 m").arg(number_text(b.length_mm / 1000, 2))};
        const QFontMetrics metrics(painter_.font(), &device_);
        for (int k = 1; k < 6; ++k) {
            const QRect r = cell(k, y, height);
            painter_.drawText(r, COLUMNS[k].align | Qt::AlignVCenter,
                              metrics.elidedText(texts[k], Qt::ElideRight, r.width()));
        }
        if (pictures) {
            const QRect r = cell(6, y, height);
            const int s = page_.px(BLOCK_PICTURE_MM);
            const QRect target(r.right() - s, y + (height - s) / 2, s, s);
            // Scaled from the block picture's fixed resolution to the device's pixels for 10 mm.
            painter_.drawImage(target, pictures->of(b));
            painter_.setPen(QPen(kRuleColor, std::max(1, page_.px(0.2))));
            // The brush is still off from the swatch, so this outlines the picture without
            // covering it.
            painter_.drawRect(target);
        }
        rule(y + height);
    }

    // Reads page_number_ and pages_, so it comes after next_page() and after the total is known.
    // Both texts share one rectangle, one at each end.
    void footer() {
        set_font(painter_, 7);
        painter_.setPen(kQuietText);
        const QRect r(page_.content.left(), page_.content.bottom() + page_.px(2),
                      page_.content.width(), page_.px(FOOTER_MM));
        painter_.drawText(r, Qt::AlignLeft | Qt::AlignVCenter,
                          Worksheet::tr("Worksheet: %1").arg(options_.name));
        painter_.drawText(r, Qt::AlignRight | Qt::AlignVCenter,
                          Worksheet::tr("Page %1 of %2").arg(page_number_).arg(pages_));
    }

    QPainter& painter_;
    QPagedPaintDevice& device_;
    const Pattern& pattern_;
    const WorksheetOptions& options_;
    Page page_;
    std::vector<ThreadBlock> blocks_;
    SewingEstimate estimate_;
    // Starts at 1 for the page the device already has open.
    int page_number_ = 1;
    int pages_ = 1;
};

}  // namespace

// Adds sewing at constant speed to the fixed stops. For example, 7000 stitches at 700 a minute in
// 3 blocks with 4 trims take 600 + 2 * 30 + 4 * 5 = 680 seconds.
SewingEstimate estimate_sewing(const Pattern& pattern, double stitches_per_minute) {
    SewingEstimate s;
    std::vector<ThreadBlock> blocks;
    thread_blocks(pattern, blocks);
    for (const ThreadBlock& b : blocks) s.stitches += b.stitches;
    // One fewer than the blocks, and 0 rather than -1 for an empty design.
    s.color_changes = std::max(0, static_cast<int>(blocks.size()) - 1);
    for (int i = 0; i < pattern.stitch_count; ++i) s.trims += pattern.stitchlist[i].type == TRIM;
    // Keeps the division below away from zero and negative speeds: a speed of 0 counts as 50.
    const double speed =
        std::clamp(stitches_per_minute, MIN_STITCHES_PER_MINUTE, MAX_STITCHES_PER_MINUTE);
    s.seconds =
        s.stitches / speed * 60 + s.color_changes * COLOR_CHANGE_SECONDS + s.trims * TRIM_SECONDS;
    return s;
}

QString worksheet_name(const Pattern& pattern, const QString& path) {
    const QString own = thread_text(pattern.get_variable("Design_Name"));
    if (!own.isEmpty()) return own;
    // Looks for both kinds of separator whatever the platform. With neither, both searches give -1
    // and the name starts at 0.
    QString name = path.mid(
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes, so "rose.v2.dst" becomes "rose.v2"; a dot in first place is
    // kept, as removing from there would leave nothing.
    if (dot > 0) name.truncate(dot);
    return name.isEmpty() ? Worksheet::tr("Untitled") : name;
}

// Rounds to whole minutes before choosing the form, so 3599 seconds give "1 h 00 min" and not "60
// min". 29 seconds are under a minute, 30 already "1 min".
QString duration_text(double seconds) {
    const int minutes = static_cast<int>(std::lround(seconds / 60));
    if (minutes < 1) return Worksheet::tr("under a minute");
    if (minutes < 60) return Worksheet::tr("%1 min").arg(minutes);
    return Worksheet::tr("%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool draw_worksheet(QPainter& painter, QPagedPaintDevice& device, const Pattern& pattern,
                    const WorksheetOptions& options) {
    return WorksheetWriter(painter, device, pattern, options).write();
}

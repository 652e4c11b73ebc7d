// The design on paper and in files: printed at real size, fitted or tiled; exported as SVG
// and PDF; and the worksheet, read back through poppler's pdftotext and pdfinfo.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/thread_blocks.h"
#include "platform/rgb_color.h"
#include "support/corpus_checks.h"
#include "support/picture_support.h"
#include "view/export.h"
#include "view/print_layout.h"
#include "view/worksheet.h"

namespace {

// A blank page of A4 at `dpi`.
QImage a4_page(double dpi) {
    QImage page(round_to_int(210 / 25.4 * dpi), round_to_int(297 / 25.4 * dpi),
                QImage::Format_RGB32);
    page.setDotsPerMeterX(round_to_int(dpi / 0.0254));
    page.setDotsPerMeterY(round_to_int(dpi / 0.0254));
    page.fill(Qt::white);
    return page;
}

// Page `index` of the print of `p` on `page`, as Print lays it out.
PrintPlan print_on(QImage& page, const Pattern& p, PrintFit fit, int index = 0) {
    const PrintPlan plan = plan_print(p, HoopSize{}, page, fit);
    QPainter painter(&page);
    print_plan_page(painter, page, p, HoopSize{}, plan, index, RenderOptions{});
    return plan;
}

TEST(PrintLayout, ADesignThatFitsIsPrintedAtRealSizeAtTheTop) {
    // A 100 x 30 mm frame on A4 at 300 dpi, with a note and a selection that stays off.
    ScopedPattern p;
    build(*p,
          {{STITCH, 0, 0}, {STITCH, 100, 0}, {STITCH, 100, 30}, {STITCH, 0, 30}, {STITCH, 0, 0}},
          {RED});
    p->set_selected(1, 1);
    p->current_stitch = 1;
    p->messages.add("Printed note\n");
    const double dpi = 300;
    QImage page = a4_page(dpi);
    const PrintPlan plan = print_on(page, *p, PrintFit::TILE_AT_ACTUAL_SIZE);
    EXPECT_EQ(plan.pages(), 1);
    EXPECT_EQ(plan.scale, 1);
    EXPECT_TRUE(print_caption(plan, 0).isEmpty());

    // The design's rows end half a thread below 30 mm; the note starts two pixels lower.
    const int design_bottom = round_to_int(30 / 25.4 * dpi) + 3;
    const QRect design = inked(page.copy(0, 0, page.width(), design_bottom));
    const double width_mm = (design.width() - round_to_int(dpi / 25.4 * 0.3)) / dpi * 25.4;
    EXPECT_NEAR(width_mm, 100.0, 0.2);
    EXPECT_NEAR(design.left(), page.width() - 1 - design.right(), 2) << "centred across the page";
    EXPECT_LE(design.top(), 3) << "at the top of the printable area";
    // Vectors at the device resolution: the thread is 0.3 mm wide on paper, in its colour.
    int thread = 0;
    for (int y = design.bottom() - 20; y <= design.bottom(); ++y)
        thread += page.pixel(design.center().x(), y) == rgb_of(RED);
    EXPECT_EQ(thread, round_to_int(dpi / 25.4 * 0.3));
    EXPECT_EQ(count_dark(page, QRect(0, 0, page.width(), design_bottom)), 0) << "no marks";
    EXPECT_GT(count_dark(page, QRect(0, design_bottom, page.width(), 100)), 0) << "the note";
}

// Larger than the page: fitted, the scale said under it, or tiled at real size.
TEST(PrintLayout, ALargerDesignIsFittedOrTiled) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 400, 0}, {STITCH, 400, 300}, {STITCH, 0, 300}}, {RED});
    const double dpi = 100;
    QImage page = a4_page(dpi);
    const PrintPlan fitted = print_on(page, *p, PrintFit::FIT_TO_PAGE);
    EXPECT_EQ(fitted.pages(), 1);
    EXPECT_NEAR(fitted.scale, 210.0 / 400, 1e-3);  // the width decides
    EXPECT_EQ(print_caption(fitted, 0), QStringLiteral("Printed at 53 % of actual size"));
    const QRect picture = inked(page.copy(0, 0, page.width(), page.height() / 2));
    EXPECT_NEAR(picture.width(), page.width(), 3);
    const int caption = round_to_int(PRINT_CAPTION_MM / 25.4 * dpi);
    EXPECT_GT(count_dark(page, QRect(0, page.height() - caption, page.width(), caption)), 0);

    const PrintPlan tiled = plan_print(*p, HoopSize{}, page, PrintFit::TILE_AT_ACTUAL_SIZE);
    EXPECT_EQ(tiled.scale, 1);
    EXPECT_EQ(tiled.columns, 2);  // 210 mm pages stepping by 200 cover 400 mm
    EXPECT_EQ(tiled.rows, 2);     // 289 mm of picture a page, stepping by 279
    EXPECT_EQ(print_caption(tiled, 3).left(41),
              QStringLiteral("Page 4 of 4 (row 2, column 2) at actual s"));
    // Every corner of the design lies on some page, and neighbours overlap by 10 mm: the
    // registration mark in the middle of the overlap is drawn on both, at one design point.
    std::vector<ViewGeometry> pages;
    for (int k = 0; k < tiled.pages(); ++k)
        pages.push_back(page_geometry(tiled, k, *p, HoopSize{}, page));
    for (const DesignPoint& corner : {DesignPoint{0, 0}, {400, 0}, {400, 300}, {0, 300}}) {
        int shown = 0;
        for (const ViewGeometry& g : pages) {
            const IntPoint c = g.design_to_client(corner.x, corner.y);
            shown += c.x >= 0 && c.x < page.width() && c.y >= 0 && c.y < page.height() - caption;
        }
        EXPECT_GE(shown, 1) << corner.x << ", " << corner.y;
    }
    const DesignPoint left = pages[0].client_to_design(0, 0);
    const DesignPoint right = pages[1].client_to_design(0, 0);
    EXPECT_NEAR(right.x - left.x, 210 - PRINT_OVERLAP_MM, 0.5);
    const double seam = right.x + PRINT_OVERLAP_MM / 2;
    for (int k : {0, 1}) {
        QImage sheet = a4_page(dpi);
        print_on(sheet, *p, PrintFit::TILE_AT_ACTUAL_SIZE, k);
        const ViewGeometry& g = pages[k];
        // The marks are a quarter and three quarters down the row's tiles.
        const DesignPoint quarter = g.client_to_design(0, (page.height() - caption) / 4);
        const IntPoint mark = g.design_to_client(seam, quarter.y);
        EXPECT_GT(count_dark(sheet, QRect(mark.x - 1, mark.y - 8, 3, 17)), 8) << "page " << k;
    }
}

// QPrinter's PDF of a print: the design's path is there at real size, centred on the sheet.
TEST(PrintLayout, APdfPrintHoldsTheDesignAtRealSize) {
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 100, 0}, {STITCH, 100, 30}}, {RED});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    {
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        const PrintPlan plan = plan_print(*p, HoopSize{}, printer, PrintFit::FIT_TO_PAGE);
        print_plan_page(painter, printer, *p, HoopSize{}, plan, 0, RenderOptions{});
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // The page's one Flate stream, inflated (qUncompress wants the size in front).
    const int begin = pdf.indexOf("stream\n") + 7, end = pdf.indexOf("endstream", begin);
    ASSERT_GE(begin, 7);
    QByteArray zlib_data = pdf.mid(begin, end - begin);
    zlib_data.prepend(QByteArray("\x00\x10\x00\x00", 4));
    const QByteArray content = qUncompress(zlib_data);
    ASSERT_FALSE(content.isEmpty());
    // The page transform ("a b c d e f cm", points per printer pixel and the printable
    // area's corner), then the x of every path point ("x y m", "x y l").
    double scale = 0, offset_x = 0, min_x = 1e9, max_x = -1e9;
    for (const QByteArray& line : content.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 7 && f[6] == "cm" && scale == 0) {
            scale = f[0].toDouble();
            offset_x = f[4].toDouble();
        } else if (f.size() == 3 && (f[2] == "m" || f[2] == "l")) {
            min_x = std::min(min_x, f[0].toDouble());
            max_x = std::max(max_x, f[0].toDouble());
        }
    }
    ASSERT_GT(scale, 0);
    ASSERT_LT(min_x, max_x);
    EXPECT_NEAR((max_x - min_x) * scale / (72 / 25.4), 100.0, 0.1);
    const double centre = offset_x + (min_x + max_x) / 2 * scale;
    EXPECT_NEAR(centre, printer.paperRect(QPrinter::Point).width() / 2, 1.0);
}

// The SVG of a corpus design is XML with one path per colour block that sews, in the
// block's colour, holding every needle point of the block within 0.01 mm (y turned down).
TEST(Export, SvgHoldsEveryNeedlePointOnePathPerBlock) {
    const std::vector<std::string> designs = corpus_files("pes");
    if (designs.empty()) GTEST_SKIP() << "no corpus";
    ScopedPattern p;
    ASSERT_EQ(read_format_file(*p, designs.front().c_str(), file_format("pes")), 1)
        << designs.front();
    const QByteArray svg = design_svg(*p, RenderOptions{});
    std::vector<ThreadBlock> blocks;
    thread_blocks(*p, blocks);

    QXmlStreamReader xml(svg);
    std::map<int, std::vector<DesignPoint>> paths;
    std::map<int, QString> strokes;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"path") continue;
        const int block =
            xml.attributes().value(QStringLiteral("id")).mid(6).toInt() - 1;  // "block-N"
        strokes[block] = xml.attributes().value(QStringLiteral("stroke")).toString();
        const QString d = xml.attributes().value(QStringLiteral("d")).toString();
        static const QRegularExpression point(QStringLiteral("[ML](-?[0-9.]+) (-?[0-9.]+)"));
        for (auto m = point.globalMatch(d); m.hasNext();) {
            const auto match = m.next();
            paths[block].push_back({match.captured(1).toDouble(), -match.captured(2).toDouble()});
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    int sewing = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].stitches == 0) continue;
        ++sewing;
        ASSERT_TRUE(paths.count(static_cast<int>(b))) << "block " << b;
        EXPECT_EQ(strokes[static_cast<int>(b)],
                  rgb_to_qcolor(block_rgb(*p, static_cast<int>(b))).name());
        const std::vector<DesignPoint>& points = paths[static_cast<int>(b)];
        for (int i = blocks[b].first; i < blocks[b].end; ++i) {
            const StitchEntry& e = p->stitchlist[i];
            if (e.type != STITCH) continue;
            bool found = false;
            for (const DesignPoint& q : points)
                found |= std::abs(q.x - e.x) <= 0.01 && std::abs(q.y - e.y) <= 0.01;
            ASSERT_TRUE(found) << "entry " << i << " of block " << b;
        }
    }
    EXPECT_EQ(static_cast<int>(paths.size()), sewing);
}

// Runs a poppler tool on `pdf`; its standard output.
QString poppler(const char* tool, const QString& pdf) {
    QProcess process;
    process.start(QString::fromLatin1(tool), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool have_poppler() {
    QProcess probe;
    probe.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit;
}

// The page size of the first page, in points.
QSizeF page_points(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(20000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const auto m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

int page_count(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(20000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+([0-9]+)"))
                       .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The PDF export holds the design at real size on a page 5 mm larger on every side.
TEST(Export, PdfIsAtRealSize) {
    if (!have_poppler()) GTEST_SKIP() << "no pdfinfo (poppler-utils)";
    ScopedPattern p;
    build(*p, {{STITCH, 0, 0}, {STITCH, 100, 0}, {STITCH, 100, 30}}, {RED});
    for (ThreadStyle style : {ThreadStyle::FLAT, ThreadStyle::REALISTIC}) {
        ExportSettings settings;
        settings.options.style = style;
        QByteArray bytes;
        QString reason;
        bool in_time = false;
        ASSERT_TRUE(export_picture(*p, PictureFormat::PDF, settings, bytes, reason, in_time))
            << reason.toStdString();
        EXPECT_TRUE(in_time);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("design.pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QSizeF size = page_points(path);
        EXPECT_NEAR(size.width(), 110 / 25.4 * 72, 1);
        EXPECT_NEAR(size.height(), 40 / 25.4 * 72, 1);
    }
}

// The worksheet as PDF text: the design's name, its stitches, every thread's name and
// number, the estimate; with the template, a page more.
TEST(Worksheet, HoldsTheDesignsFactsAndThreadsAsText) {
    if (!have_poppler()) GTEST_SKIP() << "no pdftotext (poppler-utils)";
    ScopedPattern p;
    p->add_color(0x3050d0, "Madeira Rayon 1147 Crimson", "1147");
    p->add_color(0x40c040, "Leaf Green", "1049");
    p->add_color(0xffffff, "Snow White", "1001");
    for (int b = 0; b < 3; ++b) {
        if (b > 0) p->add_stitch_abs(0, b * 20.0, COLOR, 0);
        for (int i = 0; i < 400; ++i)
            p->add_stitch_abs((i % 40) * 1.5, b * 20.0 + (i / 40) * 1.0 + (i % 2) * 0.4, STITCH, 0);
        p->add_stitch_abs(60, b * 20.0 + 12, TRIM, 0);
    }
    p->add_stitch_abs(60, 50, END, 0);
    WorksheetOptions options;
    options.name = QStringLiteral("Spring Sampler");
    options.file = QStringLiteral("/designs/spring.dst");
    for (bool with_template : {false, true}) {
        options.template_page = with_template;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
        {
            QPdfWriter writer(path);
            QPainter painter(&writer);
            ASSERT_TRUE(draw_worksheet(painter, writer, *p, options));
        }
        const QString text = poppler("pdftotext", path);
        for (const char* expected :
             {"Spring Sampler", "/designs/spring.dst", "1,200", "Madeira Rayon 1147 Crimson",
              "Leaf Green", "Snow White", "1147", "1049", "Colour changes", "Trims", "about 3 min",
              "700 a minute"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
        EXPECT_EQ(page_count(path), with_template ? 2 : 1);
    }
}

TEST(Worksheet, TheSewingTimeCountsStitchesChangesAndTrims) {
    ScopedPattern p;
    for (int i = 0; i < 700; ++i) p->add_stitch_abs(i % 10, i / 10, STITCH, 0);
    p->add_stitch_abs(0, 0, TRIM, 0);
    p->add_stitch_abs(0, 0, COLOR, 0);
    for (int i = 0; i < 700; ++i) p->add_stitch_abs(i % 10, i / 10, STITCH, 0);
    const SewingEstimate s = estimate_sewing(*p, 700);
    EXPECT_EQ(s.stitches, 1400);
    EXPECT_EQ(s.color_changes, 1);
    EXPECT_EQ(s.trims, 1);
    EXPECT_DOUBLE_EQ(s.seconds, 120 + COLOR_CHANGE_SECONDS + TRIM_SECONDS);
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{20, "under a minute"}, {155, "3 min"}, {3600 + 5 * 60, "1 h 05 min"}};
    for (const Case& c : cases) EXPECT_EQ(duration_text(c.seconds), QString::fromLatin1(c.text));
}

}  // namespace

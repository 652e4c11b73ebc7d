// worksheet IN OUT.pdf: the worksheet File > Print Worksheet prints (view/worksheet.h), as a
// PDF on A4 or Letter paper.
#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cli/commands.h"
#include "cli/gui_app.h"
#include "cli/options.h"
#include "formats/file_target.h"
#include "pattern/pattern.h"
#include "view/worksheet.h"

namespace {

// Text and lines are vectors; the realistic picture is set at 300 dpi whatever this is.
constexpr int PDF_DPI = 600;
// The page's margins, where a printer could not print either.
constexpr double PDF_MARGIN_MM = 10;

// Accepts the text only if all of it is one number: "130mm" stops at the m, an empty text converts
// nothing, and NaN fails v == v. On failure value is left alone. The word "inf" does pass, so
// callers check the range themselves.
bool parse_number(const char* text, double& value) {
    char* end = nullptr;
    // strtod reports overflow, as for "1e999", through errno but does not reset it on success, so
    // an old error would be taken for this one.
    errno = 0;
    const double v = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(v == v)) return false;
    value = v;
    return true;
}

// "130x180" (or "130X180"): a hoop's width and height in mm.
bool parse_hoop(const char* text, HoopSize& hoop) {
    const std::string s = text;
    // "130x180" splits at index 3 into 130 and 180. The split is at the first x, so "1x2x3" leaves
    // "2x3" for the height, which parse_number refuses.
    const size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    double w = 0, h = 0;
    if (!parse_number(s.substr(0, x).c_str(), w) || !parse_number(s.substr(x + 1).c_str(), h))
        return false;
    // Filled in before the range is checked, so its content means nothing when the result is
    // false; cmd_worksheet then returns at once.
    hoop = HoopSize{w, h};
    return !hoop.none() && w <= 10000 && h <= 10000;
}

}  // namespace

// Checks the options and operands before it loads the design, so a mistyped command line fails
// early. The PDF is built in memory and handed to cli_write_picture only once it is complete, so a
// failed drawing writes nothing to OUT.
int cmd_worksheet(const CliArguments& arguments) {
    const FileFormat* format = nullptr;
    if (!cli_format_option(arguments, "--from", false, format)) return EXIT_USAGE;
    WorksheetOptions options;
    if (const char* value = arguments.get("--speed")) {
        // The number goes straight into the options, whose default speed stays when --speed is
        // absent. The range check also stops an infinite value.
        if (!parse_number(value, options.stitches_per_minute) ||
            options.stitches_per_minute < MIN_STITCHES_PER_MINUTE ||
            options.stitches_per_minute > MAX_STITCHES_PER_MINUTE)
            return cli_usage_error(
                "worksheet: --speed must be a number of stitches a minute from %g to %g, not "
                "\"%s\"",
                MIN_STITCHES_PER_MINUTE, MAX_STITCHES_PER_MINUTE, value);
    }
    options.template_page = arguments.has("--template");
    if (const char* value = arguments.get("--hoop"); value && !parse_hoop(value, options.hoop))
        return cli_usage_error(
            "worksheet: --hoop must be WIDTHxHEIGHT in mm, such as 130x180, "
            "not \"%s\"",
            value);
    // The paper the user's locale uses, unless named.
    QPageSize paper(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                        ? QPageSize::Letter
                        : QPageSize::A4);
    if (const char* value = arguments.get("--paper")) {
        // Lower case first, so that "A4" and "Letter" match too.
        const QString name = QString::fromLocal8Bit(value).toLower();
        if (name == QLatin1String("a4"))
            paper = QPageSize(QPageSize::A4);
        else if (name == QLatin1String("letter"))
            paper = QPageSize(QPageSize::Letter);
        else
            return cli_usage_error("worksheet: --paper must be a4 or letter, not \"%s\"", value);
    }
    if (int status = cli_picture_options(arguments, "worksheet", options.picture)) return status;
    if (arguments.operands.size() < 2) return cli_usage_error("worksheet needs IN and OUT.pdf");
    if (arguments.operands.size() > 2)
        return cli_usage_error("worksheet: unexpected argument \"%s\"", arguments.operands[2]);
    const char* in = arguments.operands[0];
    const char* out = arguments.operands[1];
    // A stream has no file name, so the extension is asked of real paths alone; ".PDF" is accepted
    // as well.
    if (!cli_is_stream(out) &&
        !QString::fromLocal8Bit(out).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return cli_usage_error("worksheet: OUT must end in .pdf, not \"%s\"", out);
    ScopedPattern pattern;
    if (int status = cli_load_pictured_design(*pattern, in, out, format)) return status;

    // Qt needs the application object before text can be drawn with fonts, so it is made before
    // the painter and kept until the function returns.
    std::unique_ptr<QGuiApplication> app = cli_start_gui();
    const QString path = cli_is_stream(in) ? QStringLiteral("stdin") : QString::fromLocal8Bit(in);
    options.name = worksheet_name(*pattern, path);
    options.file = cli_is_stream(in) ? path : QFileInfo(path).absoluteFilePath();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block matters: at its end the painter is destroyed first and then the writer,
        // which completes the PDF in bytes. Read before that, bytes would hold an unfinished
        // document.
        QPdfWriter writer(&buffer);
        writer.setResolution(PDF_DPI);
        writer.setTitle(options.name);
        writer.setCreator(QStringLiteral("threadmill-cli"));
        // Resolution and page layout are set before the painter begins, because the first page
        // starts with it. At 600 dpi the 10 mm margin is about 236 dots.
        writer.setPageLayout(
            QPageLayout(paper, QPageLayout::Portrait,
                        QMarginsF(PDF_MARGIN_MM, PDF_MARGIN_MM, PDF_MARGIN_MM, PDF_MARGIN_MM),
                        QPageLayout::Millimeter));
        QPainter painter(&writer);
        // The painter is inactive if it could not begin on the writer; drawing is then not tried.
        if (!painter.isActive() || !draw_worksheet(painter, writer, *pattern, options)) {
            cli_error("%s: the PDF could not be made", out);
            return EXIT_FILE_ERROR;
        }
    }
    return cli_write_picture(out, bytes, ExistingTarget::REPLACE);
}

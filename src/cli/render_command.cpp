// render IN OUT.png|OUT.svg|OUT.pdf: the design drawn by the view's renderer. PNG: fitted on a
// transparent picture whose longer side is --size, in the design's proportions (what the
// desktop's thumbnailer entry runs); SVG: one path per colour block in millimetres; PDF: the
// design at real size. The format comes from OUT's name.
#include <QByteArray>
#include <QColor>
#include <QRegularExpression>
#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/gui_app.h"
#include "cli/options.h"
#include "formats/encoded_writer.h"
#include "formats/file_target.h"
#include "pattern/pattern.h"
#include "view/export.h"

namespace {

constexpr int DEFAULT_SIZE = 512;
constexpr int MAX_SIZE = 8192;
constexpr double DEFAULT_TIMEOUT_SECONDS = 5;
constexpr double MAX_TIMEOUT_SECONDS = 86400;

bool parse_size(const char* text, int& size) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 1 || value > MAX_SIZE) return false;
    size = static_cast<int>(value);
    return true;
}

bool parse_seconds(const char* text, double& seconds) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(value > 0) || value > MAX_TIMEOUT_SECONDS)
        return false;
    seconds = value;
    return true;
}

// "#1f3a5c", "1f3a5c", "#fff" or a colour name ("navy", "ivory").
bool parse_color(const char* text, QColor& color) {
    QString name = QString::fromLocal8Bit(text).trimmed();
    if ((name.size() == 6 || name.size() == 3) &&
        name.indexOf(QRegularExpression(QStringLiteral("[^0-9a-fA-F]"))) < 0)
        name.prepend(QLatin1Char('#'));
    color = QColor(name);
    return color.isValid();
}

}  // namespace

int cli_picture_options(const CliArguments& arguments, const char* command,
                        RenderOptions& options) {
    if (arguments.has("--realistic")) options.style = ThreadStyle::REALISTIC;
    if (const char* value = arguments.get("--background")) {
        QColor color;
        if (!parse_color(value, color))
            return cli_usage_error(
                "%s: --background must be a colour such as \"#1f3a5c\" or \"navy\", not \"%s\"",
                command, value);
        options.fabric = color;
    }
    return EXIT_OK;
}

int cli_load_pictured_design(Pattern& pattern, const char* in, const char* out,
                             const FileFormat* format) {
    // A target that cannot be written is refused before any work.
    std::string reason;
    if (!cli_is_stream(out) && !check_write_target(out, reason)) {
        cli_error("%s: %s", out, reason.c_str());
        return EXIT_FILE_ERROR;
    }
    // A picture of nothing would pass for the design: without a stitch nothing is written.
    if (int status = cli_load_design(pattern, in, format, Needs::STITCHES)) return status;
    cli_print_messages(pattern);
    // A picture of the stand-in shape would show a design the file does not hold.
    if (pattern.stand_in_stitches) {
        cli_error("%s: %s", cli_is_stream(in) ? "stdin" : in, kStandInStitchesReason);
        return EXIT_FILE_ERROR;
    }
    return EXIT_OK;
}

int cli_write_picture(const char* out, const QByteArray& bytes, ExistingTarget existing) {
    const size_t size = static_cast<size_t>(bytes.size());
    if (cli_is_stream(out)) {
        if (std::fwrite(bytes.constData(), 1, size, stdout) != size) {
            cli_error("stdout: %s", std::strerror(errno));
            return EXIT_FILE_ERROR;
        }
        return EXIT_OK;
    }
    std::string reason;
    if (!write_file_bytes(out, bytes.constData(), size, reason, existing)) {
        cli_error("%s: %s", out, reason.c_str());
        return EXIT_FILE_ERROR;
    }
    return EXIT_OK;
}

int cmd_render(const CliArguments& arguments) {
    const FileFormat* format = nullptr;
    if (!cli_format_option(arguments, "--from", false, format)) return EXIT_USAGE;
    ExportSettings settings;
    settings.size = DEFAULT_SIZE;
    settings.options.fabric = Qt::transparent;
    if (const char* value = arguments.get("--size"); value && !parse_size(value, settings.size))
        return cli_usage_error("render: --size must be a whole number from 1 to %d, not \"%s\"",
                               MAX_SIZE, value);
    double timeout = DEFAULT_TIMEOUT_SECONDS;
    if (const char* value = arguments.get("--timeout"); value && !parse_seconds(value, timeout))
        return cli_usage_error("render: --timeout must be a number of seconds above 0, not \"%s\"",
                               value);
    settings.budget_ms = timeout * 1000;
    if (int status = cli_picture_options(arguments, "render", settings.options)) return status;
    if (arguments.operands.size() < 2)
        return cli_usage_error("render needs IN and OUT (.png, .svg or .pdf)");
    if (arguments.operands.size() > 2)
        return cli_usage_error("render: unexpected argument \"%s\"", arguments.operands[2]);
    const char* in = arguments.operands[0];
    const char* out = arguments.operands[1];
    // Any other name (standard output, a device, a thumbnailer's temporary file) takes the
    // thumbnail's PNG, as it always has.
    PictureFormat picture = picture_format_of(QString::fromLocal8Bit(out));
    if (picture == PictureFormat::NONE) picture = PictureFormat::PNG;

    ScopedPattern pattern;
    if (int status = cli_load_pictured_design(*pattern, in, out, format)) return status;
    if (picture == PictureFormat::SVG && settings.options.style == ThreadStyle::REALISTIC)
        cli_error(
            "%s: --realistic has no effect on an SVG drawing, which holds the threads as "
            "paths",
            out);

    std::unique_ptr<QGuiApplication> app = cli_start_gui();
    QByteArray bytes;
    QString why;
    bool in_time = true;
    if (!export_picture(*pattern, picture, settings, bytes, why, in_time)) {
        cli_error("%s: %s", out, why.toLocal8Bit().constData());
        return EXIT_FILE_ERROR;
    }
    if (!in_time)
        cli_error(
            "%s: drawing took longer than %g s, so the rest of the design is drawn coarser "
            "(--timeout gives it more time)",
            out, timeout);
    // A PNG goes into the target's own inode: a thumbnail service holds the file it made open
    // and reads the picture back through that descriptor.
    return cli_write_picture(
        out, bytes,
        picture == PictureFormat::PNG ? ExistingTarget::KEEP_INODE : ExistingTarget::REPLACE);
}

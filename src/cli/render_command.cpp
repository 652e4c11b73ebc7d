// render IN OUT.png [--size N]: the design drawn by the view's drawing code on a transparent
// picture whose longer side is N, in the design's proportions. This is what the desktop's
// thumbnailer entry runs.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cerrno>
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
#include "view/render.h"

namespace {

constexpr int DEFAULT_SIZE = 512;
constexpr int MAX_SIZE = 8192;

bool parse_size(const char* text, int& size) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 1 || value > MAX_SIZE) return false;
    size = static_cast<int>(value);
    return true;
}

}  // namespace

int cmd_render(const CliArguments& arguments) {
    const FileFormat* format = nullptr;
    if (!cli_format_option(arguments, "--from", false, format)) return EXIT_USAGE;
    int size = DEFAULT_SIZE;
    if (const char* value = arguments.get("--size"); value && !parse_size(value, size))
        return cli_usage_error("render: --size must be a whole number from 1 to %d, not \"%s\"",
                               MAX_SIZE, value);
    if (arguments.operands.size() < 2) return cli_usage_error("render needs IN and OUT.png");
    if (arguments.operands.size() > 2)
        return cli_usage_error("render: unexpected argument \"%s\"", arguments.operands[2]);
    const char* in = arguments.operands[0];
    const char* out = arguments.operands[1];

    // A target that cannot be written is refused before any work.
    std::string reason;
    if (!cli_is_stream(out) && !check_write_target(out, reason)) {
        cli_error("%s: %s", out, reason.c_str());
        return EXIT_FILE_ERROR;
    }

    // A picture of nothing would pass for the design: without a stitch nothing is written.
    ScopedPattern pattern;
    if (int status = cli_load_design(*pattern, in, format, Needs::STITCHES)) return status;
    cli_print_messages(*pattern);
    // A thumbnail of the stand-in shape would show a design the file does not hold.
    if (pattern->stand_in_stitches) {
        cli_error("%s: %s", cli_is_stream(in) ? "stdin" : in, kStandInStitchesReason);
        return EXIT_FILE_ERROR;
    }

    std::unique_ptr<QGuiApplication> app = cli_start_gui();
    const QImage image = render_thumbnail(*pattern, size);
    if (image.isNull()) {
        cli_error("%s: not enough memory for a %d x %d picture", out, size, size);
        return EXIT_FILE_ERROR;
    }
    if (cli_is_stream(out)) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!QImageWriter(&buffer, "png").write(image) ||
            std::fwrite(png.constData(), 1, static_cast<size_t>(png.size()), stdout) !=
                static_cast<size_t>(png.size())) {
            cli_error("stdout: %s", std::strerror(errno));
            return EXIT_FILE_ERROR;
        }
        return EXIT_OK;
    }

    // Encoded whole in memory, then written by the same policy as every design file, but
    // always into the target's own inode: a thumbnail service holds the file it made open
    // and reads the picture back through that descriptor.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        cli_error("%s: %s", out, writer.errorString().toLocal8Bit().constData());
        return EXIT_FILE_ERROR;
    }
    if (!write_file_bytes(out, png.constData(), static_cast<size_t>(png.size()), reason,
                          ExistingTarget::KEEP_INODE)) {
        cli_error("%s: %s", out, reason.c_str());
        return EXIT_FILE_ERROR;
    }
    return EXIT_OK;
}

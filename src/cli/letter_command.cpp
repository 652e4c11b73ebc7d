// letter TEXT OUT: the stitches Add Lettering appends to an empty design at (0, 0), written
// to OUT. The outline comes from the font system, so this command starts Qt's offscreen
// platform (unless another is asked for) and needs no display.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/gui_app.h"
#include "lettering/letter_dialog.h"
#include "lettering/text_outline.h"
#include "pattern/pattern.h"

namespace {

// The lettering font's height is taken at the standard screen resolution, so the output
// does not depend on the display the command happens to run on.
constexpr int kPixelsPerInch = 96;

std::optional<double> parse_number(const char* text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (end == text || *end || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> parse_integer(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

struct LetterOptions {
    const char* text = nullptr;
    const char* out = nullptr;
    std::string font = "Times New Roman";
    std::optional<double> height_mm;
    const FileFormat* to = nullptr;
    LetteringSettings settings;
};

// Returns EXIT_OK, or the usage error already reported.
int parse_options(int argc, char** argv, LetterOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool takes_value = !std::strcmp(arg, "--font") || !std::strcmp(arg, "--height") ||
                                 !std::strcmp(arg, "--stitch") || !std::strcmp(arg, "--passes") ||
                                 !std::strcmp(arg, "--to");
        if (takes_value && i + 1 >= argc) return cli_usage_error("%s needs a value", arg);
        if (!std::strcmp(arg, "--font")) {
            options.font = argv[++i];
            if (options.font.empty()) return cli_usage_error("--font needs a font name");
        } else if (!std::strcmp(arg, "--height")) {
            options.height_mm = parse_number(argv[++i]);
            if (!options.height_mm || *options.height_mm <= 0) {
                return cli_usage_error("--height needs a height in mm greater than 0, not '%s'",
                                       argv[i]);
            }
        } else if (!std::strcmp(arg, "--stitch")) {
            const std::optional<double> length = parse_number(argv[++i]);
            // A length of zero or less would never finish the walk around an outline.
            if (!length || !valid_stitch_length(*length)) {
                return cli_usage_error("--stitch needs a length in mm greater than 0, not '%s'",
                                       argv[i]);
            }
            options.settings.stitch_length = *length;
        } else if (!std::strcmp(arg, "--passes")) {
            const std::optional<int> passes = parse_integer(argv[++i]);
            if (!passes || *passes < 1) {
                return cli_usage_error("--passes needs a whole number of 1 or more, not '%s'",
                                       argv[i]);
            }
            options.settings.thread_count = *passes;
        } else if (!std::strcmp(arg, "--to")) {
            options.to = cli_format_option("--to", argv[++i], true);
            if (!options.to) return EXIT_USAGE;
        } else if (!std::strcmp(arg, "--no-details")) {
            options.settings.preserve_details = 0;
        } else if (arg[0] == '-' && arg[1] == '-') {
            return cli_usage_error("letter: unknown option '%s'", arg);
        } else if (!options.text) {
            options.text = arg;
        } else if (!options.out) {
            options.out = arg;
        } else {
            return cli_usage_error("letter takes TEXT and OUT; '%s' is one too many", arg);
        }
    }
    if (!options.text || !options.out) return cli_usage_error("letter needs TEXT and OUT");
    return EXIT_OK;
}

}  // namespace

int cmd_letter(int argc, char** argv) {
    LetterOptions options;
    if (int status = parse_options(argc, argv, options)) return status;
    const FileFormat* writer = nullptr;
    if (int status = cli_writer_for(options.out, options.to, writer)) return status;

    std::unique_ptr<QGuiApplication> app = cli_start_gui();

    LogFont log_font = default_lettering_font(kPixelsPerInch);
    log_font.face_name = options.font;
    TextPath path =
        GetTextPath(font_from_log_font(log_font), QString::fromLocal8Bit(options.text), 0, 0);
    LetteringSettings& settings = options.settings;
    if (options.height_mm) {
        const PathRect extents = GetPathExtents(path);
        if (extents.bottom > extents.top) {
            settings.scale_x = settings.scale_y =
                *options.height_mm / (extents.bottom - extents.top);
        }
    }
    ScaleTextPath(path, settings.scale_x, settings.scale_y);
    const std::string problem = lettering_bound_problem(path, settings);
    if (!problem.empty()) {
        // The request itself is what cannot be done: a usage error, exit status 2.
        cli_error("letter: %s Use a longer --stitch, fewer --passes or a smaller --height.",
                  problem.c_str());
        return EXIT_USAGE;
    }
    const LetteringPattern lettering = BuildLetteringPattern(path, settings);
    FreeTextPath(path);

    ScopedPattern design;
    AppendLettering(*design, *lettering, 0, 0);

    return cli_save_design(*design, options.out, *writer, true);
}

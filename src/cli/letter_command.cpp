// letter TEXT OUT: the stitches Add Lettering appends to an empty design at (0, 0), written
// to OUT. The outline comes from the font system, so this command starts Qt's offscreen
// platform (unless another is asked for) and needs no display.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/gui_app.h"
#include "cli/options.h"
#include "lettering/letter_dialog.h"
#include "lettering/text_outline.h"
#include "pattern/pattern.h"

namespace {

// The lettering font's height is taken at the standard screen resolution, so the output
// does not depend on the display the command happens to run on.
constexpr int kPixelsPerInch = 96;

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
int parse_options(const CliArguments& arguments, LetterOptions& options) {
    if (const char* font = arguments.get("--font")) {
        options.font = font;
        if (options.font.empty()) return cli_usage_error("--font needs a font name");
    }
    if (const char* height = arguments.get("--height")) {
        options.height_mm = cli_parse_number(height);
        if (!options.height_mm || *options.height_mm <= 0)
            return cli_usage_error("--height needs a height in mm greater than 0, not '%s'",
                                   height);
    }
    if (const char* stitch = arguments.get("--stitch")) {
        const std::optional<double> length = cli_parse_number(stitch);
        // A length of zero or less would never finish the walk around an outline.
        if (!length || !valid_stitch_length(*length))
            return cli_usage_error("--stitch needs a length in mm greater than 0, not '%s'",
                                   stitch);
        options.settings.stitch_length = *length;
    }
    if (const char* passes_text = arguments.get("--passes")) {
        const std::optional<int> passes = parse_integer(passes_text);
        if (!passes || *passes < 1)
            return cli_usage_error("--passes needs a whole number of 1 or more, not '%s'",
                                   passes_text);
        options.settings.thread_count = *passes;
    }
    if (!cli_format_option(arguments, "--to", true, options.to)) return EXIT_USAGE;
    if (arguments.has("--no-details")) options.settings.preserve_details = 0;
    const std::vector<const char*>& operands = arguments.operands;
    if (operands.size() < 2) return cli_usage_error("letter needs TEXT and OUT");
    if (operands.size() > 2)
        return cli_usage_error("letter takes TEXT and OUT; '%s' is one too many", operands[2]);
    options.text = operands[0];
    options.out = operands[1];
    return EXIT_OK;
}

}  // namespace

int cmd_letter(const CliArguments& arguments) {
    LetterOptions options;
    if (int status = parse_options(arguments, options)) return status;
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

// letter TEXT OUT: the stitches Add Lettering appends to an empty design at (0, 0), written
// to OUT. The outline comes from the font system, so this command starts Qt's offscreen
// platform (unless another is asked for) and needs no display.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/gui_app.h"
#include "cli/options.h"
#include "lettering/letter_dialog.h"
#include "lettering/styles/satin_columns.h"
#include "lettering/styles/stitch_run.h"
#include "lettering/styles/styled_lettering.h"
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

const char* const kStyleNames[] = {"running", "fill", "satin"};

// The options that set what one style sews, and the styles they belong to.
struct StyleOption {
    const char* name;
    bool running, fill, satin;
};
const StyleOption kStyleOptions[] = {
    {"--stitch", true, true, false},
    {"--passes", true, false, false},
    {"--no-details", true, false, false},
    {"--angle", false, true, false},
    {"--spacing", false, true, false},
    {"--density", false, false, true},
    {"--pull-compensation", false, false, true},
    {"--no-underlay", false, true, true},
};

// The value of the number option `name`, when given: within [low, high] (above `low` when
// `above_low`). Returns EXIT_OK, or the usage error already reported.
int number_option(const CliArguments& arguments, const char* name, double low, bool above_low,
                  double high, const char* what, double& out) {
    const char* value = arguments.get(name);
    if (!value) return EXIT_OK;
    const std::optional<double> v = cli_parse_number(value);
    if (!v || (above_low ? *v <= low : *v < low) || *v > high)
        return cli_usage_error("%s needs %s, not '%s'", name, what, value);
    out = *v;
    return EXIT_OK;
}

// Returns EXIT_OK, or the usage error already reported.
int parse_options(const CliArguments& arguments, LetterOptions& options) {
    LetteringSettings& s = options.settings;
    if (const char* style = arguments.get("--style")) {
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (!std::strcmp(style, kStyleNames[i])) found = i;
        if (found < 0)
            return cli_usage_error("--style needs running, fill or satin, not '%s'", style);
        s.style = found;
    }
    for (const StyleOption& o : kStyleOptions) {
        const bool belongs = s.style == STYLE_RUNNING ? o.running
                             : s.style == STYLE_FILL  ? o.fill
                                                      : o.satin;
        if (arguments.has(o.name) && !belongs)
            return cli_usage_error("letter: %s is not an option of the %s style", o.name,
                                   kStyleNames[s.style]);
    }
    if (const char* font = arguments.get("--font")) {
        options.font = font;
        if (options.font.empty()) return cli_usage_error("--font needs a font name");
    }
    if (arguments.has("--height")) {
        double mm = 0;
        if (int status = number_option(arguments, "--height", 0, true, HUGE_VAL,
                                       "a height in mm greater than 0", mm))
            return status;
        options.height_mm = mm;
    }
    // A running stitch of zero or less would never finish the walk around an outline; a fill
    // stitch is at most what a machine sews.
    const bool fill = s.style == STYLE_FILL;
    if (int status = number_option(
            arguments, "--stitch", 0, true, fill ? MAX_STITCH_MM : HUGE_VAL,
            fill ? "a length in mm above 0 and at most 7" : "a length in mm greater than 0",
            fill ? s.fill_stitch_length : s.stitch_length))
        return status;
    if (const char* passes_text = arguments.get("--passes")) {
        const std::optional<int> passes = parse_integer(passes_text);
        if (!passes || *passes < 1)
            return cli_usage_error("--passes needs a whole number of 1 or more, not '%s'",
                                   passes_text);
        s.thread_count = *passes;
    }
    if (int status = number_option(arguments, "--angle", -HUGE_VAL, false, HUGE_VAL,
                                   "an angle in degrees", s.fill_angle))
        return status;
    if (int status = number_option(arguments, "--spacing", 0, true, HUGE_VAL,
                                   "a row spacing in mm greater than 0", s.fill_spacing))
        return status;
    if (int status = number_option(arguments, "--density", 0, true, HUGE_VAL,
                                   "a spacing in mm greater than 0", s.satin_density))
        return status;
    if (int status =
            number_option(arguments, "--pull-compensation", 0, false, MAX_PULL_COMPENSATION_MM,
                          "a width in mm from 0 to 2", s.pull_compensation))
        return status;
    if (arguments.has("--no-details")) s.preserve_details = 0;
    if (arguments.has("--no-underlay")) s.underlay = 0;
    if (!cli_format_option(arguments, "--to", true, options.to)) return EXIT_USAGE;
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
    const QFont font = font_from_log_font(log_font);
    const QString text = QString::fromLocal8Bit(options.text);
    TextPath path = GetTextPath(font, text, 0, 0);
    LetteringSettings& settings = options.settings;
    // The height is the outline's in whole pixels, as the dialog measures it.
    if (options.height_mm) {
        const PathRect extents = GetPathExtents(path);
        if (extents.bottom > extents.top) {
            settings.scale_x = settings.scale_y =
                *options.height_mm / (extents.bottom - extents.top);
        }
    }
    if (settings.style != STYLE_RUNNING)
        path = GetTextPath(font, text, 0, 0, outline_units_per_pixel(settings.style));
    const std::string problem = lettering_request_problem(path, settings);
    if (!problem.empty()) {
        // The request itself is what cannot be done: a usage error, exit status 2.
        cli_error("letter: %s Use %s or a smaller --height.", problem.c_str(),
                  settings.style == STYLE_RUNNING ? "a longer --stitch, fewer --passes"
                  : settings.style == STYLE_FILL  ? "a wider --spacing, a longer --stitch"
                                                  : "a wider --density");
        return EXIT_USAGE;
    }
    const LetteringPattern lettering = build_lettering(path, settings);
    FreeTextPath(path);

    ScopedPattern design;
    AppendLettering(*design, *lettering, 0, 0);

    return cli_save_design(*design, options.out, *writer, true);
}

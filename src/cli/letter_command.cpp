// letter TEXT OUT: the stitches Add Lettering appends to an empty design at (0, 0), written
// to OUT. The outline comes from the font system, so this command starts Qt's offscreen
// platform (unless another is asked for) and needs no display.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/gui_app.h"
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

// A number option's value: within [low, high] (open at `low` when `above_low`), or the usage
// error already reported.
int number_option(const char* name, const char* value, double low, bool above_low, double high,
                  const char* what, double& out) {
    const std::optional<double> v = parse_number(value);
    if (!v || (above_low ? *v <= low : *v < low) || *v > high) {
        return cli_usage_error("%s needs %s, not '%s'", name, what, value);
    }
    out = *v;
    return EXIT_OK;
}

// The options of one lettering request, taken from the arguments already split into options
// (name to value; "" for a flag) and operands. Returns EXIT_OK, or the usage error already
// reported.
int apply_options(const std::map<std::string, const char*>& given, LetterOptions& options) {
    auto get = [&given](const char* name) -> const char* {
        const auto it = given.find(name);
        return it == given.end() ? nullptr : it->second;
    };
    LetteringSettings& s = options.settings;
    if (const char* style = get("--style")) {
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (!std::strcmp(style, kStyleNames[i])) found = i;
        if (found < 0) {
            return cli_usage_error("--style needs running, fill or satin, not '%s'", style);
        }
        s.style = found;
    }
    for (const StyleOption& o : kStyleOptions) {
        const bool belongs = s.style == STYLE_RUNNING ? o.running
                             : s.style == STYLE_FILL  ? o.fill
                                                      : o.satin;
        if (get(o.name) && !belongs) {
            return cli_usage_error("letter: %s is not an option of the %s style", o.name,
                                   kStyleNames[s.style]);
        }
    }
    if (const char* font = get("--font")) {
        options.font = font;
        if (options.font.empty()) return cli_usage_error("--font needs a font name");
    }
    if (const char* height = get("--height")) {
        double mm = 0;
        if (int status = number_option("--height", height, 0, true, 1e300,
                                       "a height in mm greater than 0", mm))
            return status;
        options.height_mm = mm;
    }
    if (const char* stitch = get("--stitch")) {
        // A length of zero or less would never finish the walk around an outline; a fill
        // stitch is at most what a machine sews.
        const bool fill = s.style == STYLE_FILL;
        double& length = fill ? s.fill_stitch_length : s.stitch_length;
        if (int status = number_option(
                "--stitch", stitch, 0, true, fill ? MAX_STITCH_MM : 1e300,
                fill ? "a length in mm above 0 and at most 7" : "a length in mm greater than 0",
                length))
            return status;
    }
    if (const char* passes_text = get("--passes")) {
        const std::optional<int> passes = parse_integer(passes_text);
        if (!passes || *passes < 1) {
            return cli_usage_error("--passes needs a whole number of 1 or more, not '%s'",
                                   passes_text);
        }
        s.thread_count = *passes;
    }
    if (const char* angle = get("--angle")) {
        if (int status = number_option("--angle", angle, -1e300, false, 1e300,
                                       "an angle in degrees", s.fill_angle))
            return status;
    }
    if (const char* spacing = get("--spacing")) {
        if (int status = number_option("--spacing", spacing, 0, true, 1e300,
                                       "a row spacing in mm greater than 0", s.fill_spacing))
            return status;
    }
    if (const char* density = get("--density")) {
        if (int status = number_option("--density", density, 0, true, 1e300,
                                       "a spacing in mm greater than 0", s.satin_density))
            return status;
    }
    if (const char* pull = get("--pull-compensation")) {
        if (int status =
                number_option("--pull-compensation", pull, 0, false, MAX_PULL_COMPENSATION_MM,
                              "a width in mm from 0 to 2", s.pull_compensation))
            return status;
    }
    if (get("--no-details")) s.preserve_details = 0;
    if (get("--no-underlay")) s.underlay = 0;
    if (const char* to = get("--to")) {
        options.to = cli_format_option("--to", to, true);
        if (!options.to) return EXIT_USAGE;
    }
    return EXIT_OK;
}

// Returns EXIT_OK, or the usage error already reported.
int parse_options(int argc, char** argv, LetterOptions& options) {
    static const char* const kValued[] = {
        "--font",  "--height", "--stitch",  "--passes",  "--to",
        "--style", "--angle",  "--spacing", "--density", "--pull-compensation"};
    static const char* const kFlags[] = {"--no-details", "--no-underlay"};
    std::map<std::string, const char*> given;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        bool known = false;
        for (const char* name : kValued) {
            const char* value = nullptr;
            if (cli_option(argc, argv, i, name, value)) {
                if (!value) return cli_usage_error("%s needs a value", name);
                given[name] = value;
                known = true;
                break;
            }
        }
        for (const char* name : kFlags) {
            if (!known && !std::strcmp(arg, name)) {
                given[name] = "";
                known = true;
            }
        }
        if (known) continue;
        if (arg[0] == '-' && arg[1] == '-') {
            return cli_usage_error("letter: unknown option '%s'", arg);
        } else if (!options.text) {
            options.text = arg;
        } else if (!options.out) {
            options.out = arg;
        } else {
            return cli_usage_error("letter takes TEXT and OUT; '%s' is one too many", arg);
        }
    }
    if (int status = apply_options(given, options)) return status;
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

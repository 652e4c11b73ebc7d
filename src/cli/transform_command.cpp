// transform IN OUT: the design edits of the desktop program's Edit menu from the command line,
// in a fixed order (turn, mirror, resize, merge colours, remove short stitches, centre), then
// written as convert writes, one design or a batch into a folder.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "pattern/block_order.h"
#include "pattern/pattern.h"
#include "pattern/short_stitches.h"
#include "pattern/transform.h"
#include "report/status_line.h"

namespace {

// Each optional stays empty unless its option was given, so transform_design can tell "not asked
// for" from a value. At most one of percent, width and height is set once parse_options has
// succeeded.
struct TransformOptions {
    std::optional<double> degrees;
    std::optional<MirrorAxis> mirror;
    std::optional<double> percent, width, height;
    bool merge = false;
    std::optional<double> min_stitch;
    bool center = false;
};

// A number above 0 for `option`, or the usage error.
bool positive(const CliArguments& arguments, const char* option, const char* what,
              std::optional<double>& value) {
    const char* text = arguments.get(option);
    // An option that was not given is no error: value stays empty and the parsing goes on.
    if (!text) return true;
    value = cli_parse_number(text);
    // Text that is no number leaves value empty and is refused together with 0 and negatives; a
    // NaN would fail the comparison too.
    if (value && *value > 0) return true;
    cli_usage_error("transform: %s needs %s greater than 0, not '%s'", option, what, text);
    return false;
}

// Returns EXIT_OK, or the usage error already reported.
int parse_options(const CliArguments& arguments, TransformOptions& options) {
    if (const char* text = arguments.get("--rotate")) {
        options.degrees = cli_parse_number(text);
        // This tests whether there is a number, not whether it is zero, so --rotate 0 is accepted.
        if (!options.degrees)
            return cli_usage_error("transform: --rotate needs an angle in degrees, not '%s'", text);
    }
    if (const char* axis = arguments.get("--mirror")) {
        if (!std::strcmp(axis, "x"))
            options.mirror = MIRROR_HORIZONTAL;
        else if (!std::strcmp(axis, "y"))
            options.mirror = MIRROR_VERTICAL;
        else
            return cli_usage_error("transform: --mirror needs x or y, not '%s'", axis);
    }
    if (!positive(arguments, "--scale", "a percentage", options.percent) ||
        !positive(arguments, "--width", "a width in mm", options.width) ||
        !positive(arguments, "--height", "a height in mm", options.height) ||
        !positive(arguments, "--min-stitch", "a length in mm", options.min_stitch))
        return EXIT_USAGE;
    // The three booleans add up as integers: --scale with --width gives 2 and is refused.
    // transform_design relies on this, as it works out a single factor.
    if (options.percent.has_value() + options.width.has_value() + options.height.has_value() > 1)
        return cli_usage_error("transform: give one of --scale, --width and --height");
    options.merge = arguments.has("--merge-colors");
    options.center = arguments.has("--center");
    return EXIT_OK;
}

std::string number(const char* format, double v) {
    // snprintf writes no more than these 64 bytes, so a very long number is cut short instead of
    // overrunning the buffer.
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Changes p in place. The order decides the result: width and height are measured after the turn,
// so --rotate 90 --width 75 sets the width of the turned design. `in` serves the error message
// alone.
int transform_design(const TransformOptions& o, Pattern& p, const char* in) {
    StatusLine& status = app_status_line();
    if (o.degrees && rotate_design(p, *o.degrees))
        status.set_message(("Turned by " + number("%g", *o.degrees) + " degrees").c_str());
    if (o.mirror) mirror_design(p, *o.mirror);
    if (o.percent || o.width || o.height) {
        const BoundingBox box = p.pattern_extents();
        // A percentage of 150 gives 1.5. The 1 stands in until a width or height has been measured
        // below.
        double f = o.percent ? *o.percent / 100 : 1;
        const double size = o.width ? box.width() : box.height();
        if (o.width || o.height) {
            // Guards the division below. A design that is one vertical line has width 0 and cannot
            // be brought to a given width; written this way round, the test would stop a NaN as
            // well.
            if (!(size > 0)) {
                cli_error("%s: the design has no %s to resize to", in,
                          o.width ? "width" : "height");
                return EXIT_FILE_ERROR;
            }
            // A design 50 wide with --width 75 gives 1.5. The same factor serves both directions,
            // so the proportions are kept.
            f = (o.width ? *o.width : *o.height) / size;
        }
        // Taken before resize_design changes the entries, with the same factors, so that it can
        // set the counts after the resize against those before.
        const ResizeReport report = resize_report(p, f, f);
        resize_design(p, f, f);
        status.set_message(("Resized to " + number("%.1f", report.width) + " x " +
                            number("%.1f", report.height) + " mm")
                               .c_str());
        // The change counts in both directions: a factor of 1.25 is a change of 25 percent, 0.8
        // one of 20.
        if (std::fabs(f - 1) * 100 > DENSITY_WARNING_PERCENT)
            cli_note("Warning: the density of the stitches is not recalculated\n");
        // Warns when the resize adds such stitches, but names the total: 3 before and 5 after
        // reports 5.
        if (report.too_long > report.too_long_before)
            cli_note(("Warning: " + std::to_string(report.too_long) +
                      " stitches are now longer than 12.1 mm and are written as jumps\n")
                         .c_str());
        if (report.too_short > report.too_short_before)
            cli_note(("Warning: " + std::to_string(report.too_short) +
                      " stitches are now shorter than 0.3 mm\n")
                         .c_str());
    }
    if (o.merge) {
        const int saved = merge_same_colors(p);
        status.set_message(("Merge Same Colors saved " + std::to_string(saved) + " colour change" +
                            (saved == 1 ? "" : "s"))
                               .c_str());
    }
    if (o.min_stitch) {
        // Runs after the resize, so the limit is compared with the stitch lengths that will be
        // written.
        const int removed = remove_short_stitches(p, *o.min_stitch);
        status.set_message(
            ("Removed " + std::to_string(removed) + " short stitch" + (removed == 1 ? "" : "es"))
                .c_str());
    }
    // Last, because the steps above can change the design's extents and so its centre.
    if (o.center) p.center_design();
    return EXIT_OK;
}

}  // namespace

int cmd_transform(const CliArguments& arguments) {
    TransformOptions options;
    if (int status = parse_options(arguments, options)) return status;
    ConversionJob job;
    // The step holds its own copy of the options, so it does not depend on this function's local
    // variable.
    job.step = [options](Pattern& p, const char* in) { return transform_design(options, p, in); };
    job.command = "transform";
    job.participle = "transformed";
    job.progress = "Transforming";
    job.summary = "Transformed";
    job.keep_formats = true;
    return cli_run_conversion(arguments, job);
}

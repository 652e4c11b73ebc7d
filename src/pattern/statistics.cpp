// The statistics report (counts, size, centre, stitch lengths and their histogram) and
// the corner analysis that reduces every sewn run to the points where it turns.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "pattern/thread_blocks.h"
#include "report/format_error.h"
#include "report/status_line.h"

namespace {

// Appends one printf-formatted line to the log; the design name may be any length.
void add_formatted(text_buffer& buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size > 0) {
        std::vector<char> text(static_cast<size_t>(size) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        buffer.add(text.data());
    }
    va_end(args);
}

double distance(const StitchEntry& a, const StitchEntry& b) {
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

constexpr int HISTOGRAM_BINS = 11;  // bin 10 holds the maximum itself

}  // namespace

void Pattern::report_statistics() {
    if (stitch_count == 0) {
        messages.add("No design loaded\n");
        return;
    }

    int real_count = 0, jump_count = 0, unknown_count = 0;
    double max_length = 0, min_length = 999;
    int max_count = 0, min_count = 0;
    double total = 0;
    double min_x = 0, max_x = 0, min_y = 0, max_y = 0;

    StitchEntry origin{};
    for (int i = 0; i < stitch_count; ++i) {
        const StitchEntry& entry = stitchlist[i];
        const StitchEntry& previous = i > 0 ? stitchlist[i - 1] : origin;
        // The first stitch after a jump or a colour change measures 0.
        double d = (i > 0 && previous.type != STITCH) ? 0.0 : distance(previous, entry);
        switch (entry.type) {
            case STITCH:
                ++real_count;
                if (d > max_length) {
                    max_length = d;
                    max_count = 0;
                }
                if (d == max_length) ++max_count;
                if (d > 0 && d < min_length) {
                    min_length = d;
                    min_count = 0;
                }
                if (d == min_length) ++min_count;
                total += d;
                if (entry.x < min_x) min_x = entry.x;
                if (entry.x > max_x) max_x = entry.x;
                if (entry.y < min_y) min_y = entry.y;
                if (entry.y > max_y) max_y = entry.y;
                break;
            case JUMP:
                ++jump_count;
                break;
            case COLOR:  // counted as the threads the design sews with, below
            case END:
                break;
            default:
                ++unknown_count;
                break;
        }
    }

    // With no positive length there is nothing to scale the bins by: they all stay 0.
    int bins[HISTOGRAM_BINS] = {};
    if (max_length > 0) {
        for (int i = 1; i < stitch_count; ++i) {
            if (stitchlist[i - 1].type != STITCH || stitchlist[i].type != STITCH) continue;
            double position =
                std::floor(distance(stitchlist[i - 1], stitchlist[i]) * 10 / max_length);
            // Non-finite coordinates give no bin rather than an index out of range.
            if (!(position >= 0)) continue;
            int bin =
                position < HISTOGRAM_BINS - 1 ? static_cast<int>(position) : HISTOGRAM_BINS - 1;
            ++bins[bin];
        }
    }
    // A design without stitches has no average; it reads 0.00 rather than a NaN.
    double average = real_count > 0 ? total / real_count : 0.0;

    const char* design_name = get_variable("design_name");
    messages.clear();
    add_formatted(messages, "Design name: %s\n", design_name ? design_name : "(null)");
    add_formatted(messages, "Number of stitch entries: %d\n", stitch_count);
    add_formatted(messages, "  Real stitches: %d\n", real_count);
    add_formatted(messages, "  Jump stitches: %d\n", jump_count);
    add_formatted(messages, "  Colors: %d\n", thread_count(*this));
    add_formatted(messages, "  Unknown stitches: %d\n", unknown_count);
    add_formatted(messages, "Design width x height = %.1lf x %.1lf\n", max_x - min_x,
                  max_y - min_y);
    add_formatted(messages, "Center of design = %.1lf,%.1lf\n", (max_x + min_x) * 0.5,
                  (max_y + min_y) * 0.5);
    add_formatted(messages, "Total length of stitches: %.2lf\n", total);
    add_formatted(messages, "Maximum stitch length: %.2lf (%d at this length)\n", max_length,
                  max_count);
    add_formatted(messages, "Minimum stitch length: %.2lf (%d at this length)\n", min_length,
                  min_count);
    add_formatted(messages, "Average length of stitches: %.2lf\n", average);
    messages.add("Stitch length distribution:\n");
    for (int k = 0; k < 9; ++k) {
        add_formatted(messages, " %6.2lf-%6.2lf == %d\n", max_length * k / 10,
                      max_length * (k + 1) / 10, bins[k]);
    }
    add_formatted(messages, " %6.2lf-%6.2lf == %d\n", max_length * 9 / 10, max_length * 10 / 10,
                  bins[9] + bins[10]);
}

void write_lines_analysis(Pattern& source) { write_lines_analysis_to(source, "lines.csv"); }

// The corner-reduced design of `source`, written to `path` as CSV: 1/0 like a writer.
static int write_corners(Pattern& source, const char* path) {
    ScopedPattern result;
    const char* design_name = source.get_variable("design_name");
    const char* file_name = source.get_variable("file_name");
    result->set_variable("design_name", design_name ? design_name : "");
    result->set_variable("file_name", file_name ? file_name : "");
    for (int i = 0; i < source.color_count; ++i) {
        const ColorEntry& color = source.colors[i];
        result->add_color(color.rgb, color.description, color.catalog_number);
    }

    source.update_stitch_metrics();
    bool in_run = false;
    for (int i = 0; i < source.stitch_count; ++i) {
        const StitchEntry& entry = source.stitchlist[i];
        if (entry.type == JUMP) {
            in_run = false;
        } else if (!in_run) {
            // A run starts with a jump to its first point and a stitch on the spot.
            result->add_stitch_abs(entry.x, entry.y, JUMP, 0);
            result->add_stitch_rel(0, 0, STITCH, 0);
            in_run = true;
        } else if (std::fabs(entry.dangle) > 5) {
            // Corners turn by more than 5 degrees; -999 (no outgoing direction) is kept.
            result->add_stitch_abs(entry.x, entry.y, entry.type, 0);
        }
    }

    result->update_stitch_metrics();
    return result->write_csv(path);
}

void write_lines_analysis_to(Pattern& source, const char* path) {
    if (source.stitch_count == 0) {
        app_status_line().set_message("No design loaded.");
        return;
    }
    clear_format_error();
    int written;
    try {
        written = write_corners(source, path);
    } catch (const std::bad_alloc& e) {
        written = 0;
        set_format_error(exhaustion_reason(e));
    }
    if (written) {
        source.messages.add_line("Wrote file ", path);
        return;
    }
    // The log must not claim a file that was never written.
    if (last_format_error().empty()) set_format_error("could not write the file");
    std::string reason = std::string(path) + ": " + last_format_error();
    source.messages.add_line("Error: analysis not written to ", reason.c_str());
}

// index DIR [--json]: every design under DIR with its facts, read on every core.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/options.h"
#include "formats/format_table.h"
#include "library/index/design_facts.h"
#include "library/index/folder_scan.h"
#include "library/index/work_pool.h"
#include "pattern/hoop_fit.h"
#include "pattern/pattern.h"
#include "report/status_line.h"

namespace {

std::string millimetres(double width, double height) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f x %.1f mm", width, height);
    return text;
}

// The hoops of the list the design fits, by their sizes.
std::vector<std::string> fitting_hoops(const DesignFacts& facts) {
    std::vector<std::string> hoops;
    for (const HoopSize& hoop : preset_hoops())
        if (fits_hoop(facts, hoop)) hoops.push_back(hoop_size_text(hoop));
    return hoops;
}

// A design with no format shows "?" here, where json_object writes null.
const char* format_name(const DesignFacts& facts) {
    return facts.format ? facts.format->name : "?";
}

// One line a design, its facts parted by tabs, so `cut` and `sort` take them apart.
std::string text_line(const std::string& path, const DesignFacts& facts) {
    // A damaged design's line stops after three fields, the last being the reason; the others have
    // seven, from path to hoops.
    std::string line = path + "\t" + format_name(facts) + "\t";
    if (facts.damaged()) {
        line += "damaged: " + facts.error;
    } else {
        line += millimetres(facts.width_mm, facts.height_mm) + "\t";
        line += facts.stand_in ? std::string("stitches not decoded")
                               : std::to_string(facts.stitches) + " stitches";
        line += "\t" + std::to_string(facts.colors) + " colours\t" + std::to_string(facts.trims) +
                " trims\t";
        const std::vector<std::string> hoops = fitting_hoops(facts);
        if (hoops.empty()) line += "fits no hoop of the list";
        for (size_t i = 0; i < hoops.size(); ++i) line += (i ? ", " : "fits ") + hoops[i];
    }
    return line + "\n";
}

// Returns the object without a comma or line break after it, since only the caller knows whether
// another follows. A damaged design has file, format, bytes and error, and none of the measured
// keys.
std::string json_object(const DesignFile& file, const DesignFacts& facts) {
    std::string out = "  {\"file\": " + json_string(file.path.c_str()) +
                      ", \"format\": " + (facts.format ? json_string(facts.format->name) : "null") +
                      ", \"bytes\": " + std::to_string(file.size);
    if (facts.damaged()) return out + ", \"error\": " + json_string(facts.error.c_str()) + "}";
    out += ", \"width_mm\": " + json_number(facts.width_mm) +
           ", \"height_mm\": " + json_number(facts.height_mm) + ", \"stitches\": " +
           (facts.stand_in ? std::string("null") : std::to_string(facts.stitches)) +
           ", \"colors\": " + std::to_string(facts.colors) +
           ", \"trims\": " + std::to_string(facts.trims) + ", \"hoops\": [";
    const std::vector<std::string> hoops = fitting_hoops(facts);
    for (size_t i = 0; i < hoops.size(); ++i)
        out += (i ? ", " : "") + json_string(hoops[i].c_str());
    return out + "]}";
}

}  // namespace

int cmd_index(const CliArguments& arguments) {
    int jobs = 0;
    if (!cli_jobs_option(arguments, jobs)) return EXIT_USAGE;
    if (arguments.operands.size() != 1) return cli_usage_error("index needs one DIR");
    const std::string folder = arguments.operands[0];

    FolderScan scan;
    std::string reason;
    if (!scan_design_folder(folder, scan, reason)) {
        cli_error("%s: %s", folder.c_str(), reason.c_str());
        return EXIT_FILE_ERROR;
    }
    // These do not stop the run, but they make the exit status EXIT_FILE_ERROR at the end.
    for (const std::string& unreadable : scan.unreadable)
        cli_error("%s (not indexed)", unreadable.c_str());

    // The readers' texts would say "Loading..." for every file: only the listing is shown.
    StatusLine& status_line = app_status_line();
    // The sink is put back after the parallel run; a return added in between would leave the
    // status line without one.
    StatusSink* sink = status_line.sink();
    status_line.set_sink(nullptr);
    // Each thread writes the text of the designs it reads; they are printed in order after.
    const bool json = arguments.has("--json");
    const size_t total = scan.files.size();
    // Both lists have their full size before the threads start, and each call writes only slot i,
    // so no lock is needed. A vector<bool> would not do for the flags: it packs bits, and
    // neighbouring slots would share memory.
    std::vector<std::string> texts(total);
    std::vector<char> damaged_at(total, 0);
    size_t finished = 0;
    run_parallel(
        total, jobs,
        [&](size_t i) {
            DesignFile& file = scan.files[i];
            // The facts live outside the try so the handler can record the reason: a design that
            // exhausts memory gets its own entry instead of an exception leaving this function.
            DesignFacts facts;
            try {
                ScopedPattern pattern;
                measure_design_file(file);
                facts = read_design_facts(file.path.c_str(), *pattern);
            } catch (const std::bad_alloc& e) {
                facts.error = exhaustion_reason(e);
            }
            damaged_at[i] = facts.damaged();
            // The comma goes by position, not by which design finishes first: of three, texts 0
            // and 1 end in a comma and text 2 does not.
            texts[i] = json ? json_object(file, facts) + (i + 1 < total ? ",\n" : "\n")
                            : text_line(file.path, facts);
        },
        [&](size_t) {
            // The count is a plain size_t, so this relies on run_parallel making these calls one
            // at a time.
            cli_progress("Indexed " + std::to_string(++finished) + " of " + std::to_string(total));
        });
    status_line.set_sink(sink);
    cli_end_progress();

    size_t damaged = 0;
    // With no designs, this and the closing bracket print [] on one line.
    if (json) std::fputs(total ? "[\n" : "[", stdout);
    for (size_t i = 0; i < total; ++i) {
        damaged += damaged_at[i];
        std::fwrite(texts[i].data(), 1, texts[i].size(), stdout);
    }
    if (json) std::fputs("]\n", stdout);
    // The summary goes to standard error, so standard output holds the listing alone.
    std::fprintf(stderr, "Indexed %zu design%s under %s", total, total == 1 ? "" : "s",
                 folder.c_str());
    if (damaged) std::fprintf(stderr, "; %zu could not be read", damaged);
    std::fputs(".\n", stderr);
    return damaged || !scan.unreadable.empty() ? EXIT_FILE_ERROR : EXIT_OK;
}

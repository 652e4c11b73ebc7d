#include "formats/dispatch.h"

#include <cstring>
#include <new>

#include "formats/status_line.h"
#include "pattern/pattern.h"

namespace {

struct ReaderRow {
    DesignFormat format;
    const char* extension;
    const char* loading_text;
    int (Pattern::*reader)(const char*);
};

// Tested in this order when opening.
const ReaderRow kReaders[] = {
    {DesignFormat::Dst, "dst", "Loading DST file:", &Pattern::read_dst},
    {DesignFormat::Csv, "csv", "Loading CSV file:", &Pattern::read_csv},
    {DesignFormat::Pes, "pes", "Loading PES file:", &Pattern::read_pes},
    {DesignFormat::Pcs, "pcs", "Loading PCS file:", &Pattern::read_pcs},
    {DesignFormat::Exp, "exp", "Loading EXP file:", &Pattern::read_exp},
    {DesignFormat::Ksm, "ksm", "Loading KSM file:", &Pattern::read_ksm},
    {DesignFormat::Hus, "hus", "Loading HUS file:", &Pattern::read_hus},
};

std::string& format_error() {
    static std::string reason;
    return reason;
}

bool same_letters(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// The reason the last reader or writer gave, or a plain fallback when it gave none.
std::string failure_reason(const char* fallback) {
    return last_format_error().empty() ? std::string(fallback) : last_format_error();
}

// A reader or writer whose design outgrows memory or the record's bounds fails like any
// other, for this file only: the reason is the format error.
template <typename Step>
int run_guarded(Step step) {
    try {
        return step();
    } catch (const std::bad_alloc& e) {
        set_format_error(exhaustion_reason(e));
        return 0;
    }
}

}  // namespace

const std::string& last_format_error() { return format_error(); }
void set_format_error(const std::string& reason) { format_error() = reason; }
void clear_format_error() { format_error().clear(); }

std::string path_extension(const char* path) {
    if (!path) return std::string();
    size_t n = std::strlen(path);
    return std::string(n > 3 ? path + n - 3 : path);
}

DesignFormat format_for_path(const char* path) {
    std::string extension = path_extension(path);
    for (const ReaderRow& row : kReaders)
        if (same_letters(extension, row.extension)) return row.format;
    return DesignFormat::None;
}

int open_design(Pattern& pattern, const char* path, DocumentHooks& hooks) {
    StatusLine& status = app_status_line();
    if (!path) path = "";
    hooks.delete_contents();
    pattern.messages.clear();
    pattern.scale = 1.0;
    clear_format_error();

    DesignFormat format = format_for_path(path);
    int result = 0;
    if (format == DesignFormat::None) {
        status.set_message_str("Error: Unknown file type", path_extension(path).c_str());
        set_format_error("Unknown file type");
        hooks.message_box("Error: Unknwon file type");
    } else {
        for (const ReaderRow& row : kReaders) {
            if (row.format != format) continue;
            status.set_message_str(row.loading_text, path);
            result = run_guarded([&] { return (pattern.*row.reader)(path); });
        }
        if (result) {
            status.set_message_str("Done loading", path);
        } else {
            // A failed open must say so: the file and the reason, in the pane and a box.
            std::string text = std::string("Error loading ") + path + ": " +
                               failure_reason("the file could not be read");
            status.set_message(text.c_str());
            hooks.message_box(text);
        }
    }
    status.show_pattern(pattern);
    hooks.repaint_all_views();
    hooks.set_modified_flag(false);
    return result;
}

int save_design(Pattern& pattern, const char* path, DocumentHooks& hooks) {
    StatusLine& status = app_status_line();
    if (!path) path = "";
    clear_format_error();

    std::string extension = path_extension(path);
    int result = 0;
    bool known = true;
    if (same_letters(extension, "dst")) {
        status.set_message_str("Saving DST file:", path);
        result = run_guarded([&] { return pattern.write_dst(path); });
    } else if (same_letters(extension, "csv")) {
        status.set_message_str("Saving CSV file:", path);
        result = run_guarded([&] { return pattern.write_csv(path); });
    } else {
        known = false;
        set_format_error("Unknown file type");
    }

    if (result) {
        status.set_message_str("Done saving", path);
    } else {
        std::string text = std::string("Error saving ") + path + ": " +
                           failure_reason("the file could not be written");
        if (known)
            status.set_message(text.c_str());
        else
            status.set_message_str("Error: Unknown file type", extension.c_str());
        hooks.message_box(text);
    }
    status.show_pattern(pattern);
    // The DST writer may have inserted jumps, so the views redraw whatever the outcome.
    hooks.repaint_all_views();
    // A design that was not saved stays modified, so closing it still asks.
    if (result) hooks.set_modified_flag(false);
    return result;
}

#include "formats/dispatch.h"

#include <cstring>
#include <new>

#include "formats/format_file.h"
#include "formats/format_table.h"
#include "pattern/design_panes.h"
#include "pattern/pattern.h"
#include "report/format_error.h"
#include "report/status_line.h"

namespace {

// The reason the last reader or writer gave, or a plain fallback when it gave none.
std::string failure_reason(const char* fallback) {
    return last_format_error().empty() ? std::string(fallback) : last_format_error();
}

// A reader or writer whose design outgrows memory or the record's bounds fails like any
// other, for this file only: the reason is the format error. So does a reading stopped on
// request.
template <typename Step>
int run_guarded(Step step) {
    try {
        return step();
    } catch (const std::bad_alloc& e) {
        set_format_error(exhaustion_reason(e));
        return 0;
    } catch (const ReadingStopped& e) {
        set_format_error(e.what());
        return 0;
    }
}

}  // namespace

std::string path_extension(const char* path) {
    if (!path) return std::string();
    size_t n = std::strlen(path);
    return std::string(n > 3 ? path + n - 3 : path);
}

const FileFormat* format_for_path(const char* path) { return find_format(path_extension(path)); }

void HeadlessDocument::delete_contents() { pattern_.clear_pattern(); }

int open_design(Pattern& pattern, const char* path, DocumentHooks& hooks) {
    return open_design_as(pattern, path, format_for_path(path), hooks, nullptr);
}

int open_design_as(Pattern& pattern, const char* path, const FileFormat* format,
                   DocumentHooks& hooks, const std::vector<unsigned char>* bytes) {
    StatusLine& status = app_status_line();
    if (!path) path = "";
    hooks.delete_contents();
    pattern.messages.clear();
    pattern.scale = 1.0;
    clear_format_error();

    int result = 0;
    if (!format || !format->readable()) {
        refuse_unknown_type(path, [&](const std::string& text) { hooks.message_box(text); });
    } else {
        status.set_message_str(format->read.loading_text, path);
        result = read_design(pattern, path, *format, bytes);
        if (result) {
            finish_open(pattern, path, hooks);
            return result;
        }
        // A failed open must say so: the file and the reason, in the pane and a box.
        const std::string text = open_failure_text(path, last_format_error());
        status.set_message(text.c_str());
        hooks.message_box(text);
    }
    show_pattern(status, pattern);
    hooks.repaint_all_views();
    hooks.set_modified_flag(false);
    return result;
}

void refuse_unknown_type(const char* path,
                         const std::function<void(const std::string&)>& message_box) {
    app_status_line().set_message_str("Error: Unknown file type", path_extension(path).c_str());
    set_format_error("Unknown file type");
    // "Unknwon" (sic) is the box's established text, unlike the pane's "Unknown": keep both.
    message_box("Error: Unknwon file type");
}

void finish_open(Pattern& pattern, const char* path, DocumentHooks& hooks) {
    StatusLine& status = app_status_line();
    status.set_message_str("Done loading", path);
    show_pattern(status, pattern);
    hooks.repaint_all_views();
    hooks.set_modified_flag(false);
}

int read_design(Pattern& pattern, const char* path, const FileFormat& format,
                const std::vector<unsigned char>* bytes) {
    return run_guarded([&] {
        return bytes ? read_format_bytes(pattern, bytes->data(), bytes->size(), path, format)
                     : read_format_file(pattern, path, format);
    });
}

std::string open_failure_text(const char* path, const std::string& reason) {
    return std::string("Error loading ") + (path ? path : "") + ": " +
           (reason.empty() ? "the file could not be read" : reason);
}

int save_design(Pattern& pattern, const char* path, DocumentHooks& hooks) {
    StatusLine& status = app_status_line();
    if (!path) path = "";
    clear_format_error();

    std::string extension = path_extension(path);
    const FileFormat* format = format_for_path(path);
    const bool known = format && format->writable();
    int result = 0;
    if (known) {
        status.set_message_str(format->write.saving_text, path);
        result = run_guarded([&] { return write_format_file(pattern, path, *format); });
    } else {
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
    show_pattern(status, pattern);
    // The DST writer may have inserted jumps, so the views redraw whatever the outcome.
    hooks.repaint_all_views();
    // A design that was not saved stays modified, so closing it still asks.
    if (result) hooks.set_modified_flag(false);
    return result;
}

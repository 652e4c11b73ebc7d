#include "report/status_line.h"

#include <locale.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>

// Numbers in status texts always use the C locale's decimal point, whatever locale the
// GUI toolkit has switched the process to.
static locale_t c_locale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// Formats into a 100-byte buffer as the status bar texts always were; a longer text (a long
// path) is formatted again into a buffer of its own size, so it is kept whole.
static std::string format_text(const char* format, ...) {
    locale_t previous = uselocale(c_locale());
    char buffer[100];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    std::string text;
    if (n >= static_cast<int>(sizeof buffer)) {
        text.resize(static_cast<size_t>(n) + 1);
        va_start(args, format);
        std::vsnprintf(&text[0], text.size(), format, args);
        va_end(args);
        text.resize(static_cast<size_t>(n));
    } else if (n > 0) {
        text.assign(buffer, static_cast<size_t>(n));
    }
    uselocale(previous);
    return text;
}

static const char* or_empty(const char* s) { return s ? s : ""; }

void StatusLine::set_pane_text(const char* text, int pane) {
    if (sink_) sink_->set_pane_text(pane, or_empty(text));
}

void StatusLine::set_message(const char* text) { set_pane_text(text, PANE_MESSAGE); }

void StatusLine::set_message_str(const char* message, const char* text) {
    if (!sink_) return;
    sink_->set_pane_text(PANE_MESSAGE, format_text("%s %s", or_empty(message), or_empty(text)));
}

void StatusLine::set_message_int(const char* message, int n) {
    if (!sink_) return;  // writers report every split move; skip the formatting when unseen
    sink_->set_pane_text(PANE_MESSAGE, format_text("%s %d", or_empty(message), n));
}

void StatusLine::set_ready() { set_pane_text("Ready", PANE_MESSAGE); }

void StatusLine::show_size(double width_mm, double height_mm) {
    if (!sink_) return;
    sink_->set_pane_text(PANE_SIZE, format_text("Size: %.1lf x %.1lf mm", width_mm, height_mm));
}

void StatusLine::show_scale(double scale) {
    if (!sink_) return;
    sink_->set_pane_text(PANE_SCALE, format_text("Scale: %.2lf x", scale));
}

void StatusLine::show_colors(int color_count) {
    if (!sink_) return;
    sink_->set_pane_text(PANE_COLORS, format_text("Colors: %d", color_count));
}

void StatusLine::show_stitches(int stitch_count) {
    if (!sink_) return;
    if (stitch_count == 0)
        sink_->set_pane_text(PANE_STITCHES, "Empty");
    else
        sink_->set_pane_text(PANE_STITCHES, format_text("Stitches: %d", stitch_count));
}

StatusLine& app_status_line() {
    // One per thread: a design read on a worker thread reports to its own line (with no sink
    // unless the worker sets one), never to the status bar the interface thread owns.
    static thread_local StatusLine line;
    return line;
}

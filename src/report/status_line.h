// The status-bar writer through which the formats, the document and the view report:
// pane 0 is the message pane, panes 1-4 show size, scale, colours and stitches.
#pragma once

#include <string>

// Receives the five pane texts. The GUI sets status bar labels, the command line
// prints pane 0 to standard error, tests record.
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void set_pane_text(int pane, const std::string& text) = 0;
};

enum StatusPane {
    PANE_MESSAGE = 0,
    PANE_SIZE = 1,
    PANE_SCALE = 2,
    PANE_COLORS = 3,
    PANE_STITCHES = 4
};

class StatusLine {
public:
    // The sink is not owned; nullptr discards every text.
    void set_sink(StatusSink* sink) { sink_ = sink; }
    StatusSink* sink() const { return sink_; }

    void set_pane_text(const char* text, int pane);
    void set_message(const char* text);
    void set_message_str(const char* message, const char* text);
    void set_message_int(const char* message, int n);
    void set_ready();
    // The four design panes, from a design's bounding box, scale and counts.
    void show_size(double width_mm, double height_mm);
    void show_scale(double scale);
    void show_colors(int color_count);
    void show_stitches(int stitch_count);

private:
    StatusSink* sink_ = nullptr;
};

// The application's StatusLine; readers and writers report through it. Each thread has its
// own: the interface thread's writes to the status bar, a reading thread's to what it sets.
StatusLine& app_status_line();

// The status-bar writer through which the formats, the document and the view report:
// pane 0 is the message pane, panes 1-4 show size, scale, colours and stitches.
#pragma once

#include <string>

struct Pattern;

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
    void show_size(const Pattern& p);
    void show_scale(const Pattern& p);
    void show_colors(const Pattern& p);
    void show_stitches(const Pattern& p);
    void show_pattern(const Pattern& p);

private:
    StatusSink* sink_ = nullptr;
};

// The application's one StatusLine; readers and writers report through it.
StatusLine& app_status_line();

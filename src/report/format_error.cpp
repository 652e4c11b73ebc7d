#include "report/format_error.h"

// Each thread's own: a reader failing on a worker thread never changes the reason the
// interface thread is showing.
static std::string& format_error() {
    static thread_local std::string reason;
    return reason;
}

const std::string& last_format_error() { return format_error(); }
void set_format_error(const std::string& reason) { format_error() = reason; }
void clear_format_error() { format_error().clear(); }

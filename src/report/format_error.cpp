/*
 * Keeps one process-wide reason string, built on first use, that set, clear and read share.
 */
#include "report/format_error.h"

static std::string& format_error() {
    static std::string reason;
    return reason;
}

const std::string& last_format_error() { return format_error(); }
void set_format_error(const std::string& reason) { format_error() = reason; }
void clear_format_error() { format_error().clear(); }

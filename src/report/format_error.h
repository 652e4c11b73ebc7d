// Why the last reader or writer failed, in words, for the dialogs and the command line
// to show beside the file's name.
#pragma once

#include <string>

// "No such file or directory", "the design is empty", ...; empty when the last reader or
// writer of this thread succeeded.
const std::string& last_format_error();
void set_format_error(const std::string& reason);
void clear_format_error();

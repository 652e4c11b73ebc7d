// The filters of the File Open and Save As dialogs, in the bar-separated form the file
// dialog takes: the formats of the format table, together and one by one.
#pragma once

#include <QString>

// Every format the program reads (Open) or writes (Save As).
enum class FilterFor { Opening, Saving };

QString design_file_filter(FilterFor use);

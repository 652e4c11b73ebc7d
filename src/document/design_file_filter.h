// The filter of the File Open and Save As dialogs, in the bar-separated form the file
// dialog takes: every readable format of the format table, together and one by one.
#pragma once

#include <QString>

QString design_file_filter();

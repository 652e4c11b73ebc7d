// A document type: the fields of its template string, and the running number of the
// untitled documents it has named. The application registers one per type; each document
// keeps the one that made it.
#pragma once

#include <QString>

struct DocTemplate {
    int resource = 0;
    QString window_title, doc_name, file_new_name, filter_name, filter_ext, type_id, type_name;
    int untitled_count = 0;

    DocTemplate(int resource_id, const char* template_string);
};

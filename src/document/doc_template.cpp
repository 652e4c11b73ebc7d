#include "document/doc_template.h"

#include <QCoreApplication>
#include <QStringList>

DocTemplate::DocTemplate(int resource_id, const char* template_string) : resource(resource_id) {
    // The names in the shown language: a new design is "Embroidery1" in English.
    const QStringList f =
        QCoreApplication::translate("Commands", template_string).split(QLatin1Char('\n'));
    auto field = [&f](int i) { return i < f.size() ? f[i] : QString(); };
    window_title = field(0);
    doc_name = field(1);
    file_new_name = field(2);
    filter_name = field(3);
    filter_ext = field(4);
    type_id = field(5);
    type_name = field(6);
}

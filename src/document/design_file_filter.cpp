#include "document/design_file_filter.h"

#include <QStringList>

#include "formats/format_table.h"

QString design_file_filter() {
    QStringList all;
    for (const FileFormat* format : formats_by(&FormatListing::list_rank))
        if (format->readable()) all << QStringLiteral("*.") + QLatin1String(format->extension);
    QString filter = QStringLiteral("Embroidery Formats|") + all.join(QStringLiteral("; "));
    for (const FileFormat* format : formats_by(&FormatListing::dialog_rank)) {
        if (!format->readable()) continue;
        filter += QLatin1Char('|') + QLatin1String(format->list.dialog_name) +
                  QStringLiteral("|*.") + QLatin1String(format->extension);
    }
    return filter + QStringLiteral("|All Files (*.*)|*.*||");
}

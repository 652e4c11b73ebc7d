/*
 * Builds the filter text as pairs of a name and a pattern: one pair for all usable formats
 * together, one for each format, and one for all files, closed by two bars. list_rank orders the
 * extensions within the first pair, dialog_rank the single pairs.
 */
#include "document/design_file_filter.h"

#include <QCoreApplication>
#include <QStringList>

#include "formats/format_table.h"

QString design_file_filter(FilterFor use) {
    auto listed = [use](const FileFormat* format) {
        return use == FilterFor::Opening ? format->readable() : format->writable();
    };
    QStringList all;
    for (const FileFormat* format : formats_by(&FormatListing::list_rank))
        if (listed(format)) all << QStringLiteral("*.") + QLatin1String(format->extension);
    QString filter = QCoreApplication::translate("FileDialog", "Embroidery Formats") +
                     QLatin1Char('|') + all.join(QStringLiteral("; "));
    for (const FileFormat* format : formats_by(&FormatListing::dialog_rank)) {
        // A format the chosen use cannot handle gets no entry of its own, as it got no extension
        // above.
        if (!listed(format)) continue;
        filter += QLatin1Char('|') + QLatin1String(format->list.dialog_name) +
                  QStringLiteral("|*.") + QLatin1String(format->extension);
    }
    return filter + QLatin1Char('|') +
           QCoreApplication::translate("FileDialog", "All Files (*.*)") + QStringLiteral("|*.*||");
}

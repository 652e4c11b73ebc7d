/*
 * Installs a message handler that drops non-critical messages starting with "QStandardPaths: " and
 * passes the rest to the handler it replaced.
 */
#include "platform/qt_notes.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler qt_handler = nullptr;

void filtered_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg &&
        text.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    qt_handler(type, context, text);
}

}  // namespace

void hide_qt_session_notes() {
    // Installing twice would store filtered_message as its own successor and make it call itself
    // without end.
    if (!qt_handler) qt_handler = qInstallMessageHandler(filtered_message);
}

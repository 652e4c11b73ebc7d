#include "cli/gui_app.h"

#include <QString>
#include <clocale>

namespace {

QtMessageHandler qt_handler = nullptr;

// Qt's notes about the session it runs in ("QStandardPaths: XDG_RUNTIME_DIR not set", as in a
// file manager's thumbnailer sandbox) tell a user of the command line nothing about the
// design; every other message goes on to Qt's own handler.
void cli_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg &&
        text.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    qt_handler(type, context, text);
}

}  // namespace

std::unique_ptr<QGuiApplication> cli_start_gui() {
    if (QGuiApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qt_handler) qt_handler = qInstallMessageHandler(cli_qt_message);
    static int argc = 1;
    static char name[] = "threadmill-cli";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // Qt adopts the user's locale; the writers print numbers the C way.
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

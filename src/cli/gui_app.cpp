#include "cli/gui_app.h"

#include <clocale>

#include "platform/qt_notes.h"

std::unique_ptr<QGuiApplication> cli_start_gui() {
    if (QGuiApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    hide_qt_session_notes();
    static int argc = 1;
    static char name[] = "threadmill-cli";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // Qt adopts the user's locale; the writers print numbers the C way.
    std::setlocale(LC_NUMERIC, "C");
    return app;
}

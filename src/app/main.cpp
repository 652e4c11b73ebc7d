// threadmill: the desktop program.
#include <QApplication>
#include <clocale>

#include "app/threadmill_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Qt adopts the user's locale; design files always use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Threadmill"));
    QApplication::setApplicationName(QStringLiteral("threadmill"));
    QApplication::setApplicationDisplayName(QStringLiteral("threadmill"));

    CThreadmillApp app;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!app.InitInstance(arguments)) return 0;
    return QApplication::exec();
}

// threadmill: the desktop program.
#include <QApplication>
#include <clocale>
#include <new>

#include "app/threadmill_app.h"
#include "pattern/pattern.h"
#include "platform/message_box.h"
#include "res/resources.h"

namespace {

// A command whose work outgrows memory (or a design's bounds) fails on its own: the user is
// told, and every open document stays as it was. Reading and writing files fail more
// precisely before this, naming the file.
class ThreadmillApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc& e) {
            MessageBoxRequest request;
            request.caption = QString::fromLatin1(kAppTitle);
            request.text = QStringLiteral("The command could not be completed: %1.")
                               .arg(QString::fromLatin1(exhaustion_reason(e)));
            request.icon = MessageBoxIcon::Warning;
            show_message_box(request);
            return false;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    ThreadmillApplication application(argc, argv);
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

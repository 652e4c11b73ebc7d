// threadmill: the desktop program.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "app/threadmill_app.h"
#include "formats/format_table.h"
#include "pattern/pattern.h"
#include "platform/core_text.h"
#include "platform/message_box.h"
#include "platform/qt_notes.h"
#include "platform/translation.h"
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
            request.text = QCoreApplication::translate("Application",
                                                       "The command could not be completed: %1.")
                               .arg(translated_core_text(exhaustion_reason(e)));
            request.icon = MessageBoxIcon::Warning;
            show_message_box(request);
            return false;
        }
    }
};

void print_usage() {
    std::string formats;
    for (const FileFormat& format : file_formats())
        if (format.readable())
            formats += std::string(formats.empty() ? "" : " ") + format.extension;
    std::printf(
        "Usage: threadmill [FILE]...\n"
        "Opens each embroidery design FILE in a window of its own; without one the program\n"
        "starts with no design open.\n"
        "\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n"
        "  --             every later argument is a FILE, even one that starts with \"-\"\n"
        "\n"
        "Qt's own options (-platform NAME, -style NAME, ...) are accepted too.\n"
        "Formats read: %s\n"
        "threadmill-cli converts, describes and draws designs without a window.\n",
        formats.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // Help and the version need no display, and no file is opened for them.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            print_usage();
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("threadmill %s\n", THREADMILL_VERSION);
            return 0;
        }
    }

    hide_qt_session_notes();
    ThreadmillApplication application(argc, argv);
    // Qt adopts the user's locale; design files always use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    CThreadmillApp::set_application_names();
    // The windows in the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), where the
    // program has it; the command line's messages on standard error stay English.
    install_translations(QLocale::system(), translations_folder());

    // Qt has taken its own options out of the arguments; any other option is a mistake.
    QStringList files;
    bool options_end = false;
    const QStringList arguments = QApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!options_end && argument == QLatin1String("--")) {
            options_end = true;
        } else if (!options_end && argument.size() > 1 && argument.startsWith(QLatin1Char('-'))) {
            std::fprintf(stderr,
                         "threadmill: unknown option '%s'\n"
                         "Run 'threadmill --help' for the options.\n",
                         argument.toLocal8Bit().constData());
            return 2;
        } else {
            files << argument;
        }
    }

    CThreadmillApp app;
    if (!app.InitInstance(files)) return 0;
    return QApplication::exec();
}

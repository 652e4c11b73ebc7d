/*
 * Chooses the interface language and keeps the translators and number locales that go with it in
 * one static object. install_translations first returns everything to English, then walks the
 * locale's preferred languages until it meets English or one whose texts load. The number
 * functions read the same object, so their output follows the latest call.
 */
#include "platform/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

struct Installed {
    std::unique_ptr<QTranslator> own, qt;
    QLocale numbers = QLocale::c();
    QLocale counts = QLocale(QLocale::English);
};

Installed& installed() {
    static Installed translations;
    return translations;
}

void remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

}  // namespace

QString translations_folder() {
    const QDir program(QCoreApplication::applicationDirPath());
    // A folder beside the program wins; otherwise a program in /usr/bin looks in
    // /usr/share/threadmill/translations, whose existence isn't checked here.
    if (program.exists(QStringLiteral("translations")))
        return program.filePath(QStringLiteral("translations"));
    return QDir::cleanPath(program.filePath(QStringLiteral("../share/threadmill/translations")));
}

QLocale::Language install_translations(const QLocale& locale, const QString& folder) {
    Installed& now = installed();
    // Resetting first means that the early return for English, or a list with no match, leaves
    // nothing of an earlier language behind.
    remove(now.own);
    remove(now.qt);
    now.numbers = QLocale::c();
    now.counts = QLocale(QLocale::English);
    QLocale::setDefault(QLocale::system());
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        // The texts are English already; a later language in the list is a lesser choice.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return QLocale::English;
        auto own = std::make_unique<QTranslator>();
        // Language names come with hyphens but the files use underscores: "de-AT" asks for
        // "threadmill_de_AT", and QTranslator itself then tries shorter names such as
        // "threadmill_de".
        if (!own->load(QStringLiteral("threadmill_") +
                           QString(name).replace(QLatin1Char('-'), QLatin1Char('_')),
                       folder))
            continue;
        QCoreApplication::installTranslator(own.get());
        now.own = std::move(own);
        // Qt's own texts: the buttons of message boxes, the file and print dialogs.
        auto qt = std::make_unique<QTranslator>();
        // Missing Qt texts don't reject the language; the program's own translation stays
        // installed.
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            now.qt = std::move(qt);
        }
        now.counts = QLocale(language.language(), language.territory());
        now.numbers = now.counts;
        // In German, ui_number(1234.5, 2) gives "1234,50", while the counting locale keeps the
        // separator and writes 12345 as "12.345".
        now.numbers.setNumberOptions(QLocale::OmitGroupSeparator);
        // The fields of the dialogs (spin boxes) write their numbers as the texts beside them.
        QLocale::setDefault(now.counts);
        return language.language();
    }
    return QLocale::English;
}

const QLocale& ui_locale() { return installed().numbers; }

const QLocale& ui_counting_locale() { return installed().counts; }

QString ui_number(double value, int decimals) { return ui_locale().toString(value, 'f', decimals); }

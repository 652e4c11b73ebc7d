#include "platform/core_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

#include "platform/translation.h"

namespace {

// The core's texts, each once: the status line's, the design panes', and the reasons
// readers and writers give most. A phrase's %1 stands for one word (a format's name, a
// number) or, at its end, for the rest of the text.
const std::vector<const char*> kPhrases = {
    QT_TRANSLATE_NOOP("CoreText", "Ready"),
    QT_TRANSLATE_NOOP("CoreText", "Size: %1 x %2 mm"),
    QT_TRANSLATE_NOOP("CoreText", "Scale: %1 x"),
    QT_TRANSLATE_NOOP("CoreText", "Colors: %1"),
    QT_TRANSLATE_NOOP("CoreText", "Stitches: %1"),
    QT_TRANSLATE_NOOP("CoreText", "Empty"),
    QT_TRANSLATE_NOOP("CoreText", "Loading %1 file:"),
    QT_TRANSLATE_NOOP("CoreText", "Saving %1 file:"),
    QT_TRANSLATE_NOOP("CoreText", "Done loading"),
    QT_TRANSLATE_NOOP("CoreText", "Done saving"),
    QT_TRANSLATE_NOOP("CoreText", "Error loading %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "Error saving %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "Error opening %1 file for read:"),
    QT_TRANSLATE_NOOP("CoreText", "Error opening %1 file for write:"),
    QT_TRANSLATE_NOOP("CoreText", "Error writing %1 file:"),
    QT_TRANSLATE_NOOP("CoreText", "Error: design does not fit a %1 file:"),
    QT_TRANSLATE_NOOP("CoreText", "Error: design does not fit an %1 file:"),
    QT_TRANSLATE_NOOP("CoreText", "Error: design too large for an %1 file:"),
    QT_TRANSLATE_NOOP("CoreText", "Error: Unknown file type"),
    // The message box's own spelling of the same text.
    QT_TRANSLATE_NOOP("CoreText", "Error: Unknwon file type"),
    QT_TRANSLATE_NOOP("CoreText", "%1 format requires spliting long stitch #"),
    QT_TRANSLATE_NOOP("CoreText", "No file to save."),
    QT_TRANSLATE_NOOP("CoreText", "No design loaded."),
    QT_TRANSLATE_NOOP("CoreText", "Unknown file type"),
    QT_TRANSLATE_NOOP("CoreText", "the file could not be read"),
    QT_TRANSLATE_NOOP("CoreText", "the file could not be written"),
    QT_TRANSLATE_NOOP("CoreText", "the design is empty"),
    QT_TRANSLATE_NOOP("CoreText", "the opening was cancelled"),
    QT_TRANSLATE_NOOP("CoreText", "out of memory"),
    QT_TRANSLATE_NOOP("CoreText", "the file holds no colours"),
    QT_TRANSLATE_NOOP("CoreText", "No file name"),
    QT_TRANSLATE_NOOP("CoreText", "No such file or directory"),
    QT_TRANSLATE_NOOP("CoreText", "Permission denied"),
    QT_TRANSLATE_NOOP("CoreText", "Is a directory"),
    QT_TRANSLATE_NOOP("CoreText", "Read-only file system"),
    QT_TRANSLATE_NOOP("CoreText", "No space left on device"),
    QT_TRANSLATE_NOOP("CoreText", "not a folder"),
    QT_TRANSLATE_NOOP("CoreText", "The lettering settings are out of range."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The lettering would need about %1 stitches; at most %2 are made."),
    QT_TRANSLATE_NOOP("CoreText", "The design (%1 x %2 mm) fits the %3 x %4 mm hoop"),
    QT_TRANSLATE_NOOP("CoreText", "The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The design (%1 x %2 mm) does not fit the %3 x %4 mm hoop as it lies; Edit "
                      "> Rotate to Fit turns it to fit"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The design (%1 x %2 mm) lies partly outside the %3 x %4 mm hoop; Edit > "
                      "Center Design moves it in"),
};

// A phrase as its literal pieces, between which its arguments stand.
struct Shape {
    const char* phrase;
    QStringList pieces;
};

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = [] {
        std::vector<Shape> made;
        static const QRegularExpression argument(QStringLiteral("%[1-9]"));
        for (const char* phrase : kPhrases)
            made.push_back({phrase, QString::fromUtf8(phrase).split(argument)});
        // A phrase that starts another ("... hoop" and "... hoop as it lies; ...") is tried
        // after it.
        std::stable_sort(made.begin(), made.end(), [](const Shape& a, const Shape& b) {
            return std::strlen(a.phrase) > std::strlen(b.phrase);
        });
        return made;
    }();
    return all;
}

// A number as C writes it ("-12.5") in the shown language's digits and decimal sign.
QString localized_number(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    if (!number.match(text).hasMatch()) return text;
    const QLocale& locale = ui_locale();
    QString shown = text;
    shown.replace(QLatin1Char('.'), locale.decimalPoint());
    if (shown.startsWith(QLatin1Char('-'))) shown.replace(0, 1, locale.negativeSign());
    return shown;
}

// The arguments of `shape` in `text` and what follows the phrase, or false when the text
// does not start with the phrase. What follows is empty or starts with a blank.
bool match(const Shape& shape, const QString& text, QStringList& arguments, QString& rest) {
    const QStringList& pieces = shape.pieces;
    if (!text.startsWith(pieces[0])) return false;
    qsizetype at = pieces[0].size();
    arguments.clear();
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        // A phrase that ends in its argument gives it the rest of the text.
        const bool takes_rest = i + 1 == pieces.size() && pieces[i].isEmpty();
        if (!takes_rest && pieces[i].isEmpty()) return false;  // two arguments side by side
        const qsizetype end = takes_rest ? text.size() : text.indexOf(pieces[i], at);
        if (end <= at) return false;
        arguments << text.mid(at, end - at);
        at = end + pieces[i].size();
    }
    rest = text.mid(at);
    return rest.isEmpty() || rest.startsWith(QLatin1Char(' '));
}

QString translated(const QString& text, bool reason) {
    QStringList arguments;
    QString rest;
    for (const Shape& shape : shapes()) {
        if (!match(shape, text, arguments, rest)) continue;
        // A reason at the end of an error ("Error loading x.pes: the design is empty") is
        // translated in turn; numbers are written as the language writes them.
        for (QString& argument : arguments)
            argument = localized_number(reason ? argument : translated(argument, true));
        const QString phrase = QCoreApplication::translate("CoreText", shape.phrase);
        QString shown = phrase;
        switch (arguments.size()) {
            case 1:
                shown = phrase.arg(arguments[0]);
                break;
            case 2:
                shown = phrase.arg(arguments[0], arguments[1]);
                break;
            case 3:
                shown = phrase.arg(arguments[0], arguments[1], arguments[2]);
                break;
            case 4:
                shown = phrase.arg(arguments[0], arguments[1], arguments[2], arguments[3]);
                break;
        }
        if (!rest.isEmpty()) shown += QLatin1Char(' ') + localized_number(rest.mid(1));
        return shown;
    }
    return text;
}

}  // namespace

QString translated_core_text(const std::string& text) {
    return translated(QString::fromStdString(text), false);
}

QString localized_numbers(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("(\\d)\\.(\\d)"));
    QString shown = text;
    return shown.replace(
        decimal, QStringLiteral("\\1") + ui_locale().decimalPoint() + QStringLiteral("\\2"));
}

const std::vector<const char*>& core_phrases() { return kPhrases; }

// The program in German, French and Spanish: each translation loads from the system locale,
// every text a window shows (menus, toolbar tips, status texts, dialog labels) is translated
// when the English one is walked beside it, each menu's mnemonics are unique, the core's
// English status texts are translated where the desktop shows them, and no text of the code
// lacks a translation in the .ts sources. English stays the source: without a translation
// nothing changes.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/about_dialog.h"
#include "app/calibration_dialog.h"
#include "app/hoop_dialog.h"
#include "app/main_frame.h"
#include "app/number_dialog.h"
#include "app/resize_dialog.h"
#include "app/threadmill_app.h"
#include "document/document.h"
#include "formats/format_table.h"
#include "lettering/letter_dialog.h"
#include "library/library_window.h"
#include "platform/core_text.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "res/commands.h"
#include "view/thread_list.h"

namespace {

// The string literal joins the build directory macro at compile time. Both install_translations
// and the separate QTranslator further down load from here, so the tests read the translations of
// this build.
const QString kFolder = QStringLiteral(THREADMILL_BINARY_DIR "/translations");

// A text and where it was shown, so a failure names the place.
struct Shown {
    // Only text is compared; where is taken from the English walk when a failure is printed.
    QString where, text;
};
using Texts = std::vector<Shown>;

// Skipping empty texts keeps the lists short, but it also means that a text empty in one language
// alone shifts all later entries. untranslated() notices that by the differing counts.
void add(Texts& out, const QString& where, const QString& text) {
    if (!text.isEmpty()) out.push_back({where, text});
}

// Goes down into submenus and lengthens the path on the way, so an entry reads like "&File >
// &Open". The menu must not be null.
void collect_menu(Texts& out, QMenu* menu, const QString& path) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QString where = path + QStringLiteral(" > ") + a->text();
        add(out, where, a->text());
        add(out, where + QStringLiteral(" (status)"), a->statusTip());
        if (a->menu()) collect_menu(out, a->menu(), where);
    }
}

// Every text a widget and its children show, in the order of the widget tree.
void collect_widgets(Texts& out, QWidget* root) {
    // findChildren goes through all levels but leaves out the widget it is called on, so the root
    // is put in front; otherwise a dialog's own window title would be missed.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QString where = QString::fromLatin1(w->metaObject()->className());
        add(out, where + QStringLiteral(" title"), w->windowTitle());
        add(out, where + QStringLiteral(" tip"), w->toolTip());
        add(out, where + QStringLiteral(" name"), w->accessibleName());
        if (auto* l = qobject_cast<QLabel*>(w)) add(out, where, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) add(out, where, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) add(out, where, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) add(out, where, e->placeholderText());
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) add(out, where, s->specialValueText());
        // The special value text belongs to the common spin box base, but suffix() is declared
        // separately in QSpinBox and QDoubleSpinBox, so each needs its own cast.
        if (auto* s = qobject_cast<QSpinBox*>(w)) add(out, where, s->suffix());
        if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) add(out, where, s->suffix());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) add(out, where, c->itemText(i));
    }
}

// A text with no word to translate: numbers, units, names (of the program, of the formats,
// paths) and the words a language writes as English does.
bool needs_no_translation(const QString& language, const QString& text) {
    // Each entry is an alternation that goes into a regular expression between word boundaries, so
    // a word added here must be separated by | and is matched with its exact case.
    static const QMap<QString, QString> shared = {
        {QStringLiteral("de"), QStringLiteral("Name|Position|Text|Format|Version")},
        {QStringLiteral("fr"),
         QStringLiteral("Description|Messages|Date|Position|Version|Cascade|pixels")},
        {QStringLiteral("es"), QString()},
    };
    // The ampersands go first, because one inside a word would split it: "F&ormat" has to become
    // "Format" before the word patterns below can match it.
    QString words = text;
    words.remove(QLatin1Char('&'));
    words.remove(QRegularExpression(QStringLiteral("\\S*/\\S*")));  // paths
    // Runs of two to four capitals or digits count as names or numbers, so "100 x 100 mm" shrinks
    // to a lone "x" and needs no translation. In "Size: 50.0 x 20.0 mm" the word "Size" is left,
    // so that text does need one.
    words.remove(
        QRegularExpression(QStringLiteral("\\b([A-Z0-9]{2,4}|mm|OK|Zoom|threadmill|"
                                          "Threadmill)\\b")));
    const QString own = shared.value(language);
    if (!own.isEmpty()) words.remove(QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(own)));
    // Two letters in a row are taken as a remaining word; a single one, such as the x between two
    // measures, is not.
    return !words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
}

// The pairs that read the same in English and in `language`.
QStringList untranslated(const QString& language, const Texts& english, const Texts& shown) {
    QStringList out;
    // Texts are paired by position alone, so with different counts the pairs would not belong
    // together and the loop could read past the shorter list. The count is then the whole report.
    if (english.size() != shown.size()) {
        out << QStringLiteral("%1 texts in English, %2 translated")
                   .arg(english.size())
                   .arg(shown.size());
        return out;
    }
    for (size_t i = 0; i < english.size(); ++i)
        if (english[i].text == shown[i].text && !needs_no_translation(language, english[i].text))
            out << english[i].where + QStringLiteral(": ") + english[i].text;
    return out;
}

// The letters marked with & in each menu that more than one item uses.
QStringList repeated_mnemonics(QMenu* menu, const QString& path) {
    // The letters are kept per call, and so per menu: a submenu may use a letter again that its
    // parent uses.
    QStringList out;
    QMap<QChar, QString> used;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        // Menu texts can carry a shortcut after a tab; only the part before it is searched and
        // reported.
        const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
        const int at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size()) {
            // Lower case makes "&Save" and "clo&se" clash, as both answer to the same key.
            const QChar letter = text[at + 1].toLower();
            if (used.contains(letter))
                out << path + QStringLiteral(": '%1' in %2 and %3")
                                  .arg(letter)
                                  .arg(used[letter], text);
            // The latest user replaces the earlier one, so three items sharing a letter give two
            // lines: first with second, then second with third.
            used[letter] = text;
        }
        if (a->menu()) out << repeated_mnemonics(a->menu(), path + QStringLiteral(" > ") + text);
    }
    return out;
}

// Runs `open` (which shows a modal dialog) and collects the dialog's texts before closing it.
Texts modal_texts(const std::function<void()>& open) {
    // The timer's function writes into this local list, so `open` must run an event loop before it
    // returns. The timer is set first because `open` blocks until the dialog closes; it fires
    // inside the dialog's own loop, and reject() ends that loop. If no modal widget is active the
    // list stays empty.
    Texts texts;
    QTimer::singleShot(0, [&texts] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        collect_widgets(texts, dialog);
        // The cast is unchecked: whatever `open` shows must be a QDialog.
        static_cast<QDialog*>(dialog)->reject();
    });
    open();
    return texts;
}

}  // namespace

// The translation tests walk the same windows twice, first in English and then in the language,
// and compare the two lists entry by entry. That works only if both walks build the same windows
// in the same state, so the helpers make everything afresh on each call and take no text from an
// earlier one.
class TranslationsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The main window with a design open, the thread list and the status bar showing it.
    Texts main_window_texts() {
        CEmbroideryDoc::reset_first_new_for_testing();
        // A new application for every walk, so that its menus and bars are made while the wanted
        // language is installed.
        CThreadmillApp app;
        app.InitInstance({QStringLiteral(THREADMILL_SOURCE_DIR "/samples/flower.dst")});
        // The design has to be loaded, and the events posted meanwhile delivered, before the
        // thread list and the status panes are read.
        app.loader().wait();
        QCoreApplication::processEvents();
        CMainFrame& frame = *app.main_frame();
        Texts texts;
        for (QAction* menu : frame.menuBar()->actions()) {
            add(texts, QStringLiteral("menu bar"), menu->text());
            // Each entry of the menu bar must own a menu, since collect_menu uses the pointer
            // unchecked.
            collect_menu(texts, menu->menu(), menu->text());
        }
        for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
            add(texts, QStringLiteral("toolbar"), bar->windowTitle());
            for (QAction* a : bar->actions())
                if (!a->isSeparator()) add(texts, QStringLiteral("toolbar tip"), a->toolTip());
        }
        for (QDockWidget* dock : frame.findChildren<QDockWidget*>())
            add(texts, QStringLiteral("dock"), dock->windowTitle());
        CThreadList* list = frame.findChild<CThreadList*>();
        for (int c = 0; list && c < list->model()->columnCount(); ++c)
            add(texts, QStringLiteral("thread list header"),
                list->model()->headerData(c, Qt::Horizontal).toString());
        for (int pane = 0; pane < 5; ++pane)
            add(texts, QStringLiteral("status pane %1").arg(pane), frame.pane_text(pane));
        // No document is left marked as modified when the application goes at the end of this
        // function.
        for (CEmbroideryDoc* d : app.documents()) d->SetModifiedFlag(false);
        return texts;
    }

    // Every dialog of the program, as it opens.
    Texts dialog_texts() {
        // The first five dialogs are built and walked without being shown, each gone before the
        // next. The last two exist only inside a blocking call, so they go through modal_texts().
        Texts texts;
        auto keep = [&texts](const Texts& more) {
            texts.insert(texts.end(), more.begin(), more.end());
        };
        {
            CAboutDlg about;
            collect_widgets(texts, &about);
        }
        {
            CalibrationDialog calibration(96, 96, nullptr);
            collect_widgets(texts, &calibration);
        }
        {
            ScopedPattern design;
            design->add_stitch_abs(0, 0, STITCH, 0);
            design->add_stitch_abs(10, 5, STITCH, 0);
            ResizeDialog resize(*design);
            collect_widgets(texts, &resize);
        }
        {
            CLetterDialog letter;
            collect_widgets(texts, &letter);
        }
        {
            // The cache lies in the temporary folder, so the test does not touch one outside it.
            LibraryWindow library(LibraryWindow::Hooks{},
                                  FactsCache(dir_.filePath(QStringLiteral("cache")).toStdString()));
            collect_widgets(texts, &library);
        }
        HoopSize hoop{100, 100};
        keep(modal_texts([&hoop] { ask_custom_hoop(nullptr, hoop); }));
        NumberRequest request;
        // tr() is called on each walk, so the second one gets the translated strings. It finds
        // them by the context CMainFrame and the exact English wording; a changed wording here
        // would come back in English and be reported.
        request.title = CMainFrame::tr("Rotate by Angle");
        request.label = CMainFrame::tr("&Angle (counter-clockwise; negative turns clockwise):");
        keep(modal_texts([&request] { ask_number(nullptr, request); }));
        return texts;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The path applies only to QSettings objects made after this call, so it has to come
        // before any application is created.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir_.filePath(QStringLiteral("settings")));
        // Message boxes are answered at once, since nobody is there to click them.
        set_message_box_handler([](const MessageBoxRequest&) { return MessageBoxResult::Ok; });
    }
    // Runs after every data row and puts English back. everyShownTextIsTranslated() relies on it,
    // as it collects its English texts without installing anything first.
    void cleanup() { install_translations(QLocale::c(), kFolder); }

    void chosenFromTheLocaleLanguages_data() {
        // The second column is the language install_translations() must return: fr_CA shows that
        // the country does not matter, it_IT that a language without a translation falls back to
        // English.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::newRow("German") << "de_DE" << static_cast<int>(QLocale::German);
        QTest::newRow("French of Canada") << "fr_CA" << static_cast<int>(QLocale::French);
        QTest::newRow("Spanish") << "es" << static_cast<int>(QLocale::Spanish);
        QTest::newRow("English") << "en_GB" << static_cast<int>(QLocale::English);
        QTest::newRow("none of ours") << "it_IT" << static_cast<int>(QLocale::English);
        QTest::newRow("C") << "C" << static_cast<int>(QLocale::English);
    }
    void chosenFromTheLocaleLanguages() {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QCOMPARE(static_cast<int>(install_translations(QLocale(locale), kFolder)), language);
        const bool english = language == QLocale::English;
        // Comparing with `english` checks both directions: the text must stay as it is in English
        // and must differ in every other language.
        QCOMPARE(CMainFrame::tr("Thread List") == QLatin1String("Thread List"), english);
        // Numbers in texts follow the language, English's as C writes them.
        QCOMPARE(ui_number(1234.5, 1),
                 english ? QStringLiteral("1234.5") : QStringLiteral("1234,5"));
        // Qt's own texts (the standard buttons of message boxes and dialogs) come along.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel") == QLatin1String("Cancel"),
                 english);
    }

    void everyShownTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
        QTest::newRow("es") << "es";
    }
    void everyShownTextIsTranslated() {
        QFETCH(QString, language);
        const Texts english_window = main_window_texts();
        const Texts english_dialogs = dialog_texts();
        // Two empty lists would match each other and pass, so the walk must first prove that it
        // found the window's texts.
        QVERIFY2(english_window.size() > 150, qPrintable(QString::number(english_window.size())));
        // English as the result would mean that no translation was loaded.
        QVERIFY(install_translations(QLocale(language), kFolder) != QLocale::English);
        const QStringList missing = untranslated(language, english_window, main_window_texts()) +
                                    untranslated(language, english_dialogs, dialog_texts());
        // All missing texts are printed before the check ends the test, so one run shows the whole
        // list.
        if (!missing.isEmpty()) qWarning().noquote() << missing.join(QLatin1Char('\n'));
        QVERIFY(missing.isEmpty());
    }

    void eachMenuMarksEachLetterOnce_data() { everyShownTextIsTranslated_data(); }
    void eachMenuMarksEachLetterOnce() {
        QFETCH(QString, language);
        // Installed before the application is built, so its menus are made in the language.
        install_translations(QLocale(language), kFolder);
        CEmbroideryDoc::reset_first_new_for_testing();
        CThreadmillApp app;
        app.InitInstance({});
        QStringList repeated;
        // The bar's entries are put into a temporary menu, so their letters are checked against
        // each other like those of any menu, and the recursion reaches the menus below. QMenu does
        // not take ownership of actions added this way.
        QMenu bar;
        for (QAction* menu : app.main_frame()->menuBar()->actions()) bar.addAction(menu);
        repeated << repeated_mnemonics(&bar, QStringLiteral("menu bar"));
        if (!repeated.isEmpty()) qWarning().noquote() << repeated.join(QLatin1Char('\n'));
        QVERIFY(repeated.isEmpty());
    }

    // The core writes English; the status bar shows its texts in the language, numbers and
    // paths taken over.
    void coreTextsAreTranslatedWhereShown() {
        install_translations(QLocale(QStringLiteral("de")), kFolder);
        QCOMPARE(translated_core_text("Size: 100.5 x 50.0 mm"),
                 QStringLiteral("Größe: 100,5 × 50,0 mm"));
        QCOMPARE(translated_core_text("Done loading /a b/x.dst"),
                 QStringLiteral("Geladen: /a b/x.dst"));
        // Both the beginning and the reason after the path are translated, with the path kept
        // between them.
        QCOMPARE(translated_core_text("Error loading /x.pes: the design is empty"),
                 QStringLiteral("Fehler beim Laden von /x.pes: das Motiv ist leer"));
        QCOMPARE(translated_core_text("Error opening pcs file for read: /x.pcs"),
                 QStringLiteral("Fehler beim Öffnen der pcs-Datei zum Lesen: /x.pcs"));
        QCOMPARE(translated_core_text("DST format requires spliting long stitch # 12"),
                 QStringLiteral("Das DST-Format verlangt, den langen Stich zu teilen: Nr. 12"));
        // A text the table does not know is shown as it is.
        QCOMPARE(translated_core_text("Sizes differ"), QStringLiteral("Sizes differ"));

        // This translator is asked directly and never installed: its translate() returns an empty
        // string for a missing phrase, where tr() would fall back to the English.
        QTranslator own;
        for (const QString& language :
             {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
            QVERIFY(own.load(QStringLiteral("threadmill_") + language, kFolder));
            for (const char* phrase : core_phrases())
                QVERIFY2(!own.translate("CoreText", phrase).isEmpty(), phrase);
        }
        // Every status text of every format is one of the phrases.
        for (const FileFormat& f : file_formats()) {
            for (const char* text : {f.read.loading_text, f.read.open_error.status,
                                     f.write.saving_text, f.write.errors.open_error,
                                     f.write.errors.fit_error, f.write.errors.write_error}) {
                // A format may leave any of these texts null; there is nothing to translate then.
                if (!text) continue;
                // A path is added as in the texts above. German is still installed here, so a
                // result equal to the English means that the phrase was not recognised.
                const std::string shown = std::string(text) + " /x";
                QVERIFY2(translated_core_text(shown) != QString::fromStdString(shown), text);
            }
        }
    }

    // Every text of the code has a finished translation in each .ts source: lupdate over the
    // sources adds nothing to them.
    void theSourcesHaveNothingUntranslated() {
        for (const QString& language :
             {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
            const QString name = QStringLiteral("threadmill_%1.ts").arg(language);
            // lupdate rewrites the file it is given, so it works on a copy and the source stays
            // unchanged.
            const QString copy = dir_.filePath(name);
            // QFile::copy does not overwrite, so a copy left from before would make it fail.
            QFile::remove(copy);
            QVERIFY(QFile::copy(
                QStringLiteral(THREADMILL_SOURCE_DIR "/src/res/translations/") + name, copy));
            // The copy takes over the permissions of its source, and lupdate could not write to a
            // read-only one.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            QProcess lupdate;
            lupdate.start(
                QStringLiteral(THREADMILL_LUPDATE),
                {QStringLiteral("@" THREADMILL_BINARY_DIR "/translated_sources.txt"),
                 QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                 QStringLiteral("none"), QStringLiteral("-silent"), QStringLiteral("-ts"), copy});
            // False if lupdate could not be started or has not finished within 60 seconds.
            QVERIFY(lupdate.waitForFinished(60000));
            QCOMPARE(lupdate.exitCode(), 0);
            QFile file(copy);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString ts = QString::fromUtf8(file.readAll());
            // lupdate marks the texts it adds as unfinished, the same mark an entry carries while
            // its translation is still open, so one pattern finds both. The captured group is the
            // English text for the report.
            static const QRegularExpression unfinished(
                QStringLiteral("<source>([^<]*)</source>\\s*<translation type=\"unfinished\""));
            QStringList missing;
            for (auto m = unfinished.globalMatch(ts); m.hasNext();) missing << m.next().captured(1);
            if (!missing.isEmpty()) qWarning().noquote() << name << missing.join(QLatin1Char('\n'));
            QVERIFY(missing.isEmpty());
        }
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The class is defined
// in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TranslationsTest)
#include "translations_qtest.moc"

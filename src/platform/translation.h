// The program in the user's language: its own translation and Qt's for the standard dialogs,
// chosen from the system locale, and the locale in which the numbers of shown texts are
// written.
#pragma once

#include <QLocale>
#include <QString>

// Where the compiled translations (threadmill_de.qm, ...) are: beside the program in a build
// folder, share/threadmill/translations beside its bin/ once installed.
QString translations_folder();

// Installs the translations of the first of `locale`'s interface languages that the program
// has in `folder` (Qt's own for that language too, where the system has them), replacing any
// installed before; English, the language the texts are written in, needs none. Returns the
// language chosen: English when none was found.
QLocale::Language install_translations(const QLocale& locale, const QString& folder);

// The locale the numbers in shown texts are written in: the chosen language's, without group
// separators, or C while the texts are English, so that they read as they always have.
const QLocale& ui_locale();
// The same with group separators, for the counts shown as "10,000": English while the texts
// are English.
const QLocale& ui_counting_locale();
// `value` with `decimals` places in the shown language ("12,5" in German).
QString ui_number(double value, int decimals);

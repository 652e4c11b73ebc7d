// The core's texts as the desktop shows them. The core writes its status texts, its design
// panes and the reasons a file failed in English, as the command line prints them; the
// desktop puts them into the shown language here, where it shows them.
#pragma once

#include <QString>
#include <string>
#include <vector>

// `text` in the shown language: a known phrase with its arguments (a path, a number, a
// format's name) taken over, each number written as the language writes it, and a reason
// after the phrase translated in turn. A text that starts with no known phrase is shown as
// it is.
QString translated_core_text(const std::string& text);

// The decimal numbers in `text` ("130.5 x 180 mm") with the shown language's decimal sign.
QString localized_numbers(const QString& text);

// The phrases, with %1... where their arguments stand, in the "CoreText" context.
const std::vector<const char*>& core_phrases();

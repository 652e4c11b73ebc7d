// Qt's notes about the session a program runs in.
#pragma once

// From now on Qt's notes about the session ("QStandardPaths: XDG_RUNTIME_DIR not set", as in
// a file manager's thumbnailer sandbox, a build or a login without a desktop) are not printed:
// they tell the user nothing about designs, and the program works the same. Every other message
// goes on to Qt's own handler. Call it before the application object is made.
void hide_qt_session_notes();

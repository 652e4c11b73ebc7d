// The program's settings (the recent files, the window layout, the screen calibration),
// kept where Qt keeps them for "Threadmill"/"threadmill" (~/.config/Threadmill/threadmill.conf).
#pragma once

#include <QSettings>

QSettings app_settings();

/*
 * Opens the settings store under one fixed organisation and application name.
 */
#include "platform/app_settings.h"

QSettings app_settings() {
    return QSettings(QStringLiteral("Threadmill"), QStringLiteral("threadmill"));
}

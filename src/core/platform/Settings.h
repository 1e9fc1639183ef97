#pragma once
// The program's settings: QSettings("Lorvent GmbH", "Korvanex"), or an INI
// file that a test names instead, so tests never touch the user's settings.

#include <QSettings>
#include <QString>
#include <memory>

// A settings object on the program's settings store.
std::unique_ptr<QSettings> OpenSettings();

// Makes OpenSettings() use the INI file at path; an empty path restores the
// user's settings store.
void SetSettingsFileOverride(const QString& path);

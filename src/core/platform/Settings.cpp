/*
 * OpenSettings returns a fresh QSettings on the INI file set by SetSettingsFileOverride when that
 * path is not empty, else on the program's native store.
 */
#include "core/platform/Settings.h"

namespace {
QString g_overridePath;
}

std::unique_ptr<QSettings> OpenSettings()
{
    if (!g_overridePath.isEmpty())
        return std::make_unique<QSettings>(g_overridePath, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Lorvent GmbH"), QStringLiteral("Korvanex"));
}

void SetSettingsFileOverride(const QString& path)
{
    g_overridePath = path;
}

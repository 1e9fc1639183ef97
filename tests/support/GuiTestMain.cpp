// Test main for GUI tests: a QApplication on the offscreen platform, the C
// numeric locale, and settings redirected into a temporary folder.

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>

#include "core/platform/Settings.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Lorvent GmbH"));
    QApplication::setApplicationName(QStringLiteral("Korvanex"));
    QTemporaryDir settingsDir;
    SetSettingsFileOverride(settingsDir.filePath(QStringLiteral("settings.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

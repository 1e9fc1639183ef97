// Test main for report tests: a QGuiApplication on the offscreen platform
// (fonts and images, no widgets), the C numeric locale, and settings
// redirected into a temporary folder.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>

#include "core/platform/Settings.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir settingsDir;
    SetSettingsFileOverride(settingsDir.filePath(QStringLiteral("settings.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

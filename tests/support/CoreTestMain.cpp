// Test main for core tests: a QCoreApplication, the C numeric locale, and
// settings redirected into a temporary folder.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>

#include "core/platform/Settings.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir settingsDir;
    SetSettingsFileOverride(settingsDir.filePath(QStringLiteral("settings.ini")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

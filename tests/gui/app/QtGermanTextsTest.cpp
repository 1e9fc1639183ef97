/*
 * Checks that InstallQtGermanTexts loads Qt's German catalogue into the translator, so that Qt's
 * own texts such as Cancel and Print come out in German; the test is skipped when qtbase_de.qm is
 * not installed.
 */
#include "gui/app/QtGermanTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

TEST(QtGermanTexts, QtsOwnButtonsSpeakGerman)
{
    if (!QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).exists(QStringLiteral("qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German translations are not installed (qt6-translations-l10n); "
                        "scripts/test.sh installs them";
    QTranslator translator;
    ASSERT_TRUE(InstallQtGermanTexts(translator));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
    // Removing the translator leaves later tests in the process with Qt's untranslated texts.
    QCoreApplication::removeTranslator(&translator);
}

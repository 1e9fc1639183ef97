/*
 * Loads Qt's own German qtbase texts from Qt's translations folder and installs them on the
 * running application.
 */
#include "gui/app/QtGermanTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtGermanTexts(QTranslator& translator)
{
    // A missing translation returns false before anything is installed.
    if (!translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

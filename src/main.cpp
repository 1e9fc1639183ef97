// Korvanex: quality control of asphalt pavement thickness.

#include "gui/app/CGuardedApplication.h"
#include "gui/app/CKorvanexApp.h"
#include "gui/app/FontConfigWarmUp.h"
#include "gui/app/QtGermanTexts.h"
#include "gui/dialogs/UpgradeDialogOnDemand.h"
#include "gui/platform/QtDesktopSeams.h"
#include "gui/platform/QtMessageBox.h"

#include <QTranslator>

#include <clocale>

int main(int argc, char* argv[])
{
    // Before anything else: the fonts' configuration is read beside the
    // rest of the start.
    const FontConfigWarmUp fonts;
    CGuardedApplication app(argc, argv);
    // Numbers in files, the database and reports never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Lorvent GmbH"));
    QApplication::setApplicationName(QStringLiteral("Korvanex"));

    QTranslator qtTexts;
    InstallQtGermanTexts(qtTexts);

    QtMessageBox messageBoxes;
    SetMessageSink(&messageBoxes);
    QtDesktopSeams desktopSeams;
    int result = 0;
    {
        // Asks and shows the progress when the database must be upgraded on opening.
        UpgradeDialogOnDemand upgradeDialog;
        CKorvanexApp korvanex;
        // A refused start (another copy runs, no database) ends normally; a
        // database error of the start-up is shown like any other.
        if (CGuardedApplication::DeliverGuarded([&korvanex] { return korvanex.InitInstance(); }))
            result = QApplication::exec();
    }
    SetMessageSink(nullptr);
    return result;
}

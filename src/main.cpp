// Korvanex: quality control of asphalt pavement thickness.

#include "gui/app/CGuardedApplication.h"
#include "gui/app/CKorvanexApp.h"
#include "gui/app/QtGermanTexts.h"
#include "gui/dialogs/UpgradeDialogOnDemand.h"
#include "gui/platform/QtDesktopSeams.h"
#include "gui/platform/QtMessageBox.h"

#include <QTranslator>

#include <clocale>
#include <memory>

int main(int argc, char* argv[])
{
    // The user's folders follow these names, so they come before the start.
    QApplication::setOrganizationName(QStringLiteral("Lorvent GmbH"));
    QApplication::setApplicationName(QStringLiteral("Korvanex"));
    // The locks and the working copy are taken beside Qt's set-up: the copy
    // of a large database is then written and synced while Qt loads and the
    // window is built. What this has to tell waits for the message boxes.
    auto korvanex = std::make_unique<CKorvanexApp>();
    if (!korvanex->StartBeforeQt())
        return 0; // another copy runs and has been asked to come to the front

    CGuardedApplication app(argc, argv);
    // Numbers in files, the database and reports never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");

    QTranslator qtTexts;
    InstallQtGermanTexts(qtTexts);

    QtMessageBox messageBoxes;
    SetMessageSink(&messageBoxes);
    QtDesktopSeams desktopSeams;
    int result = 0;
    {
        // Asks and shows the progress when the database must be upgraded on opening.
        UpgradeDialogOnDemand upgradeDialog;
        // A refused start (another copy runs, no database) ends normally; a
        // database error of the start-up is shown like any other.
        if (CGuardedApplication::DeliverGuarded([&korvanex] { return korvanex->InitInstance(); }))
            result = QApplication::exec();
        // Its windows and the database go while Qt is still set up.
        korvanex.reset();
    }
    SetMessageSink(nullptr);
    return result;
}

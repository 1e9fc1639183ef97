// Starts Korvanex on the program folder given as the first argument, prints
// the time once the main window has been shown and ends. The working copy
// stays behind; the script removes it before the next start.
#include "ShownClock.h"
#include "app/CGuardedApplication.h"
#include "app/CKorvanexApp.h"

#include <QTimer>

#include <clocale>

int main(int argc, char* argv[])
{
    CGuardedApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setOrganizationName(QStringLiteral("Lorvent GmbH"));
    QApplication::setApplicationName(QStringLiteral("Korvanex"));
    const QString programDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    CKorvanexApp korvanex(CKorvanexDoc::Folders{programDir, {}});
    if (!korvanex.InitInstance())
        return 1;
    QTimer::singleShot(0, &app, [] {
        PrintShownTime();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}

// Starts Korvanex on the program folder given as the first argument and ends
// as soon as the main window has been shown, closing it as the user would.
#include "app/CGuardedApplication.h"
#include "app/CKorvanexApp.h"
#include "app/CMainFrame.h"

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
    QTimer::singleShot(0, korvanex.GetMainFrame(), &CMainFrame::close);
    return QApplication::exec();
}

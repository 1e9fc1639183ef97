#include "gui/app/CGuardedApplication.h"

#include "gui/app/CKorvanexApp.h"
#include "gui/app/CWorkingCopy.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/FailureLog.h"
#include "core/platform/MessageBox.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>

namespace {

// The working copy of the run, once the database folder is known.
QString WorkingCopyPath()
{
    const CKorvanexApp* app = CKorvanexApp::Instance();
    if (!app || app->GetDocument()->m_strDbFolder.isEmpty())
        return {};
    return CWorkingCopy(app->GetDocument()->m_strDbFolder).TempPath();
}

} // namespace

CGuardedApplication::CGuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Qt writes its warnings to the standard error output. When whatever
    // read it is gone (the terminal closed, the script or pipe that started
    // the program ended), such a write would end the program at once by
    // SIGPIPE, without a message or a core file; ignored, it merely fails.
    std::signal(SIGPIPE, SIG_IGN);
}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}

bool CGuardedApplication::DeliverGuarded(const std::function<bool()>& deliver)
{
    try {
        return deliver();
    } catch (const DaoException& error) {
        WriteFailureLog(QStringLiteral("DAO error %1, SOURCE = %2, DESCR = %3")
                            .arg(error.Code())
                            .arg(error.Source(), error.Description()));
        ShowDaoError(error);
        return false;
    } catch (const std::bad_alloc&) {
        EndAfterFailure(QStringLiteral("Nicht genügend Arbeitsspeicher!"));
    } catch (const std::exception& error) {
        EndAfterFailure(QStringLiteral("Interner Programmfehler: ") + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        EndAfterFailure(QStringLiteral("Interner Programmfehler unbekannter Art."));
    }
}

QString CGuardedApplication::FailureText(const QString& failure)
{
    QString text = QStringLiteral("Die Anwendung muss wegen eines unerwarteten Fehlers beendet werden:\n") + failure;
    const QString workingCopy = WorkingCopyPath();
    if (!workingCopy.isEmpty())
        text += QStringLiteral("\n\nDie Änderungen seit dem letzten Speichern bleiben in der Arbeitskopie %1 "
                               "erhalten und werden beim nächsten Start übernommen.")
                    .arg(workingCopy);
    const QString log = FailureLogPath();
    if (!log.isEmpty())
        text += QStringLiteral("\nDer Fehler ist in %1 vermerkt.").arg(log);
    return text;
}

void CGuardedApplication::EndAfterFailure(const QString& failure)
{
    WriteFailureLog(failure);
    ShowMessage(FailureText(failure), MsgIcon::Stop);
    std::_Exit(kFailureExitCode);
}

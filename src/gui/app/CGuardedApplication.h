#pragma once
// The Qt application object of the program: no exception escapes an event
// handler into the event loop, and no write to an output nobody reads ends
// the program. A database error is shown in the database
// error box and the program goes on; any other exception means the program's
// state can no longer be trusted: it is shown in German and written to
// "Korvanex.log", and the program ends at once, keeping the working copy
// with the work saved so far for the next start.

#include <QApplication>

#include <functional>

class CGuardedApplication : public QApplication
{
    Q_OBJECT

public:
    CGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs deliver; a DaoException it lets through is shown with
    // ShowDaoError, logged, and the event counts as not handled. Any other
    // exception ends the process (EndAfterFailure).
    static bool DeliverGuarded(const std::function<bool()>& deliver);

    // The process's exit code after an exception no operation caught.
    static constexpr int kFailureExitCode = 3;

    // The text the user reads when `failure` ended the program.
    static QString FailureText(const QString& failure);

private:
    // Logs and shows the failure, then ends the process without running
    // any more of the program's code: nothing it would do can be trusted,
    // and the working copy holds everything up to the last completed change.
    [[noreturn]] static void EndAfterFailure(const QString& failure);
};

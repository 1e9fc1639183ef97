#pragma once
// The Qt application object of the program: no database error escapes an
// event handler into the event loop; it is shown in the database error box.

#include <QApplication>

#include <functional>

class CGuardedApplication : public QApplication
{
    Q_OBJECT

public:
    CGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs deliver; a DaoException it lets through is shown with
    // ShowDaoError and the event counts as not handled.
    static bool DeliverGuarded(const std::function<bool()>& deliver);
};

#include "gui/app/CGuardedApplication.h"

#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

CGuardedApplication::CGuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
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
        ShowDaoError(error);
        return false;
    }
}

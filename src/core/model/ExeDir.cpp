#include "core/model/ExeDir.h"

#include <QCoreApplication>

QString GetExeDir()
{
    if (!QCoreApplication::instance())
        return {};
    const QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        return {};
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

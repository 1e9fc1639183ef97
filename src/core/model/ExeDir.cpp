#include "core/model/ExeDir.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The running program's folder from the system, for the start's work that
// runs before the application object exists and can tell it.
QString FolderOfRunningProgram()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return program.isEmpty() ? QString() : QFileInfo(program).absolutePath();
}

} // namespace

QString GetExeDir()
{
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                     : FolderOfRunningProgram();
    if (dir.isEmpty())
        return {};
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

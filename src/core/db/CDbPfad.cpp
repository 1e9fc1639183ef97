#include "core/db/CDbPfad.h"

#include "core/model/CDatei.h"
#include "core/model/ExeDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString kKey = QStringLiteral("db-pfad:");

} // namespace

bool CDbPfad::Read()
{
    return ReadFrom(GetExeDir() + QStringLiteral("cfg.dat"));
}

bool CDbPfad::ReadFrom(const QString& configFile)
{
    m_strPath.clear();
    m_bWriteError = false;
    CDatei config;
    config.LoadFile(configFile);
    m_strPath = config.GetValue(kKey).trimmed();
    if (m_strPath.isEmpty())
        return false;
    // One trailing separator goes; the root folder "/" stays itself.
    if (m_strPath.size() > 1 && (m_strPath.endsWith(u'\\') || m_strPath.endsWith(u'/')))
        m_strPath.chop(1);
    // A relative folder belongs to the installation, not to wherever the
    // program happened to be started from.
    if (QDir::isRelativePath(m_strPath))
        m_strPath = QDir::cleanPath(QFileInfo(configFile).absoluteDir().filePath(m_strPath));
    // The test file is a byte copy of the configuration file, which may be
    // UTF-8: no character of it becomes "?".
    QFile bytes(configFile);
    if (!CanWriteFolder(bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray()))
        m_bWriteError = true;
    return !m_bWriteError;
}

bool CDbPfad::CanWriteFolder(const QByteArray& content) const
{
    QTemporaryFile probe(m_strPath + QStringLiteral("/korvanex-XXXXXX.tmp"));
    probe.setAutoRemove(false);
    if (!probe.open())
        return false;
    const bool written = probe.write(content) == content.size() && probe.flush();
    probe.close();
    CDatei probeFile;
    probeFile.SetFileName(probe.fileName());
    probeFile.Delete();
    return written;
}

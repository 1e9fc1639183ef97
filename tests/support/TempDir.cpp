/*
 * QTemporaryDir replaces XXXXXX with random characters, so each folder is new.
 */
#include "TempDir.h"

#include <QDir>

TempDir::TempDir()
    : m_dir(QDir::tempPath() + QStringLiteral("/korvanex-test-XXXXXX"))
{
}

QString TestDataPath(const QString& relative)
{
    return QDir(QStringLiteral(KORVANEX_TEST_DATA_DIR)).filePath(relative);
}

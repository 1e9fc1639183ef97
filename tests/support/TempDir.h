#pragma once
// A temporary folder for a test's fixture files, removed with the object.

#include <QString>
#include <QTemporaryDir>

class TempDir
{
public:
    TempDir();
    bool IsValid() const { return m_dir.isValid(); }
    QString Path() const { return m_dir.path(); }
    // Absolute path of a file name inside the folder.
    QString File(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Absolute path of a file below tests/data.
QString TestDataPath(const QString& relative);

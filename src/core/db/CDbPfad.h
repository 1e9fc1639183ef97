#pragma once
// The database folder a site names in "cfg.dat" beside the program
// ("db-pfad: <folder>"), taken only once a write test in it has passed.

#include <QString>

class CDbPfad
{
public:
    // Reads GetExeDir() + "cfg.dat". True when a folder is configured and
    // writable; false with m_bWriteError when it is configured but the write
    // test failed (GetPath then names it), false alone when none is configured.
    bool Read();

    // The same with the configuration file named by the caller. A relative
    // folder is taken from the configuration file's folder.
    bool ReadFrom(const QString& configFile);

    QString GetPath() const { return m_strPath; }

    bool m_bWriteError = false;

private:
    // Writes `content` into a uniquely named file in the folder and removes
    // it again, so no file of the user's is touched.
    bool CanWriteFolder(const QByteArray& content) const;

    QString m_strPath;
};

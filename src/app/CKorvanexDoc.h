#pragma once
// The one document: owns the database object for the whole run and decides
// which file it works on. It finds and locks the database folder, makes or
// reuses the working copy "temp.mdb" of "Korvanex.mdb", opens it and restores
// the selection of the previous run.

#include "db/CDb.h"

#include <QLockFile>
#include <QString>

#include <memory>

class CKorvanexDoc
{
public:
    // Where the program lives (cfg.dat, the default "db" folder) and the
    // user's data folder, whose "db" serves when the program folder cannot be
    // written. Empty: the running program's folder and the user's data folder.
    struct Folders
    {
        QString programDir;
        QString userDataDir;
    };

    explicit CKorvanexDoc(Folders folders = {});
    ~CKorvanexDoc();
    CKorvanexDoc(const CKorvanexDoc&) = delete;
    CKorvanexDoc& operator=(const CKorvanexDoc&) = delete;

    // Folder, lock, working copy, database, last selection and letterheads.
    // False ends the start-up; the reason has been shown.
    bool OnNewDocument();

    CDb* GetDb() { return &m_db; }
    // Where the program lives: cfg.dat, the logo files and "Briefkopf.txt".
    const QString& GetProgramDir() const { return m_folders.programDir; }
    bool IsModified() const { return m_db.m_bModified; }

    // The folder named by cfg.dat when it can be written, else empty (with a
    // message when it names a folder that cannot be written).
    QString ReadDbFolder() const;
    // Sets m_strDbFolder: the folder of cfg.dat or the default one.
    void InitDbFolder();

    // The main file takes the working copy's state; "old.mdb" keeps the one
    // before. Writes the selection into "Last Selection" and clears the
    // modified flag; false (shown) leaves both and the main file as they were.
    bool SaveDatabase();

    // Closes the database, deletes the working copy and frees the folder.
    void OnCloseDocument();

    // The database folder of the run, without a trailing separator.
    QString m_strDbFolder;

private:
    QString DefaultDbFolder() const;
    bool LockFolder();
    bool PrepareWorkingCopy(bool& reused);
    bool OpenWorkingCopy(bool& reused);
    void ReadLastSelection();
    void WriteLastSelection() const;

    Folders m_folders;
    CDb m_db;
    std::unique_ptr<QLockFile> m_folderLock;
};

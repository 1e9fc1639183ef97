#pragma once
// The one document: owns the database object for the whole run and decides
// which file it works on. It finds and locks the database folder, makes or
// reuses the working copy "temp.mdb" of "Korvanex.mdb", opens it and restores
// the selection of the previous run. It never replaces the user's database
// silently: a folder it cannot write, a main file that is damaged, gone
// missing or held by another program end the start with a message or a
// question, and a busy file is never taken for a damaged one. A damaged
// working copy left by an earlier run is set aside, never the end of a start.

#include "gui/app/FileIdentity.h"
#include "core/db/CDb.h"
#include "core/platform/FileLock.h"

#include <QString>

#include <future>
#include <memory>

class CWorkingCopy;

class CKorvanexDoc
{
public:
    // Where the program lives (cfg.dat, the default "db" folder) and the
    // user's data folder, whose "db" serves when there is no "db" beside the
    // program and the program folder cannot be written. Empty: the running
    // program's folder and the user's data folder.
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
    // False ends the start-up; the reason has been shown, and a working copy
    // this start made is gone again.
    bool OnNewDocument();
    // OnNewDocument in two halves, so the start can build its window while
    // the working copy is written and synced: the first finds and locks the
    // folder and starts the copy, the second waits for it and opens the
    // database. Each false ends the start-up as above.
    bool BeginNewDocument();
    bool FinishNewDocument();
    // BeginNewDocument as far as it goes without asking the user, so it can
    // run before Qt is set up: where the main file is missing and a save cut
    // short left a file to offer in its place, it stops before that question
    // (true), and BeginNewDocument goes on from there. False ends the
    // start-up as above.
    bool BeginWithoutAsking();

    CDb* GetDb() { return &m_db; }
    // Where the program lives: cfg.dat, the logo files and "Briefkopf.txt".
    const QString& GetProgramDir() const { return m_folders.programDir; }
    bool IsModified() const { return m_db.m_bModified; }

    // Sets m_strDbFolder: the folder of cfg.dat, else "db" beside the
    // program, else "db" in the user's data folder. False (shown) when an
    // existing folder cannot be written: no other folder takes its place.
    bool InitDbFolder();

    // The main file takes the working copy's state; "old.mdb" keeps the one
    // before. Writes the selection into "Last Selection" and clears the
    // modified flag; false (shown with its cause) leaves both and the main
    // file as they were.
    bool SaveDatabase();

    // Closes the database, deletes the working copy and frees the folder.
    void OnCloseDocument();

    // The database folder of the run, without a trailing separator.
    QString m_strDbFolder;

private:
    bool UseDefaultDbFolder();
    bool LockFolder();
    // The main file is missing, no working copy would take its place, and a
    // save cut short left "new.mdb" or "old.mdb": the user is asked.
    bool MustOfferFoundFile() const;
    // Reuses a leftover working copy or starts making a new one in the
    // background; AwaitWorkingCopy waits for it and shows why it failed.
    bool PrepareWorkingCopy(bool& reused);
    bool AwaitWorkingCopy();
    struct CopyResult
    {
        enum Outcome { Made, InUse, Damaged, Failed } outcome;
        QString cause; // of a failure, in German; of damage, the engine's words
        FileIdentity main = {}; // made: the main file as it was checked
    };
    static CopyResult MakeWorkingCopy(const CWorkingCopy& files);
    // The main file is missing: offers what a save cut short left, or makes
    // a new database when the folder holds none of the three files.
    bool RestoreMainFile(const CWorkingCopy& files);
    // What a working copy left by an earlier run is good for: another
    // program holds it, it fails the checks of the main file (set aside
    // then), or it is opened.
    struct Leftover
    {
        enum Verdict { Usable, InUse, Damaged, Unreadable } verdict;
        QString finding; // of damage, the engine's words; see DatabaseFileCheck::Finding
        QString cause = {}; // unreadable: why, see DatabaseFileCheck::Cause
    };
    static Leftover JudgeLeftover(const CWorkingCopy& files);
    // Opens the working copy; `reused` becomes false when a fresh copy had
    // to take the place of an unusable leftover.
    bool OpenWorkingCopy(bool& reused);
    // Renames an unusable leftover working copy aside and says so (with the
    // engine's finding, when there is one); false when it could not be moved.
    static bool SetLeftoverAside(const CWorkingCopy& files, const QString& finding);
    void ReadLastSelection();
    void WriteLastSelection() const;

    Folders m_folders;
    CDb m_db;
    std::unique_ptr<FileLock> m_folderLock;
    bool m_bReused = false;
    // BeginNewDocument has got the working copy under way (or reuses one).
    bool m_bPrepared = false;
    // The copy of the main file under way while the window is built.
    std::future<CopyResult> m_copying;
    // The check of a leftover working copy under way while the window is
    // built.
    std::future<Leftover> m_judging;
    // The main file as the start checked it or the last save wrote it.
    FileIdentity m_mainFile;
    // The backup the last save replaced, deleted beside the program's work.
    std::future<void> m_dropping;
};

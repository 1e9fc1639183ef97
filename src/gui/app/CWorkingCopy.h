#pragma once
// The files of the database folder: the main file "Korvanex.mdb", the working
// copy "temp.mdb" the program works on, "old.mdb", the main file as it was
// before the last save, and "new.mdb", which a save writes before it becomes
// the main file. Makes the working copy and writes it back on save so that
// the main file is whole at every instant.

#include <QString>

class DatabaseFileCheck;
class FileIdentity;
struct sqlite3;

class CWorkingCopy
{
public:
    explicit CWorkingCopy(QString folder);

    QString MainPath() const;
    QString TempPath() const;
    QString OldPath() const;
    QString NewPath() const;

    enum class Copy
    {
        Made,
        Damaged, // the main file failed the check; heldMain.Finding() says why
        Failed,  // the copy failed or the working copy exists; see the cause
    };
    // Copies the main file, held by `heldMain` after a sound verdict, to the
    // working copy through a side file, synced and writable for the user
    // whatever the main file's mode. The engine's full check
    // (PassesIntegrityCheck) runs on a thread of its own while the file is
    // copied, and only a main file that passes it gives a working copy.
    // Nothing is left behind but a working copy that was made.
    Copy CreateFromMain(DatabaseFileCheck& heldMain, QString& cause) const;

    // Writes the committed state of the open database into "new.mdb" (synced
    // once) and checks it, then makes the main file "old.mdb" and renames
    // "new.mdb" to the main file, which thus exists whole at every instant.
    // `mainFile` is the main file as the start checked it or the last save
    // wrote it; a main file that is no longer that file is checked in full
    // first, and one that fails never becomes "old.mdb": it is kept under a
    // dated name of its own ("Korvanex_<date>.mdb"), "old.mdb" stays, and a
    // message names the files. Shows what failed and why (also a closed
    // database, nullptr, an open transaction, or a copy that fails the
    // check: the working copy is damaged); false leaves the main file and
    // "old.mdb" as they were. True sets `mainFile` to the file it wrote.
    bool Save(sqlite3* openDatabase, FileIdentity& mainFile) const;

    // Renames an unusable working copy aside, with the date in its name
    // ("temp_<date>.mdb"), so it can be rescued; the new path, or empty
    // when the rename failed.
    QString MoveAside(qint64 now) const;

    // Deletes the working copy with its journal; shows a message when the
    // working copy cannot be deleted.
    bool RemoveWorkingCopy() const;
    // Deletes a working copy that was never opened, with its journal, silently.
    void DiscardWorkingCopy() const;
    // Deletes what a save cut short left: "new.mdb" with its journal and the
    // side names of "old.mdb".
    void DiscardNewFile() const;
    // Deletes the backup a save replaced, which it keeps under a name of its
    // own ("old.mdb.prev"): freeing a large file takes a while on some
    // disks, so a caller may run this beside its work.
    void DropPreviousBackup() const;

    // Gives `found` ("old.mdb" or "new.mdb") the main file's name; false,
    // with the cause, when the rename failed.
    bool PutInPlace(const QString& found, QString& cause) const;

private:
    QString Path(const QString& name) const;
    // A name "<stem>_<date>.mdb" in the folder that no file has yet.
    QString DatedPath(const QString& stem, qint64 now) const;
    // Where the main file's second name is made before it becomes "old.mdb".
    QString OldPartPath() const;
    // Where the backup a save replaces stays until DropPreviousBackup.
    QString PreviousOldPath() const;
    // The copy of the open database as NewPath(), checked; false (with the
    // cause) when it failed or the copy fails the check.
    bool WriteNewFile(sqlite3* openDatabase, QString& cause) const;
    // "old.mdb" takes the main file's state, the main file stays; false (both
    // as they were, the cause set, the failed rename shown) when that failed.
    bool KeepMainAsOld(QString& cause) const;
    // "old.mdb" and the main file take their new contents, or, where the
    // main file changed since `checkedMain` and fails the check, the main
    // file alone, its bytes kept aside (`notice` then tells the user);
    // false (the main file as it was, the cause set) when that failed.
    bool ReplaceMainFile(const FileIdentity& checkedMain, QString& cause, QString& notice) const;
    // The main file, damaged, keeps its bytes under a dated name and
    // "new.mdb" takes its place; "old.mdb" is not touched.
    bool SetDamagedMainAside(const QString& finding, QString& cause, QString& notice) const;
    bool PutNewInPlace(QString& cause) const;

    QString m_folder;
};

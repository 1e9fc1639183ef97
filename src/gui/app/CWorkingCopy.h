#pragma once
// The files of the database folder: the main file "Korvanex.mdb", the working
// copy "temp.mdb" the program works on, "old.mdb", the main file as it was
// before the last save, and "new.mdb", which a save writes before it becomes
// the main file. Makes the working copy and writes it back on save so that
// the main file is whole at every instant.

#include <QString>

struct sqlite3;

class CWorkingCopy
{
public:
    explicit CWorkingCopy(QString folder);

    QString MainPath() const;
    QString TempPath() const;
    QString OldPath() const;
    QString NewPath() const;

    // Copies the main file, held by the engine handle `heldMain` (see
    // DatabaseFileCheck), to the working copy through a side file, synced and
    // writable for the user whatever the main file's mode. False, with the
    // cause in German, when the copy fails (nothing is left behind then) or
    // the working copy exists.
    bool CreateFromMain(sqlite3* heldMain, QString& cause) const;

    // Writes the committed state of the open database into "new.mdb" (synced
    // once), makes the main file "old.mdb" and renames "new.mdb" to the main
    // file, which thus exists whole at every instant. Shows what failed and
    // why (also a closed database, nullptr, or an open transaction); false
    // leaves the main file and "old.mdb" as they were.
    bool Save(sqlite3* openDatabase) const;

    // Renames an unusable working copy aside, with the date in its name, so it
    // can be rescued; the new path, or empty when the rename failed.
    QString MoveAside(qint64 now) const;

    // Deletes the working copy; shows a message when that fails.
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
    // Where the main file's second name is made before it becomes "old.mdb".
    QString OldPartPath() const;
    // Where the backup a save replaces stays until DropPreviousBackup.
    QString PreviousOldPath() const;
    // The copy of the open database as NewPath(); false (with the cause)
    // when it failed.
    bool WriteNewFile(sqlite3* openDatabase, QString& cause) const;
    // "old.mdb" takes the main file's state, the main file stays; false (both
    // as they were, the cause set, the failed rename shown) when that failed.
    bool KeepMainAsOld(QString& cause) const;
    // "old.mdb" and the main file take their new contents; false (the main
    // file as it was, the cause set) when that failed.
    bool ReplaceMainFile(QString& cause) const;

    QString m_folder;
};

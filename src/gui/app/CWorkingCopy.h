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

    // Copies the main file to the working copy through a side file, synced
    // and writable for the user whatever the main file's mode; false when the
    // copy fails (nothing is left behind then) or the working copy exists.
    bool CreateFromMain() const;

    // Removes "old.mdb", writes the committed state of the open database into
    // "new.mdb" (synced once), keeps the main file as "old.mdb" and renames
    // "new.mdb" to the main file, which thus exists whole at every instant where hard links
    // work. Shows what failed and why (also a closed database, nullptr, or an
    // open transaction); false leaves the main file as it was.
    bool Save(sqlite3* openDatabase) const;

    // True when the working copy holds tables the engine can read; false for
    // what a crash or a lost write leaves (no database, an empty one).
    bool TempHoldsTables() const;

    // Renames an unusable working copy aside, with the date in its name, so it
    // can be rescued; the new path, or empty when the rename failed.
    QString MoveAside(qint64 now) const;

    // Deletes the working copy; shows a message when that fails.
    bool RemoveWorkingCopy() const;
    // Deletes a working copy that was never opened, with its journal, silently.
    void DiscardWorkingCopy() const;
    // Deletes what a save cut short left: "new.mdb" and its journal.
    void DiscardNewFile() const;

    // Gives `found` ("old.mdb" or "new.mdb") the main file's name; false when
    // the rename failed.
    bool PutInPlace(const QString& found) const;

private:
    QString Path(const QString& name) const;
    // The copy of the open database as NewPath(), "old.mdb" dropped first when
    // asked; false (with the cause) when it failed.
    bool WriteNewFile(sqlite3* openDatabase, bool dropOld, QString& cause) const;
    // "old.mdb" and the main file take their new contents; false (the main
    // file as it was, the cause set) when that failed.
    bool ReplaceMainFile(bool mainExists, QString& cause) const;

    QString m_folder;
};

#pragma once
// Tells a file that can serve as the program's database from one that cannot
// (random bytes, a file cut short, an empty file, a database of another
// program) and from one that another program holds. It opens the file as
// the engine does to work on it, so that a change a process left unfinished
// when it ended (its journal beside the file) is rolled back first; that
// roll-back is the only change it makes to the file. While the object lives
// after a sound verdict, it holds the file against writers, so a copy read
// through Handle() is the file's committed state.

#include <QString>

#include <optional>

struct sqlite3;

class DatabaseFileCheck
{
public:
    enum class State
    {
        Sound,      // the engine reads it, and its header and length agree
        InUse,      // another program writes it or holds it for itself
        Damaged,    // no database, one that lost its end or whose header or
                    // schema the engine refuses (see Finding())
        Unreadable, // it cannot be read for another reason, see Cause()
    };

    explicit DatabaseFileCheck(QString path);
    ~DatabaseFileCheck();
    DatabaseFileCheck(const DatabaseFileCheck&) = delete;
    DatabaseFileCheck& operator=(const DatabaseFileCheck&) = delete;

    // Examines the file on the first call; later calls give the same verdict.
    // Reads the header and the schema only, so it costs the same for any
    // size of file.
    State Examine();
    // Why the file is unreadable, one German line ("Die Datei <path> kann
    // nicht geöffnet werden." where the reason has no German line of its
    // own, see Finding()); empty for other verdicts.
    const QString& Cause() const { return m_cause; }
    // What the engine found wrong with a damaged file or one that failed
    // PassesIntegrityCheck or PassesQuickCheck, in its own words (one line);
    // empty when it said nothing, as for a file that is no database at all.
    // For an unreadable file, the engine's words where no German line says
    // why: Cause() then only names the file.
    const QString& Finding() const { return m_finding; }

    // Sound and with the table "Version".
    bool IsKorvanexDatabase();
    // IsKorvanexDatabase, a version some program wrote (a text that reads
    // below "1.0" is none, nor is a table "Version" without a row), every
    // column of the current schema present where the file claims the
    // current version, and the engine's full integrity check: every page,
    // and every index against the rows of its table, so that nothing passes
    // that a save would carry into the main file and "old.mdb" alike. Reads
    // the whole file. False sets Finding(). May run on another thread than
    // Examine, but on one at a time.
    bool PassesIntegrityCheck();
    // The same with the engine's quick check, which reads every page but
    // compares no index with its rows: for a file copied from one that
    // passed PassesIntegrityCheck, where only the copy can have failed.
    bool PassesQuickCheck();

    // The engine's handle of the file after a sound verdict, else nullptr.
    // Read the file through it: closing a second handle of this process on
    // the file would free the lock.
    sqlite3* Handle() const { return m_db; }

private:
    State Judge();
    // Reads whether the table "Version" is there; the engine's result code.
    int ReadSchema();
    // The header read through the engine agrees with the file's length.
    bool HeaderMatchesLength(int& rc) const;
    State Verdict(int rc);
    // The text of the first row of "Version", nothing without a row; false,
    // with Finding() set, when it cannot be read.
    bool ReadVersion(std::optional<QString>& version);
    // The version is one a program wrote and, where it is the current one,
    // the file lacks no column the program binds; false sets Finding().
    bool HasProgramSchema();
    bool HasCurrentColumns();
    // Runs the engine's check `pragma` ("quick_check", "integrity_check").
    bool EngineCheckFindsNothing(const char* pragma);
    void Close();

    QString m_path;
    sqlite3* m_db = nullptr;
    bool m_examined = false;
    State m_state = State::Unreadable;
    QString m_cause;
    QString m_finding;
    bool m_hasVersion = false;
};

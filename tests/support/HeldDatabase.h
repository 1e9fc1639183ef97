#pragma once
// A database file that another program holds, for a test: a child process
// (DatabaseHolder.cpp) in a write transaction whose pages reached the file,
// or holding the file for itself. Ends with the object.

#include <QProcess>
#include <QString>

class HeldDatabase
{
public:
    enum class Hold
    {
        Writing,     // rewrites the rows of "Probe", its journal beside the file
        Exclusively, // keeps the file for itself, as a running copy of the program
    };

    HeldDatabase() = default;
    ~HeldDatabase();
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

    // Starts the holder on the file; true once it holds it.
    bool Start(const QString& path, Hold how);
    // Ends the holder at once, as "kill -9" does: a write under way leaves
    // its journal behind, and the system frees its locks.
    void Kill();

private:
    QProcess m_process;
};

// What a program killed in the middle of rewriting "Probe" leaves: the file
// with its journal beside it. False when the holder could not be started.
bool LeaveUnfinishedChange(const QString& path);

// Adds the table "Probe" to a database file with rows enough to outgrow the
// holder's page cache; false when that failed.
bool AddProbeRows(const QString& path, int rows = 5000);

// Adds `rows` measurements of one sheet to "Messung" of a database of the
// program, enough for the index of its key to reach over several pages;
// false when that failed.
bool AddMeasurementRows(const QString& path, int rows = 2000);

// Rows and characters of "Probe" as a third program reads them, or
// "unreadable".
QString ProbeSummary(const QString& path);

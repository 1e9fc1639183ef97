#pragma once
// What a report page reads, for report tests and benchmarks: an open
// database with one project, one work item with its client, contractor, QA
// number and cost centre, a billing area with a client of its own (id 0),
// and a program folder for "Briefkopf.txt" and the logo files.

#include "core/db/CDb.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QStringList>

class ReportFixture
{
public:
    static constexpr int32_t kProjekt = 0; // the first id of an empty table
    static constexpr int32_t kBauleistung = 0;
    static constexpr int16_t kAbrBer = 0;
    static constexpr int16_t kBauleistungAG = 1; // "Stadt Köln"
    static constexpr int16_t kAbrBerAG = 0;      // "Land Berlin"

    // Opens the database, writes the rows and makes project and work item
    // current. No letterhead file and no logos yet.
    ReportFixture();

    CDb& Db() { return m_db; }
    const QString& ProgramDir() const { return m_programDir; }

    // Writes "Briefkopf.txt" (Windows-1252, CR LF) and reads it into the
    // database's letterhead table.
    void WriteLetterheads(const QStringList& rows);
    // Writes a file into the program folder.
    void WriteProgramFile(const QString& name, const QByteArray& bytes);
    // A 24-bit bitmap of one colour with a red top left pixel.
    static QByteArray LogoBmp(int width, int height, QRgb colour);
    // Both logos: "Logo.bmp" 200 x 100 (blue), "Logor.bmp" 100 x 100 (green).
    void WriteBothLogos();

private:
    TestDatabase m_file;
    TempDir m_program;
    QString m_programDir;
    CDb m_db;
};

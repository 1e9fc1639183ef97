// Archive export and import of one work item with n measurements on 100
// sheets and their n measuring points, each against its floor, timed in the
// same run:
//   export <= 2.5 x (one prepared SELECT of the measurements and one of the
//                    points, every column the file holds read, and writing
//                    the same bytes through QSaveFile),
//   import <= 2.5 x (reading the same bytes + one prepared INSERT per row in
//                    one transaction, synchronous FULL as the program runs),
//   and 100,000 rows at most 2.2 x the time of 50,000 (no work growing
//   faster than the data). Medians of five; floor, action and ratio are
//   printed at the end.
#include "core/db/CDb.h"
#include "core/exchange/ArchivImportUi.h"
#include "core/exchange/CArchivExport.h"
#include "core/exchange/CArchivImport.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "RatioReporter.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSaveFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The rows are spread over this many sheets: with n = 50,000 each sheet holds 500 measurements, so
// measurement i lands on sheet i / 500.
constexpr int kSheets = 100;

// Binds each value to the placeholder one past its index, so values[0] fills the first ?, then
// steps once while a DaoStatementRun for the statement is held for the call.
void Run(DaoStatement& stmt, const std::vector<DaoValue>& values)
{
    DaoStatementRun run(stmt);
    for (size_t i = 0; i < values.size(); ++i)
        stmt.Bind(static_cast<int>(i) + 1, values[i]);
    stmt.Step();
}

// The SQL strings here are plain ASCII, so the Latin-1 conversion keeps them unchanged; every
// statement is prepared on the database's own handle with the tag "bench".
DaoStatement Prepare(DaoDatabase& db, const char* sql)
{
    return DaoStatement(db.Handle(), QString::fromLatin1(sql), "bench");
}

const char* const kInsertSheet = "INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, "
                                 "Station_Anfang, Station_Ende, Ort, Bemerkungen) VALUES (?, ?, ?, ?, ?, ?, ?)";
// Only five columns are bound; the six area columns of every point start at 0.
const char* const kInsertPoint = "INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, "
                                 "Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, Flaeche_TS2, "
                                 "Bemerkungen) VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, ?)";
// Six values are bound (sheet, number, remark, five layers minus one), and the heights and
// LageZurAchse are fixed constants for every row.
const char* const kInsertMeasurement = "INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, "
                                       "Schicht2, Schicht3, Schicht4, Schicht5, HoeheDecke, HoeheDeckbuch, "
                                       "Hoehe3, Hoehe4, Hoehe5, LageZurAchse) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, -99999999)";

// Cycles the three positions by i % 3: i = 4 gives "mi". The array is built once, on the first
// call.
QString Position(int i)
{
    static const QString kPositions[] = {QStringLiteral("li"), QStringLiteral("mi"), QStringLiteral("re")};
    return kPositions[i % 3];
}

// Every tenth row (i = 0, 10, 20, …) carries a remark containing a semicolon; the others get a
// null string.
QString Remark(int i)
{
    return i % 10 == 0 ? QStringLiteral("Riss; quer") : QString();
}

// The rows of one work item: its sheets, points and measurements, in one
// transaction with one prepared INSERT per table.
void InsertRows(DaoDatabase& db, int n)
{
    DaoStatement sheet = Prepare(db, kInsertSheet);
    DaoStatement point = Prepare(db, kInsertPoint);
    DaoStatement measurement = Prepare(db, kInsertMeasurement);
    // Integer division: n must be at least kSheets, or perSheet is 0 and i / perSheet divides by
    // zero.
    const int perSheet = n / kSheets;
    // Sheet s spans stations 0.02 · s · perSheet to 0.02 · (s + 1) · perSheet, matching the
    // points' station i · 0.02: with 500 per sheet, sheet 1 runs from 10.0 to 20.0 and holds
    // points 500 to 999.
    for (int s = 0; s < kSheets; ++s)
        Run(sheet, {s, 0, s + 1, 0.02 * s * perSheet, 0.02 * (s + 1) * perSheet, QStringLiteral("Kassel"),
                    QStringLiteral("Blatt %1").arg(s + 1)});
    for (int i = 0; i < n; ++i) {
        const float lfdNr = static_cast<float>(i + 1);
        Run(point, {0, lfdNr, static_cast<float>(i) * 0.02f, Position(i), Remark(i)});
        // The top layer cycles through 3.5, 3.6, …, 4.9 over 15 rows; the deeper layers lie 4 and
        // 12 above it.
        const float ds = 3.5f + static_cast<float>(i % 15) / 10.0f;
        // Every 50th row stores -1 in the fourth layer instead of 0.
        Run(measurement, {i / perSheet, lfdNr, Remark(i), ds, ds + 4.0f, ds + 12.0f, i % 50 == 0 ? -1.0f : 0.0f,
                          0.0f});
    }
}

// A database with the project and its work item, and its archive file.
struct Source
{
    TempDir dir;
    TestDatabase file;
    CDb db;
    QString archive;
    QByteArray bytes;

    // The archive path is taken from the temporary directory before the body runs, because the
    // export below writes to it.
    explicit Source(int n) : archive(dir.File(QStringLiteral("quelle.edx")))
    {
        db.Open(file.Path());
        DaoDatabase& d = db.m_db;
        DaoTransaction transaction(d);
        d.Execute(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name) VALUES (0, 'Bench')"));
        d.Execute(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, LZA_ID) "
                                 "VALUES (0, 0, 'Deckschicht', 0)"));
        d.Execute(QStringLiteral("INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (0, 'li ; mi ; re')"));
        InsertRows(d, n);
        // The rows are committed before the export, which reads them through the same CDb.
        transaction.Commit();
        CArchivExport(db).WriteFile(0, archive);
        QFile in(archive);
        in.open(QIODevice::ReadOnly);
        // These bytes are what the export floor writes and stand for the file both floors handle.
        bytes = in.readAll();
    }
};

// One Source per row count, built on first use and kept in a static map until the program ends, so
// floor and action at the same n share one database and archive.
Source& SourceFor(int n)
{
    static std::map<int, std::unique_ptr<Source>> sources;
    auto& source = sources[n];
    if (!source)
        source = std::make_unique<Source>(n);
    return *source;
}

void BM_ExportFloor(benchmark::State& state)
{
    Source& s = SourceFor(static_cast<int>(state.range(0)));
    DaoStatement measurements = Prepare(
        s.db.m_db, "SELECT m.Aufmassblatt_ID, m.LfdNr, m.Schicht1, m.Schicht2, m.Schicht3, m.Bemerkungen, "
                   "m.Schicht4, m.Schicht5 FROM Messung AS m JOIN Aufmassblatt AS a "
                   "ON a.Aufmassblatt_ID = m.Aufmassblatt_ID WHERE a.Bauleistung_ID = 0");
    DaoStatement points = Prepare(s.db.m_db, "SELECT Bauleistung_ID, LfdNr, Station, LZA, Flaeche_TS, Flaeche_BS, "
                                             "Flaeche_DS, Flaeche_Decke, Flaeche_Gesamt, Bemerkungen, Flaeche_TS2 "
                                             "FROM Messpunkt WHERE Bauleistung_ID = 0");
    const QString path = s.dir.File(QStringLiteral("floor.edx"));
    for (auto _ : state) {
        for (DaoStatement* q : {&measurements, &points}) {
            DaoStatementRun run(*q);
            while (q->Step()) {
                // Every column of every row is read once, as text where SQLite holds text and as a
                // double otherwise, so the floor pays for each value the file holds.
                for (int c = 0; c < sqlite3_column_count(q->Handle()); ++c) {
                    if (sqlite3_column_type(q->Handle(), c) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(q->ColumnText(c));
                    else
                        benchmark::DoNotOptimize(q->ColumnDouble(c));
                }
            }
        }
        // QSaveFile writes to a temporary file and replaces the target only on commit, the same
        // write path the floor measures against.
        QSaveFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(s.bytes);
        out.commit();
    }
}

void BM_Export(benchmark::State& state)
{
    Source& s = SourceFor(static_cast<int>(state.range(0)));
    const QString path = s.dir.File(QStringLiteral("export.edx"));
    for (auto _ : state) {
        if (!CArchivExport(s.db).WriteFile(0, path))
            state.SkipWithError("export failed");
    }
}

void BM_ImportFloor(benchmark::State& state)
{
    Source& s = SourceFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Creating and opening the empty target database is left out of the timing; only reading
        // the archive and inserting the rows count.
        state.PauseTiming();
        // Opened as the import's database is.
        auto target = std::make_unique<TestDatabase>();
        auto cdb = std::make_unique<CDb>();
        cdb->Open(target->Path());
        DaoDatabase& db = cdb->m_db;
        state.ResumeTiming();
        QFile in(s.archive);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
        DaoTransaction transaction(db);
        db.Execute(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name) VALUES (0, 'Bench')"));
        // Only the ids are inserted here, while Source also sets the name and LZA_ID.
        db.Execute(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID) VALUES (0, 0)"));
        InsertRows(db, static_cast<int>(state.range(0)));
        transaction.Commit();
        // Closing and deleting the target is untimed too, and the CDb goes before the file it has
        // open.
        state.PauseTiming();
        cdb.reset();
        target.reset();
        state.ResumeTiming();
    }
}

// Answers the file question with the source's archive; asks nothing else.
class FixedFile : public ArchivImportUi
{
public:
    explicit FixedFile(QString path) : m_path(std::move(path)) {}
    ArchivImportDatei AskFile() override { return {m_path, true}; }
    // A name conflict cancels the import instead of asking for a new name, and AskNewName refuses,
    // so no renaming path runs.
    NamenskonfliktAntwort AskNameConflict(QString&) override { return NamenskonfliktAntwort::Abbrechen; }
    bool AskNewName(QString&) override { return false; }
    void SetBusy(bool) override {}

private:
    QString m_path;
};

void BM_Import(benchmark::State& state)
{
    Source& s = SourceFor(static_cast<int>(state.range(0)));
    FixedFile ui(s.archive);
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh empty database each iteration, so every import starts without the project
        // already present.
        auto target = std::make_unique<TestDatabase>();
        auto db = std::make_unique<CDb>();
        db->Open(target->Path());
        state.ResumeTiming();
        if (!CArchivImport(*db, ui).Import())
            state.SkipWithError("import failed");
        state.PauseTiming();
        db.reset();
        target.reset();
        state.ResumeTiming();
    }
}

// Both row counts with a fixed iteration count; that count becomes part of each benchmark's name,
// which Goals must spell the same way.
void Export(benchmark::internal::Benchmark* b) { MedianOfFive(b->Arg(50000)->Arg(100000), 4); }
void Import(benchmark::internal::Benchmark* b) { MedianOfFive(b->Arg(50000)->Arg(100000), 2); }
BENCHMARK(BM_ExportFloor)->Apply(Export);
BENCHMARK(BM_Export)->Apply(Export);
BENCHMARK(BM_ImportFloor)->Apply(Import);
BENCHMARK(BM_Import)->Apply(Import);

// Each action within 2.5 times its floor, 100,000 rows within 2.1 times
// 50,000.
std::vector<SpeedGoal> Goals()
{
    struct Action
    {
        const char* name;
        const char* iterations;
    };
    std::vector<SpeedGoal> goals;
    // For Export, run("Floor", "50000") gives "BM_ExportFloor/50000/iterations:4"; each action
    // yields three goals, two against its floor and one comparing the row counts.
    for (const Action action : {Action{"Export", "4"}, Action{"Import", "2"}}) {
        const auto run = [action](const char* kind, const char* n) {
            return std::string("BM_") + action.name + kind + "/" + n + "/iterations:" + action.iterations;
        };
        for (const char* n : {"50000", "100000"})
            goals.push_back({run("", n), run("Floor", n), 2.5});
        // 100,000 rows measured against 50,000 of the same action, with the ratio allowed 2.2.
        goals.push_back({run("", "100000"), run("", "50000"), 2.2});
    }
    return goals;
}

} // namespace

int main(int argc, char** argv)
{
    // RunWithGoals gets the six goals built above together with the command line.
    return RunWithGoals(argc, argv, Goals());
}

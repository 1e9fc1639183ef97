// Opening the database object on a file with 200,000 measurements, against
// the least any open can do: open the file and prepare one statement per
// table. Opening must not scan a table: goal, within three times the floor.

#include "core/db/CDb.h"
#include "core/db/tables/CTable_Standard.h"
#include "core/db/tables/CTable_Version.h"
#include "core/db/upgrade/Schema.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"

#include <QTemporaryDir>
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

namespace {

// Each hundred measurements share one sheet id, so the ids run from 0 to 1999.
constexpr int kMeasurements = 200000;

// Writes one version row with number "4.0" and one standard row with its defaults, each through
// its table object by Open, AddNew, setting fields and Update.
void AddVersionAndDefaults(DaoDatabase& db)
{
    CTable_Version version(db);
    version.Open();
    version.AddNew();
    version.VersNr = QStringLiteral("4.0");
    version.Update();
    CTable_Standard standard(db);
    standard.Open();
    standard.AddNew();
    standard.Update();
}

void AddMeasurements(DaoDatabase& db)
{
    DaoTransaction transaction(db);
    DaoStatement insert(db.Handle(),
                        QStringLiteral("INSERT INTO \"Messung\" (\"Aufmassblatt_ID\", \"LfdNr\", "
                                       "\"Schicht1\", \"Bemerkungen\") VALUES (?, ?, ?, ?)"),
                        "bench");
    for (int i = 0; i < kMeasurements; ++i) {
        // The 200,000 inserts share one prepared statement, reset after each step, inside one
        // transaction that is committed once at the end. For example, i = 12345 goes to sheet id
        // 123 with running number 45.5.
        insert.Bind(1, i / 100);
        insert.Bind(2, static_cast<float>(i % 100) + 0.5f);
        insert.Bind(3, 4.0f);
        insert.Bind(4, QStringLiteral("Messung"));
        insert.Step();
        insert.Reset();
    }
    transaction.Commit();
}

// The database file, made once for all benchmarks of the run.
const QString& DatabasePath()
{
    // Both are function-local statics. The directory lives until the program exits, so the file
    // outlives every benchmark, and the lambda builds the file only on the first call.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("temp.mdb"));
        DaoDatabase db;
        db.Create(file);
        CreateSchema(db);
        AddVersionAndDefaults(db);
        AddMeasurements(db);
        return file;
    }();
    return path;
}

// Reads the name of every table in the schema on a connection of its own. The floor prepares one
// SELECT for each of these names.
QStringList TableNames()
{
    DaoDatabase db;
    db.Open(DatabasePath());
    DaoStatement names(db.Handle(),
                       QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"),
                       "bench");
    QStringList tables;
    while (names.Step())
        tables.append(names.ColumnText(0));
    return tables;
}

void BM_CDbOpen(benchmark::State& state)
{
    const QString path = DatabasePath();
    // The database object is made once, outside the timed loop. Each iteration then times only one
    // Open and one Close.
    CDb db;
    for (auto _ : state) {
        // A failed open marks the run as skipped; the loop still closes and goes on.
        if (!db.Open(path))
            state.SkipWithError("open failed");
        db.Close();
    }
}
BENCHMARK(BM_CDbOpen)->Apply([](auto* b) { MedianOfFive(b); b->Unit(benchmark::kMicrosecond); });

void BM_SqliteOpenAndPrepare(benchmark::State& state)
{
    // sqlite3_open_v2 takes the path as UTF-8 bytes.
    const QByteArray path = DatabasePath().toUtf8();
    std::vector<QByteArray> statements;
    // The statement texts are built before the loop, so only opening and preparing are timed.
    for (const QString& table : TableNames())
        statements.push_back(QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8());
    for (auto _ : state) {
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE, this only opens the file that DatabasePath already made.
        sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        for (const QByteArray& sql : statements) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
                state.SkipWithError("prepare failed");
            // When preparing fails, stmt stays null, and finalizing a null statement does nothing.
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
    }
}
BENCHMARK(BM_SqliteOpenAndPrepare)->Apply([](auto* b) { MedianOfFive(b); b->Unit(benchmark::kMicrosecond); });

} // namespace

int main(int argc, char** argv)
{
    // Each goal names the action, its floor and the largest allowed ratio: CDb's open must take at
    // most three times the bare open and prepare.
    return RunWithGoals(argc, argv, {
        {"BM_CDbOpen", "BM_SqliteOpenAndPrepare", 3.0}});
}

// Upgrading a version 1.7 database of 50,000 measurements in 500 sheets must
// take less than ten times copying its "Messung" table once: the merge of
// sheets at version 2.3 and the table rebuilds stay linear.
#include "core/db/upgrade/SchemaVersion.h"
#include "core/db/upgrade/UpgradeUi.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "support/OldDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

namespace {

// An upgrade interface that agrees whenever asked and shows nothing, so CheckSchema runs the
// upgrade without a prompt and with no progress work in the timed part.
class AgreeingUi : public UpgradeUi
{
public:
    bool AskForUpgrade() override { return true; }
    void UpgradeStarted() override {}
    void ShowProgress(const QString&) override {}
    void UpgradeEnded() override {}
};

// 50 work items of 10 sheets with 100 measurements each; neighbouring sheets
// share ten running numbers, so every work item has sheets to merge.
QString Fixture(const QTemporaryDir& dir)
{
    // A fixture already in this folder is returned as it is, so repeated calls with the same
    // folder build it only once.
    const QString path = dir.filePath(QStringLiteral("v17.mdb"));
    if (QFile::exists(path))
        return path;
    CreateOldDatabase(path, 17);
    DaoDatabase db;
    db.Open(path);
    // All inserts of the fixture share this one transaction, committed after the loops, instead of
    // each insert committing on its own.
    DaoTransaction transaction(db);
    DaoStatement sheet(db.Handle(),
                       QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, "
                                      "LfdNr, Teilleistung1_ID) VALUES (?, ?, ?, 1)"),
                       "bench");
    DaoStatement measurement(
        db.Handle(),
        QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1, "
                       "Schicht2, Schicht3, Bemerkungen) VALUES (?, ?, 4.5, 0, 3, 'x')"),
        "bench");
    for (int32_t item = 0; item < 50; ++item) {
        db.Execute(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Name) VALUES (?, 'B')"),
                   {item});
        for (int32_t s = 0; s < 10; ++s) {
            // Sheet ids are unique across work items: item 3, sheet 7 gives 37; the ids run from 0
            // to 499.
            const int32_t sheetId = item * 10 + s;
            DaoStatementRun run(sheet);
            sheet.Bind(1, sheetId);
            sheet.Bind(2, item);
            sheet.Bind(3, int32_t{s + 1});
            sheet.Step();
            for (int32_t k = 0; k < 100; ++k) {
                DaoStatementRun row(measurement);
                measurement.Bind(1, sheetId);
                // Sheet s numbers its rows from s*90+1 to s*90+100: sheet 0 gets 1 to 100 and
                // sheet 1 gets 91 to 190, so neighbouring sheets share 91 to 100.
                measurement.Bind(2, double(s * 90 + k + 1));
                measurement.Step();
            }
        }
    }
    transaction.Commit();
    return path;
}

// The old copy is removed first because QFile::copy does not overwrite an existing file.
QString FreshCopy(const QTemporaryDir& dir, const QString& fixture)
{
    const QString copy = dir.filePath(QStringLiteral("work.mdb"));
    QFile::remove(copy);
    QFile::copy(fixture, copy);
    return copy;
}

void BM_UpgradeFrom17(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString fixture = Fixture(dir);
    AgreeingUi ui;
    for (auto _ : state) {
        // Copying and opening stay untimed, so only CheckSchema's upgrade of the fresh copy is
        // measured.
        state.PauseTiming();
        const QString copy = FreshCopy(dir, fixture);
        DaoDatabase db;
        db.Open(copy);
        state.ResumeTiming();
        // Any outcome other than Upgraded marks the run as failed.
        if (CheckSchema(db, ui) != SchemaCheck::Upgraded)
            state.SkipWithError("upgrade failed");
    }
}
BENCHMARK(BM_UpgradeFrom17)->Apply([](auto* b) { MedianOfFive(b); b->Unit(benchmark::kMillisecond); });

// The statement that made "Messung", so the copy has its key as well.
QString MessungDefinition(DaoDatabase& db)
{
    // Reads the CREATE statement stored for "Messung" from the first row of sqlite_master.
    DaoStatement select(db.Handle(),
                        QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Messung'"),
                        "bench");
    select.Step();
    return select.ColumnText(0);
}

void BM_CopyMessungOnce(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString fixture = Fixture(dir);
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = FreshCopy(dir, fixture);
        DaoDatabase db;
        db.Open(copy);
        // The new table "Kopie" is made from Messung's own definition; the replace only matches
        // the table name when it is written in double quotes.
        db.Execute(MessungDefinition(db).replace(QStringLiteral("\"Messung\""),
                                                 QStringLiteral("\"Kopie\"")));
        state.ResumeTiming();
        // Only this statement is timed: one full copy of Messung's rows into a table with the same
        // key.
        db.Execute(QStringLiteral("INSERT INTO Kopie SELECT * FROM Messung"));
    }
}
BENCHMARK(BM_CopyMessungOnce)->Apply([](auto* b) { MedianOfFive(b); b->Unit(benchmark::kMillisecond); });

} // namespace

int main(int argc, char** argv)
{
    // The upgrade's median is held against the single copy's median, with 10.0 as the allowed
    // ratio.
    return RunWithGoals(argc, argv, {
        {"BM_UpgradeFrom17", "BM_CopyMessungOnce", 10.0}});
}

// The master-data editors on a table of thousands of rows. Goals: writing
// back 5,000 clients with one change takes at most three times one prepared
// SELECT of the table plus one UPDATE; 10,000 rows take at most 2.5 times
// as long as 5,000 (no matching or free-id search that grows with the
// square); opening the editor on 5,000 rows takes at most twice the SELECT
// of its load order. Floors and actions run in the same process; the ratios
// of their medians over five runs are printed at the end.

#include "core/db/CDb.h"
#include "core/masterdata/WertelistenModell.h"
#include "core/masterdata/Wertelisten.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "RatioReporter.h"
#include "support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

// A database with n clients, opened through the database object.
struct Clients
{
    explicit Clients(int n)
    {
        db.Open(file.Path());
        DaoTransaction transaction(db.m_db);
        DaoStatement insert(db.m_db.Handle(),
                            QStringLiteral("INSERT INTO Auftraggeber VALUES (?, ?, ?, ?)"), "bench");
        for (int i = 0; i < n; ++i) {
            insert.Bind(1, i);
            insert.Bind(2, QStringLiteral("Auftraggeber %1").arg(i, 5, 10, QLatin1Char('0')));
            insert.Bind(3, QStringLiteral("Straße %1").arg(i));
            insert.Bind(4, QStringLiteral("24103 Kiel"));
            insert.Step();
            insert.Reset();
        }
        transaction.Commit();
    }
    TestDatabase file;
    CDb db;
};

// Steps through the clients of the SELECT, reading every column; the sum of
// their ids.
int64_t ReadClients(DaoStatement& select)
{
    int64_t sum = 0;
    while (select.Step()) {
        sum += select.ColumnInt64(0);
        benchmark::DoNotOptimize(select.ColumnText(1));
        benchmark::DoNotOptimize(select.ColumnText(2));
        benchmark::DoNotOptimize(select.ColumnText(3));
    }
    select.Reset();
    return sum;
}

void BM_FloorSelectAndUpdate(benchmark::State& state)
{
    Clients clients(static_cast<int>(state.range(0)));
    DaoStatement select(clients.db.m_db.Handle(),
                        QStringLiteral("SELECT Auftraggeber_ID, AG1, AG2, AG3 FROM Auftraggeber"),
                        "bench");
    DaoStatement update(clients.db.m_db.Handle(),
                        QStringLiteral("UPDATE Auftraggeber SET AG1 = ? WHERE Auftraggeber_ID = ?"),
                        "bench");
    int round = 0;
    for (auto _ : state) {
        const int64_t sum = ReadClients(select);
        update.Bind(1, QStringLiteral("Geändert %1").arg(++round));
        update.Bind(2, 17);
        update.Step();
        update.Reset();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FloorSelectAndUpdate)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

void BM_WriteBack(benchmark::State& state)
{
    Clients clients(static_cast<int>(state.range(0)));
    WertelistenModell model(clients.db, Wertelisten::Auftraggeber());
    model.LoadFromDb();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList fields = model.Anzeige();
        fields[0] = QStringLiteral("Geändert %1").arg(++round);
        model.Commit(fields);
        state.ResumeTiming();
        if (!model.SaveToDb())
            state.SkipWithError("write-back failed");
    }
}
BENCHMARK(BM_WriteBack)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

void BM_FloorSelectSorted(benchmark::State& state)
{
    Clients clients(static_cast<int>(state.range(0)));
    DaoStatement select(clients.db.m_db.Handle(),
                        QStringLiteral("SELECT Auftraggeber_ID, AG1, AG2, AG3 FROM Auftraggeber "
                                       "ORDER BY AG1 COLLATE NOCASE, Auftraggeber_ID"),
                        "bench");
    for (auto _ : state) {
        const int64_t sum = ReadClients(select);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FloorSelectSorted)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

void BM_Open(benchmark::State& state)
{
    Clients clients(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        WertelistenModell model(clients.db, Wertelisten::Auftraggeber());
        if (!model.LoadFromDb())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(model.Zeilen().data());
    }
}
BENCHMARK(BM_Open)->Arg(5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    return RunWithGoals(argc, argv,
                        {{"BM_WriteBack/5000", "BM_FloorSelectAndUpdate/5000", 3.0},
                         {"BM_WriteBack/10000", "BM_WriteBack/5000", 2.5},
                         {"BM_Open/5000", "BM_FloorSelectSorted/5000", 2.0}});
}

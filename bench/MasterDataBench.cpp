// The master-data editors on a table of thousands of rows. Goals: writing
// back 5,000 clients with one change takes at most three times its floor,
// the least such a write-back must do: the stored rows read with one
// prepared SELECT into plain arrays (to find what changed) and the changed
// row written with one prepared UPDATE in one transaction, synchronous FULL
// as the program runs; 10,000 rows take at most 2.2 times as long as 5,000
// (no matching or free-id search that grows with the square); opening the
// editor on 5,000 rows takes at most three times the SELECT of its load
// order into plain arrays. Floors and actions run in the same process; the ratios of
// their medians over five runs are printed at the end.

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
#include <vector>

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

// The clients of the SELECT in plain arrays, every column read.
struct ClientColumns
{
    std::vector<int64_t> ids;
    std::vector<QString> ag1;
    std::vector<QString> ag2;
    std::vector<QString> ag3;
};

ClientColumns ReadClients(DaoStatement& select)
{
    ClientColumns rows;
    while (select.Step()) {
        rows.ids.push_back(select.ColumnInt64(0));
        rows.ag1.push_back(select.ColumnText(1));
        rows.ag2.push_back(select.ColumnText(2));
        rows.ag3.push_back(select.ColumnText(3));
    }
    select.Reset();
    return rows;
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
        DaoTransaction transaction(clients.db.m_db);
        const ClientColumns rows = ReadClients(select);
        update.Bind(1, QStringLiteral("Geändert %1").arg(++round));
        update.Bind(2, rows.ids.front());
        update.Step();
        update.Reset();
        transaction.Commit();
    }
}
BENCHMARK(BM_FloorSelectAndUpdate)->Arg(5000)->Apply([](auto* b) { MedianOfFive(b, 20); });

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
BENCHMARK(BM_WriteBack)->Arg(5000)->Arg(10000)->Apply([](auto* b) { MedianOfFive(b, 20); });

void BM_FloorSelectSorted(benchmark::State& state)
{
    Clients clients(static_cast<int>(state.range(0)));
    DaoStatement select(clients.db.m_db.Handle(),
                        QStringLiteral("SELECT Auftraggeber_ID, AG1, AG2, AG3 FROM Auftraggeber "
                                       "ORDER BY AG1 COLLATE NOCASE, Auftraggeber_ID"),
                        "bench");
    for (auto _ : state) {
        const ClientColumns rows = ReadClients(select);
        benchmark::DoNotOptimize(rows.ids.data());
    }
}
BENCHMARK(BM_FloorSelectSorted)->Arg(5000)->Apply([](auto* b) { MedianOfFive(b); });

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
BENCHMARK(BM_Open)->Arg(5000)->Apply([](auto* b) { MedianOfFive(b); });

} // namespace

int main(int argc, char** argv)
{
    return RunWithGoals(argc, argv,
                        {{"BM_WriteBack/5000/iterations:20", "BM_FloorSelectAndUpdate/5000/iterations:20", 3.0},
                         {"BM_WriteBack/10000/iterations:20", "BM_WriteBack/5000/iterations:20", 2.2},
                         {"BM_Open/5000", "BM_FloorSelectSorted/5000", 3.0}});
}

// The project list is filled from every project of the database and sorted
// by a header click. Goals with 10,000 projects: ListBM::Fill takes at most
// three times the least a fill needs (one prepared SELECT of the same rows
// and the two date texts of each, BM_FloorSelect), and a header click sorts
// in at most half the time of the fill (the keys are taken at the fill; no
// database read per comparison).
#include "gui/controls/ListBM.h"
#include "core/db/CDb.h"
#include "core/model/CKonvert.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "RatioReporter.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace {

constexpr int kProjects = 10000;

// The database file with the projects, made once for the run.
const TestDatabase& Database()
{
    static const std::unique_ptr<TestDatabase> file = [] {
        auto made = std::make_unique<TestDatabase>();
        DaoDatabase db;
        db.Open(made->Path());
        DaoTransaction transaction(db);
        DaoStatement insert(db.Handle(),
                            QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name, angelegt_am, "
                                           "geaendert_am, Bemerkungen, Auftraggeber_ID, Auftragnehmer_ID, "
                                           "Kostenstelle) VALUES (?, ?, ?, ?, ?, 0, 0, '')"),
                            "bench");
        for (int i = 0; i < kProjects; ++i) {
            insert.Bind(1, i);
            insert.Bind(2, QStringLiteral("Baumaßnahme %1 Ortsumgehung").arg((i * 7919) % kProjects));
            insert.Bind(3, static_cast<qint64>(1600000000) + i * 3600);
            insert.Bind(4, static_cast<qint64>(1650000000) + i * 7200);
            insert.Bind(5, i % 3 ? QString() : QStringLiteral("Deckschicht erneuert"));
            insert.Step();
            insert.Reset();
        }
        transaction.Commit();
        db.Close();
        return made;
    }();
    return *file;
}

CDb& OpenDb()
{
    static const std::unique_ptr<CDb> db = [] {
        auto opened = std::make_unique<CDb>();
        opened->Open(Database().Path());
        opened->m_nBaumassnahmeID = kProjects / 2;
        return opened;
    }();
    return *db;
}

void BM_FloorSelect(benchmark::State& state)
{
    CDb& db = OpenDb();
    for (auto _ : state) {
        DaoStatement select(db.m_db.Handle(),
                            QStringLiteral("SELECT Baumassnahme_ID, Name, angelegt_am, geaendert_am, "
                                           "Bemerkungen, Auftraggeber_ID, Auftragnehmer_ID "
                                           "FROM Baumassnahme ORDER BY Baumassnahme_ID"),
                            "bench");
        std::vector<QString> texts;
        texts.reserve(2 * kProjects);
        while (select.Step()) {
            benchmark::DoNotOptimize(select.ColumnInt64(0));
            benchmark::DoNotOptimize(select.ColumnText(1));
            benchmark::DoNotOptimize(select.ColumnText(4));
            texts.push_back(CKonvert::TimeToDateText(select.ColumnInt64(2)));
            texts.push_back(CKonvert::TimeToDateText(select.ColumnInt64(3)));
        }
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_FloorSelect)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

void BM_ListBMFill(benchmark::State& state)
{
    CDb& db = OpenDb();
    ListBM list;
    for (auto _ : state)
        if (!list.Fill(db))
            state.SkipWithError("fill failed");
}
BENCHMARK(BM_ListBMFill)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

void BM_ListBMHeaderClick(benchmark::State& state)
{
    CDb& db = OpenDb();
    ListBM list;
    list.Fill(db);
    // The name column: the text keys are the dearest to compare. Each click
    // on it reverses the order, so every one is a whole sort.
    for (auto _ : state)
        list.OnColumnClick(1);
}
BENCHMARK(BM_ListBMHeaderClick)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RunWithGoals(argc, argv,
                        {{"BM_ListBMFill", "BM_FloorSelect", 3.0},
                         {"BM_ListBMHeaderClick", "BM_ListBMFill", 0.5}});
}

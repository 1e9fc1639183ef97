// Storing the measurements and points of a sheet or an imported archive goes
// through CDb's adds (the arrays) or its updates and adds (the measurement
// iterator of the sheet view). Goals for both: 1,000 measurements with their
// points take at most three times as long as the same rows inserted with one
// prepared statement each in one transaction (BM_PlainInsert), and 10,000 at
// most twelve times as long as 1,000 (no work that grows with the square).
#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/evaluation/CMessungIterator.h"
#include "core/evaluation/CMessung.h"
#include "core/model/CArrayME.h"
#include "core/model/CArrayMpkt.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "BenchRows.h"
#include "support/TestDatabase.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

constexpr int32_t kSheet = 1;
constexpr int32_t kWorkItem = 1;

CMessung Measurement(int i)
{
    CMessung m;
    m.Aufmassblatt_ID = kSheet;
    m.LfdNr = static_cast<float>(i + 1);
    m.Schicht1 = 4.0f;
    m.Schicht2 = 12.0f;
    m.Schicht3 = 20.0f;
    m.Bemerkungen = QStringLiteral("Bemerkung");
    return m;
}

CMesspunkt Point(int i)
{
    CMesspunkt p;
    p.Bauleistung_ID = kWorkItem;
    p.LfdNr = static_cast<float>(i + 1);
    p.Station = static_cast<float>(i) * 0.02f;
    p.LZA = QStringLiteral("mi");
    return p;
}

void BM_PlainInsert(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Opened as the actions open theirs, so that both find the file in
        // the same state (the first write of a connection makes its journal).
        auto file = std::make_unique<TestDatabase>();
        auto cdb = std::make_unique<CDb>();
        cdb->Open(file->Path());
        DaoDatabase& db = cdb->m_db;
        state.ResumeTiming();
        {
            DaoTransaction transaction(db);
            DaoStatement messung(db.Handle(),
                                 QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, "
                                                "Schicht1, Schicht2, Schicht3, Schicht4, Schicht5, HoeheDecke, "
                                                "HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5, LageZurAchse) "
                                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                 "bench");
            DaoStatement punkt(db.Handle(),
                               QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, "
                                              "Flaeche_BS, Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, "
                                              "Flaeche_TS, Flaeche_TS2, Bemerkungen) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               "bench");
            for (int i = 0; i < n; ++i) {
                const CMessung m = Measurement(i);
                RunPrepared(messung, {m.Aufmassblatt_ID, m.LfdNr, m.Bemerkungen, m.Schicht1, m.Schicht2,
                                      m.Schicht3, m.Schicht4, m.Schicht5, m.HoeheDecke, m.HoeheDeckbuch,
                                      m.Hoehe3, m.Hoehe4, m.Hoehe5, m.LageZurAchse});
                const CMesspunkt p = Point(i);
                RunPrepared(punkt, {p.Bauleistung_ID, p.LfdNr, p.Station, p.LZA, p.Flaeche_BS, p.Flaeche_Decke,
                                    p.Flaeche_DS, p.Flaeche_Gesamt, p.Flaeche_TS, p.Flaeche_TS2, p.Bemerkungen});
            }
            transaction.Commit();
        }
        state.PauseTiming();
        cdb.reset();
        file.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainInsert)->Arg(1000)->Arg(10000)->Apply([](auto* b) { MedianOfFive(b, 5); });

// Times one store per iteration on a fresh database; `setup` builds the input
// untimed and returns the store to time.
void TimeStoreOnFreshDatabase(benchmark::State& state,
                              const std::function<std::function<bool()>(CDb&)>& setup)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto file = std::make_unique<TestDatabase>();
        auto db = std::make_unique<CDb>();
        db->Open(file->Path());
        const std::function<bool()> store = setup(*db);
        state.ResumeTiming();
        const bool stored = store();
        state.PauseTiming();
        if (!stored)
            state.SkipWithError("store failed");
        db.reset();
        file.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StoreThroughCDb(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TimeStoreOnFreshDatabase(state, [n](CDb& db) {
        auto measurements = std::make_shared<CArrayME>();
        auto points = std::make_shared<CArrayMpkt>();
        points->m_pDb = &db;
        for (int i = 0; i < n; ++i) {
            measurements->Add(Measurement(i));
            points->Add(Point(i));
        }
        return [&db, measurements, points] {
            return measurements->SaveAll(db) && points->SaveAll();
        };
    });
}
BENCHMARK(BM_StoreThroughCDb)->Arg(1000)->Arg(10000)->Apply([](auto* b) { MedianOfFive(b, 5); });

// The sheet view's way: each row is first offered as an update, which finds
// nothing for a new sheet, and then added with its point.
void BM_StoreThroughIterator(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    TimeStoreOnFreshDatabase(state, [n](CDb& db) {
        auto rows = std::make_shared<std::vector<CMessung>>();
        for (int i = 0; i < n; ++i) {
            CMessung m = Measurement(i);
            m.m_fStation = static_cast<float>(i) * 0.02f;
            m.m_strLZA = QStringLiteral("mi");
            rows->push_back(m);
        }
        return [&db, rows] {
            return RunInTransaction(db, [&] {
                CMessungIterator iterator(db, kWorkItem);
                bool added = false;
                for (const CMessung& m : *rows) {
                    if (!iterator.Store(m, added))
                        return false;
                }
                return true;
            });
        };
    });
}
BENCHMARK(BM_StoreThroughIterator)->Arg(1000)->Arg(10000)->Apply([](auto* b) { MedianOfFive(b, 5); });

} // namespace

int main(int argc, char** argv)
{
    return RunWithGoals(argc, argv, {
        {"BM_StoreThroughCDb/1000/iterations:5", "BM_PlainInsert/1000/iterations:5", 3.0},
        {"BM_StoreThroughIterator/1000/iterations:5", "BM_PlainInsert/1000/iterations:5", 3.0},
        {"BM_StoreThroughCDb/10000/iterations:5", "BM_StoreThroughCDb/1000/iterations:5", 12.0},
        {"BM_StoreThroughIterator/10000/iterations:5", "BM_StoreThroughIterator/1000/iterations:5", 12.0}});
}

// Evaluating a work item must cost about what reading its rows costs:
// Calculate with 10,000 points across 20 sheets within three times reading
// those measurements and points in order, and twice the points, for the
// evaluation and for loading the points, within 2.2 times the time.
#include "core/db/CDb.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/evaluation/CAuswertung.h"
#include "core/evaluation/MesspunktList.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "support/TestDatabase.h"
#include "core/evaluation/EvaluationRows.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kBL = 1;
constexpr int kSheets = 20;

// A database with one work item of `points` measured points over 20 sheets.
struct Fixture
{
    TestDatabase file;
    CDb db;

    explicit Fixture(int points)
    {
        db.Open(file.Path());
        DaoDatabase& d = db.m_db;
        DaoTransaction transaction(d);
        Bauleistung_Data bl;
        bl.Bauleistung_ID = kBL;
        bl.ZTV_Asphalt_ID = 1;
        bl.ZTVT_ID = 1;
        bl.Deckschicht_ID = 1;
        bl.Binderschicht_ID = 3;
        bl.Tragschicht_ID = 3;
        bl.Tragschicht2_ID = 3;
        bl.Soll_Deckschicht = 4.0f;
        bl.Soll_Abi1 = 4.0f;
        bl.Soll_Tragschicht = 10.0f;
        bl.Soll_Tragschicht2 = 8.0f;
        bl.Station_Ende = static_cast<float>(points) / 100.0f;
        bl.SpAuswertung = 2;
        bl.Deckschicht_ID = 10;
        InsertBauleistung(d, bl);
        InsertBenchRegulations(d);
        for (int o = 0; o < 5; ++o) {
            InsertRow<CTable_Objekt>(d, [&](CTable_Objekt& t) {
                t.Bauleistung_ID = kBL;
                t.Station_Anfang = static_cast<float>(o * points) / 500.0f;
                t.Station_Ende = t.Station_Anfang + 0.5f;
                t.Messwerte_erfassen = true;
                t.Name = QStringLiteral("Objekt %1").arg(o);
                t.LfdNr = static_cast<int16_t>(o + 1);
            });
        }
        const int perSheet = points / kSheets;
        for (int s = 0; s < kSheets; ++s)
            InsertAufmassblatt(d, MakeSheet(s + 1, kBL));
        for (int i = 0; i < points; ++i) {
            const auto lfdNr = static_cast<float>(i + 1);
            InsertMesspunkt(d, kBL, lfdNr, static_cast<float>(i) / 100.0f, QStringLiteral("mi"));
            const float ds = 3.5f + static_cast<float>(i % 15) / 10.0f;
            const float fs = i % 50 == 0 ? -1.0f : ds + 30.0f;
            InsertMessung(d, i / perSheet + 1, lfdNr, {ds, ds + 4.0f, ds + 12.0f, ds + 22.0f, fs});
        }
        transaction.Commit();
        db.m_nBauleistungID = kBL;
    }
};

Fixture& FixtureFor(int points)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    auto& f = fixtures[points];
    if (!f)
        f = std::make_unique<Fixture>(points);
    return *f;
}

// The yardstick: the measurements of the work item in sheet and
// running-number order, then its points in running-number order, each read
// with one prepared SELECT into plain arrays (the columns the evaluation
// reads; a text by its bytes). Read in the same order, each measurement's
// point is the next one: no search per row.
void BM_SelectMeasurementsAndPoints(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    // The sheets in id order without a sort: the fixture holds one work item.
    DaoStatement messungen(f.db.m_db.Handle(),
                           QStringLiteral("SELECT m.LfdNr, m.Bemerkungen, m.Schicht1, m.Schicht2, m.Schicht3, "
                                          "m.Schicht4, m.Schicht5, m.Hoehe3, m.HoeheDeckbuch, m.HoeheDecke, "
                                          "m.Hoehe4, m.Hoehe5, m.LageZurAchse FROM Aufmassblatt AS a "
                                          "CROSS JOIN Messung AS m ON m.Aufmassblatt_ID = a.Aufmassblatt_ID "
                                          "WHERE +a.Bauleistung_ID = ?1 ORDER BY a.Aufmassblatt_ID, m.LfdNr"),
                           "bench");
    DaoStatement punkte(f.db.m_db.Handle(),
                        QStringLiteral("SELECT LfdNr, Station, LZA FROM Messpunkt WHERE Bauleistung_ID = ?1 "
                                       "ORDER BY LfdNr"),
                        "bench");
    std::vector<double> zahlen;
    std::vector<qsizetype> texte;
    for (auto _ : state) {
        zahlen.clear();
        texte.clear();
        messungen.Bind(1, kBL);
        while (messungen.Step()) {
            zahlen.push_back(messungen.ColumnDouble(0));
            texte.push_back(messungen.ColumnUtf8(1).size());
            for (int c = 2; c < 12; ++c)
                zahlen.push_back(messungen.ColumnDouble(c));
            zahlen.push_back(static_cast<double>(messungen.ColumnInt64(12)));
        }
        messungen.Reset();
        punkte.Bind(1, kBL);
        while (punkte.Step()) {
            zahlen.push_back(punkte.ColumnDouble(0));
            zahlen.push_back(punkte.ColumnDouble(1));
            texte.push_back(punkte.ColumnUtf8(2).size());
        }
        punkte.Reset();
        benchmark::DoNotOptimize(zahlen.data());
        benchmark::DoNotOptimize(texte.data());
    }
}
BENCHMARK(BM_SelectMeasurementsAndPoints)->Arg(10000)->Arg(20000)->Apply([](auto* b) { MedianOfFive(b); b->Unit(benchmark::kMillisecond); });

void BM_Calculate(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    CAuswertung auswertung;
    for (auto _ : state) {
        auswertung.Calculate(f.db);
        benchmark::DoNotOptimize(auswertung.GetRowCount());
    }
}
BENCHMARK(BM_Calculate)->Arg(10000)->Arg(20000)->Apply([](auto* b) { MedianOfFive(b); b->Unit(benchmark::kMillisecond); });

// The point list matches each measurement to its point through an index, so
// loading grows linearly with the points.
void BM_LoadMesspunkte(benchmark::State& state)
{
    Fixture& f = FixtureFor(static_cast<int>(state.range(0)));
    MesspunktList list;
    for (auto _ : state) {
        list.Load(f.db, kBL, -1, true);
        benchmark::DoNotOptimize(list.GetCount());
    }
}
BENCHMARK(BM_LoadMesspunkte)->Arg(10000)->Arg(20000)->Apply([](auto* b) { MedianOfFive(b); b->Unit(benchmark::kMillisecond); });

} // namespace

int main(int argc, char** argv)
{
    return RunWithGoals(argc, argv, {
        {"BM_Calculate/10000", "BM_SelectMeasurementsAndPoints/10000", 3.0},
        {"BM_Calculate/20000", "BM_Calculate/10000", 2.2},
        {"BM_LoadMesspunkte/20000", "BM_LoadMesspunkte/10000", 2.2}});
}

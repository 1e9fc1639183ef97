// The partial-area page of the deduction with 10,000 points below a limit:
// opening it must cost at most three times its floor: the points' six
// areas read with the points' running numbers and stations by one prepared
// SELECT into plain arrays, and for every evaluation row below a limit the
// texts the page shows made (running number, station, the area of each slot
// it falls short in);
// leaving it (record, defaults and every point's areas in one transaction)
// at most three times one prepared UPDATE of those points in one
// transaction, synchronous FULL as the program runs. Medians of five.
#include "core/db/CDb.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/evaluation/AbzugTeilflaechen.h"
#include "core/evaluation/AbzugZeilen.h"
#include "core/evaluation/CAuswertungszeile.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CKonvert.h"
#include "core/model/NumberText.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "support/TestDatabase.h"
#include "core/evaluation/EvaluationRows.h"

#include "RatioReporter.h"

namespace {

constexpr int32_t kBL = 1;
constexpr int kPunkte = 10000;

// A work item with surface and binder course whose every point falls short
// in both, evaluated, with its deduction record.
struct Fixture
{
    TestDatabase file;
    CDb db;
    CAuswertung a;

    Fixture()
    {
        db.Open(file.Path());
        DaoDatabase& d = db.m_db;
        {
            DaoTransaction transaction(d);
            InsertRow<CTable_ZTVT>(d, [](CTable_ZTVT& t) { t.ZTVT_ID = 1; });
            InsertRow<CTable_ZTVA>(d, [](CTable_ZTVA& t) {
                t.ZTV_Asphalt_ID = 1;
                t.Vorschrift = QStringLiteral("eigene Regel");
                t.eigene_Def = true;
                t.ED_DE = 10;
            });
            Bauleistung_Data bl;
            bl.Bauleistung_ID = kBL;
            bl.ZTV_Asphalt_ID = 1;
            bl.ZTVT_ID = 1;
            bl.Deckschicht_ID = 10;
            bl.Binderschicht_ID = 4;
            bl.Soll_Deckschicht = 4.0f;
            bl.Soll_Abi1 = 4.0f;
            bl.Ausgleich_nur1Schicht = true;
            bl.Station_Ende = kPunkte / 100.0f;
            InsertBauleistung(d, bl);
            InsertAufmassblatt(d, MakeSheet(1, kBL, {1, 3, 0, 0, 0}));
            for (int i = 0; i < kPunkte; ++i) {
                const auto lfdNr = static_cast<float>(i + 1);
                InsertMesspunkt(d, kBL, lfdNr, static_cast<float>(i) / 100.0f);
                InsertMessung(d, 1, lfdNr, {3.0f, 6.5f, 0, 0, 0});
            }
            transaction.Commit();
        }
        db.m_nBauleistungID = kBL;
        a.Calculate(db);
        a.m_Abzug.Bauleistung_ID = kBL;
        a.m_Abzug.m_bEinzel.fill(true);
        a.m_Abzug.Teilflaeche_GesamtesLos = 5.0f;
        db.AddAbzugsberechnung(a.m_Abzug);
    }
};

Fixture& TheFixture()
{
    static Fixture f;
    return f;
}

// The texts the opened page shows, in the floor's order; each area stands
// as "0.00", as the page fills computed ones, so only their number counts.
std::vector<QString> PageTexts(Fixture& f)
{
    AbzugZeilen zeilen;
    AbzugTeilflaechen t(f.db, f.a, zeilen);
    t.Open();
    std::vector<QString> texts;
    for (int z = 0; z < t.GetZeilenCount(); ++z) {
        texts.push_back(t.GetLfdNr(z));
        texts.push_back(t.GetStation(z));
        for (int slot : {kSlotBS, kSlotDS}) {
            if (t.HasZelle(z, slot))
                texts.push_back(QStringLiteral("0.00"));
        }
    }
    return texts;
}

void BM_OpenFloor(benchmark::State& state)
{
    Fixture& f = TheFixture();
    DaoStatement select(f.db.m_db.Handle(),
                        QStringLiteral("SELECT LfdNr, Station, Flaeche_TS, Flaeche_BS, Flaeche_DS, "
                                       "Flaeche_Decke, Flaeche_Gesamt, Flaeche_TS2 FROM Messpunkt "
                                       "WHERE Bauleistung_ID = ?1 ORDER BY LfdNr"),
                        "bench");
    const int columns[] = {kSpalteBinderschicht, kSpalteDeckschicht};
    const int areas[] = {1, 2};
    // The station as the page shows it: three digits, the notation's separator.
    const QString separator = f.a.m_nStationsTyp == CKonvert::DecimalComma ? QStringLiteral(",")
                                                                           : QStringLiteral(" + ");
    const QString ditto = QStringLiteral("\"");
    std::vector<double> lfdNr;
    std::vector<double> station;
    std::vector<std::array<double, 6>> flaechen;
    // Per row below a limit: running number, station, and the area of every
    // slot it falls short in, each made by `areaText`.
    const auto makeTexts = [&](const auto& areaText) {
        std::vector<QString> texts;
        texts.reserve(4 * kPunkte);
        size_t point = 0;
        for (const CAuswertungszeile& zeile : f.a.m_Zeilen) {
            if (zeile.m_bKommentar)
                continue;
            const size_t p = point++;
            const bool unter[] = {zeile.m_bUnterGrenze[static_cast<size_t>(columns[0])] != 0,
                                  zeile.m_bUnterGrenze[static_cast<size_t>(columns[1])] != 0};
            if (!unter[0] && !unter[1])
                continue;
            texts.push_back(QString::number(static_cast<int>(lfdNr[p])));
            texts.push_back(p > 0 && station[p] == station[p - 1]
                                ? ditto
                                : QString::number(station[p], 'f', 3).replace(u'.', separator));
            for (int i = 0; i < 2; ++i) {
                if (unter[i])
                    texts.push_back(areaText(flaechen[p][static_cast<size_t>(areas[i])]));
            }
        }
        return texts;
    };
    for (auto _ : state) {
        lfdNr.clear();
        station.clear();
        flaechen.clear();
        lfdNr.reserve(kPunkte);
        station.reserve(kPunkte);
        flaechen.reserve(kPunkte);
        select.Bind(1, kBL);
        while (select.Step()) {
            lfdNr.push_back(select.ColumnDouble(0));
            station.push_back(select.ColumnDouble(1));
            std::array<double, 6>& row = flaechen.emplace_back();
            for (int c = 0; c < 6; ++c)
                row[static_cast<size_t>(c)] = select.ColumnDouble(c + 2);
        }
        select.Reset();
        const std::vector<QString> texts = makeTexts([](double area) { return QString::number(area, 'f', 2); });
        benchmark::DoNotOptimize(texts.data());
    }
    // Untimed: the same rows and cells as the page, whatever areas the
    // benchmarks run before have stored (the page fills computed ones).
    if (makeTexts([](double) { return QStringLiteral("0.00"); }) != PageTexts(f))
        state.SkipWithError("the floor makes other texts than the page shows");
}
BENCHMARK(BM_OpenFloor)->Apply([](auto* b) { MedianOfFive(b); });

void BM_OpenTeilflaechen(benchmark::State& state)
{
    Fixture& f = TheFixture();
    AbzugZeilen zeilen;
    AbzugTeilflaechen t(f.db, f.a, zeilen);
    for (auto _ : state) {
        t.Open();
        benchmark::DoNotOptimize(t.GetZeilenCount());
    }
    if (t.GetZeilenCount() != kPunkte)
        state.SkipWithError("not every point is a deduction row");
}
BENCHMARK(BM_OpenTeilflaechen)->Apply([](auto* b) { MedianOfFive(b); });

// The floor: one prepared UPDATE of the six areas per point in one transaction.
void BM_UpdatePoints(benchmark::State& state)
{
    Fixture& f = TheFixture();
    DaoStatement update(f.db.m_db.Handle(),
                        QStringLiteral("UPDATE Messpunkt SET Flaeche_TS = ?1, Flaeche_BS = ?2, "
                                       "Flaeche_DS = ?3, Flaeche_Decke = ?4, Flaeche_Gesamt = ?5, "
                                       "Flaeche_TS2 = ?6 WHERE Bauleistung_ID = ?7 AND LfdNr = ?8"),
                        "bench");
    int runde = 0;
    for (auto _ : state) {
        const double flaeche = ++runde % 2 ? 7.0 : 8.0;
        DaoTransaction transaction(f.db.m_db);
        for (int i = 0; i < kPunkte; ++i) {
            for (int c = 1; c <= 6; ++c)
                update.Bind(c, c == 2 || c == 3 ? flaeche : 0.0);
            update.Bind(7, kBL);
            update.Bind(8, static_cast<double>(i + 1));
            update.Step();
            update.Reset();
        }
        transaction.Commit();
    }
}
BENCHMARK(BM_UpdatePoints)->Apply([](auto* b) { MedianOfFive(b); });

// Leaving the page after every row's areas changed.
void BM_SpeichereTeilflaechen(benchmark::State& state)
{
    Fixture& f = TheFixture();
    AbzugZeilen zeilen;
    AbzugTeilflaechen t(f.db, f.a, zeilen);
    t.Open();
    int runde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString flaeche = FormatFixed(++runde % 2 ? 9.0 : 10.0, 2);
        for (int z = 0; z < t.GetZeilenCount(); ++z) {
            t.SetZelle(z, kSlotBS, flaeche);
            t.SetZelle(z, kSlotDS, flaeche);
        }
        state.ResumeTiming();
        if (!t.Speichern())
            state.SkipWithError("not stored");
    }
}
BENCHMARK(BM_SpeichereTeilflaechen)->Apply([](auto* b) { MedianOfFive(b); });

} // namespace

int main(int argc, char** argv)
{
    return RunWithGoals(argc, argv,
                        {{"BM_OpenTeilflaechen", "BM_OpenFloor", 3.0},
                         {"BM_SpeichereTeilflaechen", "BM_UpdatePoints", 3.0}});
}

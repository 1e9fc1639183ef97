// Confirming the work-item dialog and leaving a station field of the
// billing-area dialog on a large work item: 20,000 measuring points and 200
// objects. Goals: checks and store within 2x one prepared SELECT of the
// work item's points; leaving a station field (reading the points, the
// walk to the typed station and the refilled running-number lists) within
// 3x that SELECT. Each iteration times the floor and the action in turn and
// reports both and their ratio.
#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/workitem/BauleistungPruefung.h"
#include "core/workitem/BauleistungSpeichern.h"
#include "gui/workitem/CDialogAbrBereichBearbeiten.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CLZA.h"
#include "core/model/CTPD.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/platform/DaoStatement.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <chrono>
#include <clocale>

namespace {

constexpr int kPunkte = 20000;
constexpr int kObjekte = 200;
constexpr int32_t kBauleistung = 0;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// A database with one work item of 20,000 points every metre from 0 km and
// 200 objects of 100 m covering them.
struct BigWorkItem
{
    TestDatabase file;
    CDb db;
    CBauleistung bauleistung;

    BigWorkItem()
    {
        db.Open(file.Path());
        db.m_db.Execute(QStringLiteral("PRAGMA synchronous = OFF"));
        CLZA lza{0, QStringLiteral("li ; mi ; re")};
        db.AddLZA(lza);
        CZTVA ztva;
        ztva.eigene_Def = true;
        db.AddZTVA(ztva);
        CZTVT ztvt;
        db.AddZTVT(ztvt);
        CTPD tpd;
        db.AddTPD(tpd);
        bauleistung.Bauleistung_ID = -1;
        bauleistung.Baumassnahme_ID = 0;
        bauleistung.Name = QStringLiteral("BL gross");
        bauleistung.ZTV_Asphalt_ID = bauleistung.ZTVT_ID = bauleistung.TPD_ID = bauleistung.LZA_ID = 0;
        bauleistung.Station_Anfang = 0;
        bauleistung.Station_Ende = 20;
        bauleistung.Deckschicht_ID = 5;
        bauleistung.Soll_Deckschicht = 4;
        db.AddBauleistung(bauleistung);
        RunInTransaction(db, [&] {
            DaoStatement insert(db.m_db.Handle(),
                                QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, "
                                               "Flaeche_BS, Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, "
                                               "Flaeche_TS, Flaeche_TS2, Bemerkungen) "
                                               "VALUES (?, ?, ?, 'mi', 0, 0, 0, 0, 0, 0, '')"),
                                "bench");
            for (int i = 0; i < kPunkte; ++i) {
                DaoStatementRun run(insert);
                insert.Bind(1, kBauleistung);
                insert.Bind(2, static_cast<float>(i + 1));
                insert.Bind(3, static_cast<float>(i) * 0.001f);
                insert.Step();
            }
            return true;
        });
        for (int i = 0; i < kObjekte; ++i) {
            CBLObjekt o;
            o.Station_Anfang = static_cast<float>(i) * 0.1f;
            o.Station_Ende = static_cast<float>(i + 1) * 0.1f;
            o.Name = QStringLiteral("Objekt %1").arg(i);
            db.AppendObjekt(o);
        }
        // Objects must join exactly in single precision.
        for (int i = 1; i < kObjekte; ++i) {
            CBLObjekt a;
            CBLObjekt b;
            db.GetObjektAt(i - 1, a);
            db.GetObjektAt(i, b);
            b.Station_Anfang = a.Station_Ende;
            db.UpdateObjektInList(b);
        }
        CBLObjekt last;
        db.GetObjektAt(kObjekte - 1, last);
        bauleistung.Station_Ende = last.Station_Ende;
        db.UpdateBauleistung(bauleistung);
        db.SaveObjekte();
    }

    // The floor: one prepared SELECT of the work item's points, every column read.
    double SelectPoints()
    {
        const auto start = Clock::now();
        DaoStatement select(db.m_db.Handle(),
                            QStringLiteral("SELECT * FROM Messpunkt WHERE Bauleistung_ID = ?"), "bench");
        select.Bind(1, kBauleistung);
        int rows = 0;
        while (select.Step()) {
            for (int c = 0; c < 11; ++c)
                benchmark::DoNotOptimize(select.ColumnValue(c));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
        return Seconds(start);
    }
};

void Report(benchmark::State& state, double floor, double action)
{
    state.counters["floor_ms"] = floor * 1000.0 / static_cast<double>(state.iterations());
    state.counters["action_ms"] = action * 1000.0 / static_cast<double>(state.iterations());
    state.counters["ratio"] = action / floor;
}

void BM_BauleistungPruefenUndSpeichern(benchmark::State& state)
{
    BigWorkItem big;
    CDb& db = big.db;
    double floor = 0;
    double action = 0;
    int round = 0;
    for (auto _ : state) {
        // Opening the dialog loads the objects; one object is renamed, so
        // every [Objekt] row is written again.
        db.ReloadObjekte(kBauleistung);
        CBLObjekt o;
        db.GetObjektAt(round % kObjekte, o);
        o.Name = QStringLiteral("Runde %1").arg(++round);
        db.UpdateObjektInList(o);
        CBauleistung rec = big.bauleistung;
        rec.Bauleistung_ID = kBauleistung;
        db.GetBauleistung(rec);
        BauleistungEingaben e;
        e.name = rec.Name;
        e.lzaId = 0;
        e.anfang = QStringLiteral("0,000");
        e.ende = rec.FormatStation(rec.Station_Ende);
        e.mischung = {5, 0, 0, 0, 0};
        e.soll = {QStringLiteral("4.0"), {}, {}, {}, {}};

        floor += big.SelectPoints();
        const auto start = Clock::now();
        BauleistungPruefung pruefung(db);
        const bool ok = pruefung.Pruefen(e, rec, false, rec.Name) && SpeichereBauleistung(db, rec);
        action += Seconds(start);
        if (!ok)
            state.SkipWithError(pruefung.Meldung().toStdString().c_str());
    }
    Report(state, floor, action);
}
BENCHMARK(BM_BauleistungPruefenUndSpeichern)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AbrBereichStationVerlassen(benchmark::State& state)
{
    BigWorkItem big;
    big.db.m_nBauleistungID = kBauleistung;
    CAuswertung auswertung;
    for (int i = 1; i <= kPunkte; ++i) {
        CAuswertungszeile zeile;
        zeile.SetLfdNr(static_cast<float>(i));
        auswertung.m_Zeilen.push_back(zeile);
    }
    double floor = 0;
    double action = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<CDialogAbrBereichBearbeiten>(big.db, auswertung, -1, QString());
        auto* anfang = dialog->findChild<QLineEdit*>(QStringLiteral("editAnfang"));
        auto* ende = dialog->findChild<QLineEdit*>(QStringLiteral("editEnde"));
        // The last point is the reference; the typed start walks back over
        // every point.
        ende->setText(QStringLiteral("19,999"));
        emit ende->editingFinished();
        anfang->setText(QStringLiteral("0"));
        state.ResumeTiming();

        floor += big.SelectPoints();
        const auto start = Clock::now();
        emit anfang->editingFinished();
        action += Seconds(start);
    }
    Report(state, floor, action);
}
BENCHMARK(BM_AbrBereichStationVerlassen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

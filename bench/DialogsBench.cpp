// Confirming the work-item dialog and leaving a station field of the
// billing-area dialog on a large work item: 20,000 measuring points and 200
// objects, the database synchronous FULL as the program runs it. Goals:
// - checks and store within 3x their floor: the one read the checks need
//   (count and station range of the points, one prepared SELECT) and the
//   200 object rows written again with one prepared DELETE and INSERT in one
//   transaction;
// - leaving a station field (the walk to the typed station and both
//   running-number lists refilled) within 3x its floor: the same walk over a
//   plain array of the stations and two bare combo boxes whose list models
//   are reset with the running numbers, written into their storage.
// Medians of five; floor, action and ratio are printed at the end.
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
#include "core/platform/DaoTransaction.h"
#include "RatioReporter.h"
#include "BenchRows.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QAbstractListModel>
#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <clocale>
#include <unistd.h>

namespace {

constexpr int kPunkte = 20000;
constexpr int kObjekte = 200;
constexpr int32_t kBauleistung = 0;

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
        // The objects are stored under the current work item.
        db.m_nBauleistungID = kBauleistung;
        db.SaveObjekte();
        // What the set-up wrote reaches the disk now, not in the first
        // timed sync.
        ::sync();
    }

};

BigWorkItem& Big()
{
    static BigWorkItem big;
    return big;
}

// The least a confirmed work item costs: the station range of its points
// read, its objects written again in one transaction.
void BM_StoreFloor(benchmark::State& state)
{
    DaoDatabase& d = Big().db.m_db;
    DaoStatement range(d.Handle(),
                       QStringLiteral("SELECT count(*), min(Station), max(Station) FROM Messpunkt "
                                      "WHERE Bauleistung_ID = ?"),
                       "bench");
    DaoStatement remove(d.Handle(), QStringLiteral("DELETE FROM Objekt WHERE Bauleistung_ID = ?"), "bench");
    DaoStatement insert(d.Handle(),
                        QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Name, Station_Anfang, "
                                       "Station_Ende, LZA, Messwerte_erfassen) VALUES (?, ?, ?, ?, ?, '', 1)"),
                        "bench");
    static int round = 0;
    for (auto _ : state) {
        {
            DaoStatementRun run(range);
            range.Bind(1, kBauleistung);
            range.Step();
            benchmark::DoNotOptimize(range.ColumnDouble(1) + range.ColumnDouble(2));
        }
        ++round;
        DaoTransaction transaction(d);
        RunPrepared(remove, {kBauleistung});
        for (int i = 0; i < kObjekte; ++i)
            RunPrepared(insert, {kBauleistung, i + 1, QStringLiteral("Objekt %1 %2").arg(i).arg(round),
                         static_cast<float>(i) * 0.1f, static_cast<float>(i + 1) * 0.1f});
        transaction.Commit();
    }
}
BENCHMARK(BM_StoreFloor)->Apply([](auto* b) { MedianOfFive(b, 20); });

void BM_BauleistungPruefenUndSpeichern(benchmark::State& state)
{
    BigWorkItem& big = Big();
    CDb& db = big.db;
    // Counted on across repetitions, so every store has a new name to write.
    static int round = 0;
    for (auto _ : state) {
        // Opening the dialog loads the objects; one object is renamed, so
        // every [Objekt] row is written again.
        state.PauseTiming();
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
        state.ResumeTiming();

        BauleistungPruefung pruefung(db);
        if (!pruefung.Pruefen(e, rec, false, rec.Name) || !SpeichereBauleistung(db, rec))
            state.SkipWithError(pruefung.Meldung().toStdString().c_str());
    }
}
BENCHMARK(BM_BauleistungPruefenUndSpeichern)->Apply([](auto* b) { MedianOfFive(b, 20); });

// A list model of running numbers, as bare as a combo box allows.
class NumberModel : public QAbstractListModel
{
public:
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_numbers.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return QString::number(m_numbers[static_cast<size_t>(index.row())]);
    }
    // The numbers first to last, written into the rows' storage of the
    // fill before.
    void Set(int first, int last)
    {
        beginResetModel();
        m_numbers.clear();
        for (int n = first; n <= last; ++n)
            m_numbers.push_back(n);
        endResetModel();
    }

private:
    std::vector<int> m_numbers;
};

// The least a left station field costs: the walk back over the stations of
// a plain array to the typed one and both lists refilled.
void BM_StationFloor(benchmark::State& state)
{
    std::vector<float> stations(kPunkte);
    for (int i = 0; i < kPunkte; ++i)
        stations[static_cast<size_t>(i)] = static_cast<float>(i) * 0.001f;
    QComboBox von;
    QComboBox bis;
    auto* vonModel = new NumberModel;
    auto* bisModel = new NumberModel;
    vonModel->setParent(&von);
    bisModel->setParent(&bis);
    von.setModel(vonModel);
    bis.setModel(bisModel);
    for (auto _ : state) {
        const float typed = 0.0f;
        int first = kPunkte;
        while (first > 0 && stations[static_cast<size_t>(first - 1)] >= typed)
            --first;
        bisModel->Set(first + 1, kPunkte);
        vonModel->Set(first + 1, kPunkte);
    }
}
BENCHMARK(BM_StationFloor)->Apply([](auto* b) { MedianOfFive(b, 200); });

void BM_AbrBereichStationVerlassen(benchmark::State& state)
{
    BigWorkItem& big = Big();
    big.db.m_nBauleistungID = kBauleistung;
    CAuswertung auswertung;
    for (int i = 1; i <= kPunkte; ++i) {
        CAuswertungszeile zeile;
        zeile.SetLfdNr(static_cast<float>(i));
        auswertung.m_Zeilen.push_back(zeile);
    }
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
        emit anfang->editingFinished();
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrBereichStationVerlassen)->Apply([](auto* b) { MedianOfFive(b, 200); });

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return RunWithGoals(argc, argv,
                        {{"BM_BauleistungPruefenUndSpeichern/iterations:20", "BM_StoreFloor/iterations:20", 3.0},
                         {"BM_AbrBereichStationVerlassen/iterations:200", "BM_StationFloor/iterations:200", 3.0}});
}

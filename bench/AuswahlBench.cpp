// The selection view: coming back to it refills the work items and the
// sheets of the current work item; printing all sheets first lays out
// which sheet falls on which page. Goals, medians of five:
// - Reload of a work item with 2,000 sheets takes at most three times the
//   least a reload needs (BM_SheetRowsFloor: one prepared SELECT of those
//   sheets and the texts of their cells: number, two stations, place, three
//   dates, remark), and 4,000 sheets at most 2.2 times 2,000;
// - CAbPageList::Build for 20,000 points in 200 sheets with 100 objects
//   takes at most three times the least the count needs (BM_PageRowsFloor):
//   one prepared SELECT of the points' running numbers and stations in
//   running-number order and one of the measurements' sheets and running
//   numbers, into plain arrays and matched by running number, the objects
//   read and the rows counted per sheet.
#include "core/db/CDb.h"
#include "core/model/CBauleistung.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "RatioReporter.h"
#include "reports/CAbPageList.h"
#include "BenchRows.h"
#include "support/TestDatabase.h"
#include "gui/selection/CViewAuswahl.h"

#include <QApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <clocale>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Work items: 0 with 2,000 sheets, 1 with 4,000, 2 with the 20,000 points
// of 200 sheets and 100 objects.
constexpr int kPunkte = 20000;
constexpr int kPunktBlaetter = 200;
constexpr int kObjekte = 100;

void AddSheets(CDb& db, int workItem, int count, int& nextId)
{
    DaoStatement insert(db.m_db.Handle(),
                        QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, "
                                       "Station_Anfang, Station_Ende, Ort, Bemerkungen, aufgestellt_am, angelegt_am, "
                                       "geaendert_am, MessType1, MessType2, MessType3, MessType4, MessType5) "
                                       "VALUES (?, ?, ?, ?, ?, 'Köln', 'Nachtarbeit', 1600000000, 1600000000, "
                                       "1600000000, 1, 3, 11, 0, 0)"),
                        "bench");
    for (int i = 0; i < count; ++i)
        RunPrepared(insert, {nextId++, workItem, i + 1, 1.0 + i * 0.1, 1.1 + i * 0.1});
}

// Gives work item `workItem` kPunkte points, each with one measurement, then kObjekte objects.
// Running numbers are stored as floats, so BM_PageRowsFloor matches points to measurements by
// float key.
void AddPoints(CDb& db, int workItem, int firstSheet)
{
    DaoStatement punkt(db.m_db.Handle(),
                       QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Bemerkungen) "
                                      "VALUES (?, ?, ?, 'li', '')"),
                       "bench");
    DaoStatement messung(db.m_db.Handle(),
                         QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2, "
                                        "Schicht3, Schicht4, Schicht5, LageZurAchse) VALUES (?, ?, '', 4.0, 12.0, "
                                        "0, 0, 0, -99999999)"),
                         "bench");
    // 20,000 / 200 = 100 points per sheet.
    const int perSheet = kPunkte / kPunktBlaetter;
    for (int lfd = 1; lfd <= kPunkte; ++lfd) {
        // Point lfd lies at station 1.0+lfd*0.001, so stations rise with running number from 1.001
        // to 21.0.
        RunPrepared(punkt, {workItem, static_cast<float>(lfd), 1.0 + lfd * 0.001});
        // Consecutive blocks of 100 running numbers share a sheet: lfd 100 gives (99)/100 = 0, the
        // first sheet; lfd 101 gives firstSheet+1.
        RunPrepared(messung, {firstSheet + (lfd - 1) / perSheet, static_cast<float>(lfd)});
    }
    DaoStatement objekt(db.m_db.Handle(),
                        QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Station_Anfang, Station_Ende, LZA, "
                                       "Messwerte_erfassen, Name) VALUES (?, ?, ?, ?, 'li', 1, 'Brücke')"),
                        "bench");
    // Object starts run from 1.0 to 20.8 in steps of 0.2, all within the points' station range.
    for (int i = 0; i < kObjekte; ++i)
        RunPrepared(objekt, {workItem, i + 1, 1.0 + i * 0.2, 1.05 + i * 0.2});
}

// The database file, made once for the run.
const TestDatabase& Database()
{
    // The lambda runs only on the first call; the file then lives until the program ends.
    static const std::unique_ptr<TestDatabase> file = [] {
        auto made = std::make_unique<TestDatabase>();
        CDb db;
        db.Open(made->Path());
        // The Baumassnahme id 0 inserted here is the one OpenDb selects through m_nBaumassnahmeID.
        db.m_db.Execute(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Auftraggeber_ID, "
                                       "Auftragnehmer_ID, Name, angelegt_am, geaendert_am, Bemerkungen, "
                                       "Kostenstelle) VALUES (0, -1, -1, 'Ortsumgehung', 0, 0, '', '')"));
        for (int i = 0; i < 3; ++i) {
            CBauleistung bl;
            bl.Baumassnahme_ID = 0;
            bl.Name = QStringLiteral("Los %1").arg(i);
            bl.Deckschicht_ID = 1;
            bl.Binderschicht_ID = 1;
            db.AddBauleistung(bl);
        }
        // All sheets, points, measurements and objects are inserted in one transaction, committed
        // together before the file is closed.
        DaoTransaction transaction(db.m_db);
        int nextId = 0;
        AddSheets(db, 0, 2000, nextId);
        AddSheets(db, 1, 4000, nextId);
        // After 2,000 + 4,000 sheets with ids 0 to 5999, nextId is 6000, so work item 2's sheets
        // get ids 6000 to 6199.
        const int firstSheet = nextId;
        AddSheets(db, 2, kPunktBlaetter, nextId);
        AddPoints(db, 2, firstSheet);
        transaction.Commit();
        // Closed so that OpenDb can open the same path afresh for the benchmarks.
        db.Close();
        return made;
    }();
    return *file;
}

CDb& OpenDb()
{
    // One connection, opened on first use, shared by every benchmark in the run.
    static const std::unique_ptr<CDb> db = [] {
        auto opened = std::make_unique<CDb>();
        opened->Open(Database().Path());
        opened->m_nBaumassnahmeID = 0;
        return opened;
    }();
    return *db;
}

// Work item 0 or 1 for 2,000 or 4,000 sheets.
int WorkItemOf(int sheets)
{
    // Any argument other than 2000 maps to work item 1; only 2000 and 4000 are registered.
    return sheets == 2000 ? 0 : 1;
}

QString DateText(qint64 seconds)
{
    // The seconds are read as local time and only the date part is formatted, as day.month.year.
    return QDateTime::fromSecsSinceEpoch(seconds).date().toString(QStringLiteral("dd.MM.yyyy"));
}

// The floor of a reload: the statement is prepared once outside the timed loop, and each iteration
// binds the work item, steps through its sheets building nine texts per sheet, and resets. Only
// 2,000 sheets are measured here; the 4,000 goal compares Reload with itself.
void BM_SheetRowsFloor(benchmark::State& state)
{
    CDb& db = OpenDb();
    DaoStatement select(db.m_db.Handle(),
                        QStringLiteral("SELECT Aufmassblatt_ID, LfdNr, Station_Anfang, Station_Ende, Ort, "
                                       "aufgestellt_am, angelegt_am, geaendert_am, Bemerkungen "
                                       "FROM Aufmassblatt WHERE Bauleistung_ID = ?"),
                        "bench");
    for (auto _ : state) {
        select.Bind(1, WorkItemOf(static_cast<int>(state.range(0))));
        std::vector<int> ids;
        std::vector<QString> texts;
        while (select.Step()) {
            ids.push_back(static_cast<int>(select.ColumnInt64(0)));
            texts.push_back(QString::number(select.ColumnInt64(1)));
            // Stations get three decimals, so 1.3 becomes "1.300".
            texts.push_back(QString::number(select.ColumnDouble(2), 'f', 3));
            texts.push_back(QString::number(select.ColumnDouble(3), 'f', 3));
            texts.push_back(select.ColumnText(4));
            for (int date = 5; date <= 7; ++date)
                texts.push_back(DateText(select.ColumnInt64(date)));
            texts.push_back(select.ColumnText(8));
        }
        // Resetting after the last row lets the next iteration bind and step from the first row
        // again.
        select.Reset();
        // Keeps the built texts from being optimised away.
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_SheetRowsFloor)->Arg(2000)->Apply([](auto* b) { MedianOfFive(b); });

void BM_Reload(benchmark::State& state)
{
    CDb& db = OpenDb();
    // No sheet is selected (-1) when the view is first filled.
    db.m_nBauleistungID = WorkItemOf(static_cast<int>(state.range(0)));
    db.m_nAufmassblattID = -1;
    CViewAuswahl view;
    view.InitialUpdate(db);
    // InitialUpdate is untimed; a sheet count other than the argument means the wrong work item
    // was loaded, and the run is skipped.
    if (view.GetAnzahlAufmassblaetter() != state.range(0))
        state.SkipWithError("wrong work item");
    for (auto _ : state)
        view.Reload();
}
BENCHMARK(BM_Reload)->Arg(2000)->Arg(4000)->Apply([](auto* b) { MedianOfFive(b); });

// The floor of CAbPageList::Build for work item 2: three prepared statements, rebound and reset on
// each iteration.
void BM_PageRowsFloor(benchmark::State& state)
{
    CDb& db = OpenDb();
    DaoStatement points(db.m_db.Handle(),
                        QStringLiteral("SELECT LfdNr, Station FROM Messpunkt WHERE Bauleistung_ID = ?1 "
                                       "ORDER BY LfdNr"),
                        "bench");
    DaoStatement measurements(db.m_db.Handle(),
                              QStringLiteral("SELECT m.Aufmassblatt_ID, m.LfdNr FROM Messung AS m "
                                             "JOIN Aufmassblatt AS a ON a.Aufmassblatt_ID = m.Aufmassblatt_ID "
                                             "WHERE a.Bauleistung_ID = ?1"),
                              "bench");
    DaoStatement objects(db.m_db.Handle(),
                         QStringLiteral("SELECT Station_Anfang FROM Objekt WHERE Bauleistung_ID = ?1 "
                                        "ORDER BY Station_Anfang"),
                         "bench");
    for (auto _ : state) {
        // The points in running-number order, then each one's sheet from the
        // measurements, matched by running number.
        std::vector<float> numbers;
        std::vector<double> stations;
        points.Bind(1, 2);
        while (points.Step()) {
            numbers.push_back(static_cast<float>(points.ColumnDouble(0)));
            stations.push_back(points.ColumnDouble(1));
        }
        points.Reset();
        // Maps each running number to its index in `numbers` and `stations`.
        std::unordered_map<float, size_t> pointOf;
        pointOf.reserve(numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i)
            pointOf.emplace(numbers[i], i);
        // -1 marks a point with no measurement; such points are skipped below.
        std::vector<int> sheets(numbers.size(), -1);
        measurements.Bind(1, 2);
        while (measurements.Step()) {
            const auto found = pointOf.find(static_cast<float>(measurements.ColumnDouble(1)));
            if (found != pointOf.end())
                sheets[found->second] = std::max(sheets[found->second], static_cast<int>(measurements.ColumnInt64(0)));
        }
        measurements.Reset();
        std::vector<double> starts;
        objects.Bind(1, 2);
        while (objects.Step())
            starts.push_back(objects.ColumnDouble(0));
        objects.Reset();
        // One row per point and per object that starts before it.
        std::map<int, int> rows;
        size_t object = 0;
        // A single merge pass works because points come in running-number order, their stations
        // rise with it, and objects come sorted by start. Each object is counted once, on the
        // sheet of the first point whose station reaches its start; object 0 at 1.0 lands on sheet
        // 6000, before point 1 at 1.001. That makes 20,000 + 100 = 20,100 rows in all.
        for (size_t i = 0; i < sheets.size(); ++i) {
            if (sheets[i] < 0)
                continue;
            // The first access to a sheet creates its count at 0.
            int& count = rows[sheets[i]];
            for (; object < starts.size() && starts[object] <= stations[i]; ++object)
                ++count;
            ++count;
        }
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_PageRowsFloor)->Apply([](auto* b) { MedianOfFive(b); });

void BM_PageListBuild(benchmark::State& state)
{
    CDb& db = OpenDb();
    for (auto _ : state) {
        CAbPageList pages;
        // The object is built afresh each iteration, so each timing includes a full build for work
        // item 2.
        pages.Build(db, 2);
        // Fewer than 5 pages per sheet (1,000 pages) counts as a wrong build and skips the run.
        if (pages.GetPageCount() < kPunktBlaetter * 5)
            state.SkipWithError("wrong page count");
    }
}
BENCHMARK(BM_PageListBuild)->Apply([](auto* b) { MedianOfFive(b); });

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets QApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set after QApplication is constructed, since Qt sets the locale from the environment on
    // Unix, so that numbers are formatted with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // Each goal names the benchmark timed, the one it is measured against, and the highest allowed
    // ratio of their medians.
    return RunWithGoals(argc, argv,
                        {{"BM_Reload/2000", "BM_SheetRowsFloor/2000", 3.0},
                         {"BM_Reload/4000", "BM_Reload/2000", 2.2},
                         {"BM_PageListBuild", "BM_PageRowsFloor", 3.0}});
}

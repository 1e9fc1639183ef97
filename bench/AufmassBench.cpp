// The measurement-sheet view on a work item whose one sheet holds the rows
// (three positions, a station every 50 m, four values a row). Goals,
// medians of five:
// - opening a sheet of 20,000 measurements on a shown view (LoadAufmassblatt:
//   the sheet, its rows, the grid filled, then repainted) at most 3 x its
//   floor (BM_FloorCells: one prepared SELECT of the columns the cells show
//   of the measurements and their points, and the texts of their cells,
//   number, station, position, the series values, the layer thicknesses and
//   the remark, each station's and each figure's text made once), and
//   20,000 at most 2.2 x 10,000;
// - the empty rows a sheet's range plans cost nothing until shown: the same
//   sheet reaching on for 60,000 empty rows opens in at most 1.2 x its time;
// - storing the unchanged sheet of 10,000 at most 3 x one SELECT of them
//   with their points (BM_FloorSelect);
// - storing it with every value changed at most 3 x one prepared UPDATE of
//   those rows in one transaction (BM_FloorUpdate);
// - painting one screen of a 30,000-row grid at most 1.5 x the same screen
//   of a 300-row grid.
#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoTransaction.h"
#include "RatioReporter.h"
#include "core/sheet/AufmassKontext.h"
#include "support/TestDatabase.h"
#include "gui/sheet/CJGridCtrl.h"
#include "gui/sheet/CViewAufmass2.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <algorithm>
#include <map>
#include <vector>
#include <memory>

namespace {

using namespace AufmassSpalte;

constexpr const char* kSelect =
    "SELECT m.Aufmassblatt_ID, m.LfdNr, m.Bemerkungen, m.Schicht1, m.Schicht2, m.Schicht3, "
    "m.Schicht4, m.Schicht5, m.Hoehe3, m.HoeheDeckbuch, m.HoeheDecke, m.Hoehe4, m.Hoehe5, "
    "m.LageZurAchse, p.Station, p.LZA, p.Flaeche_BS, p.Flaeche_Decke, p.Flaeche_DS, "
    "p.Flaeche_Gesamt, p.Flaeche_TS, p.Flaeche_TS2, p.Bemerkungen "
    "FROM Messung m LEFT JOIN Messpunkt p ON p.Bauleistung_ID = 1 AND p.LfdNr = m.LfdNr "
    "WHERE m.Aufmassblatt_ID = ?1 ORDER BY m.LfdNr";

void Exec(DaoDatabase& db, const char* sql)
{
    db.Execute(QString::fromLatin1(sql));
}

// A database whose sheet 1 holds `rows` measurements with their points and
// reaches on for `emptyRows` rows of the pattern without a measurement.
std::unique_ptr<TestDatabase> MakeDatabase(int rows, int emptyRows)
{
    auto file = std::make_unique<TestDatabase>();
    DaoDatabase db;
    db.Open(file->Path());
    DaoTransaction transaction(db);
    const int stations = (rows + 2) / 3 + emptyRows / 3;
    Exec(db, "INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (1, 'li;mi;re')");
    db.Execute(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, LZA_ID, "
                              "LZA_Typ, Station_Anfang, Station_Ende, Station_Abstand, PlusNotation, "
                              "ProfilNr, Deckschicht_ID, Binderschicht_ID, Tragschicht_ID, "
                              "Tragschicht2_ID, Fundschicht_ID, Flags, SpAuswertung) "
                              "VALUES (1, 1, 1, 0, 0, ?, 50, 1, 0, 1, 3, 2, 0, 0, 0, 0)"),
               {static_cast<float>((stations - 1) * 0.05)});
    db.Execute(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, "
                              "GeraeteTyp_ID, Gegenpol1, Gegenpol2, Gegenpol3, Gegenpol4, Gegenpol5, "
                              "LfdNr, Station_Anfang, Station_Ende, Ort, PruefOK, aufgestellt_am, "
                              "LastKalDate, angelegt_am, geaendert_am, Bemerkungen, "
                              "Teilleistung1_ID, Teilleistung2_ID, Teilleistung3_ID, Teilleistung1, "
                              "Teilleistung2, Teilleistung3, MessType1, MessType2, MessType3, "
                              "MessType4, MessType5) VALUES (1, 1, 0, 0, 0, 0, 0, 0, 1, 0, ?, "
                              "'Kiel', 0, 1690000000, 1680000000, 1600000000, 1600000000, '', 0, 0, "
                              "0, '', '', '', 1, 3, 0, 7, 0)"),
               {static_cast<float>((stations - 1) * 0.05)});
    DaoStatement messung(db.Handle(),
                         QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, "
                                        "Schicht1, Schicht2, Schicht3, Schicht4, Schicht5, Hoehe3, "
                                        "HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5, LageZurAchse) "
                                        "VALUES (1, ?, ?, ?, ?, 0, ?, 0, 0, 0, 0, 0, 0, -99999999)"),
                         "bench");
    DaoStatement punkt(db.Handle(),
                       QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, "
                                      "Flaeche_BS, Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, "
                                      "Flaeche_TS, Flaeche_TS2, Bemerkungen) "
                                      "VALUES (1, ?, ?, ?, 0, 0, 0, 0, 0, 0, '')"),
                       "bench");
    const QString positions[] = {QStringLiteral("li"), QStringLiteral("mi"), QStringLiteral("re")};
    for (int i = 0; i < rows; ++i) {
        const float lfdNr = static_cast<float>(i + 1);
        messung.Bind(1, lfdNr);
        messung.Bind(2, i % 50 ? QString() : QStringLiteral("Riss"));
        messung.Bind(3, 4.0f + static_cast<float>(i % 10) / 10.0f);
        messung.Bind(4, 12.0f + static_cast<float>(i % 7) / 10.0f);
        messung.Bind(5, 20.0f + static_cast<float>(i % 5) / 10.0f);
        messung.Step();
        messung.Reset();
        punkt.Bind(1, lfdNr);
        punkt.Bind(2, static_cast<float>((i / 3) * 0.05));
        punkt.Bind(3, positions[i % 3]);
        punkt.Step();
        punkt.Reset();
    }
    transaction.Commit();
    db.Close();
    return file;
}

// An open database and a view on its sheet, made once per row count.
struct Sheet
{
    std::unique_ptr<TestDatabase> file;
    CDb db;
    std::unique_ptr<CViewAufmass2> view;
};

// Cleared before the application ends: the views are windows.
std::map<std::pair<int, int>, std::unique_ptr<Sheet>>& Sheets()
{
    static std::map<std::pair<int, int>, std::unique_ptr<Sheet>> sheets;
    return sheets;
}

Sheet& SheetOf(int rows, int emptyRows = 0)
{
    std::unique_ptr<Sheet>& sheet = Sheets()[{rows, emptyRows}];
    if (!sheet) {
        sheet = std::make_unique<Sheet>();
        sheet->file = MakeDatabase(rows, emptyRows);
        sheet->db.Open(sheet->file->Path());
        sheet->db.m_nBauleistungID = 1;
        sheet->db.m_nAufmassblattID = 1;
        sheet->view = std::make_unique<CViewAufmass2>();
        sheet->view->InitialUpdate(sheet->db);
        // On screen, as the user opens it: a load also lays out and paints.
        sheet->view->resize(1366, 728);
        sheet->view->show();
    }
    return *sheet;
}

void BM_FloorSelect(benchmark::State& state)
{
    Sheet& sheet = SheetOf(static_cast<int>(state.range(0)));
    DaoStatement select(sheet.db.m_db.Handle(), QString::fromLatin1(kSelect), "bench");
    for (auto _ : state) {
        select.Bind(1, 1);
        int count = 0;
        while (select.Step()) {
            for (int column : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 21})
                benchmark::DoNotOptimize(select.ColumnDouble(column));
            benchmark::DoNotOptimize(select.ColumnText(2));
            benchmark::DoNotOptimize(select.ColumnText(15));
            benchmark::DoNotOptimize(select.ColumnText(22));
            ++count;
        }
        select.Reset();
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_FloorSelect)->Arg(10000)->Apply([](auto* b) { MedianOfFive(b); });

// What the grid's cells show of each measurement and its point.
constexpr const char* kCellSelect =
    "SELECT m.LfdNr, m.Bemerkungen, m.Schicht1, m.Schicht2, m.Schicht3, m.Schicht4, m.Schicht5, "
    "p.Station, p.LZA FROM Messung m LEFT JOIN Messpunkt p ON p.Bauleistung_ID = 1 "
    "AND p.LfdNr = m.LfdNr WHERE m.Aufmassblatt_ID = ?1 ORDER BY m.LfdNr";

// The texts of values and layers, one decimal with the decimal comma, empty
// for none; each figure's text is made once, as a sheet shows the same few
// hundred figures thousands of times.
class TenthsTexts
{
public:
    const QString& Of(long tenths)
    {
        if (tenths <= 0 || tenths >= static_cast<long>(m_texts.size()))
            return m_none;
        QString& text = m_texts[static_cast<size_t>(tenths)];
        if (text.isNull())
            text = QString::number(tenths / 10) + u',' + QChar(u'0' + static_cast<char16_t>(tenths % 10));
        return text;
    }

private:
    std::vector<QString> m_texts = std::vector<QString>(10000);
    QString m_none;
};

// The least work the grid's cells need: their columns read with one prepared
// SELECT and the text of every cell, each station's, figure's and
// position's text once.
void BM_FloorCells(benchmark::State& state)
{
    Sheet& sheet = SheetOf(static_cast<int>(state.range(0)));
    DaoStatement select(sheet.db.m_db.Handle(), QString::fromLatin1(kCellSelect), "bench");
    const QString ditto = QStringLiteral("\"\"");
    for (auto _ : state) {
        std::vector<QString> cells;
        cells.reserve(static_cast<size_t>(state.range(0)) * 14);
        TenthsTexts figures;
        std::vector<std::pair<QByteArray, QString>> positions;
        const auto position = [&positions](QByteArrayView utf8) {
            for (const auto& [bytes, text] : positions)
                if (bytes == utf8)
                    return text;
            positions.emplace_back(utf8.toByteArray(), QString::fromUtf8(utf8));
            return positions.back().second;
        };
        select.Bind(1, 1);
        long previousMetres = -1;
        while (select.Step()) {
            cells.push_back(QString::number(select.ColumnDouble(0)));
            const long metres = std::lround(select.ColumnDouble(7) * 1000.0);
            if (metres == previousMetres) {
                cells.push_back(ditto);
            } else {
                cells.push_back(QString::number(metres / 1000) + QStringLiteral(" + ")
                                + QString::number(metres % 1000).rightJustified(3, u'0'));
                previousMetres = metres;
            }
            cells.push_back(position(select.ColumnUtf8(8)));
            long below = 0;
            for (int column = 2; column <= 6; ++column) {
                // The stored value and the layer between it and the one above.
                const long value = std::lround(select.ColumnDouble(column) * 10.0);
                cells.push_back(figures.Of(value));
                cells.push_back(figures.Of(value - below));
                below = std::max(below, value);
            }
            cells.push_back(select.ColumnText(1));
        }
        select.Reset();
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_FloorCells)->Arg(20000)->Apply([](auto* b) { MedianOfFive(b); });

// Opening the sheet of range(0) measurements whose range plans range(1)
// empty rows after them.
void BM_Load(benchmark::State& state)
{
    Sheet& sheet = SheetOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        sheet.view->LoadAufmassblatt();
        sheet.view->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Load)
    ->Args({10000, 0})
    ->Args({20000, 0})
    ->Args({20000, 60000})
    ->Apply([](auto* b) { MedianOfFive(b); });

void BM_StoreUnchanged(benchmark::State& state)
{
    Sheet& sheet = SheetOf(static_cast<int>(state.range(0)));
    sheet.view->LoadAufmassblatt();
    // Only these stores count: the changed store, run before in an
    // interleaved order, leaves the database marked.
    sheet.db.m_bModified = false;
    for (auto _ : state)
        if (!sheet.view->SaveAufmassblatt())
            state.SkipWithError("store failed");
    if (sheet.db.m_bModified)
        state.SkipWithError("an unchanged store wrote");
}
BENCHMARK(BM_StoreUnchanged)->Arg(10000)->Apply([](auto* b) { MedianOfFive(b); });

void BM_FloorUpdate(benchmark::State& state)
{
    Sheet& sheet = SheetOf(static_cast<int>(state.range(0)));
    DaoDatabase& db = sheet.db.m_db;
    DaoStatement update(db.Handle(),
                        QStringLiteral("UPDATE Messung SET Schicht1 = ?1, Schicht2 = ?2, Schicht4 = ?3 "
                                       "WHERE Aufmassblatt_ID = 1 AND LfdNr = ?4"),
                        "bench");
    float shift = 0.0f;
    for (auto _ : state) {
        shift = shift == 0.0f ? 1.0f : 0.0f;
        DaoTransaction transaction(db);
        for (int i = 0; i < state.range(0); ++i) {
            update.Bind(1, 4.0f + shift);
            update.Bind(2, 12.0f + shift);
            update.Bind(3, 20.0f + shift);
            update.Bind(4, static_cast<float>(i + 1));
            update.Step();
            update.Reset();
        }
        transaction.Commit();
    }
}
BENCHMARK(BM_FloorUpdate)->Arg(10000)->Apply([](auto* b) { MedianOfFive(b, 4); });

void BM_StoreChanged(benchmark::State& state)
{
    Sheet& sheet = SheetOf(static_cast<int>(state.range(0)));
    sheet.view->LoadAufmassblatt();
    CJGridModel& model = sheet.view->Grid().Model();
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every value of every measurement row differs from what is stored.
        ++turn;
        {
            CJGridModel::Batch batch(model);
            for (int row = kKopfzeilen; row < model.GetRowCount(); ++row) {
                if (model.GetItemText(row, kWert1).isEmpty())
                    continue;
                for (int series : {0, 1, 3})
                    model.SetItemTextMarked(row, kWert1 + series,
                                            QStringLiteral("%1,%2").arg(30 + series).arg(turn % 10));
            }
        }
        state.ResumeTiming();
        if (!sheet.view->SaveAufmassblatt())
            state.SkipWithError("store failed");
    }
}
BENCHMARK(BM_StoreChanged)->Arg(10000)->Apply([](auto* b) { MedianOfFive(b, 4); });

// One screen of a grid of `rows` sheet rows, painted into an image.
void BM_Paint(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CJGridCtrl grid;
    GridCells cells(kAnzahl, kKopfzeilen + rows, kKopfzeilen);
    for (int row = kKopfzeilen; row < cells.GetRowCount(); ++row) {
        cells.Cell(row, kNr).text = QString::number(row - 2);
        cells.Cell(row, kStation).text = row % 3 ? kDitto.toString() : QStringLiteral("12 + 350");
        cells.Cell(row, kLage).text = QStringLiteral("mi");
        cells.Cell(row, kLage).readOnly = true;
        for (int column = kWert1; column <= kDS; ++column)
            cells.Cell(row, column).text = QStringLiteral("4,5");
        cells.Cell(row, kBemerkungen).text = QStringLiteral("Riss");
    }
    grid.InitGrid(kAnzahl, 0, kKopfzeilen);
    grid.Model().ResetCells(std::move(cells));
    grid.resize(1200, 800);
    grid.show();
    // Somewhere in the middle, as a user scrolled there.
    grid.SetCurrentCell(kKopfzeilen + rows / 2, kStation);
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        grid.render(&painter);
    }
}
BENCHMARK(BM_Paint)->Arg(300)->Arg(30000)->Apply([](auto* b) { MedianOfFive(b); });

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SetUserDecimalSeparator(QLatin1Char(','));
    const int result = RunWithGoals(argc, argv,
                        {{"BM_Load/20000/0", "BM_FloorCells/20000", 3.0},
                         {"BM_Load/20000/60000", "BM_Load/20000/0", 1.2},
                         {"BM_Load/20000/0", "BM_Load/10000/0", 2.2},
                         {"BM_StoreUnchanged/10000", "BM_FloorSelect/10000", 3.0},
                         {"BM_StoreChanged/10000/iterations:4", "BM_FloorUpdate/10000/iterations:4", 3.0},
                         {"BM_Paint/30000", "BM_Paint/300", 1.5}});
    Sheets().clear();
    return result;
}

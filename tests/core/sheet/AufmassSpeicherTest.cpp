// Storing a sheet with the rows of its grid: one transaction, nothing
// written for an unchanged sheet, no stored measurement lost, and the point
// data following their point.

#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoStatement.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassSpeicher.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/AufmassZeilenStationen.h"
#include "SheetFixture.h"
#include "SheetGrid.h"

#include <QFile>

#include <functional>
#include <utility>
#include <vector>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace AufmassSpalte;

const QString kFehler = QString::fromUtf8("Das Aufmaßblatt konnte nicht bearbeitet werden!");

class AufmassSpeicherTest : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        SetUserDecimalSeparator(QLatin1Char(','));
    }
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    // The rows the view would store after loading the sheet unchanged.
    std::vector<CMessung> LoadedRows(int32_t sheet = kSheet)
    {
        m_bauleistung = ReadBauleistung();
        m_blatt = ReadSheet(sheet);
        m_lza = ReadLza();
        m_db.ReloadObjekte(kWorkItem);
        const AufmassKontext kontext(m_bauleistung, m_blatt, m_lza);
        const AufmassRaster raster(kontext);
        m_grid = raster.Fill(ReadMessungen(sheet), m_db.m_Objekte,
                             raster.PlannedRowCount(m_db.GetObjektCount()));
        return RowMessungen(m_grid, kontext);
    }

    bool Store(const std::vector<CMessung>& rows, bool neu = false)
    {
        return AufmassSpeicher(m_db, kWorkItem).Store(m_blatt, neu, rows);
    }

    // Types the text into a cell of the loaded grid and leaves the cell.
    void Type(int row, int column, const QString& text)
    {
        const AufmassKontext kontext(m_bauleistung, m_blatt, m_lza);
        m_grid.SetItemTextMarked(row, column, text);
        AufmassZeile(kontext).RecalcRow(m_grid, row);
    }

    // Stores the grid as "OK" does: its rows, unless one is refused.
    bool StoreGrid(AufmassZeile::Ablehnung* abgelehnt = nullptr)
    {
        const AufmassKontext kontext(m_bauleistung, m_blatt, m_lza);
        std::vector<CMessung> zeilen;
        AufmassZeile::Ablehnung fehler;
        const bool gesammelt = AufmassZeile(kontext).CollectRows(m_grid, zeilen, fehler);
        if (abgelehnt)
            *abgelehnt = fehler;
        return gesammelt && Store(zeilen);
    }

    QByteArray FileBytes() const
    {
        QFile file(m_file.Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CBauleistung m_bauleistung;
    CAufmassblatt m_blatt;
    LZAList m_lza;
    GridCells m_grid;
};

TEST_F(AufmassSpeicherTest, UnchangedSheetWritesNothing)
{
    struct Case
    {
        const char* name;
        std::function<void()> fill;
        size_t rows;
    };
    const Case cases[] = {
        {"measurements and an object",
         [this] {
             AddMessung(kSheet, 1, 0.0f, "li", {4.5f, 8.2f, 0, 12.0f, 0});
             AddMessung(kSheet, 2, 0.0f, "mi", {-1, 0, 0, 0, 0});
             AddMessung(kSheet, 3, 0.05f, "re", {5.0f, 0, 0, 7.3f, 0},
                        QString::fromUtf8("Riss; Länge 2,5 m"));
             AddMessung(kSheet, 4, 0.1f, "li", {12.34f, 0, 0, 0, 0});
             AddObjekt(1, 0.1f, QString::fromUtf8("Brücke"));
         },
         4},
        // An inserted point of an older version between two measured rows,
        // at the station of the one before it, without a position, with a
        // billing area over it and a sheet behind.
        {"an inserted point",
         [this] {
             AddSheet(2, 2, 0.15f, 0.2f);
             AddMessung(kSheet, 1, 0.0f, "li", {4.5f, 8.2f, 0, 12.0f, 0});
             AddMessung(kSheet, 2, 0.0f, "mi", {4.0f, 8.0f, 0, 11.0f, 0});
             AddMessung(kSheet, 2.5f, 0.0f, "", {-1, -1, -1, -1, -1},
                        QString::fromUtf8("Schieber, nicht gemessen"));
             AddMessung(kSheet, 3, 0.05f, "li", {4.2f, 8.1f, 0, 12.5f, 0});
             AddMessung(2, 4, 0.15f, "li", {4.1f, 8.0f, 0, 12.0f, 0});
             Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, "
                                "LfdNr_von, LfdNr_bis) VALUES (1, 1, 2, 4)"));
         },
         4},
        // Areas a mapping would rewrite: across the sheets' boundary and
        // another area's, with a bound that names no point, stored
        // reversed, and one that covers none.
        {"areas that only a store that writes may map",
         [this] {
             AddSheet(2, 2, 0.15f, 0.2f);
             AddMessung(kSheet, 1, 0.0f, "li", {4.5f, 8.2f, 0, 12.0f, 0});
             AddMessung(kSheet, 2, 0.05f, "li", {4.0f, 8.0f, 0, 11.0f, 0});
             AddMessung(2, 3, 0.15f, "li", {4.1f, 8.0f, 0, 12.0f, 0});
             AddAbrBereich(1, 1.5f, 7);
             AddAbrBereich(2, 3, 2);
             AddAbrBereich(3, 0, 0);
             AddAbrBereich(4, 9, 12);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"Messung", "Messpunkt", "Objekt", "Abrechnungsbereich"})
            Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        Sql(QStringLiteral("DELETE FROM Aufmassblatt WHERE Aufmassblatt_ID <> 1"));
        c.fill();
        const QString before = Dump();
        const std::vector<CMessung> rows = LoadedRows();
        ASSERT_EQ(rows.size(), c.rows);
        ASSERT_TRUE(Store(rows));
        EXPECT_EQ(Dump(), before);
        EXPECT_FALSE(m_db.m_bModified);
        EXPECT_TRUE(m_messages.Shown().empty());
    }
}

// An inserted point (a remark row of an older version) keeps its number
// while it stays between its rows and takes no whole number; it follows the
// row before it when rows come or go, and a value typed into it makes it a
// measuring point. The next sheet's points close any gap. Each billing area
// becomes the run of the points it covered that are left (a bound whose
// point is gone takes the nearest point left inside its area); an area
// without any covers none.
TEST_F(AufmassSpeicherTest, AnInsertedPointStaysBetweenItsRows)
{
    const QString schieber = QString::fromUtf8("Schieber, nicht gemessen");
    // Grid rows: 3 point 1, 4 point 2, 5 the inserted point, 6 an empty row,
    // 7 point 3.
    const auto fill = [&] {
        AddSheet(2, 2, 0.15f, 0.2f);
        AddMessung(kSheet, 1, 0.0f, "li", {4.5f, 8.2f, 0, 12.0f, 0});
        AddMessung(kSheet, 2, 0.0f, "mi", {4.0f, 8.0f, 0, 11.0f, 0});
        AddMessung(kSheet, 2.5f, 0.0f, "", {-1, -1, -1, -1, -1}, schieber);
        AddMessung(kSheet, 3, 0.05f, "li", {4.2f, 8.1f, 0, 12.5f, 0});
        AddMessung(2, 4, 0.15f, "li", {4.1f, 8.0f, 0, 12.0f, 0});
        AddAbrBereich(1, 1, 2);
        AddAbrBereich(2, 2, 3);
        AddAbrBereich(3, 3, 3);
        AddAbrBereich(4, 4, 4); // the next sheet's point
        AddAbrBereich(5, 1, 1);
    };
    const QStringList unmoved{"1-2", "2-3", "3-3", "4-4", "1-1"};
    const QString p1 = QStringLiteral("0 li 4.5 8.2 0 12 0|");
    const QString p2 = QStringLiteral("0 mi 4 8 0 11 0|");
    const QString p3 = QStringLiteral("0.05 li 4.2 8.1 0 12.5 0|");
    const QString eingefuegt = QStringLiteral("0  -1 -1 -1 -1 -1|") + schieber;
    const auto at = [](const char* lfdNr, const QString& text) {
        return QString::fromLatin1(lfdNr) + QLatin1Char(' ') + text;
    };
    struct Case
    {
        const char* name;
        std::function<void()> edit;
        QStringList sheet;
        QString sheet2;        // the next sheet's point
        QStringList bereiche;  // the billing areas
    };
    const Case cases[] = {
        {"its remark typed over",
         [&] { Type(5, kBemerkungen, QStringLiteral("Schieber")); },
         {at("1", p1), at("2", p2), at("2.5", QStringLiteral("0  -1 -1 -1 -1 -1|Schieber")),
          at("3", p3)},
         at("4", QStringLiteral("0.15 li 4.1 8 0 12 0|")),
         unmoved},
        // The sheet grows into the next sheet's number, which moves up.
        {"a value typed into it, with a position",
         [&] {
             Type(5, kWert1, QStringLiteral("3,9"));
             Type(5, kLage, QStringLiteral("re"));
         },
         {at("1", p1), at("2", p2), at("3", QStringLiteral("0 re 3.9 -1 -1 -1 -1|") + schieber),
          at("4", p3)},
         at("5", QStringLiteral("0.15 li 4.1 8 0 12 0|")),
         {"1-2", "2-4", "4-4", "5-5", "1-1"}},
        // Numbered along the road, as the sheet opens again: after point 1,
        // at the same station and position, before point 2.
        {"a value typed into it, with the position of the row before that",
         [&] {
             Type(5, kWert1, QStringLiteral("3,9"));
             Type(5, kLage, QStringLiteral("li"));
         },
         {at("1", p1), at("2", QStringLiteral("0 li 3.9 -1 -1 -1 -1|") + schieber),
          at("3", p2), at("4", p3)},
         at("5", QStringLiteral("0.15 li 4.1 8 0 12 0|")),
         {"1-3", "3-4", "4-4", "5-5", "1-1"}},
        {"a measured row inserted before it",
         [&] {
             AufmassZeilenStationen::InsertRows(m_grid, 5, {m_grid.EmptyRow()});
             Type(5, kStation, QStringLiteral("0"));
             Type(5, kLage, QStringLiteral("re"));
             Type(5, kWert1, QStringLiteral("4,4"));
         },
         {at("1", p1), at("2", p2), at("3", QStringLiteral("0 re 4.4 0 0 0 0|")),
          at("3.5", eingefuegt), at("4", p3)},
         at("5", QStringLiteral("0.15 li 4.1 8 0 12 0|")),
         {"1-2", "2-4", "4-4", "5-5", "1-1"}},
        // Area 5 had only point 1: it covers none now. The next sheet
        // closes the gap.
        {"the first row deleted",
         [&] { AufmassZeilenStationen::RemoveRows(m_grid, {3}); },
         {at("1", p2), at("1.5", eingefuegt), at("2", p3)},
         at("3", QStringLiteral("0.15 li 4.1 8 0 12 0|")),
         {"1-1", "1-2", "2-2", "3-3", "0-0"}},
        // Area 2 starts after the inserted point, which is no measuring point.
        {"the row before it deleted",
         [&] { AufmassZeilenStationen::RemoveRows(m_grid, {4}); },
         {at("1", p1), at("1.5", eingefuegt), at("2", p3)},
         at("3", QStringLiteral("0.15 li 4.1 8 0 12 0|")),
         {"1-1", "2-2", "2-2", "3-3", "1-1"}},
        {"its row deleted",
         [&] { AufmassZeilenStationen::RemoveRows(m_grid, {5}); },
         {at("1", p1), at("2", p2), at("3", p3)},
         at("4", QStringLiteral("0.15 li 4.1 8 0 12 0|")),
         unmoved},
        // Station, values and remark emptied, as Delete on the whole row
        // does; values of 0 show nothing but stay in the row's hidden texts.
        {"its row emptied",
         [&] {
             Sql(QStringLiteral("UPDATE Messung SET Schicht1 = 0, Schicht2 = 0, Schicht3 = 0, "
                                "Schicht4 = 0, Schicht5 = 0 WHERE LfdNr = 2.5"));
             LoadedRows();
             for (int column : {kStation, kWert1, kWert1 + 1, kWert1 + 2, kWert1 + 3, kWert1 + 4,
                                kBemerkungen})
                 Type(5, column, QString());
         },
         {at("1", p1), at("2", p2), at("3", p3)},
         at("4", QStringLiteral("0.15 li 4.1 8 0 12 0|")),
         unmoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"Messung", "Messpunkt", "Abrechnungsbereich"})
            Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        Sql(QStringLiteral("DELETE FROM Aufmassblatt WHERE Aufmassblatt_ID <> 1"));
        fill();
        LoadedRows();
        c.edit();
        ASSERT_TRUE(StoreGrid());
        EXPECT_EQ(MessungTexts(), c.sheet);
        EXPECT_EQ(MessungTexts(2), QStringList{c.sheet2});
        EXPECT_EQ(AbrBereiche(), c.bereiche);
        // Every point belongs to a measurement.
        EXPECT_EQ(Count(QStringLiteral("Messpunkt")), c.sheet.size() + 1);
        EXPECT_TRUE(m_messages.Shown().empty());
        // Stored again as it is now, nothing changes.
        const QString stored = Dump();
        LoadedRows();
        ASSERT_TRUE(StoreGrid());
        EXPECT_EQ(Dump(), stored);
    }
}

// The grid row loaded with the stored point `lfdNr`; -1 where none is.
int RowOfPoint(const GridAccess& grid, float lfdNr)
{
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        if (!grid.IsRowPlanned(row) && AufmassZeile::LoadedNumber(grid, row) == lfdNr)
            return row;
    return -1;
}

// Per billing area, the measuring points it covers as the evaluation takes
// them ("station position", by station): every measured point with a whole
// running number from its first to its last, none where both are 0.
QStringList CoveredPoints(CDb& db)
{
    DaoStatement stmt(db.m_db.Handle(),
                      QStringLiteral("SELECT a.AbrBer_ID, p.Station, p.LZA FROM Abrechnungsbereich a "
                                     "LEFT JOIN Messpunkt p ON p.Bauleistung_ID = a.Bauleistung_ID "
                                     "AND NOT (a.LfdNr_von = 0 AND a.LfdNr_bis = 0) "
                                     "AND p.LfdNr = CAST(p.LfdNr AS INTEGER) "
                                     "AND p.LfdNr >= CAST(a.LfdNr_von AS INTEGER) "
                                     "AND p.LfdNr <= CAST(a.LfdNr_bis AS INTEGER) "
                                     "AND EXISTS (SELECT 1 FROM Messung m WHERE m.LfdNr = p.LfdNr) "
                                     "ORDER BY a.AbrBer_ID, p.Station, p.LZA"),
                      "test");
    QStringList bereiche;
    int64_t id = -1;
    while (stmt.Step()) {
        if (stmt.ColumnInt64(0) != id) {
            id = stmt.ColumnInt64(0);
            bereiche.append(QString::number(id) + QLatin1Char(':'));
        }
        if (!stmt.ColumnIsNull(1))
            bereiche.back() += QStringLiteral(" %1 %2").arg(stmt.ColumnFloat(1)).arg(stmt.ColumnText(2));
    }
    return bereiche;
}

// Whatever a store does to the order or the number of the points, each
// billing area becomes the run of the points it covered that are left,
// never reversed; here no point of another area lies inside such a run, so
// the store says nothing. An area left without any covers none, and the
// next store gives it none. Opened again, the sheet stores unchanged.
TEST_F(AufmassSpeicherTest, BillingAreasKeepTheirPointsThroughEveryStore)
{
    // Sheet 1: points 1 to 6 at 0, 0.05 and 0.1, "li" and "mi" each;
    // sheet 2: points 7 to 9. Area 3's last point, 10, was deleted before.
    const auto fill = [&] {
        const float stationen[] = {0.0f, 0.05f, 0.1f};
        float lfdNr = 1;
        for (float station : stationen)
            for (const char* lage : {"li", "mi"})
                AddMessung(kSheet, lfdNr++, station, lage, {4.0f + lfdNr / 10, 8, 0, 12, 0});
        AddSheet(2, 2, 0.25f, 0.4f);
        AddMessung(2, 7, 0.25f, "li", {4.1f, 8, 0, 12, 0});
        AddMessung(2, 8, 0.25f, "mi", {4.2f, 8, 0, 12, 0});
        AddMessung(2, 9, 0.3f, "li", {4.3f, 8, 0, 12, 0});
        AddAbrBereich(1, 1, 4);
        AddAbrBereich(2, 5, 6);
        AddAbrBereich(3, 7, 10);
    };
    const QString erster = QStringLiteral("1: 0 li 0 mi 0.05 li 0.05 mi");
    const QString zweiter = QStringLiteral("2: 0.1 li 0.1 mi");
    const QString dritter = QStringLiteral("3: 0.25 li 0.25 mi 0.3 li");
    struct Case
    {
        const char* name;
        std::function<void()> store;
        QStringList bereiche;
    };
    const auto storeGrid = [&] {
        ASSERT_TRUE(StoreGrid());
    };
    const Case cases[] = {
        {"a station corrected past the next point",
         [&] {
             LoadedRows();
             Type(RowOfPoint(m_grid, 2), kStation, QStringLiteral("0 + 070"));
             storeGrid();
         },
         {QStringLiteral("1: 0 li 0.05 li 0.05 mi 0.07 mi"), zweiter, dritter}},
        {"two positions swapped at one station",
         [&] {
             LoadedRows();
             Type(RowOfPoint(m_grid, 3), kLage, QStringLiteral("mi"));
             Type(RowOfPoint(m_grid, 4), kLage, QStringLiteral("li"));
             storeGrid();
         },
         {erster, zweiter, dritter}},
        {"the direction switched",
         [&] {
             Sql(QStringLiteral("UPDATE Bauleistung SET Flags = Flags | 16"));
             LoadedRows();
             storeGrid();
         },
         {erster, zweiter, dritter}},
        {"all points of an area deleted",
         [&] {
             LoadedRows();
             AufmassZeilenStationen::RemoveRows(
                 m_grid, {RowOfPoint(m_grid, 1), RowOfPoint(m_grid, 2), RowOfPoint(m_grid, 3),
                          RowOfPoint(m_grid, 4)});
             storeGrid();
         },
         {QStringLiteral("1:"), zweiter, dritter}},
        {"a sheet deleted, then the other one stored",
         [&] {
             ASSERT_TRUE(m_db.DeleteAufmassblatt(kSheet));
             LoadedRows(2);
             storeGrid();
         },
         {QStringLiteral("1:"), QStringLiteral("2:"), dritter}},
        // Sheet 1 grows at its end by two points, moving sheet 2 up by two.
        {"an area whose last number names no point",
         [&] {
             LoadedRows();
             const int row = RowOfPoint(m_grid, 6) + 2;
             Type(row, kWert1, QStringLiteral("4,5"));
             Type(row + 1, kWert1, QStringLiteral("4,6"));
             storeGrid();
         },
         {erster, zweiter, dritter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"Messung", "Messpunkt", "Abrechnungsbereich"})
            Sql(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        Sql(QStringLiteral("DELETE FROM Aufmassblatt"));
        AddSheet(kSheet, 1, 0.0f, 0.2f);
        Sql(QStringLiteral("UPDATE Bauleistung SET Flags = Flags & ~16"));
        fill();
        ASSERT_EQ(CoveredPoints(m_db), QStringList({erster, zweiter, dritter}));
        c.store();
        EXPECT_EQ(CoveredPoints(m_db), c.bereiche);
        for (const QString& bereich : AbrBereiche()) {
            const QStringList grenzen = bereich.split(QLatin1Char('-'));
            EXPECT_LE(grenzen[0].toFloat(), grenzen[1].toFloat()) << bereich.toStdString();
        }
        EXPECT_TRUE(m_messages.Shown().empty());
        // Opened again and stored untouched: nothing changes.
        const QString stored = Dump();
        LoadedRows(m_blatt.Aufmassblatt_ID);
        ASSERT_TRUE(StoreGrid());
        EXPECT_EQ(Dump(), stored);
    }
}

// A text typed over a stored value that is no value stays, refuses the
// store by row and column and leaves the database as it was; what reads as
// a value is stored as before.
// A station corrected past the boundary of two areas: by the run rule each
// area reaches from its lowest to its highest point and so takes in a point
// of the other. The store says so, naming both areas as the area list shows
// them and the points that came in; stored again, it says nothing.
TEST_F(AufmassSpeicherTest, AnAreaThatTakesInAnotherPointIsNamed)
{
    for (int i = 0; i < 4; ++i)
        AddMessung(kSheet, static_cast<float>(i + 1), 0.05f * static_cast<float>(i), "li",
                   {4.0f + static_cast<float>(i), 0, 0, 0, 0});
    AddAbrBereich(1, 1, 2);
    AddAbrBereich(2, 3, 4);
    Sql(QStringLiteral("UPDATE Abrechnungsbereich SET Kostenstelle = 'KS 7' WHERE AbrBer_ID = 2"));
    LoadedRows();
    Type(RowOfPoint(m_grid, 1), kStation, QStringLiteral("0 + 125"));
    ASSERT_TRUE(StoreGrid());
    EXPECT_EQ(AbrBereiche(), QStringList({"1-3", "2-4"}));
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_messages.Shown()[0].text,
              QString::fromUtf8(
                  "Diese Abrechnungsbereiche umfassen jetzt Messpunkte, die vorher nicht zu ihnen "
                  "gehörten:\n\n"
                  "Messpunkte 1 - 3, Station 0 + 000 bis 0 + 200:\ndazugekommen 2 (0 + 100 li)\n\n"
                  "Messpunkte 2 - 4, Station 0 + 000 bis 0 + 200, Kostenstelle KS 7:\n"
                  "dazugekommen 3 (0 + 125 li)\n\n"
                  "Die Messpunkte stehen jetzt in einer anderen Reihenfolge. Bitte die Bereiche "
                  "in der Auswertung unter \"Auswahl eines Abrechnungsbereichs...\" prüfen."));
    m_messages.Clear();
    const QString stored = Dump();
    LoadedRows();
    ASSERT_TRUE(StoreGrid());
    EXPECT_EQ(Dump(), stored);
    EXPECT_TRUE(m_messages.Shown().empty());
}

// Two inserted points one float step apart after point 12, as a duplicate
// made them in an earlier version: a store that moves their block past 32
// would make them one number. They get numbers of their own, which any
// later move keeps apart, and no store fails.
TEST_F(AufmassSpeicherTest, InsertedPointsAFloatStepApartNeverLockTheStores)
{
    AddSheet(2, 2, 0.15f, 0.2f);
    AddMessung(kSheet, 1, 0.0f, "li", {4.0f, 0, 0, 0, 0});
    for (int i = 2; i <= 12; ++i)
        AddMessung(2, static_cast<float>(i), 0.15f, "li", {4.0f, 0, 0, 0, 0});
    AddMessung(2, 12.2999992f, 0.15f, "", {-1, -1, -1, -1, -1}, QStringLiteral("Schacht"));
    AddMessung(2, 12.3000002f, 0.15f, "", {-1, -1, -1, -1, -1}, QStringLiteral("Schacht"));
    AddMessung(2, 13, 0.2f, "li", {4.0f, 0, 0, 0, 0});
    // Sheet 1 grows by 30 points, twice.
    for (const float erster : {42.0f, 72.0f}) {
        std::vector<CMessung> rows = LoadedRows();
        for (int i = 0; i < 30; ++i)
            rows.push_back(MakeMessung(0, 0.1f, "li", {4, 0, 0, 0, 0}));
        ASSERT_TRUE(Store(rows));
        const QStringList zweites = MessungTexts(2);
        ASSERT_EQ(zweites.size(), 14);
        const auto nummer = [&](int i) { return zweites[i].section(u' ', 0, 0).toDouble(); };
        EXPECT_EQ(nummer(10), erster);
        EXPECT_GT(nummer(11), erster);
        EXPECT_LT(nummer(11), nummer(12));
        EXPECT_LT(nummer(12), erster + 1);
    }
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'\n').toStdString();
}

TEST_F(AufmassSpeicherTest, TypedTextThatIsNoValueRefusesTheStore)
{
    AddMessung(kSheet, 1, 0.0f, "li", {4.2f, 0, 0, 12.0f, 0});
    for (const char* typed : {"12,5,3", "abc", "o,5", "#x", "1.234,5", "-4", "4,7 cm"}) {
        SCOPED_TRACE(typed);
        LoadedRows();
        m_messages.Clear();
        const QString before = Dump();
        Type(3, kWert1, QString::fromUtf8(typed));
        EXPECT_EQ(m_grid.GetItemText(3, kWert1), QString::fromUtf8(typed));
        EXPECT_FALSE(StoreGrid());
        EXPECT_EQ(Dump(), before);
        ASSERT_EQ(m_messages.Texts().size(), 1);
        EXPECT_TRUE(m_messages.Texts()[0].startsWith(
            QString::fromUtf8("Zeile 1 (Station 0 + 000, li), Spalte \"DS\": Der Messwert \"%1\" ist ")
                .arg(QString::fromUtf8(typed))))
            << m_messages.Texts()[0].toStdString();
        EXPECT_TRUE(m_messages.Texts()[0].endsWith(
            QString::fromUtf8("\nDas Aufmaßblatt wurde nicht gespeichert.")));
    }
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {{" 4,2 ", "1 0 li 4.2 0 0 12 0|"}, {"3.9", "1 0 li 3.9 0 0 12 0|"},
                          {"#", "1 0 li -1 0 0 12 0|"},     {"", "1 0 li 0 0 0 12 0|"},
                          {"4,56", "1 0 li 4.5 0 0 12 0|"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        LoadedRows();
        m_messages.Clear();
        Type(3, kWert1, QString::fromUtf8(c.typed));
        ASSERT_TRUE(StoreGrid());
        EXPECT_EQ(MessungTexts(), QStringList{QString::fromUtf8(c.stored)});
        EXPECT_TRUE(m_messages.Shown().empty());
    }
}

// A remark is the user's text: its row is stored with a value ("#" for a
// missing one) or refused, never dropped. Storing a row of the pattern
// without a value would add a point and renumber the points after it. A
// remark taken out again, or of blanks only, leaves the row untouched.
TEST_F(AufmassSpeicherTest, ARowWithARemarkIsStoredOrRefusedNeverDropped)
{
    AddMessung(kSheet, 1, 0.0f, "li", {4.2f, 0, 0, 12.0f, 0}, QStringLiteral("Kante"));
    const auto ohneWert = [](const char* zeile) {
        return QString::fromUtf8(zeile)
               + QString::fromUtf8(": Die Zeile hat eine Bemerkung, aber keinen Messwert!\nBitte "
                                   "einen Messwert oder '#' für einen fehlenden Messwert eintragen "
                                   "oder die Bemerkung löschen.\nDas Aufmaßblatt wurde nicht "
                                   "gespeichert.");
    };
    struct Case
    {
        const char* name;
        int row;
        std::vector<std::pair<int, const char*>> typed; // in this order
        QString refusal;                                // empty: stored
        QStringList stored; // the sheet once stored
    };
    const QString kante = QStringLiteral("1 0 li 4.2 0 0 12 0|Kante");
    // Only the last case changes the sheet.
    const Case cases[] = {
        {"a remark only", 4, {{kBemerkungen, "Brücke, nicht gemessen"}},
         ohneWert("Die Zeile ohne Nr. (Station 0 + 000, mi)"), {}},
        {"a stored remark whose values were taken out", 3, {{kWert1, ""}, {kWert1 + 3, ""}},
         ohneWert("Zeile 1 (Station 0 + 000, li)"), {}},
        {"a remark taken out again", 4, {{kBemerkungen, "Brücke"}, {kBemerkungen, ""}}, {}, {kante}},
        {"a remark of blanks only", 4, {{kBemerkungen, "   "}}, {}, {kante}},
        {"a remark with '#'", 4, {{kBemerkungen, "Brücke, nicht gemessen"}, {kWert1, "#"}}, {},
         {kante, QString::fromUtf8("2 0 mi -1 0 0 0 0|Brücke, nicht gemessen")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedRows();
        m_messages.Clear();
        const QString before = Dump();
        for (const auto& [column, text] : c.typed)
            Type(c.row, column, QString::fromUtf8(text));
        AufmassZeile::Ablehnung fehler;
        const bool stored = StoreGrid(&fehler);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(stored);
            EXPECT_TRUE(m_messages.Shown().empty());
            EXPECT_EQ(MessungTexts(), c.stored);
            continue;
        }
        EXPECT_FALSE(stored);
        EXPECT_EQ(Dump(), before);
        EXPECT_EQ(m_messages.Texts(), QStringList{c.refusal});
        EXPECT_EQ(fehler.row, c.row);
        EXPECT_EQ(fehler.column, kBemerkungen);
    }
}

TEST_F(AufmassSpeicherTest, LoadAndStoreKeepEveryMeasurement)
{
    struct Case
    {
        const char* name;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"scheme changed",
         [this] {
             Sql(QStringLiteral("UPDATE Lage_zur_Achse SET LZA = 'links;mitte;rechts'"));
             AddMessung(kSheet, 1, 0.0f, "li", {1, 0, 0, 0, 0});
             AddMessung(kSheet, 2, 0.0f, "mi", {2, 0, 0, 0, 0});
             AddMessung(kSheet, 3, 0.05f, "re", {3, 0, 0, 0, 0});
         }},
        {"duplicate",
         [this] {
             AddMessung(kSheet, 1, 0.0f, "li", {1, 0, 0, 0, 0});
             AddMessung(kSheet, 2, 0.0f, "li", {2, 0, 0, 0, 0});
         }},
        {"overflow",
         [this] {
             for (int i = 1; i <= 200; ++i)
                 AddMessung(kSheet, static_cast<float>(i), 0.05f * static_cast<float>(i % 3),
                              "mi", {static_cast<float>(i % 50 + 1), 0, 0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql(QStringLiteral("DELETE FROM Messung"));
        Sql(QStringLiteral("DELETE FROM Messpunkt"));
        Sql(QStringLiteral("UPDATE Lage_zur_Achse SET LZA = 'li;mi;re'"));
        c.fill();
        const int messungen = Count(QStringLiteral("Messung"));
        const int punkte = Count(QStringLiteral("Messpunkt"));
        const QStringList contents = Contents(ReadMessungen());
        ASSERT_TRUE(Store(LoadedRows()));
        EXPECT_EQ(Count(QStringLiteral("Messung")), messungen);
        EXPECT_EQ(Count(QStringLiteral("Messpunkt")), punkte);
        EXPECT_EQ(Contents(ReadMessungen()), contents);
    }
}

TEST_F(AufmassSpeicherTest, AFailingRowLeavesTheFileUnchanged)
{
    for (int i = 1; i <= 5; ++i)
        AddMessung(kSheet, static_cast<float>(i), 0.0f, i % 2 ? "li" : "mi", {1, 0, 0, 0, 0});
    Sql(QStringLiteral("CREATE TRIGGER fail_row BEFORE UPDATE ON Messung WHEN OLD.LfdNr = 4 "
                       "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    std::vector<CMessung> rows = LoadedRows();
    for (CMessung& row : rows)
        row.Schicht1 = 2.0f;
    rows.push_back(MakeMessung(0, 0.2f, "re", {9, 0, 0, 0, 0}));
    const QByteArray bytes = FileBytes();
    const CAufmassblatt blatt = m_blatt;
    EXPECT_FALSE(Store(rows));
    EXPECT_EQ(FileBytes(), bytes);
    EXPECT_FALSE(m_db.m_bModified);
    ASSERT_EQ(m_messages.Shown().size(), 2u);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith(QStringLiteral("DAO error")));
    EXPECT_EQ(m_messages.Texts()[1], kFehler);
    EXPECT_EQ(m_messages.Shown()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_blatt, blatt);
}

TEST_F(AufmassSpeicherTest, AFailedNewSheetStaysNew)
{
    m_db.m_nAufmassblattID = -1;
    FailOn(QStringLiteral("INSERT"), QStringLiteral("Messpunkt"));
    m_blatt = CAufmassblatt();
    m_blatt.Aufmassblatt_ID = -1;
    m_blatt.Bauleistung_ID = kWorkItem;
    m_blatt.Station_Anfang = 0.25f;
    m_blatt.Station_Ende = 0.4f;
    const QString before = Dump();
    EXPECT_FALSE(Store({MakeMessung(0, 0.25f, "li", {1, 0, 0, 0, 0})}, true));
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(m_blatt.Aufmassblatt_ID, -1);
    EXPECT_EQ(m_db.m_nAufmassblattID, -1);
    EXPECT_EQ(m_messages.Texts().back(), kFehler);
}

TEST_F(AufmassSpeicherTest, AStartAboveTheEndIsRefusedAndNothingIsWritten)
{
    AddMessung(kSheet, 1, 0.0f, "li", {1, 0, 0, 0, 0});
    std::vector<CMessung> rows = LoadedRows();
    rows.front().Schicht1 = 2.0f;
    m_blatt.Station_Anfang = 0.15f;
    m_blatt.Station_Ende = 0.1f;
    const QString before = Dump();
    const CAufmassblatt blatt = m_blatt;
    EXPECT_FALSE(Store(rows));
    EXPECT_EQ(Dump(), before);
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(m_blatt, blatt);
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Station-Anfang darf nicht größer als Station-Ende sein!\n")});
    // A sheet of one station is a range.
    m_blatt.Station_Anfang = 0.1f;
    EXPECT_TRUE(Store(rows));
}

TEST_F(AufmassSpeicherTest, PointDataFollowTheirPoint)
{
    AddMessung(kSheet, 1, 0.0f, "li", {1, 0, 0, 0, 0});
    AddMessung(kSheet, 2, 0.05f, "li", {2, 0, 0, 0, 0});
    Sql(QStringLiteral("UPDATE Messpunkt SET Flaeche_DS = 12.5, Bemerkungen = 'Kante' "
                       "WHERE LfdNr = 2"));
    Sql(QStringLiteral("UPDATE Messung SET HoeheDecke = 3.25, LageZurAchse = 1500 WHERE LfdNr = 2"));
    std::vector<CMessung> rows = LoadedRows();
    // A row inserted above the point with the areas.
    CMessung neu = MakeMessung(0, 0.0f, "re", {3, 0, 0, 0, 0});
    neu.m_nLZAIndex = 2;
    rows.insert(rows.begin() + 1, neu);
    ASSERT_TRUE(Store(rows));
    EXPECT_EQ(Value(QStringLiteral("SELECT Flaeche_DS FROM Messpunkt WHERE LfdNr = 3")), 12.5);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Messpunkt WHERE LfdNr = 3 "
                                   "AND LZA = 'li' AND Bemerkungen = 'Kante'")),
              1);
    EXPECT_EQ(Value(QStringLiteral("SELECT HoeheDecke FROM Messung WHERE LfdNr = 3")), 3.25);
    EXPECT_EQ(Value(QStringLiteral("SELECT LageZurAchse FROM Messung WHERE LfdNr = 3")), 1500);
    // The new row at number 2 starts without them.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Messpunkt WHERE LfdNr = 2 AND LZA = 're' "
                                   "AND Flaeche_DS = 0 AND Bemerkungen = ''")),
              1);
    EXPECT_EQ(Value(QStringLiteral("SELECT LageZurAchse FROM Messung WHERE LfdNr = 2")), -99999999);
    EXPECT_TRUE(m_db.m_bModified);
    EXPECT_EQ(Value(QStringLiteral("SELECT geaendert_am FROM Aufmassblatt")), kNow);
}

TEST_F(AufmassSpeicherTest, RunningNumbersStayOneBlockPerSheet)
{
    AddSheet(2, 2, 0.25f, 0.4f);
    for (int i = 1; i <= 3; ++i)
        AddMessung(kSheet, static_cast<float>(i), 0.0f, "li", {static_cast<float>(i), 0, 0, 0, 0});
    AddMessung(2, 4, 0.25f, "li", {7, 0, 0, 0, 0});
    AddMessung(2, 5, 0.3f, "li", {8, 0, 0, 0, 0});
    AddAbrBereich(1, 4, 5);
    AddAbrBereich(2, 2, 4);
    // Growing moves the next sheet up, and the areas over its points with it.
    std::vector<CMessung> rows = LoadedRows();
    rows.push_back(MakeMessung(0, 0.05f, "li", {4, 0, 0, 0, 0}));
    rows.push_back(MakeMessung(0, 0.1f, "li", {5, 0, 0, 0, 0}));
    ASSERT_TRUE(Store(rows));
    EXPECT_EQ(MessungTexts(2), QStringList({"6 0.25 li 7 0 0 0 0|", "7 0.3 li 8 0 0 0 0|"}));
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 7);
    EXPECT_EQ(AbrBereiche(), QStringList({"6-7", "2-6"}));
    // Shrinking removes the surplus numbers with their points; the next
    // sheet closes the gap, and its areas with it.
    rows = LoadedRows();
    rows.resize(2);
    ASSERT_TRUE(Store(rows));
    EXPECT_EQ(MessungTexts(), QStringList({"1 0 li 1 0 0 0 0|", "2 0 li 2 0 0 0 0|"}));
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 4);
    EXPECT_EQ(MessungTexts(2), QStringList({"3 0.25 li 7 0 0 0 0|", "4 0.3 li 8 0 0 0 0|"}));
    EXPECT_EQ(AbrBereiche(), QStringList({"3-4", "2-3"}));
    // A sheet without measurements keeps none.
    ASSERT_TRUE(Store({}));
    EXPECT_TRUE(MessungTexts().isEmpty());
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 2);
    EXPECT_EQ(MessungTexts(2), QStringList({"1 0.25 li 7 0 0 0 0|", "2 0.3 li 8 0 0 0 0|"}));
    EXPECT_EQ(AbrBereiche(), QStringList({"1-2", "1-1"}));
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(AufmassSpeicherTest, NewSheetGetsItsPlaceAndId)
{
    m_db.m_nAufmassblattID = -1;
    m_blatt = CAufmassblatt();
    m_blatt.Aufmassblatt_ID = -1;
    m_blatt.Bauleistung_ID = kWorkItem;
    m_blatt.Station_Anfang = 0.25f;
    m_blatt.Station_Ende = 0.4f;
    ASSERT_TRUE(Store({MakeMessung(0, 0.25f, "li", {1, 0, 0, 0, 0})}, true));
    EXPECT_EQ(m_blatt.Aufmassblatt_ID, 2);
    EXPECT_EQ(m_blatt.LfdNr, 2);
    EXPECT_EQ(m_db.m_nAufmassblattID, 2);
    EXPECT_EQ(MessungTexts(2), QStringList({"1 0.25 li 1 0 0 0 0|"}));
}

} // namespace

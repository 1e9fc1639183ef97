// A line pasted as a row of the sheet is read as typing reads it: its
// position in the scheme's spelling, a position the scheme lacks kept as
// pasted, marked and refused by the store naming its row and column.

#include "core/evaluation/CMessung.h"
#include "core/model/BLObjektList.h"
#include "core/model/StringHelpers.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/AufmassZeilenStationen.h"
#include "core/sheet/AufmassZeilenText.h"
#include "SheetGrid.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace AufmassSpalte;

// A line of all 13 columns from "Station" on, as a spreadsheet copies it.
QString Line(const QString& station, const QString& lage, const QString& wert)
{
    QStringList fields(kAnzahl - 1);
    fields[kStation - 1] = station;
    fields[kLage - 1] = lage;
    fields[kWert1 - 1] = wert;
    return fields.join(QLatin1Char('\t'));
}

class AufmassZeilenTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserDecimalSeparator(QLatin1Char(','));
        m_grid = Fill({});
    }
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    GridCells Fill(std::vector<CMessung> messungen) const
    {
        const AufmassKontext kontext = m_sheet.Kontext();
        return AufmassRaster(kontext).Fill(std::move(messungen), BLObjektList(), 0);
    }

    GridRow Read(const QString& line) const
    {
        const AufmassKontext kontext = m_sheet.Kontext();
        GridRow cells = m_grid.EmptyRow();
        AufmassZeilenText(kontext).Lies(line, cells);
        return cells;
    }

    // Pastes the lines at the row as the row menu does: inserted, read,
    // recomputed, and every row numbered.
    void Paste(int row, const QStringList& lines)
    {
        const AufmassKontext kontext = m_sheet.Kontext();
        std::vector<GridRow> rows;
        for (const QString& line : lines)
            rows.push_back(Read(line));
        AufmassZeilenStationen::InsertRows(m_grid, row, std::move(rows));
        const AufmassZeile zeile(kontext);
        for (int i = 0; i < lines.size(); ++i)
            zeile.RecalcRow(m_grid, row + i);
        AufmassRaster::RenumberRows(m_grid);
    }

    bool Collect(std::vector<CMessung>& zeilen, AufmassZeile::Ablehnung& fehler) const
    {
        const AufmassKontext kontext = m_sheet.Kontext();
        return AufmassZeile(kontext).CollectRows(m_grid, zeilen, fehler);
    }

    SheetGrid m_sheet;
    GridCells m_grid;
};

TEST_F(AufmassZeilenTextTest, APastedPositionIsTakenAsATypedOne)
{
    struct Case
    {
        const char* pasted;
        const char* shown;
        bool marked;
    };
    const Case cases[] = {
        {"li", "li", false},   {"Li", "li", false},      {"MI", "mi", false},
        {" re ", "re", false}, {"", "", false},          {"  ", "", false},
        {"zz", "zz", true},    {"l", "l", true},         {"li ; mi", "li ; mi", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        const GridRow cells = Read(Line(QStringLiteral("0 + 070"), QString::fromUtf8(c.pasted),
                                        QStringLiteral("4,6")));
        EXPECT_EQ(cells[kLage].text, QString::fromUtf8(c.shown));
        EXPECT_EQ(cells[kLage].marked, c.marked);
    }
    // A scheme without positions has none to take.
    m_sheet.lza.clear();
    const GridRow ohneLagen = Read(Line(QStringLiteral("0 + 070"), QStringLiteral("li"), QString()));
    EXPECT_EQ(ohneLagen[kLage].text, QStringLiteral("li"));
    EXPECT_TRUE(ohneLagen[kLage].marked);
}

TEST_F(AufmassZeilenTextTest, TheFieldsGoIntoTheCellsATypistFills)
{
    const GridRow cells = Read(QStringLiteral("0 + 070\tli\t4,56\t\t\tabc\t\t9,9\t9,9\t9,9\t9,9\t9,9\t"
                                              "Riss; 2 m\tmehr"));
    EXPECT_EQ(cells[kNr].text, QString());
    EXPECT_EQ(cells[kStation].text, QStringLiteral("0 + 070"));
    // Values as typed, for the recomputation to read or refuse.
    EXPECT_EQ(cells[kWert1].text, QStringLiteral("4,56"));
    EXPECT_EQ(cells[kWert1 + 3].text, QStringLiteral("abc"));
    for (int column = kFS; column <= kDS; ++column)
        EXPECT_EQ(cells[static_cast<size_t>(column)].text, QString()) << column;
    EXPECT_EQ(cells[kBemerkungen].text, QStringLiteral("Riss; 2 m"));
    const GridRow kurz = Read(QStringLiteral("0 + 070"));
    EXPECT_EQ(kurz[kStation].text, QStringLiteral("0 + 070"));
    EXPECT_EQ(kurz[kLage].text, QString());
    EXPECT_FALSE(kurz[kLage].marked);
}

TEST_F(AufmassZeilenTextTest, APositionTheSchemeLacksRefusesTheStoreByRowAndColumn)
{
    ScriptedMessages messages;
    // Above the pattern's rows of 0 + 100 (row 9).
    Paste(9, {Line(QStringLiteral("0 + 070"), QStringLiteral("zz"), QStringLiteral("4,6")),
              Line(QStringLiteral("0 + 080"), QStringLiteral("Li"), QStringLiteral("4,3"))});
    EXPECT_EQ(m_grid.GetItemText(9, kLage), QStringLiteral("zz"));
    EXPECT_TRUE(m_grid.IsItemMarked(9, kLage));
    EXPECT_EQ(m_grid.GetItemText(10, kLage), QStringLiteral("li"));
    EXPECT_FALSE(m_grid.IsItemMarked(10, kLage));
    std::vector<CMessung> zeilen;
    AufmassZeile::Ablehnung fehler;
    EXPECT_FALSE(Collect(zeilen, fehler));
    EXPECT_EQ(fehler.row, 9);
    EXPECT_EQ(fehler.column, kLage);
    EXPECT_EQ(messages.Texts(),
              QStringList{QString::fromUtf8(
                  "Zeile 7 (Station 0 + 070, zz), Spalte \"Lage zur Achse\": Die Lage zur Achse "
                  "\"zz\" gibt es in der Bauleistung nicht!\nBitte eine Lage zur Achse aus der Liste "
                  "wählen (li ; mi ; re).\nDas Aufmaßblatt wurde nicht gespeichert.")});

    // The user picks a position of the list instead.
    const AufmassKontext kontext = m_sheet.Kontext();
    m_grid.SetItemTextMarked(9, kLage, QStringLiteral("re"));
    AufmassZeile(kontext).RecalcRow(m_grid, 9);
    EXPECT_FALSE(m_grid.IsItemMarked(9, kLage));
    zeilen.clear();
    ASSERT_TRUE(Collect(zeilen, fehler));
    EXPECT_EQ(Contents(zeilen), QStringList({"0.07 re 4.6 0 0 0 0|", "0.08 li 4.3 0 0 0 0|"}));
}

// A scheme without text (one empty position) offers none to choose.
TEST_F(AufmassZeilenTextTest, AWorkItemWithoutPositionsRefusesAPastedOne)
{
    m_sheet.lza = LZAList();
    m_sheet.lza.append(QString());
    m_grid = Fill({});
    ScriptedMessages messages;
    Paste(3, {Line(QStringLiteral("0 + 070"), QStringLiteral("li"), QStringLiteral("4,6"))});
    EXPECT_TRUE(m_grid.IsItemMarked(3, kLage));
    std::vector<CMessung> zeilen;
    AufmassZeile::Ablehnung fehler;
    EXPECT_FALSE(Collect(zeilen, fehler));
    EXPECT_EQ(messages.Texts(),
              QStringList{QString::fromUtf8(
                  "Zeile 1 (Station 0 + 070, li), Spalte \"Lage zur Achse\": Die Lage zur Achse "
                  "\"li\" gibt es in der Bauleistung nicht!\nDie Bauleistung hat keine Lagen zur "
                  "Achse: bitte die Zeile ohne Lage zur Achse eintragen.\nDas Aufmaßblatt wurde "
                  "nicht gespeichert.")});
}

// A stored position the scheme lacks (an archive kept as it was) stays with
// its row; written into another row it is refused like a pasted one, and a
// position the scheme has is taken in the scheme's spelling.
TEST_F(AufmassZeilenTextTest, AStoredPositionTheSchemeLacksStaysWithItsRow)
{
    m_grid = Fill({MakeMessung(1, 0.0f, QStringLiteral("X"), {4.5f, 0, 0, 0, 0})});
    ASSERT_EQ(m_grid.GetItemText(3, kLage), QStringLiteral("X"));
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    zeile.RecalcRow(m_grid, 3);
    EXPECT_FALSE(m_grid.IsItemMarked(3, kLage));
    std::vector<CMessung> zeilen;
    AufmassZeile::Ablehnung fehler;
    ASSERT_TRUE(Collect(zeilen, fehler));
    EXPECT_EQ(Contents(zeilen), QStringList({"0 X 4.5 0 0 0 0|"}));

    // Row 4 is the pattern's first row without a measurement.
    m_grid.SetItemTextMarked(4, kWert1, QStringLiteral("3"));
    m_grid.SetItemTextMarked(4, kLage, QStringLiteral("Re"));
    zeile.RecalcRow(m_grid, 4);
    EXPECT_EQ(m_grid.GetItemText(4, kLage), QStringLiteral("re"));
    EXPECT_FALSE(m_grid.IsItemMarked(4, kLage));
    m_grid.SetItemTextMarked(4, kLage, QStringLiteral("X"));
    zeile.RecalcRow(m_grid, 4);
    EXPECT_TRUE(m_grid.IsItemMarked(4, kLage));
    ScriptedMessages messages;
    zeilen.clear();
    EXPECT_FALSE(Collect(zeilen, fehler));
    EXPECT_EQ(fehler.row, 4);
    EXPECT_EQ(fehler.column, kLage);
}

// A value pasted for a series the sheet does not measure goes nowhere, as
// typing cannot reach its cell; the series measured take theirs. A line with
// values for such series alone makes no measurement.
TEST_F(AufmassZeilenTextTest, ASeriesTheSheetDoesNotMeasureTakesNoPastedValue)
{
    m_sheet.blatt.MessType4 = 0; // series 1 and 2 only
    const QString station = QStringLiteral("0 + 070");
    const std::pair<QString, QStringList> cases[] = {
        {station + QStringLiteral("\tli\t4,4\t12,1\t7,7"), {"0.07 li 4.4 12.1 0 0 0|"}},
        {station + QStringLiteral("\tli\t4,4\t12,1\t7,7\t6,6\t5,5\t\t\t\t\t\tRiss"),
         {"0.07 li 4.4 12.1 0 0 0|Riss"}},
        {station + QStringLiteral("\tli\t\t\t7,7"), {}},
    };
    for (const auto& [line, stored] : cases) {
        SCOPED_TRACE(line.toStdString());
        m_grid = Fill({});
        Paste(9, {line});
        for (int series = 2; series < CAufmassblatt::kSeries; ++series)
            EXPECT_EQ(m_grid.GetItemText(9, kWert1 + series), QString()) << series;
        std::vector<CMessung> zeilen;
        AufmassZeile::Ablehnung fehler;
        ASSERT_TRUE(Collect(zeilen, fehler));
        EXPECT_EQ(Contents(zeilen), stored);
    }
}

// A row of the sheet copied as "Zeile(n) kopieren" writes it (columns 1 to
// 13 of the grid) pastes back as it was.
TEST_F(AufmassZeilenTextTest, ACopiedRowPastesBackUnchanged)
{
    m_grid = Fill({MakeMessung(1, 0.05f, QStringLiteral("mi"), {4.4f, 12.1f, 0, 18.5f, 0}, QStringLiteral("Riss"))});
    const int row = 7;
    ASSERT_EQ(m_grid.GetItemText(row, kWert1), QStringLiteral("4,4"));
    QStringList fields;
    for (int column = kStation; column < kAnzahl; ++column)
        fields.append(m_grid.GetItemText(row, column));
    const QString copied = RowTexts(m_grid).at(row - kKopfzeilen);
    Paste(row + 1, {fields.join(QLatin1Char('\t'))});
    const QStringList rows = RowTexts(m_grid);
    EXPECT_EQ(rows.at(row + 1 - kKopfzeilen).section(QLatin1Char('|'), 1),
              copied.section(QLatin1Char('|'), 1));
    std::vector<CMessung> zeilen;
    AufmassZeile::Ablehnung fehler;
    ASSERT_TRUE(Collect(zeilen, fehler));
    EXPECT_EQ(Contents(zeilen), QStringList({"0.05 mi 4.4 12.1 0 18.5 0|Riss", "0.05 mi 4.4 12.1 0 18.5 0|Riss"}));
}

} // namespace

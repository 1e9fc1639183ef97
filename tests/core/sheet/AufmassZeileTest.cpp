// Reading a grid row as a measurement and recomputing an edited row.

#include "core/model/BLObjektList.h"
#include "core/model/StringHelpers.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassZeile.h"
#include "SheetGrid.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

namespace {

using namespace AufmassSpalte;

// Each test starts from a fresh SheetGrid and from a grid filled with no measurements. The tests
// then type into row 4, whose pattern position is "mi" and whose station is a ditto mark under
// station 0 of row 3.
class AufmassZeileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The comma separator is set before the grid is filled, so that every expected text such
        // as "4,5" is formatted with a comma.
        SetUserDecimalSeparator(QLatin1Char(','));
        const AufmassKontext kontext = m_sheet.Kontext();
        m_grid = AufmassRaster(kontext).Fill({}, BLObjektList(), 0);
    }
    // Resetting to an empty QChar keeps the comma separator from leaking into other test suites.
    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    // Kontext() is read again in each test, so a test that changes m_sheet (for example by
    // clearing lza) changes the scheme for the AufmassZeile it builds afterwards.
    SheetGrid m_sheet;
    GridCells m_grid;
};

// RecalcRow shows a typed value with one decimal, cut off and not rounded: "4,56" and "999,99"
// become "4,5" and "999,9". A point is taken as the separator, so "3.9" shows "3,9". "#" stands
// for a missing value and is read as -1. Both "0" and "" show nothing.
TEST_F(AufmassZeileTest, TypedValuesAreReadAndShownAsStored)
{
    struct Case
    {
        const char* typed;
        const char* shown;
        float value;
    };
    const Case cases[] = {{"4,56", "4,5", 4.5f},   {" 4,2 ", "4,2", 4.2f}, {"3.9", "3,9", 3.9f},
                          {"#", "#", -1.0f},       {"12.34", "12,3", 12.3f}, {"999,99", "999,9", 999.9f},
                          {"0", "", 0.0f},         {"", "", 0.0f}};
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The text goes in marked, so the check below proves that RecalcRow clears the mark once
        // it reads a value.
        m_grid.SetItemTextMarked(4, kWert1, QString::fromUtf8(c.typed));
        zeile.RecalcRow(m_grid, 4);
        EXPECT_EQ(m_grid.GetItemText(4, kWert1), QString::fromUtf8(c.shown));
        EXPECT_FALSE(m_grid.IsItemMarked(4, kWert1));
        CMessung m;
        // Only a value that shows makes the row a measurement.
        EXPECT_EQ(zeile.GetRowMessung(m_grid, 4, m), c.shown[0] != '\0');
        // For "0" and "" GetRowMessung returns false, but Schicht1 is still expected to hold 0.
        EXPECT_FLOAT_EQ(m.Schicht1, c.value);
    }
}

// A text that is no value stays as typed, marked, and the row shows no
// thickness; the corrected value is read and computed again.
TEST_F(AufmassZeileTest, TextThatIsNoValueStaysMarkedAndComputesNothing)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    // Values of 12 and 20 in the other columns keep the row a measurement (checked below),
    // whatever the first column holds.
    m_grid.SetItemTextMarked(4, kWert1 + 1, QStringLiteral("12"));
    m_grid.SetItemTextMarked(4, kWert1 + 3, QStringLiteral("20"));
    // The texts cover a second separator, letters, a thousands point, a sign, a unit, and values
    // of 1000 cm or more, up to one beyond the float range.
    for (const char* typed : {"12,5,3", "abc", "o,5", "#x", "1.234,5", "-4", "4,7 cm", "1000",
                              "99999999", "1e39"}) {
        SCOPED_TRACE(typed);
        m_grid.SetItemTextMarked(4, kWert1, QString::fromUtf8(typed));
        zeile.RecalcRow(m_grid, 4);
        EXPECT_EQ(m_grid.GetItemText(4, kWert1), QString::fromUtf8(typed));
        EXPECT_TRUE(m_grid.IsItemMarked(4, kWert1));
        // An unreadable first value does not mark the row's other, valid value.
        EXPECT_FALSE(m_grid.IsItemMarked(4, kWert1 + 3));
        for (int column = kFS; column <= kDS; ++column)
            EXPECT_EQ(m_grid.GetItemText(4, column), QString()) << column;
        CMessung m;
        // The row stays a measurement because its other values still show.
        EXPECT_TRUE(zeile.GetRowMessung(m_grid, 4, m));
    }
    m_grid.SetItemTextMarked(4, kWert1, QStringLiteral("4,5"));
    zeile.RecalcRow(m_grid, 4);
    EXPECT_FALSE(m_grid.IsItemMarked(4, kWert1));
    EXPECT_EQ(m_grid.GetItemText(4, kDS), QStringLiteral("4,5"));
    // TS1 is 20 − 12 = 8,0, which is the same difference shown in the next test.
    EXPECT_EQ(m_grid.GetItemText(4, kTS1), QStringLiteral("8,0"));
}

TEST_F(AufmassZeileTest, ComputedColumnsAndStationFollowTheRow)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    m_grid.SetItemTextMarked(4, kWert1, QStringLiteral("4,5"));
    m_grid.SetItemTextMarked(4, kWert1 + 1, QStringLiteral("12"));
    m_grid.SetItemTextMarked(4, kWert1 + 3, QStringLiteral("20"));
    // With DS = 4,5, DS+BS = 12 and DS+BS+TS1 = 20, the computed columns are BS = 12 − 4,5 = 7,5
    // and TS1 = 20 − 12 = 8,0.
    zeile.RecalcRow(m_grid, 4);
    EXPECT_EQ(m_grid.GetItemText(4, kDS), QStringLiteral("4,5"));
    EXPECT_EQ(m_grid.GetItemText(4, kBS), QStringLiteral("7,5"));
    EXPECT_EQ(m_grid.GetItemText(4, kTS1), QStringLiteral("8,0"));
    EXPECT_EQ(m_grid.GetItemText(4, kFS), QString());
    CMessung m;
    ASSERT_TRUE(zeile.GetRowMessung(m_grid, 4, m));
    // Row 4 shows a ditto mark: its station is the one above.
    EXPECT_EQ(m_grid.GetItemText(4, kStation), kDitto.toString());
    // The station above, in row 3 of the empty pattern, is 0, so the ditto row reads 0.
    EXPECT_FLOAT_EQ(m.m_fStation, 0.0f);
    EXPECT_EQ(m.m_strLZA, QStringLiteral("mi"));
    EXPECT_FALSE(m_grid.IsItemMarked(4, kStation));

    // A station typed outside the sheet is marked; an empty cell never.
    m_grid.SetItemTextMarked(4, kStation, QStringLiteral("0 + 300"));
    zeile.RecalcRow(m_grid, 4);
    EXPECT_TRUE(m_grid.IsItemMarked(4, kStation));
    m_grid.SetItemTextMarked(4, kStation, QString());
    // Only the stored text carries a station outside the sheet. The shown cell is empty, so no
    // mark is set.
    m_grid.SetItemStoredText(4, kStation, QStringLiteral("0 + 900"));
    zeile.RecalcRow(m_grid, 4);
    EXPECT_FALSE(m_grid.IsItemMarked(4, kStation));
}

TEST_F(AufmassZeileTest, UntouchedStoredValuesComeBackExactly)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassRaster raster(kontext);
    const AufmassZeile zeile(kontext);
    // The first measurement lands in row 3 and the second in row 4. The second has all values 0
    // and only a remark.
    GridCells grid = raster.Fill({MakeMessung(1, 0.0f, "li", {12.34f, -2, 0, 0, 0}),
                                  MakeMessung(2, 0.0f, "mi", {0, 0, 0, 0, 0}, "nur Text")},
                                 BLObjektList(), 0);
    // The cell shows 12,3, cut to one decimal, while the next read returns the exact stored 12.34.
    // This means an untouched cell is read from its stored value, not from its text.
    EXPECT_EQ(grid.GetItemText(3, kWert1), QStringLiteral("12,3"));
    CMessung m;
    ASSERT_TRUE(zeile.GetRowMessung(grid, 3, m));
    EXPECT_FLOAT_EQ(m.Schicht1, 12.34f);
    EXPECT_FLOAT_EQ(m.Schicht2, -2.0f);
    // A measurement without a shown value stays one.
    ASSERT_TRUE(zeile.GetRowMessung(grid, 4, m));
    EXPECT_EQ(m.Bemerkungen, QStringLiteral("nur Text"));
    // Typing another value drops the stored one; the hidden -2 stays while
    // its cell is untouched, but clearing every shown value ends the
    // measurement.
    grid.SetItemTextMarked(3, kWert1, QStringLiteral("5"));
    zeile.RecalcRow(grid, 3);
    ASSERT_TRUE(zeile.GetRowMessung(grid, 3, m));
    EXPECT_FLOAT_EQ(m.Schicht1, 5.0f);
    EXPECT_FLOAT_EQ(m.Schicht2, -2.0f);
    grid.SetItemTextMarked(3, kWert1, QString());
    zeile.RecalcRow(grid, 3);
    EXPECT_FALSE(zeile.GetRowMessung(grid, 3, m));
    // Typing into the row without shown values and clearing it again ends it too.
    grid.SetItemTextMarked(4, kWert1, QStringLiteral("1"));
    zeile.RecalcRow(grid, 4);
    grid.SetItemTextMarked(4, kWert1, QString());
    zeile.RecalcRow(grid, 4);
    EXPECT_FALSE(zeile.GetRowMessung(grid, 4, m));
}

// CollectRows reads every row and stops at the first refusal. It reports that refusal's row and
// column in fehler and shows one exclamation message that ends with the line saying the sheet was
// not stored.
TEST_F(AufmassZeileTest, ARowThatIsNoMeasurementRefusesTheStoreByName)
{
    struct Case
    {
        const char* name;
        int column;
        const char* typed;
        const char* meldung; // empty: the rows are stored
    };
    const Case cases[] = {
        {"letters as station", kStation, "abc",
         "Die Zeile ohne Nr. (li): \"abc\" ist keine gültige Station!"},
        {"station beyond 10,000 km", kStation, "12000",
         "Die Zeile ohne Nr. (li): Die Station \"12000\" ist ungültig!\n"
         "Stationswerte müssen kleiner als 10.000 km sein!"},
        // Whole metres: it would show as 10000 + 000.
        {"station kept as 10,000 km", kStation, "9999,9996",
         "Die Zeile ohne Nr. (li): Die Station \"9999,9996\" ist ungültig!\n"
         "Stationswerte müssen kleiner als 10.000 km sein!"},
        {"1,000 cm", kWert1 + 1, "1000,0",
         "Die Zeile ohne Nr. (Station 0 + 050, li), Spalte \"DS+BS\": Der Messwert \"1000,0\" "
         "ist zu groß!\n"
         "Messwerte müssen kleiner als 1.000 cm sein."},
        // Pasted cells are not recomputed: their text is read as it stands.
        {"pasted letters as value", kWert1 + 1, "12abc",
         "Die Zeile ohne Nr. (Station 0 + 050, li), Spalte \"DS+BS\": Der Messwert \"12abc\" ist "
         "keine Zahl!\n"
         "Bitte eine Zahl kleiner als 1.000 cm oder '#' für einen fehlenden Messwert eintragen."},
        {"negative value", kWert1 + 3, "-4",
         "Die Zeile ohne Nr. (Station 0 + 050, li), Spalte \"DS+BS+TS1\": Der Messwert \"-4\" ist "
         "negativ!\n"
         "Messwerte müssen mindestens 0 und kleiner als 1.000 cm sein."},
        {"999,9 cm", kWert1 + 1, "999,9", ""},
        {"missing value", kWert1 + 1, "#", ""},
        {"remark the files cannot hold", kBemerkungen, "Kern Łódź",
         "Die Zeile ohne Nr. (Station 0 + 050, li): Das Eingabefeld \"Bemerkungen\"\nenthält die "
         "Zeichen \"Ł\" (U+0141) und \"ź\" (U+017A),\ndie die Dateien des Programms (Archiv, CSV) "
         "nicht aufnehmen können.\n\nBitte ersetzen Sie die Zeichen."},
        {"remark the files hold", kBemerkungen, "Müßig 5 €; \"Maß\" Ø „ä“\t\\", ""},
    };
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new ScriptedMessages per case collects only that case's messages, which Texts() and
        // Shown() then expose.
        ScriptedMessages messages;
        // Each case works on a copy, so a text typed in one case never reaches the next.
        GridCells grid = m_grid;
        // Row 3 gets a value so that an accepted case yields exactly two rows: row 3 and the
        // case's row 6. Row 6 is the unnumbered pattern row at 0 + 050, li.
        grid.SetItemTextMarked(3, kWert1, QStringLiteral("4,5"));
        grid.SetItemTextMarked(6, kWert1, QStringLiteral("5"));
        grid.SetItemTextMarked(6, c.column, QString::fromUtf8(c.typed));
        std::vector<CMessung> zeilen;
        AufmassZeile::Ablehnung fehler;
        const bool stored = zeile.CollectRows(grid, zeilen, fehler);
        // An empty meldung means that the rows are stored and no message is shown.
        if (c.meldung[0] == '\0') {
            EXPECT_TRUE(stored);
            EXPECT_EQ(zeilen.size(), 2u);
            EXPECT_TRUE(messages.Shown().empty());
            continue;
        }
        EXPECT_FALSE(stored);
        // Every refusal here names row 6, the only row the case types into.
        EXPECT_EQ(fehler.row, 6);
        EXPECT_EQ(fehler.column, c.column);
        ASSERT_EQ(messages.Texts(),
                  QStringList{QString::fromUtf8(c.meldung)
                              + QString::fromUtf8("\nDas Aufmaßblatt wurde nicht gespeichert.")});
        EXPECT_EQ(messages.Shown()[0].icon, MsgIcon::Exclamation);
    }
}

// A typed station is kept in whole metres, as the sheet shows it again.
TEST_F(AufmassZeileTest, ATypedStationIsStoredInWholeMetres)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    GridCells grid = m_grid;
    grid.SetItemTextMarked(6, kStation, QStringLiteral("0,0505"));
    grid.SetItemTextMarked(6, kWert1, QStringLiteral("5"));
    CMessung m;
    ASSERT_TRUE(zeile.GetRowMessung(grid, 6, m));
    // An exact comparison is used: the rounded station must equal 0.051f bit for bit.
    EXPECT_EQ(m.m_fStation, 0.051f);
    EXPECT_EQ(kontext.notation.FormatStation(m.m_fStation), QStringLiteral("0 + 051"));
    // Once the cell is left it shows that station; whole metres stay as typed.
    zeile.RecalcRow(grid, 6);
    EXPECT_EQ(grid.GetItemText(6, kStation), QStringLiteral("0 + 051"));
    grid.SetItemTextMarked(6, kStation, QStringLiteral("0,05"));
    zeile.RecalcRow(grid, 6);
    // "0,05" is already whole metres, so RecalcRow leaves the typed text as it is.
    EXPECT_EQ(grid.GetItemText(6, kStation), QStringLiteral("0,05"));
}

// A refusal names the row by the number its "Nr." column shows, which after
// the load is the stored running number, not the row's place in the grid;
// a row that shows no number is named as such, by station and position.
TEST_F(AufmassZeileTest, ARefusalNamesTheRowByTheNumberItShows)
{
    // Stations 0 to 0 + 150, the second measurement at 0 + 150, mi right
    // below the first: the "Nr." column reads 1..7, 10, 14, 16, 8, 11, 9.
    const float nummern[] = {1, 2, 3, 4, 5, 6, 7, 10, 14, 16, 8, 11, 9};
    const char* lagen[] = {"li", "mi", "re"};
    std::vector<CMessung> messungen;
    for (int i = 0; i < 13; ++i) {
        // Entries 10 and 11 share place 10, that is station 10 / 3 = 3 × 0.05 = 0.15 and position
        // lagen[1] = "mi". Entry 12 takes place 11 (0 + 150, re). So grid row 13 shows "8", row 14
        // shows "11" and row 15 shows "9".
        const int platz = i < 11 ? i : i - 1;
        messungen.push_back(MakeMessung(nummern[i], 0.05f * static_cast<float>(platz / 3),
                                        lagen[platz % 3], {4.5f, 0, 0, 0, 0}));
    }
    const AufmassKontext kontext = m_sheet.Kontext();
    const GridCells geladen = AufmassRaster(kontext).Fill(messungen, BLObjektList(), 0);
    QStringList nr;
    // These are the "Nr." texts of the 13 loaded rows, starting at the first row after the header
    // rows.
    for (int row = kKopfzeilen; row < kKopfzeilen + 13; ++row)
        nr.append(geladen.GetItemText(row, kNr));
    ASSERT_EQ(nr.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,7,10,14,16,8,11,9"));
    ASSERT_EQ(geladen.GetItemText(14, kNr), QStringLiteral("11"));
    ASSERT_EQ(geladen.GetItemText(16, kNr), QString()) << "0 + 200, li: a row of the pattern";

    struct Case
    {
        const char* name;
        int row;
        int column;
        const char* typed;
        // After RenumberRows, row 13 shows 13 − 3 + 1 = 11, which is the number the renumbered
        // case expects.
        bool renumbered; // after a row command every row shows its place
        const char* meldung;
    };
    const Case cases[] = {
        {"the row numbered 8", 13, kWert1, "abc", false,
         "Zeile 8 (Station 0 + 150, mi), Spalte \"DS\": Der Messwert \"abc\" ist keine Zahl!\n"
         "Bitte eine Zahl kleiner als 1.000 cm oder '#' für einen fehlenden Messwert eintragen."},
        {"its station", 13, kStation, "abc", false,
         "Zeile 8: \"abc\" ist keine gültige Station!"},
        {"a row of the pattern", 16, kWert1, "abc", false,
         "Die Zeile ohne Nr. (Station 0 + 200, li), Spalte \"DS\": Der Messwert \"abc\" ist keine "
         "Zahl!\nBitte eine Zahl kleiner als 1.000 cm oder '#' für einen fehlenden Messwert "
         "eintragen."},
        {"its station", 16, kStation, "abc", false,
         "Die Zeile ohne Nr. (li): \"abc\" ist keine gültige Station!"},
        {"the row numbered 8, renumbered", 13, kWert1, "abc", true,
         "Zeile 11 (Station 0 + 150, mi), Spalte \"DS\": Der Messwert \"abc\" ist keine Zahl!\n"
         "Bitte eine Zahl kleiner als 1.000 cm oder '#' für einen fehlenden Messwert eintragen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessages messages;
        GridCells grid = geladen;
        if (c.renumbered)
            AufmassRaster::RenumberRows(grid);
        // A value is put in first so the row is a measurement. When the case's column is kWert1,
        // the bad text replaces it.
        grid.SetItemTextMarked(c.row, kWert1, QStringLiteral("3"));
        grid.SetItemTextMarked(c.row, c.column, QString::fromUtf8(c.typed));
        std::vector<CMessung> zeilen;
        AufmassZeile::Ablehnung fehler;
        // When the station itself is refused, the message names the row without its station. A
        // numbered row is named by its number alone.
        EXPECT_FALSE(AufmassZeile(kontext).CollectRows(grid, zeilen, fehler));
        EXPECT_EQ(fehler.row, c.row);
        EXPECT_EQ(messages.Texts(),
                  QStringList{QString::fromUtf8(c.meldung)
                              + QString::fromUtf8("\nDas Aufmaßblatt wurde nicht gespeichert.")});
    }
}

// A value in a row without a position (a spare row below the pattern) is
// refused by the row and the station it stands for; a scheme without
// positions needs none.
TEST_F(AufmassZeileTest, AMeasurementWithoutAPositionIsRefused)
{
    // The first row with neither a station nor a position text is the spare row below the pattern.
    int spare = kKopfzeilen;
    while (!m_grid.GetItemText(spare, kStation).isEmpty() || !m_grid.GetItemText(spare, kLage).isEmpty())
        ++spare;
    m_grid.SetItemTextMarked(spare, kWert1, QStringLiteral("3"));
    {
        ScriptedMessages messages;
        const AufmassKontext kontext = m_sheet.Kontext();
        std::vector<CMessung> zeilen;
        AufmassZeile::Ablehnung fehler;
        EXPECT_FALSE(AufmassZeile(kontext).CollectRows(m_grid, zeilen, fehler));
        EXPECT_EQ(fehler.row, spare);
        // The refusal points to the position column, where the user has to choose a value.
        EXPECT_EQ(fehler.column, kLage);
        EXPECT_EQ(messages.Texts(),
                  QStringList{QString::fromUtf8("Die Zeile ohne Nr. (Station 0 + 200): Die Zeile hat "
                                                "Messwerte, aber keine Lage zur Achse!\nBitte eine "
                                                "Lage zur Achse wählen.\nDas Aufmaßblatt wurde nicht "
                                                "gespeichert.")});
    }
    // The first ScriptedMessages ended with its block, so this one starts empty.
    ScriptedMessages messages;
    // Clearing lza gives a scheme without positions. The same spare row is then accepted at
    // station 0.2 km, the station of 0 + 200.
    m_sheet.lza.clear();
    const AufmassKontext ohneLagen = m_sheet.Kontext();
    std::vector<CMessung> zeilen;
    AufmassZeile::Ablehnung fehler;
    EXPECT_TRUE(AufmassZeile(ohneLagen).CollectRows(m_grid, zeilen, fehler));
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_FLOAT_EQ(zeilen[0].m_fStation, 0.2f);
    EXPECT_TRUE(messages.Shown().empty());
}

// A remark with a character the program's files cannot hold is marked as
// soon as it is typed or loaded, and no longer once it is corrected.
TEST_F(AufmassZeileTest, ARemarkTheFilesCannotHoldIsMarked)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    m_grid.SetItemTextMarked(4, kWert1, QStringLiteral("3"));
    for (const auto& [typed, marked] :
         {std::pair{"Riss ≤ 2 mm", true}, std::pair{"Riss 2 mm €", false}}) {
        SCOPED_TRACE(typed);
        m_grid.SetItemTextMarked(4, kBemerkungen, QString::fromUtf8(typed));
        zeile.RecalcRow(m_grid, 4);
        EXPECT_EQ(m_grid.GetItemText(4, kBemerkungen), QString::fromUtf8(typed));
        EXPECT_EQ(m_grid.IsItemMarked(4, kBemerkungen), marked);
        EXPECT_EQ(m_grid.GetItemText(4, kDS), QStringLiteral("3,0"));
    }
    const GridCells geladen = AufmassRaster(kontext).Fill(
        {MakeMessung(1, 0.0f, QStringLiteral("li"), {4.5f, 0, 0, 0, 0}, QString::fromUtf8("中")),
         MakeMessung(2, 0.0f, QStringLiteral("mi"), {4.5f, 0, 0, 0, 0}, QString::fromUtf8("Maß"))},
        BLObjektList(), 0);
    // The first loaded row, with "中" in its remark, is marked by Fill itself, before any
    // RecalcRow.
    EXPECT_TRUE(geladen.IsItemMarked(kKopfzeilen, kBemerkungen));
    EXPECT_FALSE(geladen.IsItemMarked(kKopfzeilen + 1, kBemerkungen));
}

TEST_F(AufmassZeileTest, AValueOf1000CmOrMoreStaysAsTyped)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    // These texts are at or above the 1000 cm limit, so RecalcRow does not reformat them and the
    // text stays as typed.
    for (const char* typed : {"99999999", "1000", "1e39"}) {
        m_grid.SetItemTextMarked(4, kWert1, QString::fromLatin1(typed));
        zeile.RecalcRow(m_grid, 4);
        EXPECT_EQ(m_grid.GetItemText(4, kWert1), QString::fromLatin1(typed));
    }
}

TEST_F(AufmassZeileTest, ObjectRowsAreNoMeasurements)
{
    const AufmassKontext kontext = m_sheet.Kontext();
    const AufmassZeile zeile(kontext);
    // The object mark in the "Nr." column turns row 5 into an object row. Its value is then not
    // read as a measurement.
    m_grid.SetItemStoredText(5, kNr, kObjektMarke.toString());
    m_grid.SetItemTextMarked(5, kWert1, QStringLiteral("3"));
    CMessung m;
    EXPECT_FALSE(zeile.GetRowMessung(m_grid, 5, m));
    // UpdateRowStates is what makes the value and station cells of the object row read-only.
    zeile.UpdateRowStates(m_grid, 5);
    EXPECT_TRUE(m_grid.IsItemReadOnly(5, kWert1));
    EXPECT_TRUE(m_grid.IsItemReadOnly(5, kStation));
}

} // namespace

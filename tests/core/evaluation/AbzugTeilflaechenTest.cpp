/*
 * Tests the editor for partial deduction areas against a real evaluation fixture and its database.
 * Each test stores a deduction record and opens the editor over the fixture's rows. It then edits
 * slot areas, row cells or the general area, and checks the shown texts, the checks before leaving
 * and what Speichern writes. The fixture must evaluate before a record is stored. Open must be
 * called again after the record or points change, so the editor starts from them afresh. Messages
 * raised during a test are gathered in m_messages, so a test can compare their texts or require
 * that there are none.
 */
#include "core/evaluation/AbzugTeilflaechen.h"

#include "core/evaluation/AbzugDaten.h"
#include "core/evaluation/AbzugZeilen.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/model/CAbrBereich.h"
#include "core/workitem/AbrBereichZeilen.h"
#include "support/ScriptedMessages.h"
#include "support/TableDump.h"
#include "AuswertungFixture.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The fixture's deduction rows: point 2 short in the surface course (row 0),
// point 3 short in the binder course (row 1). Five surface values in all.
class AbzugTeilflaechenTest : public ::testing::Test
{
protected:
    // Evaluates first so the deduction rows exist. It then chooses the surface slot for single
    // values and sets a surface total of 100 m², the figure that computed areas divide by the
    // point count.
    void SetUp() override
    {
        m_f.Evaluate();
        CAbzugsberechnung& abzug = m_f.m_a.m_Abzug;
        abzug.Bauleistung_ID = AuswertungFixture::kBL;
        abzug.m_bEinzel[kSlotDS] = true;
        abzug.Flaeche_DS = 100.0f;
    }

    // ASSERT_TRUE inside a helper returns only from the helper, not from the calling test.
    void Store() { ASSERT_TRUE(m_f.m_db.AddAbzugsberechnung(m_f.m_a.m_Abzug)); }

    // Reads the stored point, overwrites one of its six area fields and writes it back. The
    // pointer array holds the fields in slot order (base course 1, binder, surface, Decke, total,
    // base course 2), so the slot index picks the field.
    void SetPointArea(float lfdNr, double flaeche, int slot = kSlotDS)
    {
        CMesspunkt punkt;
        punkt.Bauleistung_ID = AuswertungFixture::kBL;
        punkt.LfdNr = lfdNr;
        ASSERT_TRUE(m_f.m_db.GetMesspunkt(punkt));
        double* const flaechen[] = {&punkt.Flaeche_TS,    &punkt.Flaeche_BS,     &punkt.Flaeche_DS,
                                    &punkt.Flaeche_Decke, &punkt.Flaeche_Gesamt, &punkt.Flaeche_TS2};
        *flaechen[slot] = flaeche;
        ASSERT_TRUE(m_f.m_db.UpdateMesspunkt(punkt));
    }

    // Reads an area back from the database rather than from the editor, to check what Speichern
    // wrote; EXPECT_TRUE lets the test go on if the point is not found.
    double PointArea(float lfdNr, int slot)
    {
        CMesspunkt punkt;
        punkt.Bauleistung_ID = AuswertungFixture::kBL;
        punkt.LfdNr = lfdNr;
        EXPECT_TRUE(m_f.m_db.GetMesspunkt(punkt));
        const double flaechen[] = {punkt.Flaeche_TS,    punkt.Flaeche_BS,     punkt.Flaeche_DS,
                                   punkt.Flaeche_Decke, punkt.Flaeche_Gesamt, punkt.Flaeche_TS2};
        return flaechen[slot];
    }

    // Reopens the one shared editor, so each call starts from the current record and points rather
    // than from earlier edits.
    AbzugTeilflaechen& Open()
    {
        m_t.Open();
        return m_t;
    }

    ScriptedMessages m_messages;
    AuswertungFixture m_f;
    AbzugZeilen m_zeilen;
    // Members are built in declaration order, so the database, evaluation and row list this editor
    // is bound to exist before it and are destroyed after it.
    AbzugTeilflaechen m_t{m_f.m_db, m_f.m_a, m_zeilen};
};

TEST_F(AbzugTeilflaechenTest, ARowAreaOfZeroIsMissing)
{
    Store();
    AbzugTeilflaechen& t = Open();
    ASSERT_FALSE(t.IsUebersprungen());
    ASSERT_EQ(t.GetZeilenCount(), 2);
    // Only points 2 and 3 have deduction rows; row 0 is point 2.
    EXPECT_EQ(t.GetLfdNr(0), "2");
    // The point stores no area: its "0.00" is no area and must be given.
    EXPECT_TRUE(t.HasZelle(0, kSlotDS));
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "");
    // Both outputs start at -1 so the test shows that Pruefe writes the row and slot of the first
    // missing area.
    int zeile = -1;
    int slot = -1;
    EXPECT_EQ(t.Pruefe(zeile, slot), AbzugTeilflaechen::Pruefung::FlaecheFehlt);
    EXPECT_EQ(zeile, 0);
    EXPECT_EQ(slot, kSlotDS);
}

// Under the built-in ZTV Asphalt a new deduction takes its binder course
// without a single-value or mean-value deduction, whatever the defaults say
// (its total area is not asked for there); an own
// regulation takes the defaults. A binder course chosen and stored shows
// chosen with its areas, and is stored so again.
TEST_F(AbzugTeilflaechenTest, UnderZtvAsphaltOnlyANewBinderStartsUnchosen)
{
    // All stored defaults are switched on, so an unchosen binder below can only come from the
    // regulation.
    std::fill(std::begin(m_f.m_db.m_bEinzel), std::end(m_f.m_db.m_bEinzel), true);
    std::fill(std::begin(m_f.m_db.m_bMittel), std::end(m_f.m_db.m_bMittel), true);
    CAbzugsberechnung& abzug = m_f.m_a.m_Abzug;
    ApplyAbzugDefaults(m_f.m_db, m_f.m_a, abzug);
    EXPECT_FALSE(abzug.m_bEinzel[kSlotBS]);
    EXPECT_TRUE(abzug.m_bEinzel[kSlotDS]);
    EXPECT_FALSE(abzug.m_bMittel[kSlotBS]);
    EXPECT_TRUE(abzug.m_bMittel[kSlotDS]);
    Store();
    {
        AbzugTeilflaechen& t = Open();
        EXPECT_TRUE(t.IsMoeglich(kSlotBS));
        EXPECT_FALSE(t.IsGewaehlt(kSlotBS));
        // Row 1 is point 3, the binder's row; an unchosen slot's cell is neither editable nor
        // filled.
        EXPECT_FALSE(t.IsZelleEditierbar(1, kSlotBS));
        EXPECT_EQ(t.GetZelle(1, kSlotBS), "");
    }

    // The binder is chosen and given 62.5 both on the record and on point 3, then the editor is
    // reopened.
    abzug.m_bEinzel[kSlotBS] = true;
    abzug.Teilflaeche_BS = 62.5;
    ASSERT_TRUE(m_f.m_db.UpdateAbzugsberechnung(abzug));
    SetPointArea(3, 62.5f, kSlotBS);
    AbzugTeilflaechen& t = Open();
    EXPECT_TRUE(t.IsGewaehlt(kSlotBS));
    EXPECT_EQ(t.GetSlotFlaeche(kSlotBS), "62.50");
    EXPECT_TRUE(t.IsZelleEditierbar(1, kSlotBS));
    EXPECT_EQ(t.GetZelle(1, kSlotBS), "62.50");
    ASSERT_TRUE(t.Speichern());
    CAbzugsberechnung gelesen;
    gelesen.Bauleistung_ID = AuswertungFixture::kBL;
    ASSERT_TRUE(m_f.m_db.GetAbzugsberechnung(gelesen));
    EXPECT_TRUE(gelesen.m_bEinzel[kSlotBS]);
    EXPECT_EQ(gelesen.Teilflaeche_BS, 62.5);
    EXPECT_EQ(PointArea(3, kSlotBS), 62.5);

    // Switches the regulation to an own definition; a fresh record then takes the all-true
    // defaults for the binder too.
    m_f.m_db.m_db.Execute(QStringLiteral("UPDATE ZTV_Asphalt SET eigene_Def = 1"));
    CAbzugsberechnung eigene;
    ApplyAbzugDefaults(m_f.m_db, m_f.m_a, eigene);
    EXPECT_TRUE(eigene.m_bEinzel[kSlotBS]);
    EXPECT_TRUE(eigene.m_bMittel[kSlotBS]);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(AbzugTeilflaechenTest, ComputedModeKeepsStoredAreasOnOpening)
{
    CAbzugsberechnung& abzug = m_f.m_a.m_Abzug;
    abzug.Teilflaeche_berechnen = true;
    abzug.Teilflaeche_DS = 12.5f;
    Store();
    // Point 2 gets an area that differs from 100 / 5, so kept areas can be told apart from
    // computed ones.
    SetPointArea(2, 7.5f);
    AbzugTeilflaechen& t = Open();
    EXPECT_EQ(t.GetAnzahl(kSlotDS), "5");
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "12.50");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "7.50");
    // Switching the mode computes afresh: 100 m² / 5 points.
    t.SetErrechnet(false);
    EXPECT_EQ(t.GetAnzahl(kSlotDS), "");
    // Returning to computed mode also overwrites the point's own 7.50 in row 0.
    t.SetErrechnet(true);
    EXPECT_EQ(t.GetAnzahl(kSlotDS), "5");
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "20.00");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "20.00");
}

TEST_F(AbzugTeilflaechenTest, MissingRowAreasAreFilledOnOpening)
{
    CAbzugsberechnung& abzug = m_f.m_a.m_Abzug;
    abzug.Teilflaeche_DS = 15.0f;
    Store();
    // Typed mode: the slot's stored area.
    EXPECT_EQ(Open().GetZelle(0, kSlotDS), "15.00");
    // Computed mode: total area / points of the slot.
    m_f.m_a.m_Abzug.Teilflaeche_berechnen = true;
    EXPECT_EQ(Open().GetZelle(0, kSlotDS), "20.00");
}

// An area an older file stored below a cent shows 0.00: it is no area,
// as one typed so would be.
TEST_F(AbzugTeilflaechenTest, StoredAreasThatShowAsZeroAreNone)
{
    CAbzugsberechnung& abzug = m_f.m_a.m_Abzug;
    // 0.004 rounds to 0.00 at two places, so the slot and its cell both show empty.
    abzug.Teilflaeche_DS = 0.004;
    Store();
    {
        AbzugTeilflaechen& t = Open();
        EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "");
        EXPECT_EQ(t.GetZelle(0, kSlotDS), "");
    }
    // Computed mode: a slot total of 0.001 m² is none, the lot's total counts.
    abzug.Teilflaeche_berechnen = true;
    abzug.Teilflaeche_DS = 0.0;
    // 0.001 is below a cent as well, so the lot's 100 m² is divided by the 5 points: 20.00.
    abzug.Flaeche_DS = 0.001;
    abzug.Flaeche_GesamtesLos = 100.0;
    EXPECT_EQ(Open().GetSlotFlaeche(kSlotDS), "20.00");
}

TEST_F(AbzugTeilflaechenTest, ChoosingASlotInTypedModeTakesTheGeneralArea)
{
    m_f.m_a.m_Abzug.Teilflaeche_GesamtesLos = 30.0f;
    Store();
    AbzugTeilflaechen& t = Open();
    EXPECT_EQ(t.GetFlaeche(), "30.00");
    // Unchoosing a slot empties both its area and its cells.
    t.SetGewaehlt(kSlotDS, false);
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "");
    // Choosing a slot in typed mode gives it the general area of 30.
    t.SetGewaehlt(kSlotDS, true);
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "30.00");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "30.00");
    // The binder has a cell only in row 1, point 3.
    t.SetGewaehlt(kSlotBS, true);
    EXPECT_EQ(t.GetZelle(1, kSlotBS), "30.00");
}

TEST_F(AbzugTeilflaechenTest, TypedAreasFollowTheAreaTheyShowed)
{
    m_f.m_a.m_Abzug.Teilflaeche_GesamtesLos = 30.0f;
    Store();
    AbzugTeilflaechen& t = Open();
    t.SetGewaehlt(kSlotBS, true);
    // Row 1 is typed by hand, so a later change of the general area must leave it alone.
    ASSERT_TRUE(t.SetZelle(1, kSlotBS, "12"));
    // The comma is read as the decimal separator. The slot and cell that showed the old 30.00 take
    // the new value.
    t.SetFlaeche("40,5");
    EXPECT_EQ(t.GetFlaeche(), "40.50");
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "40.50");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "40.50");
    EXPECT_EQ(t.GetZelle(1, kSlotBS), "12.00"); // typed by hand
    // A general area of 0 is no area and is not taken; the last value stays.
    t.SetFlaeche("0");
    EXPECT_EQ(t.GetFlaeche(), "40.50");
    t.SetSlotFlaeche(kSlotDS, "0");
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "");
    // Read exactly as typed: 12.345 is a tie of the typed decimal.
    t.SetSlotFlaeche(kSlotDS, "12,345");
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "12.35");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "12.35");
}

TEST_F(AbzugTeilflaechenTest, AFigureTypedAfterARefusedTextReachesTheCellsOfTheAreaBefore)
{
    m_f.m_a.m_Abzug.Teilflaeche_GesamtesLos = 30.0f;
    Store();
    AbzugTeilflaechen& t = Open();
    // Neither a word nor 1e39 is taken as an area.
    t.SetFlaeche("zehn");
    t.SetFlaeche("1e39");
    // The slot and its cell still follow the general area they showed before the refused texts, so
    // 40 reaches them.
    t.SetFlaeche("40");
    EXPECT_EQ(t.GetFlaeche(), "40.00");
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "40.00");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "40.00");
    // A lone minus is refused the same way before 7 is typed.
    t.SetSlotFlaeche(kSlotDS, "-");
    t.SetSlotFlaeche(kSlotDS, "7");
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "7.00");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "7.00");
}

TEST_F(AbzugTeilflaechenTest, ACellTakesAnAreaAboveZeroAndKeepsWhatIsNoArea)
{
    m_f.m_a.m_Abzug.Teilflaeche_DS = 15.0f;
    Store();
    AbzugTeilflaechen& t = Open();
    // Zero and empty text are no area. They are refused, and the cell keeps 15.00.
    for (const char* kein : {"0", ""}) {
        EXPECT_FALSE(t.SetZelle(0, kSlotDS, kein)) << kein;
        EXPECT_EQ(t.GetZelle(0, kSlotDS), "15.00") << kein;
    }
    // Kept as typed, for the check before leaving to refuse by name.
    for (const char* falsch : {"-3", "abc", "1e39"}) {
        EXPECT_TRUE(t.SetZelle(0, kSlotDS, falsch)) << falsch;
        EXPECT_EQ(t.GetZelle(0, kSlotDS), falsch) << falsch;
    }
    // A valid figure is taken and shown at two places.
    EXPECT_TRUE(t.SetZelle(0, kSlotDS, "5,5"));
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "5.50");
    EXPECT_FALSE(t.SetZelle(1, kSlotBS, "5")); // binder not chosen
}

TEST_F(AbzugTeilflaechenTest, AnAreaThatIsNoFigureIsRefusedByNameAndNothingIsWritten)
{
    m_f.m_a.m_Abzug.Teilflaeche_DS = 15.0f;
    Store();
    // Snapshot of the point table, to prove that a refused check writes nothing.
    const QStringList vorher = DumpTable(m_f.m_db.m_db, QStringLiteral("Messpunkt"), QStringLiteral("LfdNr"));
    const struct
    {
        const char* text;
        int zeile; // -1: the slot's area
        const char* meldung;
    } cases[] = {
        {"abc", 0, "Das Eingabefeld \"Teilfläche Deckschicht, LfdNr 2\" enthält keine gültige Zahl!\n"},
        {"-3", 0, "Der Wert im Eingabefeld \"Teilfläche Deckschicht, LfdNr 2\" muss mindestens 0 und "
                  "kleiner als 10.000.000 m² sein!\n"},
        {"50005000", 0, "Der Wert im Eingabefeld \"Teilfläche Deckschicht, LfdNr 2\" muss mindestens 0 und "
                        "kleiner als 10.000.000 m² sein!\n"},
        {"1e39", -1, "Das Eingabefeld \"zug. Teilfläche Deckschicht\" enthält keine gültige Zahl!\n"},
    };
    // Each case reopens the editor, so no invalid text carries over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_messages.Clear();
        AbzugTeilflaechen& t = Open();
        if (c.zeile < 0)
            t.SetSlotFlaeche(kSlotDS, QString::fromLatin1(c.text));
        else
            ASSERT_TRUE(t.SetZelle(c.zeile, kSlotDS, QString::fromLatin1(c.text)));
        AbzugTeilflaechen::Feld feld;
        EXPECT_FALSE(t.PruefeZahlen(feld));
        EXPECT_EQ(feld.zeile, c.zeile);
        EXPECT_EQ(feld.slot, kSlotDS);
        EXPECT_FALSE(t.Speichern());
        // The same message appears twice, one for PruefeZahlen and one for Speichern.
        EXPECT_EQ(m_messages.Texts(), QStringList(2, QString::fromUtf8(c.meldung)));
        EXPECT_EQ(DumpTable(m_f.m_db.m_db, QStringLiteral("Messpunkt"), QStringLiteral("LfdNr")), vorher);
    }
    AbzugTeilflaechen& t = Open();
    // The general area keeps an invalid text as typed. Its field reports slot -1, and the message
    // names no layer.
    t.SetFlaeche(QStringLiteral("zehn"));
    EXPECT_EQ(t.GetFlaeche(), "zehn");
    AbzugTeilflaechen::Feld feld;
    m_messages.Clear();
    EXPECT_FALSE(t.PruefeZahlen(feld));
    EXPECT_EQ(feld.slot, -1);
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Das Eingabefeld \"zug. Teilfläche\" enthält keine gültige Zahl!\n")});
}

TEST_F(AbzugTeilflaechenTest, NoSlotChosenIsRefused)
{
    // Every single-value choice is off except surface, so unchoosing surface leaves no slot.
    m_f.m_a.m_Abzug.m_bEinzel.fill(false);
    m_f.m_a.m_Abzug.m_bEinzel[kSlotDS] = true;
    Store();
    AbzugTeilflaechen& t = Open();
    t.SetGewaehlt(kSlotDS, false);
    int zeile = 0;
    int slot = 0;
    EXPECT_EQ(t.Pruefe(zeile, slot), AbzugTeilflaechen::Pruefung::KeineSchicht);
    // The total slot alone lets the check pass.
    t.SetGewaehlt(kSlotGesamt, true);
    EXPECT_EQ(t.Pruefe(zeile, slot), AbzugTeilflaechen::Pruefung::Ok);
}

TEST_F(AbzugTeilflaechenTest, SkippedWithoutRowsBelowALimit)
{
    // Target thicknesses are lowered and the evaluation runs again, so the rows are rebuilt
    // against the new limits before the editor opens.
    for (float* soll : {&m_f.m_bl.Soll_Deckschicht, &m_f.m_bl.Soll_Abi1})
        *soll = 3.0f;
    m_f.m_bl.Soll_Tragschicht = 7.0f;
    m_f.m_bl.Soll_Tragschicht2 = 7.0f;
    m_f.Evaluate();
    Store();
    EXPECT_TRUE(Open().IsUebersprungen());
}

TEST_F(AbzugTeilflaechenTest, LeavingStoresRecordDefaultsAndPoints)
{
    Store();
    AbzugTeilflaechen& t = Open();
    ASSERT_TRUE(t.SetZelle(0, kSlotDS, "8"));
    t.SetSlotFlaeche(kSlotDS, "9");
    // Cleared by hand so the test sees whether Speichern marks the file modified.
    m_f.m_db.m_bModified = false;
    ASSERT_TRUE(t.Speichern());
    EXPECT_TRUE(m_f.m_db.m_bModified);
    CAbzugsberechnung gelesen;
    gelesen.Bauleistung_ID = AuswertungFixture::kBL;
    ASSERT_TRUE(m_f.m_db.GetAbzugsberechnung(gelesen));
    EXPECT_EQ(gelesen.Teilflaeche_DS, 9.0f);
    EXPECT_TRUE(gelesen.m_bEinzel[kSlotDS]);
    EXPECT_FALSE(gelesen.m_bEinzel[kSlotBS]);
    // Leaving also stores the slot choices as the database defaults.
    EXPECT_TRUE(m_f.m_db.m_Standard.Einzel_DS);
    EXPECT_FALSE(m_f.m_db.m_Standard.Einzel_BS);
    EXPECT_EQ(PointArea(2, kSlotDS), 8.0f);
    // Stored again unchanged, nothing is written.
    m_f.m_db.m_bModified = false;
    ASSERT_TRUE(t.Speichern());
    EXPECT_FALSE(m_f.m_db.m_bModified);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(AbzugTeilflaechenTest, AFailedPointWriteLeavesTheFileUnchanged)
{
    Store();
    // A trigger aborts any update of point 3, the binder point of row 1, so the save fails partway
    // through the point writes.
    m_f.m_db.m_db.Execute(QStringLiteral("CREATE TRIGGER gesperrt BEFORE UPDATE ON Messpunkt "
                                         "WHEN NEW.LfdNr = 3 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    AbzugTeilflaechen& t = Open();
    t.SetGewaehlt(kSlotBS, true);
    ASSERT_TRUE(t.SetZelle(0, kSlotDS, "8"));
    ASSERT_TRUE(t.SetZelle(1, kSlotBS, "6"));
    m_f.m_db.m_bModified = false;
    // The file's bytes before leaving, to show that the failed save leaves the file on disk as it
    // was.
    QFile datei(m_f.m_file.Path());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    EXPECT_FALSE(t.Speichern());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
    EXPECT_FALSE(m_f.m_db.m_bModified);
    // Neither the defaults nor point 2's new area of 8 remain, so the earlier writes are undone
    // along with the failed one.
    EXPECT_FALSE(m_f.m_db.m_bEinzel[kSlotBS]);
    EXPECT_FALSE(m_f.m_db.m_Standard.Einzel_BS);
    EXPECT_EQ(PointArea(2, kSlotDS), 0.0f);
    ASSERT_EQ(m_messages.Texts().size(), 1);
    // The only message carries the trigger's abort text.
    EXPECT_TRUE(m_messages.Texts()[0].contains("gesperrt"));
}

} // namespace

TEST_F(AbzugTeilflaechenTest, ComputedCountIsTheRangeCountTheAreaIsDividedBy)
{
    Store();
    // A billing area of the first rows: its total area belongs to their
    // points, not to all five surface values of the work item.
    m_f.m_a.SelectRange(0, 2);
    // Selecting rows 0 to 2 leaves two surface values, so computed mode divides 100 m² by 2 to
    // give 50.00.
    ASSERT_EQ(m_f.m_a.m_nAnzahl[kSlotDS], 2);
    AbzugTeilflaechen& t = Open();
    t.SetErrechnet(true);
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "50.00");
    EXPECT_EQ(t.GetAnzahl(kSlotDS), "2");
}

// Computed areas divide the total by the points of the evaluated range. A
// billing area opened after a run over the whole work item (which stored its
// count and areas) shows its own count and areas, and the whole work item
// afterwards its own again.
TEST_F(AbzugTeilflaechenTest, ABillingAreaAfterAWholeRunTakesItsOwnCountAndAreas)
{
    m_f.m_a.m_Abzug.Teilflaeche_berechnen = true;
    Store();
    AbzugTeilflaechen& ganz = Open();
    EXPECT_EQ(ganz.GetAnzahl(kSlotDS), "5");
    EXPECT_EQ(ganz.GetZelle(0, kSlotDS), "20.00");
    // Saving the whole run stores the count 5 on the record; the billing area must not inherit it.
    ASSERT_TRUE(ganz.Speichern());
    ASSERT_EQ(m_f.m_a.m_Abzug.m_nAnzahl[kSlotDS], 5);

    CAbrBereich bereich;
    bereich.Bauleistung_ID = AuswertungFixture::kBL;
    // The area covers points 1 to 3. Both deduction points fall inside it, and it holds three
    // surface values, so 100 / 3 shows as 33.33.
    bereich.LfdNr_von = 1;
    bereich.LfdNr_bis = 3;
    ASSERT_TRUE(m_f.m_db.AddAbrBereich(bereich));
    RestrictToArea(m_f.m_a, bereich);
    AbzugZeilen zeilen;
    // A fresh row list and editor over the restricted evaluation.
    AbzugTeilflaechen t(m_f.m_db, m_f.m_a, zeilen);
    t.Open();
    ASSERT_EQ(t.GetZeilenCount(), 2);
    EXPECT_EQ(t.GetAnzahl(kSlotDS), "3");
    EXPECT_EQ(t.GetSlotFlaeche(kSlotDS), "33.33");
    EXPECT_EQ(t.GetZelle(0, kSlotDS), "33.33");
    ASSERT_TRUE(t.Speichern());

    // Back to the whole work item: no billing area id and every row selected.
    m_f.m_a.m_nAbrBerID = -1;
    m_f.m_a.SelectRange(0, m_f.m_a.GetRowCount() - 1);
    EXPECT_EQ(Open().GetAnzahl(kSlotDS), "5");
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// The rules of single master-data editors: schemes, limit values, built-in
// rows, the defaults, blank entries and a write-back that fails.

#include "WertelistenFixture.h"

#include "core/masterdata/Wertelisten.h"

namespace {

// The question Delete asks before it removes a row; the evaluation-place case expects it first,
// ahead of the refusal, so that refusal comes only after the user has answered Yes.
const char* const kFrage = "Wollen Sie den Datensatz wirklich löschen?\n";

using WertelistenRegeln = WertelistenFixture;

// ---- position schemes ----

TEST_F(WertelistenRegeln, SchemesAreStoredInTheirNormalForm)
{
    // Each pair is typed text and stored form. Every ';'-separated part is trimmed and the parts
    // are joined by " ; ". An empty part therefore becomes a lone blank between separators ("a;;b"
    // gives "a ;  ; b"). Blanks inside a part stay, and a text without a semicolon is only
    // trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"li;mi;re", "li ; mi ; re"},
        {"a;;b", "a ;  ; b"},
        {"  linker Rand ;mi ", "linker Rand ; mi"},
        {"mitte", "mitte"},
    };
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(NormalizeSchema(QString::fromUtf8(typed)), QString::fromUtf8(stored));
    }
    // The editor applies the same rule. The shown text is the normal form, and two rows count as
    // equal by their normal forms.
    auto model = Open(&Wertelisten::LageZurAchse);
    Type(*model, {QStringLiteral("li;mi;re")});
    EXPECT_EQ(Shown(*model), "li ; mi ; re");
    ASSERT_TRUE(model->New());
    // " li ;mi; re" normalizes to "li ; mi ; re", the text of the first row, so stepping to First
    // is refused with the duplicate message.
    Type(*model, {QStringLiteral(" li ;mi; re")});
    EXPECT_FALSE(model->First());
    EXPECT_EQ(m_messages.Texts(),
              QStringList{"Dieser Eintrag ist bereits in der Datenbank vorhanden!\n"});
}

TEST_F(WertelistenRegeln, AUsedSchemeKeepsItsTextAndAnUnusedOneMayChange)
{
    // Scheme 0 gets a Bauleistung that refers to it through LZA_ID below; scheme 1 stays unused.
    m_db.m_db.Execute(QStringLiteral("INSERT INTO Lage_zur_Achse VALUES (0, 'li;re'), (1, 'a ; b')"));
    Sql(QStringLiteral("INSERT INTO Bauleistung (Bauleistung_ID, LZA_ID) VALUES (1, 0)"));
    auto model = Open(&Wertelisten::LageZurAchse);
    // The editor opens on the unused scheme, id 1, so typing into it is taken and shown
    // normalized.
    ASSERT_EQ(model->CurrentRow()->id, 1);
    Type(*model, {QStringLiteral("a;b;c")});
    EXPECT_EQ(Shown(*model), "a ; b ; c");
    // Next reaches scheme 0, the one the Bauleistung uses.
    ASSERT_TRUE(model->Next());
    // Leaving the untouched field of a used scheme says nothing.
    Leave(*model);
    EXPECT_TRUE(m_messages.Shown().empty());
    // Typing into the used scheme raises the exclamation warning. The field falls back to its
    // stored text "li;re", not even normalized.
    Type(*model, {QStringLiteral("li ; mi ; re")});
    EXPECT_EQ(m_messages.Texts(),
              QStringList{"Dieses Schema \"Lage zur Achse\" ist in mindestens\neiner Bauleistung "
                          "ausgewählt worden und\ndarf daher NICHT VERÄNDERT werden!\n"});
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(Shown(*model), "li;re");
    // Only the unused scheme is rewritten. The used one keeps its stored text "li;re" without the
    // separator blanks the normal form would add.
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_EQ(Dump("Lage_zur_Achse", "LZA_ID"), "LZA=li;re;LZA_ID=0\nLZA=a ; b ; c;LZA_ID=1");
}

// ---- limit values ----

TEST_F(WertelistenRegeln, ZtvtValuesShowOneDecimalAndNothingAtZero)
{
    // ZTVT fields are name, edition, then two figures. The comma is taken as decimal mark, and a
    // zero figure counts as nothing typed.
    auto model = Open(&Wertelisten::ZTVT);
    Type(*model, {QStringLiteral(""), QString(), QStringLiteral("2,5"), QStringLiteral("0")});
    // One value makes an own definition, whose name is still missing.
    ASSERT_EQ(model->Zeilen().size(), 1u);
    // The zero is shown as an empty field and 2.5 with one decimal after a point.
    EXPECT_EQ(Shown(*model), "||2.5|");
    // werte[0] belongs to field 2 and werte[1] to field 3; the stored columns below are ED_ATS =
    // 2.5 and AD_ATS = 0.
    EXPECT_EQ(model->Zeilen()[0].werte, (std::vector<float>{2.5f, 0.0f}));
    EXPECT_TRUE(model->Zeilen()[0].eigeneDef);
    // A row with a figure but no name cannot be left. The refusal names the "Vorschrift" field and
    // marks field 0 as the error field.
    EXPECT_FALSE(model->New());
    EXPECT_EQ(m_messages.Texts(),
              QStringList{"Das Eingabefeld \"Vorschrift\" darf nicht leer sein!\n"});
    EXPECT_EQ(model->GetFehlerFeld(), 0);
    // Once the name is typed the row validates and is written with eigene_Def set.
    Type(*model, {QStringLiteral("ZTV T-StB")});
    ASSERT_TRUE(model->Validate());
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_EQ(Value(QStringLiteral("SELECT AD_ATS FROM ZTVT")), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT ED_ATS FROM ZTVT")), 2.5);
    EXPECT_EQ(Value(QStringLiteral("SELECT eigene_Def FROM ZTVT")), 1);
}

TEST_F(WertelistenRegeln, ZtvtValuesOutsideTheirRangesAreRefusedByName)
{
    // The stored row is the baseline each refused case must leave untouched.
    Sql(QStringLiteral("INSERT INTO ZTVT (ZTVT_ID, Vorschrift, Fassung, eigene_Def, ED_ATS, AD_ATS) "
                       "VALUES (0, 'T', '09', 1, 1.5, 10)"));
    const QString stored = Dump("ZTVT", "ZTVT_ID");
    // The message for field 3 (AD_ATS), allowed from 0 to 100 % inclusive.
    const QString kMittel = QStringLiteral("Der Wert im Eingabefeld \"Arithm. Mittel der Einbaudicke\" muss "
                                           "zwischen 0 und 100 % sein!\n");
    // The message for field 2 (ED_ATS), allowed from 0 up to but not including 1000 cm.
    const QString kEinzel = QStringLiteral("Der Wert im Eingabefeld \"Einzelwerte der Einbaudicke\" muss "
                                           "mindestens 0 und kleiner als 1.000 cm sein!\n");
    const struct
    {
        int feld;
        const char* typed;
        QString meldung; // empty: taken
    } cases[] = {
        // Each figure is kept with the one decimal shown: 100,04 is 100.0,
        // 100,05 is 100.1 and 999,95 is 1000.0.
        {3, "150", kMittel}, {3, "-5", kMittel}, {3, "100", {}}, {3, "100,04", {}},
        {3, "100,05", kMittel}, {2, "-5", kEinzel},  {2, "999,95", kEinzel},
        {2, "999,9996", kEinzel}, {2, "999,9", {}},
    };
    // Each case opens a fresh editor on the stored row, so a refused value never carries into the
    // next case. Messages are cleared after opening so only this typing's messages count.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto model = Open(&Wertelisten::ZTVT);
        m_messages.Clear();
        // The whole shown row is committed with one field replaced, as a dialog would hand it
        // over.
        QStringList typed = model->Anzeige();
        typed[c.feld] = QString::fromUtf8(c.typed);
        model->Commit(typed);
        if (c.meldung.isEmpty()) {
            EXPECT_TRUE(model->Validate());
            EXPECT_TRUE(m_messages.Texts().isEmpty());
            continue;
        }
        // A refused figure stays in the field exactly as typed, not reformatted. Validate and
        // SaveToDb both fail, the error field is the typed one, and the table is unchanged.
        EXPECT_EQ(model->Anzeige()[c.feld], QString::fromUtf8(c.typed)) << "shown as typed";
        EXPECT_FALSE(model->Validate());
        EXPECT_EQ(model->GetFehlerFeld(), c.feld);
        EXPECT_FALSE(model->SaveToDb());
        EXPECT_EQ(Dump("ZTVT", "ZTVT_ID"), stored);
        // value(0) yields an empty string when no message came, so a missing refusal fails the
        // comparison instead of indexing past the end.
        EXPECT_EQ(m_messages.Texts().value(0), c.meldung);
    }
}

// A typed tolerance is kept with the one decimal the field shows: what the
// field shows after it is left and when opened again is what is stored.
TEST_F(WertelistenRegeln, ATypedToleranceIsTheFigureTheFieldShows)
{
    // Each case pairs the typed text with the shown figure and the stored number. The last case
    // rounds to 0.0, which shows as an empty field and stores zero.
    const struct
    {
        int feld;
        const char* typed;
        const char* shown;
        double stored;
    } cases[] = {
        {2, "1,15", "1.2", 1.2}, {3, "12,45", "12.5", 12.5}, {3, "10,456", "10.5", 10.5},
        {2, "0,04", "", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The table is emptied each time, so the editor opens on its new slot and the typed name
        // "Eigene" makes the row.
        Sql(QStringLiteral("DELETE FROM ZTVT"));
        auto model = Open(&Wertelisten::ZTVT);
        QStringList typed = model->Anzeige();
        typed[0] = QStringLiteral("Eigene");
        typed[c.feld] = QString::fromUtf8(c.typed);
        model->Commit(typed);
        EXPECT_EQ(model->Anzeige()[c.feld], QString::fromUtf8(c.shown));
        ASSERT_TRUE(model->SaveToDb());
        // Field 2 is stored as ED_ATS and field 3 as AD_ATS.
        const QString spalte = c.feld == 2 ? QStringLiteral("ED_ATS") : QStringLiteral("AD_ATS");
        // The row holds floats, so the stored value is the float nearest the figure widened to
        // double. For 1.2 that is not the double literal 1.2, hence the double cast.
        EXPECT_EQ(Value(QStringLiteral("SELECT %1 FROM ZTVT").arg(spalte)),
                  static_cast<double>(static_cast<float>(c.stored)));
        // Opening again shows the same figure, so what is shown after leaving and what is stored
        // agree.
        EXPECT_EQ(Open(&Wertelisten::ZTVT)->Anzeige()[c.feld], QString::fromUtf8(c.shown));
    }
    // A value an older file stored with three decimals shows its figure.
    Sql(QStringLiteral("UPDATE ZTVT SET ED_ATS = 1.15"));
    // 1.15 held as float displays as "1.2" with one decimal.
    EXPECT_EQ(Open(&Wertelisten::ZTVT)->Anzeige()[2], "1.2");
}

// The one-decimal rounding applies only to a typed figure. Retyping the name of a row leaves its
// figures exact.
TEST_F(WertelistenRegeln, AnUntouchedValueKeepsItsExactValue)
{
    Sql(QStringLiteral("INSERT INTO ZTVT (ZTVT_ID, Fassung, Vorschrift, eigene_Def, ED_ATS, AD_ATS) "
                       "VALUES (0, '95', 'Eigene', 1, 1.25, 10)"));
    auto model = Open(&Wertelisten::ZTVT);
    // 1.25 is displayed as "1.3" and 10 as "10.0"; the display rounds but the held value is not
    // touched.
    EXPECT_EQ(Shown(*model), "Eigene|95|1.3|10.0");
    Type(*model, {QStringLiteral("Eigene 2")});
    Leave(*model);
    // werte[0] is still 1.25, not the 1.3 the field showed.
    EXPECT_EQ(model->CurrentRow()->werte[0], 1.25f);
}

// Two own rows an older version kept apart (1.15 / 10.45 and 1.2 / 10.5)
// show the same figures: untouched, they may be stepped over and written
// back as they are; a row the user types in is checked.
TEST_F(WertelistenRegeln, RowsEqualAsShownLockTheEditorOnlyWhenTypedIn)
{
    // Both rows round to 1.2 and 10.5 on screen, yet their stored figures differ.
    Sql(QStringLiteral("INSERT INTO ZTVT (ZTVT_ID, Fassung, Vorschrift, eigene_Def, ED_ATS, AD_ATS) "
                       "VALUES (0, '95', 'Eigene', 1, 1.15, 10.45), (1, '95', 'Eigene', 1, 1.2, 10.5)"));
    const QString before = Dump("ZTVT", "ZTVT_ID");
    auto model = Open(&Wertelisten::ZTVT);
    EXPECT_EQ(Shown(*model), "Eigene|95|1.2|10.5");
    // Stepping between two rows that look equal is allowed while neither was typed into.
    EXPECT_TRUE(model->Next());
    EXPECT_EQ(Shown(*model), "Eigene|95|1.2|10.5");
    EXPECT_TRUE(model->Prev());
    // Typing the shown figures back is not a change. Last succeeds with no duplicate message, and
    // the save leaves 1.15 and 10.45 exact.
    Type(*model, {QStringLiteral("Eigene"), QStringLiteral("95"), QStringLiteral("1,2")});
    EXPECT_TRUE(model->Last()) << "the figure shown, typed again, changes nothing";
    EXPECT_TRUE(model->Validate());
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_EQ(Dump("ZTVT", "ZTVT_ID"), before);

    // Typed into one row, then the other to the same figures: refused.
    ASSERT_TRUE(model->First());
    // Both rows are now typed to 1,3. As typed they are equal, so leaving the second one for Prev
    // is refused as a duplicate.
    Type(*model, {QStringLiteral("Eigene"), QStringLiteral("95"), QStringLiteral("1,3")});
    ASSERT_TRUE(model->Next());
    Type(*model, {QStringLiteral("Eigene"), QStringLiteral("95"), QStringLiteral("1,3")});
    EXPECT_FALSE(model->Prev());
    EXPECT_EQ(m_messages.Texts(), QStringList{"Dieser Eintrag ist bereits in der Datenbank vorhanden!\n"});
}

TEST_F(WertelistenRegeln, ZtvaShowsItsConstantsWithTheirLayerAndCarriesTwoCellsIntoTheNewSlot)
{
    // Row 0 has deck value ED_DE and two further layer values but no AD_KL_DE. Row 1 has only
    // AD_KL_DE, which decides which constants each row shows.
    Sql(QStringLiteral("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def, "
                       "ED_DE, AD_KL_DE, AD_KL_DE3, AD_KL_DE4, def_ZTVT_ID) "
                       "VALUES (0, 'A', '07', 1, 12, 0, 14, 13.5, 1), "
                       "(1, 'B', '07', 1, 0, 10, 0, 0, 1)"));
    auto model = Open(&Wertelisten::ZTVA);
    // ZTVA field 2+k shows werte[k]; fields 0 and 1 are name and edition.
    const QStringList a = model->Anzeige();
    EXPECT_EQ(a[2 + 3], "12.0");
    // The constant at field 2+4 appears only next to a set ED_DE, as the next row shows.
    EXPECT_EQ(a[2 + 4], "15.0");  // shown with ED_DE
    EXPECT_EQ(a[2 + 10], "10.0");
    EXPECT_EQ(a[2 + 12], "25.0");
    EXPECT_EQ(a[2 + 17], "");     // AD_KL_DE is empty
    // The constants are the same figures on every row: never typed into.
    for (int konstante : {4, 10, 12, 17})
        EXPECT_EQ(model->Zustand().felder[2 + konstante], FeldModus::NurLesen) << konstante;

    ASSERT_TRUE(model->Next());
    // Row 1 has no ED_DE, so its constant at field 2+4 is empty. Its AD_KL_DE is set, so field
    // 2+17 shows 15.0.
    EXPECT_EQ(model->Anzeige()[2 + 4], "");
    EXPECT_EQ(model->Anzeige()[2 + 17], "15.0");
    ASSERT_TRUE(model->Prev());
    // A new slot opened from row 0 carries that row's cells 18 and 19 (14.0 and 13.5). The joined
    // text "14.013.5" proves every other field starts empty.
    ASSERT_TRUE(model->New());
    QStringList neu = model->Anzeige();
    EXPECT_EQ(neu[2 + 18], "14.0");
    EXPECT_EQ(neu[2 + 19], "13.5");
    EXPECT_EQ(neu.join(QString()), "14.013.5");
    // The two carried cells alone make no row.
    Leave(*model);
    EXPECT_EQ(model->Zeilen().size(), 2u);
    // Naming the slot makes the third row. It keeps the carried values and starts as an own
    // definition with no ZTVT link (defZtvtId -1).
    neu[0] = QStringLiteral("C");
    model->Commit(neu);
    ASSERT_EQ(model->Zeilen().size(), 3u);
    const WerteZeile& c = model->Zeilen()[2];
    EXPECT_EQ(c.werte[18], 14.0f);
    EXPECT_EQ(c.werte[19], 13.5f);
    EXPECT_EQ(c.werte[3], 0.0f);
    EXPECT_EQ(c.defZtvtId, -1);
    EXPECT_TRUE(c.eigeneDef);
}

TEST_F(WertelistenRegeln, AChangedZtvaValueDropsItsZtvtRowAndViewingKeepsIt)
{
    // Both rows start linked to ZTVT row 1.
    Sql(QStringLiteral("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def, "
                       "ED_DE, def_ZTVT_ID) VALUES (0, 'A', '07', 1, 12, 1), (1, 'B', '07', 1, 11, 1)"));
    auto model = Open(&Wertelisten::ZTVA);
    // Row 0 is only viewed and left, which must keep its link.
    Leave(*model);
    ASSERT_TRUE(model->Next());
    QStringList typed = model->Anzeige();
    // "12,5" is shown as "12.5". A later "0" clears the field, and "12,5" typed again is what the
    // row finally holds.
    typed[2 + 3] = QStringLiteral("12,5");
    model->Commit(typed);
    EXPECT_EQ(model->Anzeige()[2 + 3], "12.5");
    typed = model->Anzeige();
    typed[2 + 3] = QStringLiteral("0");
    model->Commit(typed);
    EXPECT_EQ(model->Anzeige()[2 + 3], "");
    typed[2 + 3] = QStringLiteral("12,5");
    model->Commit(typed);
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_EQ(Value(QStringLiteral("SELECT def_ZTVT_ID FROM ZTV_Asphalt WHERE ZTV_Asphalt_ID = 0")), 1);
    // Only the row whose value changed loses its ZTVT link, to -1; the viewed row keeps link 1.
    EXPECT_EQ(Value(QStringLiteral("SELECT def_ZTVT_ID FROM ZTV_Asphalt WHERE ZTV_Asphalt_ID = 1")), -1);
    EXPECT_EQ(Value(QStringLiteral("SELECT ED_DE FROM ZTV_Asphalt WHERE ZTV_Asphalt_ID = 1")), 12.5);
}

TEST_F(WertelistenRegeln, ZtvaPercentagesOutside0To100AndLettersAreRefusedByName)
{
    Sql(QStringLiteral("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def, "
                       "ED_DE, def_ZTVT_ID) VALUES (0, 'A', '07', 1, 12, 1), (1, 'B', '07', 1, 11, 1)"));
    // The stored rows every refused case must leave unchanged in the table.
    const QString stored = Dump("ZTV_Asphalt", "ZTV_Asphalt_ID");
    const struct
    {
        int feld;
        const char* typed;
        const char* meldung;
    } cases[] = {
        {2 + 3, "101", "Der Wert im Eingabefeld \"Einzelwerte der Einbaudicke, Deck\" muss zwischen "
                       "0 und 100 % sein!\n"},
        {2 + 9, "-2", "Der Wert im Eingabefeld \"Arithm. Mittel bei großen Baulosen, Deck\" muss "
                      "zwischen 0 und 100 % sein!\n"},
        {2 + 21, "abc", "Das Eingabefeld \"Vergütung Mehr-Einbaudicke der obersten Schicht\" "
                        "enthält keine gültige Zahl!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto model = Open(&Wertelisten::ZTVA);
        m_messages.Clear();
        // The numbers are copied before typing, so the test can show a refused text never reaches
        // the row's values.
        const std::vector<float> werte = model->CurrentRow()->werte;
        QStringList typed = model->Anzeige();
        typed[c.feld] = QString::fromUtf8(c.typed);
        model->Commit(typed);
        // Shown as typed, not taken, and neither left nor written.
        EXPECT_EQ(model->Anzeige()[c.feld], QString::fromUtf8(c.typed));
        // Leave and Next both fail on the refused text. By the time Next has failed, the same
        // refusal has been recorded twice.
        Leave(*model);
        EXPECT_EQ(model->CurrentRow()->werte, werte);
        EXPECT_FALSE(model->Next());
        EXPECT_EQ(model->GetFehlerFeld(), c.feld);
        EXPECT_FALSE(model->SaveToDb());
        EXPECT_EQ(Dump("ZTV_Asphalt", "ZTV_Asphalt_ID"), stored);
        EXPECT_EQ(m_messages.Texts(),
                  (QStringList{QString::fromUtf8(c.meldung), QString::fromUtf8(c.meldung)}));
        // Corrected, the row is left and written.
        typed = model->Anzeige();
        // "100" is valid in all three fields, so it corrects every case. Saving then drops row 0's
        // ZTVT link because one of its values changed.
        typed[c.feld] = QStringLiteral("100");
        model->Commit(typed);
        ASSERT_TRUE(model->Validate());
        ASSERT_TRUE(model->SaveToDb());
        EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZTV_Asphalt WHERE ZTV_Asphalt_ID = 0 "
                                       "AND def_ZTVT_ID = -1")),
                  1);
        // This case saved, so the two rows are restored for the next one.
        Sql(QStringLiteral("DELETE FROM ZTV_Asphalt; INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, "
                           "Vorschrift, Fassung, eigene_Def, ED_DE, def_ZTVT_ID) VALUES "
                           "(0, 'A', '07', 1, 12, 1), (1, 'B', '07', 1, 11, 1)"));
    }
}

TEST_F(WertelistenRegeln, ARefusedPercentageInTheNewSlotMakesARowThatIsNotLeft)
{
    // The editor opens on an empty table, so it starts on its new slot.
    auto model = Open(&Wertelisten::ZTVA);
    QStringList typed = model->Anzeige();
    typed[0] = QStringLiteral("Eigene");
    typed[2 + 3] = QStringLiteral("150");
    // The typed name makes a row even though its percentage of 150 is refused; that row holds the
    // refusal and blocks the save.
    model->Commit(typed);
    ASSERT_EQ(model->Zeilen().size(), 1u);
    EXPECT_EQ(model->Anzeige()[2 + 3], "150");
    EXPECT_FALSE(model->SaveToDb());
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZTV_Asphalt")), 0);
    // Deleting the row takes the refusal with it.
    m_messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(model->Delete());
    EXPECT_TRUE(model->SaveToDb());
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM ZTV_Asphalt")), 0);
}

// ---- built-in rows ----

struct BuiltIn
{
    // Returns the description of the list the editor opens.
    WertelistenTabelle (*tabelle)();
    const char* table;
    const char* idColumn;
    // The values are inserted into the table without a column list, in its column order.
    const char* rows;    // the rows as SQL values
    FeldModus mode;      // of the built-in row's first field
};

TEST_F(WertelistenRegeln, BuiltInRowsAreNeitherChangedNorDeletedNorWritten)
{
    // Gegenpol and Messmethode lock the first field of their built-in row, while the three
    // regulations show it read-only.
    const BuiltIn cases[] = {
        {&Wertelisten::Gegenpol, "Gegenpol", "Gegenpol_ID", "('AL 30x50', 1), ('Eigen', 2)",
         FeldModus::Gesperrt},
        {&Wertelisten::Messmethode, "Messmethode", "Messmethode_ID",
         "('Eigen', 2), ('Nivellement', 3)", FeldModus::Gesperrt},
        {&Wertelisten::TPD, "TPD", "TPD_ID", "(1, 'TP D-StB', '12', 0), (2, 'Eigen', '1', 1)",
         FeldModus::NurLesen},
        {&Wertelisten::ZTVT, "ZTVT", "ZTVT_ID",
         "(1, '95', 'ZTV T-StB', 0, 1.5, 10), (2, '1', 'Eigen', 1, 1, 1)", FeldModus::NurLesen},
        {&Wertelisten::ZTVA, "ZTV_Asphalt", "ZTV_Asphalt_ID",
         "(1, 'ZTV Asphalt', '07', 0, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 15, "
         "15, 10, 5, 0), (2, 'Eigen', '1', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
         "-1)",
         FeldModus::NurLesen},
    };
    for (const BuiltIn& c : cases) {
        SCOPED_TRACE(c.table);
        Sql(QStringLiteral("INSERT INTO \"%1\" VALUES %2").arg(c.table, c.rows));
        // The flag is cleared after the insert, so the final check sees only what the editor does.
        m_db.m_bModified = false;
        const QString before = Dump(c.table, c.idColumn);
        auto model = Open(c.tabelle);
        // Find the built-in row; regulations list theirs first.
        while (!model->IstEingebaut(*model->CurrentRow()))
            ASSERT_TRUE(model->Next());
        // The built-in row offers no delete.
        EXPECT_FALSE(model->Zustand().loeschen);
        EXPECT_EQ(model->Zustand().felder[0], c.mode);
        QStringList typed = model->Anzeige();
        // Typing "9" into every field and trying Delete with Yes preset both fail silently. No
        // message is shown, and the save changes neither the table nor the modified flag.
        for (QString& text : typed)
            text = QStringLiteral("9");
        model->Commit(typed);
        m_messages.Answer(MsgAnswer::Yes);
        EXPECT_FALSE(model->Delete());
        EXPECT_TRUE(m_messages.Shown().empty());
        ASSERT_TRUE(model->SaveToDb());
        EXPECT_EQ(Dump(c.table, c.idColumn), before);
        EXPECT_FALSE(m_db.m_bModified);
    }
}

TEST_F(WertelistenRegeln, RegulationsListBuiltInRowsFirstAndZtvtComparesOwnRowsOnly)
{
    // 'Z' and 'A' are built-in (eigene_Def 0); 'b' and 'a' are own definitions.
    Sql(QStringLiteral("INSERT INTO ZTVT VALUES (0, '95', 'b', 1, 1.5, 10), (1, '95', 'Z', 0, 1.5, 10),"
                       " (2, '95', 'a', 1, 1.5, 10), (3, '95', 'A', 0, 1.5, 10)"));
    auto model = Open(&Wertelisten::ZTVT);
    QStringList order;
    for (const WerteZeile& zeile : model->Zeilen())
        order << zeile.texte[0];
    // Built-in rows come first, each group ordered by name: A, Z, then a, b.
    EXPECT_EQ(order.join(u','), "A,Z,a,b");
    // An own definition may equal a built-in row.
    ASSERT_TRUE(model->New());
    Type(*model, {QStringLiteral("A"), QStringLiteral("95"), QStringLiteral("1.5"),
                  QStringLiteral("10")});
    EXPECT_TRUE(model->First());

    // TPD checks a new row against its built-in row too. The same name and edition refuse First,
    // and changing the edition to 89 makes the row distinct.
    Sql(QStringLiteral("INSERT INTO TPD VALUES (0, 'TP D', '12', 0)"));
    auto tpd = Open(&Wertelisten::TPD);
    ASSERT_TRUE(tpd->New());
    Type(*tpd, {QStringLiteral("TP D"), QStringLiteral("12")});
    EXPECT_FALSE(tpd->First());
    Type(*tpd, {QStringLiteral("TP D"), QStringLiteral("89")});
    // An edition typed without a name is a row without its name: refused
    // naming the name, never dropped.
    ASSERT_TRUE(tpd->New());
    // The second new slot gets only an edition. That is enough to make a row, as the count of
    // three shows: the built-in row, "TP D 89" and this one.
    Type(*tpd, {QString(), QStringLiteral("09")});
    EXPECT_EQ(tpd->Zeilen().size(), 3u);
    m_messages.Clear();
    // Its name is missing, so the row cannot be left. The refusal points at field 0 instead of the
    // row being dropped.
    EXPECT_FALSE(tpd->New());
    EXPECT_EQ(m_messages.Texts(), QStringList{"Das Eingabefeld darf nicht leer sein!\n"});
    EXPECT_EQ(tpd->GetFehlerFeld(), 0);
    Type(*tpd, {QStringLiteral("TP D")});
    ASSERT_TRUE(tpd->SaveToDb());
    // After the name is typed, the row is written with its edition 09 exactly once.
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM TPD WHERE Fassung = '09'")), 1);
}

// ---- defaults ----

TEST_F(WertelistenRegeln, DeletingARowTheDefaultsNameLeavesThemWithNone)
{
    // Pairs a list with the Standard column and the in-memory Standard_Data member that may name
    // its row.
    struct Case
    {
        WertelistenTabelle (*tabelle)();
        const char* insert;
        const char* column;
        // Points at the int16_t member, so one loop can set and read any of the defaults.
        int16_t Standard_Data::*field;
    };
    const Case cases[] = {
        {&Wertelisten::Auftraggeber, "INSERT INTO Auftraggeber VALUES (3, 'A', '', '')", "AG_ID",
         &Standard_Data::AG_ID},
        {&Wertelisten::Auftragnehmer, "INSERT INTO Auftragnehmer VALUES (3, 'A', '', '')", "AN_ID",
         &Standard_Data::AN_ID},
        {&Wertelisten::Geraetetyp, "INSERT INTO Geraetetyp VALUES ('G', 3, '', '', '')",
         "Geraetetyp_ID", &Standard_Data::Geraetetyp_ID},
        {&Wertelisten::Gegenpol, "INSERT INTO Gegenpol VALUES ('G', 3)", "Gegenpol_ID",
         &Standard_Data::Gegenpol_ID},
        {&Wertelisten::Messmethode, "INSERT INTO Messmethode VALUES ('M', 3)", "Messmethode_ID",
         &Standard_Data::Messmethode_ID},
        {&Wertelisten::QSNr, "INSERT INTO QSNr VALUES (3, 'Q')", "QSNr_ID", &Standard_Data::QSNr_ID},
        {&Wertelisten::TPD, "INSERT INTO TPD VALUES (3, 'T', '', 1)", "TPD_ID",
         &Standard_Data::TPD_ID},
        {&Wertelisten::ZTVT, "INSERT INTO ZTVT VALUES (3, '', 'T', 1, 0, 0)", "ZTVT_ID",
         &Standard_Data::ZTVT_ID},
        {&Wertelisten::ZTVA,
         "INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, eigene_Def) VALUES (3, 'T', 1)",
         "ZTVA_ID", &Standard_Data::ZTVA_ID},
        {&Wertelisten::Ort, "INSERT INTO Ort VALUES (3, 'O')", "OrtAufmassblatt_ID",
         &Standard_Data::OrtAufmassblatt_ID},
    };
    // Each case inserts row 3 and names it as default in the Standard table and in
    // m_db.m_Standard. After the delete and save, both hold -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Sql(QString::fromUtf8(c.insert));
        Sql(QStringLiteral("UPDATE Standard SET \"%1\" = 3").arg(c.column));
        // The in-memory copy is set as well, because the editor must update it along with the
        // table.
        m_db.m_Standard.*c.field = 3;
        auto model = Open(c.tabelle);
        m_messages.Answer(MsgAnswer::Yes);
        ASSERT_TRUE(model->Delete());
        ASSERT_TRUE(model->SaveToDb());
        EXPECT_EQ(Value(QStringLiteral("SELECT \"%1\" FROM Standard").arg(c.column)), -1);
        EXPECT_EQ(m_db.m_Standard.*c.field, -1);
        m_messages.Clear();
    }
}

TEST_F(WertelistenRegeln, TheEvaluationPlaceIsRefusedAfterTheQuestion)
{
    // Place 1 is the evaluation default (OrtAuswertung_ID) and place 0 the measurement-sheet
    // default.
    Sql(QStringLiteral("INSERT INTO Ort VALUES (0, 'Kiel'), (1, 'Lübeck');"
                       "UPDATE Standard SET OrtAuswertung_ID = 1, OrtAufmassblatt_ID = 0"));
    auto model = Open(&Wertelisten::Ort);
    // Next reaches place 1, the evaluation place.
    ASSERT_TRUE(model->Next());
    m_messages.Answer(MsgAnswer::Yes);
    // Deleting a place named as measurement-sheet default only clears it, as the defaults case
    // shows. The evaluation default instead blocks the delete after the question is answered.
    EXPECT_FALSE(model->Delete());
    EXPECT_EQ(m_messages.Texts(),
              QStringList({kFrage, "Dieser Orteintrag ist als Standard\nausgewählt worden und\n"
                                   "kann daher NICHT GELÖSCHT werden!\n"}));
}

TEST_F(WertelistenRegeln, DeletingAZtvtRowLeavesOwnZtvaRowsWithoutOne)
{
    // The own ZTVA row refers to ZTVT row 3 through def_ZTVT_ID.
    Sql(QStringLiteral("INSERT INTO ZTVT VALUES (3, '', 'T', 1, 0, 0);"
                       "INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, eigene_Def, def_ZTVT_ID)"
                       " VALUES (0, 'Eigen', 1, 3)"));
    auto model = Open(&Wertelisten::ZTVT);
    m_messages.Answer(MsgAnswer::Yes);
    // Deleting the ZTVT row and saving sets that reference to -1 rather than leaving an id that no
    // longer exists.
    ASSERT_TRUE(model->Delete());
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_EQ(Value(QStringLiteral("SELECT def_ZTVT_ID FROM ZTV_Asphalt")), -1);
}

// ---- blank entries ----

// The tables whose first field may hold a blank entry; the program adds
// the blank QA number to every database.
struct BlankCase
{
    WertelistenTabelle (*tabelle)();
    const char* table;
    const char* idColumn;
};
// Geraetetyp, Gegenpol, Messmethode and QSNr, the lists both blank-entry cases run through.
const BlankCase kBlankCases[] = {
    {&Wertelisten::Geraetetyp, "Geraetetyp", "Geraetetyp_ID"},
    {&Wertelisten::Gegenpol, "Gegenpol", "Gegenpol_ID"},
    {&Wertelisten::Messmethode, "Messmethode", "Messmethode_ID"},
    {&Wertelisten::QSNr, "QSNr", "QSNr_ID"},
};

TEST_F(WertelistenRegeln, AStoredBlankEntryIsShownEmptyAndKeptAsItIs)
{
    for (const BlankCase& c : kBlankCases) {
        SCOPED_TRACE(c.table);
        // " " as this program stores it, "<leer>" as earlier versions did.
        for (const char* stored : {" ", "<leer>"}) {
            // The text column carries the table's name, so %1 serves as both table and column. Row
            // 8 gives the editor a row to step to and back.
            Sql(QStringLiteral("DELETE FROM \"%1\"; INSERT INTO \"%1\" (\"%2\", \"%1\") VALUES (7, '%3'), "
                               "(8, 'Zweiter')")
                    .arg(QLatin1String(c.table), QLatin1String(c.idColumn), QLatin1String(stored)));
            // The dump taken before opening; neither form of the blank entry may be rewritten.
            const QString before = Dump(c.table, c.idColumn);
            m_db.m_bModified = false;
            auto model = Open(c.tabelle);
            // Both stored forms show as an empty field.
            EXPECT_EQ(model->Anzeige()[0], "");
            // Stepped over and back, and left by OK.
            Leave(*model);
            EXPECT_TRUE(model->Next()) << m_messages.Texts().join(u'|').toStdString();
            EXPECT_TRUE(model->Prev());
            Leave(*model);
            EXPECT_TRUE(model->Validate()) << m_messages.Texts().join(u'|').toStdString();
            ASSERT_TRUE(model->SaveToDb());
            // No flag and no change in the dump, so "<leer>" stays "<leer>" and " " stays " "
            // while untouched.
            EXPECT_FALSE(m_db.m_bModified);
            EXPECT_EQ(Dump(c.table, c.idColumn), before);
        }
        // A blank entry changed with other fields is written back as " ".
        if (c.tabelle == &Wertelisten::Geraetetyp) {
            auto model = Open(c.tabelle);
            Type(*model, {"", "T2", "", ""});
            ASSERT_TRUE(model->SaveToDb());
            EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Geraetetyp WHERE Geraetetyp = ' ' "
                                           "AND Geraetename = 'T2'")),
                      1);
        }
    }
}

TEST_F(WertelistenRegeln, ANewRowStartsEmptyAndHoldsExactlyWhatIsTyped)
{
    for (const BlankCase& c : kBlankCases) {
        SCOPED_TRACE(c.table);
        // The one held row takes id 0, so the new row must get id 1.
        Sql(QStringLiteral("DELETE FROM \"%1\"; INSERT INTO \"%1\" (\"%2\", \"%1\") VALUES (0, 'Alt')")
                .arg(QLatin1String(c.table), QLatin1String(c.idColumn)));
        auto model = Open(c.tabelle);
        ASSERT_TRUE(model->New());
        // The new slot copies nothing from the held row 'Alt'.
        EXPECT_EQ(model->Anzeige()[0], "");
        QStringList typed = model->Anzeige();
        typed[0] = QString::fromUtf8("Wirbelstrom-Messgerät");
        Type(*model, typed);
        ASSERT_TRUE(model->SaveToDb());
        // The typed text is stored verbatim under id 1, the smallest id not in use, and the table
        // ends with two rows.
        EXPECT_EQ(Value(QString::fromUtf8("SELECT count(*) FROM \"%1\" WHERE \"%1\" = "
                                          "'Wirbelstrom-Messgerät' AND \"%2\" = 1")
                            .arg(QLatin1String(c.table), QLatin1String(c.idColumn))),
                  1);
        EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(c.table))), 2);
    }
}

// ---- characters the program's files cannot hold ----

struct FremdCase
{
    WertelistenTabelle (*tabelle)();
    // When null, the table stays empty and the editor opens on its new slot, as IsNewSlot checks.
    const char* rows;  // SQL before the editor opens; none: it opens on its new slot
    const char* dump;  // table and id column of the dump
    const char* idColumn;
    // Index of the field the foreign text is typed into.
    int feld;
    const char* name;  // how the refusal names the field
};

// Each case types into a different field: a second text line, a note, a first field of an empty
// list, and an edition.
const FremdCase kFremdCases[] = {
    {&Wertelisten::Auftraggeber, "INSERT INTO Auftraggeber VALUES (0, 'Land', 'Amt', 'Kiel')",
     "Auftraggeber", "Auftraggeber_ID", 1, "Auftraggeber, Zeile 2"},
    {&Wertelisten::Geraetetyp,
     "INSERT INTO Geraetetyp (Geraetetyp_ID, Geraetetyp, Geraetename, Lastcalib, Info) "
     "VALUES (0, 'MIT', 'Scan', '2023', 'alt')",
     "Geraetetyp", "Geraetetyp_ID", 3, "Hinweis"},
    {&Wertelisten::Gegenpol, nullptr, "Gegenpol", "Gegenpol_ID", 0, "Gegenpol"},
    {&Wertelisten::ZTVT, "INSERT INTO ZTVT (ZTVT_ID, Vorschrift, Fassung, eigene_Def, ED_ATS, AD_ATS) "
     "VALUES (0, 'Eigene', '07', 1, 3, 10)",
     "ZTVT", "ZTVT_ID", 1, "Fassung"},
};

TEST_F(WertelistenRegeln, ATypedCharacterTheFilesLackIsNotTakenAndNamesTheField)
{
    // ß and ó are accepted, while Ł and ź are named with their code points in the order they
    // appear.
    const QString fremd = QString::fromUtf8("Straße Łódź");
    for (const FremdCase& c : kFremdCases) {
        SCOPED_TRACE(c.name);
        m_messages.Clear();
        Sql(QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(c.dump)));
        if (c.rows)
            Sql(QString::fromUtf8(c.rows));
        const QString before = Dump(c.dump, c.idColumn);
        auto model = Open(c.tabelle);
        EXPECT_EQ(model->IsNewSlot(), c.rows == nullptr);
        QStringList typed = model->Anzeige();
        typed[c.feld] = fremd;
        // The text stays shown after Type and Leave. Validate fails naming the field, and by then
        // exactly one refusal has been recorded.
        Type(*model, typed);
        Leave(*model);
        EXPECT_EQ(model->Anzeige()[c.feld], fremd);
        EXPECT_FALSE(model->Validate());
        EXPECT_EQ(model->GetFehlerFeld(), c.feld);
        const QString refusal = QString::fromUtf8("Das Eingabefeld \"%1\"\nenthält die Zeichen \"Ł\" "
                                                  "(U+0141) und \"ź\" (U+017A),\ndie die Dateien des "
                                                  "Programms (Archiv, CSV) nicht aufnehmen können.\n\n"
                                                  "Bitte ersetzen Sie die Zeichen.")
                                    .arg(QString::fromUtf8(c.name));
        EXPECT_EQ(m_messages.Texts(), QStringList{refusal});
        // Neither stepping on nor saving gets past the refusal, and the table keeps its rows.
        EXPECT_FALSE(model->Next());
        EXPECT_FALSE(model->SaveToDb());
        EXPECT_EQ(Dump(c.dump, c.idColumn), before);
        // Corrected, the row is taken and stored as typed.
        typed[c.feld] = QString::fromUtf8("Straße Lodz € „1“");
        Type(*model, typed);
        EXPECT_TRUE(model->Validate());
        ASSERT_TRUE(model->SaveToDb());
        EXPECT_TRUE(Dump(c.dump, c.idColumn).contains(QString::fromUtf8("Straße Lodz € „1“")));
    }
}

TEST_F(WertelistenRegeln, EveryTextFieldHasANameForItsRefusal)
{
    // Every list editor is walked, including lists not used elsewhere here, such as LageZurAchse.
    for (WertelistenTabelle (*tabelle)() :
         {&Wertelisten::Auftraggeber, &Wertelisten::Auftragnehmer, &Wertelisten::Geraetetyp,
          &Wertelisten::Gegenpol, &Wertelisten::Messmethode, &Wertelisten::LageZurAchse,
          &Wertelisten::Ort, &Wertelisten::QSNr, &Wertelisten::TPD, &Wertelisten::ZTVT,
          &Wertelisten::ZTVA}) {
        const WertelistenTabelle t = tabelle();
        SCOPED_TRACE(t.tabelle);
        // The first anzahlTexte entries of felder are the text fields. Each needs a non-empty
        // name, since the refusals quote it.
        for (int f = 0; f < t.anzahlTexte; ++f)
            EXPECT_STRNE(t.felder[static_cast<size_t>(f)].name, "") << f;
    }
}

// One rule for a text that must be given: blanks alone are empty. A held
// row is refused with its editor's message once it is typed in; an empty
// new slot adds nothing; a field that may hold the blank entry takes blanks
// as that entry.
TEST_F(WertelistenRegeln, ARequiredTextOfBlanksOnlyCountsAsEmpty)
{
    const struct
    {
        WertelistenTabelle (*tabelle)();
        const char* insert;
        const char* meldung;
        // The row with empty or blank text is inserted as id 1 beside the held row.
        const char* leer; // a row an older version stored without the text
    } faelle[] = {
        {&Wertelisten::Auftraggeber, "INSERT INTO Auftraggeber (Auftraggeber_ID, AG1, AG2, AG3) VALUES (0, 'Alt', 'Zeile 2', '')",
         "Das 1. Eingabefeld darf nicht leer sein!\n",
         "INSERT INTO Auftraggeber (Auftraggeber_ID, AG1, AG2, AG3) VALUES (1, '', 'Zeile 2', '')"},
        {&Wertelisten::Ort, "INSERT INTO Ort (Ort_ID, Ort) VALUES (0, 'Alt')", "Das Eingabefeld darf nicht leer sein!\n",
         "INSERT INTO Ort (Ort_ID, Ort) VALUES (1, ' ')"},
        {&Wertelisten::TPD, "INSERT INTO TPD (TPD_ID, Vorschrift, Fassung, eigene_Def) VALUES (0, 'Alt', '', 1)",
         "Das Eingabefeld darf nicht leer sein!\n",
         "INSERT INTO TPD (TPD_ID, Vorschrift, Fassung, eigene_Def) VALUES (1, '  ', '', 1)"},
    };
    // Null, plain blanks, and a mix of blank, tab and no-break space all count as empty.
    const QString namen[] = {QString(), QStringLiteral("   "), QStringLiteral(" \t\u00a0")};
    for (const auto& f : faelle) {
        for (const QString& name : namen) {
            SCOPED_TRACE(testing::Message() << f.insert << " typed \"" << name.toStdString() << '"');
            m_messages.Clear();
            // All three tables are emptied, so each pass starts from its one held row.
            Sql(QStringLiteral("DELETE FROM Auftraggeber; DELETE FROM Ort; DELETE FROM TPD"));
            Sql(QString::fromUtf8(f.insert));
            auto model = Open(f.tabelle);
            QStringList typed = model->Anzeige();
            typed[0] = name;
            Type(*model, typed);
            // Blanks typed into a held row's required text are refused with that list's own
            // message, pointing at field 0.
            EXPECT_FALSE(model->Validate());
            EXPECT_EQ(m_messages.Texts(), QStringList{QString::fromUtf8(f.meldung)});
            EXPECT_EQ(model->GetFehlerFeld(), 0);
            // Blanks around a name do not make it empty; " Neu" passes.
            typed[0] = QStringLiteral(" Neu");
            Type(*model, typed);
            EXPECT_TRUE(model->Validate()) << "a name with blanks around it is a name";
        }
    }
    // A row stored so is stepped over and kept while nobody types in it.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.leer);
        m_messages.Clear();
        Sql(QStringLiteral("DELETE FROM Auftraggeber; DELETE FROM Ort; DELETE FROM TPD"));
        Sql(QString::fromUtf8(f.insert));
        Sql(QString::fromUtf8(f.leer));
        // tabelle() is called for the table and id column names the dump needs.
        const QString before = Dump(f.tabelle().tabelle, f.tabelle().idSpalte);
        auto model = Open(f.tabelle);
        Leave(*model);
        // Last reaches the blank row and First returns. Without typing, neither step, nor
        // Validate, nor the save brings a message or a change.
        EXPECT_TRUE(model->Last());
        Leave(*model);
        EXPECT_TRUE(model->First());
        Leave(*model);
        EXPECT_TRUE(model->Validate());
        EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
        ASSERT_TRUE(model->SaveToDb());
        EXPECT_EQ(Dump(f.tabelle().tabelle, f.tabelle().idSpalte), before);
    }
    // An empty new slot is dropped, and so is one of blanks only.
    Sql(QStringLiteral("DELETE FROM Ort; INSERT INTO Ort (Ort_ID, Ort) VALUES (0, 'Alt')"));
    auto orte = Open(&Wertelisten::Ort);
    for (const QString& name : namen) {
        m_messages.Clear();
        // Each pass opens a new slot and types a name that counts as empty, so Zeilen stays at the
        // one held row. Validate passes with no message.
        ASSERT_TRUE(orte->New());
        Type(*orte, {name});
        EXPECT_EQ(orte->Zeilen().size(), 1u) << '"' << name.toStdString() << '"';
        EXPECT_TRUE(orte->Validate());
        EXPECT_TRUE(m_messages.Shown().empty());
    }
    // Where a blank entry is a value of its own, blanks are that entry.
    Sql(QStringLiteral("DELETE FROM Messmethode; INSERT INTO Messmethode (Messmethode_ID, Messmethode) VALUES (0, 'Alt')"));
    auto methoden = Open(&Wertelisten::Messmethode);
    // Messmethode takes blanks as its blank entry. The save stores the typed three blanks as the
    // single ' ' form.
    Type(*methoden, {QStringLiteral("   ")});
    EXPECT_TRUE(methoden->Validate());
    ASSERT_TRUE(methoden->SaveToDb()) << m_messages.Texts().join(u'|').toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Messmethode WHERE Messmethode = ' '")), 1);
}

// ---- write-back ----

TEST_F(WertelistenRegeln, AFailureInTheWriteBackLeavesTheFileAndTheRows)
{
    // Five rows, so the write-back updates, deletes and inserts within one save.
    Sql(QStringLiteral("INSERT INTO Auftraggeber VALUES (0, 'A', '', ''), (1, 'B', '', ''), "
                       "(2, 'C', '', ''), (3, 'D', '', ''), (4, 'E', '', '')"));
    // The trigger aborts any update of row 2. The failure comes in the middle of the write, after
    // other rows may already have been handled.
    m_db.m_db.Execute(QStringLiteral("CREATE TRIGGER fail_third BEFORE UPDATE ON Auftraggeber "
                       "WHEN NEW.Auftraggeber_ID = 2 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    m_db.m_bModified = false;
    const QString before = Dump("Auftraggeber", "Auftraggeber_ID");
    auto model = Open(&Wertelisten::Auftraggeber);
    // Every row gets " neu" appended, and the loop ends on row 4, 'E'.
    for (int i = 0; i < 5; ++i) {
        Type(*model, {model->Anzeige()[0] + QStringLiteral(" neu")});
        if (i < 4) {
            ASSERT_TRUE(model->Next());
        }
    }
    m_messages.Answer(MsgAnswer::Yes);
    // 'E' is deleted and replaced by a new row 'F', adding a delete and an insert to the pending
    // work.
    ASSERT_TRUE(model->Delete());
    ASSERT_TRUE(model->New());
    Type(*model, {QStringLiteral("F")});
    m_messages.Clear();

    // The failed save leaves the table and the modified flag as they were, with no change reaching
    // any row. Exactly one message is shown, beginning "DAO error" and quoting the trigger's text.
    EXPECT_FALSE(model->SaveToDb());
    EXPECT_EQ(Dump("Auftraggeber", "Auftraggeber_ID"), before);
    EXPECT_FALSE(m_db.m_bModified);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_TRUE(m_messages.Shown()[0].text.startsWith(QStringLiteral("DAO error")));
    EXPECT_TRUE(m_messages.Shown()[0].text.contains(QStringLiteral("disk I/O error")));
    // The edits stay in memory after the failure: four renamed rows plus 'F', and the editor still
    // on 'F'.
    ASSERT_EQ(model->Zeilen().size(), 5u);
    EXPECT_EQ(model->Zeilen()[2].texte[0], "C neu");
    EXPECT_EQ(model->CurrentRow()->texte[0], "F");

    // Once the cause is gone the same rows are written.
    Sql(QStringLiteral("DROP TRIGGER fail_third"));
    // The same pending rows now write through. 'F' takes id 4, freed by deleting 'E'.
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_EQ(Dump("Auftraggeber", "Auftraggeber_ID"),
              "AG1=A neu;AG2=;AG3=;Auftraggeber_ID=0\nAG1=B neu;AG2=;AG3=;Auftraggeber_ID=1\n"
              "AG1=C neu;AG2=;AG3=;Auftraggeber_ID=2\nAG1=D neu;AG2=;AG3=;Auftraggeber_ID=3\n"
              "AG1=F;AG2=;AG3=;Auftraggeber_ID=4");
}

TEST_F(WertelistenRegeln, TheFreeIdIsTheSmallestUnused)
{
    // Ids 0, 1, 3 and 7 are taken, so 2 is the smallest free one.
    Sql(QStringLiteral("INSERT INTO QSNr VALUES (0, 'a'), (1, 'b'), (3, 'c'), (7, 'd')"));
    auto model = Open(&Wertelisten::QSNr);
    EXPECT_EQ(model->GetFreeId(), 2);
    // The new row takes id 2, so the next free id is 4, not 8.
    ASSERT_TRUE(model->New());
    Type(*model, {QStringLiteral("e")});
    EXPECT_EQ(model->GetFreeId(), 4);
}

TEST_F(WertelistenRegeln, ClientUsageNamesTheLastWorkItemInIdOrder)
{
    // Work items 9 and 3 both use client 0. Item 9 belongs to measure P2 and item 3 to P1.
    Sql(QStringLiteral("INSERT INTO Auftraggeber VALUES (0, 'A', '', '');"
                       "INSERT INTO Baumassnahme (Baumassnahme_ID, Name) VALUES (1, 'P1'), (2, 'P2');"
                       "INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, "
                       "Auftraggeber_ID) VALUES (9, 2, 'Neun', 0), (3, 1, 'Drei', 0)"));
    auto model = Open(&Wertelisten::Auftraggeber);
    // The usage names the work item with the highest id, 9, as measure name then item name.
    EXPECT_EQ(model->Zustand().verwendungText, "P2, Neun");
    // All three text fields are locked once the client is in use.
    EXPECT_EQ(model->Zustand().felder, std::vector<FeldModus>(3, FeldModus::Gesperrt));
    // A locked row takes nothing typed.
    Type(*model, {QStringLiteral("X")});
    // The typed "X" is dropped and the row keeps "A".
    EXPECT_EQ(model->CurrentRow()->texte[0], "A");
}

// The note tells no devices apart: typed into one of two equal used
// devices an older version kept, it is stored.
TEST_F(WertelistenRegeln, AUsedDeviceTypeKeepsItsNoteEditable)
{
    // Two device rows equal in type, name and calibration, each used by a measurement sheet. Sheet
    // 1 with serial number 2 uses device 0.
    Sql(QStringLiteral("INSERT INTO Geraetetyp VALUES ('G', 0, 'N', '', 'alt'), ('G', 1, 'N', '', 'alt');"
                       "INSERT INTO Aufmassblatt (Aufmassblatt_ID, LfdNr, GeraeteTyp_ID) VALUES (1, 2, 0), (2, 3, 1)"));
    auto model = Open(&Wertelisten::Geraetetyp);
    // The label names the sheet by its serial number, 2, not its id.
    EXPECT_EQ(model->Zustand().verwendungLabel, "Wird u. a. verwendet in Aufmassblatt 2:");
    EXPECT_EQ(model->Zustand().felder[3], FeldModus::Bearbeitbar);
    // On a used device only field 3, the note, is editable. The "X" typed into the locked first
    // field is not taken.
    Type(*model, {QStringLiteral("X"), QStringLiteral("N"), QString(), QStringLiteral("neu")});
    EXPECT_EQ(model->CurrentRow()->texte.join(u'|'), "G|N||neu");
    // The note does not count when comparing devices, so stepping away from and back to an equal
    // row brings no duplicate refusal.
    EXPECT_TRUE(model->Next());
    EXPECT_TRUE(model->Prev());
    EXPECT_TRUE(model->Validate());
    EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
    ASSERT_TRUE(model->SaveToDb());
    // Only device 0's note changes; device 1 keeps "alt".
    EXPECT_EQ(Dump("Geraetetyp", "Geraetetyp_ID"),
              "Geraetename=N;Geraetetyp=G;Geraetetyp_ID=0;Info=neu;Lastcalib=\n"
              "Geraetename=N;Geraetetyp=G;Geraetetyp_ID=1;Info=alt;Lastcalib=");
}

} // namespace

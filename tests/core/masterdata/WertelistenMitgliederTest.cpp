// The rules every master-data editor shares, run over the eleven tables.

#include "WertelistenFixture.h"

#include "core/masterdata/Wertelisten.h"

namespace {

const char* const kDuplikat = "Dieser Eintrag ist bereits in der Datenbank vorhanden!\n";
const char* const kFrage = "Wollen Sie den Datensatz wirklich löschen?\n";

// One reference to a row: the SQL that makes it (%1 = the row's id) and
// what the editor says about it.
struct Reference
{
    // One or more SQL statements separated by ';'; the test fills %1 with QString::arg(0), the id
    // the stored first row receives.
    const char* sql;
    const char* label; // the usage label shown; "" when the editor does not show the use
    // Expected use text in Zustand().verwendungText; it is empty when the label is empty.
    const char* text;
    // Message expected after Delete is answered Yes while this reference exists.
    const char* refusal;
};

// One suite parameter: a master-data table, how its editor is opened, sample rows, and the
// references that must block deletion.
struct Member
{
    const char* name;
    // Returns the table description, which Open takes and whose stil, felder and schema the
    // fixture reads to choose branches.
    WertelistenTabelle (*tabelle)();
    // Table name and id column go into double-quoted SQL and into Dump, so they must match the
    // database exactly.
    const char* table;
    const char* idColumn;
    QStringList first;    // typed texts of a row
    QStringList second;   // typed texts of another row
    QStringList firstCase; // the first row in another letter case
    QString emptyShown;   // the fields of an empty table, joined by "|"
    // Message expected when the first field is emptied and the row is left, unless that field is a
    // blank entry.
    const char* emptyMessage;
    std::vector<Reference> references;
};

// The ZTV Asphalt fields: two texts and 22 cells, all empty but the given ones.
QStringList Ztva(const char* vorschrift, const char* fassung,
                 std::initializer_list<std::pair<int, const char*>> cells)
{
    // The result holds 2 + 22 = 24 texts, matching the 24 empty fields joined in ztvaEmpty.
    QStringList texts{QString::fromUtf8(vorschrift), QString::fromUtf8(fassung)};
    for (int i = 0; i < 22; ++i)
        texts << QString();
    // Cells are offset past the two texts, so {3, "15.0"} fills texts[5]; there is no range check,
    // so a cell must lie between 0 and 21.
    for (const auto& [cell, text] : cells)
        texts[2 + cell] = QString::fromUtf8(text);
    return texts;
}

// Rows the references point from: project 1 with work item 4, both naming
// other rows, and an older work item 2.
const char* const kProjekt =
    "INSERT INTO Baumassnahme (Baumassnahme_ID, Name, Auftraggeber_ID, Auftragnehmer_ID) "
    "VALUES (1, 'Projekt A', 99, 99)";

// Builds the eleven suite parameters; each emptyShown has one bar fewer than the row has fields,
// e.g. "||" for the three AG fields.
std::vector<Member> Members()
{
    // Shared by the client, contractor and device-type references from Bauleistung; "Projekt A, BL
    // Nord" joins the project name from kProjekt with work item 4's name.
    const char* agText = "Wird u. a. verwendet in Bauleistung:";
    const char* agRefusal = "Dieser Auftraggeber ist in mindestens\neiner Bauleistung oder "
                            "Baumaßnahme ausgewählt worden und\nkann daher NICHT GELÖSCHT werden!\n";
    const char* anRefusal = "Dieser Auftragnehmer ist in mindestens\neiner Bauleistung oder "
                            "Baumaßnahme ausgewählt worden und\nkann daher NICHT GELÖSCHT werden!\n";
    const char* geraetRefusal = "Dieser Geraetetyp ist in mindestens\neinem Aufmassblatt "
                                "ausgewählt worden und\nkann daher NICHT GELÖSCHT werden!\n";
    const char* vorschriftRefusal = "Diese Vorschrift ist in mindestens\neiner Bauleistung "
                                    "ausgewählt worden und\nkann daher NICHT GELÖSCHT werden!\n";
    const char* leer = "Das Eingabefeld darf nicht leer sein!\n";
    const char* leerVorschrift = "Das Eingabefeld \"Vorschrift\" darf nicht leer sein!\n";
    // Twenty-four empty strings joined give 23 bars, the shown form of an empty ZTV Asphalt row.
    const QString ztvaEmpty = QStringList(24, QString()).join(u'|');
    // In the first AG reference both work items 2 and 4 name the row, yet the expected text lists
    // only BL Nord; the second reaches the row through Abrechnungsbereich 3 while work item 4
    // itself points at 99.
    return {
        {"AG", &Wertelisten::Auftraggeber, "Auftraggeber", "Auftraggeber_ID",
         {"Stadt Kiel", "Tiefbauamt", ""}, {"Kreis Plön", "", ""}, {"stadt kiel", "Tiefbauamt", ""},
         "||", "Das 1. Eingabefeld darf nicht leer sein!\n",
         {{"INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, Auftraggeber_ID) "
           "VALUES (2, 1, 'BL Alt', %1), (4, 1, 'BL Nord', %1)",
           agText, "Projekt A, BL Nord", agRefusal},
          {"INSERT INTO Abrechnungsbereich (AbrBer_ID, Bauleistung_ID, Auftraggeber_ID) "
           "VALUES (3, 4, %1); INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, "
           "Auftraggeber_ID) VALUES (4, 1, 'BL Nord', 99)",
           agText, "Projekt A, BL Nord", agRefusal},
          {"UPDATE Baumassnahme SET Name = 'Projekt B', Auftraggeber_ID = %1",
           "Wird u. a. verwendet in Baumaßnahme:", "Projekt B", agRefusal}}},
        {"AN", &Wertelisten::Auftragnehmer, "Auftragnehmer", "Auftragnehmer_ID",
         {"Bau GmbH", "Hafenstr. 1", "Kiel"}, {"Asphalt AG", "", ""}, {"BAU GMBH", "Hafenstr. 1", "Kiel"},
         "||", "Das 1. Eingabefeld darf nicht leer sein!\n",
         {{"INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, Auftragnehmer_ID) "
           "VALUES (4, 1, 'BL Nord', %1)",
           agText, "Projekt A, BL Nord", anRefusal},
          {"INSERT INTO Abrechnungsbereich (AbrBer_ID, Bauleistung_ID, Auftragnehmer_ID) "
           "VALUES (3, 4, %1); INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name) "
           "VALUES (4, 1, 'BL Nord')",
           agText, "Projekt A, BL Nord", anRefusal},
          {"UPDATE Baumassnahme SET Auftragnehmer_ID = %1",
           "Wird u. a. verwendet in Baumaßnahme:", "Projekt A", anRefusal}}},
        {"Geraetetyp", &Wertelisten::Geraetetyp, "Geraetetyp", "Geraetetyp_ID",
         {"MIT-Scan", "T2", "01.02.2020", "geliehen"}, {"MIT-Scan", "T3", "", ""},
         {"mit-scan", "T2", "01.02.2020", "geliehen"}, "|||", leer,
         {{"INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name) VALUES (4, 1, 'BL Nord');"
           "INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, GeraeteTyp_ID) "
           "VALUES (5, 4, 3, %1)",
           "Wird u. a. verwendet in Aufmassblatt 3:", "Bm.: Projekt A, Bl.: BL Nord", geraetRefusal},
          {"INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, Geraetetyp_ID) "
           "VALUES (4, 1, 'BL Nord', %1)",
           agText, "Projekt A, BL Nord", geraetRefusal}}},
        {"Gegenpol", &Wertelisten::Gegenpol, "Gegenpol", "Gegenpol_ID", {"Platte 40"}, {"Platte 50"},
         {"platte 40"}, "", leer,
         {{"INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name, Gegenpol_ID) "
           "VALUES (4, 1, 'BL Nord', %1)",
           "Dieser Gegenpol ist vorhanden in Bauleistung:", "BL Nord",
           "Dieser Gegenpoleintrag ist in mindestens\neiner Bauleistung ausgewählt worden und\n"
           "kann daher NICHT GELÖSCHT werden!\n"},
          {"INSERT INTO Bauleistung (Bauleistung_ID, Baumassnahme_ID, Name) VALUES (4, 1, 'BL Nord');"
           "INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, Gegenpol5) VALUES (5, 4, %1)",
           "Dieser Gegenpol ist vorhanden in Aufmassblatt:", "BL Nord",
           "Dieser Gegenpoleintrag ist in mindestens\neinem Aufmassblatt ausgewählt worden und\n"
           "kann daher NICHT GELÖSCHT werden!\n"}}},
        {"Messmethode", &Wertelisten::Messmethode, "Messmethode", "Messmethode_ID", {"Georadar"},
         {"Bohrkern"}, {"GEORADAR"}, "", leer,
         {{"INSERT INTO Bauleistung (Bauleistung_ID, Messmethode_ID) VALUES (4, %1)", "", "",
           "Dieser Messmethodeeintrag ist in mindestens\neiner Bauleistung ausgewählt worden und\n"
           "kann daher NICHT GELÖSCHT werden!\n"}}},
        {"LZA", &Wertelisten::LageZurAchse, "Lage_zur_Achse", "LZA_ID", {"li ; re"}, {"li ; mi ; re"},
         {"LI ; re"}, "", leer,
         {{"INSERT INTO Bauleistung (Bauleistung_ID, LZA_ID) VALUES (4, %1)", "", "",
           "Dieses Schema \"Lage zur Achse\" ist in mindestens\neiner Bauleistung ausgewählt "
           "worden und\nkann daher NICHT GELÖSCHT werden!\n"}}},
        {"Ort", &Wertelisten::Ort, "Ort", "Ort_ID", {"Kiel"}, {"Lübeck"}, {"KIEL"}, "", leer,
         {{"UPDATE Standard SET OrtAuswertung_ID = %1", "", "",
           "Dieser Orteintrag ist als Standard\nausgewählt worden und\nkann daher NICHT "
           "GELÖSCHT werden!\n"}}},
        {"QSNr", &Wertelisten::QSNr, "QSNr", "QSNr_ID", {"QS-17"}, {"QS-18"}, {"qs-17"}, "", leer,
         {{"INSERT INTO Bauleistung (Bauleistung_ID, QSNr_ID) VALUES (4, %1)", "", "",
           "Dieser QSNr ist in mindestens\neiner Bauleistung ausgewählt worden und\nkann daher "
           "NICHT GELÖSCHT werden!\n"}}},
        {"TPD", &Wertelisten::TPD, "TPD", "TPD_ID", {"TP D-StB", "12"}, {"TP D-StB", "89"},
         {"TP D-STB", "12"}, "|", leer,
         {{"INSERT INTO Bauleistung (Bauleistung_ID, TPD_ID) VALUES (4, %1)", "", "",
           "Diese TPD ist in mindestens\neinem Aufmaßblatt ausgewählt worden und\nkann daher "
           "NICHT GELÖSCHT werden!\n"}}},
        {"ZTVT", &Wertelisten::ZTVT, "ZTVT", "ZTVT_ID", {"ZTV T-StB", "95", "1.5", "10.0"},
         {"ZTV T-StB", "95", "2.0", "10.0"}, {"ZTV T-STB", "95", "1.5", "10.0"}, "|||",
         leerVorschrift,
         {{"INSERT INTO Bauleistung (Bauleistung_ID, ZTVT_ID) VALUES (4, %1)", "", "",
           vorschriftRefusal}}},
        {"ZTVA", &Wertelisten::ZTVA, "ZTV_Asphalt", "ZTV_Asphalt_ID",
         Ztva("ZTV Asphalt", "07", {{3, "15.0"}, {16, "12.0"}}),
         Ztva("ZTV Asphalt", "07", {{3, "10.0"}}), Ztva("ZTV ASPHALT", "07", {{3, "15.0"}, {16, "12.0"}}),
         ztvaEmpty, leerVorschrift,
         {{"INSERT INTO Bauleistung (Bauleistung_ID, ZTV_Asphalt_ID) VALUES (4, %1)", "", "",
           vorschriftRefusal}}},
    };
}

// Google Test calls this for the parameter in failure output, so a failing case prints the member
// name instead of raw bytes.
void PrintTo(const Member& member, std::ostream* os)
{
    *os << member.name;
}

// Every TEST_P below runs once per Member; M() gives the current one.
class Wertelisten11 : public WertelistenFixture, public ::testing::WithParamInterface<Member>
{
protected:
    const Member& M() const { return GetParam(); }
    // Tests branch on this style: row-append editors keep a row to type into, while the others use
    // a separate new slot.
    bool RowAppend() const { return M().tabelle().stil == EditorStil::Zeilenanhang; }
    // The first field may hold a blank entry (counter-poles, methods, device types).
    bool Blank() const { return M().tabelle().felder[0].leerText; }
    // Text dump of the table; tests compare it before and after to prove that nothing was written.
    QString Table() { return Dump(M().table, M().idColumn); }

    // Stores the given rows through an editor and reopens it.
    std::unique_ptr<WertelistenModell> WithRows(std::initializer_list<QStringList> rows)
    {
        // The first row is typed where the empty editor opens; each later row needs New first.
        auto model = Open(M().tabelle);
        bool first = true;
        for (const QStringList& row : rows) {
            // An empty table opens on a row or in the new slot.
            if (!first) {
                EXPECT_TRUE(model->New());
            }
            Type(*model, row);
            first = false;
        }
        EXPECT_TRUE(model->Validate());
        EXPECT_TRUE(model->SaveToDb());
        // Clears the messages so that later expectations see only the dialogs of the test itself.
        m_messages.Clear();
        // Reopens from the database, so the test starts from stored rows rather than from typed
        // ones.
        return Open(M().tabelle);
    }
};

TEST_P(Wertelisten11, AnEmptyTableOpensOnARowWithIdZeroOrOnTheNewSlot)
{
    auto model = Open(M().tabelle);
    EXPECT_EQ(Shown(*model), M().emptyShown);
    if (RowAppend()) {
        ASSERT_EQ(model->Zeilen().size(), 1u);
        EXPECT_EQ(model->GetCurrent(), 0);
        EXPECT_EQ(model->Zeilen()[0].id, 0);
    } else {
        EXPECT_TRUE(model->Zeilen().empty());
        EXPECT_TRUE(model->IsNewSlot());
        EXPECT_FALSE(model->Zustand().loeschen);
    }
    // With no stored rows, neither the first nor the next navigation is enabled.
    EXPECT_FALSE(model->Zustand().erster || model->Zustand().naechster);
}

TEST_P(Wertelisten11, NewThenAMoveWithoutTyping)
{
    auto model = WithRows({M().first});
    ASSERT_TRUE(model->New());
    Leave(*model);
    // Leaving the empty new row is attempted by moving back to the stored row.
    const bool moved = model->Prev();
    const bool blank = Blank();
    if (RowAppend() && !blank) {
        // The appended row stays until it is filled in or deleted.
        EXPECT_FALSE(moved);
        EXPECT_EQ(m_messages.Texts(), QStringList{QString::fromUtf8(M().emptyMessage)});
        EXPECT_EQ(model->Zeilen().size(), 2u);
        EXPECT_EQ(model->GetCurrent(), 1);
    } else {
        // A new device type left empty is a blank entry of its own; an
        // empty new slot adds nothing.
        EXPECT_TRUE(moved);
        EXPECT_TRUE(m_messages.Shown().empty());
        // The device-type editor keeps its appended empty row, giving two rows; the new-slot
        // editors stay at the one stored row.
        EXPECT_EQ(model->Zeilen().size(), RowAppend() ? 2u : 1u);
    }
}

TEST_P(Wertelisten11, DuplicatesAreRefusedButNotRowsThatDifferInCaseOrATrailingBlank)
{
    auto model = WithRows({M().first});
    ASSERT_TRUE(model->New());
    Type(*model, M().first);
    // The typed row equals the stored one, so moving to the first row is refused with the
    // duplicate message.
    EXPECT_FALSE(model->First());
    EXPECT_EQ(m_messages.Texts(), QStringList{kDuplikat});
    m_messages.Clear();

    // Differing only in letter case is accepted; on failure, the streamed text shows which
    // messages appeared.
    Type(*model, M().firstCase);
    EXPECT_TRUE(model->First()) << m_messages.Texts().join(u'/').toStdString();
    EXPECT_TRUE(model->Last());
    QStringList trailing = M().first;
    // Appends a blank to the first field only.
    trailing[0] += QLatin1Char(' ');
    Type(*model, trailing);
    // Scheme texts are trimmed, so only there the blank makes a duplicate.
    EXPECT_EQ(model->First(), M().tabelle().schema == false);
}

// Crosswise: "Bremen" over B, B's text over A, B's text back over B. The row
// typed back to its loaded text now equals the row typed to that text.
TEST_P(Wertelisten11, ARowTypedBackToItsLoadedTextMeetsTheRowTypedToIt)
{
    auto model = WithRows({M().first, M().second});
    // Walks from the first row with Next until the id matches; the ASSERT aborts the lambda if the
    // end is reached first.
    const auto goTo = [&](int32_t id) {
        ASSERT_TRUE(model->First());
        while (model->CurrentRow()->id != id)
            ASSERT_TRUE(model->Next());
    };
    goTo(1);
    const QStringList b = model->Anzeige();
    QStringList bremen = b;
    bremen[0] = QStringLiteral("Bremen");
    Type(*model, bremen);
    goTo(0);
    Type(*model, b);
    goTo(1);
    Type(*model, b);
    // Moves toward whichever neighbour exists; row 1 now equals row 0's new text, so the move is
    // refused.
    EXPECT_FALSE(model->GetCurrent() > 0 ? model->Prev() : model->Next());
    EXPECT_FALSE(model->Validate()) << "OK validates the shown row";
    // One duplicate message comes from the refused move and one from Validate.
    EXPECT_EQ(m_messages.Texts(), (QStringList{kDuplikat, kDuplikat}));
    EXPECT_EQ(model->CurrentRow()->id, 1);
}

TEST_P(Wertelisten11, DeletingAndAddingAgainReusesTheIdAndUpdatesTheRowInPlace)
{
    auto model = WithRows({M().first, M().second});
    // Records the SQLite rowid of id 0; an equal rowid afterwards shows that the row was updated
    // in place rather than deleted and inserted again.
    const double rowidBefore =
        Value(QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = 0").arg(M().table, M().idColumn));
    ASSERT_TRUE(model->Last());
    while (model->CurrentRow()->id != 0)
        ASSERT_TRUE(model->Prev());
    m_messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(model->Delete());
    EXPECT_EQ(model->GetFreeId(), 0);
    ASSERT_TRUE(model->New());
    QStringList third = M().second;
    third[0] = QStringLiteral("Neu");
    Type(*model, third);
    ASSERT_EQ(model->CurrentRow()->id, 0);
    ASSERT_TRUE(model->Validate());
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(M().table)), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT rowid FROM \"%1\" WHERE \"%2\" = 0").arg(M().table,
                                                                                   M().idColumn)),
              rowidBefore);
    EXPECT_TRUE(Table().contains(QStringLiteral("=Neu")));
}

TEST_P(Wertelisten11, EveryReferenceRefusesTheDeleteWithItsText)
{
    for (const Reference& reference : M().references) {
        SCOPED_TRACE(reference.sql);
        // Removes every reference a previous loop pass created; OrtAuswertung_ID = -1 points the
        // Standard row away from any stored Ort.
        Sql(QStringLiteral("DELETE FROM Bauleistung; DELETE FROM Abrechnungsbereich; "
                           "DELETE FROM Aufmassblatt; DELETE FROM Baumassnahme; "
                           "UPDATE Standard SET OrtAuswertung_ID = -1"));
        Sql(QString::fromUtf8(kProjekt));
        Sql(QStringLiteral("DELETE FROM \"%1\"").arg(M().table));
        auto model = WithRows({M().first});
        Sql(QString::fromUtf8(reference.sql).arg(0));
        // Reopens so the editor reads the reference inserted after the row was stored.
        model = Open(M().tabelle);
        const QString before = Table();
        ASSERT_EQ(model->CurrentRow()->id, 0);
        const Steuerzustand& z = model->Zustand();
        EXPECT_EQ(z.verwendungLabel, QString::fromUtf8(reference.label));
        EXPECT_EQ(z.verwendungText, QString::fromUtf8(reference.text));
        // Editors that show the use lock the row; the others ask first.
        const bool shown = *reference.label != '\0';
        EXPECT_EQ(z.loeschen, !shown);
        if (shown) {
            EXPECT_EQ(z.felder[0], FeldModus::Gesperrt);
        }
        m_messages.Answer(MsgAnswer::Yes);
        EXPECT_FALSE(model->Delete());
        QStringList expected{QString::fromUtf8(reference.refusal)};
        if (!RowAppend())
            expected.prepend(QString::fromUtf8(kFrage));
        EXPECT_EQ(m_messages.Texts(), expected);
        EXPECT_EQ(model->Zeilen().size(), 1u);
        // Saving after the refused delete must leave the dump identical to before.
        ASSERT_TRUE(model->SaveToDb());
        EXPECT_EQ(Table(), before);
        m_messages.Clear();
    }
}

TEST_P(Wertelisten11, ADeleteAnsweredNoOrCancelChangesNothing)
{
    auto model = WithRows({M().first});
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
        m_messages.Answer(answer);
        EXPECT_FALSE(model->Delete());
        EXPECT_EQ(model->Zeilen().size(), 1u);
    }
    // Both answers come after a question dialog, and the first one is a YesNoCancel question.
    EXPECT_EQ(m_messages.Shown().size(), 2u);
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNoCancel);
}

TEST_P(Wertelisten11, OkWithoutAChangeWritesNothingAndCancelLeavesTheFile)
{
    auto model = WithRows({M().first, M().second});
    // Resets the modified flag so that only writes made after this point would set it.
    m_db.m_bModified = false;
    const QString before = Table();
    Leave(*model);
    ASSERT_TRUE(model->Last());
    Leave(*model);
    ASSERT_TRUE(model->SaveToDb());
    EXPECT_FALSE(m_db.m_bModified);
    EXPECT_EQ(Table(), before);

    // Changes that are not written back leave the file as it was.
    model = Open(M().tabelle);
    Type(*model, M().firstCase);
    m_messages.Answer(MsgAnswer::Yes);
    // The result is ignored; only the effect on the file after closing matters.
    model->Delete();
    // Destroys the editor without SaveToDb, so neither the typed change nor the delete may reach
    // the table.
    model.reset();
    EXPECT_EQ(Table(), before);
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_P(Wertelisten11, AnEmptyRequiredFieldCannotBeLeftUnlessItIsABlankEntry)
{
    auto model = WithRows({M().first, M().second});
    QStringList emptied = M().first;
    emptied[0].clear();
    Type(*model, emptied);
    if (Blank()) {
        // There the empty field is the blank entry, a value of its own.
        EXPECT_TRUE(model->Next());
        EXPECT_TRUE(m_messages.Texts().isEmpty());
        return;
    }
    EXPECT_FALSE(model->Next());
    EXPECT_EQ(m_messages.Texts(), QStringList{QString::fromUtf8(M().emptyMessage)});
    // The error points at field 0, and the editor stays on row 0.
    EXPECT_EQ(model->GetFehlerFeld(), 0);
    EXPECT_EQ(model->GetCurrent(), 0);
}

TEST_P(Wertelisten11, DeletingTheLastRowLeavesTheEditorAsItsStyleSays)
{
    auto model = WithRows({M().first});
    m_messages.Answer(MsgAnswer::Yes);
    ASSERT_TRUE(model->Delete());
    const bool blank = Blank();
    // New-slot editors return to the empty slot; row-append editors split on whether the first
    // field may be blank.
    if (!RowAppend()) {
        EXPECT_TRUE(model->IsNewSlot());
        EXPECT_EQ(Shown(*model), M().emptyShown);
    } else if (blank) {
        // The device-type editor shows a fresh row again.
        ASSERT_EQ(model->Zeilen().size(), 1u);
        EXPECT_EQ(model->CurrentRow()->id, 0);
        EXPECT_EQ(Shown(*model), M().emptyShown);
    } else {
        // Client and contractor editors show no row; New appends one, and OK
        // writes the emptied list.
        EXPECT_EQ(model->GetCurrent(), -1);
        EXPECT_FALSE(model->Zustand().loeschen);
        EXPECT_EQ(model->Zustand().felder[0], FeldModus::Gesperrt);
        EXPECT_TRUE(model->Validate());
        ASSERT_TRUE(model->SaveToDb());
        EXPECT_EQ(Table(), QString());
        ASSERT_TRUE(model->New());
        EXPECT_EQ(model->GetCurrent(), 0);
        EXPECT_EQ(model->Zustand().felder[0], FeldModus::Bearbeitbar);
    }
}

// The test names come from Member::name, so each name must be unique and consist only of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(AlleEditoren, Wertelisten11, ::testing::ValuesIn(Members()),
                         [](const ::testing::TestParamInfo<Member>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

/*
 * Tests the dialog that creates or edits one billing area of a work item. An area is a range of
 * running numbers, chosen in the from and to combos, plus the stations at its start and end, a
 * client and a cost centre. SetUp writes five points into the database and builds matching
 * evaluation rows. Open builds the dialog for -1 (a new area) or for a stored area's ID. The tests
 * then drive the widgets through the fixture helpers and read the stored area back with Area.
 * Messages the dialog shows are collected in m_messages, so the tests compare their texts.
 */
#include "core/workitem/DialogFixture.h"
#include "gui/dialogs/DialogTestSupport.h"

#include "gui/workitem/CDialogAbrBereichBearbeiten.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbrBereich.h"

namespace {

// The fixture holds the evaluation that every dialog is given; the database is the base fixture's
// m_db.
class CDialogAbrBereichBearbeitenTest : public DialogFixture
{
protected:
    // Points 1..5 at 1.00, 1.05, 1.10, 1.20, 1.30 km, evaluated in rows with
    // an object row in front.
    void SetUp() override
    {
        // The base SetUp runs before any point or row is added.
        DialogFixture::SetUp();
        // Stations are in km. Points 2 and 3 lie 50 m apart and the others 100 m, so each typed
        // station can be traced to one point: for example 1,150 falls between point 3 (1.10) and
        // point 4 (1.20).
        const float stations[] = {1.0f, 1.05f, 1.1f, 1.2f, 1.3f};
        // The leading row is a comment row with running number 1.0. The point rows follow it, so a
        // point's row index equals its running number.
        CAuswertungszeile objekt;
        objekt.SetLfdNr(1.0f);
        objekt.m_bKommentar = 1;
        m_auswertung.m_Zeilen.push_back(objekt);
        // Each point i+1 is written with its station and gets its own evaluation row carrying the
        // same running number.
        for (int i = 0; i < 5; ++i) {
            AddPoint(kBauleistung, static_cast<float>(i + 1), stations[i]);
            CAuswertungszeile zeile;
            zeile.SetLfdNr(static_cast<float>(i + 1));
            m_auswertung.m_Zeilen.push_back(zeile);
        }
        // Writing the points sets the modified flag, so it is cleared here; FailedWrite can then
        // check that a failed store leaves it false.
        m_db.m_bModified = false;
    }

    // Builds the dialog for id (-1 makes a new area) with a fixed title, shows it active and hands
    // ownership to the test. Tests compare the window title with this same string.
    std::unique_ptr<CDialogAbrBereichBearbeiten> Open(int id)
    {
        auto dialog = std::make_unique<CDialogAbrBereichBearbeiten>(
            m_db, m_auswertung, id, QStringLiteral("Korvanex 2.6.18 - Neuer Abrechnungsbereich"));
        ShowActive(dialog.get());
        return dialog;
    }

    // Reads area id back from the database. A failed read counts as a test failure, but the partly
    // filled object is still returned.
    CAbrBereich Area(int16_t id)
    {
        CAbrBereich b;
        b.AbrBer_ID = id;
        EXPECT_TRUE(m_db.GetAbrBereich(b));
        return b;
    }

    // Collects the texts of all combo entries in order, so a combo's whole offer can be compared
    // at once.
    static QStringList Entries(QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // The evaluation passed to every dialog; SetUp fills it with one comment row and five point
    // rows.
    CAuswertung m_auswertung;
};

// This is the message OK shows when from/to or the stations are unset and it fills them in. That
// first OK stores nothing; a second OK stores the area.
const QString kUnvollstaendig =
    QString::fromUtf8("Die Bereichsangaben waren unvollständig\nund wurden automatisch ergänzt!\n");

TEST_F(CDialogAbrBereichBearbeitenTest, LettersAsAStationStayAndOkNamesTheField)
{
    // ExpectOkRefused types the text, presses OK and checks the message; Count then shows that no
    // area row was written.
    auto dialog = Open(-1);
    ExpectOkRefused(dialog.get(), Child<QLineEdit>(dialog.get(), "editAnfang"),
                    QStringLiteral("km 1"), m_messages,
                    "Das Eingabefeld \"Stationierung Anfang\" enthält keine gültige Station!\n");
    EXPECT_EQ(Count(QStringLiteral("Abrechnungsbereich")), 0);
}

TEST_F(CDialogAbrBereichBearbeitenTest, NewAreaConfirmedAtOnceIsCompletedThenStored)
{
    auto dialog = Open(-1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Korvanex 2.6.18 - Neuer Abrechnungsbereich"));
    // On a new area, name, cost centre and client come prefilled. The from combo offers all five
    // points but has none chosen (index -1).
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editName")->text(), QStringLiteral("BL 1"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editKostenstelle")->text(), QStringLiteral("KS 9"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboAG")->currentText(), QStringLiteral("Land Berg"));
    EXPECT_EQ(Entries(Child<QComboBox>(dialog.get(), "comboVon")), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboVon")->currentIndex(), -1);
    // The first OK fills from/to with the first and last point and their stations (1.00 and 1.30
    // km) and only reports this; nothing is stored yet.
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_messages.Texts(), QStringList{kUnvollstaendig});
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboVon")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboBis")->currentText(), QStringLiteral("5"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAnfang")->text(), QStringLiteral("1,000"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editEnde")->text(), QStringLiteral("1,300"));
    EXPECT_EQ(Count(QStringLiteral("Abrechnungsbereich")), 0);
    // The second OK finds everything set and stores the area, which gets ID 0 as the first one.
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const CAbrBereich b = Area(0);
    EXPECT_EQ(b.LfdNr_von, 1.0f);
    EXPECT_EQ(b.LfdNr_bis, 5.0f);
    EXPECT_EQ(b.Station_Anfang, 1.0f);
    EXPECT_EQ(b.Station_Ende, 1.3f);
    // Client ID 1 is the entry shown as Land Berg.
    EXPECT_EQ(b.Auftraggeber_ID, 1);
    EXPECT_EQ(b.Kostenstelle, QStringLiteral("KS 9"));
    EXPECT_EQ(b.Bauleistung_ID, kBauleistung);
}

TEST_F(CDialogAbrBereichBearbeitenTest, TypedStationsMoveTheRunningNumbers)
{
    auto dialog = Open(-1);
    // Choosing point 1 writes its station into the start field.
    Choose(Child<QComboBox>(dialog.get(), "comboVon"), 1);
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAnfang")->text(), QStringLiteral("1,000"));
    // 1,150 lies between points 3 (1.10) and 4 (1.20). The first point at or after it, 4, becomes
    // from; the text stays as typed, and to then offers only 4 and 5.
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editAnfang"), QStringLiteral("1,150"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAnfang")->text(), QStringLiteral("1,150"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboVon")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(Entries(Child<QComboBox>(dialog.get(), "comboBis")), (QStringList{"4", "5"}));
    // 1,040 moves from back to point 2 (1.05), the first point at or after it.
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editAnfang"), QStringLiteral("1,040"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboVon")->currentText(), QStringLiteral("2"));
    // 1,250 makes point 4 (1.20), the last point at or before it, the to number. From is then
    // offered only up to 4.
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editEnde"), QStringLiteral("1,250"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboBis")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(Entries(Child<QComboBox>(dialog.get(), "comboVon")), (QStringList{"1", "2", "3", "4"}));
    // Picking point 3 directly overwrites the typed start with its station 1,100. It keeps to at 4
    // and the typed end 1.25, and that end is what gets stored.
    Choose(Child<QComboBox>(dialog.get(), "comboVon"), 3);
    EXPECT_EQ(Entries(Child<QComboBox>(dialog.get(), "comboBis")), (QStringList{"3", "4", "5"}));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboBis")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAnfang")->text(), QStringLiteral("1,100"));
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const CAbrBereich b = Area(0);
    EXPECT_EQ(b.LfdNr_von, 3.0f);
    EXPECT_EQ(b.LfdNr_bis, 4.0f);
    EXPECT_EQ(b.Station_Ende, 1.25f);
}

TEST_F(CDialogAbrBereichBearbeitenTest, PlusNotationAndProfileNumbers)
{
    // Plus notation is set on the work item before Open, so the dialog shows stations in it.
    CBauleistung b = FullWorkItem();
    b.PlusNotation = true;
    ASSERT_TRUE(m_db.UpdateBauleistung(b));
    auto dialog = Open(-1);
    // 1+50 reads as 1 km 50 m and shows as 1 + 050; 1.05 km is point 2.
    TypeAndLeave(Child<QLineEdit>(dialog.get(), "editAnfang"), QStringLiteral("1+50"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAnfang")->text(), QStringLiteral("1 + 050"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboVon")->currentText(), QStringLiteral("2"));
    // The first OK completes the missing end and the second stores the area.
    Click(dialog.get(), "ok");
    Click(dialog.get(), "ok");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Area(0).Station_Anfang, 1.05f);

    // With profile numbers also switched on, a second dialog on the same database accepts only
    // whole numbers.
    b.ProfilNr = true;
    ASSERT_TRUE(m_db.UpdateBauleistung(b));
    auto profile = Open(-1);
    // A profile is whole: 12,7 stays as typed, for OK to refuse by name.
    TypeAndLeave(Child<QLineEdit>(profile.get(), "editEnde"), QStringLiteral("12,7"));
    EXPECT_EQ(Child<QLineEdit>(profile.get(), "editEnde")->text(), QStringLiteral("12,7"));
    m_messages.Clear();
    Click(profile.get(), "ok");
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Das Eingabefeld \"Stationierung Ende\" enthält keine ganze Zahl!\n")});
}

TEST_F(CDialogAbrBereichBearbeitenTest, EditedAreaKeepsWhatTheDialogDoesNotShowAndTheChosenClient)
{
    // This is a second client whose first line equals an existing one's, so the client combo holds
    // two entries with the same text.
    CAG twin;
    twin.Auftraggeber_ID = 2;
    twin.AG1 = QStringLiteral("Stadt Aue");
    twin.AG2 = QStringLiteral("Zweigstelle");
    ASSERT_TRUE(m_db.AddAG(twin));
    CAbrBereich area;
    area.Bauleistung_ID = kBauleistung;
    area.LfdNr_von = 2;
    area.LfdNr_bis = 3;
    area.Station_Anfang = 1.05f;
    area.Station_Ende = 1.1f;
    area.OZ1 = QStringLiteral("OZ");
    // Fields the dialog does not show (OZ1, contractor, remarks) are set so that they can be
    // checked after storing.
    area.Auftragnehmer_ID = 1;
    area.Bemerkungen = QStringLiteral("bleibt");
    area.Auftraggeber_ID = 0;
    ASSERT_TRUE(m_db.AddAbrBereich(area));
    auto dialog = Open(area.AbrBer_ID);
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboVon")->currentText(), QStringLiteral("2"));
    // With to at 3, from is offered only the points up to 3.
    EXPECT_EQ(Entries(Child<QComboBox>(dialog.get(), "comboVon")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editEnde")->text(), QStringLiteral("1,100"));
    EXPECT_EQ(Entries(Child<QComboBox>(dialog.get(), "comboAG")),
              (QStringList{"Land Berg", "Stadt Aue", "Stadt Aue"}));
    // The preselected client is checked by its ID 0, not by text, since two entries read Stadt
    // Aue.
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboAG")->currentData().toInt(), 0);
    // Choose picks the entry whose data is 2, which is the added twin, and its second line
    // appears.
    Choose(Child<QComboBox>(dialog.get(), "comboAG"), 2);
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAG2")->text(), QStringLiteral("Zweigstelle"));
    Click(dialog.get(), "ok");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The update takes the newly chosen client and keeps both the unshown fields and the running
    // numbers.
    const CAbrBereich stored = Area(area.AbrBer_ID);
    EXPECT_EQ(stored.Auftraggeber_ID, 2);
    EXPECT_EQ(stored.OZ1, QStringLiteral("OZ"));
    EXPECT_EQ(stored.Auftragnehmer_ID, 1);
    EXPECT_EQ(stored.Bemerkungen, QStringLiteral("bleibt"));
    EXPECT_EQ(stored.LfdNr_von, 2.0f);
}

// An area whose points are all gone shows none, offers every point and
// keeps its stations.
TEST_F(CDialogAbrBereichBearbeitenTest, AnAreaWithoutPointsShowsNone)
{
    CAbrBereich area;
    area.Bauleistung_ID = kBauleistung;
    area.Station_Anfang = 1.05f;
    area.Station_Ende = 1.1f;
    // Only stations are set; neither running number is.
    ASSERT_TRUE(m_db.AddAbrBereich(area));
    auto dialog = Open(area.AbrBer_ID);
    // Both combos show the placeholder with no index, yet still offer all five points.
    for (const char* name : {"comboVon", "comboBis"}) {
        QComboBox* combo = Child<QComboBox>(dialog.get(), name);
        EXPECT_EQ(combo->currentIndex(), -1) << name;
        EXPECT_EQ(combo->placeholderText(), QStringLiteral("keine")) << name;
        EXPECT_EQ(Entries(combo), (QStringList{"1", "2", "3", "4", "5"})) << name;
    }
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAnfang")->text(), QStringLiteral("1,050"));
}

// Refusal text for an end at or above 10000 km; the start's version is made by replacing the field
// name.
const QString kEndeZuGross =
    QString::fromUtf8("Der Wert im Eingabefeld \"Stationierung Ende\" muss kleiner als 10.000 km sein!\n");

// A station refused when its field is left gives the field back the text it
// showed: a typed one, or one whose last point no longer is in the list.
TEST_F(CDialogAbrBereichBearbeitenTest, ARefusedStationGivesTheFieldBackItsFormerText)
{
    auto neu = Open(-1);
    QLineEdit* anfang = Child<QLineEdit>(neu.get(), "editAnfang");
    TypeAndLeave(anfang, QStringLiteral("1,150"));
    // 9999,9996 rounds to 10000,000 at three decimals and is refused. The field falls back to
    // 1,150 and from stays at 4.
    TypeAndLeave(anfang, QStringLiteral("9999,9996"));
    EXPECT_EQ(m_messages.Texts(), QStringList{QString(kEndeZuGross).replace("Ende", "Anfang")});
    EXPECT_EQ(anfang->text(), QStringLiteral("1,150"));
    EXPECT_EQ(Child<QComboBox>(neu.get(), "comboVon")->currentText(), QStringLiteral("4"));

    CAbrBereich area;
    area.Bauleistung_ID = kBauleistung;
    area.LfdNr_von = 2;
    area.LfdNr_bis = 7; // a point the evaluation no longer has
    area.Station_Anfang = 1.05f;
    area.Station_Ende = 1.4f;
    area.Auftraggeber_ID = 0;
    ASSERT_TRUE(m_db.AddAbrBereich(area));
    auto dialog = Open(area.AbrBer_ID);
    QLineEdit* ende = Child<QLineEdit>(dialog.get(), "editEnde");
    // The end field shows the stored 1,400 even though to = 7 matches no row.
    EXPECT_EQ(ende->text(), QStringLiteral("1,400"));
    m_messages.Clear();
    // Refused again, the field returns to the stored end rather than to any point's station.
    TypeAndLeave(ende, QStringLiteral("9999,9996"));
    EXPECT_EQ(m_messages.Texts(), QStringList{kEndeZuGross});
    EXPECT_EQ(ende->text(), QStringLiteral("1,400"));
    // OK completes the last running number from the station shown and
    // proposes no other station.
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_messages.Texts(), (QStringList{kEndeZuGross, kUnvollstaendig}));
    EXPECT_EQ(ende->text(), QStringLiteral("1,400"));
    // 5 is the last point at or before 1.40 km (point 5 at 1.30).
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboBis")->currentText(), QStringLiteral("5"));
    Click(dialog.get(), "ok");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The stored end stays the 1.4 shown, not point 5's 1.3.
    EXPECT_EQ(Area(area.AbrBer_ID).Station_Ende, 1.4f);
}

TEST_F(CDialogAbrBereichBearbeitenTest, FailedWriteStaysOpenAndCancelWritesNothing)
{
    // A failure is armed for INSERT on the area table, so storing the new area fails.
    FailOn(QStringLiteral("INSERT"), QStringLiteral("Abrechnungsbereich"));
    const QStringList before = DumpWork();
    auto dialog = Open(-1);
    // Choosing from 2 and to 3 sets both running numbers.
    Choose(Child<QComboBox>(dialog.get(), "comboVon"), 2);
    Choose(Child<QComboBox>(dialog.get(), "comboBis"), 3);
    Click(dialog.get(), "ok");
    ASSERT_EQ(m_messages.Texts().size(), 1);
    // The database error is reported, and the dialog stays open and keeps the chosen to.
    EXPECT_TRUE(m_messages.Texts().first().startsWith(QStringLiteral("DAO error")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboBis")->currentText(), QStringLiteral("3"));
    // Escape then rejects the dialog; the unchanged dump and the cleared modified flag show
    // nothing was written.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(DumpWork(), before);
    EXPECT_FALSE(m_db.m_bModified);
}

} // namespace

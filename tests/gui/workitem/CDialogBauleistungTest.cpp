/*
 * Tests the dialog that creates or edits a work item: its name, station range and notation,
 * spacing, layers with target thicknesses, scheme, the object list with a nested object dialog,
 * and an import of device files. Open builds the dialog for an ID (-1 for new) together with the
 * set of layers that already have measurements, and those layer choices are then locked. The tests
 * drive widgets and compare the messages collected in m_messages. They check the database field by
 * field with ReadWorkItem or as a whole with DumpWork, where an unchanged dump shows that a
 * refused or failed step wrote nothing. Nested dialogs are handled through WhenModal and
 * ImportWhenShown.
 */
#include "core/workitem/DialogFixture.h"
#include "gui/dialogs/DialogTestSupport.h"

#include "gui/controls/JComboBox.h"
#include "gui/workitem/CDialogBauleistung.h"
#include "core/model/CBLObjekt.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace {

class CDialogBauleistungTest : public DialogFixture
{
protected:
    // The title follows the ID; gemessen marks the layers that have measurements and is empty by
    // default.
    std::unique_ptr<CDialogBauleistung> Open(int32_t id, GemesseneSchichten gemessen = {})
    {
        auto dialog = std::make_unique<CDialogBauleistung>(
            m_db, id < 0 ? QStringLiteral("Neue Bauleistung") : QStringLiteral("Bauleistung bearbeiten"),
            id, gemessen);
        ShowActive(dialog.get());
        return dialog;
    }

    // Shorthands for the typed child lookups.
    static QLineEdit* Edit(QWidget* d, const char* name) { return Child<QLineEdit>(d, name); }
    static JComboBox* Combo(QWidget* d, const char* name) { return Child<JComboBox>(d, name); }
};

TEST_F(CDialogBauleistungTest, TabGoesDownTheStationEditsBeforeTheSwitches)
{
    auto dialog = Open(-1);
    // The expected tab order: the station fields, then the texture checkbox, the notation radios
    // and the surface layer combo.
    const std::vector<QWidget*> expected = {
        Edit(dialog.get(), "editAnfang"), Edit(dialog.get(), "editEnde"),
        Edit(dialog.get(), "editAbstand"), Child<QCheckBox>(dialog.get(), "checkRautiefe"),
        Child<QRadioButton>(dialog.get(), "radioKilometer"),
        Child<QRadioButton>(dialog.get(), "radioPlus"),
        Child<QRadioButton>(dialog.get(), "radioAufsteigend"), Combo(dialog.get(), "comboDS")};
    std::vector<QWidget*> chain;
    QWidget* widget = expected.front();
    // The loop follows the focus chain from the first widget and keeps only the expected widgets,
    // in the order met, until as many as expected are collected. A widget met twice would be kept
    // twice, and the comparison would then fail.
    while (chain.size() < expected.size()) {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end())
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(chain, expected);
}

TEST_F(CDialogBauleistungTest, NewWorkItemTakesProjectAndDefaultsAndBecomesCurrent)
{
    // Project defaults that a new work item should take over; Flags 2 | 8 is kept as a whole.
    Standard_Data& s = m_db.m_Standard;
    s.ZTVA_ID = kZtva07;
    s.ZTVT_ID = kZtvt07;
    s.TPD_ID = kTpd;
    s.Messmethode_ID = 2;
    s.Geraetetyp_ID = 3;
    s.SpAuswertung = 3;
    s.Grosses_Baulos = true;
    s.BaulosTyp = 2;
    s.Flags = 2 | 8;
    auto dialog = Open(-1);
    // The project name comes prefilled, while name and start are empty. Kilometres, plus notation
    // and ascending direction are preset, no scheme is chosen, and SpAuswertung 3 selects entry 3.
    EXPECT_EQ(Edit(dialog.get(), "editBaumassnahme")->text(), QStringLiteral("BM 1"));
    EXPECT_TRUE(Edit(dialog.get(), "editName")->text().isEmpty());
    EXPECT_TRUE(Edit(dialog.get(), "editAnfang")->text().isEmpty());
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioKilometer")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioPlus")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioAufsteigend")->isChecked());
    EXPECT_EQ(Combo(dialog.get(), "comboLZA")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboSpAuswertung")->currentIndex(), 3);
    // The surface target is read-only until a surface layer is chosen.
    EXPECT_TRUE(Edit(dialog.get(), "editSollDS")->isReadOnly());

    TypeAndLeave(Edit(dialog.get(), "editName"), QStringLiteral("BL 2"));
    Choose(Combo(dialog.get(), "comboLZA"), 1);
    TypeAndLeave(Edit(dialog.get(), "editAnfang"), QStringLiteral("0"));
    TypeAndLeave(Edit(dialog.get(), "editEnde"), QStringLiteral("1,5"));
    // Choosing layer 5 unlocks its target field.
    Choose(Combo(dialog.get(), "comboDS"), 5);
    EXPECT_FALSE(Edit(dialog.get(), "editSollDS")->isReadOnly());
    TypeAndLeave(Edit(dialog.get(), "editSollDS"), QStringLiteral("4"));
    Click(dialog.get(), "ok");
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The stored work item gets ID 1 and becomes the database's current one.
    EXPECT_EQ(m_db.m_nBauleistungID, 1);
    const CBauleistung b = ReadWorkItem(1);
    EXPECT_EQ(b.Name, QStringLiteral("BL 2"));
    EXPECT_EQ(b.Baumassnahme_ID, kProjekt);
    EXPECT_EQ(b.Auftraggeber_ID, 0);
    EXPECT_EQ(b.Auftragnehmer_ID, 1);
    EXPECT_EQ(b.Kostenstelle, QStringLiteral("KS 7"));
    EXPECT_EQ(b.OZ3, QStringLiteral("1.3"));
    EXPECT_EQ(b.ZTV_Asphalt_ID, kZtva07);
    EXPECT_EQ(b.Messmethode_ID, 2);
    EXPECT_EQ(b.Geraetetyp_ID, 3);
    // Grosses_Baulos and BaulosTyp end up in Baulos, whose third part is 0.
    EXPECT_EQ(b.Baulos, (CBaulos{true, 2, 0}));
    EXPECT_EQ(b.Flags, 2 | 8);
    EXPECT_EQ(b.SpAuswertung, 3);
    // QSNr_ID is set to the database's m_nLeerQSNrID.
    EXPECT_EQ(b.QSNr_ID, m_db.m_nLeerQSNrID);
    EXPECT_EQ(b.LZA_ID, 1);
    EXPECT_EQ(b.Station_Ende, 1.5f);
    EXPECT_EQ(b.Deckschicht_ID, 5);
    EXPECT_EQ(b.Soll_Deckschicht, 4.0f);
    EXPECT_TRUE(b.PlusNotation);
}

TEST_F(CDialogBauleistungTest, SchemeIsChosenByAClickInItsList)
{
    auto dialog = Open(-1);
    JComboBox* lza = Combo(dialog.get(), "comboLZA");
    ASSERT_GE(lza->count(), 2);
    // A real click opens the popup, and the test waits until it is exposed so that item geometry
    // is valid.
    QTest::mouseClick(lza, Qt::LeftButton);
    QAbstractItemView* list = lza->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QPoint item = list->visualRect(list->model()->index(1, 0)).center();
    // The pointer moves onto the entry first, as a hand does.
    QTest::mouseMove(list->viewport(), item);
    // The click on entry 1 closes the popup and sets both the index and the selected data.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    EXPECT_FALSE(list->window()->isVisible());
    EXPECT_EQ(lza->currentIndex(), 1);
    EXPECT_EQ(lza->GetCurSelData(), lza->itemData(1).toInt());
}

TEST_F(CDialogBauleistungTest, ConfirmingAnUnchangedWorkItemChangesNoColumn)
{
    // WithoutChangeDate drops the change date from both dumps, so only that column may differ.
    const QStringList before = WithoutChangeDate(DumpWork());
    auto dialog = Open(kBauleistung);
    // Stored values show as 1,000 km with targets to one decimal point, and the hint for the
    // second base course is visible.
    EXPECT_EQ(Edit(dialog.get(), "editAnfang")->text(), QStringLiteral("1,000"));
    EXPECT_EQ(Edit(dialog.get(), "editSollBS")->text(), QStringLiteral("8.5"));
    EXPECT_EQ(Edit(dialog.get(), "editRautiefe")->text(), QStringLiteral("0.8"));
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioAbsteigend")->isChecked());
    EXPECT_TRUE(Child<QLabel>(dialog.get(), "labelHinweisTS2")->isVisible());
    // Return in the name field confirms the dialog.
    QTest::keyClick(Edit(dialog.get(), "editName"), Qt::Key_Return);
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(WithoutChangeDate(DumpWork()), before);
}

TEST_F(CDialogBauleistungTest, StationTextsFollowTheNotation)
{
    auto dialog = Open(-1);
    QLineEdit* anfang = Edit(dialog.get(), "editAnfang");
    // Plus notation is preset, so 12,5 is 12 km 500 m.
    TypeAndLeave(anfang, QStringLiteral("12,5"));
    EXPECT_EQ(anfang->text(), QStringLiteral("12 + 500"));
    // Switching to decimal rewrites the shown text as 12,500.
    Child<QRadioButton>(dialog.get(), "radioDezimal")->click();
    EXPECT_EQ(anfang->text(), QStringLiteral("12,500"));
    QLineEdit* ende = Edit(dialog.get(), "editEnde");
    TypeAndLeave(ende, QStringLiteral("13"));
    // 9999,9996 would show as 10000 + 000: refused as 10000 is, by name.
    for (const char* typed : {"10000", "9999,9996"}) {
        m_messages.Clear();
        TypeAndLeave(ende, QString::fromLatin1(typed));
        EXPECT_EQ(m_messages.Texts(),
                  QStringList{QString::fromUtf8(
                      "Der Wert im Eingabefeld \"Ende\" muss kleiner als 10.000 km sein!\n")})
            << typed;
        // The refusal shows no icon, and the field keeps 13,000.
        EXPECT_EQ(m_messages.Shown().front().icon, MsgIcon::None);
        EXPECT_EQ(ende->text(), QStringLiteral("13,000"));
    }
    m_messages.Clear();

    // Yes to the question on switching to profile numbers clears the start, disables plus notation
    // and makes the spacing read-only.
    m_messages.Answer(MsgAnswer::Yes);
    Child<QRadioButton>(dialog.get(), "radioProfilnummern")->click();
    EXPECT_TRUE(anfang->text().isEmpty());
    EXPECT_FALSE(Child<QRadioButton>(dialog.get(), "radioPlus")->isEnabled());
    EXPECT_TRUE(Edit(dialog.get(), "editAbstand")->isReadOnly());
    // A profile is whole: 12,5 stays as typed, for OK to refuse by name.
    TypeAndLeave(anfang, QStringLiteral("12,5"));
    EXPECT_EQ(anfang->text(), QStringLiteral("12,5"));
    // 1e1 parses as 10, a whole number, and is shown as 10.
    TypeAndLeave(anfang, QStringLiteral("1e1"));
    EXPECT_EQ(anfang->text(), QStringLiteral("10"));
}

TEST_F(CDialogBauleistungTest, TwoDigitsAfterTheSeparatorAreMetresAsInTheObjectDialog)
{
    // 12+34 is station 12 km 34 m wherever a station is typed: the work
    // item's range must meet objects typed the same way.
    auto dialog = Open(-1);
    QLineEdit* anfang = Edit(dialog.get(), "editAnfang");
    // Each case pairs the typed text with what the field shows. Two digits after comma or plus are
    // metres, and one digit is hundreds of metres (12,5 = 12 km 500 m), so 0,05 is 5 m.
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {{"12+34", "12 + 034"}, {"12,34", "12 + 034"}, {"12 + 250", "12 + 250"},
                 {"12,5", "12 + 500"},  {"0,05", "0 + 005"},   {"7", "7 + 000"}};
    for (const auto& c : cases) {
        TypeAndLeave(anfang, QString::fromLatin1(c.typed));
        EXPECT_EQ(anfang->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // In decimal notation the same rule holds: 1,25 is 1 km 25 m, shown as 1,025.
    Child<QRadioButton>(dialog.get(), "radioDezimal")->click();
    TypeAndLeave(anfang, QStringLiteral("1,25"));
    EXPECT_EQ(anfang->text(), QStringLiteral("1,025"));
}

TEST_F(CDialogBauleistungTest, TargetsSpacingAndTextureDepthAreNormalised)
{
    auto dialog = Open(kBauleistung);
    // Targets keep one decimal, rounded, so 4,26 becomes 4.3. A 0 means none and empties the
    // field.
    TypeAndLeave(Edit(dialog.get(), "editSollDS"), QStringLiteral("4,26"));
    EXPECT_EQ(Edit(dialog.get(), "editSollDS")->text(), QStringLiteral("4.3"));
    TypeAndLeave(Edit(dialog.get(), "editSollBS"), QStringLiteral("0"));
    EXPECT_TRUE(Edit(dialog.get(), "editSollBS")->text().isEmpty());
    TypeAndLeave(Edit(dialog.get(), "editAbstand"), QStringLiteral("0"));
    EXPECT_TRUE(Edit(dialog.get(), "editAbstand")->text().isEmpty());
    // The spacing accepts exponent notation: 1e3 = 1000.
    TypeAndLeave(Edit(dialog.get(), "editAbstand"), QStringLiteral("1e3"));
    EXPECT_EQ(Edit(dialog.get(), "editAbstand")->text(), QStringLiteral("1000"));
    // Texture depth is also kept to one decimal: 1,25 becomes 1.3.
    TypeAndLeave(Edit(dialog.get(), "editRautiefe"), QStringLiteral("1,25"));
    EXPECT_EQ(Edit(dialog.get(), "editRautiefe")->text(), QStringLiteral("1.3"));
    // Clicking the checkbox disables the depth field.
    Child<QCheckBox>(dialog.get(), "checkRautiefe")->click();
    EXPECT_FALSE(Edit(dialog.get(), "editRautiefe")->isEnabled());
}

// What a field cannot hold is never stored as another figure: a spacing of
// 12,7 m stays as typed and OK names the field; a target of 0,04 cm shows
// as none and OK asks for the target.
TEST_F(CDialogBauleistungTest, FiguresTheFieldsCannotHoldAreRefusedByName)
{
    // Each case gives the field, the typed text, the text shown after leaving the field, and OK's
    // refusal.
    const struct
    {
        const char* feld;
        const char* typed;
        const char* shown;
        const char* refusal;
    } cases[] = {
        {"editAbstand", "12,7", "12,7", "Das Eingabefeld \"Stationsabstand\" enthält keine ganze Zahl!\n"},
        {"editAbstand", "-5", "-5",
         "Der Wert im Eingabefeld \"Stationsabstand\" muss mindestens 0 und kleiner als 32.768 m sein!\n"},
        {"editSollDS", "0,04", "", "Zu jeder ausgewählten Schicht muss\ndie Solldicke eigetragen werden!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QStringList before = DumpWork();
        auto dialog = Open(kBauleistung);
        m_messages.Clear();
        QLineEdit* edit = Edit(dialog.get(), c.feld);
        TypeAndLeave(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        // A refused OK leaves the dialog open, with result() still 0 (the value of Rejected), the
        // focus on the field and the dump unchanged.
        Click(dialog.get(), "ok");
        EXPECT_EQ(m_messages.Texts(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(DumpWork(), before);
    }
}

TEST_F(CDialogBauleistungTest, TdsBaseCourseOfAnUpgradedWorkItemDropsTheBinder)
{
    // The work item is marked as upgraded (BlOld 1), with its second base course set to the type
    // ATS, which the dialog still shows.
    CBauleistung old = FullWorkItem();
    old.BlOld = 1;
    old.Deckschicht_ID = 1;
    old.Binderschicht_ID = 1;
    old.Tragschicht_ID = 0;
    old.Tragschicht2_ID = 1; // "ATS", which newer work items no longer offer
    ASSERT_TRUE(m_db.UpdateBauleistung(old));
    auto dialog = Open(kBauleistung);
    EXPECT_EQ(Combo(dialog.get(), "comboTS2")->currentText(), QStringLiteral("ATS"));
    EXPECT_FALSE(Child<QLabel>(dialog.get(), "labelHinweisTS2")->isVisible());
    // Choosing first base course 2 disables the binder layer, clears its target and shows the
    // hint.
    Choose(Combo(dialog.get(), "comboTS1"), 2);
    EXPECT_FALSE(Combo(dialog.get(), "comboBS")->isEnabled());
    EXPECT_TRUE(Edit(dialog.get(), "editSollBS")->text().isEmpty());
    EXPECT_TRUE(Child<QLabel>(dialog.get(), "labelHinweisTS2")->isVisible());
    // Going back to no first base course re-enables the binder, and its target must be typed anew.
    Choose(Combo(dialog.get(), "comboTS1"), 0);
    EXPECT_TRUE(Combo(dialog.get(), "comboBS")->isEnabled());
    TypeAndLeave(Edit(dialog.get(), "editSollBS"), QStringLiteral("8"));
    Click(dialog.get(), "ok");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_messages.Texts().join('|').toStdString();
    const CBauleistung stored = ReadWorkItem(kBauleistung);
    // What is stored: ATS with its target kept, and binder ID 1.
    EXPECT_EQ(stored.Tragschicht2_ID, 1);
    EXPECT_EQ(stored.Soll_Tragschicht2, 10.0f);
    EXPECT_EQ(stored.Binderschicht_ID, 1);
}

TEST_F(CDialogBauleistungTest, TheHintsSpaceClosesWhenTheHintGoes)
{
    // Without a first base course the hint starts hidden, and the dialog height is measured in
    // that state.
    CBauleistung b = FullWorkItem();
    b.Tragschicht_ID = 0;
    ASSERT_TRUE(m_db.UpdateBauleistung(b));
    auto dialog = Open(kBauleistung);
    auto* hinweis = Child<QLabel>(dialog.get(), "labelHinweisTS2");
    const int ohne = dialog->height();
    JComboBox* ts1 = Combo(dialog.get(), "comboTS1");
    ASSERT_GT(ts1->count(), 1);
    // Choose takes an item's data value, here that of entry 1.
    Choose(ts1, ts1->itemData(1).toInt());
    // processEvents lets the layout settle before the heights are read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(hinweis->isVisible());
    EXPECT_GT(dialog->height(), ohne);
    Choose(ts1, 0);
    QCoreApplication::processEvents();
    EXPECT_FALSE(hinweis->isVisible());
    // As high as before the hint came, with nothing left empty below the
    // controls.
    EXPECT_EQ(dialog->height(), ohne);
    EXPECT_EQ(dialog->height(), dialog->minimumSizeHint().height());
}

TEST_F(CDialogBauleistungTest, MeasuredLayersAndSchemeAreLocked)
{
    // Only the surface layer is marked as measured.
    auto dialog = Open(kBauleistung, {true, false, false, false, false});
    JComboBox* ds = Combo(dialog.get(), "comboDS");
    // The measured surface layer is locked to its single entry, ID 5, while the unmeasured binder
    // keeps its choices.
    ASSERT_EQ(ds->count(), 1);
    EXPECT_EQ(ds->currentData().toInt(), 5);
    EXPECT_GT(Combo(dialog.get(), "comboBS")->count(), 1);
    JComboBox* lza = Combo(dialog.get(), "comboLZA");
    QStringList offered;
    for (int i = 0; i < lza->count(); ++i)
        offered << lza->itemText(i);
    // Only two schemes are offered.
    EXPECT_EQ(offered, (QStringList{"li ; mi ; re", "li ; mi ; re ; ba"}));
    // Switching to profile numbers is refused with a message, and kilometres stay checked.
    Child<QRadioButton>(dialog.get(), "radioProfilnummern")->click();
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Da zu dieser Bauleistung schon Aufmaßblätter existieren,\n"
                                            "kann das Stationsformat nicht mehr geändert werden!\n")});
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioKilometer")->isChecked());
}

TEST_F(CDialogBauleistungTest, ChangingTheStationFormatClearsStationsOnlyOnYes)
{
    // Two objects are in the list before the dialog opens, and a third is appended while it is
    // open.
    for (float start : {1.0f, 2.0f}) {
        CBLObjekt o;
        o.Station_Anfang = start;
        o.Station_Ende = start + 1;
        m_db.AppendObjekt(o);
    }
    auto dialog = Open(kBauleistung);
    m_db.AppendObjekt(CBLObjekt{kBauleistung, 0, 2.0f, 3.5f, {}, false, QStringLiteral("B")});
    // No to the question keeps kilometres and the shown start.
    m_messages.Answer(MsgAnswer::No);
    Child<QRadioButton>(dialog.get(), "radioProfilnummern")->click();
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioKilometer")->isChecked());
    EXPECT_EQ(Edit(dialog.get(), "editAnfang")->text(), QStringLiteral("1,000"));
    // Yes clears range and spacing and disables decimal notation. It also zeroes every object's
    // stations, including those of the object added after opening.
    m_messages.Answer(MsgAnswer::Yes);
    Child<QRadioButton>(dialog.get(), "radioProfilnummern")->click();
    EXPECT_TRUE(Edit(dialog.get(), "editAnfang")->text().isEmpty());
    EXPECT_TRUE(Edit(dialog.get(), "editEnde")->text().isEmpty());
    EXPECT_TRUE(Edit(dialog.get(), "editAbstand")->text().isEmpty());
    EXPECT_FALSE(Child<QRadioButton>(dialog.get(), "radioDezimal")->isEnabled());
    for (int i = 0; i < m_db.GetObjektCount(); ++i) {
        CBLObjekt o;
        m_db.GetObjektAt(i, o);
        EXPECT_EQ(o.Station_Anfang, 0.0f);
        EXPECT_EQ(o.Station_Ende, 0.0f);
    }
    // Two questions were shown, and the first offered Yes, No and Cancel.
    ASSERT_EQ(m_messages.Shown().size(), 2u);
    EXPECT_EQ(m_messages.Shown()[0].buttons, MsgButtons::YesNoCancel);
}

TEST_F(CDialogBauleistungTest, FailedStoreKeepsTheDialogEntriesObjectsAndIds)
{
    // Every INSERT into the object table fails, so storing the new work item with its object
    // fails.
    FailOn(QStringLiteral("INSERT"), QStringLiteral("Objekt"));
    const QStringList before = DumpWork();
    auto dialog = Open(-1);
    m_db.AppendObjekt(CBLObjekt{-1, 0, 0.0f, 2.0f, QStringLiteral("li"), true, QStringLiteral("A")});
    TypeAndLeave(Edit(dialog.get(), "editName"), QStringLiteral("BL 2"));
    Choose(Combo(dialog.get(), "comboLZA"), 1);
    TypeAndLeave(Edit(dialog.get(), "editAnfang"), QStringLiteral("2"));
    TypeAndLeave(Edit(dialog.get(), "editEnde"), QStringLiteral("0"));
    Click(dialog.get(), "ok");
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts().first().startsWith(QStringLiteral("DAO error")));
    EXPECT_TRUE(dialog->isVisible());
    // result() is 0 because the dialog was neither accepted nor closed.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(Edit(dialog.get(), "editName")->text(), QStringLiteral("BL 2"));
    // After the failed store, the name stays, the start shows 0 + 000, the object stays in the
    // list and the current work item ID is unchanged. The dump and the modified flag show that
    // nothing was kept.
    EXPECT_EQ(Edit(dialog.get(), "editAnfang")->text(), QStringLiteral("0 + 000"));
    EXPECT_EQ(m_db.GetObjektCount(), 1);
    EXPECT_EQ(m_db.m_nBauleistungID, kBauleistung);
    EXPECT_EQ(DumpWork(), before);
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(CDialogBauleistungTest, RefusedOkFocusesTheFieldAndPrintPreviewStaysRequested)
{
    auto dialog = Open(kBauleistung);
    // The FS combo is set to 2 and its target cleared, so the target check fails.
    Choose(Combo(dialog.get(), "comboFS"), 2);
    Edit(dialog.get(), "editSollFS")->clear();
    // The print preview button is refused like OK and focuses the empty target. The preview
    // request stays set, so the later OK still reports it.
    Click(dialog.get(), "buttonDruckvorschau");
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Zu jeder ausgewählten Schicht muss\n"
                                            "die Solldicke eigetragen werden!")});
    EXPECT_TRUE(Edit(dialog.get(), "editSollFS")->hasFocus());
    EXPECT_TRUE(dialog->IsDruckvorschau());
    TypeAndLeave(Edit(dialog.get(), "editSollFS"), QStringLiteral("15"));
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->IsDruckvorschau());
    EXPECT_EQ(ReadWorkItem(kBauleistung).Fundschicht_ID, 2);
}

TEST_F(CDialogBauleistungTest, LettersInANumberFieldStayAndOkNamesTheField)
{
    // Each case gives the field and its refusal; the letters stay in the field, and OK names it.
    const struct
    {
        const char* edit;
        const char* meldung;
    } cases[] = {
        {"editAnfang", "Das Eingabefeld \"Anfang\" enthält keine gültige Station!\n"},
        {"editAbstand", "Das Eingabefeld \"Stationsabstand\" enthält keine gültige Zahl!\n"},
        {"editSollBS", "Das Eingabefeld \"Solldicke Binderschicht\" enthält keine gültige Zahl!\n"},
        {"editRautiefe", "Das Eingabefeld \"Rautiefe\" enthält keine gültige Zahl!\n"},
    };
    const QStringList before = DumpWork();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        m_messages.Clear();
        auto dialog = Open(kBauleistung);
        ExpectOkRefused(dialog.get(), Edit(dialog.get(), c.edit), QStringLiteral("abc"), m_messages,
                        c.meldung);
        // Each refusal writes nothing, and reject closes the dialog before the next case.
        EXPECT_EQ(DumpWork(), before);
        dialog->reject();
    }
}

TEST_F(CDialogBauleistungTest, RoughnessDepthOutsideItsRangeStaysAndOkNamesTheField)
{
    const char* kMeldung = "Der Wert im Eingabefeld \"Rautiefe\" muss mindestens 0 und kleiner als 100 mm sein!\n";
    const QStringList before = DumpWork();
    // 99,96 would be written as 100.0 and refused by the archive import.
    for (const char* typed : {"-5", "1e30", "100", "99,96"}) {
        SCOPED_TRACE(typed);
        m_messages.Clear();
        auto dialog = Open(kBauleistung);
        Child<QCheckBox>(dialog.get(), "checkRautiefe")->setChecked(true);
        ExpectOkRefused(dialog.get(), Edit(dialog.get(), "editRautiefe"), QString::fromLatin1(typed), m_messages,
                        kMeldung);
        EXPECT_EQ(DumpWork(), before);
        dialog->reject();
    }
    auto dialog = Open(kBauleistung);
    Child<QCheckBox>(dialog.get(), "checkRautiefe")->setChecked(true);
    // 99,94 rounds to 99.9 and is taken; FLOAT_EQ allows for float rounding of 99.9.
    TypeAndLeave(Edit(dialog.get(), "editRautiefe"), QStringLiteral("99,94"));
    EXPECT_EQ(Edit(dialog.get(), "editRautiefe")->text(), QStringLiteral("99.9"));
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(ReadWorkItem(kBauleistung).Rautiefe, 99.9f);
}

TEST_F(CDialogBauleistungTest, CancelDropsEditedObjects)
{
    const QStringList before = DumpWork();
    auto dialog = Open(kBauleistung);
    // An object added to the list after opening is dropped by Escape, and the database is left
    // untouched.
    m_db.AppendObjekt(CBLObjekt{kBauleistung, 0, 1.0f, 3.5f, {}, false, QStringLiteral("A")});
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(m_db.GetObjektCount(), 0);
    EXPECT_EQ(DumpWork(), before);
}

} // namespace

#include "gui/controls/CListObjekte.h"

namespace {

TEST_F(CDialogBauleistungTest, ObjectsAreAddedInTheNestedDialogAndStoredWithTheWorkItem)
{
    // The dialog runs with exec, so the nested dialogs open modally inside it.
    CDialogBauleistung dialog(m_db, QStringLiteral("Bauleistung bearbeiten"), kBauleistung, {});
    WhenModal([this](QWidget* outer) {
        WhenModal([](QWidget* objekt) {
            EXPECT_EQ(objekt->windowTitle(), QStringLiteral("Neues Objekt"));
            // The object dialog is given the work item's scheme.
            EXPECT_EQ(Child<QLineEdit>(objekt, "editLZA")->text(), QStringLiteral("li ; mi ; re"));
            TypeAndLeave(Child<QLineEdit>(objekt, "editName"), QStringLiteral("Ganz"));
            TypeAndLeave(Child<QLineEdit>(objekt, "editAnfang"), QStringLiteral("1"));
            TypeAndLeave(Child<QLineEdit>(objekt, "editEnde"), QStringLiteral("3,5"));
            Child<QRadioButton>(objekt, "radioJa")->click();
            Click(objekt, "ok");
        });
        Click(outer, "buttonNeuesObjekt");
        auto* list = Child<CListObjekte>(outer, "listObjekte");
        EXPECT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(m_db.GetObjektCount(), 1);
        Click(outer, "ok");
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted) << m_messages.Texts().join('|').toStdString();
    // After OK the object is in the table with end 3.5 km, and the list held by m_db is empty.
    EXPECT_EQ(Count(QStringLiteral("Objekt")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT Station_Ende FROM Objekt WHERE Name = 'Ganz'")), 3.5);
    EXPECT_EQ(m_db.GetObjektCount(), 0);
}

TEST_F(CDialogBauleistungTest, ObjectButtonsNeedTheirEntriesAndASelectedRow)
{
    // Two stored objects: A from 1 to 2 km and B from 2 to 3.5 km.
    m_db.AppendObjekt(CBLObjekt{kBauleistung, 0, 1.0f, 2.0f, {}, false, QStringLiteral("A")});
    m_db.AppendObjekt(CBLObjekt{kBauleistung, 0, 2.0f, 3.5f, {}, false, QStringLiteral("B")});
    ASSERT_TRUE(m_db.SaveObjekte());
    auto dialog = Open(kBauleistung);
    auto* list = Child<CListObjekte>(dialog.get(), "listObjekte");
    ASSERT_EQ(list->GetItemCount(), 2);
    // Without a selected row, delete and change do nothing and ask nothing.
    Click(dialog.get(), "buttonObjektLoeschen");
    Click(dialog.get(), "buttonObjektAendern");
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    list->SelectItem(0);
    // No keeps both objects. After Yes only B is left, still with running number 2.
    m_messages.Answer(MsgAnswer::No);
    Click(dialog.get(), "buttonObjektLoeschen");
    EXPECT_EQ(m_db.GetObjektCount(), 2);
    m_messages.Answer(MsgAnswer::Yes);
    list->SelectItem(0);
    Click(dialog.get(), "buttonObjektLoeschen");
    EXPECT_EQ(m_messages.Texts(),
              (QStringList{QString::fromUtf8("Soll das Objekt wirklich gelöscht werden?"),
                           QString::fromUtf8("Soll das Objekt wirklich gelöscht werden?")}));
    EXPECT_EQ(m_messages.Shown().front().icon, MsgIcon::Question);
    ASSERT_EQ(list->GetItemCount(), 1);
    CBLObjekt rest;
    m_db.GetObjektAt(0, rest);
    EXPECT_EQ(rest.Name, QStringLiteral("B"));
    EXPECT_EQ(rest.LfdNr, 2);

    m_messages.Clear();
    // With the end cleared, New object first asks for the end station.
    Edit(dialog.get(), "editEnde")->clear();
    Click(dialog.get(), "buttonNeuesObjekt");
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Sie müssen die Endstation eintragen!")});
    // The range no longer starts where the first object does.
    Click(dialog.get(), "ok");
    // The first OK's outcome is not checked. With the end typed back, the last message must be the
    // start mismatch.
    TypeAndLeave(Edit(dialog.get(), "editEnde"), QStringLiteral("3,5"));
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_messages.Texts().last(),
              QString::fromUtf8("Stations-Anfang muss mit dem Anfang des 1. Objekts übereinstimmen!\n"));
}

} // namespace

#include "gui/exchange/CFileDialogImportMIT.h"

#include <QFileDialog>

namespace {

// Once the device-file dialog is up: previews the file and imports all its places.
void ImportWhenShown(const QString& path)
{
    // A zero-delay timer fires inside the modal file dialog's event loop once the click has opened
    // it; a failing ASSERT_NE only leaves the lambda.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<CFileDialogImportMIT*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->Vorschau(path);
        dialog->FileDialog()->selectFile(path);
        // Accepting through QDialog closes the file dialog with the file selected.
        static_cast<QDialog*>(dialog->FileDialog())->accept();
    });
}

TEST_F(CDialogBauleistungTest, ImportStoresTheNewWorkItemAndTheDialogGoesOnWithIt)
{
    auto dialog = Open(-1);
    TypeAndLeave(Edit(dialog.get(), "editName"), QStringLiteral("BL MIT"));
    Choose(Combo(dialog.get(), "comboLZA"), 1);
    TypeAndLeave(Edit(dialog.get(), "editAnfang"), QStringLiteral("0,2"));
    TypeAndLeave(Edit(dialog.get(), "editEnde"), QStringLiteral("1"));
    Choose(Combo(dialog.get(), "comboDS"), 5);
    TypeAndLeave(Edit(dialog.get(), "editSollDS"), QStringLiteral("4"));
    Choose(Combo(dialog.get(), "comboBS"), 3);
    TypeAndLeave(Edit(dialog.get(), "editSollBS"), QStringLiteral("8"));
    // An object not yet tied to a work item (-1), running from 0.2 to 1 km.
    m_db.AppendObjekt(CBLObjekt{-1, 0, 0.2f, 1.0f, QStringLiteral("li"), true, QStringLiteral("A")});
    // This is queued before the click, so it runs once the file dialog is modal.
    ImportWhenShown(TestDataPath(QStringLiteral("exchange/mit_orte.mit")));
    Click(dialog.get(), "buttonImportMIT");
    // The import stores the new work item with ID 1 next to the fixture's, along with 2 sheets and
    // its object, and the dialog stays open on it.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->IsGespeichert());
    EXPECT_EQ(m_db.m_nBauleistungID, 1);
    EXPECT_EQ(Count(QStringLiteral("Bauleistung")), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Aufmassblatt WHERE Bauleistung_ID = 1")), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Objekt WHERE Bauleistung_ID = 1")), 1);
    // The range was widened to the readings from 0.1 km on and is shown so.
    EXPECT_EQ(Edit(dialog.get(), "editAnfang")->text(), QStringLiteral("0 + 100"));
    EXPECT_EQ(Child<CListObjekte>(dialog.get(), "listObjekte")->GetItemCount(), 1);
    // The imported sheets measure the surface and binder course.
    EXPECT_EQ(Combo(dialog.get(), "comboDS")->count(), 1);
    EXPECT_EQ(Combo(dialog.get(), "comboBS")->count(), 1);
    EXPECT_GT(Combo(dialog.get(), "comboTS1")->count(), 1);

    // The object no longer starts the range; moved to it, OK updates the
    // stored work item instead of adding another.
    CBLObjekt objekt;
    m_db.GetObjektAt(0, objekt);
    objekt.Station_Anfang = 0.1f;
    m_db.UpdateObjektInList(objekt);
    const QStringList shown = m_messages.Texts();
    Click(dialog.get(), "ok");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_messages.Texts().join('|').toStdString();
    // OK adds no message and keeps two work items and one object. It stores the moved start, and
    // the creation date is kNow.
    EXPECT_EQ(m_messages.Texts(), shown);
    EXPECT_EQ(Count(QStringLiteral("Bauleistung")), 2);
    EXPECT_EQ(Value(QStringLiteral("SELECT count(*) FROM Objekt WHERE Bauleistung_ID = 1")), 1);
    EXPECT_EQ(Value(QStringLiteral("SELECT Station_Anfang FROM Objekt WHERE Bauleistung_ID = 1")), 0.1f);
    const CBauleistung stored = ReadWorkItem(1);
    EXPECT_EQ(stored.Name, QStringLiteral("BL MIT"));
    EXPECT_EQ(stored.angelegt_am, kNow);
}

// With profile numbers the import widens the range to whole numbers, names
// it as stored and shown, and OK without a change stores it.
TEST_F(CDialogBauleistungTest, ProfileNumbersAfterAnImportCloseWithOkUnchanged)
{
    // Profile numbers with an empty range and no spacing.
    CBauleistung b = ReadWorkItem(kBauleistung);
    b.ProfilNr = true;
    b.Station_Anfang = 0;
    b.Station_Ende = 0;
    b.Station_Abstand = 0;
    ASSERT_TRUE(m_db.UpdateBauleistung(b));
    auto dialog = Open(kBauleistung);
    // An end of 0 is shown as 0 here.
    EXPECT_EQ(Edit(dialog.get(), "editEnde")->text(), QStringLiteral("0"));
    ImportWhenShown(TestDataPath(QStringLiteral("exchange/mit_orte.mit")));
    // The import widens the range to 0 - 1, reports it and stores it at once.
    Click(dialog.get(), "buttonImportMIT");
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QStringLiteral("Die Stationierung der Bauleistung wurde auf 0 - 1 angepasst\n")});
    EXPECT_EQ(Edit(dialog.get(), "editAnfang")->text(), QStringLiteral("0"));
    EXPECT_EQ(Edit(dialog.get(), "editEnde")->text(), QStringLiteral("1"));
    EXPECT_EQ(ReadWorkItem(kBauleistung).Station_Ende, 1.0f);

    // OK without a change adds no message and keeps the range 0 to 1.
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_messages.Texts().size(), 1) << m_messages.Texts().join('|').toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const CBauleistung stored = ReadWorkItem(kBauleistung);
    EXPECT_EQ(stored.Station_Anfang, 0.0f);
    EXPECT_EQ(stored.Station_Ende, 1.0f);

    // An end before the points names the end they need; typed, OK takes it.
    m_messages.Clear();
    auto again = Open(kBauleistung);
    // An end of 0 lies before the points. The refusal ends with the needed end 1, padded with 21
    // spaces.
    TypeAndLeave(Edit(again.get(), "editEnde"), QStringLiteral("0"));
    Click(again.get(), "ok");
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts().at(0).endsWith(QString::fromUtf8("Stationsende liegt bei:\n") + QString(21, u' ')
                                                  + QStringLiteral("1")))
        << m_messages.Texts().at(0).toStdString();
    EXPECT_NE(again->result(), QDialog::Accepted);
    // With 1 typed, OK closes without a new message.
    TypeAndLeave(Edit(again.get(), "editEnde"), QStringLiteral("1"));
    Click(again.get(), "ok");
    EXPECT_EQ(m_messages.Texts().size(), 1) << m_messages.Texts().join('|').toStdString();
    EXPECT_EQ(again->result(), QDialog::Accepted);
}

TEST_F(CDialogBauleistungTest, RefusedEntriesImportNothing)
{
    auto dialog = Open(-1);
    const QStringList before = DumpWork();
    // Without a chosen scheme the import is refused before any file dialog opens; nothing is
    // written, and IsGespeichert stays false.
    Click(dialog.get(), "buttonImportMIT");
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Sie müssen ein \"Schema Lage zur Achse\" auswählen!")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(DumpWork(), before);
    EXPECT_FALSE(dialog->IsGespeichert());
}

} // namespace

/*
 * Tests drive the further-settings dialog for a work item through its child widgets, found by
 * object name, and check the record that GetBauleistung returns after OK or the messages collected
 * in m_messages. Most tests start from FullWorkItem, change a few fields, open the dialog with
 * Open, edit widgets and press OK. They cover the unchanged round trip, item-number labels lined
 * up with their edits, the locked ZTVT choice for some ZTVA entries, parsing and range checks on
 * the Baulos area, selection by id in lists, and the outer work-item dialog keeping settings only
 * after OK.
 */
#include "core/workitem/DialogFixture.h"
#include "gui/dialogs/DialogTestSupport.h"

#include "gui/controls/JCComboBox.h"
#include "gui/workitem/CDialogBauleistung.h"
#include "gui/workitem/CDialogBauleistungWeitereEinstellungen.h"
#include "core/model/CQSNr.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

class CDialogBauleistungWeitereEinstellungenTest : public DialogFixture
{
protected:
    // Builds the dialog on the fixture database and the given record, shows it active, and returns
    // ownership to the caller, so the dialog can still be read through GetBauleistung after OK.
    std::unique_ptr<CDialogBauleistungWeitereEinstellungen> Open(const CBauleistung& b)
    {
        auto dialog = std::make_unique<CDialogBauleistungWeitereEinstellungen>(m_db, b);
        ShowActive(dialog.get());
        return dialog;
    }
};

TEST_F(CDialogBauleistungWeitereEinstellungenTest, UnchangedOkGivesTheRecordBack)
{
    const CBauleistung b = FullWorkItem();
    auto dialog = Open(b);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Weitere Einstellungen der Bauleistung"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboAG")->currentText(), QStringLiteral("Land Berg"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editAG2")->text(), QStringLiteral("Ministerium"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editBaulosM2")->text(), QStringLiteral("7500.5"));
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioBaulosCa")->isChecked());
    Click(dialog.get(), "ok");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The casts compare only the Bauleistung_Data part of both records, so OK with no edits must
    // hand that part back unchanged.
    EXPECT_EQ(static_cast<const Bauleistung_Data&>(dialog->GetBauleistung()),
              static_cast<const Bauleistung_Data&>(b));
}

TEST_F(CDialogBauleistungWeitereEinstellungenTest, ItemNumbersSitBesideTheLayersTheyArePrintedWith)
{
    auto dialog = Open(FullWorkItem());
    const auto label = [&](const char* name) { return Child<QLabel>(dialog.get(), name); };
    const auto edit = [&](const char* name) { return Child<QLineEdit>(dialog.get(), name); };
    EXPECT_EQ(label("labelOZ1")->text(), QStringLiteral("AC 11 D S"));
    EXPECT_EQ(label("labelOZ2")->text(), QStringLiteral("AC 22 B S"));
    EXPECT_EQ(label("labelOZ3")->text(), QStringLiteral("AC 22 T S")); // base course 1
    EXPECT_EQ(label("labelOZ4")->text(), QStringLiteral("AC 16 T S")); // base course 2
    EXPECT_EQ(label("labelOZ5")->text(), QStringLiteral("FS"));
    for (const char* oz : {"OZ1", "OZ2", "OZ3", "OZ4", "OZ5"}) {
        const QByteArray l = QByteArray("label") + oz;
        const QByteArray e = QByteArray("edit") + oz;
        // Equal centre heights put each label on the same row as its edit; the name streamed after
        // the check tells which pair failed.
        EXPECT_EQ(label(l.constData())->geometry().center().y(), edit(e.constData())->geometry().center().y()) << oz;
    }
    EXPECT_EQ(edit("editOZ3")->text(), QStringLiteral("01.03"));
    // Base course 2 lies above base course 1.
    EXPECT_LT(edit("editOZ4")->y(), edit("editOZ3")->y());
    // Typing into editOZ3 must land in field OZ3 even though OZ4 is placed above it.
    TypeAndLeave(edit("editOZ3"), QStringLiteral("3.3"));
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->GetBauleistung().OZ3, QStringLiteral("3.3"));
}

TEST_F(CDialogBauleistungWeitereEinstellungenTest, BuiltInZtvaForcesItsZtvtAtOpeningAndOnChoice)
{
    CBauleistung b = FullWorkItem();
    b.ZTV_Asphalt_ID = kZtva07;
    b.ZTVT_ID = kZtvt95;
    auto dialog = Open(b);
    auto* ztvt = Child<JCComboBox>(dialog.get(), "comboZTVT");
    // Opening with kZtva07 replaces the stored kZtvt95 with kZtvt07 and locks the combo.
    EXPECT_EQ(ztvt->currentData().toInt(), kZtvt07);
    EXPECT_FALSE(ztvt->isEnabled());
    Choose(Child<JCComboBox>(dialog.get(), "comboZTVA"), kZtvaEigen);
    EXPECT_TRUE(ztvt->isEnabled());
    Choose(Child<JCComboBox>(dialog.get(), "comboZTVA"), kZtva01);
    EXPECT_EQ(ztvt->currentData().toInt(), kZtvt95);
    EXPECT_FALSE(ztvt->isEnabled());
    // kZtvaBea unlocks the combo but keeps the kZtvt95 that kZtva01 forced, and that value is what
    // OK stores.
    Choose(Child<JCComboBox>(dialog.get(), "comboZTVA"), kZtvaBea);
    EXPECT_TRUE(ztvt->isEnabled());
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->GetBauleistung().ZTV_Asphalt_ID, kZtvaBea);
    EXPECT_EQ(dialog->GetBauleistung().ZTVT_ID, kZtvt95);
}

TEST_F(CDialogBauleistungWeitereEinstellungenTest, BaulosAreaDecidesTheSizeOfCa)
{
    struct Case
    {
        const char* area;
        const char* shown; // once the field is left, and opened again
        // Starting from {false, 1, 0}, picking Ca gives the middle member 3; the first member
        // turns true only when the kept area is above 6000, so 6000.1 gives true and 6000.0 gives
        // false.
        CBaulos expected;
    };
    // 6000,04 is kept as the 6000.0 shown: a small Baulos.
    const Case cases[] = {{"6000", "6000.0", {false, 3, 6000}},
                          {"6000,1", "6000.1", {true, 3, 6000.1}},
                          {"6000,04", "6000.0", {false, 3, 6000}}};
    for (const Case& c : cases) {
        CBauleistung b = FullWorkItem();
        b.Baulos = {false, 1, 0};
        auto dialog = Open(b);
        // With this Baulos the area edit starts disabled, and only the Ca radio enables it.
        EXPECT_FALSE(Child<QLineEdit>(dialog.get(), "editBaulosM2")->isEnabled());
        Child<QRadioButton>(dialog.get(), "radioBaulosCa")->click();
        EXPECT_TRUE(Child<QLineEdit>(dialog.get(), "editBaulosM2")->isEnabled());
        TypeAndLeave(Child<QLineEdit>(dialog.get(), "editBaulosM2"), QString::fromLatin1(c.area));
        EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editBaulosM2")->text(), QString::fromLatin1(c.shown));
        Click(dialog.get(), "ok");
        EXPECT_EQ(dialog->GetBauleistung().Baulos, c.expected) << c.area;
        // Reopening with the returned record checks that the stored area is shown with the same
        // one-decimal text.
        auto again = Open(dialog->GetBauleistung());
        EXPECT_EQ(Child<QLineEdit>(again.get(), "editBaulosM2")->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(CDialogBauleistungWeitereEinstellungenTest, LettersAsTheAreaStayAndOkNamesTheField)
{
    CBauleistung b = FullWorkItem();
    b.Baulos = {false, 1, 0};
    auto dialog = Open(b);
    Child<QRadioButton>(dialog.get(), "radioBaulosCa")->click();
    // The text "ca. 5000" is not a number, so OK must be refused with the message naming the
    // field, and the Baulos stays as opened.
    ExpectOkRefused(dialog.get(), Child<QLineEdit>(dialog.get(), "editBaulosM2"),
                    QStringLiteral("ca. 5000"), m_messages,
                    "Das Eingabefeld \"Größe der Baulose (m²)\" enthält keine gültige Zahl!\n");
    EXPECT_EQ(dialog->GetBauleistung().Baulos, b.Baulos);
}

TEST_F(CDialogBauleistungWeitereEinstellungenTest, AreaOutsideItsRangeStaysAndOkNamesTheField)
{
    CBauleistung b = FullWorkItem();
    b.Baulos = {false, 1, 0};
    // 9999999,95 is 10000000.0 as the field keeps it.
    for (const char* typed : {"-1", "10000000", "9999999,95", "1e30"}) {
        SCOPED_TRACE(typed);
        // Cleared on each pass so that each check sees only the message from that pass.
        m_messages.Clear();
        auto dialog = Open(b);
        Child<QRadioButton>(dialog.get(), "radioBaulosCa")->click();
        ExpectOkRefused(dialog.get(), Child<QLineEdit>(dialog.get(), "editBaulosM2"), QString::fromLatin1(typed),
                        m_messages,
                        "Der Wert im Eingabefeld \"Größe der Baulose (m²)\" muss mindestens 0 und kleiner als "
                        "10.000.000 m² sein!\n");
        EXPECT_EQ(dialog->GetBauleistung().Baulos, b.Baulos);
    }
}

TEST_F(CDialogBauleistungWeitereEinstellungenTest, ListsChooseByIdAndMissingRegulationsBecomeMinusOne)
{
    CQSNr a{1, QStringLiteral("QS 1")};
    // twin has the same text as a, so the combo must pick by id, not by text, for 1 and 2 to stay
    // apart.
    CQSNr twin{2, QStringLiteral("QS 1")};
    ASSERT_TRUE(m_db.AddQSNr(a));
    ASSERT_TRUE(m_db.AddQSNr(twin));
    CBauleistung b = FullWorkItem();
    b.QSNr_ID = 1;
    // No TPD with id 7 is added here, so the combo opens with no selection and OK stores -1.
    b.TPD_ID = 7;
    b.Flags = 2 | 16 | 64;
    auto dialog = Open(b);
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboQSNr")->currentData().toInt(), 1);
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboTPD")->currentIndex(), -1);
    Choose(Child<QComboBox>(dialog.get(), "comboQSNr"), 2);
    // Ticking checkOption8 adds bit 8 while bits 2, 16 and 64 are kept.
    Child<QCheckBox>(dialog.get(), "checkOption8")->click();
    Click(dialog.get(), "ok");
    EXPECT_EQ(dialog->GetBauleistung().QSNr_ID, 2);
    EXPECT_EQ(dialog->GetBauleistung().TPD_ID, -1);
    EXPECT_EQ(dialog->GetBauleistung().Flags, 2 | 8 | 16 | 64);
}

TEST_F(CDialogBauleistungWeitereEinstellungenTest, WorkItemDialogTakesTheSettingsOnlyAfterOk)
{
    CDialogBauleistung dialog(m_db, QStringLiteral("Bauleistung bearbeiten"), kBauleistung, {});
    // Each handler given to WhenModal acts on a later modal dialog, so the inner handlers are set
    // up before the clicks that open the settings dialog.
    WhenModal([this](QWidget* outer) {
        WhenModal([](QWidget* settings) {
            Choose(Child<QComboBox>(settings, "comboAN"), 1);
            // Escape leaves the first settings dialog, so choosing contractor 1 must not reach the
            // work item.
            QTest::keyClick(settings, Qt::Key_Escape);
        });
        Click(outer, "buttonWeitereEinstellungen");
        WhenModal([](QWidget* settings) {
            Child<QComboBox>(settings, "comboTPD")->setCurrentIndex(-1);
            // This settings dialog is accepted with TPD cleared, so the outer OK is refused with
            // the message about missing regulations.
            Click(settings, "ok");
        });
        Click(outer, "buttonWeitereEinstellungen");
        Click(outer, "ok");
        EXPECT_EQ(m_messages.Texts(),
                  QStringList{QString::fromUtf8("Alle Vorschriften unter \"weitere Einstellungen...\"\n"
                                                "müssen ausgewählt worden sein!\n")});
        QTest::keyClick(outer, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // After the outer Escape the stored work item still has Auftragnehmer_ID 0, so nothing from
    // the escaped settings was saved.
    EXPECT_EQ(ReadWorkItem(kBauleistung).Auftragnehmer_ID, 0);
}

} // namespace

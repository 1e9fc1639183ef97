/*
 * Tests CDialogStandard, which edits the defaults cached in m_db.m_Standard. SetUp writes a
 * Standard row with most options set and adds two currencies and two places. Open builds the
 * dialog with a folder path and shows it active. Tests then change child widgets by name, click
 * "ok" or press Escape, and compare the cache and the stored row (StandardRow) with their earlier
 * state. Other tests cover refused area values, six radio buttons locked by one evaluation choice,
 * and the ZTVA choice tying down the ZTVT list.
 */
#include "core/workitem/DialogFixture.h"
#include "DialogTestSupport.h"

#include "gui/controls/JCComboBox.h"
#include "gui/dialogs/CDialogStandard.h"
#include "support/TableDump.h"

#include <QRadioButton>

namespace {

class CDialogStandardTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        Sql(QStringLiteral("INSERT INTO Waehrung (Waehrungs_ID, Waehrung) VALUES (0, 'Euro'), (1, 'DM')"));
        Sql(QStringLiteral("INSERT INTO Ort (Ort_ID, Ort) VALUES (0, 'Aue'), (1, 'Berg')"));
        Standard_Data s;
        s.OrtAuswertung_ID = 1;
        s.AG_ID = 1;
        s.AN_ID = 0;
        s.ZTVA_ID = kZtvaEigen;
        s.ZTVT_ID = kZtvt95;
        s.TPD_ID = kTpd;
        s.QSNr_ID = m_db.m_nLeerQSNrID;
        s.Messmethode_ID = 3;
        s.Geraetetyp_ID = 4;
        s.Ausgleich_nur1Schicht = true;
        s.SpAuswertung = 1;
        s.Grosses_Baulos = true;
        s.BaulosTyp = 2;
        s.Ausw_AN = true;
        s.Aufm_AG = true;
        s.Teilflaeche_berechnen = true;
        s.Waehrungs_ID = 1;
        s.EP_berechnen = true;
        // Flags 16 and 32 are set here, yet OK keeps only 1 and 8 (see the first test).
        s.Flags = 1 | 8 | 16 | 32;
        ASSERT_TRUE(m_db.WriteStandard(s));
        // Reset so that later checks of m_bModified see only what the dialog writes.
        m_db.m_bModified = false;
    }

    std::unique_ptr<CDialogStandard> Open()
    {
        auto dialog = std::make_unique<CDialogStandard>(m_db, QStringLiteral("/daten/db"));
        ShowActive(dialog.get());
        return dialog;
    }

    // The Standard table as text rows in rowid order, for before/after comparison.
    QStringList StandardRow() { return DumpTable(m_db.m_db, QStringLiteral("Standard"), QStringLiteral("rowid")); }
};

TEST_F(CDialogStandardTest, OpenAndOkKeepsEveryDefaultButTheHighFlags)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Standardwerte vorgeben"));
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "editDbFolder")->text(), QStringLiteral("/daten/db"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboWaehrung")->currentText(), QStringLiteral("DM"));
    EXPECT_EQ(Child<QComboBox>(dialog.get(), "comboOrt")->currentText(), QStringLiteral("Berg"));
    EXPECT_TRUE(Child<QRadioButton>(dialog.get(), "radioTeilflaecheErrechnet")->isChecked());
    Standard_Data expected = m_db.m_Standard;
    // Expected cache: everything as written except Flags, where 16 and 32 are dropped, leaving 1 |
    // 8 = 9.
    expected.Flags = 1 | 8;
    Click(dialog.get(), "ok");
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_messages.Texts().join('|').toStdString();
    EXPECT_EQ(m_db.m_Standard, expected);
    // Reopening from the file shows the values were written, not only cached.
    CDb reread;
    m_db.Close();
    ASSERT_TRUE(reread.Open(m_file.Path()));
    EXPECT_EQ(reread.m_Standard, expected);
}

TEST_F(CDialogStandardTest, LettersAsTheAreaAreRefusedByNameAndNothingIsStored)
{
    auto dialog = Open();
    const QStringList row = StandardRow();
    const Standard_Data cached = m_db.m_Standard;
    Child<QRadioButton>(dialog.get(), "radioBaulosCa")->click();
    ExpectOkRefused(dialog.get(), Child<QLineEdit>(dialog.get(), "editBaulosM2"),
                    QStringLiteral("viel"), m_messages,
                    "Das Eingabefeld \"Größe der Baulose (m²)\" enthält keine gültige Zahl!\n");
    EXPECT_EQ(StandardRow(), row);
    EXPECT_EQ(m_db.m_Standard, cached);
}

TEST_F(CDialogStandardTest, ANegativeAreaIsRefusedByNameAndNothingIsStored)
{
    auto dialog = Open();
    const QStringList row = StandardRow();
    Child<QRadioButton>(dialog.get(), "radioBaulosCa")->click();
    ExpectOkRefused(dialog.get(), Child<QLineEdit>(dialog.get(), "editBaulosM2"), QStringLiteral("-500"),
                    m_messages,
                    "Der Wert im Eingabefeld \"Größe der Baulose (m²)\" muss mindestens 0 und kleiner als "
                    "10.000.000 m² sein!\n");
    EXPECT_EQ(StandardRow(), row);
}

TEST_F(CDialogStandardTest, CancelAndFailedWriteLeaveCacheAndRow)
{
    const Standard_Data cached = m_db.m_Standard;
    const QStringList row = StandardRow();
    {
        auto dialog = Open();
        // Changing AG and then pressing Escape must leave the cache untouched.
        Choose(Child<QComboBox>(dialog.get(), "comboAG"), 0);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    EXPECT_EQ(m_db.m_Standard, cached);
    // Makes the UPDATE of Standard fail.
    FailOn(QStringLiteral("UPDATE"), QStringLiteral("Standard"));
    auto dialog = Open();
    Choose(Child<QComboBox>(dialog.get(), "comboAG"), 0);
    Click(dialog.get(), "ok");
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts().first().startsWith(QStringLiteral("DAO error")));
    EXPECT_TRUE(dialog->isVisible());
    // The cache, the row and the modified flag all stay as they were.
    EXPECT_EQ(m_db.m_Standard, cached);
    EXPECT_EQ(StandardRow(), row);
    EXPECT_FALSE(m_db.m_bModified);
}

TEST_F(CDialogStandardTest, EmptyPlaceAndNoCurrencyAreStoredAsNone)
{
    auto dialog = Open();
    auto* ort = Child<QComboBox>(dialog.get(), "comboOrt");
    // The place list starts with an empty entry.
    EXPECT_EQ(ort->itemText(0), QString());
    Choose(ort, -1);
    Child<QComboBox>(dialog.get(), "comboWaehrung")->setCurrentIndex(-1);
    Click(dialog.get(), "ok");
    // No place is stored as -1 and no currency as 255.
    EXPECT_EQ(m_db.m_Standard.OrtAuswertung_ID, -1);
    EXPECT_EQ(m_db.m_Standard.Waehrungs_ID, 255);
}

TEST_F(CDialogStandardTest, SachsenAnhaltFixesSixRadiosAndBuiltInZtvaItsZtvt)
{
    auto dialog = Open();
    const char* radios[] = {"radioAusgleich1", "radioAusgleichAlle", "radioTeilflaecheEingegeben",
                            "radioTeilflaecheErrechnet", "radioEPSumme", "radioEPEinzel"};
    auto* sp = Child<QComboBox>(dialog.get(), "comboSpAuswertung");
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user choice
    // would. Index 2 disables all six radios, and index 0 enables them again.
    sp->setCurrentIndex(2);
    emit sp->activated(2);
    for (const char* radio : radios)
        EXPECT_FALSE(Child<QRadioButton>(dialog.get(), radio)->isEnabled()) << radio;
    sp->setCurrentIndex(0);
    emit sp->activated(0);
    for (const char* radio : radios)
        EXPECT_TRUE(Child<QRadioButton>(dialog.get(), radio)->isEnabled()) << radio;

    auto* ztvt = Child<JCComboBox>(dialog.get(), "comboZTVT");
    EXPECT_TRUE(ztvt->isEnabled());
    // Choosing the built-in edition 07 sets ZTVT 07 and disables the list; the empty choice
    // enables it again.
    Choose(Child<JCComboBox>(dialog.get(), "comboZTVA"), kZtva07);
    EXPECT_EQ(ztvt->currentData().toInt(), kZtvt07);
    EXPECT_FALSE(ztvt->isEnabled());
    Choose(Child<JCComboBox>(dialog.get(), "comboZTVA"), -1);
    EXPECT_TRUE(ztvt->isEnabled());
    Choose(Child<JCComboBox>(dialog.get(), "comboZTVA"), kZtva07);
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_db.m_Standard.ZTVA_ID, kZtva07);
    EXPECT_EQ(m_db.m_Standard.ZTVT_ID, kZtvt07);
}

TEST_F(CDialogStandardTest, ChoosingAZtvaLocksTheZtvtListOnlyForABuiltInEdition07)
{
    // A built-in row of a later edition, as "ZTV LW 16".
    constexpr int kZtva16 = 7;
    Sql(QStringLiteral("INSERT INTO ZTV_Asphalt (ZTV_Asphalt_ID, Vorschrift, Fassung, eigene_Def, "
                       "def_ZTVT_ID) VALUES (7, 'ZTV LW 16', '16', 0, 0)"));
    auto dialog = Open();
    auto* ztva = Child<JCComboBox>(dialog.get(), "comboZTVA");
    auto* ztvt = Child<JCComboBox>(dialog.get(), "comboZTVT");
    const struct
    {
        int ztva;
        bool locked;
    } cases[] = {{kZtva07, true}, {kZtva01, false}, {kZtva16, false}, {kZtvaEigen, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ztva);
        // The empty entry opens the list, where the user picks another ZTVT.
        Choose(ztva, -1);
        EXPECT_TRUE(ztvt->isEnabled());
        Choose(ztvt, kZtvt95);
        Choose(ztva, c.ztva);
        EXPECT_EQ(ztvt->isEnabled(), !c.locked);
        EXPECT_EQ(ztvt->currentData().toInt(), c.locked ? kZtvt07 : kZtvt95);
    }
    // A ZTVT chosen beside an unlocked edition is what OK stores.
    Choose(ztva, kZtva16);
    // With the unlocked edition 16 the hand-picked ZTVT 07 is what gets stored.
    Choose(ztvt, kZtvt07);
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_db.m_Standard.ZTVA_ID, kZtva16);
    EXPECT_EQ(m_db.m_Standard.ZTVT_ID, kZtvt07);
}

TEST_F(CDialogStandardTest, OpeningWithABuiltInZtvaTakesAndLocksItsZtvt)
{
    // Opening follows the work item's rule: edition 01 brings its ZTVT too.
    m_db.m_Standard.ZTVA_ID = kZtva01;
    m_db.m_Standard.ZTVT_ID = kZtvt07;
    auto dialog = Open();
    auto* ztvt = Child<JCComboBox>(dialog.get(), "comboZTVT");
    // Unlike a choice in the open dialog, opening with edition 01 locks the list and replaces the
    // cached ZTVT 07 with 95, which OK then stores.
    EXPECT_FALSE(ztvt->isEnabled());
    EXPECT_EQ(ztvt->currentData().toInt(), kZtvt95);
    Click(dialog.get(), "ok");
    EXPECT_EQ(m_db.m_Standard.ZTVT_ID, kZtvt95);
}

} // namespace

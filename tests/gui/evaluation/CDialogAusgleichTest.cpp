/*
 * Tests the compensation dialog through its widgets, which each test finds by object name. The
 * fixture stores hand values in the work item, evaluates it and reads the record back from the
 * database. It then builds the dialog over the database, the shared compensation and that
 * read-back record. Each test checks what the dialog shows, what it stores, the compensation slots
 * and the collected messages. The last tests go through RunAusgleich and RunAbzug instead, with
 * WhenModal callbacks that act on the modal window while it is open.
 */
#include "gui/evaluation/CDialogAusgleich.h"

#include "core/evaluation/AbzugSlots.h"
#include "gui/evaluation/AuswertungBefehle.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessages.h"
#include "core/evaluation/AuswertungFixture.h"
#include "DialogTestHelpers.h"

#include <QCheckBox>
#include <QRadioButton>

#include <memory>

namespace {

// The fixture's work item, evaluated; tests store hand values in it first.
class CDialogAusgleichTest : public ::testing::Test
{
protected:
    // Billing thicknesses by hand: surface, binder, base course 2, base course 1.
    void ByHand(float ds, float bs, float ts2, float ts1)
    {
        // With automatic calculation off, the tests expect the dialog to show these stored billing
        // thicknesses unchanged.
        m_f.m_bl.autom_Berechnung = false;
        m_f.m_bl.AD_Deckschicht = ds;
        m_f.m_bl.AD_Abi1 = bs;
        m_f.m_bl.AD_Tragschicht2 = ts2;
        m_f.m_bl.AD_Tragschicht = ts1;
        // The foundation layer gets a nonzero value so AutomaticOkClearsTheStoredHandValues can
        // see it reset to 0.
        m_f.m_bl.AD_Fundchicht = 20.0f;
    }

    // The dialog gets the record read back after evaluation, not m_f.m_bl itself, so hand values
    // must be set before this call.
    CDialogAusgleich& Open()
    {
        m_f.Evaluate();
        m_view = Stored();
        m_dialog = std::make_unique<CDialogAusgleich>(m_f.m_db, m_f.m_ausgleich, m_view);
        ShowActive(m_dialog.get());
        return *m_dialog;
    }

    // EXPECT rather than ASSERT, so a failed read is reported but the default-built record is
    // still returned.
    CBauleistung Stored()
    {
        CBauleistung b;
        b.Bauleistung_ID = AuswertungFixture::kBL;
        EXPECT_TRUE(m_f.m_db.GetBauleistung(b));
        return b;
    }

    // The loops in the tests treat slots 0 to 4 as the compensation's layers.
    Dezimal AD(int slot) const { return m_f.m_ausgleich.m_Schicht[slot].m_AD; }

    // By declaration order these three are built before m_f and destroyed after it.
    ScriptedMessages m_messages;
    FixedClock m_clock{1700000000};
    AuswertungFixture m_f;
    CBauleistung m_view;
    // Declared last, so the dialog is destroyed before the fixture whose database and compensation
    // it was given.
    std::unique_ptr<CDialogAusgleich> m_dialog;
};

TEST_F(CDialogAusgleichTest, HandValuesSurviveOpeningAndOk)
{
    ByHand(4.25f, 4.1f, 9.1f, 10.0f);
    m_f.m_bl.Name_OB1 = "Schutzschicht";
    m_f.m_bl.Soll_OB1 = 3.0f;
    m_f.m_bl.Ist_OB1 = 3.5f;
    m_f.m_bl.AD_OB1 = 3.5f;
    m_f.m_bl.AD_Bemerk1 = "von Hand";
    m_f.m_bl.Ausgleich_nur1Schicht = true;
    CDialogAusgleich& d = Open();
    EXPECT_EQ(Text(&d, "adDeckschicht"), "4.25");
    EXPECT_EQ(Text(&d, "adTragschicht2"), "9.10");
    EXPECT_EQ(Text(&d, "nameOB1"), "Schutzschicht");
    // The excess is actual minus target: 3.5 - 3.0 = 0.50, so the deficit field stays empty.
    EXPECT_EQ(Text(&d, "mehrOB1"), "0.50");
    EXPECT_EQ(Text(&d, "minderOB1"), "");
    EXPECT_EQ(Text(&d, "bemerkung1"), "von Hand");
    EXPECT_EQ(Text(&d, "bemerkung2"), "");
    // Choosing the other rule computes nothing by hand.
    Click(&d, "alleSchichten");
    // Switching the rule while in hand mode leaves the typed thickness alone, but the stored flag
    // follows the choice (checked below).
    EXPECT_EQ(Text(&d, "adDeckschicht"), "4.25");
    Click(&d, "ok");
    EXPECT_EQ(d.result(), QDialog::Accepted);

    const CBauleistung b = Stored();
    EXPECT_FALSE(b.autom_Berechnung);
    EXPECT_FALSE(b.Ausgleich_nur1Schicht);
    EXPECT_EQ(b.AD_Deckschicht, 4.25f);
    EXPECT_EQ(b.AD_Tragschicht2, 9.1f);
    EXPECT_EQ(b.AD_OB1, 3.5f);
    EXPECT_EQ(b.Name_OB1, "Schutzschicht");
    EXPECT_EQ(b.AD_Bemerk1, "von Hand");
    // The compensation slot is compared against the same 4.25 as a Dezimal.
    EXPECT_EQ(AD(CAusgleich::kDeckschicht), Dezimal(425, 2));
    EXPECT_EQ(d.GetBauleistung().AD_Deckschicht, 4.25f);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CDialogAusgleichTest, AutomaticModeKeepsTheHandFieldsOutOfReach)
{
    CDialogAusgleich& d = Open();
    QLineEdit* ad = Find<QLineEdit>(&d, "adDeckschicht");
    const QString computed = ad->text();
    // In automatic mode the hand fields are read-only and take focus only by click.
    EXPECT_TRUE(ad->isReadOnly());
    EXPECT_EQ(ad->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(Find<QLineEdit>(&d, "bemerkung1")->isReadOnly());
    // Clicking "automatisch" leaves automatic mode: the field becomes editable and keeps the
    // computed text.
    Click(&d, "automatisch");
    EXPECT_FALSE(ad->isReadOnly());
    EXPECT_EQ(ad->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(ad->text(), computed);
    // A typed decimal comma is shown with a point and reaches the compensation at once.
    Type(ad, "4,25");
    EXPECT_EQ(ad->text(), "4.25");
    EXPECT_EQ(AD(CAusgleich::kDeckschicht), Dezimal(425, 2));
    Type(ad, "0");
    // A zero thickness is shown as an empty field.
    EXPECT_EQ(ad->text(), "");
}

TEST_F(CDialogAusgleichTest, AutomaticOkClearsTheStoredHandValues)
{
    ByHand(4.25f, 4.1f, 9.1f, 10.0f);
    m_f.m_bl.Name_OB2 = "Vlies";
    m_f.m_bl.Soll_OB2 = 1.0f;
    m_f.m_bl.AD_Bemerk12 = "alt";
    CDialogAusgleich& d = Open();
    Click(&d, "automatisch");
    Click(&d, "ok");
    const CBauleistung b = Stored();
    EXPECT_TRUE(b.autom_Berechnung);
    // Every hand thickness and the further layer's target must come back as 0 once automatic mode
    // is stored.
    for (float wert : {b.AD_Deckschicht, b.AD_Abi1, b.AD_Tragschicht2, b.AD_Tragschicht,
                       b.AD_Fundchicht, b.Soll_OB2})
        EXPECT_EQ(wert, 0.0f);
    EXPECT_EQ(b.Name_OB2, "");
    EXPECT_EQ(b.AD_Bemerk12, "");
    // The compensation is the computed one again.
    CAusgleich berechnet;
    // A fresh computation is the reference the dialog's slots must match after the switch.
    m_f.m_a.ComputeAusgleich(berechnet);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(AD(slot), berechnet.m_Schicht[slot].m_AD) << slot;
}

TEST_F(CDialogAusgleichTest, MinimumThicknessLineOfSma11S)
{
    // A surface of 2.7 cm lies below the 2.75 cm minimum, so the dialog adds the warning line; the
    // double space belongs to the expected text.
    ByHand(2.7f, 4.1f, 9.1f, 10.0f);
    const QString line =
        QStringLiteral("Die Mindestdicke der Deckschicht  \"SMA 11 S\" (2.75 cm) ist unterschritten");
    CDialogAusgleich& d = Open();
    EXPECT_EQ(Text(&d, "bemerkung1"), line);
    EXPECT_EQ(Text(&d, "bemerkung2"), "");
    Click(&d, "ok");
    EXPECT_EQ(Stored().AD_Bemerk1, line);
    // Opened again with the stored line, it is not added a second time.
    m_dialog = std::make_unique<CDialogAusgleich>(m_f.m_db, m_f.m_ausgleich, Stored());
    EXPECT_EQ(Text(m_dialog.get(), "bemerkung1"), line);
    EXPECT_EQ(Text(m_dialog.get(), "bemerkung2"), "");
}

TEST_F(CDialogAusgleichTest, FurtherLayerSwitchesFromExcessToDeficit)
{
    ByHand(4.25f, 4.1f, 9.1f, 10.0f);
    CDialogAusgleich& d = Open();
    Type(&d, "sollOB1", "4");
    Type(&d, "istOB1", "5");
    // 5 - 4 = 1.00 excess.
    EXPECT_EQ(Text(&d, "mehrOB1"), "1.00");
    EXPECT_EQ(Text(&d, "minderOB1"), "");
    Type(&d, "istOB1", "3,5");
    EXPECT_EQ(Text(&d, "mehrOB1"), "");
    // 3.5 - 4 = -0.5, so the result moves to the deficit as 0.50 and the excess becomes zero.
    EXPECT_EQ(Text(&d, "minderOB1"), "0.50");
    EXPECT_EQ(m_f.m_ausgleich.m_OB1.m_Mehr, Dezimal());
    EXPECT_EQ(m_f.m_ausgleich.m_OB1.m_Minder, Dezimal(5, 1));
}

TEST_F(CDialogAusgleichTest, CancelGivesTheCompensationBack)
{
    CDialogAusgleich& d = Open();
    // Copy taken before any edits, so the slots and text after cancel can be compared with it.
    const CAusgleich vorher = m_f.m_ausgleich;
    Click(&d, "automatisch");
    Type(&d, "adDeckschicht", "3");
    Click(&d, "nurEineSchicht");
    // A recalculation in between must also be undone by cancel.
    Click(&d, "neuBerechnen");
    Click(&d, "abbrechen");
    EXPECT_EQ(d.result(), QDialog::Rejected);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(AD(slot), vorher.m_Schicht[slot].m_AD) << slot;
    EXPECT_EQ(m_f.m_ausgleich.m_strText, vorher.m_strText);
    EXPECT_TRUE(Stored().autom_Berechnung);
}

TEST_F(CDialogAusgleichTest, AFailedWriteKeepsTheDialogOpen)
{
    ByHand(4.25f, 4.1f, 9.1f, 10.0f);
    CDialogAusgleich& d = Open();
    // The trigger aborts every UPDATE of Bauleistung with the message 'gesperrt'. It is created
    // after Open, so the initial read still succeeds.
    m_f.m_db.m_db.Execute(QStringLiteral("CREATE TRIGGER gesperrt BEFORE UPDATE ON Bauleistung "
                                         "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    Type(&d, "adDeckschicht", "4.5");
    Click(&d, "ok");
    // After the failed write the dialog stays open and keeps the typed 4.50, one message carries
    // the database error, and the stored value stays 4.25.
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(Text(&d, "adDeckschicht"), "4.50");
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_TRUE(m_messages.Texts()[0].contains("gesperrt"));
    EXPECT_EQ(Stored().AD_Deckschicht, 4.25f);
}

TEST_F(CDialogAusgleichTest, LsaCompensatesOverAllLayers)
{
    // With this evaluation type the dialog disables the single-layer choice and checks all layers,
    // even though the record asks for one layer.
    m_f.m_bl.SpAuswertung = 2;
    m_f.m_bl.Ausgleich_nur1Schicht = true;
    CDialogAusgleich& d = Open();
    EXPECT_FALSE(Find<QRadioButton>(&d, "nurEineSchicht")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(&d, "alleSchichten")->isChecked());
}

// Through the view's entry points: the hand billing thickness of base
// course 2 prices base course 2 in the deduction.
TEST_F(CDialogAusgleichTest, HandBaseCourse2ReachesTheDeduction)
{
    ByHand(4.25f, 4.1f, 9.1f, 10.0f);
    m_f.Evaluate();
    CAbzugsberechnung& abzug = m_f.m_a.m_Abzug;
    abzug.Bauleistung_ID = AuswertungFixture::kBL;
    // One unit price of 20.00 for every layer: base course 2 is averaged over 100, and the surface
    // is taken as a single part area of 10.
    abzug.AEP_TS = abzug.AEP_TS2 = abzug.AEP_BS = abzug.AEP_DS = 20.0f;
    abzug.Waehrungs_ID = AuswertungFixture::kEUR;
    abzug.m_bMittel[kSlotTS2] = true;
    abzug.Flaeche_TS2 = 100.0f;
    abzug.m_bEinzel[kSlotDS] = true;
    abzug.Teilflaeche_DS = 10.0f;
    ASSERT_TRUE(m_f.m_db.AddAbzugsberechnung(abzug));
    CBauleistung view = Stored();

    // The callback runs on the modal compensation dialog that RunAusgleich opens.
    WhenModal([](QWidget* dialog) {
        Type(dialog, "adTragschicht2", "9,5");
        Click(dialog, "ok");
    });
    const DialogErgebnis ausgleich = RunAusgleich(nullptr, m_f.m_db, view, m_f.m_a, m_f.m_ausgleich);
    ASSERT_TRUE(ausgleich.m_bOk);
    EXPECT_FALSE(ausgleich.m_bVorschau);
    EXPECT_EQ(view.AD_Tragschicht2, 9.5f);
    // The new hand value reaches the evaluation's billing-thickness column as text.
    EXPECT_EQ(m_f.m_a.m_strAbrDicke[kSpalteTragschicht2], "9.50");

    QString ep;
    // Reads the base course 2 price from the deduction wizard, then cancels it.
    WhenModal([&ep](QWidget* wizard) {
        ep = Text(wizard, "epTS2");
        Click(wizard, "abbrechen");
    });
    RunAbzug(nullptr, m_f.m_db, view, m_f.m_a, m_f.m_ausgleich, true);
    // 9.50 / 8.0 x 20.00.
    EXPECT_EQ(ep, "23.75");
}

// The dialog shows the evaluation's place, not the preset "Ort" of the
// compensation, and what it stores signs both sheets.
TEST_F(CDialogAusgleichTest, PlaceAndDateAreTheEvaluations)
{
    // The compensation's own place "Ort" is preset differently, so the test can tell which one the
    // dialog shows.
    m_f.m_bl.Auswertungsort = QString::fromUtf8("Tübingen");
    m_f.m_bl.Auswertungsdatum = 1700000000;
    m_f.m_bl.AD_Ort = QStringLiteral("Ort");
    m_f.Evaluate();
    CBauleistung view = Stored();
    QString gezeigt;
    WhenModal([&gezeigt](QWidget* dialog) {
        gezeigt = Text(dialog, "ort");
        Type(dialog, "ort", "Kiel");
        Click(dialog, "ok");
    });
    ASSERT_TRUE(RunAusgleich(nullptr, m_f.m_db, view, m_f.m_a, m_f.m_ausgleich).m_bOk);
    EXPECT_EQ(gezeigt, QString::fromUtf8("Tübingen"));
    const CBauleistung b = Stored();
    EXPECT_EQ(b.AD_Ort, "Kiel");
    // The place typed in the dialog is written to both the compensation's place and the
    // evaluation's place, and both dates come out equal.
    EXPECT_EQ(b.Auswertungsort, "Kiel");
    EXPECT_EQ(b.Auswertungsdatum, b.AD_Datum);
    EXPECT_EQ(m_f.m_ausgleich.m_strOrt, "Kiel");
    EXPECT_EQ(m_f.m_a.m_strOrt, "Kiel");
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CDialogAusgleichTest, CancelLeavesTheDeductionsBillingThicknesses)
{
    m_f.Evaluate();
    // These billing-thickness strings are the reference for after the cancel.
    const auto vorher = m_f.m_a.m_strAbrDicke;
    CBauleistung view = Stored();
    WhenModal([](QWidget* dialog) {
        Click(dialog, "automatisch");
        Type(dialog, "adTragschicht2", "5");
        Click(dialog, "abbrechen");
    });
    EXPECT_FALSE(RunAusgleich(nullptr, m_f.m_db, view, m_f.m_a, m_f.m_ausgleich).m_bOk);
    // Rebuilding the thicknesses from the compensation gives the old strings, so the typed 5 did
    // not stay in m_ausgleich.
    m_f.m_a.SetAbrDicken(m_f.m_ausgleich);
    EXPECT_EQ(m_f.m_a.m_strAbrDicke, vorher);
}

} // namespace

#include "core/workitem/DialogFixture.h"
#include "gui/dialogs/DialogTestSupport.h"

#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/workitem/NeueBauleistung.h"
#include "core/workitem/ZTVTVorgabe.h"
#include "gui/controls/JCComboBox.h"
#include "gui/controls/JComboBox.h"
#include "gui/workitem/CDialogBauleistung.h"

// What the settings dialog shows of a new work item's regulations is what
// its evaluation uses from the start: confirming the dialog unchanged
// changes no limit and no figure.

namespace {

class NeueBauleistungEinstellungenTest : public DialogFixture
{
protected:
    static constexpr int32_t kNeu = 1; // the id the new work item gets

    void SetUp() override
    {
        DialogFixture::SetUp();
        // Two ZTVT rows of different single-value tolerances; the defaults
        // name the one the ZTV Asphalt row does not bring.
        Sql(QStringLiteral("UPDATE ZTVT SET ED_ATS = 2.5, AD_ATS = 10 WHERE ZTVT_ID = ?"), {kZtvt95});
        Sql(QStringLiteral("UPDATE ZTVT SET ED_ATS = 3.0, AD_ATS = 10 WHERE ZTVT_ID = ?"), {kZtvt07});
        m_db.m_Standard.ZTVA_ID = kZtva07;
        m_db.m_Standard.ZTVT_ID = kZtvt95;
    }

    // Creates the work item "Neu" with a surface course and base course 1
    // through the work-item dialog.
    void CreateThroughTheDialog()
    {
        CDialogBauleistung dialog(m_db, QStringLiteral("Neue Bauleistung"), -1, {});
        ShowActive(&dialog);
        TypeAndLeave(Child<QLineEdit>(&dialog, "editName"), QStringLiteral("Neu"));
        Choose(Child<JComboBox>(&dialog, "comboLZA"), 0);
        TypeAndLeave(Child<QLineEdit>(&dialog, "editAnfang"), QStringLiteral("0"));
        TypeAndLeave(Child<QLineEdit>(&dialog, "editEnde"), QStringLiteral("1"));
        Choose(Child<JComboBox>(&dialog, "comboDS"), 5);
        TypeAndLeave(Child<QLineEdit>(&dialog, "editSollDS"), QStringLiteral("4"));
        Choose(Child<JComboBox>(&dialog, "comboTS1"), 4);
        TypeAndLeave(Child<QLineEdit>(&dialog, "editSollTS1"), QStringLiteral("10"));
        Click(&dialog, "ok");
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << m_messages.Texts().join('|').toStdString();
        ASSERT_EQ(m_db.m_nBauleistungID, kNeu);
    }

    // One sheet measuring surface course and base course 1, a point below
    // the base course's single-value limit of either ZTVT row, one between
    // them and one above both.
    void Measure()
    {
        AddSheet(kNeu, 1 | 4);
        const int32_t sheet = static_cast<int32_t>(Value(QStringLiteral("SELECT MAX(Aufmassblatt_ID) FROM Aufmassblatt")));
        const float tragschicht[] = {6.8f, 7.2f, 9.9f};
        for (int i = 0; i < 3; ++i) {
            AddPoint(kNeu, static_cast<float>(i + 1), 0.1f * static_cast<float>(i + 1));
            Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2, "
                               "Schicht3, Schicht4, Schicht5, Hoehe3, HoeheDeckbuch, HoeheDecke, Hoehe4, Hoehe5, "
                               "LageZurAchse) VALUES (?, ?, '', ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, -99999999)"),
                {sheet, i + 1, tragschicht[i] + 4.0f});
        }
        // Series 1 measures both layers together: the surface course gets
        // its own series.
        Sql(QStringLiteral("UPDATE Aufmassblatt SET MessType1 = 5, MessType2 = 1 WHERE Aufmassblatt_ID = ?"), {sheet});
        Sql(QStringLiteral("UPDATE Messung SET Schicht2 = 4.0 WHERE Aufmassblatt_ID = ?"), {sheet});
    }

    // Every limit, requirement, sum, mean and billing thickness of the
    // evaluation, and the values of its rows with their below-limit marks.
    QStringList Evaluate()
    {
        m_db.m_nBauleistungID = kNeu;
        CAuswertung a;
        a.Calculate(m_db);
        CAusgleich ausgleich;
        a.ComputeAusgleich(ausgleich);
        QStringList texts{a.m_strVorschriften};
        for (const CAuswertung::Texte* t : {&a.m_strSD, &a.m_strAnforderung, &a.m_strGrenzEinzel, &a.m_strSumme,
                                            &a.m_strMittel, &a.m_strAbrDicke, &a.m_strAnforderung2,
                                            &a.m_strGrenzMittel})
            texts << QStringList(t->begin(), t->end()).join(u'|');
        for (const CAuswertungszeile& z : a.m_Zeilen) {
            QString row = z.GetLfdNrText();
            for (int c = 0; c < kAuswSpalten; ++c)
                row += u' ' + z.GetWertText(c) + (z.m_bUnterGrenze[c] ? u'!' : u'.');
            texts << row;
        }
        return texts;
    }

    // Opens the stored work item in its dialog, confirms "weitere
    // Einstellungen..." unchanged and then the work item.
    void ConfirmSettingsUnchanged()
    {
        CDialogBauleistung dialog(m_db, QStringLiteral("Bauleistung bearbeiten"), kNeu, {});
        WhenModal([this](QWidget* outer) {
            WhenModal([this](QWidget* einstellungen) {
                auto* ztvt = Child<JCComboBox>(einstellungen, "comboZTVT");
                m_shownZtvt = ztvt->currentData().toInt();
                m_ztvtLocked = !ztvt->isEnabled();
                Click(einstellungen, "ok");
            });
            Click(outer, "buttonWeitereEinstellungen");
            Click(outer, "ok");
        });
        ASSERT_EQ(dialog.exec(), QDialog::Accepted) << m_messages.Texts().join('|').toStdString();
    }

    int m_shownZtvt = -1;
    bool m_ztvtLocked = false;
};

TEST_F(NeueBauleistungEinstellungenTest, ANewWorkItemStoresTheZtvtItsZtvaBrings)
{
    CBaumassnahme projekt;
    projekt.Baumassnahme_ID = kProjekt;
    ASSERT_TRUE(m_db.GetBaumassnahme(projekt));
    EXPECT_EQ(NeueBauleistung(m_db, projekt).ZTVT_ID, kZtvt07);
    // A row that brings none keeps the defaults' ZTVT.
    m_db.m_Standard.ZTVA_ID = kZtvaEigen;
    EXPECT_EQ(NeueBauleistung(m_db, projekt).ZTVT_ID, kZtvt95);
    m_db.m_Standard.ZTVA_ID = kZtvaBea;
    EXPECT_EQ(NeueBauleistung(m_db, projekt).ZTVT_ID, kZtvt95);
}

TEST_F(NeueBauleistungEinstellungenTest, SetZTVAsphaltBringsTheForcedZtvtOrKeepsTheOwn)
{
    CBauleistung b = FullWorkItem();
    SetZTVAsphalt(m_db, b, kZtva07);
    EXPECT_EQ(b.ZTV_Asphalt_ID, kZtva07);
    EXPECT_EQ(b.ZTVT_ID, kZtvt07);
    SetZTVAsphalt(m_db, b, kZtva01);
    EXPECT_EQ(b.ZTVT_ID, kZtvt95);
    b.ZTVT_ID = kZtvt07;
    SetZTVAsphalt(m_db, b, kZtvaEigen);
    EXPECT_EQ(b.ZTV_Asphalt_ID, kZtvaEigen);
    EXPECT_EQ(b.ZTVT_ID, kZtvt07);
}

TEST_F(NeueBauleistungEinstellungenTest, ConfirmingTheSettingsUnchangedChangesNoLimitAndNoFigure)
{
    CreateThroughTheDialog();
    EXPECT_EQ(ReadWorkItem(kNeu).ZTVT_ID, kZtvt07);
    Measure();
    const QStringList vorher = Evaluate();
    // The base course's single-value limit is that of the ZTVT shown.
    EXPECT_EQ(vorher[3].split(u'|')[0], QStringLiteral("7.00")) << vorher.join(u'\n').toStdString();
    EXPECT_EQ(vorher[2].split(u'|')[0], QStringLiteral("SD - 3.0"));

    ConfirmSettingsUnchanged();
    EXPECT_EQ(m_shownZtvt, kZtvt07);
    EXPECT_TRUE(m_ztvtLocked);
    EXPECT_EQ(ReadWorkItem(kNeu).ZTVT_ID, kZtvt07);
    EXPECT_EQ(Evaluate(), vorher);
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << m_messages.Texts().join('|').toStdString();
}

} // namespace

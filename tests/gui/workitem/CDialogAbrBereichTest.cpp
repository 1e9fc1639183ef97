/*
 * Tests the dialog that lists a work item's billing areas and, on OK, narrows the evaluation to
 * the chosen one. SetUp writes five points 100 m apart and matching evaluation rows behind a
 * comment row. It also selects rows 0 to 5 and stores one area over points 2 and 3, which gets ID
 * 0. The tests press the dialog's buttons and check the stored areas along with the evaluation
 * fields m_nAbrBerID, m_nErsteZeile, m_nLetzteZeile and m_nMesszeilen. The nested edit dialog is
 * driven through WhenModal.
 */
#include "core/workitem/DialogFixture.h"
#include "gui/dialogs/DialogTestSupport.h"

#include "gui/controls/CListAbrBereiche.h"
#include "gui/workitem/CDialogAbrBereich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbrBereich.h"

namespace {

class CDialogAbrBereichTest : public DialogFixture
{
protected:
    // Points 1..5 every 100 m from 1 km, evaluated in rows with an object
    // row in front; one area over points 2 and 3.
    void SetUp() override
    {
        DialogFixture::SetUp();
        CAuswertungszeile objekt;
        objekt.m_bKommentar = 1;
        m_auswertung.m_Zeilen.push_back(objekt);
        for (int i = 1; i <= 5; ++i) {
            // Point i lies at 1.0 + 0.1*(i-1) km; for example, point 3 is at 1.2 km.
            AddPoint(kBauleistung, static_cast<float>(i), 1.0f + 0.1f * static_cast<float>(i - 1));
            CAuswertungszeile zeile;
            zeile.SetLfdNr(static_cast<float>(i));
            m_auswertung.m_Zeilen.push_back(zeile);
        }
        // All rows are selected first, so a cancelled dialog can be seen to leave the last row at
        // 5.
        m_auswertung.SelectRange(0, 5);
        CAbrBereich area;
        area.Bauleistung_ID = kBauleistung;
        area.LfdNr_von = 2;
        area.LfdNr_bis = 3;
        ASSERT_TRUE(m_db.AddAbrBereich(area));
        m_db.m_bModified = false;
    }

    CAuswertung m_auswertung;
};

TEST_F(CDialogAbrBereichTest, OkRestrictsTheEvaluationToTheChosenArea)
{
    CDialogAbrBereich dialog(m_db, m_auswertung);
    ShowActive(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Korvanex - Abrechnungs-Bereiche"));
    auto* list = Child<CListAbrBereiche>(&dialog, "listAbrBereiche");
    ASSERT_EQ(list->GetItemCount(), 1);
    // OK without a selection shows an exclamation and leaves the evaluation unrestricted, with ID
    // -1.
    Click(&dialog, "ok");
    EXPECT_EQ(m_messages.Texts(),
              QStringList{QString::fromUtf8("Sie haben keinen Abrechnungsbereich selektiert!")});
    EXPECT_EQ(m_messages.Shown().front().icon, MsgIcon::Exclamation);
    EXPECT_EQ(m_auswertung.m_nAbrBerID, -1);
    list->SelectItem(0);
    Click(&dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_auswertung.m_nAbrBerID, 0);
    // The area over points 2 to 3 becomes rows 2 to 3, because row 0 is the comment row; that
    // gives 2 measured rows.
    EXPECT_EQ(m_auswertung.m_nErsteZeile, 2);
    EXPECT_EQ(m_auswertung.m_nLetzteZeile, 3);
    EXPECT_EQ(m_auswertung.m_nMesszeilen, 2);
}

TEST_F(CDialogAbrBereichTest, DeleteActsAtOnceOnlyOnYesAndCancelKeepsTheEvaluation)
{
    CDialogAbrBereich dialog(m_db, m_auswertung);
    ShowActive(&dialog);
    auto* list = Child<CListAbrBereiche>(&dialog, "listAbrBereiche");
    // Without a selection, Delete asks nothing.
    Click(&dialog, "buttonBereichLoeschen");
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    list->SelectItem(0);
    // Cancel on the question keeps the area.
    m_messages.Answer(MsgAnswer::Cancel);
    Click(&dialog, "buttonBereichLoeschen");
    EXPECT_EQ(Count(QStringLiteral("Abrechnungsbereich")), 1);
    list->SelectItem(0);
    m_messages.Answer(MsgAnswer::Yes);
    // Yes deletes the area from the database at once and empties the list.
    Click(&dialog, "buttonBereichLoeschen");
    EXPECT_EQ(m_messages.Texts().last(),
              QString::fromUtf8("Soll der Abrechnungsbereich wirklich gelöscht werden?"));
    EXPECT_EQ(m_messages.Shown().back().buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(Count(QStringLiteral("Abrechnungsbereich")), 0);
    EXPECT_EQ(list->GetItemCount(), 0);
    // Escape afterwards leaves the evaluation as SetUp selected it, but the database stays marked
    // modified by the deletion.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(m_auswertung.m_nAbrBerID, -1);
    EXPECT_EQ(m_auswertung.m_nLetzteZeile, 5);
    EXPECT_TRUE(m_db.m_bModified);
}

TEST_F(CDialogAbrBereichTest, NewAreaInTheNestedEditDialogJoinsTheList)
{
    CDialogAbrBereich dialog(m_db, m_auswertung);
    // The outer callback runs once the list dialog is modal. It registers the inner callback
    // before clicking New, so the edit dialog is handled as soon as it opens.
    WhenModal([this](QWidget* outer) {
        WhenModal([](QWidget* edit) {
            EXPECT_EQ(edit->windowTitle(), QStringLiteral("Korvanex 2.6.18 - Neuer Abrechnungsbereich"));
            Choose(Child<QComboBox>(edit, "comboVon"), 4);
            Choose(Child<QComboBox>(edit, "comboBis"), 5);
            Click(edit, "ok");
        });
        Click(outer, "buttonNeuerBereich");
        auto* list = Child<CListAbrBereiche>(outer, "listAbrBereiche");
        EXPECT_EQ(list->GetItemCount(), 2);
        // The new area gets ID 1, and its row is picked by item data rather than by position.
        list->SelectItem(list->GetItemData(0) == 1 ? 0 : 1);
        // Return on the list accepts the dialog with that area.
        QTest::keyClick(list, Qt::Key_Return);
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(m_auswertung.m_nAbrBerID, 1);
    EXPECT_EQ(m_auswertung.m_nErsteZeile, 4);
    EXPECT_EQ(m_auswertung.m_nLetzteZeile, 5);
}

TEST_F(CDialogAbrBereichTest, WithoutMeasuredRowsNewAndChangeDoNothing)
{
    // An evaluation without rows gives the dialog no measured rows. New and Change then open no
    // modal dialog and show no message.
    CAuswertung leer;
    CDialogAbrBereich dialog(m_db, leer);
    ShowActive(&dialog);
    Click(&dialog, "buttonNeuerBereich");
    Child<CListAbrBereiche>(&dialog, "listAbrBereiche")->SelectItem(0);
    Click(&dialog, "buttonBereichAendern");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

} // namespace

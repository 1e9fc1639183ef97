// The evaluation view in the running program: the main frame creates it,
// every switch to it evaluates the current work item again, and the keys of
// the frame's accelerator table reach it.

#include "gui/app/AppFixture.h"

#include "gui/app/CCommandActions.h"
#include "gui/evaluation/CViewAuswertung.h"
#include "core/model/CBaumassnahme.h"
#include "gui/selection/CViewAuswahl.h"
#include "core/evaluation/EvaluationRows.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

constexpr int32_t kBL = 7;

class CViewAuswertungFrameTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        CBaumassnahme projekt;
        projekt.Baumassnahme_ID = -1;
        projekt.Name = QStringLiteral("B 51");
        ASSERT_TRUE(Db().AddBaumassnahme(projekt));
        Bauleistung_Data bl;
        bl.Bauleistung_ID = kBL;
        bl.Baumassnahme_ID = projekt.Baumassnahme_ID;
        bl.Name = QStringLiteral("Los 7");
        bl.Deckschicht_ID = 6;
        bl.Soll_Deckschicht = 4.0f;
        InsertBauleistung(Db().m_db, bl);
        InsertAufmassblatt(Db().m_db, MakeSheet(1, kBL));
        AddPunkt(1);
        AddPunkt(2);
        // The user picks project and work item in the selection view.
        Db().m_nBaumassnahmeID = projekt.Baumassnahme_ID;
        Db().m_nBauleistungID = kBL;
        Auswahl()->InitialUpdate(Db());
    }

    CViewAuswahl* Auswahl() { return qobject_cast<CViewAuswahl*>(Frame().GetView(ViewType::Auswahl)); }

    void AddPunkt(int lfdNr)
    {
        InsertMesspunkt(Db().m_db, kBL, static_cast<float>(lfdNr), 1.0f + 0.02f * static_cast<float>(lfdNr));
        InsertMessung(Db().m_db, 1, static_cast<float>(lfdNr), {4.1f, 0, 0, 0, 0});
    }

    CViewAuswertung* View() { return qobject_cast<CViewAuswertung*>(Frame().GetView(ViewType::Auswertung)); }
    QAction* Action(CommandId id) { return Frame().Commands().Action(id); }

    // Presses the keys in the active window; a modal window they open is
    // recorded by its title and closed.
    QString PressKeys(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The offscreen platform does not give the activation back after a
        // modal window.
        Frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        QString modal;
        QTimer::singleShot(0, [&modal] {
            if (QWidget* window = QApplication::activeModalWidget()) {
                modal = window->windowTitle();
                window->close();
            }
        });
        QTest::keyClick(&Frame(), key, modifiers);
        QApplication::processEvents();
        return modal;
    }
};

TEST_F(CViewAuswertungFrameTest, EverySwitchEvaluatesTheCurrentWorkItem)
{
    // "Auswertung anzeigen" in the selection view.
    ASSERT_TRUE(Action(CommandId::ShowAuswertung)->isEnabled());
    Action(CommandId::ShowAuswertung)->trigger();
    EXPECT_EQ(Frame().GetViewType(), ViewType::Auswertung);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvanex 2.6.18 - Auswertung"));
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->IsGeladen());
    EXPECT_EQ(View()->GetAuswertung().GetRowCount(), 2);
    EXPECT_TRUE(Action(CommandId::Print)->isEnabled());
    EXPECT_TRUE(Action(CommandId::ShowAuswertung)->isChecked());

    // The toolbar button leads back; a point added meanwhile is evaluated.
    Action(CommandId::ShowAuswertung)->trigger();
    EXPECT_EQ(Frame().GetViewType(), ViewType::Auswahl);
    AddPunkt(3);
    Action(CommandId::ShowAuswertung)->trigger();
    EXPECT_EQ(Frame().GetViewType(), ViewType::Auswertung);
    EXPECT_EQ(View()->GetAuswertung().GetRowCount(), 3);

    // A work item that cannot be read leaves nothing to print.
    Action(CommandId::Hauptmenue)->trigger();
    Db().m_nBauleistungID = 99;
    m_app->SwitchView(ViewType::Auswertung);
    EXPECT_FALSE(View()->IsGeladen());
    EXPECT_FALSE(Action(CommandId::Print)->isEnabled());
    EXPECT_FALSE(Action(CommandId::ExcelTextdatei)->isEnabled());
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CViewAuswertungFrameTest, AltMinusChangesTheTintHereAndOpensTheEditorElsewhere)
{
    EXPECT_EQ(PressKeys(Qt::Key_Minus, Qt::AltModifier), QStringLiteral("\"Lage zur Achse\" Typen bearbeiten"));

    m_app->SwitchView(ViewType::Auswertung);
    EXPECT_EQ(PressKeys(Qt::Key_Minus, Qt::AltModifier), QString());
    EXPECT_EQ(Db().m_nMarkColorLevel, 200); // marking is off
    EXPECT_EQ(PressKeys(Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier), QString());
    EXPECT_TRUE(Db().m_bMarkProblemwerte);
    EXPECT_TRUE(Action(CommandId::ProblemwerteMarkieren)->isChecked());
    EXPECT_EQ(PressKeys(Qt::Key_Minus, Qt::AltModifier), QString());
    EXPECT_EQ(Db().m_nMarkColorLevel, 210);
    EXPECT_EQ(PressKeys(Qt::Key_Plus, Qt::AltModifier), QString());
    EXPECT_EQ(PressKeys(Qt::Key_Plus, Qt::AltModifier), QString());
    EXPECT_EQ(Db().m_nMarkColorLevel, 190);
    EXPECT_TRUE(m_messages.Shown().empty());
}

} // namespace

// The measurement-sheet view in the running program: shown with the current
// sheet, stored by "Speichern", "Hauptmenü", closing the window and
// printing, and kept on screen when a store fails.

#include "AppFixture.h"

#include "gui/app/CCommandActions.h"
#include "gui/controls/CListAufmassblaetter.h"
#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoStatement.h"
#include "core/sheet/SheetFixture.h"
#include "support/ModalDialogs.h"
#include "support/QtPrinters.h"
#include "gui/sheet/AufmassFormular.h"
#include "gui/sheet/CJGridCtrl.h"
#include "gui/sheet/CViewAufmass2.h"
#include "gui/selection/CViewAuswahl.h"
#include "gui/app/CViewBase.h"
#include "gui/controls/JCComboBox.h"

#include <QAction>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>

namespace {

const QString kFehler = QString::fromUtf8("Das Aufmaßblatt konnte nicht bearbeitet werden!");

// The place of sheet 1 in a database file, read apart from the program.
QString OrtIn(const QString& path)
{
    sqlite3* db = nullptr;
    QString ort;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Ort FROM Aufmassblatt WHERE Aufmassblatt_ID = 1", -1,
                               &stmt, nullptr)
                == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            ort = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return ort;
}

class SheetViewTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        {
            // In the main file before the start, so the selection view lists them.
            CDb db;
            ASSERT_TRUE(db.Open(DbFile(QStringLiteral("Korvanex.mdb"))));
            SheetRows::Create(db);
            SheetRows::AddMessung(db, SheetRows::kSheet, 1, 0.0f, "li", {4.5f, 0, 0, 0, 0});
        }
        ASSERT_TRUE(Start());
        Db().m_nBaumassnahmeID = 1;
        Db().m_nBauleistungID = SheetRows::kWorkItem;
        Db().m_nAufmassblattID = SheetRows::kSheet;
        m_app->SwitchView(4);
        m_view = dynamic_cast<CViewAufmass2*>(Frame().GetActiveView());
        ASSERT_NE(m_view, nullptr);
    }

    QAction* Action(CommandId id) { return Frame().Commands().Action(id); }
    void ChangeOrt() { m_view->Form().m_pOrt->setText(QStringLiteral("Kiel-Nord")); }
    // The place of sheet 1 in the working copy.
    QString WorkingOrt()
    {
        DaoStatement query(Db().m_db.Handle(),
                           QStringLiteral("SELECT Ort FROM Aufmassblatt WHERE Aufmassblatt_ID = 1"),
                           "test");
        return query.Step() ? query.ColumnText(0) : QString();
    }

    CViewAufmass2* m_view = nullptr;
};

TEST_F(SheetViewTest, ShowsTheCurrentSheetAndSavesOnlyAChange)
{
    EXPECT_EQ(m_view->Grid().Model().GetItemText(3, 3), ToLocaleDecimal(QStringLiteral("4.5")));
    EXPECT_FALSE(Action(CommandId::Save)->isEnabled());
    EXPECT_TRUE(Action(CommandId::Print)->isEnabled());
    ChangeOrt();
    EXPECT_TRUE(Action(CommandId::Save)->isEnabled());
    Action(CommandId::Save)->trigger();
    EXPECT_EQ(OrtIn(DbFile(QStringLiteral("Korvanex.mdb"))), QStringLiteral("Kiel-Nord"));
    EXPECT_EQ(Frame().GetViewType(), 4);
    EXPECT_FALSE(m_view->IsModified());
    EXPECT_FALSE(Action(CommandId::Save)->isEnabled());
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(SheetViewTest, TheGridTakesTheKeysAndTheSheetListAfterIt)
{
    EXPECT_EQ(Frame().focusWidget(), &m_view->Grid());
    Action(CommandId::Hauptmenue)->trigger();
    auto* auswahl = dynamic_cast<CViewAuswahl*>(Frame().GetActiveView());
    ASSERT_NE(auswahl, nullptr);
    EXPECT_EQ(Frame().focusWidget(), auswahl->Form().m_pListAufmassblaetter);
    // Also after a button of the selection view had the focus.
    auswahl->Form().m_pNeuAufmassblatt->setFocus();
    auswahl->Form().m_pBearbeitenAufmassblatt->click();
    EXPECT_EQ(Frame().focusWidget(), &m_view->Grid());
}

TEST_F(SheetViewTest, HauptmenueAndClosingStoreTheSheet)
{
    ChangeOrt();
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_EQ(WorkingOrt(), QStringLiteral("Kiel-Nord"));
    m_app->SwitchView(4);
    m_view->Form().m_pOrt->setText(QStringLiteral("Eutin"));
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_EQ(WorkingOrt(), QStringLiteral("Eutin"));
    EXPECT_TRUE(Db().m_bModified);
}

TEST_F(SheetViewTest, AFailedStoreKeepsTheSheetView)
{
    Exec(Db().m_db.Handle(), "CREATE TRIGGER fail BEFORE UPDATE ON Aufmassblatt "
                             "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    ChangeOrt();
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_EQ(Frame().GetViewType(), 4);
    EXPECT_EQ(m_messages.Texts().back(), kFehler);
    // Printing is refused as well.
    m_messages.Clear();
    Action(CommandId::PrintPreview)->trigger();
    EXPECT_EQ(m_messages.Texts().back(), kFehler);
    EXPECT_EQ(WorkingOrt(), QStringLiteral("Kiel"));
    EXPECT_TRUE(m_view->IsModified());
}

TEST_F(SheetViewTest, PrintingStoresTheSheetFirst)
{
    ChangeOrt();
    bool shown = false;
    WhenShown<QPrintPreviewDialog>([&shown](QPrintPreviewDialog& dialog) {
        shown = true;
        dialog.reject();
    });
    Action(CommandId::PrintPreview)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(WorkingOrt(), QStringLiteral("Kiel-Nord"));
    EXPECT_EQ(Frame().GetViewType(), 4);
}

TEST_F(SheetViewTest, TheSelectionViewOpensSheets)
{
    Exec(Db().m_db.Handle(), "UPDATE Bauleistung SET Station_Ende = 0.4");
    Action(CommandId::Hauptmenue)->trigger();
    auto* auswahl = dynamic_cast<CViewAuswahl*>(Frame().GetActiveView());
    ASSERT_NE(auswahl, nullptr);
    auswahl->Form().m_pBearbeitenAufmassblatt->click();
    EXPECT_EQ(Frame().GetViewType(), 4);
    EXPECT_EQ(Frame().windowTitle(), FormatWindowTitle(QString::fromUtf8("Aufmaßblatt bearbeiten")));
    EXPECT_EQ(m_view->Grid().Model().GetItemText(3, 0), QStringLiteral("1"));
    m_view->OnCancel();
    auswahl->Form().m_pNeuAufmassblatt->click();
    EXPECT_EQ(Frame().GetViewType(), 4);
    EXPECT_EQ(m_view->Form().m_pStationVon->text(), QStringLiteral("0 + 250"));
    m_view->Grid().Model().SetItemTextMarked(3, 3, QStringLiteral("6"));
    m_view->OnOK();
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_EQ(auswahl->GetAnzahlAufmassblaetter(), 2);
    EXPECT_TRUE(m_messages.Shown().empty());
}

} // namespace

// The sheet holds no counter-pole, as a sheet read from a device file:
// its lists show none, and only viewing it and the evaluation stores nothing.
TEST_F(SheetViewTest, ViewingTheSheetAndTheEvaluationChangesNothing)
{
    ASSERT_FALSE(Db().m_bModified);
    for (const auto* combo : m_view->Form().m_pGegenpol)
        EXPECT_EQ(combo->currentIndex(), -1);
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_FALSE(Db().m_bModified);
    m_app->SwitchView(ViewType::Auswertung);
    ASSERT_EQ(Frame().GetViewType(), ViewType::Auswertung);
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_EQ(Frame().GetViewType(), ViewType::Auswahl);
    EXPECT_FALSE(Db().m_bModified);
    DaoStatement query(Db().m_db.Handle(),
                       QStringLiteral("SELECT Gegenpol1 FROM Aufmassblatt WHERE Aufmassblatt_ID = 1"),
                       "test");
    ASSERT_TRUE(query.Step());
    EXPECT_EQ(query.ColumnInt64(0), 0);
}

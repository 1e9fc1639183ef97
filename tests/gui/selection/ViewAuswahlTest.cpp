/*
 * Drives the selection view through the fixture's started application. Each test starts from a
 * stored project, work item and sheet id, then acts through clicks, keys or buttons. It then
 * checks the current ids in Db(), the view's info texts, lists and counts, the database rows and
 * the messages the sink recorded. A delete needs its answer queued in m_messages before the click.
 * Failures come from SQL triggers that raise ABORT on the working copy, and equal Dump() snapshots
 * show that nothing changed. Tests that start more than once reset m_app before StartWith, so each
 * start reads the newly stored selection.
 */
#include "ViewAuswahlFixture.h"

#include "gui/app/CCommandActions.h"
#include "gui/controls/CListAufmassblaetter.h"
#include "gui/controls/JComboBox.h"
#include "gui/controls/ListBM.h"
#include "core/platform/DaoStatement.h"

#include <QAction>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The getters return the info texts with CR LF line breaks; the edits show the same texts with LF
// only, as the tests at 122 and 199 compare. Only the first project's text has a remarks block.
const QString kInfoProjekt = QString::fromUtf8("AG: Stadt Köln\r\nAN: Asphaltbau Rhein GmbH\r\n"
                                               "\r\nBemerkungen:\r\nErster Abschnitt\r\nmit Vollsperrung");
const QString kInfoProjekt2 = QString::fromUtf8("AG: Stadt Köln\r\nAN: Asphaltbau Rhein GmbH\r\n");
// Stations in plus notation, as the first project's first work item stores them.
const QString kInfoOhneName = QStringLiteral("Station Anfang:  1 + 000\r\nStation Ende:   12 + 250\r\n");
// The same info lines in decimal comma, followed by the work item's remarks.
const QString kInfoLos1 = QStringLiteral("Station Anfang:  0,500\r\nStation Ende:   10,125\r\n"
                                         "\r\nBemerkungen:\r\nNachtarbeit");
// Profile numbers appear as plain integers.
const QString kInfoProfil = QStringLiteral("Station Anfang:  3\r\nStation Ende:   45\r\n");

class ViewAuswahlTest : public ViewAuswahlFixture
{
protected:
    const AuswahlFormular& Form() { return View().Form(); }
    // The id selected in the sheet list; the tests expect -1 when no sheet is chosen.
    int SelectedSheet() { return Form().m_pListAufmassblaetter->GetSelectedId(); }
    // LfdNr of the four sheets in kBlatt order, with 0 for a sheet whose row is gone. After
    // kBlatt[1] is deleted this gives {1, 0, 2, 3}: the gap and the renumbering can be read in one
    // vector.
    std::vector<int> SheetNumbers()
    {
        std::vector<int> numbers;
        for (const int id : kBlatt) {
            // One statement per id, so that each bind and step starts fresh.
            DaoStatement select(Db().m_db.Handle(),
                                QStringLiteral("SELECT LfdNr FROM Aufmassblatt WHERE Aufmassblatt_ID = ?"), "test");
            select.Bind(1, id);
            // Step() finds no row for a deleted sheet, which yields the 0 placeholder.
            numbers.push_back(select.Step() ? static_cast<int>(select.ColumnInt64(0)) : 0);
        }
        return numbers;
    }
    // Non-fatal checks, so a mismatch in one id still reports the other two.
    void ExpectIds(int bm, int bl, int ab)
    {
        EXPECT_EQ(CurrentBM(), bm);
        EXPECT_EQ(CurrentBL(), bl);
        EXPECT_EQ(CurrentAB(), ab);
    }
};

// Records whether the wait cursor was up while the question was asked.
class CursorProbe : public MessageSink
{
public:
    // Samples the override cursor at the moment the question is asked and answers No, so the
    // delete never runs.
    MsgAnswer Show(const QString&, const QString&, MsgIcon, MsgButtons) override
    {
        m_bWaitCursor = QGuiApplication::overrideCursor() != nullptr;
        return MsgAnswer::No;
    }
    // Starts true, so the test also fails if Show is never called.
    bool m_bWaitCursor = true;
};

} // namespace

TEST_F(ViewAuswahlTest, ShowsTheStoredSelectionWithItsInfoTexts)
{
    StartWith(kProjekt, kOhneName, kBlatt[1]);
    // Both work items of the stored project are listed, and the stored one is at index 0.
    EXPECT_EQ(ComboTexts(), (QStringList{QStringLiteral("unbenannt"), QStringLiteral("Los 1")}));
    EXPECT_EQ(Form().m_pComboBauleistung->currentIndex(), 0);
    EXPECT_EQ(View().GetInfoBaumassnahme(), kInfoProjekt);
    EXPECT_EQ(View().GetInfoBauleistung(), kInfoOhneName);
    // The edits show the same texts in their own line breaks.
    EXPECT_EQ(Form().m_pInfoBauleistung->toPlainText(),
              QStringLiteral("Station Anfang:  1 + 000\nStation Ende:   12 + 250\n"));
    // The stored work item has four sheets, and kBlatt[1] is the one shown as chosen.
    EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 4);
    EXPECT_EQ(Form().m_pListBM->GetSelectedId(), kProjekt);
    EXPECT_EQ(SelectedSheet(), kBlatt[1]);
    ExpectIds(kProjekt, kOhneName, kBlatt[1]);
    // Restoring a stored selection does not count as a change.
    EXPECT_FALSE(Db().m_bModified);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvanex 2.6.18 - Auswahl"));
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(ViewAuswahlTest, StoredSelectionsBecomeIdsThatBelongTogether)
{
    struct Case
    {
        const char* what;
        int stored[3];
        int current[3];
        const QString* info;
    };
    // Each case maps a stored triple to the ids that must be current. A missing or absent project
    // clears all three ids. A work item of another project falls back to the project's first work
    // item, kOhneName, with no sheet. A sheet outside the chosen work item, or one that does not
    // exist, becomes -1.
    const Case cases[] = {
        {"whole", {kProjekt2, kProfil, kBlattProfil}, {kProjekt2, kProfil, kBlattProfil}, &kInfoProfil},
        {"missing project", {7, kOhneName, kBlatt[0]}, {-1, -1, -1}, nullptr},
        {"no project", {-1, kOhneName, kBlatt[0]}, {-1, -1, -1}, nullptr},
        {"another project's work item", {kProjekt, kProfil, kBlattProfil}, {kProjekt, kOhneName, -1}, &kInfoOhneName},
        {"another work item's sheet", {kProjekt, kLos1, kBlatt[2]}, {kProjekt, kLos1, -1}, &kInfoLos1},
        {"missing sheet", {kProjekt, kOhneName, 99}, {kProjekt, kOhneName, -1}, &kInfoOhneName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh application the stored selection would not be read again.
        m_app.reset();
        StartWith(c.stored[0], c.stored[1], c.stored[2]);
        ExpectIds(c.current[0], c.current[1], c.current[2]);
        // A null info pointer means an empty info text is expected.
        EXPECT_EQ(View().GetInfoBauleistung(), c.info ? *c.info : QString());
        EXPECT_EQ(Form().m_pListBM->GetSelectedId(), c.current[0]);
        EXPECT_EQ(SelectedSheet(), c.current[2]);
        // Without a project, the combo, the sheet list and the project info stay empty.
        if (c.current[0] < 0) {
            EXPECT_EQ(Form().m_pComboBauleistung->count(), 0);
            EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 0);
            EXPECT_EQ(View().GetInfoBaumassnahme(), QString());
        }
    }
}

TEST_F(ViewAuswahlTest, ChoosingAProjectMakesItsFirstWorkItemCurrent)
{
    StartWith(kProjekt, kLos1, -1);
    EXPECT_FALSE(Db().m_bModified);
    // The second project has one work item, kProfil, which becomes current with no sheet, and the
    // choice marks the database modified.
    ClickProject(kProjekt2);
    ExpectIds(kProjekt2, kProfil, -1);
    EXPECT_TRUE(Db().m_bModified);
    EXPECT_EQ(View().GetInfoBaumassnahme(), kInfoProjekt2);
    EXPECT_EQ(View().GetInfoBauleistung(), kInfoProfil);
    EXPECT_EQ(ComboTexts(), QStringList{QStringLiteral("Widerlager")});
    EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 1);

    // Back with the arrow key: the first work item, not the one of before.
    QTest::keyClick(Form().m_pListBM, Qt::Key_Down);
    // Down moves from kProjekt2 to kProjekt. kLos1, current there before, is not restored.
    ExpectIds(kProjekt, kOhneName, -1);
    EXPECT_EQ(View().GetInfoBaumassnahme(), kInfoProjekt);
    EXPECT_EQ(View().GetInfoBauleistung(), kInfoOhneName);
    EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 4);

    // The current project again is no choice.
    Db().m_bModified = false;
    // Clicking the project that is already current must leave the flag false.
    ClickProject(kProjekt);
    EXPECT_FALSE(Db().m_bModified);
}

TEST_F(ViewAuswahlTest, ChosenProjectKeepsItsInfoTextAfterTheOtherViews)
{
    StartWith(kProjekt, kOhneName, -1);
    ClickProject(kProjekt2);
    // Views 3 and 4 are left in turn, and back in view 1 the chosen project's text must survive in
    // both the getter and the edit.
    for (const int view : {3, 4}) {
        m_app->SwitchView(view);
        m_app->SwitchView(1);
        EXPECT_EQ(View().GetInfoBaumassnahme(), kInfoProjekt2) << view;
        EXPECT_EQ(Form().m_pInfoBaumassnahme->toPlainText(), QString(kInfoProjekt2).replace("\r\n", "\n"))
            << view;
    }
}

TEST_F(ViewAuswahlTest, ChoosingAWorkItemClearsTheSheet)
{
    StartWith(kProjekt, kOhneName, kBlatt[0]);
    Form().m_pComboBauleistung->setFocus();
    // Down moves the combo from kOhneName to kLos1. The sheet is cleared, and Los 1 has no sheets.
    QTest::keyClick(Form().m_pComboBauleistung, Qt::Key_Down);
    ExpectIds(kProjekt, kLos1, -1);
    EXPECT_TRUE(Db().m_bModified);
    EXPECT_EQ(View().GetInfoBauleistung(), kInfoLos1);
    EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 0);
}

TEST_F(ViewAuswahlTest, FillsLeaveTheModifiedFlag)
{
    // kProfil belongs to the second project, so the start corrects the selection to kOhneName and
    // no sheet.
    StartWith(kProjekt, kProfil, kBlatt[0]);
    ExpectIds(kProjekt, kOhneName, -1);
    View().Reload();
    m_app->SwitchView(4);
    m_app->SwitchView(1);
    // Neither that correction nor Reload nor a view switch may set the modified flag.
    EXPECT_FALSE(Db().m_bModified);
    ExpectIds(kProjekt, kOhneName, -1);
}

TEST_F(ViewAuswahlTest, DeletingASheetRenumbersTheLaterOnes)
{
    StartWith(kProjekt, kOhneName, -1);
    ClickSheet(kBlatt[1]);
    // Queued before the click, so the question gets Yes and the delete runs.
    m_messages.Answer(MsgAnswer::Yes);
    Click(Form().m_pLoeschenAufmassblatt);
    // The only message is the question; a successful delete shows nothing more.
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    const ShownMessage& question = m_messages.Shown().front();
    EXPECT_EQ(question.text, QString::fromUtf8("Soll das Aufmaßblatt wirklich gelöscht werden?"));
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);

    // Sheet 1 keeps 1, the deleted sheet reads 0, and sheets 3 and 4 move down to 2 and 3.
    EXPECT_EQ(SheetNumbers(), (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(Count(QStringLiteral("Aufmassblatt"), QStringLiteral("Aufmassblatt_ID = 11")), 0);
    EXPECT_EQ(Count(QStringLiteral("Messung"), QStringLiteral("Aufmassblatt_ID = 11")), 0);
    // Its points 3 and 4 go; the later sheets' close the gap.
    EXPECT_EQ(Count(QStringLiteral("Messpunkt"), QStringLiteral("Bauleistung_ID = 0")), 6);
    EXPECT_EQ(Count(QStringLiteral("Messpunkt"),
                    QStringLiteral("Bauleistung_ID = 0 AND LfdNr IN (1, 2, 3, 4, 5, 6)")),
              6);
    EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 3);
    // The deleted sheet was the chosen one, so no sheet stays current.
    EXPECT_EQ(CurrentAB(), -1);
    EXPECT_TRUE(Db().m_bModified);
}

TEST_F(ViewAuswahlTest, FailedSheetDeleteChangesNothing)
{
    // The sheet's measurements cannot go, or the later sheets cannot take
    // their new numbers after the sheet went.
    int n = 0;
    // The first trigger blocks the measurement delete. The second blocks the renumbering, which
    // comes after the sheet row is gone.
    for (const char* trigger : {"BEFORE DELETE ON Messung", "BEFORE UPDATE ON Aufmassblatt"}) {
        SCOPED_TRACE(trigger);
        m_app.reset();
        StartWith(kProjekt, kOhneName, -1);
        // The working copy of the run before comes back with its trigger.
        Sql(QStringLiteral("DROP TRIGGER IF EXISTS fail0"));
        // n gives each run its own trigger name, fail0 then fail1. RAISE(ABORT) fails the
        // statement with the given text.
        Sql(QStringLiteral("CREATE TRIGGER fail%1 %2 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
                .arg(n++)
                .arg(QString::fromLatin1(trigger)));
        // Cleared here so that the check at 275 proves the failed delete did not set it.
        Db().m_bModified = false;
        const QStringList before = Dump();
        ClickSheet(kBlatt[1]);
        // With the earlier messages gone, index 0 is the question and index 1 is the error.
        m_messages.Clear();
        m_messages.Answer(MsgAnswer::Yes);
        Click(Form().m_pLoeschenAufmassblatt);
        ASSERT_EQ(m_messages.Shown().size(), 2u);
        EXPECT_TRUE(m_messages.Shown()[1].text.startsWith(QStringLiteral("DAO error ")));
        EXPECT_TRUE(m_messages.Shown()[1].text.contains(QStringLiteral("disk I/O error")));
        // Equal snapshots: even in the second case, where the sheet row was already deleted, every
        // row is back.
        EXPECT_EQ(Dump(), before);
        EXPECT_FALSE(Db().m_bModified);
        EXPECT_EQ(CurrentAB(), kBlatt[1]);
        EXPECT_EQ(SelectedSheet(), kBlatt[1]);
        EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 4);
    }
}

TEST_F(ViewAuswahlTest, OnlyYesDeletes)
{
    StartWith(kProjekt, kOhneName, -1);
    ClickSheet(kBlatt[0]);
    const QStringList before = Dump();
    // No and Cancel each go to all three delete buttons, so six questions are asked in button
    // order.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
        for (QPushButton* button : {Form().m_pLoeschenBaumassnahme, Form().m_pLoeschenBauleistung,
                                    Form().m_pLoeschenAufmassblatt}) {
            m_messages.Answer(answer);
            Click(button);
        }
    }
    const QStringList questions{QString::fromUtf8("Soll die Baumaßnahme wirklich gelöscht werden?"),
                                QString::fromUtf8("Soll die Bauleistung wirklich gelöscht werden?"),
                                QString::fromUtf8("Soll das Aufmaßblatt wirklich gelöscht werden?")};
    EXPECT_EQ(m_messages.Texts(), questions + questions);
    EXPECT_EQ(Dump(), before);
    // No answer other than Yes changes rows, ids or the modified flag.
    ExpectIds(kProjekt, kOhneName, kBlatt[0]);
    EXPECT_FALSE(Db().m_bModified);
}

TEST_F(ViewAuswahlTest, WithoutASelectionTheButtonsDoNothing)
{
    // With no project, work item or sheet, the six buttons show no message and the view stays 1.
    StartWith(-1, -1, -1);
    for (QPushButton* button : {Form().m_pLoeschenBaumassnahme, Form().m_pLoeschenBauleistung,
                                Form().m_pLoeschenAufmassblatt, Form().m_pNeuAufmassblatt,
                                Form().m_pBearbeitenAufmassblatt, Form().m_pAuswertung})
        Click(button);
    EXPECT_TRUE(m_messages.Shown().empty());
    EXPECT_EQ(Frame().GetViewType(), 1);
    ExpectIds(-1, -1, -1);
}

TEST_F(ViewAuswahlTest, TheWaitCursorComesAfterTheQuestion)
{
    StartWith(kProjekt, kOhneName, -1);
    ClickSheet(kBlatt[0]);
    CursorProbe probe;
    // The probe is local, so the fixture's sink is restored right after the click.
    SetMessageSink(&probe);
    Click(Form().m_pLoeschenAufmassblatt);
    SetMessageSink(&m_messages);
    // The question is asked before the wait cursor is set.
    EXPECT_FALSE(probe.m_bWaitCursor);
}

TEST_F(ViewAuswahlTest, DeletingTheProjectRemovesEverythingBelowIt)
{
    StartWith(kProjekt, kOhneName, kBlatt[0]);
    m_messages.Answer(MsgAnswer::Yes);
    Click(Form().m_pLoeschenBaumassnahme);
    // Only the second project remains, with its one work item, one sheet and that sheet's two
    // measurements and two points. Objekt and Abrechnungsbereich rows all belonged to the deleted
    // project.
    EXPECT_EQ(Count(QStringLiteral("Baumassnahme")), 1);
    EXPECT_EQ(Count(QStringLiteral("Bauleistung")), 1);
    EXPECT_EQ(Count(QStringLiteral("Aufmassblatt")), 1);
    EXPECT_EQ(Count(QStringLiteral("Messung")), 2);
    EXPECT_EQ(Count(QStringLiteral("Messpunkt")), 2);
    EXPECT_EQ(Count(QStringLiteral("Objekt")), 0);
    EXPECT_EQ(Count(QStringLiteral("Abrechnungsbereich")), 0);
    ExpectIds(-1, -1, -1);
    // The project list keeps one entry but has none selected.
    EXPECT_EQ(Form().m_pListBM->GetItemCount(), 1);
    EXPECT_EQ(Form().m_pListBM->GetSelectedId(), -1);
    EXPECT_EQ(Form().m_pComboBauleistung->count(), 0);
    EXPECT_EQ(View().GetAnzahlAufmassblaetter(), 0);
    EXPECT_EQ(View().GetInfoBaumassnahme(), QString());
    EXPECT_EQ(View().GetInfoBauleistung(), QString());

    // Saving writes -1 for all three ids to the settings the next start reads.
    ASSERT_TRUE(Frame().SaveDatabase());
    auto settings = OpenSettings();
    for (const char* key : {"Last Selection/BM_ID", "Last Selection/BL_ID", "Last Selection/AB_ID"})
        EXPECT_EQ(settings->value(QString::fromLatin1(key)).toInt(), -1) << key;
}

TEST_F(ViewAuswahlTest, FailedProjectDeleteKeepsTheSelection)
{
    StartWith(kProjekt, kLos1, -1);
    // The trigger makes the project delete fail after Yes.
    Sql(QStringLiteral("CREATE TRIGGER fail BEFORE DELETE ON Baumassnahme BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const QStringList before = Dump();
    m_messages.Answer(MsgAnswer::Yes);
    Click(Form().m_pLoeschenBaumassnahme);
    EXPECT_EQ(Dump(), before);
    ExpectIds(kProjekt, kLos1, -1);
    EXPECT_EQ(View().GetInfoBaumassnahme(), kInfoProjekt);
    // The two messages are the question and the error.
    EXPECT_EQ(m_messages.Shown().size(), 2u);
}

TEST_F(ViewAuswahlTest, DeletingAWorkItemMakesTheFirstRemainingCurrent)
{
    StartWith(kProjekt, kOhneName, kBlatt[0]);
    m_messages.Answer(MsgAnswer::Yes);
    // Deleting kOhneName makes Los 1, the only remaining work item, current.
    Click(Form().m_pLoeschenBauleistung);
    ExpectIds(kProjekt, kLos1, -1);
    EXPECT_EQ(ComboTexts(), QStringList{QStringLiteral("Los 1")});
    EXPECT_EQ(View().GetInfoBauleistung(), kInfoLos1);
    EXPECT_EQ(Count(QStringLiteral("Aufmassblatt"), QStringLiteral("Bauleistung_ID = 0")), 0);
    // The two measurements left are the second project's.
    EXPECT_EQ(Count(QStringLiteral("Messung")), 2);
    EXPECT_EQ(Count(QStringLiteral("Messpunkt"), QStringLiteral("Bauleistung_ID = 0")), 0);
    EXPECT_EQ(Count(QStringLiteral("Objekt")), 0);
}

TEST_F(ViewAuswahlTest, FailedWorkItemDeleteKeepsIt)
{
    StartWith(kProjekt, kLos1, -1);
    // The trigger makes the work item delete fail after Yes.
    Sql(QStringLiteral("CREATE TRIGGER fail BEFORE DELETE ON Bauleistung BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    const QStringList before = Dump();
    m_messages.Answer(MsgAnswer::Yes);
    Click(Form().m_pLoeschenBauleistung);
    EXPECT_EQ(Dump(), before);
    ExpectIds(kProjekt, kLos1, -1);
    EXPECT_EQ(Form().m_pComboBauleistung->currentText(), QStringLiteral("Los 1"));
    ASSERT_EQ(m_messages.Shown().size(), 2u);
    // The second message carries the trigger's text.
    EXPECT_TRUE(m_messages.Shown()[1].text.contains(QStringLiteral("locked")));
}

TEST_F(ViewAuswahlTest, EditingWithoutASheetStoresMinusOneAndStays)
{
    StartWith(kProjekt, kOhneName, kBlatt[2]);
    // Clears the list's choice, so the edit button has no sheet.
    Form().m_pListAufmassblaetter->SelectItem(-1);
    Click(Form().m_pBearbeitenAufmassblatt);
    EXPECT_EQ(CurrentAB(), -1);
    // View 1 is the selection view; no sheet view is opened.
    EXPECT_EQ(Frame().GetViewType(), 1);
}

TEST_F(ViewAuswahlTest, SheetButtonsOpenTheSheetView)
{
    struct Case
    {
        const char* what;
        int expectedSheet;
        const char* title;
    };
    // Edit, double-click and Return open the chosen sheet in view 4, while New opens view 4 with
    // no sheet and a different title.
    const Case cases[] = {{"Bearbeiten", kBlatt[3], "Korvanex 2.6.18 - Aufmaßblatt bearbeiten"},
                          {"Doppelklick", kBlatt[3], "Korvanex 2.6.18 - Aufmaßblatt bearbeiten"},
                          {"Return", kBlatt[3], "Korvanex 2.6.18 - Aufmaßblatt bearbeiten"},
                          {"Neu", -1, "Korvanex 2.6.18 - neues Aufmaßblatt"}};
    StartWith(kProjekt, kOhneName, -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts back in view 1 with kBlatt[3] chosen.
        m_app->SwitchView(1);
        ClickSheet(kBlatt[3]);
        const QString what = QString::fromLatin1(c.what);
        CListAufmassblaetter* list = Form().m_pListAufmassblaetter;
        if (what == QStringLiteral("Bearbeiten")) {
            Click(Form().m_pBearbeitenAufmassblatt);
        } else if (what == QStringLiteral("Neu")) {
            Click(Form().m_pNeuAufmassblatt);
        } else if (what == QStringLiteral("Return")) {
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            // ClickSheet made kBlatt[3] the list's current index, so the double-click lands at the
            // center of its cell.
            const QRect cell = list->visualRect(list->currentIndex());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        }
        EXPECT_EQ(Frame().GetViewType(), 4);
        EXPECT_EQ(CurrentAB(), c.expectedSheet);
        EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8(c.title));
    }
    // Back again, the sheet opened last is the one shown chosen.
    m_app->SwitchView(1);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvanex 2.6.18 - Auswahl"));
}

TEST_F(ViewAuswahlTest, AuswertungNeedsSheets)
{
    StartWith(kProjekt, kLos1, -1);
    // The command is enabled even though Los 1 has no sheets.
    QAction* command = Frame().Commands().Action(CommandId::ShowAuswertung);
    EXPECT_TRUE(command->isEnabled());
    // The command and the button each show the same message, and the view stays 1.
    command->trigger();
    Click(Form().m_pAuswertung);
    EXPECT_EQ(Frame().GetViewType(), 1);
    // Both say why nothing is evaluated.
    const QString keineMesswerte =
        QString::fromUtf8("Zu dieser Bauleistung gibt es noch keine Messwerte.\n"
                          "Legen Sie zuerst ein Aufmaßblatt an oder importieren Sie Messwerte;\n"
                          "dann kann sie ausgewertet werden.");
    ASSERT_EQ(m_messages.Shown().size(), 2u);
    for (const ShownMessage& shown : m_messages.Shown()) {
        EXPECT_EQ(shown.text, keineMesswerte);
        EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
    }
    m_messages.Clear();

    Form().m_pComboBauleistung->setFocus();
    // Up moves back to kOhneName, whose sheets have measurements, so the button opens view 3
    // without a message.
    QTest::keyClick(Form().m_pComboBauleistung, Qt::Key_Up);
    ASSERT_EQ(CurrentBL(), kOhneName);
    Click(Form().m_pAuswertung);
    EXPECT_EQ(Frame().GetViewType(), 3);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvanex 2.6.18 - Auswertung"));
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(ViewAuswahlTest, AuswertungNeedsMeasurementsNotOnlySheets)
{
    StartWith(kProjekt, kLos1, -1);
    // Sheet 30 is added to Los 1 with no measurements.
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Station_Anfang, "
                       "Station_Ende, Ort, Bemerkungen, MessType1, MessType2, MessType3, MessType4, MessType5) "
                       "VALUES (30, %1, 1, 1.0, 2.0, 'Köln', '', 1, 3, 0, 0, 0)")
            .arg(kLos1));
    // Choosing the work item again reads its sheet list anew.
    Form().m_pComboBauleistung->setFocus();
    // Up and Down re-choose Los 1, so the sheet count of 1 comes from a new read.
    QTest::keyClick(Form().m_pComboBauleistung, Qt::Key_Up);
    QTest::keyClick(Form().m_pComboBauleistung, Qt::Key_Down);
    ASSERT_EQ(CurrentBL(), kLos1);
    ASSERT_EQ(View().GetAnzahlAufmassblaetter(), 1);

    Click(Form().m_pAuswertung);
    EXPECT_EQ(Frame().GetViewType(), 1);
    // A sheet without measurements still leads to the no-measurements message.
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_TRUE(m_messages.Shown().front().text.startsWith(
        QString::fromUtf8("Zu dieser Bauleistung gibt es noch keine Messwerte.")));
}

TEST_F(ViewAuswahlTest, TabOrderRunsFromTopToBottom)
{
    StartWith(kProjekt, kOhneName, -1);
    const AuswahlFormular& form = Form();
    const std::vector<QWidget*> expected = {
        form.m_pListBM,       form.m_pInfoBaumassnahme,     form.m_pNeuBaumassnahme,
        form.m_pBearbeitenBaumassnahme, form.m_pLoeschenBaumassnahme, form.m_pComboBauleistung,
        form.m_pInfoBauleistung, form.m_pAuswertung,        form.m_pNeuBauleistung,
        form.m_pBearbeitenBauleistung, form.m_pLoeschenBauleistung, form.m_pListAufmassblaetter,
        form.m_pNeuAufmassblatt, form.m_pBearbeitenAufmassblatt, form.m_pLoeschenAufmassblatt,
        form.m_pAlleAusdrucken};
    std::vector<QWidget*> chain;
    QWidget* widget = form.m_pListBM;
    // Follows Qt's circular focus chain once from the project list back to it, keeping only the
    // form's own widgets; their order must match the top-to-bottom list.
    do {
        if (std::find(expected.begin(), expected.end(), widget) != expected.end())
            chain.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form.m_pListBM);
    EXPECT_EQ(chain, expected);
}

TEST_F(ViewAuswahlTest, GrowthGoesToTheListsAndTheInfoTexts)
{
    StartWith(kProjekt, kOhneName, -1);
    const AuswahlFormular& form = Form();
    // The scroll area gives the form its size.
    QWidget* area = form.m_pForm->parentWidget()->parentWidget();
    // Beyond the first pixels, which even out the heights of the two lists'
    // groups, the lists share the growth.
    area->resize(form.DesignedSize() + QSize(20, 100));
    const QSize list = form.m_pListBM->size();
    const QSize sheets = form.m_pListAufmassblaetter->size();
    const QSize info = form.m_pInfoBaumassnahme->size();
    const QSize infoBL = form.m_pInfoBauleistung->size();
    const int button = form.m_pLoeschenBaumassnahme->x();
    // That is 200 more in width and 100 more in height than the base.
    area->resize(form.DesignedSize() + QSize(220, 200));

    // The full 200 of extra width goes to both lists, the work item info and the buttons'
    // position, but not to the project info.
    EXPECT_EQ(form.m_pListBM->width(), list.width() + 200);
    EXPECT_EQ(form.m_pListAufmassblaetter->width(), sheets.width() + 200);
    EXPECT_EQ(form.m_pInfoBaumassnahme->width(), info.width());
    EXPECT_EQ(form.m_pInfoBauleistung->width(), infoBL.width() + 200);
    EXPECT_EQ(form.m_pInfoBauleistung->height(), infoBL.height());
    EXPECT_EQ(form.m_pLoeschenBaumassnahme->x(), button + 200);
    // The 100 of extra height is split about evenly between the two lists, within ±2 for rounding,
    // while the work item info keeps its height.
    EXPECT_NEAR(form.m_pListBM->height() - list.height(), 50, 2);
    EXPECT_NEAR(form.m_pListAufmassblaetter->height() - sheets.height(), 50, 2);
}

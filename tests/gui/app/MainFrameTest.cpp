/*
 * Tests the main frame that AppFixture starts: the menus and toolbar of each view, which commands
 * are enabled as views change, the first window's size and place, and what a second program start
 * does. SetUp starts the application, so each test begins with the frame shown on view 1. Menus
 * are turned into flat string lists by Flatten and MenuBarTexts, so one list comparison checks
 * texts, order, separators and submenu nesting together. Commands are reached through the frame's
 * command actions, and AppendCommandTarget and RouteCommand show that a target added to the route
 * decides both enable state and running.
 */
#include "AppFixture.h"

#include "gui/app/CCommandActions.h"
#include "gui/app/CViewBase.h"
#include "gui/controls/FormScrollArea.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

namespace {

// The entries of a menu as "text", "-" for a separator, submenus as
// "title>" followed by their entries and "<".
void Flatten(const QMenu* menu, QStringList& out)
{
    // Walks the actions in menu order. A submenu entry writes its text with '>' appended, recurses
    // into the submenu, then writes "<" to close it, so "&Vorschriften>", "ZTV&T...", ..., "<"
    // stays unambiguous however deep menus nest.
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            out << QStringLiteral("-");
        } else if (action->menu()) {
            out << action->text() + QLatin1Char('>');
            Flatten(action->menu(), out);
            out << QStringLiteral("<");
        } else {
            out << action->text();
        }
    }
}

// Writes each menu bar title in brackets, followed by its flattened entries. Every menu bar action
// must carry a menu, because Flatten reads the menu's actions without a null check.
QStringList MenuBarTexts(CMainFrame& frame)
{
    QStringList out;
    for (const QAction* action : frame.menuBar()->actions()) {
        out << QStringLiteral("[") + action->text() + QStringLiteral("]");
        Flatten(action->menu(), out);
    }
    return out;
}

// Reads the literals as UTF-8, so texts with umlauts or ß compare equal to the frame's QStrings.
QStringList Expected(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* text : texts)
        out << QString::fromUtf8(text);
    return out;
}

class MainFrameTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // ASSERT inside SetUp stops the test before its body runs if the application fails to
        // start.
        ASSERT_TRUE(Start());
    }
    // Returns the one action the frame keeps for the command; the same object appears in the menus
    // and on the toolbar.
    QAction* Action(CommandId id) { return Frame().Commands().Action(id); }
};

// Handles one command, to show that what plugs into the route is asked.
class OneCommand : public CommandTarget
{
public:
    explicit OneCommand(CommandId id) : m_id(id) {}
    // Claims only its own id, which the route takes as this target handling it; the CommandState
    // is left as it came.
    bool UpdateCommand(CommandId id, CommandState&) override { return id == m_id; }
    // Counts runs, so a test can check that one trigger runs it once and that another id does not
    // run it.
    void RunCommand(CommandId) override { ++m_runs; }
    int m_runs = 0;

private:
    CommandId m_id;
};

} // namespace

TEST_F(MainFrameTest, FirstWindowHasRoomForTheSheetForm)
{
    // Resizing to the size hint reproduces the first window; view 4 is the sheet view, whose form
    // sits in a FormScrollArea.
    Frame().resize(Frame().sizeHint());
    Frame().SwitchView(4);
    auto* area = Frame().GetView(4)->findChild<FormScrollArea*>();
    ASSERT_NE(area, nullptr);
    // The short wait lets the layout settle before the scroll ranges are read; a maximum of 0
    // means the whole form fits without scrolling.
    QTest::qWait(10);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
}

TEST_F(MainFrameTest, StartsOnTheSelectionViewWithItsTitle)
{
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_TRUE(Frame().isVisible());
    // The title is the program name followed by " - " and the view's name.
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvanex 2.6.18 - Auswahl"));
    // Starting must not put up any message box.
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(MainFrameTest, SelectionMenu)
{
    // The selection view's full menu bar; each submenu shows as "Title>" ... "<".
    EXPECT_EQ(MenuBarTexts(Frame()),
              Expected({"[&Datei]", "S&peichern\tStrg+S", "-", "Baumaßnahme e&xportieren...",
                        "Baumaßnahme &importieren...", "Nivellement im&portieren", "-", "&Drucken...\tStrg+P",
                        "Sei&tenansicht", "Drucker&einrichtung...", "-", "&Beenden",
                        "[&Ansicht]", "Auswertung der Dickenmessung", "Auswertung der Quer- und Längsneigung", "-",
                        "&Symbolleiste", "S&tatusleiste",
                        "[&Wertelisten]", "Auftrag&geber...", "Auftrag&nehmer...", "&Vorschriften>", "ZTV&T...",
                        "ZTV &Asphalt, LW, BEA", "&TPD...", "<", "&Lage zur Achse...", "&Messgerät>",
                        "&Gerätetyp...", "Gegen&pol...", "&Messmethode...", "<", "&QS-Nr...",
                        "&Ortsbezeichnung Aufmaßblatt",
                        "[&Optionen]", "&Standardwerte vorgeben...",
                        "[&?]", "Inf&o über Korvanex..."}));
}

TEST_F(MainFrameTest, EvaluationAndSheetMenus)
{
    // View 3 is the evaluation view; FormatWindowTitle builds the "<program> - Auswertung" title
    // that the next line checks.
    m_app->SwitchView(3, FormatWindowTitle(QStringLiteral("Auswertung")));
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvanex 2.6.18 - Auswertung"));
    // Datei and Ansicht are shared by views 3 and 4: no export or import entries, and Hauptmenü
    // appears in place of the two evaluation entries.
    const QStringList datei = Expected({"[&Datei]", "S&peichern\tStrg+S", "-", "&Drucken...\tStrg+P",
                                        "Sei&tenansicht", "Drucker&einrichtung...", "-", "&Beenden",
                                        "[&Ansicht]", "&Hauptmenü", "-", "&Symbolleiste", "S&tatusleiste"});
    EXPECT_EQ(MenuBarTexts(Frame()),
              datei + Expected({"[Einfügen]", "Bemerkungen", "Ort, Datum",
                                "[Bereichsauswahl]", "Gesamter Bereich", "Auswahl eines Abrechnungsbereichs...",
                                "[Extras]", "Mehr-, Minderdicken Ausgleichsberechnung", "Abzugsberechnung", "-",
                                "Ausdruck ohne Aufgestellt AN", "Ausdruck ohne Geprüft AG", "-",
                                "Problemwerte farblich markieren\tAlt+Shift+F", "-",
                                "Textdatei für MS-Excel erstellen", "Daten in die Zwischenablage Kopieren",
                                "[&?]", "Inf&o über Korvanex..."}));
    // Switching to view 4 replaces the evaluation's Einfügen, Bereichsauswahl and Extras menus
    // with the sheet view's own Extras menu.
    m_app->SwitchView(4);
    EXPECT_EQ(MenuBarTexts(Frame()),
              datei + Expected({"[Extras]", "Ausdruck ohne Kopf", "Ausdruck ohne AG/AN", "-",
                                "Vorgabe \"Station\"", "Vorgabe \"Lage zur Achse\"",
                                "[&?]", "Inf&o über Korvanex..."}));
}

TEST_F(MainFrameTest, EnableStatesFollowTheRoute)
{
    struct Case
    {
        int view;
        bool hauptmenue;
    };
    // The run ends on view 1 a second time, to show that leaving views 3 and 4 restores the
    // selection view's states instead of keeping theirs.
    for (const Case c : {Case{1, false}, Case{3, true}, Case{4, true}, Case{1, false}}) {
        m_app->SwitchView(c.view);
        // Labels any failure with the view number under test.
        SCOPED_TRACE(c.view);
        EXPECT_EQ(Frame().GetViewType(), c.view);
        // The sheet view saves only a changed sheet; the frame saves elsewhere.
        EXPECT_EQ(Action(CommandId::Save)->isEnabled(), c.view != 4);
        // The save shortcut stays Ctrl+S in every view, even where saving is disabled.
        EXPECT_EQ(Action(CommandId::Save)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // Hauptmenue is enabled only away from the selection view, since it leads back there.
        EXPECT_EQ(Action(CommandId::Hauptmenue)->isEnabled(), c.hauptmenue);
        EXPECT_TRUE(Action(CommandId::PrintSetup)->isEnabled());
        EXPECT_TRUE(Action(CommandId::About)->isEnabled());
        // The toolbar starts shown, and the toggle's check mark mirrors that.
        EXPECT_TRUE(Action(CommandId::ToggleToolBar)->isChecked());
        // The frame opens the master-data editors from every view.
        EXPECT_TRUE(Action(CommandId::EditAuftraggeber)->isEnabled());
        // The selection view prints; the other views do not print yet.
        EXPECT_EQ(Action(CommandId::Print)->isEnabled(), c.view == 1);
    }
}

TEST_F(MainFrameTest, AboutShowsTheAboutBox)
{
    QString shown;
    // Trigger blocks in the About box's modal loop, so this zero-delay timer fires inside that
    // loop, records the title and closes the box to let trigger return; if no modal widget
    // appears, shown stays empty and the check fails.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            shown = box->windowTitle();
            box->close();
        }
    });
    Action(CommandId::About)->trigger();
    EXPECT_EQ(shown, QStringLiteral("Info über Korvanex"));
}

TEST_F(MainFrameTest, CommandOnTheRouteIsEnabledAndRun)
{
    OneCommand handler(CommandId::InsertBemerkungen);
    // The handler joins the frame's route; the insert command was disabled before only because
    // nothing on the route claimed it.
    Frame().AppendCommandTarget(&handler);
    EXPECT_TRUE(Action(CommandId::InsertBemerkungen)->isEnabled());
    Action(CommandId::InsertBemerkungen)->trigger();
    EXPECT_EQ(handler.m_runs, 1);
    // InsertOrtDatum is not claimed by the handler, so routing it leaves the run count at 1.
    Frame().RouteCommand(CommandId::InsertOrtDatum);
    EXPECT_EQ(handler.m_runs, 1);
}

TEST_F(MainFrameTest, ToolBarButtonsInOrder)
{
    QStringList texts;
    for (const QAction* action : Frame().ToolBar()->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->iconText());
    EXPECT_EQ(texts, Expected({"Speichern", "Seitenansicht", "Daten Kopieren", "|", "Auftraggeber bearbeiten",
                               "Auftragnehmer bearbeiten", "|", "Auswertung anzeigen", "|", "Abzugsberechnung",
                               "Mehr-, Minderdicken Ausgleichsberechnung", "|", "Info"}));
    // The status tip ends in a space.
    EXPECT_EQ(Action(CommandId::Save)->statusTip(), QStringLiteral("Speichert alle Daten. "));
}

TEST_F(MainFrameTest, ToolBarShowsPicturesWithTheirTextsAsTooltips)
{
    QToolBar* toolBar = Frame().ToolBar();
    // Buttons show icons only; the texts appear only as tooltips.
    EXPECT_EQ(toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QStringList tips;
    for (const QAction* action : toolBar->actions()) {
        if (action->isSeparator())
            continue;
        // Each non-separator action needs an icon; a failure names the action by its tooltip.
        EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        // Drawn when first asked for: the toolbar's size and a menu's.
        for (const int side : {16, 24})
            EXPECT_EQ(action->icon().pixmap(side, side).size(), QSize(side, side)) << action->toolTip().toStdString();
        tips << action->toolTip();
    }
    // Same order as the toolbar, separators left out.
    EXPECT_EQ(tips, Expected({"Speichern", "Seitenansicht", "Daten Kopieren", "Auftraggeber bearbeiten",
                              "Auftragnehmer bearbeiten", "Auswertung anzeigen", "Abzugsberechnung",
                              "Mehr-, Minderdicken Ausgleichsberechnung", "Info"}));
    // The buttons fit the narrowest window the frame opens with.
    EXPECT_LE(toolBar->sizeHint().width(), 490);
}

TEST_F(MainFrameTest, CtrlPIsThePrintKey)
{
    EXPECT_EQ(Action(CommandId::Print)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // The action has to belong to the frame itself for Ctrl+P to work with no menu open, as Qt
    // only fires shortcuts of actions added to a shown widget.
    EXPECT_TRUE(Frame().actions().contains(Action(CommandId::Print)));
}

TEST_F(MainFrameTest, FirstWindowShowsTheSelectionFormWhole)
{
    // As far as the screen allows: the test screen may be smaller.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(10, 10);
    // Size hint grown to at least 490x390, then cut to the screen less a 10-pixel margin; a hint
    // of 600x350 on a large screen gives 600x390.
    const QSize wanted = Frame().sizeHint().expandedTo(QSize(490, 390));
    EXPECT_EQ(Frame().size(), wanted.boundedTo(screen));
    // The first window opens at 10,10.
    EXPECT_EQ(Frame().geometry().topLeft(), QPoint(10, 10));
    // The frame asks for the whole form below its bars.
    const QSize form = Frame().GetView(1)->sizeHint();
    EXPECT_GE(Frame().sizeHint().width(), form.width());
    // The height has to hold the whole selection form plus the toolbar above it.
    EXPECT_GE(Frame().sizeHint().height(), form.height() + Frame().ToolBar()->sizeHint().height());
}

TEST_F(MainFrameTest, HauptmenueLeadsBackToTheSelection)
{
    m_app->SwitchView(4);
    // From the sheet view, Hauptmenue returns to view 1 and then disables itself.
    Action(CommandId::Hauptmenue)->trigger();
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Korvanex 2.6.18 - Auswahl"));
    EXPECT_FALSE(Action(CommandId::Hauptmenue)->isEnabled());
}

TEST_F(MainFrameTest, UnknownViewTypeIsTheSelectionView)
{
    m_app->SwitchView(3);
    // View 2 has no view of its own, so the frame falls back to the selection view.
    m_app->SwitchView(2);
    EXPECT_EQ(Frame().GetViewType(), 1);
    EXPECT_FALSE(Action(CommandId::Hauptmenue)->isEnabled());
    // Closing from it is closing from the selection view.
    EXPECT_TRUE(Frame().close());
}

TEST_F(MainFrameTest, ToggleBars)
{
    // Each bar is toggled once from its shown state, so its check mark must go off.
    Action(CommandId::ToggleToolBar)->trigger();
    EXPECT_TRUE(Frame().ToolBar()->isHidden());
    EXPECT_FALSE(Action(CommandId::ToggleToolBar)->isChecked());
    Action(CommandId::ToggleStatusBar)->trigger();
    EXPECT_FALSE(Action(CommandId::ToggleStatusBar)->isChecked());
}

TEST_F(MainFrameTest, CtrlSSaves)
{
    // After WriteSomething, Ctrl+S on the active frame must clear m_bModified and leave one row in
    // the Probe table.
    WriteSomething();
    // keyClick reaches the frame's shortcut only while the frame is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Db().m_bModified);
    EXPECT_EQ(CountRows(DbFile(QStringLiteral("Korvanex.mdb")), "Probe"), 1);
}

TEST_F(MainFrameTest, SecondStartRestoresAMinimisedWindow)
{
    Frame().showMinimized();
    ASSERT_TRUE(Frame().isMinimized());
    // A second instance on the same "run" file finds the first one running, so Create returns
    // false and the running frame is asked to come back; the wait allows up to 5000 ms because
    // that request arrives asynchronously.
    CSingleInstance second(m_dir.File(QStringLiteral("run")));
    EXPECT_FALSE(second.Create(QStringLiteral("Korvanex")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Frame().isMinimized(); }, 5000));
    EXPECT_TRUE(Frame().isVisible());
}

// The user typing in a dialog keeps the keyboard: the frame comes to the
// front, the dialog stays the active window, and its field is not left.
TEST_F(MainFrameTest, SecondStartLeavesTheUserInTheOpenDialog)
{
    Frame().show();
    QDialog dialog(&Frame());
    auto* field = new QLineEdit(&dialog);
    int left = 0;
    // editingFinished fires when the field loses focus, so left counts each time the user would
    // have been pulled out of the field.
    QObject::connect(field, &QLineEdit::editingFinished, [&left] { ++left; });
    bool stayed = false;
    // The timer runs inside dialog.exec's loop: it activates the dialog, types into the field,
    // starts a second instance, waits 300 ms for the frame's reaction, then checks focus and
    // rejects to end exec.
    QTimer::singleShot(0, [&] {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("1,5"));
        CSingleInstance second(m_dir.File(QStringLiteral("run")));
        EXPECT_FALSE(second.Create(QStringLiteral("Korvanex")));
        QTest::qWait(300);
        stayed = QApplication::activeWindow() == &dialog && field->hasFocus() && left == 0;
        dialog.reject();
    });
    // Blocks until the timer's lambda rejects the dialog.
    dialog.exec();
    EXPECT_TRUE(stayed);
}

TEST_F(MainFrameTest, ThePrinterIsOneHighResolutionA4PortraitPrinter)
{
    ASSERT_TRUE(Start());
    QPrinter& printer = m_app->Printer();
    // Printer returns the same object on every call, so settings chosen once carry over to later
    // jobs.
    EXPECT_EQ(&printer, &m_app->Printer());
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // HighResolution gives at least 300 dpi.
    EXPECT_GE(printer.resolution(), 300);
}

namespace {

TEST_F(MainFrameTest, DefaultsCommandOpensTheDefaultsDialogOnTheDatabaseFolder)
{
    ASSERT_TRUE(Action(CommandId::EditStandard)->isEnabled());
    QString title;
    QString folder;
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            title = dialog->windowTitle();
            // The database folder field is found by its object name; Escape closes the dialog
            // without saving, so m_bModified stays false.
            folder = dialog->findChild<QLineEdit*>(QStringLiteral("editDbFolder"))->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    Action(CommandId::EditStandard)->trigger();
    EXPECT_EQ(title, QStringLiteral("Standardwerte vorgeben"));
    EXPECT_EQ(folder, m_app->GetDocument()->m_strDbFolder);
    EXPECT_FALSE(Db().m_bModified);
}

} // namespace

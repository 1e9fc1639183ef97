// A long session as a user has it, round after round: a new work item with
// the scheme warning, two objects typed in (one with a scheme entry the work
// item lacks) and the dialog ended by OK or Abbrechen; then the deduction
// wizard paged forward to its result, back and forward again and cancelled.
// Meanwhile a further copy of the program starts under the same user, asks
// the running one for its window and ends. Every message box is a real one
// with its own event loop, answered once it is up. The running copy must
// come through unharmed: no end, no lost window, no change of its database
// by the other copy. scripts/sanitize.sh runs it under the sanitizers with
// many rounds (KORVANEX_SESSION_ROUNDS).

#include "AppFixture.h"

#include "support/TempDir.h"

#include "gui/app/CCommandActions.h"
#include "gui/app/CViewBase.h"
#include "gui/evaluation/CAbzugAssistent.h"
#include "gui/evaluation/CAbzugZeilenModel.h"
#include "gui/platform/QtMessageBox.h"
#include "gui/selection/CViewAuswahl.h"
#include "gui/workitem/CDialogBauleistung.h"
#include "gui/workitem/CDialogBauleistungObjekt.h"
#include "core/evaluation/EvaluationRows.h"
#include "core/model/CBaumassnahme.h"
#include "core/model/CLZA.h"
#include "gui/dialogs/DialogTestSupport.h"

#include <QAction>
#include <QGroupBox>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int32_t kBL = 7;
constexpr int kBoxMs = 30;

int Rounds()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("KORVANEX_SESSION_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : 2;
}

// Real message boxes, each answered with its default button a moment after
// it is up, so their event loops run as a user's do.
class AnsweredBoxes : public MessageSink
{
public:
    AnsweredBoxes() { SetMessageSink(this); }
    ~AnsweredBoxes() override { SetMessageSink(nullptr); }
    AnsweredBoxes(const AnsweredBoxes&) = delete;
    AnsweredBoxes& operator=(const AnsweredBoxes&) = delete;

    MsgAnswer Show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons) override
    {
        m_texts << text;
        WhenShown<QMessageBox>([](QMessageBox& box) {
            QTimer::singleShot(kBoxMs, &box, [&box] {
                if (QAbstractButton* button = box.defaultButton())
                    button->click();
                else
                    box.accept();
            });
        });
        return m_boxes.Show(text, caption, icon, buttons);
    }

    QStringList m_texts;

private:
    QtMessageBox m_boxes;
};

// The program's binary started as a second copy of the same user: the same
// runtime folder, so it finds the running copy, asks it for its window and
// ends.
class SecondCopy
{
public:
    // The binary in `program` (the program's own when empty). With
    // `outputGone`, its output goes into a pipe nobody reads.
    void Start(const QString& runtime, const QString& home, const QString& program = {}, bool outputGone = false)
    {
        int unread[2] = {-1, -1};
        // Closed at the exec, so the program holds only the end it writes.
        if (outputGone && ::pipe2(unread, O_CLOEXEC) == 0)
            m_process.setChildProcessModifier([write = unread[1]] {
                ::dup2(write, STDOUT_FILENO);
                ::dup2(write, STDERR_FILENO);
                // As a shell starts it: this test process ignores SIGPIPE,
                // and a child would inherit that.
                struct sigaction byDefault {};
                byDefault.sa_handler = SIG_DFL;
                ::sigaction(SIGPIPE, &byDefault, nullptr);
            });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(environment);
        m_process.start(program.isEmpty() ? QStringLiteral(KORVANEX_PROGRAM) : program, {});
        for (const int end : unread)
            if (end >= 0)
                ::close(end);
    }

    QProcess& Process() { return m_process; }

    // Waits for its end, the event loop running meanwhile; true when it
    // ended normally as a second start does.
    bool Finish()
    {
        if (!QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, 60000)) {
            m_process.kill();
            m_process.waitForFinished();
            return false;
        }
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    QString Errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
};

class DialogSessionTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(Runtime()));
        ASSERT_TRUE(QFile::setPermissions(Runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner));
        ASSERT_TRUE(Start());
        AddWorkItemWithShortfalls();
        Auswahl()->InitialUpdate(Db());
        Frame().show();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    }

    QString Runtime() const { return m_dir.File(QStringLiteral("run")); }
    CViewAuswahl* Auswahl() { return qobject_cast<CViewAuswahl*>(Frame().GetView(ViewType::Auswahl)); }
    QAction* Action(CommandId id) { return Frame().Commands().Action(id); }

    // A project with schemes and a work item of one surface course whose
    // points fall short of it, so the wizard has deductions to compute.
    void AddWorkItemWithShortfalls()
    {
        CBaumassnahme projekt;
        projekt.Baumassnahme_ID = -1;
        projekt.Name = QStringLiteral("B 51");
        ASSERT_TRUE(Db().AddBaumassnahme(projekt));
        CLZA lza;
        lza.LZA = QStringLiteral("li ; mi ; re");
        m_schemeId = Db().FindOrAddLZA(lza);
        ASSERT_GE(m_schemeId, 0);
        Bauleistung_Data bl;
        bl.Bauleistung_ID = kBL;
        bl.Baumassnahme_ID = projekt.Baumassnahme_ID;
        bl.Name = QStringLiteral("Los 7");
        bl.Deckschicht_ID = 6;
        bl.Soll_Deckschicht = 4.0f;
        bl.Station_Anfang = 1.0f;
        bl.Station_Ende = 1.2f;
        InsertBauleistung(Db().m_db, bl);
        InsertAufmassblatt(Db().m_db, MakeSheet(1, kBL));
        for (int lfdNr = 1; lfdNr <= 6; ++lfdNr) {
            InsertMesspunkt(Db().m_db, kBL, static_cast<float>(lfdNr), 1.0f + 0.02f * static_cast<float>(lfdNr));
            InsertMessung(Db().m_db, 1, static_cast<float>(lfdNr), {lfdNr % 2 ? 3.4f : 4.2f, 0, 0, 0, 0});
        }
        Db().m_nBaumassnahmeID = projekt.Baumassnahme_ID;
        Db().m_nBauleistungID = kBL;
    }

    // The selection view's "Neu" of the work items.
    QPushButton* NewWorkItemButton()
    {
        for (QGroupBox* group : Auswahl()->findChildren<QGroupBox*>()) {
            if (group->title() != QStringLiteral("Bauleistung"))
                continue;
            for (QPushButton* button : group->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Neu"))
                    return button;
        }
        ADD_FAILURE() << "no button for a new work item";
        return nullptr;
    }

    static void Activate(QWidget* window)
    {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window, 2000)) << window->windowTitle().toStdString();
    }

    // An object with a scheme entry the work item lacks first.
    static void TypeObject(CDialogBauleistungObjekt& dialog, int number)
    {
        Activate(&dialog);
        TypeAndLeave(Child<QLineEdit>(&dialog, "editName"), QStringLiteral("Objekt %1").arg(number));
        Child<QRadioButton>(&dialog, "radioJa")->click();
        TypeAndLeave(Child<QLineEdit>(&dialog, "editLZA"), QStringLiteral("li ; xx"));
        TypeAndLeave(Child<QLineEdit>(&dialog, "editLZA"), QStringLiteral("li ; re"));
        // The two objects cover the work item's range one after the other.
        TypeAndLeave(Child<QLineEdit>(&dialog, "editAnfang"), number == 1 ? QStringLiteral("1,000") : QStringLiteral("1,050"));
        TypeAndLeave(Child<QLineEdit>(&dialog, "editEnde"), number == 1 ? QStringLiteral("1,050") : QStringLiteral("1,100"));
        Click(&dialog, "ok");
        if (dialog.isVisible())
            Click(&dialog, "cancel");
    }

    static void TypeWorkItem(CDialogBauleistung& dialog, int round, int schemeId)
    {
        Activate(&dialog);
        TypeAndLeave(Child<QLineEdit>(&dialog, "editName"), QStringLiteral("Sitzung %1").arg(round));
        // Without a scheme there is no object yet: a warning.
        Click(&dialog, "buttonNeuesObjekt");
        Choose(Child<QComboBox>(&dialog, "comboLZA"), schemeId);
        TypeAndLeave(Child<QLineEdit>(&dialog, "editAnfang"), QStringLiteral("1,000"));
        TypeAndLeave(Child<QLineEdit>(&dialog, "editEnde"), QStringLiteral("1,100"));
        for (int number = 1; number <= 2; ++number) {
            WhenShown<CDialogBauleistungObjekt>([number](CDialogBauleistungObjekt& d) { TypeObject(d, number); });
            Click(&dialog, "buttonNeuesObjekt");
        }
        Choose(Child<QComboBox>(&dialog, "comboDS"), 5);
        TypeAndLeave(Child<QLineEdit>(&dialog, "editSollDS"), QStringLiteral("4"));
        Click(&dialog, round % 2 ? "ok" : "cancel");
        if (dialog.isVisible())
            Click(&dialog, "cancel");
    }

    // Pages keep what an earlier round stored: a box already checked stays.
    static void CheckOnce(QAbstractButton* check)
    {
        if (!check->isChecked())
            QTest::mouseClick(check, Qt::LeftButton);
    }

    // A value typed into the first row of the partial areas, the cell's
    // editor left open for the next click to end.
    static void TypeIntoTableAndLeaveItOpen(QWidget* page)
    {
        auto* table = Child<QTableView>(page, "tabelle");
        const QModelIndex cell = table->model()->index(0, CAbzugZeilenModel::ColumnOfSlot(kSlotDS));
        table->setFocus();
        table->setCurrentIndex(cell);
        table->edit(cell);
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("7,5"));
        }
    }

    static void PageThroughWizard(CAbzugAssistent& wizard)
    {
        Activate(&wizard);
        TypeAndLeave(Child<QLineEdit>(wizard.currentPage(), "preisDS"), QStringLiteral("12"));
        Click(&wizard, "weiter");
        if (wizard.currentId() == CAbzugAssistent::kSeite2) {
            CheckOnce(Child<QAbstractButton>(wizard.currentPage(), "checkDS"));
            TypeAndLeave(Child<QLineEdit>(wizard.currentPage(), "flaecheDS"), QStringLiteral("100"));
            Click(&wizard, "weiter");
        }
        if (wizard.currentId() == CAbzugAssistent::kSeite3) {
            CheckOnce(Child<QAbstractButton>(wizard.currentPage(), "checkDS"));
            TypeAndLeave(Child<QLineEdit>(wizard.currentPage(), "slotFlaecheDS"), QStringLiteral("10"));
            TypeIntoTableAndLeaveItOpen(wizard.currentPage());
            Click(&wizard, "weiter");
        }
        EXPECT_EQ(wizard.currentId(), CAbzugAssistent::kSeite4);
        Click(&wizard, "zurueck");
        Click(&wizard, "weiter");
        Click(&wizard, "zurueck");
        Click(&wizard, "zurueck");
        Click(&wizard, "weiter");
        Click(&wizard, "abbrechen");
    }

    // The work item of the shortfalls becomes current again, as the user
    // picks it in the selection view.
    void PickWorkItem()
    {
        auto* combo = Auswahl()->findChild<QComboBox*>(QStringLiteral("comboBauleistung"));
        ASSERT_NE(combo, nullptr);
        Choose(combo, kBL);
    }

    int WorkItems() { return CountRowsOpen("Bauleistung"); }

    int CountRowsOpen(const char* table)
    {
        sqlite3_stmt* stmt = nullptr;
        int count = -1;
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
        if (sqlite3_prepare_v2(Db().m_db.Handle(), sql.constData(), -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
        return count;
    }

    int m_schemeId = -1;
};

TEST_F(DialogSessionTest, RoundsOfDialogsWithOtherCopiesStartingBesideThemEndWell)
{
    AnsweredBoxes boxes;
    QSignalSpy activations(&m_app->GetSingleInstance(), &CSingleInstance::ActivationRequested);
    const QString home = m_dir.File(QStringLiteral("home"));
    const QStringList files = QDir(DbFolder()).entryList(QDir::Files);
    const int rounds = Rounds();
    int itemsAdded = 0;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        SecondCopy other;
        other.Start(Runtime(), home);

        const int itemsBefore = WorkItems();
        WhenShown<CDialogBauleistung>(
            [round, this](CDialogBauleistung& d) { TypeWorkItem(d, round, m_schemeId); });
        QTest::mouseClick(NewWorkItemButton(), Qt::LeftButton);
        itemsAdded += WorkItems() - itemsBefore;

        PickWorkItem();
        Action(CommandId::ShowAuswertung)->trigger();
        Activate(&Frame());
        WhenShown<CAbzugAssistent>([](CAbzugAssistent& w) { PageThroughWizard(w); });
        Action(CommandId::Abzugsberechnung)->trigger();
        Action(CommandId::Hauptmenue)->trigger();
        Activate(&Frame());

        EXPECT_TRUE(other.Finish()) << other.Errors().toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_TRUE(Frame().isVisible());
        ASSERT_TRUE(Db().IsOpen());
    }
    // Each other copy reached the running one, and the OK rounds stored
    // their work item with its two objects.
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations.count() == rounds; }, 5000)) << activations.count();
    const QString seen = boxes.m_texts.join(u'|');
    EXPECT_EQ(itemsAdded, (rounds + 1) / 2) << seen.toStdString();
    EXPECT_EQ(CountRowsOpen("Objekt"), 2 * itemsAdded);
    // The other copies left the database folder alone.
    EXPECT_EQ(QDir(DbFolder()).entryList(QDir::Files), files);
    EXPECT_TRUE(seen.contains(QStringLiteral("Sie müssen ein Schema \"Lage zur Achse\" auswählen!")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Der Eintrag \"xx\"")));
}

// The running copy was started by something that read its output and is
// gone (a terminal closed, a script ended): the warning Qt writes when a
// second start asks for the window must not end it.
TEST(SecondStart, ARunningCopyWhoseOutputIsGoneOutlivesASecondStart)
{
    TempDir dir;
    const QString runtime = dir.File(QStringLiteral("run"));
    const QString home = dir.File(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // A copy of the binary of its own, so its database folder is the test's.
    const QString program = dir.File(QStringLiteral("korvanex"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVANEX_PROGRAM), program));
    SecondCopy running;
    running.Start(runtime, home, program, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(runtime + QStringLiteral("/Korvanex Class.socket")); },
                                30000));

    SecondCopy second;
    second.Start(runtime, home, program);
    EXPECT_TRUE(second.Finish());
    QTest::qWait(1000);
    EXPECT_EQ(running.Process().state(), QProcess::Running);
    running.Process().terminate();
    running.Process().waitForFinished(10000);
}

} // namespace

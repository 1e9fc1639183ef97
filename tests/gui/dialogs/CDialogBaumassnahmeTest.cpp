/*
 * Drives the project dialog CDialogBaumassnahme against the fixture's database. It covers a new
 * project built from the defaults in m_db.m_Standard, the order of refusal messages, names made
 * only of blanks, editing the stored project, and a failed insert. Each test opens the dialog with
 * a title and a project id (-1 for new, kProjekt for the stored one), works on child widgets found
 * by object name and clicks "ok". Stored rows are then read back through Projekt. DumpWork
 * snapshots taken before and after show that a refused or failed OK writes nothing.
 */
#include "core/workitem/DialogFixture.h"
#include "DialogTestSupport.h"

#include "gui/dialogs/CDialogBaumassnahme.h"
#include "core/model/CBaumassnahme.h"

namespace {

class CDialogBaumassnahmeTest : public DialogFixture
{
protected:
    // Sets only the id; GetBaumassnahme is given the record to fill in the rest.
    CBaumassnahme Projekt(int32_t id)
    {
        CBaumassnahme bm;
        bm.Baumassnahme_ID = id;
        m_db.GetBaumassnahme(bm);
        return bm;
    }
};

TEST_F(CDialogBaumassnahmeTest, NewProjectTakesTheDefaultsAndBecomesCurrent)
{
    // The defaults AG 1 and AN 0 preselect the two combo boxes.
    m_db.m_Standard.AG_ID = 1;
    m_db.m_Standard.AN_ID = 0;
    CDialogBaumassnahme dialog(m_db, QString::fromUtf8("Neue Baumaßnahme"), -1);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Neue Baumaßnahme"));
    EXPECT_EQ(Child<QComboBox>(&dialog, "comboAG")->currentText(), QStringLiteral("Land Berg"));
    EXPECT_EQ(Child<QLineEdit>(&dialog, "editAG2")->text(), QStringLiteral("Ministerium"));
    EXPECT_EQ(Child<QComboBox>(&dialog, "comboAN")->currentText(), QStringLiteral("Bau 0 GmbH"));
    EXPECT_EQ(Child<QLineEdit>(&dialog, "editAN3")->text(), QStringLiteral("00 Ort"));
    // The address lines only show a text: out of the tab order, and on the
    // window's background, so they do not look as if they took input.
    const QLineEdit* address = Child<QLineEdit>(&dialog, "editAN2");
    EXPECT_TRUE(address->isReadOnly());
    EXPECT_FALSE(address->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(address->palette().color(QPalette::Base), dialog.palette().color(QPalette::Window));
    EXPECT_NE(Child<QLineEdit>(&dialog, "editName")->palette().color(QPalette::Base),
              dialog.palette().color(QPalette::Window));
    // exec blocks, so typing the name and clicking OK are set up to run inside the modal loop.
    WhenModal([](QWidget* modal) {
        TypeAndLeave(Child<QLineEdit>(modal, "editName"), QStringLiteral("BM 3"));
        Click(modal, "ok");
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    // The new project gets id 2 and becomes the current one.
    EXPECT_EQ(m_db.m_nBaumassnahmeID, 2);
    const CBaumassnahme bm = Projekt(2);
    EXPECT_EQ(bm.Name, QStringLiteral("BM 3"));
    EXPECT_EQ(bm.Auftraggeber_ID, 1);
    EXPECT_EQ(bm.Auftragnehmer_ID, 0);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CDialogBaumassnahmeTest, RefusalsInTheirOrderKeepTheDialogOpen)
{
    // Defaults of id 7 match no entry, so both combos start with nothing chosen.
    m_db.m_Standard.AG_ID = 7;
    m_db.m_Standard.AN_ID = 7;
    CDialogBaumassnahme dialog(m_db, QString::fromUtf8("Neue Baumaßnahme"), -1);
    ShowActive(&dialog);
    EXPECT_EQ(Child<QComboBox>(&dialog, "comboAG")->currentIndex(), -1);
    EXPECT_EQ(Child<QComboBox>(&dialog, "comboAN")->currentIndex(), -1);
    const QStringList before = DumpWork();
    Click(&dialog, "ok");
    // "BM 2" is refused as a name another project already has.
    TypeAndLeave(Child<QLineEdit>(&dialog, "editName"), QStringLiteral("BM 2"));
    Click(&dialog, "ok");
    // "bm 2", differing only in case, passes the name checks, so the next refusal is the missing
    // Auftragnehmer.
    TypeAndLeave(Child<QLineEdit>(&dialog, "editName"), QStringLiteral("bm 2"));
    Click(&dialog, "ok");
    // With an AN chosen, only the missing AG remains. The checks run name, uniqueness, AN, then
    // AG.
    Choose(Child<QComboBox>(&dialog, "comboAN"), 1);
    Click(&dialog, "ok");
    EXPECT_EQ(m_messages.Texts(),
              (QStringList{QString::fromUtf8("Sie müssen der Baumaßnahme einen Namen geben!"),
                           QString::fromUtf8("Der Name der Baumaßnahme ist bereits\nfür eine andere "
                                             "Baumaßnahme vergeben!\n\nWählen Sie bitte einen anderen "
                                             "Namen aus."),
                           QString::fromUtf8("Sie müssen einen Auftragnehmer wählen!"),
                           QString::fromUtf8("Sie müssen einen Auftraggeber wählen!")}));
    EXPECT_EQ(m_messages.Shown().front().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(DumpWork(), before);
}

// One rule for a name that must be given: blanks alone are no name.
TEST_F(CDialogBaumassnahmeTest, NameOfBlanksOnlyIsRefusedLikeAnEmptyOne)
{
    m_db.m_Standard.AG_ID = 1;
    m_db.m_Standard.AN_ID = 0;
    const struct
    {
        QString name;
        bool genommen;
    } faelle[] = {
        {QString(), false},
        {QStringLiteral("   "), false},
        {QStringLiteral(" \t\u00a0 "), false},
        {QStringLiteral(" BM 9 "), true},
    };
    for (const auto& f : faelle) {
        m_messages.Clear();
        const QStringList before = DumpWork();
        CDialogBaumassnahme dialog(m_db, QString::fromUtf8("Neue Baumaßnahme"), -1);
        ShowActive(&dialog);
        Child<QLineEdit>(&dialog, "editName")->setText(f.name);
        Click(&dialog, "ok");
        EXPECT_EQ(dialog.isVisible(), !f.genommen) << '"' << f.name.toStdString() << '"';
        if (f.genommen) {
            EXPECT_TRUE(m_messages.Texts().isEmpty());
            EXPECT_EQ(Projekt(m_db.m_nBaumassnahmeID).Name, f.name) << "stored as typed";
        } else {
            EXPECT_EQ(m_messages.Texts(), QStringList{QString::fromUtf8("Sie müssen der Baumaßnahme einen Namen geben!")});
            EXPECT_EQ(DumpWork(), before);
        }
    }
}

TEST_F(CDialogBaumassnahmeTest, OwnNameIsAcceptedAndEqualNamesStoreTheChosenId)
{
    // A second contractor whose name may equal another entry's, so only the item data tells the
    // entries apart.
    CAN twin;
    twin.Auftragnehmer_ID = 2;
    twin.AN1 = QStringLiteral("Bau 1 GmbH");
    ASSERT_TRUE(m_db.AddAN(twin));
    CDialogBaumassnahme dialog(m_db, QString::fromUtf8("Baumaßnahme bearbeiten"), kProjekt);
    ShowActive(&dialog);
    // Editing keeps the project's own name "BM 1" without a duplicate refusal.
    EXPECT_EQ(Child<QLineEdit>(&dialog, "editName")->text(), QStringLiteral("BM 1"));
    EXPECT_EQ(Child<QComboBox>(&dialog, "comboAN")->currentData().toInt(), 1);
    Choose(Child<QComboBox>(&dialog, "comboAN"), 2);
    Click(&dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const CBaumassnahme bm = Projekt(kProjekt);
    EXPECT_EQ(bm.Auftragnehmer_ID, 2);
    // Fields the dialog does not change keep their stored values.
    EXPECT_EQ(bm.OZ1, QStringLiteral("1.1"));
    EXPECT_EQ(bm.Kostenstelle, QStringLiteral("KS 7"));
    EXPECT_EQ(m_db.m_nBaumassnahmeID, kProjekt);
}

TEST_F(CDialogBaumassnahmeTest, FailedWriteStaysOpenWithTheEntries)
{
    // Makes the INSERT into Baumassnahme fail.
    FailOn(QStringLiteral("INSERT"), QStringLiteral("Baumassnahme"));
    m_db.m_Standard.AN_ID = 1;
    const QStringList before = DumpWork();
    CDialogBaumassnahme dialog(m_db, QString::fromUtf8("Neue Baumaßnahme"), -1);
    ShowActive(&dialog);
    TypeAndLeave(Child<QLineEdit>(&dialog, "editName"), QStringLiteral("BM 3"));
    Click(&dialog, "ok");
    // First the engine's error, then the dialog's own message.
    ASSERT_EQ(m_messages.Texts().size(), 2);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith(QStringLiteral("DAO error")));
    EXPECT_EQ(m_messages.Texts()[1], QString::fromUtf8("Die Baumaßnahme konnte nicht hinzugefügt werden!"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Child<QLineEdit>(&dialog, "editName")->text(), QStringLiteral("BM 3"));
    // The current project stays as it was, nothing is written, and the database is not marked
    // modified.
    EXPECT_EQ(m_db.m_nBaumassnahmeID, kProjekt);
    EXPECT_EQ(DumpWork(), before);
    EXPECT_FALSE(m_db.m_bModified);
}

} // namespace

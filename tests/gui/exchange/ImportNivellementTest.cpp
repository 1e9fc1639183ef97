/*
 * Tests the level import through its level-list dialog. m_files answers the file dialog from a
 * script. WhenShown queues a zero-delay timer so that, inside the blocking ImportNivellement call,
 * the timer sets the target-height code, optionally clicks "datenAuswaehlen" and ends with a named
 * button. The tests check the return value, the status line, the stored code, the new sheet
 * becoming the current one and its measurement rows. A cancel, an import without data and an
 * unknown work item must each leave the database unchanged.
 */
#include "gui/exchange/ImportNivellement.h"

#include "gui/exchange/CImpIList.h"

#include "core/exchange/ImportFixture.h"
#include "ScriptedImportDialog.h"
#include "support/RecordedStatus.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

class ImportNivellementTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        m_bl = Store(Bauleistung());
    }

    // Once the level list is shown: sets a code, chooses data when asked
    // and ends with the named button.
    void WhenShown(const char* button, bool chooseData, int zielhoehe = 99)
    {
        // The timer must be queued before ImportNivellement, whose modal dialog blocks until a
        // button closes it.
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<CImpIList*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The spin box named code_5 sets the code read back as CEbenenCodes::Zielhoehe; 99 is
            // the default argument.
            dialog->findChild<QSpinBox*>(QStringLiteral("code_5"))->setValue(zielhoehe);
            if (chooseData)
                QTest::mouseClick(dialog->findChild<QPushButton*>("datenAuswaehlen"), Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
    }

    CBauleistung m_bl;
    // Installed for the fixture's lifetime, so every file dialog in these tests is answered by
    // script and never shown.
    ScriptedImportDialog m_files;
};

TEST_F(ImportNivellementTest, ChosenDataBecomeANewSheetAndTheCodesAreKept)
{
    // Queued before the call; the "datenAuswaehlen" click consumes it.
    m_files.Answer(TestDataPath(QStringLiteral("exchange/d66_strecke.d66")));
    WhenShown("importieren", true, 98);
    RecordedStatus status;
    // With 98 as target height the 99 lines are not read; the rest pairs as usual.
    EXPECT_TRUE(ImportNivellement(m_db, m_bl.Bauleistung_ID));
    EXPECT_EQ(status.texts, QStringList{QString::fromUtf8("d66_strecke.d66: 1 Aufmaßblatt, 18 Messwerte importiert")});
    // The code typed into the dialog is kept after a successful import.
    EXPECT_EQ(m_db.m_EbenenCodes.Get(CEbenenCodes::Zielhoehe), 98);
    const auto blaetter = Blaetter(m_bl.Bauleistung_ID);
    ASSERT_EQ(blaetter.size(), 1u);
    // The new sheet becomes the database's current sheet.
    EXPECT_EQ(m_db.m_nAufmassblattID, blaetter[0].Aufmassblatt_ID);
    const QStringList rows = Messungen(m_bl.Bauleistung_ID, blaetter[0].Aufmassblatt_ID);
    ASSERT_EQ(rows.size(), 18);
    EXPECT_EQ(rows.at(0), "1|0.500|li|4.0|16.0|36.0|0.0|0.0|");
    EXPECT_EQ(rows.at(1), "2|0.500|mi|4.0|16.0|36.0|0.0|0.0|");
    EXPECT_EQ(rows.at(17), "18|0.600|re|4.0|16.0|36.0|0.0|0.0|");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImportNivellementTest, CancelOrNoDataChangesNothing)
{
    const QString before = Dump();
    RecordedStatus status;
    // Cancel returns false and shows no message; the code 97 typed before it is dropped.
    WhenShown("abbrechen", false, 97);
    EXPECT_FALSE(ImportNivellement(m_db, m_bl.Bauleistung_ID));
    EXPECT_TRUE(m_messages.Texts().isEmpty()) << "Cancel says nothing";
    // "importieren" without chosen data also returns false, now with a message, and 96 is not kept
    // either: the code stays 99.
    WhenShown("importieren", false, 96);
    EXPECT_FALSE(ImportNivellement(m_db, m_bl.Bauleistung_ID));
    EXPECT_EQ(m_messages.Texts(), QStringList({"Es wurden keine Nivellementdaten gelesen.\n"
                                               "Es wurde kein Aufmaßblatt angelegt."}));
    EXPECT_EQ(m_db.m_EbenenCodes.Get(CEbenenCodes::Zielhoehe), 99);
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(status.texts.isEmpty());
    // With work item 77, which was never stored, the call returns false before any dialog opens,
    // so no timer is queued.
    EXPECT_FALSE(ImportNivellement(m_db, 77)) << "no such work item: no dialog";
}

} // namespace

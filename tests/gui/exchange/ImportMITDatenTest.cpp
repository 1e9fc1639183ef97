/*
 * Tests the MIT import by scripting its modal file dialog. WhenShown queues the dialog's answer
 * before ImportMITDaten is called, because that call blocks until the dialog closes. Each test
 * stores one work item in SetUp, sets up the answer and records the status line. It then checks
 * the returned sheet count and stationing flag, the sheets and measurement rows in the database,
 * and the messages. The first test also checks that no override cursor is left behind.
 */
#include "gui/exchange/ImportMITDaten.h"

#include "gui/exchange/CFileDialogImportMIT.h"

#include "core/exchange/ImportFixture.h"
#include "support/RecordedStatus.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>

namespace {

class ImportMITDatenTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // Keeps the stored copy, with its Bauleistung_ID, which ImportMITDaten, Blaetter and
        // Messungen all read.
        m_bl = Store(Bauleistung());
    }

    // Once the file dialog is shown: previews the file, chooses the place
    // entry and imports the file, or cancels when there is none.
    void WhenShown(const QString& path, int ort)
    {
        // A zero-delay timer fires only once an event loop runs, which here is the modal dialog's
        // own loop, so the lambda finds the dialog open.
        QTimer::singleShot(0, [=] {
            // ASSERT_NE inside the lambda leaves only the lambda, not the test; the dialog then
            // stays open.
            auto* dialog = qobject_cast<CFileDialogImportMIT*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // An empty path stands for cancel: the file dialog is rejected and nothing is
            // previewed.
            if (path.isEmpty()) {
                dialog->FileDialog()->reject();
                return;
            }
            dialog->Vorschau(path);
            auto* combo = dialog->findChild<QComboBox*>("ort");
            combo->setCurrentIndex(ort);
            // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so
            // the signal is emitted by hand as a pick would send it.
            emit combo->activated(ort);
            dialog->FileDialog()->selectFile(path);
            static_cast<QDialog*>(dialog->FileDialog())->accept(); // "Importieren"
        });
    }

    CBauleistung m_bl;
};

TEST_F(ImportMITDatenTest, ChosenPlaceOfTheChosenFileIsImported)
{
    WhenShown(TestDataPath(QStringLiteral("exchange/mit_orte.mit")), 2);
    RecordedStatus status;
    // The same object m_bl is passed in, so a widened stationing shows up in it afterwards.
    const auto result = ImportMITDaten(m_db, m_bl, nullptr);
    EXPECT_EQ(result.nBlaetter, 1);
    EXPECT_EQ(status.texts, QStringList{QString::fromUtf8("mit_orte.mit: 1 Aufmaßblatt, 1 Messwert importiert")});
    EXPECT_FALSE(result.bStationGeaendert);
    const auto blaetter = Blaetter(m_bl.Bauleistung_ID);
    ASSERT_EQ(blaetter.size(), 1u);
    // Index 2 of the place combo yields the sheet for place "B": one sheet with one measured
    // value.
    EXPECT_EQ(blaetter[0].Ort, "B");
    EXPECT_EQ(Messungen(m_bl.Bauleistung_ID, blaetter[0].Aufmassblatt_ID),
              QStringList({"1|0.300|mi|4.0|0.0|0.0|0.0|0.0|"}));
    // The import must restore any override cursor it set, also on the path through the dialog.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImportMITDatenTest, AllPlacesWidenTheWorkItemTheDialogShows)
{
    // A start of 0.12 lies inside the file's range, so importing all places (index 0) must move it
    // back: 0.12 becomes 0.1, reported as "0 + 100".
    m_bl.Station_Anfang = 0.12f;
    ASSERT_TRUE(m_db.UpdateBauleistung(m_bl));
    WhenShown(TestDataPath(QStringLiteral("exchange/mit_orte.mit")), 0);
    RecordedStatus status;
    const auto result = ImportMITDaten(m_db, m_bl, nullptr);
    EXPECT_EQ(result.nBlaetter, 2);
    EXPECT_EQ(status.texts, QStringList{QString::fromUtf8("mit_orte.mit: 2 Aufmaßblätter, 3 Messwerte importiert")});
    EXPECT_TRUE(result.bStationGeaendert);
    EXPECT_FLOAT_EQ(m_bl.Station_Anfang, 0.1f);
    EXPECT_EQ(m_messages.Texts(),
              QStringList({"Die Stationierung der Bauleistung wurde auf 0 + 100 - 0 + 900 angepasst\n"}));
}

TEST_F(ImportMITDatenTest, CancelImportsNothing)
{
    const QString before = Dump();
    WhenShown(QString(), 0);
    RecordedStatus status;
    const auto result = ImportMITDaten(m_db, m_bl, nullptr);
    EXPECT_EQ(result.nBlaetter, 0);
    EXPECT_TRUE(status.texts.isEmpty());
    // The dump taken before the dialog must match exactly: a rejected dialog writes no row.
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(ImportMITDatenTest, ForeignFileIsReported)
{
    // A file with too few fields per line is refused as a whole, with one message and no sheet.
    WhenShown(TestDataPath(QStringLiteral("exchange/broken/mit_zu_wenige_felder.mit")), 0);
    ImportMITDaten(m_db, m_bl, nullptr);
    EXPECT_EQ(m_messages.Texts(), QStringList({"Die ausgewählte Datei hat nicht das richtige Format!\n"
                                               "Die Messwerte können nicht importiert werden!"}));
    EXPECT_EQ(Count(QStringLiteral("Aufmassblatt")), 0);
}

} // namespace

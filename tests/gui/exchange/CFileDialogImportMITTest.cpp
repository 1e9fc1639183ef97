/*
 * Tests the MIT import dialog, which wraps a QFileDialog (FileDialog()) with a preview pane, a
 * "Vorschau" button and a place combo box. Highlighting, typing or previewing a file shows its
 * readings and fills the combo with "alle Orte" followed by the places found in it. Choosing a
 * place filters the preview and stores m_strOrt. Accepting the inner file dialog reads the chosen
 * file into m_arrPunkte and sets m_bFormatOK. Readings of the chosen place are marked selected
 * only when that place was chosen for this very file. A foreign or unusable file shows a
 * wrong-format or error text and keeps the places shown before.
 */
#include "gui/exchange/CFileDialogImportMIT.h"

#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTreeView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString Data(const char* name)
{
    return TestDataPath(QStringLiteral("exchange/") + QString::fromLatin1(name));
}

QStringList OrteIn(const CFileDialogImportMIT& dialog)
{
    const auto* ort = dialog.findChild<QComboBox*>("ort");
    QStringList entries;
    for (int i = 0; i < ort->count(); ++i)
        entries << ort->itemText(i);
    return entries;
}

class CFileDialogImportMITTest : public ::testing::Test
{
protected:
    QString Preview() const { return m_dialog.findChild<QPlainTextEdit*>("vorschau")->toPlainText(); }
    QComboBox* Ort() const { return m_dialog.findChild<QComboBox*>("ort"); }
    QStringList OrtEntries() const { return OrteIn(m_dialog); }
    void ChooseOrt(int index)
    {
        Ort()->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which only user interaction does, and activated
        // is what the dialog reacts to, so the test emits it by hand.
        emit Ort()->activated(index);
    }
    // Chooses the file in the file list and presses "Importieren".
    void Import(const QString& path)
    {
        m_dialog.FileDialog()->selectFile(path);
        // Goes through the file dialog's own accept handling, as the "Importieren" button does.
        static_cast<QDialog*>(m_dialog.FileDialog())->accept(); // as "Importieren" does
    }
    QString Selected() const
    {
        // One character per reading, x for selected and a dot for not. "xx.x", for example, means
        // readings 0, 1 and 3 are selected.
        QString flags;
        for (int i = 0; i < m_dialog.m_arrPunkte.GetSize(); ++i)
            flags += m_dialog.m_arrPunkte.GetAt(i)->m_bSelected ? u'x' : u'.';
        return flags;
    }

    CFileDialogImportMIT m_dialog;
};

TEST_F(CFileDialogImportMITTest, OpensWithItsCaptionsAndNoPlaces)
{
    EXPECT_EQ(m_dialog.windowTitle(), "MIT Daten importieren");
    EXPECT_EQ(m_dialog.FileDialog()->labelText(QFileDialog::Accept), "Importieren");
    EXPECT_EQ(m_dialog.FileDialog()->nameFilters(),
              QStringList({"Messwerte (*.mit)", "Alle Dateien (*)"}))
        << "all files, those without a point in their name included";
    // A non-native dialog is needed for Qt child widgets such as the tree view and the file name
    // field to exist, which the typed-name test looks up.
    EXPECT_TRUE(m_dialog.FileDialog()->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(m_dialog.findChild<QPushButton*>("vorschauButton")->text(), "Vorschau");
    EXPECT_FALSE(Ort()->isEnabled());
    EXPECT_TRUE(m_dialog.findChild<QPlainTextEdit*>("vorschau")->isReadOnly());
    EXPECT_FALSE(m_dialog.m_bFormatOK);
}

TEST_F(CFileDialogImportMITTest, PreviewFollowsTheSelectionAndFiltersByPlace)
{
    // Emitting currentChanged plays the part of highlighting the file in the list.
    emit m_dialog.FileDialog()->currentChanged(Data("mit_orte.mit"));
    EXPECT_TRUE(Preview().startsWith("1;01.06.2023;08:00:10;A:0 km100 m;41;Riss;D;L;MIT-SCAN\n"));
    // At first the preview shows the file's raw lines, four of them here.
    EXPECT_EQ(Preview().count(u'\n'), 4);
    EXPECT_EQ(OrtEntries(), QStringList({"alle Orte", "A", "B"}));
    EXPECT_EQ(Ort()->currentText(), "alle Orte");
    EXPECT_TRUE(Ort()->isEnabled());

    // Index 2 is "B", because index 0 is the all-places entry.
    ChooseOrt(2);
    EXPECT_EQ(m_dialog.m_strOrt, "B");
    // Once a place is chosen, the preview switches to a formatted listing: the raw depth 41 shows
    // as 4.1, and the place comes first.
    EXPECT_EQ(Preview(), "B: 0 km300 m;  4.0;   D;   M;          \n");
    ChooseOrt(0);
    // Going back to "alle Orte" lists all four readings again in the formatted layout.
    EXPECT_EQ(Preview().count(u'\n'), 4);
    EXPECT_TRUE(Preview().startsWith("A: 0 km100 m;  4.1;   D;   L;      Riss\n"));

    // A folder leaves the previous preview in place.
    emit m_dialog.FileDialog()->currentChanged(TestDataPath(QStringLiteral("exchange")));
    EXPECT_TRUE(Preview().startsWith("A: 0 km100 m")) << "a folder is not previewed";
}

TEST_F(CFileDialogImportMITTest, ForeignFileShowsTheWrongFormatAndKeepsThePlaces)
{
    m_dialog.Vorschau(Data("mit_orte.mit"));
    // The wrong-format text replaces the preview, but the places of the last good file stay in the
    // combo.
    m_dialog.Vorschau(Data("broken/mit_zu_wenige_felder.mit"));
    EXPECT_EQ(Preview(), "F A L S C H E S   F O R M A T ! ! !\n\n"
                         "Der ausgewählte Dateiname gehört zu\nkeiner MIT-Datendatei!");
    EXPECT_EQ(OrtEntries(), QStringList({"alle Orte", "A", "B"}));
}

TEST_F(CFileDialogImportMITTest, VorschauButtonPreviewsTheChosenFile)
{
    m_dialog.FileDialog()->selectFile(Data("mit_sonderfaelle.mit"));
    QTest::mouseClick(m_dialog.findChild<QPushButton*>("vorschauButton"), Qt::LeftButton);
    // Places that share a prefix, such as Ost and Ostseite, and places with non-ASCII letters are
    // listed as separate entries.
    EXPECT_EQ(OrtEntries(), QStringList({"alle Orte", "Ost", "Ostseite", "West", QString::fromUtf8("Süd")}));
}

// A name typed into the file name field is previewed as a file chosen in
// the list is, also after another file was chosen there: at once when it
// names a file (a name in the folder shown, one in a folder below it, a full
// path), and by "Vorschau", which also adds the suffix of device files or
// gives the wrong-format text for a name of no device file.
TEST_F(CFileDialogImportMITTest, ATypedNameIsPreviewed)
{
    TempDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.File(QStringLiteral("unten"))));
    ASSERT_TRUE(QFile::copy(Data("mit_orte.mit"), folder.File(QStringLiteral("orte.mit"))));
    ASSERT_TRUE(QFile::copy(Data("mit_sonderfaelle.mit"), folder.File(QStringLiteral("unten/sonder.mit"))));
    ASSERT_TRUE(QFile::copy(Data("broken/mit_zu_wenige_felder.mit"), folder.File(QStringLiteral("fremd.mit"))));
    const QString wrongFormat = QString::fromUtf8("F A L S C H E S   F O R M A T ! ! !\n\n"
                                                  "Der ausgewählte Dateiname gehört zu\nkeiner MIT-Datendatei!");
    const QString sonder = QStringLiteral("1;02.06.2023;09:00;Ost:1 km20 m");
    struct Case
    {
        QString typed;
        bool vorschau; // "Vorschau" pressed after typing
        QString previewStart;
    };
    // The first three are previewed while typing; the last three only after "Vorschau".
    // "unten/sonder" has the suffix added, and the missing "fehlt.mit" gives the wrong-format
    // text.
    const Case cases[] = {
        {QStringLiteral("unten/sonder.mit"), false, sonder},
        {folder.File(QStringLiteral("unten/sonder.mit")), false, sonder},
        {QStringLiteral("fremd.mit"), false, wrongFormat},
        {QStringLiteral("unten/sonder.mit"), true, sonder},
        {QStringLiteral("unten/sonder"), true, sonder},
        {QStringLiteral("fehlt.mit"), true, wrongFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A fresh dialog per case, so the names typed in one case do not carry over to the next.
        CFileDialogImportMIT dialog;
        dialog.FileDialog()->setDirectory(folder.Path());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The file clicked in the list first, in its detail view.
        auto* list = dialog.FileDialog()->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        // QTRY_VERIFY waits, because the file system model fills the list in the background.
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) >= 3);
        const QModelIndexList orte = list->model()->match(list->model()->index(0, 0, list->rootIndex()),
                                                          Qt::DisplayRole, QStringLiteral("orte.mit"));
        ASSERT_EQ(orte.size(), 1);
        // A file is chosen in the list first, so each case checks that the typed name wins over
        // that choice.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(orte.front()).center());
        ASSERT_EQ(OrteIn(dialog), QStringList({"alle Orte", "A", "B"}));

        auto* name = dialog.FileDialog()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // selectAll makes the typed text replace the name that the click put into the field.
        name->selectAll();
        QTest::keyClicks(name, c.typed);
        if (c.vorschau)
            QTest::mouseClick(dialog.findChild<QPushButton*>("vorschauButton"), Qt::LeftButton);
        const QString preview = dialog.findChild<QPlainTextEdit*>("vorschau")->toPlainText();
        EXPECT_TRUE(preview.startsWith(c.previewStart)) << preview.toStdString();
    }
}

TEST_F(CFileDialogImportMITTest, ClosingReadsTheFileChosenThenWithItsPlace)
{
    QSignalSpy accepted(&m_dialog, &QDialog::accepted);
    m_dialog.Vorschau(Data("mit_orte.mit"));
    ChooseOrt(1);
    Import(Data("mit_orte.mit"));
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(m_dialog.m_bFormatOK);
    // Place A was chosen for this file, so readings 0, 1 and 3 are selected and reading 2, which
    // is at B, is not.
    EXPECT_EQ(Selected(), "xx.x") << "the place chosen for this file";
}

TEST_F(CFileDialogImportMITTest, ClosingOnAnotherFileNeverTakesThePreviewedReadings)
{
    m_dialog.Vorschau(Data("mit_orte.mit"));
    ChooseOrt(1);
    // The place was chosen while mit_orte.mit was previewed, but a different file is imported.
    Import(Data("mit_sonderfaelle.mit"));
    EXPECT_TRUE(m_dialog.m_bFormatOK);
    ASSERT_EQ(m_dialog.m_arrPunkte.GetSize(), 4);
    EXPECT_EQ(m_dialog.m_arrPunkte.GetAt(0)->m_strOrt, "Ost");
    EXPECT_EQ(Selected(), "....") << "no place was chosen for this file";
}

TEST_F(CFileDialogImportMITTest, ClosingOnAForeignFileReportsItsFormat)
{
    m_dialog.Vorschau(Data("mit_orte.mit"));
    // A file with two header lines is refused at import, even after a good file was previewed.
    Import(Data("broken/mit_zwei_kopfzeilen.mit"));
    EXPECT_FALSE(m_dialog.m_bFormatOK);
    EXPECT_EQ(m_dialog.m_arrPunkte.GetSize(), 0);
}

TEST_F(CFileDialogImportMITTest, UnusableReadingIsPreviewedAndHandedToTheImport)
{
    // The error names the line and the bad depth value; the same text appears in the preview and
    // in m_strFehler.
    const QString fehler = QStringLiteral("Zeile 3: Die Tiefe \"nan\"\nist keine Zahl von 0 bis unter 10.000 mm.\n"
                                          "Die Messwerte können nicht importiert werden!");
    m_dialog.Vorschau(Data("mit_orte.mit"));
    m_dialog.Vorschau(Data("broken/mit_tiefe_nan.mit"));
    EXPECT_EQ(Preview(), fehler);
    EXPECT_EQ(OrtEntries(), QStringList({"alle Orte", "A", "B"}));
    Import(Data("broken/mit_tiefe_nan.mit"));
    EXPECT_FALSE(m_dialog.m_bFormatOK);
    // m_strFehler carries the text on to the caller, so the import can report it.
    EXPECT_EQ(m_dialog.m_strFehler, fehler);
    EXPECT_EQ(m_dialog.m_arrPunkte.GetSize(), 0);
}

TEST_F(CFileDialogImportMITTest, EscapeCancels)
{
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    QSignalSpy rejected(&m_dialog, &QDialog::rejected);
    // Escape pressed in the preview pane reaches the dialog and rejects it.
    QTest::keyClick(m_dialog.findChild<QPlainTextEdit*>("vorschau"), Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(m_dialog.isVisible());
}

} // namespace

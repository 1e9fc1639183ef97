#include "gui/exchange/CFileDialogImportMIT.h"

#include "support/TempDir.h"

#include <QComboBox>
#include <QFileDialog>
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

class CFileDialogImportMITTest : public ::testing::Test
{
protected:
    QString Preview() const { return m_dialog.findChild<QPlainTextEdit*>("vorschau")->toPlainText(); }
    QComboBox* Ort() const { return m_dialog.findChild<QComboBox*>("ort"); }
    QStringList OrtEntries() const
    {
        QStringList entries;
        for (int i = 0; i < Ort()->count(); ++i)
            entries << Ort()->itemText(i);
        return entries;
    }
    void ChooseOrt(int index)
    {
        Ort()->setCurrentIndex(index);
        emit Ort()->activated(index);
    }
    // Chooses the file in the file list and presses "Importieren".
    void Import(const QString& path)
    {
        m_dialog.FileDialog()->selectFile(path);
        static_cast<QDialog*>(m_dialog.FileDialog())->accept(); // as "Importieren" does
    }
    QString Selected() const
    {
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
    EXPECT_TRUE(m_dialog.FileDialog()->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(m_dialog.findChild<QPushButton*>("vorschauButton")->text(), "Vorschau");
    EXPECT_FALSE(Ort()->isEnabled());
    EXPECT_TRUE(m_dialog.findChild<QPlainTextEdit*>("vorschau")->isReadOnly());
    EXPECT_FALSE(m_dialog.m_bFormatOK);
}

TEST_F(CFileDialogImportMITTest, PreviewFollowsTheSelectionAndFiltersByPlace)
{
    emit m_dialog.FileDialog()->currentChanged(Data("mit_orte.mit"));
    EXPECT_TRUE(Preview().startsWith("1;01.06.2023;08:00:10;A:0 km100 m;41;Riss;D;L;MIT-SCAN\n"));
    EXPECT_EQ(Preview().count(u'\n'), 4);
    EXPECT_EQ(OrtEntries(), QStringList({"alle Orte", "A", "B"}));
    EXPECT_EQ(Ort()->currentText(), "alle Orte");
    EXPECT_TRUE(Ort()->isEnabled());

    ChooseOrt(2);
    EXPECT_EQ(m_dialog.m_strOrt, "B");
    EXPECT_EQ(Preview(), "B: 0 km300 m;  4.0;   D;   M;          \n");
    ChooseOrt(0);
    EXPECT_EQ(Preview().count(u'\n'), 4);
    EXPECT_TRUE(Preview().startsWith("A: 0 km100 m;  4.1;   D;   L;      Riss\n"));

    emit m_dialog.FileDialog()->currentChanged(TestDataPath(QStringLiteral("exchange")));
    EXPECT_TRUE(Preview().startsWith("A: 0 km100 m")) << "a folder is not previewed";
}

TEST_F(CFileDialogImportMITTest, ForeignFileShowsTheWrongFormatAndKeepsThePlaces)
{
    m_dialog.Vorschau(Data("mit_orte.mit"));
    m_dialog.Vorschau(Data("broken/mit_zu_wenige_felder.mit"));
    EXPECT_EQ(Preview(), "F A L S C H E S   F O R M A T ! ! !\n\n"
                         "Der ausgewählte Dateiname gehört zu\nkeiner MIT-Datendatei!");
    EXPECT_EQ(OrtEntries(), QStringList({"alle Orte", "A", "B"}));
}

TEST_F(CFileDialogImportMITTest, VorschauButtonPreviewsTheChosenFile)
{
    m_dialog.FileDialog()->selectFile(Data("mit_sonderfaelle.mit"));
    QTest::mouseClick(m_dialog.findChild<QPushButton*>("vorschauButton"), Qt::LeftButton);
    EXPECT_EQ(OrtEntries(), QStringList({"alle Orte", "Ost", "Ostseite", "West", QString::fromUtf8("Süd")}));
}

TEST_F(CFileDialogImportMITTest, ClosingReadsTheFileChosenThenWithItsPlace)
{
    QSignalSpy accepted(&m_dialog, &QDialog::accepted);
    m_dialog.Vorschau(Data("mit_orte.mit"));
    ChooseOrt(1);
    Import(Data("mit_orte.mit"));
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(m_dialog.m_bFormatOK);
    EXPECT_EQ(Selected(), "xx.x") << "the place chosen for this file";
}

TEST_F(CFileDialogImportMITTest, ClosingOnAnotherFileNeverTakesThePreviewedReadings)
{
    m_dialog.Vorschau(Data("mit_orte.mit"));
    ChooseOrt(1);
    Import(Data("mit_sonderfaelle.mit"));
    EXPECT_TRUE(m_dialog.m_bFormatOK);
    ASSERT_EQ(m_dialog.m_arrPunkte.GetSize(), 4);
    EXPECT_EQ(m_dialog.m_arrPunkte.GetAt(0)->m_strOrt, "Ost");
    EXPECT_EQ(Selected(), "....") << "no place was chosen for this file";
}

TEST_F(CFileDialogImportMITTest, ClosingOnAForeignFileReportsItsFormat)
{
    m_dialog.Vorschau(Data("mit_orte.mit"));
    Import(Data("broken/mit_zwei_kopfzeilen.mit"));
    EXPECT_FALSE(m_dialog.m_bFormatOK);
    EXPECT_EQ(m_dialog.m_arrPunkte.GetSize(), 0);
}

TEST_F(CFileDialogImportMITTest, EscapeCancels)
{
    m_dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
    QSignalSpy rejected(&m_dialog, &QDialog::rejected);
    QTest::keyClick(m_dialog.findChild<QPlainTextEdit*>("vorschau"), Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(m_dialog.isVisible());
}

} // namespace

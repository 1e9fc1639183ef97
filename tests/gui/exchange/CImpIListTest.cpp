/*
 * Tests CImpIList, the dialog that shows a work item's stations and layers and has one import code
 * per layer in the spin boxes "code_k". "Daten auswählen" reads levelling files through the
 * Nivellement file dialog into m_Liste, filtered by the codes set at that moment. The dialog then
 * shows the data's station range, lateral positions, per-layer and per-column counts in
 * "statistik_k_c", and the file time in m_nDateiZeit. Importieren stores the typed codes into
 * m_Liste. ScriptedImportDialog answers the file dialog.
 */
#include "gui/exchange/CImpIList.h"

#include "core/exchange/ImportFixture.h"
#include "ScriptedImportDialog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

QString Data(const char* name)
{
    return TestDataPath(QStringLiteral("exchange/") + QString::fromLatin1(name));
}

class CImpIListTest : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // The dialog is given the stored work item, so m_bl holds what Store returned.
        m_bl = Store(Bauleistung());
    }

    std::unique_ptr<CImpIList> Open(const CEbenenCodes& codes = CEbenenCodes())
    {
        return std::make_unique<CImpIList>(nullptr, m_bl, m_db, codes);
    }
    static QString Text(CImpIList& dialog, const QString& name)
    {
        return dialog.findChild<QLineEdit*>(name)->text();
    }
    static QSpinBox* Code(CImpIList& dialog, int k)
    {
        return dialog.findChild<QSpinBox*>(QStringLiteral("code_%1").arg(k));
    }
    static QString Statistik(CImpIList& dialog, int k, int c)
    {
        return Text(dialog, QStringLiteral("statistik_%1_%2").arg(k).arg(c));
    }
    static void DatenAuswaehlen(CImpIList& dialog)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>("datenAuswaehlen"), Qt::LeftButton);
    }

    CBauleistung m_bl;
    ScriptedImportDialog m_files;
};

TEST_F(CImpIListTest, ShowsTheWorkItemAndDisablesCodesOfAbsentLayers)
{
    // With no binder layer, code 1 is shown as 0 and disabled.
    m_bl.Binderschicht_ID = 0;
    CEbenenCodes codes;
    codes.Set(CEbenenCodes::OKTragschicht1, 60);
    codes.Set(CEbenenCodes::Zielhoehe, 98);
    auto dialog = Open(codes);
    EXPECT_EQ(dialog->windowTitle(), "Liste der Ebenen");
    EXPECT_EQ(Text(*dialog, "lza"), "li ; mi ; re");
    EXPECT_EQ(Text(*dialog, "stationAnfang"), "0 + 100");
    EXPECT_EQ(Text(*dialog, "stationEnde"), "0 + 900");
    const std::pair<int, bool> expected[] = {{20, true}, {0, false}, {70, true}, {0, false},
                                             {90, true}, {98, true}, {10, true}, {15, true}};
    for (int k = 0; k < CEbenenCodes::kAnzahl; ++k) {
        EXPECT_EQ(Code(*dialog, k)->value(), expected[k].first) << k;
        EXPECT_EQ(Code(*dialog, k)->isEnabled(), expected[k].second) << k;
        // The spin boxes allow codes up to 99.
        EXPECT_EQ(Code(*dialog, k)->maximum(), 99);
        EXPECT_EQ(Statistik(*dialog, k, 0), "0");
    }
    EXPECT_EQ(CImpIList::EbenenName(5), QString::fromUtf8("Zielhöhe (Exel Export Deckenbuch)"));
    EXPECT_EQ(dialog->findChild<QPushButton*>("datenAuswaehlen")->text(), QString::fromUtf8("&Daten auswählen"));
    EXPECT_EQ(dialog->findChild<QPushButton*>("importieren")->text(), "&Importieren");
    EXPECT_EQ(dialog->findChild<QPushButton*>("abbrechen")->text(), "Abbrechen");
}

TEST_F(CImpIListTest, ChosenFilesShowTheirRangePositionsAndCounts)
{
    auto dialog = Open();
    m_files.Answer(Data("d66_strecke.d66"));
    DatenAuswaehlen(*dialog);
    ASSERT_EQ(m_files.titles, QStringList{"Nivellement importieren"});
    EXPECT_EQ(m_files.modes.front(), CFileDialogImport::Mode::Nivellement);

    EXPECT_EQ(Text(*dialog, "datenAnfang"), "0 + 500");
    EXPECT_EQ(Text(*dialog, "datenEnde"), "0 + 600");
    EXPECT_EQ(Text(*dialog, "datenLza"), "li ; mi ; re");
    EXPECT_EQ(Text(*dialog, "spalte_0"), "-3500");
    EXPECT_EQ(Text(*dialog, "spalte_1"), "0");
    EXPECT_EQ(Text(*dialog, "spalte_2"), "3500");
    EXPECT_EQ(Text(*dialog, "spalte_3"), "");
    // Five layers each have six points in each of the three columns: 5 × 3 × 6 = 90 points, the
    // size checked below.
    for (int k : {0, 2, 3, 4, 5})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Statistik(*dialog, k, c), "6") << k << "/" << c;
    EXPECT_EQ(Statistik(*dialog, 1, 0), "0");
    EXPECT_EQ(Statistik(*dialog, 6, 0), "0");
    EXPECT_EQ(Statistik(*dialog, 0, 3), "0");
    EXPECT_EQ(dialog->m_Liste.GetSize(), 90);
    // The file time comes from the chosen file's modification time.
    EXPECT_EQ(dialog->m_nDateiZeit,
              QFileInfo(Data("d66_strecke.d66")).lastModified().toSecsSinceEpoch());
}

TEST_F(CImpIListTest, CodesAsTypedFilterTheLinesAndCancelKeepsThePoints)
{
    auto dialog = Open();
    Code(*dialog, CEbenenCodes::Zielhoehe)->setValue(98);
    m_files.Answer(Data("d66_strecke.d66"));
    DatenAuswaehlen(*dialog);
    // 72 = 90 − 18: the Zielhöhe layer's 3 × 6 lines carry code 99 and no longer match.
    EXPECT_EQ(dialog->m_Liste.GetSize(), 72) << "the lines of level 99 are no longer read";
    EXPECT_EQ(dialog->m_Liste.m_nEbenenCode.Get(CEbenenCodes::Zielhoehe), 98);

    // With no scripted answer the chooser is cancelled, and the earlier data stay.
    DatenAuswaehlen(*dialog); // the file chooser is cancelled
    EXPECT_EQ(dialog->m_Liste.GetSize(), 72);
    EXPECT_EQ(Text(*dialog, "datenAnfang"), "0 + 500");
}

TEST_F(CImpIListTest, NewChoiceReplacesThePointsAndEmptyDataShowNoRange)
{
    auto dialog = Open();
    m_files.Answer(Data("d66_strecke.d66"));
    DatenAuswaehlen(*dialog);
    // A file of foreign text and a missing file together give no points.
    m_files.Answer(QStringList{Data("broken/d66_fremder_text.d66"), Data("fehlt.d66")});
    m_clock.Set(1234567);
    DatenAuswaehlen(*dialog);
    EXPECT_TRUE(dialog->m_Liste.IsEmpty());
    EXPECT_EQ(Text(*dialog, "datenAnfang"), "");
    EXPECT_EQ(Text(*dialog, "datenLza"), "");
    EXPECT_EQ(Text(*dialog, "spalte_0"), "");
    EXPECT_EQ(Statistik(*dialog, 4, 0), "0");
    // The time is taken from the first readable file, even though it held no matching data.
    EXPECT_EQ(dialog->m_nDateiZeit,
              QFileInfo(Data("broken/d66_fremder_text.d66")).lastModified().toSecsSinceEpoch());
    m_files.Answer(Data("fehlt.d66"));
    DatenAuswaehlen(*dialog);
    // With no readable file, the time falls back to the clock set above.
    EXPECT_EQ(dialog->m_nDateiZeit, 1234567) << "no file readable: now";
    // Several files get the plural message with every file listed; a single file gets the singular
    // message.
    EXPECT_EQ(m_messages.Texts(),
              QStringList({"Die Dateien enthalten keine Nivellementdaten\nfür die eingestellten Import Codes:\n"
                           "d66_fremder_text.d66\nfehlt.d66",
                           "Die Datei enthält keine Nivellementdaten\nfür die eingestellten Import Codes:\n"
                           "fehlt.d66"}));
}

TEST_F(CImpIListTest, OversizedFileIsRefusedWithTheFormatMessage)
{
    QFile file(m_dir.File(QStringLiteral("gross.d66")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over the size limit.
    ASSERT_TRUE(file.resize(d66Liste::kMaxBytes + 1));
    file.close();
    auto dialog = Open();
    m_files.Answer(QStringList{file.fileName(), Data("d66_strecke.d66")});
    DatenAuswaehlen(*dialog);
    // The oversized file is skipped with the format message, and the other file is still read in
    // full.
    EXPECT_EQ(dialog->m_Liste.GetSize(), 90);
    EXPECT_EQ(m_messages.Texts(), QStringList({"Die ausgewählte Datei hat nicht das richtige Format!\n"
                                               "Die Messwerte können nicht importiert werden!"}));
}

TEST_F(CImpIListTest, ImportierenTakesTheTypedCodesAndEscapeCancels)
{
    auto dialog = Open();
    Code(*dialog, CEbenenCodes::OKBestand)->setValue(11);
    QTest::mouseClick(dialog->findChild<QPushButton*>("importieren"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->m_Liste.m_nEbenenCode.Get(CEbenenCodes::OKBestand), 11);

    auto second = Open();
    second->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.get()));
    QSignalSpy rejected(second.get(), &QDialog::rejected);
    // Enter in a code field does not press a default button, so the dialog stays open.
    QTest::keyClick(Code(*second, 0), Qt::Key_Return);
    EXPECT_TRUE(second->isVisible()) << "Enter in a code field starts nothing";
    QTest::keyClick(Code(*second, 0), Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
}

} // namespace

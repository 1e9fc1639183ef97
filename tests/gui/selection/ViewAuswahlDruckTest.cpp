/*
 * Tests printing from the selection view: the data sheet of a work item and the Aufmassblatt
 * sheets of a work item. The view yields ReportPages, holding title, map mode, page count and a
 * drawPage callback. A test either prints them with ReportJob to the application's printer,
 * redirected into a PDF and read back with PdfText and PdfPages, or draws single pages into a
 * RecordingDC to inspect its texts. Other tests use the frame's Ctrl+P shortcut and print
 * commands, with any QPrintDialog accepted through WhenShown. Drawing a page also makes that
 * page's sheet the view's current one.
 */
#include "ViewAuswahlFixture.h"

#include "gui/app/CCommandActions.h"
#include "gui/app/ReportJob.h"
#include "gui/controls/CListAufmassblaetter.h"
#include "reports/ReportLogos.h"
#include "support/ModalDialogs.h"
#include "support/PdfTools.h"
#include "support/RecordingDC.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ViewAuswahlDruckTest : public ViewAuswahlFixture
{
protected:
    // Points the application's printer at the PDF file `name` in m_out.
    QString PrintToPdf(const QString& name)
    {
        // m_out lives as long as the test, so the PDF stays readable after printing.
        const QString pdf = m_out.File(name);
        m_app->Printer().setOutputFormat(QPrinter::PdfFormat);
        m_app->Printer().setOutputFileName(pdf);
        return pdf;
    }

    TempDir m_out;
};

} // namespace

TEST_F(ViewAuswahlDruckTest, DataSheetOfTheChosenWorkItemAsPdf)
{
    StartWith(kProjekt, kLos1, -1);
    const QString pdf = PrintToPdf(QStringLiteral("Bauleistung.pdf"));
    QPrinter& printer = m_app->Printer();

    // Built for the current work item, Los 1.
    ReportPages pages = View().BauleistungsblattPages();
    EXPECT_EQ(pages.title, QStringLiteral("Bauleistung"));
    EXPECT_EQ(pages.mapMode, MapMode::Text);
    EXPECT_EQ(pages.pageCount, 1);
    // The pages are moved into the job and not used afterwards.
    ReportJob job(printer, std::move(pages), m_app->GetDocument()->GetProgramDir(), &Frame());
    ASSERT_EQ(job.PrintPages(), ReportOutcome::Printed);

    const QString text = PdfText(pdf);
    // Los 1's stations 0.5 and 10.125 appear with a decimal comma and three places, as "0,500" and
    // "10,125"; scheme 1 gives the five-part text.
    for (const char* expected : {"Baumaßnahme:", "Ortsumgehung", "Auftraggeber:", "Stadt Köln", "Amt 66",
                                 "Auftragnehmer:", "Asphaltbau Rhein GmbH", "Bauleistung:", "Los 1",
                                 "Schema \"Lage zur Achse\":", "li ; mi1 ; mi2 ; mi3 ; re",
                                 "Stationierung Anfang:", "0,500", "Stationierung Ende:", "10,125",
                                 "Schichtenaufbau", "Deckschicht:", "Binderschicht:", "Objekte:",
                                 "Bemerkungen:", "Nachtarbeit"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // AddBauleistung sets only Deckschicht_ID and Binderschicht_ID, so no Tragschicht line is
    // expected.
    EXPECT_FALSE(text.contains(QStringLiteral("Tragschicht")));
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(ViewAuswahlDruckTest, NoWorkItemNoPage)
{
    StartWith(-1, -1, -1);
    // With no work item there is nothing to print.
    EXPECT_EQ(View().BauleistungsblattPages().pageCount, 0);
}

TEST_F(ViewAuswahlDruckTest, EverySheetOfTheWorkItemOnItsPages)
{
    StartWith(kProjekt, kOhneName, -1);
    // Pages for every sheet of the current work item, kOhneName's four.
    const ReportPages pages = View().OnPreparePrinting();
    EXPECT_EQ(pages.title, QStringLiteral("Aufmassblatt"));
    EXPECT_EQ(pages.mapMode, MapMode::HiMetric);
    // Two points and the object in its range: one page each.
    EXPECT_EQ(pages.pageCount, 4);

    // Records drawing calls and texts in place of a device.
    RecordingDC dc(MapMode::HiMetric);
    const ReportLogos logos;
    // In HiMetric a unit is 0.01 mm and y grows upward, so 20000 by -28700 is a 200 by 287 mm
    // page. Page 3 is the third sheet, kBlatt[2], whose points 5 and 6 lie at stations 1.0 +
    // 5·0.01 and 1.06, printed as "1 + 050" and "1 + 060"; point 7 belongs to the next sheet.
    pages.drawPage(dc, {0, 0, 20000, -28700}, 3, logos);
    EXPECT_EQ(CurrentAB(), kBlatt[2]);
    // Sheet 3, its page 1, with its points 5 and 6.
    const QStringList texts = dc.Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("3.1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1 + 050")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1 + 060")));
    EXPECT_FALSE(texts.contains(QStringLiteral("1 + 070")));
    // Drops the first page's recorded calls before the next draw.
    dc.Clear();
    // Page 5 lies beyond the four pages: nothing is drawn and the current sheet stays.
    pages.drawPage(dc, {0, 0, 20000, -28700}, 5, logos);
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(CurrentAB(), kBlatt[2]);
}

TEST_F(ViewAuswahlDruckTest, AFullSheetTakesNoPageOfHeadingsAlone)
{
    StartWith(kProjekt, kOhneName, -1);
    // The last sheet fills its page: the object, its two points and 17 more.
    for (int lfd = 9; lfd <= 25; ++lfd) {
        Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Bemerkungen) "
                           "VALUES (%1, %2, %3, 'li', '')")
                .arg(kOhneName)
                .arg(lfd)
                .arg(1.0 + lfd * 0.01));
        Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, Schicht2, Schicht3, "
                           "Schicht4, Schicht5, LageZurAchse) VALUES (%1, %2, '', 4.0, 12.0, 0, 0, 0, -99999999)")
                .arg(kBlatt[3])
                .arg(lfd));
    }
    // In every sheet's range but after all their points: printed on none.
    Sql(QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Station_Anfang, Station_Ende, LZA, "
                       "Messwerte_erfassen, Name) VALUES (0, 2, 1.95, 2.0, 'li', 1, 'Lärmschutzwand')"));
    const QString pdf = PrintToPdf(QStringLiteral("Aufmassblatt.pdf"));
    QPrinter& printer = m_app->Printer();

    ReportPages pages = View().OnPreparePrinting();
    // Still four pages: the full sheet does not spill onto a page of headings alone.
    EXPECT_EQ(pages.pageCount, 4);
    ReportJob job(printer, std::move(pages), m_app->GetDocument()->GetProgramDir(), &Frame());
    ASSERT_EQ(job.PrintPages(), ReportOutcome::Printed);
    ASSERT_EQ(PdfPages(pdf), 4);
    // Each sheet opens with the object row before its first point.
    const QStringList texts = PdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(texts.size(), 4);
    for (const QString& page : texts) {
        EXPECT_TRUE(page.contains(QStringLiteral("Brücke")));
        EXPECT_FALSE(page.contains(QStringLiteral("Lärmschutzwand")));
    }
    // The last point, 1.0 + 25·0.01 = 1.25, prints as "1 + 250".
    EXPECT_TRUE(texts[3].contains(QStringLiteral("1 + 250")));
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(ViewAuswahlDruckTest, CtrlPPrintsEverySheetThroughThePrintDialog)
{
    StartWith(kProjekt, kOhneName, -1);
    const QString pdf = PrintToPdf(QStringLiteral("Aufmassblatt.pdf"));
    bool shown = false;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
        shown = true;
        dialog.accept();
    });
    Frame().activateWindow();
    // The shortcut reaches the frame only once it is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QTest::keyClick(&Frame(), Qt::Key_P, Qt::ControlModifier);
    // The print dialog has already run by the time keyClick returns.
    ASSERT_TRUE(shown);
    // One page for each of kOhneName's four sheets.
    EXPECT_EQ(PdfPages(pdf), 4);
    // The sheet printed last is current and shown chosen.
    EXPECT_EQ(CurrentAB(), kBlatt[3]);
    EXPECT_EQ(View().Form().m_pListAufmassblaetter->GetSelectedId(), kBlatt[3]);
    EXPECT_EQ(View().GetDruckModus(), 0);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(ViewAuswahlDruckTest, WithoutSheetsNothingIsPrinted)
{
    StartWith(kProjekt, kLos1, -1);
    // Closes any dialog that opens, while the test runs.
    bool shown = false;
    // Every 10 ms it closes whatever modal widget is up and notes that one appeared.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = true;
            dialog->close();
        }
    });
    watch.start(10);
    // The button, the print command and the preview command are each tried.
    QTest::mouseClick(View().Form().m_pAlleAusdrucken, Qt::LeftButton);
    Frame().Commands().Action(CommandId::Print)->trigger();
    Frame().Commands().Action(CommandId::PrintPreview)->trigger();
    // Leaves time for a dialog shown later to be caught.
    QTest::qWait(50);
    EXPECT_FALSE(shown);
    EXPECT_EQ(View().OnPreparePrinting().pageCount, 0);
}

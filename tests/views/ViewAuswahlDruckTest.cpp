/*
 * Prints the chosen work item's data sheet to a PDF through ReportJob and checks the extracted
 * text. A second test checks that no work item gives no pages.
 */
#include "ViewAuswahlFixture.h"

#include "app/ReportJob.h"
#include "support/TempDir.h"

#include <QPrinter>
#include <QProcess>

namespace {

using ViewAuswahlDruckTest = ViewAuswahlFixture;

// Runs pdftotext with layout kept and output to stdout. If the tool is missing or takes over 30 s,
// the text comes back empty and every later check fails.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST_F(ViewAuswahlDruckTest, DataSheetOfTheChosenWorkItemAsPdf)
{
    StartWith(kProjekt, kLos1, -1);
    TempDir out;
    const QString pdf = out.File(QStringLiteral("Bauleistung.pdf"));
    QPrinter& printer = m_app->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    ReportPages pages = View().BauleistungsblattPages();
    EXPECT_EQ(pages.title, QStringLiteral("Bauleistung"));
    EXPECT_EQ(pages.mapMode, MapMode::Text);
    EXPECT_EQ(pages.pageCount, 1);
    // The pages are moved into the job, so they are not used after this line.
    ReportJob job(printer, std::move(pages), m_app->GetDocument()->GetProgramDir(), &Frame());
    ASSERT_EQ(job.PrintPages(), ReportOutcome::Printed);

    const QString text = PdfText(pdf);
    for (const char* expected : {"Baumaßnahme:", "Ortsumgehung", "Auftraggeber:", "Stadt Köln", "Amt 66",
                                 "Auftragnehmer:", "Asphaltbau Rhein GmbH", "Bauleistung:", "Los 1",
                                 "Schema \"Lage zur Achse\":", "li ; mi1 ; mi2 ; mi3 ; re",
                                 "Stationierung Anfang:", "0,500", "Stationierung Ende:", "10,125",
                                 "Schichtenaufbau", "Deckschicht:", "Binderschicht:", "Objekte:",
                                 "Bemerkungen:", "Nachtarbeit"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Deckschicht and Binderschicht labels must appear, but no base-course label may.
    EXPECT_FALSE(text.contains(QStringLiteral("Tragschicht")));
    // Printing must not have shown any message box.
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(ViewAuswahlDruckTest, NoWorkItemNoPage)
{
    StartWith(-1, -1, -1);
    // With -1 for every id, the data sheet has zero pages.
    EXPECT_EQ(View().BauleistungsblattPages().pageCount, 0);
}

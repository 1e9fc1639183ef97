// Each report through the print job to a PDF file, read back with pdftotext:
// the job's title, its pages, decimal commas and no "nan" or "inf".

#include "gui/app/ReportJob.h"

#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/StringHelpers.h"
#include "reports/CDruckAbzug.h"
#include "reports/CDruckAufmassblatt.h"
#include "reports/CDruckAusgleich.h"
#include "reports/CDruckAuswertung.h"
#include "support/PdfTools.h"
#include "support/ReportFixture.h"
#include "support/ReportWorkItem.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <QPrinter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class ReportPdfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reports must print numbers with the decimal comma; TearDown resets it so that other
        // tests see the default.
        SetUserDecimalSeparator(u',');
        m_fixture.WriteLetterheads({QString::fromUtf8("LV;Lorvent Prüflabor;Straßenbau und Asphalt;20;12;Arial")});
        m_fixture.WriteBothLogos();
        // Writes a work item of 70 measuring points, which the evaluation and compensation below
        // are computed from.
        ReportWorkItem::Write(m_fixture, {.points = 70});
        m_auswertung.Calculate(m_fixture.Db());
        m_auswertung.ComputeAusgleich(m_ausgleich);
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setPageSize(QPageSize(QPageSize::A4));
    }

    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    // Writes the pages to "<title>.pdf" and returns its text.
    QString Print(const ReportPages& pages)
    {
        // The file name comes from the job's title, so Print works for every report.
        m_pdf = m_out.File(pages.PdfFileName());
        m_printer.setOutputFileName(m_pdf);
        ReportJob job(m_printer, pages, m_fixture.ProgramDir());
        EXPECT_EQ(job.PrintPages(), ReportOutcome::Printed);
        EXPECT_TRUE(m_messages.Texts().isEmpty());
        // The PDF's metadata must carry the job's title and exactly the page count the pages
        // claim.
        EXPECT_EQ(PdfInfo(m_pdf, QStringLiteral("Title")), pages.title);
        EXPECT_EQ(PdfInfo(m_pdf, QStringLiteral("Pages")).toInt(), pages.pageCount);
        return PdfText(m_pdf);
    }

    static void ExpectCleanNumbers(const QString& text)
    {
        // Word boundaries catch "nan" or "inf" standing as a value, in any case, without matching
        // them inside longer words.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\b(nan|inf)\\b"),
                                                      QRegularExpression::CaseInsensitiveOption)));
        // Numbers of the table print with the decimal comma.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b\\d+,\\d\\d?\\b"))));
    }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    TempDir m_out;
    QString m_pdf;
    QPrinter m_printer{QPrinter::HighResolution};
    CAuswertung m_auswertung;
    CAusgleich m_ausgleich;
};

} // namespace

TEST_F(ReportPdfTest, Auswertung)
{
    const ReportPages pages = CDruckAuswertung::MakePages(m_fixture.Db(), m_auswertung);
    EXPECT_EQ(pages.title, QStringLiteral("Auswertung"));
    // The page count has to equal the sheet count for the evaluation's row count.
    EXPECT_EQ(pages.pageCount, CDruckAuswertung::GetSheetCount(m_auswertung.GetRowCount()));
    const QString text = Print(pages);
    EXPECT_TRUE(text.contains(QStringLiteral("Auswertung der Dickenmessung")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Übertrag")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zwischensumme")));
    // The last sheet carries "Blatt-Nr.: n von n", which also shows the sheets are numbered up to
    // the full count.
    EXPECT_TRUE(text.contains(QStringLiteral("Blatt-Nr.: %1 von %1").arg(pages.pageCount)));
    ExpectCleanNumbers(text);
}

TEST_F(ReportPdfTest, Ausgleichsberechnung)
{
    const QString text = Print(CDruckAusgleich::MakePages(m_fixture.Db(), m_auswertung, m_ausgleich));
    EXPECT_TRUE(text.contains(QStringLiteral("Ermittlung der Abrechnungsdicke")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ort / Datum:")));
    ExpectCleanNumbers(text);
}

TEST_F(ReportPdfTest, Abzugsberechnung)
{
    const ReportPages pages = CDruckAbzug::MakePages(m_fixture.Db(), m_auswertung);
    // The deduction report must run to more than one page for this data.
    EXPECT_GT(pages.pageCount, 1);
    const QString text = Print(pages);
    EXPECT_TRUE(text.contains(QStringLiteral("Ermittlung des Abzugs bei Unterschreitung der Einbaudicke")));
    EXPECT_TRUE(text.contains(QStringLiteral("Gesamtabzug")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Abzüge Einzelwerte Binderschicht")));
    EXPECT_TRUE(text.contains(QStringLiteral("[EUR]")));
    ExpectCleanNumbers(text);
}

TEST_F(ReportPdfTest, Aufmassblatt)
{
    const ReportPages pages = CDruckAufmassblatt::MakePages(m_fixture.Db(), {ReportWorkItem::kErstesBlatt});
    // The measuring sheet is laid out in HiMetric units, unlike the other reports.
    EXPECT_EQ(pages.mapMode, MapMode::HiMetric);
    const QString text = Print(pages);
    EXPECT_TRUE(text.contains(QString::fromUtf8("Aufmaßblatt")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dickenmessung mit elektromagnetischen Messverfahren")));
    EXPECT_TRUE(text.contains(QStringLiteral("MIT-SCAN-T3, Nr. 4711")));
    ExpectCleanNumbers(text);
}

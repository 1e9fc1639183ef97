/*
 * Tests ReportJob printing letterhead pages through a QPrinter to PDF: the print dialog, page
 * ranges, a broken logo, failed writes, progress with cancel and the preview. SetUp writes one
 * letterhead and both logos and points the printer at an A4 PDF named Bericht.pdf in a temporary
 * folder. Letterheads builds ReportPages whose drawPage draws the letterhead and "Seite n" for
 * each page and then calls m_onPage, so a test can act in the middle of a job. Results are read
 * back with the PDF tools, and messages are caught by ScriptedMessages.
 */
#include "gui/app/ReportJob.h"

#include "reports/CDruck.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"
#include "reports/ReportLogos.h"
#include "support/ModalDialogs.h"
#include "support/PdfTools.h"
#include "support/ReportFixture.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// Lines of `pdfimages -list` after its two head lines: one per image object.
int PdfImageObjects(const QString& path)
{
    // The first two lines of the listing are its header. Fields 10 and 11 give the image's object
    // and generation, and the set counts distinct objects, so three pages that each show the same
    // two logos count as 2, not 6.
    const QStringList lines = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                  .split(u'\n', Qt::SkipEmptyParts);
    QSet<QString> objects;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (fields.size() > 11)
            objects.insert(fields[10] + u' ' + fields[11]); // object and generation
    }
    return static_cast<int>(objects.size());
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReportJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fixture.WriteLetterheads({QString::fromUtf8("LV;Lorvent Prüflabor;Straßenbau und Asphalt;20;12;Times New Roman")});
        m_fixture.WriteBothLogos();
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        m_printer.setOutputFileName(m_pdf);
    }

    ReportPages Letterheads(int count)
    {
        ReportPages pages;
        pages.title = QStringLiteral("Briefkopf");
        pages.pageCount = count;
        // Called once per page: draws the letterhead, then "Seite <page>" centred at m_nMitte on
        // row 12 of m_Zeilen, then the test's hook if one is set.
        pages.drawPage = [this](ReportDC& dc, const ReportRect& rect, int page, const ReportLogos& logos) {
            CDruck druck(m_fixture.Db(), logos, dc, rect, 63, false);
            druck.DrawLetterhead(dc);
            CFormatText text(dc);
            text.SetAlign(TextAlign::Center);
            text.TextOut(QStringLiteral("Seite %1").arg(page), druck.m_nMitte, druck.m_Zeilen[12]);
            if (m_onPage)
                m_onPage(page);
        };
        return pages;
    }

    // m_parent becomes the parent of the job's dialogs, so tests can find the progress dialog with
    // findChild.
    ReportJob Job(int count) { return ReportJob(m_printer, Letterheads(count), m_fixture.ProgramDir(), &m_parent); }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    TempDir m_out;
    // Members are built in declaration order, so m_out exists before m_pdf asks it for a file
    // name.
    QString m_pdf = m_out.File(QStringLiteral("Bericht.pdf"));
    QPrinter m_printer{QPrinter::HighResolution};
    QWidget m_parent;
    std::function<void(int)> m_onPage;
};

} // namespace

TEST_F(ReportJobTest, PrintDialogToFileWritesTheLetterheadPages)
{
    // The dialog offers the job's title as the file name, in the folder of
    // the last PDF.
    m_pdf = m_out.File(QStringLiteral("Briefkopf.pdf"));
    // Runs once the print dialog appears: the job must already have set its title as the document
    // name and Briefkopf.pdf as the file.
    WhenShown<QPrintDialog>([this](QPrintDialog& dialog) {
        EXPECT_EQ(m_printer.docName(), QStringLiteral("Briefkopf"));
        EXPECT_EQ(QFileInfo(m_printer.outputFileName()), QFileInfo(m_pdf));
        dialog.accept();
    });
    EXPECT_EQ(Job(3).Print(), ReportOutcome::Printed);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    EXPECT_EQ(PdfPages(m_pdf), 3);
    const QString text = PdfText(m_pdf);
    for (const QString& expected :
         {QString::fromUtf8("Lorvent Prüflabor"), QString::fromUtf8("Straßenbau und Asphalt"),
          QStringLiteral("Auftraggeber:"), QString::fromUtf8("Baumaßnahme:"), QStringLiteral("Kostenstelle:"),
          QStringLiteral("Korvanex 2.6.18 Lorvent GmbH"), QString::fromUtf8("Stadt Köln"), QStringLiteral("KST 4711"),
          QStringLiteral("Seite 3")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // Both logos on every page, each stored once and without lossy compression.
    EXPECT_EQ(PdfImageObjects(m_pdf), 2);
    EXPECT_FALSE(RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_pdf}).contains(QStringLiteral("jpeg")));
}

TEST_F(ReportJobTest, APageRangePrintsOnlyThosePages)
{
    // Pages 2 to 3 of a five-page job give a two-page file without "Seite 1".
    m_printer.setPrintRange(QPrinter::PageRange);
    m_printer.setFromTo(2, 3);
    EXPECT_EQ(Job(5).PrintPages(), ReportOutcome::Printed);
    EXPECT_EQ(PdfPages(m_pdf), 2);
    const QString text = PdfText(m_pdf);
    EXPECT_FALSE(text.contains(QStringLiteral("Seite 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 3")));
}

TEST_F(ReportJobTest, ABrokenLogoSpeaksOncePerJob)
{
    // A file that starts like a bitmap but is not one; three pages still raise only one
    // "Lesefehler", and only the other logo reaches the PDF.
    m_fixture.WriteProgramFile(QStringLiteral("Logo.bmp"), QByteArray("BM\x10\x00 not a bitmap"));
    EXPECT_EQ(Job(3).PrintPages(), ReportOutcome::Printed);
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Lesefehler")});
    EXPECT_EQ(PdfImageObjects(m_pdf), 1);
}

TEST_F(ReportJobTest, CancelledDialogPrintsNothing)
{
    WhenShown<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(Job(3).Print(), ReportOutcome::Cancelled);
    EXPECT_FALSE(QFile::exists(m_pdf));
}

TEST_F(ReportJobTest, AFailedWriteKeepsTheOldFile)
{
    {
        QFile old(m_pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // A file-size limit makes every write past 4 KiB fail, as a full disk
    // would; the signal it raises is ignored so that the write just fails.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Both the limit and the signal handler are put back right after the job, so later tests write
    // files normally.
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    rlimit limit = oldLimit;
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    const ReportOutcome outcome = Job(3).PrintPages();
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(outcome, ReportOutcome::Failed);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_EQ(m_messages.Shown()[0].text, QStringLiteral("Fehler beim Speichern der Datei"));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::Exclamation);
    // The failed job leaves the old file's bytes, and no other file is left in the folder.
    EXPECT_EQ(FileBytes(m_pdf), QByteArray("old"));
    EXPECT_EQ(QDir(m_out.Path()).entryList(QDir::Files), QStringList{QStringLiteral("Bericht.pdf")});
}

TEST_F(ReportJobTest, AFolderThatCannotBeWrittenFails)
{
    // A missing subfolder makes the write fail before any page goes out.
    m_printer.setOutputFileName(m_out.File(QStringLiteral("fehlt/Bericht.pdf")));
    EXPECT_EQ(Job(1).PrintPages(), ReportOutcome::Failed);
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Fehler beim Speichern der Datei")});
}

TEST_F(ReportJobTest, LongJobsShowProgressAndCancelLeavingNoFile)
{
    QString label;
    // At page 5 the hook reads the progress label and cancels; a 25-page job must then end
    // Cancelled, write no file and show no message.
    m_onPage = [&](int page) {
        if (page != 5)
            return;
        auto* progress = m_parent.findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        label = progress->labelText();
        progress->cancel();
    };
    EXPECT_EQ(Job(25).PrintPages(), ReportOutcome::Cancelled);
    EXPECT_EQ(label, QStringLiteral("Seite 5 von 25"));
    EXPECT_TRUE(QDir(m_out.Path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_messages.Texts().isEmpty());

    // Twenty pages go without a progress dialog.
    bool progressShown = false;
    // A 20-page job is checked on every page, and no progress dialog may appear on any of them.
    m_onPage = [&](int) { progressShown |= m_parent.findChild<QProgressDialog*>() != nullptr; };
    EXPECT_EQ(Job(20).PrintPages(), ReportOutcome::Printed);
    EXPECT_FALSE(progressShown);
}

TEST_F(ReportJobTest, PreviewTurnsPagesAndClosesWithEscape)
{
    // Current page after each key press: start, PageDown, End, PageUp, Home.
    int current[5] = {};
    int pageCount = 0;
    m_parent.setGeometry(40, 40, 900, 700);
    m_parent.show();
    QSize previewSize;
    WhenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        previewSize = dialog.size();
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        pageCount = preview->pageCount();
        current[0] = preview->currentPage();
        QTest::keyClick(&dialog, Qt::Key_PageDown);
        current[1] = preview->currentPage();
        QTest::keyClick(&dialog, Qt::Key_End);
        current[2] = preview->currentPage();
        QTest::keyClick(&dialog, Qt::Key_PageUp);
        current[3] = preview->currentPage();
        QTest::keyClick(&dialog, Qt::Key_Home);
        current[4] = preview->currentPage();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(Job(3).Preview(), ReportOutcome::Cancelled);
    EXPECT_EQ(previewSize, m_parent.size()) << "the preview covers its window";
    EXPECT_EQ(pageCount, 3);
    // Three pages give 1, 2, 3, 2, 1: PageDown and PageUp move by one, End and Home jump to the
    // ends.
    EXPECT_EQ(std::vector<int>(current, current + 5), (std::vector<int>{1, 2, 3, 2, 1}));
    // Escape closes the preview without printing, so no PDF is written.
    EXPECT_FALSE(QFile::exists(m_pdf));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(ReportJobTest, PrintingFromThePreview)
{
    // The preview is this job's, whatever the printer printed last: its
    // title, and the PDF file its print dialog offers.
    m_printer.setDocName(QStringLiteral("Auswertung"));
    // The printer still holds another job's name and file; the preview must offer this job's title
    // and Briefkopf.pdf instead.
    m_printer.setOutputFileName(m_out.File(QStringLiteral("Auswertung.pdf")));
    m_pdf = m_out.File(QStringLiteral("Briefkopf.pdf"));
    WhenShown<QPrintPreviewDialog>([this](QPrintPreviewDialog& dialog) {
        EXPECT_TRUE(dialog.windowTitle().contains(QStringLiteral("Briefkopf"))) << dialog.windowTitle().toStdString();
        WhenShown<QPrintDialog>([this](QPrintDialog& print) {
            EXPECT_EQ(QFileInfo(m_printer.outputFileName()).absoluteFilePath(),
                      QFileInfo(m_pdf).absoluteFilePath());
            print.accept();
        });
        // Presses the preview's print action; the nested WhenShown then accepts the print dialog
        // this opens.
        TriggerPreviewPrint(dialog);
    });
    EXPECT_EQ(Job(3).Preview(), ReportOutcome::PrintedFromPreview);
    EXPECT_EQ(PdfPages(m_pdf), 3);
}

// The evaluation view on a realistic work item: loading and scrolling the
// screen page, the empty view of an unreadable work item, the option and
// marking switches, and its print jobs with the dialogs a preview returns to.

#include "gui/evaluation/CViewAuswertung.h"

#include "gui/evaluation/CAbzugAssistent.h"
#include "gui/controls/CListAbrBereiche.h"
#include "gui/evaluation/CAuswertungAnzeige.h"
#include "core/model/CAbrBereich.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "reports/CDruckAbzug.h"
#include "reports/CDruckAuswertung.h"
#include "reports/ReportLogos.h"
#include "support/PdfTools.h"
#include "support/ReportFixture.h"
#include "support/ReportWorkItem.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"
#include "DialogTestHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>
#include <vector>

namespace {

// One print job as the view handed it over: its title, its page count and whether it went to the
// preview; the defaulted equality lets whole lists of jobs be compared in a single expectation.
struct Job
{
    QString title;
    int pages;
    bool vorschau;

    bool operator==(const Job&) const = default;
};

// Found by googletest through argument-dependent lookup in this namespace, so a failed comparison
// of jobs prints title, page count and mode in words.
void PrintTo(const Job& job, std::ostream* os)
{
    *os << job.title.toStdString() << ", " << job.pages << (job.vorschau ? " pages, preview" : " pages, print");
}

// The view with its print jobs answered by the test: each job is recorded
// and handed to `answer`, which says how it ended.
class TestView : public CViewAuswertung
{
public:
    std::vector<Job> m_jobs;
    std::function<ReportOutcome(const ReportPages&)> m_answer;

protected:
    // Records the job, then lets the test's answer decide the outcome; the base class is never
    // called, so nothing reaches a real printer unless the answer prints itself (see WritePdf).
    ReportOutcome RunReport(ReportPages pages, bool vorschau) override
    {
        m_jobs.push_back({pages.title, pages.pageCount, vorschau});
        // With no answer set, every job ends as cancelled, which is all the tests that only count
        // jobs need.
        return m_answer ? m_answer(pages) : ReportOutcome::Cancelled;
    }
};

// Pixels that are not white in the rows from `from` to the image's bottom.
int Gezeichnet(const QImage& bild, int from)
{
    // Compares every pixel with pure white, row by row from `from` to the last row; a `from` at or
    // past the height counts nothing and returns 0.
    int count = 0;
    for (int y = from; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            count += bild.pixelColor(x, y) != QColor(Qt::white);
    return count;
}

class CViewAuswertungTest : public ::testing::Test
{
protected:
    // The letterhead and the work item are written before InitialUpdate reads the database, and
    // the view is sized and activated before loading, so the scroll bars are laid out and key
    // presses reach it; a failed load stops each test before its body runs.
    void SetUp() override
    {
        m_fixture.WriteLetterheads({QString::fromUtf8("LV;Lorvent Prüflabor;Straßenbau und Asphalt;20;12;Arial")});
        // Sixty points, which with the three objects make the 63 rows the tests below expect.
        ReportWorkItem::Write(m_fixture, {.points = 60});
        m_view.InitialUpdate(Db(), nullptr, m_fixture.ProgramDir());
        m_view.resize(800, 500);
        ShowActive(&m_view);
        ASSERT_TRUE(m_view.LoadAndEvaluate());
    }

    CDb& Db() { return m_fixture.Db(); }
    QScrollBar* V() { return m_view.GetAnzeige()->verticalScrollBar(); }
    QScrollBar* H() { return m_view.GetAnzeige()->horizontalScrollBar(); }

    // Fails the test if the view does not handle the command; the state is returned either way.
    CommandState State(CommandId id)
    {
        CommandState state;
        EXPECT_TRUE(m_view.UpdateCommand(id, state));
        return state;
    }

    // Each repetition checks the command's state first, as a menu would, and silently skips it
    // while disabled; the marking and empty-view tests rely on that skip.
    void Run(CommandId id, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            if (State(id).enabled)
                m_view.RunCommand(id);
    }

    // Writes the job's pages into a PDF file and returns its text.
    QString WritePdf(const ReportPages& pages)
    {
        // Prints the pages through ReportJob to an A4 PDF in the temporary folder and keeps its
        // page count in m_pdfPages as a side effect.
        const QString pdf = m_out.File(pages.PdfFileName());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(pdf);
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function that
        // yields a QString.
        EXPECT_EQ(ReportJob(printer, pages, m_fixture.ProgramDir()).PrintPages(), ReportOutcome::Printed);
        m_pdfPages = PdfPages(pdf);
        return PdfText(pdf);
    }

    // Members are destroyed in reverse order, so the view goes before the scripted messages and
    // the fixture holding the database it uses.
    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    TempDir m_out;
    TestView m_view;
    // Stays 0 until WritePdf has run.
    int m_pdfPages = 0;
};

TEST_F(CViewAuswertungTest, ShowsTheWholeWorkItemAsOnePage)
{
    const CAuswertung& a = m_view.GetAuswertung();
    // 60 points plus 3 object rows gives 63 rows, shown from row 0 through row 62.
    EXPECT_EQ(a.GetRowCount(), 60 + 3); // the points and the three objects
    EXPECT_EQ(a.m_nErsteZeile, 0);
    EXPECT_EQ(a.m_nLetzteZeile, a.GetRowCount() - 1);
    // The display holds 35 rows more than the evaluation; the billing-area test checks the same
    // offset.
    EXPECT_EQ(m_view.GetAnzeige()->GetZeilen(), a.GetRowCount() + 35);
    // The remark column is as wide as the longest remark needs.
    const ReportLogos logos;
    const int zusatz = CDruckAuswertung::GetScreenBemerkungZusatz(Db(), logos, a);
    EXPECT_GT(zusatz, 0);
    // The page is widened by the extra width the remarks need, so its rectangle must equal the one
    // computed from that extra width.
    EXPECT_EQ(m_view.GetAnzeige()->GetSeite(), CDruckAuswertung::GetScreenPageRect(a, zusatz));
    EXPECT_EQ(m_view.GetBauleistung().Auswertungsort, QString::fromUtf8("Brühl"));
    EXPECT_FLOAT_EQ(m_view.GetAuswertung().m_Abzug.AEP_DS, 9.8f);
    EXPECT_TRUE(State(CommandId::BereichGesamt).checked.value());
    EXPECT_FALSE(State(CommandId::BereichAbrechnungsbereich).checked.value());
    EXPECT_TRUE(State(CommandId::ShowAuswertung).checked.value());
    EXPECT_TRUE(m_messages.Texts().isEmpty());

    // The window shows the page down to its bottom edge.
    const QImage bild = m_view.GetAnzeige()->viewport()->grab().toImage();
    // More than 1000 non-white pixels in the bottom 40 rows show that the page is drawn down to
    // the window's lower edge.
    EXPECT_GT(Gezeichnet(bild, bild.height() - 40), 1000);
}

TEST_F(CViewAuswertungTest, KeysAndWheelScrollThePage)
{
    QWidget* anzeige = m_view.GetAnzeige();
    ASSERT_GT(V()->maximum(), V()->pageStep());
    // A row at a time (4.4 mm), 25 to 33 rows a page.
    EXPECT_EQ(V()->singleStep(), 17);
    EXPECT_GE(V()->pageStep() / V()->singleStep(), 25);
    EXPECT_LE(V()->pageStep() / V()->singleStep(), 33);
    QTest::keyClick(anzeige, Qt::Key_Down);
    // Traced: Down gives 17, PageDown adds a page step, Up takes 17 off again, End jumps to the
    // maximum, PageUp goes one page back from it, and Home returns to 0.
    EXPECT_EQ(V()->value(), V()->singleStep());
    QTest::keyClick(anzeige, Qt::Key_PageDown);
    EXPECT_EQ(V()->value(), V()->singleStep() + V()->pageStep());
    QTest::keyClick(anzeige, Qt::Key_Up);
    EXPECT_EQ(V()->value(), V()->pageStep());
    QTest::keyClick(anzeige, Qt::Key_End);
    EXPECT_EQ(V()->value(), V()->maximum());
    QTest::keyClick(anzeige, Qt::Key_PageUp);
    EXPECT_EQ(V()->value(), V()->maximum() - V()->pageStep());
    QTest::keyClick(anzeige, Qt::Key_Home);
    EXPECT_EQ(V()->value(), 0);

    // A delta of -120 is one notch towards the user, so the view should move down by the system's
    // wheel-scroll lines times one row.
    QWheelEvent rad(QPointF(100, 100), anzeige->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_view.GetAnzeige()->viewport(), &rad);
    EXPECT_EQ(V()->value(), QApplication::wheelScrollLines() * V()->singleStep());

    // A narrow window scrolls sideways too.
    m_view.resize(400, 300);
    // At 400 by 300 the page no longer fits across, so a horizontal range must appear.
    ASSERT_GT(H()->maximum(), 0);
    QTest::keyClick(anzeige, Qt::Key_Right);
    EXPECT_EQ(H()->value(), H()->singleStep());
}

TEST_F(CViewAuswertungTest, ALongerRemarkTypedWidensThePageAtOnce)
{
    const CAuswertung& a = m_view.GetAuswertung();
    // The right edge and horizontal range are taken before the edit, so the widening can be
    // measured against them.
    const int vorher = m_view.GetAnzeige()->GetSeite().right;
    const int breite = H()->maximum();
    // Fifty letters, the most the field takes.
    const QString lang = QStringLiteral("Schachtdeckel in der Rollspur, Kern 2,5 m versetzt");
    ASSERT_EQ(lang.size(), 50);
    // Registered before Run, because the dialog is modal and Run does not return until the handler
    // has clicked OK.
    WhenShown<QDialog>([&](QDialog& dialog) {
        // Index 1 picks the second point, whose row is m_Zeilen[1].
        Find<QComboBox>(&dialog, "punkt")->setCurrentIndex(1);
        Type(&dialog, "bemerkung", lang);
        Click(&dialog, "ok");
    });
    Run(CommandId::InsertBemerkungen);
    ASSERT_EQ(a.m_Zeilen[1].m_strBemerkung, lang);
    const ReportLogos logos;
    const int zusatz = CDruckAuswertung::GetScreenBemerkungZusatz(Db(), logos, a);
    EXPECT_EQ(m_view.GetAnzeige()->GetSeite(), CDruckAuswertung::GetScreenPageRect(a, zusatz));
    // Without the immediate recomputation the page and its horizontal scroll range would keep
    // their old width.
    EXPECT_GT(m_view.GetAnzeige()->GetSeite().right, vorher);
    EXPECT_GT(H()->maximum(), breite);
}

TEST_F(CViewAuswertungTest, AnUnreadableWorkItemClearsTheView)
{
    // Scrolled to the bottom first, so the cleared view has to reset its vertical range to 0.
    V()->setValue(V()->maximum());
    // Points the database at a work item id that fails to load.
    Db().m_nBauleistungID = 42;
    EXPECT_FALSE(m_view.LoadAndEvaluate());
    EXPECT_FALSE(m_view.IsGeladen());
    EXPECT_EQ(m_view.GetAuswertung().GetRowCount(), 0);
    EXPECT_EQ(m_view.GetBauleistung().Bauleistung_ID, -1);
    EXPECT_EQ(V()->maximum(), 0);
    // Nothing of the work item shown before can be printed or exported.
    for (CommandId id : {CommandId::Print, CommandId::PrintPreview, CommandId::ExcelTextdatei,
                         CommandId::Zwischenablage, CommandId::InsertBemerkungen, CommandId::InsertOrtDatum,
                         CommandId::BereichGesamt, CommandId::Ausgleichsberechnung, CommandId::Abzugsberechnung})
        EXPECT_FALSE(State(id).enabled) << static_cast<int>(id);
    // Not a single non-white pixel: the cleared view draws nothing at all.
    EXPECT_EQ(Gezeichnet(m_view.GetAnzeige()->viewport()->grab().toImage(), 0), 0);
    EXPECT_TRUE(m_messages.Texts().isEmpty());

    // Restoring the fixture's id shows that the view recovers and printing is enabled again.
    Db().m_nBauleistungID = ReportFixture::kBauleistung;
    EXPECT_TRUE(m_view.LoadAndEvaluate());
    EXPECT_TRUE(State(CommandId::Print).enabled);
}

TEST_F(CViewAuswertungTest, TintKeysWorkOnlyWithMarkingOnAndStopAtTheirBounds)
{
    ASSERT_EQ(Db().m_nMarkColorLevel, 200);
    ASSERT_FALSE(Db().m_bMarkProblemwerte);
    // With problem marking off, neither tint key changes the level, so it stays 200.
    Run(CommandId::MarkierungKraeftiger);
    Run(CommandId::EditLageZurAchse);
    EXPECT_EQ(Db().m_nMarkColorLevel, 200);

    Run(CommandId::ProblemwerteUmschalten);
    EXPECT_TRUE(Db().m_bMarkProblemwerte);
    EXPECT_TRUE(State(CommandId::ProblemwerteMarkieren).checked.value());
    // Cases run in sequence, each starting from the level the previous one left: steps of 10,
    // MarkierungKraeftiger down to at least 50 and EditLageZurAchse up to at most 250. Traced: 200
    // → 190 → 60 → 50 → 50 (held) → 240 → 250 → 250 (held) → 240.
    const struct
    {
        CommandId key;
        int times;
        int level;
    } cases[] = {
        {CommandId::MarkierungKraeftiger, 1, 190},  {CommandId::MarkierungKraeftiger, 13, 60},
        {CommandId::MarkierungKraeftiger, 1, 50},   {CommandId::MarkierungKraeftiger, 5, 50},
        {CommandId::EditLageZurAchse, 19, 240},     {CommandId::EditLageZurAchse, 1, 250},
        {CommandId::EditLageZurAchse, 5, 250},      {CommandId::MarkierungKraeftiger, 1, 240},
    };
    for (const auto& c : cases) {
        Run(c.key, c.times);
        EXPECT_EQ(Db().m_nMarkColorLevel, c.level);
    }

    // Turns marking off again, after which the raising key no longer moves the level from 240.
    Run(CommandId::ProblemwerteMarkieren);
    EXPECT_FALSE(Db().m_bMarkProblemwerte);
    Run(CommandId::EditLageZurAchse);
    EXPECT_EQ(Db().m_nMarkColorLevel, 240);
}

TEST_F(CViewAuswertungTest, PrintSwitchesToggleTheDefaults)
{
    for (CommandId id : {CommandId::DruckOhneAufgestelltAN, CommandId::DruckOhneGeprueftAG}) {
        // A reference to the database's field, so each check sees the value after the toggle
        // without reading it again.
        const bool& feld = id == CommandId::DruckOhneAufgestelltAN ? Db().m_Standard.Ausw_AN : Db().m_Standard.Ausw_AG;
        EXPECT_FALSE(State(id).checked.value());
        Run(id);
        EXPECT_TRUE(feld);
        EXPECT_TRUE(State(id).checked.value());
        Run(id);
        EXPECT_FALSE(feld);
    }
}

TEST_F(CViewAuswertungTest, ABillingAreaThenTheWholeRange)
{
    CAbrBereich bereich;
    bereich.AbrBer_ID = ReportFixture::kAbrBer;
    ASSERT_TRUE(Db().GetAbrBereich(bereich));
    // Numbers 11 to 30 make 20 points, the measurement row count the area must show.
    bereich.LfdNr_von = 11;
    bereich.LfdNr_bis = 30;
    ASSERT_TRUE(Db().UpdateAbrBer(bereich));
    // The scroll bars the wide page needs are laid out once events run.
    QCoreApplication::processEvents();
    const int ganz = V()->maximum();
    const QString mittelGanz = m_view.GetAuswertung().m_strMittel[3];
    // A scroll position that is not 0, so switching to the area must visibly reset it.
    V()->setValue(200);

    WhenModal([](QWidget* d) {
        // Chooses the first area in the list and confirms.
        Find<CListAbrBereiche>(d, "listAbrBereiche")->SelectItem(0);
        Click(d, "ok");
    });
    Run(CommandId::BereichAbrechnungsbereich);
    const CAuswertung& a = m_view.GetAuswertung();
    EXPECT_TRUE(m_view.IsAbrBereich());
    EXPECT_TRUE(State(CommandId::BereichAbrechnungsbereich).checked.value());
    EXPECT_FALSE(State(CommandId::BereichGesamt).checked.value());
    EXPECT_EQ(a.m_nAbrBerID, ReportFixture::kAbrBer);
    EXPECT_EQ(a.m_nMesszeilen, 20);
    // The area's row count drives both the display's rows (plus 35) and the number of sheets
    // printed.
    const int bereichZeilen = a.m_nLetzteZeile - a.m_nErsteZeile + 1;
    EXPECT_EQ(m_view.GetAnzeige()->GetZeilen(), bereichZeilen + 35);
    EXPECT_EQ(V()->value(), 0);
    EXPECT_LT(V()->maximum(), ganz);
    // The compensation follows the area's means, and its billing thickness
    // stands under them.
    ASSERT_NE(a.m_strMittel[3], mittelGanz);
    const AusgleichSchicht& deck = m_view.GetAusgleich().m_Schicht[CAusgleich::kDeckschicht];
    EXPECT_EQ(deck.m_Ist.Text(2), a.m_strMittel[3]);
    EXPECT_EQ(a.m_strAbrDicke[3], deck.m_AD.Text(2));
    Run(CommandId::Print);
    EXPECT_EQ(m_view.m_jobs.back(), (Job{"Auswertung", CDruckAuswertung::GetSheetCount(bereichZeilen), false}));

    // Back to the whole range: 63 rows, the original scroll range, and the compensation's mean of
    // the whole range again.
    Run(CommandId::BereichGesamt);
    EXPECT_FALSE(m_view.IsAbrBereich());
    EXPECT_TRUE(State(CommandId::BereichGesamt).checked.value());
    EXPECT_EQ(a.m_nAbrBerID, -1);
    EXPECT_EQ(a.m_nLetzteZeile - a.m_nErsteZeile + 1, 63);
    EXPECT_EQ(m_view.GetAnzeige()->GetZeilen(), 63 + 35);
    EXPECT_EQ(V()->maximum(), ganz);
    EXPECT_EQ(m_view.GetAusgleich().m_Schicht[CAusgleich::kDeckschicht].m_Ist.Text(2), mittelGanz);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CViewAuswertungTest, WholeRangeStaysAsItIs)
{
    // Already on the whole range, the command reloads nothing, so the scroll position 100 and the
    // last row 62 (63 rows less one) stay.
    V()->setValue(100);
    Run(CommandId::BereichGesamt);
    EXPECT_EQ(m_view.GetAuswertung().m_nAbrBerID, -1);
    EXPECT_EQ(m_view.GetAuswertung().m_nLetzteZeile, 62);
    EXPECT_TRUE(State(CommandId::BereichGesamt).checked.value());
    EXPECT_EQ(V()->value(), 100);
}

TEST_F(CViewAuswertungTest, PrintAndPreviewRunTheEvaluation)
{
    Run(CommandId::Print);
    Run(CommandId::PrintPreview);
    // Both jobs are recorded and cancelled, since no answer is set, and each has the sheet count
    // for 63 rows.
    const int sheets = CDruckAuswertung::GetSheetCount(63);
    EXPECT_EQ(m_view.m_jobs, (std::vector<Job>{{"Auswertung", sheets, false}, {"Auswertung", sheets, true}}));
}

TEST_F(CViewAuswertungTest, ThePrintedEvaluationHasThePlaceAndDateJustEntered)
{
    // A comma as the user's decimal separator for typing and printing; it is reset right after
    // printing, before any expectation can fail.
    SetUserDecimalSeparator(u',');
    WhenModal([](QWidget* d) {
        Type(d, "ort", "Kerpen");
        Click(d, "ok");
    });
    Run(CommandId::InsertOrtDatum);
    EXPECT_EQ(m_view.GetAuswertung().m_strOrt, "Kerpen");
    QString text;
    // This answer prints the job for real into a PDF, so its text and page count can be checked.
    m_view.m_answer = [&](const ReportPages& pages) {
        text = WritePdf(pages);
        return ReportOutcome::Printed;
    };
    Run(CommandId::Print);
    SetUserDecimalSeparator(QChar());
    EXPECT_EQ(m_pdfPages, CDruckAuswertung::GetSheetCount(63));
    EXPECT_TRUE(text.contains(QStringLiteral("Auswertung der Dickenmessung")));
    // The printed footer joins the place just typed with the date.
    EXPECT_TRUE(text.contains(QStringLiteral("Kerpen, den 15.06.2024")));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

// Traced: the first dialog opens the preview; the answer then queues another preview for the
// second dialog; on the second answer the count is 2, so the third dialog is cancelled. That gives
// three openings and two preview jobs.
TEST_F(CViewAuswertungTest, ACompensationPreviewClosedWithoutPrintingReopensTheDialog)
{
    int geoeffnet = 0;
    const auto vorschau = [&](QWidget* d) {
        ++geoeffnet;
        Click(d, "druckvorschau");
    };
    WhenModal(vorschau);
    m_view.m_answer = [&](const ReportPages&) {
        // The dialog comes back after the preview closed without printing,
        // and once more after the preview from which the user printed.
        WhenModal(geoeffnet == 1 ? std::function<void(QWidget*)>(vorschau) : [&](QWidget* d) {
            ++geoeffnet;
            Click(d, "abbrechen");
        });
        return ReportOutcome::Cancelled;
    };
    Run(CommandId::Ausgleichsberechnung);
    EXPECT_EQ(geoeffnet, 3);
    EXPECT_EQ(m_view.m_jobs, (std::vector<Job>{{"Ausgleichsberechnung", 1, true}, {"Ausgleichsberechnung", 1, true}}));

    // Printed from the preview: done.
    m_view.m_jobs.clear();
    WhenModal(vorschau);
    // Printed from the preview, the dialog does not come back: one more opening (4) and a single
    // job.
    m_view.m_answer = [](const ReportPages&) { return ReportOutcome::PrintedFromPreview; };
    Run(CommandId::Ausgleichsberechnung);
    EXPECT_EQ(geoeffnet, 4);
    EXPECT_EQ(m_view.m_jobs.size(), 1u);
}

TEST_F(CViewAuswertungTest, TheCompensationSheetPrintsTheBillingThicknessTyped)
{
    SetUserDecimalSeparator(u',');
    WhenModal([](QWidget* d) {
        // Clicking the checkbox turns the automatic calculation off, so the typed billing
        // thickness is kept; the stored work item then shows it off.
        Find<QCheckBox>(d, "automatisch")->click();
        Type(d, "adDeckschicht", "3,55");
        Click(d, "druckvorschau");
    });
    QString text;
    m_view.m_answer = [&](const ReportPages& pages) {
        text = WritePdf(pages);
        return ReportOutcome::PrintedFromPreview;
    };
    Run(CommandId::Ausgleichsberechnung);
    SetUserDecimalSeparator(QChar());
    EXPECT_EQ(m_pdfPages, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Ermittlung der Abrechnungsdicke")));
    EXPECT_TRUE(text.contains(QStringLiteral("3,55")));
    // Stored as exactly 3.55, and kept as text with a point regardless of the comma used for
    // typing.
    EXPECT_EQ(m_view.GetAusgleich().m_Schicht[CAusgleich::kDeckschicht].m_AD, Dezimal(355, 2));
    EXPECT_FALSE(m_view.GetBauleistung().autom_Berechnung);
    EXPECT_EQ(m_view.GetAuswertung().m_strAbrDicke[3], "3.55");
}

TEST_F(CViewAuswertungTest, ADeductionPreviewClosedWithoutPrintingReopensTheWizardOnItsResult)
{
    WhenModal([](QWidget* d) {
        auto* w = qobject_cast<CAbzugAssistent*>(d);
        ASSERT_NE(w, nullptr);
        // Clicks "weiter" at most three times, stopping as soon as the result page is current.
        for (int i = 0; i < 3 && w->currentId() != CAbzugAssistent::kSeite4; ++i)
            Click(w, "weiter");
        ASSERT_EQ(w->currentId(), CAbzugAssistent::kSeite4);
        Click(w, "druckvorschau");
    });
    bool aufErgebnis = false;
    m_view.m_answer = [&](const ReportPages&) {
        WhenModal([&](QWidget* d) {
            auto* w = qobject_cast<CAbzugAssistent*>(d);
            ASSERT_NE(w, nullptr);
            // Records which page the wizard reopened on, then closes it so Run can return.
            aufErgebnis = w->currentId() == CAbzugAssistent::kSeite4;
            Click(w, "beenden");
        });
        return ReportOutcome::Cancelled;
    };
    Run(CommandId::Abzugsberechnung);
    EXPECT_TRUE(aufErgebnis);
    // A copy of the evaluation is handed to MakePages to learn how many sheets the deduction
    // prints.
    CAuswertung auswertung = m_view.GetAuswertung();
    const int sheets = CDruckAbzug::MakePages(Db(), auswertung).pageCount;
    // More than one sheet, so the recorded job's page count is compared with a figure that is not
    // 1.
    EXPECT_GT(sheets, 1);
    EXPECT_EQ(m_view.m_jobs, (std::vector<Job>{{"Abzugsberechnung", sheets, true}}));
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

} // namespace

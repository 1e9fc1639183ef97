// Every report under stress: two wide dark logos, a long first letterhead
// line in 20 point, a QA number, a 300-character place, long names and
// remarks, and rows for several pages. On every page no text may meet a
// logo, another text or a line, and none may run past the frame or the page.

#include "core/db/CDb.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CBauleistung.h"
#include "core/model/StringHelpers.h"
#include "reports/CBauleistungsblatt.h"
#include "reports/CDruckAbzug.h"
#include "reports/CDruckAufmassblatt.h"
#include "reports/CDruckAusgleich.h"
#include "reports/CDruckAuswertung.h"
#include "reports/CFormatText.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"
#include "support/ReportWorkItem.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The printable area of an A4 page with 5 mm margins.
constexpr ReportRect kA4LoMetric{0, 0, 2000, -2870};
constexpr ReportRect kA4HiMetric{0, 0, 20000, -28700};
constexpr int kA4Height = 28700; // the data sheet's page, 0.01 mm
// At 2540 dpi a pixel of the data sheet is 0.01 mm.
constexpr qreal kHimetricDpi = 2540;

// Words repeated to exactly n characters.
QString Long(const QString& words, int n)
{
    QString text;
    while (text.size() < n)
        text += words + u' ';
    return text.left(n);
}

QRectF Box(const ReportRect& r)
{
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

QString Describe(const RecordedCall& call)
{
    const QRectF& b = call.box;
    return QStringLiteral("\"%1\" [%2..%3, %4..%5]")
        .arg(call.text.left(40))
        .arg(b.left())
        .arg(b.right())
        .arg(b.top())
        .arg(b.bottom());
}

// The lines drawn on the page, as segments between their points.
std::vector<QLine> Segments(const RecordingDC& dc)
{
    std::vector<QLine> segments;
    for (const RecordedCall& call : dc.OfKind(RecordedCall::Kind::Polyline))
        for (size_t i = 1; i < call.points.size(); ++i)
            segments.emplace_back(call.points[i - 1], call.points[i]);
    return segments;
}

// Whether a line runs through the inside of the box (the report's lines are
// horizontal or vertical). A line along the box's edge does not.
bool Crosses(const QLine& line, const QRectF& inside)
{
    const QRectF span = QRectF(line.p1(), line.p2()).normalized();
    if (span.height() == 0)
        return inside.top() < span.top() && span.top() < inside.bottom() && span.left() < inside.right()
               && inside.left() < span.right();
    return inside.left() < span.left() && span.left() < inside.right() && span.top() < inside.bottom()
           && inside.top() < span.bottom();
}

// What is wrong on one page: texts meeting images or texts, lines running
// through texts, texts reaching the frame line or beyond it (the imprint,
// which is written below the frame: beyond the page).
QStringList PageProblems(const RecordingDC& dc, const QRectF& page)
{
    QStringList problems;
    std::vector<RecordedCall> texts;
    for (const RecordedCall& call : dc.OfKind(RecordedCall::Kind::Text))
        if (!call.box.isEmpty() && !call.text.trimmed().isEmpty())
            texts.push_back(call);
    const std::vector<RecordedCall> images = dc.OfKind(RecordedCall::Kind::Image);
    const std::vector<QLine> segments = Segments(dc);

    // The frame is the first closed path; a page without one (the data
    // sheet) keeps its texts on the page.
    QRectF inside = page;
    for (const RecordedCall& call : dc.OfKind(RecordedCall::Kind::Polyline)) {
        if (call.points.size() == 5 && call.points.front() == call.points.back()) {
            const qreal half = call.pen.width / 2.0;
            inside = QRectF(call.points[0], call.points[2]).normalized().adjusted(half, half, -half, -half);
            break;
        }
    }

    for (size_t i = 0; i < texts.size(); ++i) {
        const RecordedCall& t = texts[i];
        const bool imprint = t.text == CFormatText::kImprint;
        if (!(imprint ? page : inside).contains(t.box))
            problems << QStringLiteral("outside: ") + Describe(t);
        for (const RecordedCall& image : images)
            if (t.box.intersects(image.box))
                problems << QStringLiteral("on a logo: ") + Describe(t);
        for (size_t k = i + 1; k < texts.size(); ++k)
            if (t.box.intersects(texts[k].box))
                problems << QStringLiteral("on a text: ") + Describe(t) + QStringLiteral(" / ") + Describe(texts[k]);
        for (const QLine& line : segments)
            if (Crosses(line, t.box))
                problems << QStringLiteral("on a line: ") + Describe(t);
    }
    return problems;
}

class ReportLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserDecimalSeparator(u',');
        m_fixture.WriteLetterheads({QStringLiteral("LV;") + Long(QStringLiteral("Lorvent Prüf- und Ingenieurgesellschaft"), 60)
                                    + QStringLiteral(";") + Long(QStringLiteral("Straßenbau, Asphalt und Baustoffprüfung"), 70)
                                    + QStringLiteral(";20;12;Arial")});
        // Wide and dark, as company logos are.
        m_fixture.WriteProgramFile(QStringLiteral("Logo.bmp"), ReportFixture::LogoBmp(600, 200, qRgb(0, 40, 90)));
        m_fixture.WriteProgramFile(QStringLiteral("Logor.bmp"), ReportFixture::LogoBmp(600, 200, qRgb(0, 80, 40)));
        m_logos = ReportLogos::Load(m_fixture.ProgramDir());
        ReportWorkItem::Write(m_fixture, {.points = 150, .objects = 4, .pointsPerSheet = 70});
        WriteLongTexts();
        m_auswertung.Calculate(Db());
        m_auswertung.ComputeAusgleich(m_ausgleich);
        m_ausgleich.m_strText.clear();
        for (int i = 0; i < 12; ++i)
            m_ausgleich.m_strText << Long(QStringLiteral("Ausgleich der Binderschicht mit der Deckschicht"), 200);
    }

    void TearDown() override { SetUserDecimalSeparator(QChar()); }

    CDb& Db() { return m_fixture.Db(); }

    void Sql(const QString& sql, const QString& value)
    {
        Db().m_db.Execute(sql, {DaoValue(value)});
    }

    void WriteLongTexts()
    {
        const QString ort = Long(QStringLiteral("Brühl-Vochem, Gewerbegebiet Am Römerkanal"), 300);
        Sql(QStringLiteral("UPDATE Bauleistung SET Auswertungsort = ?, AD_Ort = ?1"), ort);
        Sql(QStringLiteral("UPDATE Aufmassblatt SET Ort = ?"), ort);
        Sql(QStringLiteral("UPDATE QSNr SET QSNr = ?"), QStringLiteral("QS 2024/117-A"));
        Sql(QStringLiteral("UPDATE Baumassnahme SET Name = ?"),
            Long(QStringLiteral("B 51 Ortsumgehung Brühl mit Anschluss an die L 183"), 160));
        Sql(QStringLiteral("UPDATE Bauleistung SET Name = ?"),
            Long(QStringLiteral("Deckschicht AC 11 DS, Binderschicht und Tragschichten"), 160));
        Sql(QStringLiteral("UPDATE Bauleistung SET Kostenstelle = ?"), Long(QStringLiteral("KST 4711-0815"), 60));
        Sql(QStringLiteral("UPDATE Bauleistung SET Bemerkungen = ?"),
            Long(QStringLiteral("Einbau bei Nacht unter Vollsperrung, Nähte versiegelt"), 600));
        Sql(QStringLiteral("UPDATE Auftraggeber SET AG1 = ?1, AG2 = ?1, AG3 = ?1"),
            Long(QStringLiteral("Landesbetrieb Straßenbau Nordrhein-Westfalen"), 120));
        Sql(QStringLiteral("UPDATE Auftragnehmer SET AN1 = ?1, AN2 = ?1, AN3 = ?1"),
            Long(QStringLiteral("Asphaltbau Nord GmbH & Co. KG"), 120));
        Sql(QStringLiteral("UPDATE Objekt SET Name = ?"),
            Long(QStringLiteral("Einmündung Kölner Straße mit Querungshilfe"), 150));
        Sql(QStringLiteral("UPDATE Messung SET Bemerkungen = ? WHERE Bemerkungen <> ''"),
            Long(QStringLiteral("Schachtdeckel, Messung 0,5 m versetzt"), 200));
        Sql(QStringLiteral("UPDATE Gegenpol SET Gegenpol = ?"), Long(QStringLiteral("AL 30x50 Sonderbauform"), 80));
        Sql(QStringLiteral("UPDATE Geraetetyp SET Geraetetyp = ?1, Geraetename = ?1"),
            Long(QStringLiteral("MIT-SCAN-T3"), 80));
    }

    // Draws every page of the job and returns what is wrong, page by page.
    QStringList Problems(const ReportPages& pages, size_t logos = 2)
    {
        EXPECT_GT(pages.pageCount, 1) << pages.title.toStdString();
        const ReportRect rect = pages.mapMode == MapMode::HiMetric ? kA4HiMetric : kA4LoMetric;
        QStringList problems;
        for (int page = 1; page <= pages.pageCount; ++page) {
            RecordingDC dc(pages.mapMode);
            pages.drawPage(dc, rect, page, m_logos);
            EXPECT_EQ(dc.OfKind(RecordedCall::Kind::Image).size(), logos);
            for (const QString& problem : PageProblems(dc, Box(rect)))
                problems << QStringLiteral("page %1: ").arg(page) + problem;
        }
        return problems;
    }

    ReportFixture m_fixture;
    ScriptedMessages m_messages;
    ReportLogos m_logos;
    CAuswertung m_auswertung;
    CAusgleich m_ausgleich;
};

QString Listed(const QStringList& problems)
{
    return problems.mid(0, 40).join(u'\n');
}

} // namespace

TEST_F(ReportLayoutTest, EvaluationSheets)
{
    const QStringList problems = Problems(CDruckAuswertung::MakePages(Db(), m_auswertung));
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << "\n" << Listed(problems).toStdString();
}

TEST_F(ReportLayoutTest, BillingThickness)
{
    ReportPages pages = CDruckAusgleich::MakePages(Db(), m_auswertung, m_ausgleich);
    pages.pageCount = 2; // the one page, drawn twice to pass the several-pages check
    const QStringList problems = Problems(pages);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << "\n" << Listed(problems).toStdString();
}

TEST_F(ReportLayoutTest, MeasurementSheetsOfTheWorkItem)
{
    for (const bool ohneKopf : {false, true}) {
        SCOPED_TRACE(ohneKopf);
        Db().SetOhneKopf(ohneKopf);
        ReportPages pages = CDruckAufmassblatt::MakePages(Db(), {ReportWorkItem::kErstesBlatt,
                                                                 ReportWorkItem::kErstesBlatt + 1,
                                                                 ReportWorkItem::kErstesBlatt + 2});
        const QStringList problems = Problems(pages, ohneKopf ? 0 : 2);
        EXPECT_TRUE(problems.isEmpty()) << problems.size() << "\n" << Listed(problems).toStdString();
    }
}

TEST_F(ReportLayoutTest, Deduction)
{
    const QStringList problems = Problems(CDruckAbzug::MakePages(Db(), m_auswertung));
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << "\n" << Listed(problems).toStdString();
}

TEST_F(ReportLayoutTest, DataSheetOfTheWorkItem)
{
    Db().ReloadObjekte(ReportFixture::kBauleistung);
    CBauleistungsblatt blatt;
    ASSERT_TRUE(blatt.Read(Db(), ReportFixture::kBauleistung));
    const int pages = blatt.GetPageCount(kA4Height);
    EXPECT_GE(pages, 1);
    QStringList problems;
    for (int page = 1; page <= pages; ++page) {
        RecordingDC dc(MapMode::Text, kHimetricDpi);
        blatt.PrintPage(dc, page, kA4Height);
        for (const QString& problem : PageProblems(dc, QRectF(0, 0, 20000, kA4Height)))
            problems << QStringLiteral("page %1: ").arg(page) + problem;
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << "\n" << Listed(problems).toStdString();
}

TEST_F(ReportLayoutTest, EvaluationRowsMeetTheRightFrameLine)
{
    const ReportPages pages = CDruckAuswertung::MakePages(Db(), m_auswertung);
    // Page widths that the grid's ten columns do not divide evenly.
    for (const int width : {2004, 2009}) {
        SCOPED_TRACE(width);
        RecordingDC dc(MapMode::LoMetric);
        pages.drawPage(dc, {0, 0, width, -2870}, 1, m_logos);
        const std::vector<RecordedCall> lines = dc.OfKind(RecordedCall::Kind::Polyline);
        ASSERT_FALSE(lines.empty());
        const int left = lines.front().points[0].x();
        const int right = lines.front().points[1].x();
        int rows = 0;
        for (const RecordedCall& line : lines) {
            const std::vector<QPoint>& p = line.points;
            if (p.size() == 2 && p[0].y() == p[1].y() && p[0].x() == left) {
                EXPECT_EQ(p[1].x(), right) << "row line at " << p[0].y();
                ++rows;
            }
        }
        EXPECT_GT(rows, 29);
    }
}

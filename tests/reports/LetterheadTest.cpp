/*
 * Draws report and measurement-sheet letterheads with CDruck onto a recording DC and checks where
 * the texts, lines and logos land. The fixture holds the database and the program directory: tests
 * first write letterhead records and logo bitmaps there, load the logos with ReportLogos::Load and
 * then draw a page. Draw builds a fresh CDruck each time and copies that page's column and row
 * tabs, row height, column width and frame top and bottom into the test, so expectations are
 * written against the page's own grid. Scripted messages collect whatever would be shown, so tests
 * can assert that drawing stays silent.
 */
#include "reports/CDruck.h"

#include "core/evaluation/CAuswertung.h"
#include "reports/CFormatText.h"
#include "reports/ReportLogos.h"
#include "support/RecordingDC.h"
#include "support/ReportFixture.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The page is 2000 wide and 2800 high in LoMetric, with y going negative downward.
const ReportRect kPage{0, 0, 2000, -2800};

class LetterheadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_fixture.WriteLetterheads({QString::fromUtf8("LV;Lorvent Prüflabor; Straßenbau GmbH ;20;12;Times New Roman")});
    }

    // Draws the report letterhead on a fresh 63-row page.
    void Draw(const ReportLogos& logos, CAuswertung* auswertung = nullptr)
    {
        CDruck page(m_fixture.Db(), logos, m_dc, kPage, 63, false);
        // The evaluation is attached before drawing because the client shown depends on it;
        // nullptr is the case with no evaluation.
        page.m_pAuswertung = auswertung;
        page.DrawLetterhead(m_dc);
        // The grid is copied out after drawing, so it is the one the letterhead was laid out on.
        m_x = page.m_Spalten;
        m_y = page.m_Zeilen;
        m_w = page.m_nSpaltenBreite;
        m_h = page.m_nZeilenHoehe;
        m_oben = page.m_nOben;
        m_unten = page.m_nUnten;
    }

    const RecordedCall& Text(const QString& text) const
    {
        // A missing text fails the test and yields a static empty call, so the checks that follow
        // fail rather than read through a null pointer.
        const RecordedCall* call = m_dc.FindText(text);
        EXPECT_NE(call, nullptr) << text.toStdString();
        static const RecordedCall none;
        return call ? *call : none;
    }

    // Where vertical lines run from the top line to row line 5 (beside the
    // page frame), thin as they must be.
    std::vector<int> ShortLines() const
    {
        std::vector<int> xs;
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Polyline))
            if (call.points.size() == 2 && call.points[0] == QPoint(call.points[0].x(), m_oben)
                && call.points[1] == QPoint(call.points[0].x(), m_y[5])) {
                EXPECT_EQ(call.pen.width, 3);
                xs.push_back(call.points[0].x());
            }
        return xs;
    }

    ReportFixture m_fixture;
    // Collects the messages shown while the fixture lives, for the silence checks.
    ScriptedMessages m_messages;
    RecordingDC m_dc{MapMode::LoMetric};
    // Column and row positions of the last drawn page, filled in by Draw.
    CTabulatorArray m_x;
    CTabulatorArray m_y;
    int m_w = 0;
    int m_h = 0;
    int m_oben = 0;
    int m_unten = 0;
};

} // namespace

TEST_F(LetterheadTest, LinesOfTheCurrentLetterhead)
{
    Draw(ReportLogos());
    const int xc = m_x[2] + (m_x[7] - m_x[2]) / 2;
    const RecordedCall& line1 = Text(QString::fromUtf8("Lorvent Prüflabor"));
    EXPECT_EQ(line1.x, xc);
    EXPECT_EQ(line1.y, m_y[1]);
    EXPECT_EQ(line1.font.face, QStringLiteral("Times New Roman"));
    EXPECT_EQ(line1.font.weight, 700);
    EXPECT_EQ(line1.font.height, -60);
    EXPECT_EQ(line1.align, TextAlign::Center);
    // Blanks around a line belong to it; line 2 is always Arial, normal.
    const RecordedCall& line2 = Text(QString::fromUtf8(" Straßenbau GmbH "));
    EXPECT_EQ(line2.x, xc);
    EXPECT_EQ(line2.y, m_y[3]);
    EXPECT_EQ(line2.font.face, QStringLiteral("Arial"));
    EXPECT_EQ(line2.font.weight, 400);
    EXPECT_EQ(line2.font.height, -36);
    EXPECT_EQ(line2.bkMode, BkMode::Transparent);
}

TEST_F(LetterheadTest, WithoutACurrentRowTwoEmptyLinesIn18Point)
{
    // Writing no records leaves no current letterhead row.
    m_fixture.WriteLetterheads({});
    Draw(ReportLogos());
    const auto texts = m_dc.OfKind(RecordedCall::Kind::Text);
    ASSERT_GE(texts.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(texts[static_cast<size_t>(i)].text, QString());
        // -54 is 18 pt at three units per point.
        EXPECT_EQ(texts[static_cast<size_t>(i)].font.height, -54);
    }
    // The rest of the letterhead is there.
    EXPECT_NE(m_dc.FindText(QStringLiteral("Auftraggeber:")), nullptr);
    EXPECT_NE(m_dc.FindText(CFormatText::kImprint), nullptr);
}

TEST_F(LetterheadTest, BlockOfProjectWorkItemAndCostCentre)
{
    Draw(ReportLogos());
    struct Expected
    {
        QString text;
        int x;
        int y;
        int weight;
    };
    // The frame runs from 50 to 1990, so its middle is 1020; the project texts centre there, while
    // the other two captions centre on their columns.
    const int mitte = 1020;
    const Expected expected[] = {
        {QStringLiteral("Auftraggeber:"), m_x[1] + m_w / 2, m_y[6], 700},
        {QStringLiteral("Baumaßnahme:"), mitte, m_y[6], 700},
        {QStringLiteral("Kostenstelle:"), m_x[8] + m_w / 2, m_y[6], 700},
        {QStringLiteral("B 51 Ortsumgehung Brühl"), mitte, m_y[7], 400},
        {QStringLiteral("Deckschicht AC 11 DS, km 2+100 bis 3+450"), mitte, m_y[8], 400},
        {QStringLiteral("KST 4711"), m_x[8] + m_w / 2, m_y[7], 400},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const RecordedCall& call = Text(e.text);
        EXPECT_EQ(call.x, e.x);
        EXPECT_EQ(call.y, e.y);
        EXPECT_EQ(call.font.weight, e.weight);
        EXPECT_EQ(call.font.height, -27); // 9 point
        EXPECT_EQ(call.align, TextAlign::Center);
    }
}

TEST_F(LetterheadTest, ClientOfTheAreaOrOfTheWorkItem)
{
    struct Case
    {
        const char* name;
        std::optional<int16_t> area;
        QString client;
    };
    // Each case sets the evaluation's billing area or passes no evaluation; an area that cannot be
    // read yields an empty client line instead of a message.
    const Case cases[] = {
        {"no evaluation", std::nullopt, QStringLiteral("Stadt Köln")},
        {"whole work item", int16_t(-1), QStringLiteral("Stadt Köln")},
        {"billing area 0", ReportFixture::kAbrBer, QStringLiteral("Land Berlin")},
        {"area that cannot be read", int16_t(9), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The DC is shared across cases, so its calls are cleared before each draw.
        m_dc.Clear();
        CAuswertung auswertung;
        if (c.area)
            auswertung.m_nAbrBerID = *c.area;
        Draw(ReportLogos(), c.area ? &auswertung : nullptr);
        const int x = m_x[1] + m_w / 2;
        // The lines follow the caption "Kostenstelle:" ... find them by place.
        std::vector<QString> lines;
        for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Text))
            if (call.x == x && call.y <= m_y[7] && call.y >= m_y[7] - 2 * m_h)
                lines.push_back(call.text);
        // Three lines sit in column 1 from row 7 down to two rows below it, and the first of them
        // is the client.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], c.client);
    }
    // No case, not even the unreadable area, may show a message.
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(LetterheadTest, LogosRightFirstAndOneLineClosesTheLeftLogosBox)
{
    m_fixture.WriteBothLogos();
    const ReportLogos logos = ReportLogos::Load(m_fixture.ProgramDir());
    Draw(logos);
    const auto images = m_dc.OfKind(RecordedCall::Kind::Image);
    // The right logo is drawn first: the 100 x 100 image comes before the 200 x 100 one.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].imageSize, QSize(100, 100));
    EXPECT_EQ(images[1].imageSize, QSize(200, 100));
    // Left box (50, -80, 402, -287), row height 41: scale (352 - 13) / 200,
    // drawn 339 x 169, centred: x 57, top -183 + 84.
    EXPECT_EQ(images[1].rect, (ReportRect{57, -99, 396, -268}));
    // One line on its right side, at the box's edge; none beside the logo
    // a millimetre inside it.
    EXPECT_EQ(ShortLines(), std::vector<int>{402});
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(LetterheadTest, WithoutTheLeftLogoTheSameOneLine)
{
    // Only the right logo file is written; the one short line then lies on column 2.
    m_fixture.WriteProgramFile(QStringLiteral("Logor.bmp"), ReportFixture::LogoBmp(100, 100, qRgb(0, 160, 0)));
    Draw(ReportLogos::Load(m_fixture.ProgramDir()));
    EXPECT_EQ(m_dc.OfKind(RecordedCall::Kind::Image).size(), 1u);
    EXPECT_EQ(ShortLines(), std::vector<int>{m_x[2]});
}

TEST_F(LetterheadTest, FrameRuleAndImprint)
{
    // A dotted pen is selected beforehand, so the last check can show that the letterhead put the
    // caller's pen back.
    const ReportPen pen{ReportPen::Style::Dot, 1, Qt::black};
    m_dc.SelectPen(pen);
    Draw(ReportLogos());
    const auto lines = m_dc.OfKind(RecordedCall::Kind::Polyline);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<QPoint>{{50, m_oben}, {1990, m_oben}, {1990, m_unten}, {50, m_unten},
                                                    {50, m_oben}}));
    EXPECT_EQ(lines[0].pen.width, 7);
    EXPECT_EQ(lines[1].points, (std::vector<QPoint>{{50, m_y[5]}, {1990, m_y[5]}}));
    EXPECT_EQ(lines[1].pen.width, 3);
    // Below the frame, clear of its line (thick pen 7) and of every row.
    const RecordedCall& imprint = Text(CFormatText::kImprint);
    EXPECT_EQ(imprint.x, m_x[1]);
    EXPECT_EQ(imprint.y, m_unten - 7);
    EXPECT_EQ(imprint.align, TextAlign::Left);
    EXPECT_EQ(m_dc.GetPen(), pen);
}

TEST_F(LetterheadTest, TheQSNumberStandsBelowTheRightLogo)
{
    // A wide dark logo used to cover the number, which stood inside its box.
    m_fixture.WriteProgramFile(QStringLiteral("Logor.bmp"), ReportFixture::LogoBmp(600, 200, qRgb(0, 80, 40)));
    const ReportLogos logos = ReportLogos::Load(m_fixture.ProgramDir());
    Draw(logos);
    const RecordedCall& qs = Text(QStringLiteral("QS-2024-017"));
    const int rechts = 1990;
    // The number is centred between column 7 and the frame's right edge, in the right logo's box.
    EXPECT_EQ(qs.x, (m_x[7] + rechts) / 2);
    EXPECT_EQ(qs.align, TextAlign::Center);
    EXPECT_EQ(qs.font.height, -27); // the report's 9 point
    // Its foot a sixth of a row above the letterhead's rule.
    EXPECT_EQ(qs.box.top(), m_y[5] + m_h / 6); // y grows upward: top() is the foot
    const auto images = m_dc.OfKind(RecordedCall::Kind::Image);
    ASSERT_EQ(images.size(), 1u);
    // The logo must not overlap the number's box and must stay between column 7 and the frame's
    // right edge.
    EXPECT_FALSE(images[0].box.intersects(qs.box));
    EXPECT_GE(images[0].box.left(), m_x[7]);
    EXPECT_LE(images[0].box.right(), rechts);
    // Without a QA number the logo has the whole box.
    m_fixture.Db().m_db.Execute(QStringLiteral("UPDATE QSNr SET QSNr = ''"));
    m_dc.Clear();
    Draw(logos);
    EXPECT_GT(m_dc.OfKind(RecordedCall::Kind::Image)[0].box.width(), images[0].box.width());
}

TEST_F(LetterheadTest, ALongLineIsSetSmallerToFitBetweenTheLogos)
{
    struct Case
    {
        int length;
        int height; // font height of line 1 at the end
        bool cut;
    };
    // 20 point is 60 units; 8 point, the smallest, 24.
    const Case cases[] = {{20, -60, false}, {60, -27, false}, {300, -24, true}};
    const QString words = QStringLiteral("Lorvent Prüf- und Ingenieurgesellschaft ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        QString line;
        // The line is built by repeating the words to the wanted length, cutting there and
        // trimming, so it may end inside a word.
        while (line.size() < c.length)
            line += words;
        line = line.left(c.length).trimmed();
        m_fixture.WriteLetterheads({QStringLiteral("LV;") + line + QStringLiteral(";Zeile 2;20;12;Arial")});
        m_dc.Clear();
        Draw(ReportLogos());
        const RecordedCall line1 = m_dc.OfKind(RecordedCall::Kind::Text).front();
        // -27 is 9 pt, a size between the record's 20 pt and the smallest size.
        EXPECT_EQ(line1.font.height, c.height);
        EXPECT_EQ(line1.text.endsWith(QString::fromUtf8("…")), c.cut);
        EXPECT_EQ(line1.text == line, !c.cut);
        EXPECT_GE(line1.box.left(), m_x[2]);
        EXPECT_LE(line1.box.right(), m_x[7]);
    }
}

TEST_F(LetterheadTest, MeasurementSheetLetterhead)
{
    m_fixture.WriteBothLogos();
    const ReportLogos logos = ReportLogos::Load(m_fixture.ProgramDir());
    // The measurement sheet is laid out in 47 rows, and its columns are set up before its
    // letterhead is drawn.
    CDruck page(m_fixture.Db(), logos, m_dc, kPage, 47, false);
    page.SetupAufmassblattColumns();
    page.DrawLetterheadAufmassblatt(m_dc);
    const CTabulatorArray& x = page.m_Spalten;
    const CTabulatorArray& y = page.m_Zeilen;
    const int h = page.m_nZeilenHoehe;
    const int xa = x[2] + page.m_nSpaltenBreite;
    const int xc = xa + (x[8] - xa) / 2;
    const RecordedCall& line1 = Text(QString::fromUtf8("Lorvent Prüflabor"));
    EXPECT_EQ(line1.x, xc);
    EXPECT_EQ(line1.y, y[1] + h / 8);
    const RecordedCall& line2 = Text(QString::fromUtf8(" Straßenbau GmbH "));
    EXPECT_EQ(line2.y, y[3] + h / 2);
    // As on the reports: below the right logo, which keeps clear of it.
    const RecordedCall& qs = Text(QStringLiteral("QS-2024-017"));
    EXPECT_EQ(qs.x, (x[8] + page.m_nRechts) / 2);
    EXPECT_EQ(qs.box.top(), y[4] + h / 6);
    // -24 is 8 pt, smaller than the report's 9 pt.
    EXPECT_EQ(qs.font.height, -24);
    // The sheet has no block with client, project and cost centre captions.
    EXPECT_EQ(m_dc.FindText(QStringLiteral("Auftraggeber:")), nullptr);
    const auto images = m_dc.OfKind(RecordedCall::Kind::Image);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].imageSize, QSize(100, 100));
    EXPECT_FALSE(images[0].box.intersects(qs.box));
    EXPECT_LT(images[1].rect.right, xa);
    // The left logo's box closes with one line at its edge.
    std::vector<int> shortLines;
    for (const RecordedCall& call : m_dc.OfKind(RecordedCall::Kind::Polyline))
        if (call.points.size() == 2 && call.points[0].y() == page.m_nOben && call.points[1].y() == y[4]
            && call.points[0].x() == call.points[1].x())
            shortLines.push_back(call.points[0].x());
    EXPECT_EQ(shortLines, std::vector<int>{xa});
    const RecordedCall& imprint = Text(CFormatText::kImprint);
    EXPECT_EQ(imprint.y, page.m_nUnten - 7);
}

TEST_F(LetterheadTest, ABrokenLogoSpeaksOnceWhenReadNeverWhenDrawn)
{
    m_fixture.WriteBothLogos();
    // The left logo file is overwritten with bytes that are not a valid bitmap, while the right
    // one stays valid.
    m_fixture.WriteProgramFile(QStringLiteral("Logo.bmp"), QByteArray("BM broken"));
    const ReportLogos logos = ReportLogos::Load(m_fixture.ProgramDir());
    EXPECT_EQ(m_messages.Texts(), QStringList{QStringLiteral("Lesefehler")});
    m_messages.Clear();
    // Three draws with the same logos add no messages and draw one image each, the right logo
    // only.
    for (int i = 0; i < 3; ++i)
        Draw(logos);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
    EXPECT_EQ(m_dc.OfKind(RecordedCall::Kind::Image).size(), 3u);
}

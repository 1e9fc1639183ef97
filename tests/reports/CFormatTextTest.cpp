/*
 * Checks the text formatter that reports draw with, on top of a recording device context: font
 * heights per mapping mode, where and with which font, alignment and spacing each text call lands,
 * number and separator formatting, splitting, measuring, fitting and shrinking texts, and the
 * imprint. Each test builds a RecordingDC in one mapping mode, wraps it in a CFormatText, calls
 * the formatter and then reads back the calls the DC recorded. Many tests also check that device
 * settings the formatter changed are back to their earlier values afterwards, because later
 * drawing on the same page relies on them.
 */
#include "reports/CFormatText.h"

#include "core/model/StringHelpers.h"
#include "support/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

// Restores the user's decimal separator after a test that sets it.
class DecimalSeparator
{
public:
    // The separator holds for the object's lifetime, and the destructor sets a null QChar, so a
    // test must keep this object alive across every formatting call it checks.
    explicit DecimalSeparator(QChar separator) { SetUserDecimalSeparator(separator); }
    ~DecimalSeparator() { SetUserDecimalSeparator(QChar()); }
};

// Fails the test unless exactly one text call was recorded, but returns the last recorded call of
// any kind, so callers depend on that text being the final call the DC saw.
const RecordedCall& OnlyText(const RecordingDC& dc)
{
    const auto texts = dc.OfKind(RecordedCall::Kind::Text);
    EXPECT_EQ(texts.size(), 1u);
    return dc.Calls().back();
}

} // namespace

TEST(CFormatTextTest, FontSizeByMappingMode)
{
    // Each case gives a point size, the height the formatter must report and whether the mode is
    // handled as device pixels; the rows show LoMetric at 3 units per point (7 pt gives -21) and
    // HiMetric at 36 (6 pt gives -216).
    struct Case
    {
        MapMode mode;
        int points;
        int height;
        bool toDevice;
    };
    // The pixel mode runs at 600 dpi: 10 pt = 360 hundredths of a mm = 85 px.
    const Case cases[] = {
        {MapMode::LoMetric, 10, -30, false}, {MapMode::HiMetric, 10, -360, false},
        {MapMode::Text, 10, -85, true},      {MapMode::LoMetric, 7, -21, false},
        {MapMode::HiMetric, 6, -216, false},
    };
    for (const Case& c : cases) {
        RecordingDC dc(c.mode);
        CFormatText text(dc);
        text.SetFontSize(c.points);
        EXPECT_EQ(text.GetHeight(), c.height);
        EXPECT_EQ(text.IsToDevice(), c.toDevice);
    }
}

TEST(CFormatTextTest, TextOutUsesTheObjectsFontAndPutsTheDeviceBack)
{
    RecordingDC dc(MapMode::LoMetric);
    const ReportFont before = dc.GetFont();
    // The device's own alignment and spacing differ from the formatter's, so the last three checks
    // can tell whether TextOut put them back rather than leaving its own.
    dc.SetTextAlign(TextAlign::Right);
    dc.SetTextCharacterExtra(4);
    CFormatText text(dc);
    text.SetWeight(700).SetAlign(TextAlign::Center).SetCharExtra(30);
    text.TextOut(QStringLiteral("Kostenstelle:"), 120, -340);
    const RecordedCall& call = OnlyText(dc);
    EXPECT_EQ(call.text, QStringLiteral("Kostenstelle:"));
    EXPECT_EQ(call.x, 120);
    EXPECT_EQ(call.y, -340);
    EXPECT_EQ(call.font.face, QStringLiteral("Arial"));
    EXPECT_EQ(call.font.weight, 700);
    // No size was set, so the default height of -30 applies, which the mapping-mode cases show is
    // 10 pt in LoMetric.
    EXPECT_EQ(call.font.height, -30);
    EXPECT_EQ(call.align, TextAlign::Center);
    EXPECT_EQ(call.charExtra, 30);
    EXPECT_EQ(dc.GetFont(), before);
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Right);
    EXPECT_EQ(dc.GetTextCharacterExtra(), 4);
}

TEST(CFormatTextTest, PixelModeConvertsPositionsFromHundredthsOfAMillimetre)
{
    RecordingDC dc(MapMode::Text, 600);
    CFormatText text(dc);
    text.TextOut(QStringLiteral("Baumaßnahme:"), 2540, 1000);
    // At 600 dpi one inch, 2540 hundredths of a millimetre, is 600 pixels; y 1000 gives 1000 * 600
    // / 2540 = 236.2, cut to 236.
    EXPECT_EQ(dc.Calls().back().x, 600);
    EXPECT_EQ(dc.Calls().back().y, 236);
    // Clipped texts are not converted.
    text.TextOutClipped(QStringLiteral("OZ"), {100, 200, 300, 400});
    EXPECT_EQ(dc.Calls().back().x, 100);
    EXPECT_EQ(dc.Calls().back().y, 200);
    EXPECT_TRUE(dc.Calls().back().clipped);
    EXPECT_EQ(dc.Calls().back().rect, (ReportRect{100, 200, 300, 400}));
}

TEST(CFormatTextTest, RightAlignedWhateverTheObjectSays)
{
    RecordingDC dc(MapMode::LoMetric);
    CFormatText text(dc);
    text.SetAlign(TextAlign::Center);
    // TextOutRight forces right alignment for this one call only; the check after it shows that
    // the formatter's own setting stays centred.
    text.TextOutRight(QStringLiteral("12,5"), 10, -10);
    EXPECT_EQ(OnlyText(dc).align, TextAlign::Right);
    EXPECT_EQ(text.GetAlign(), TextAlign::Center);
}

TEST(CFormatTextTest, NumbersWithTheUsersSeparator)
{
    const DecimalSeparator comma(u',');
    RecordingDC dc(MapMode::LoMetric);
    CFormatText text(dc);
    // 2.625 to two places gives 2,63, so the half is rounded up; TextOutLocale below swaps only
    // the point and leaves the comma already in the string as it is.
    text.TextOutNumber(0, 0, 2.5, 2);
    text.TextOutNumber(0, 0, 2.625, 2);
    text.TextOutLocale(QStringLiteral("1.5 / 2,5 cm"), 0, 0);
    EXPECT_EQ(dc.Texts(), (QStringList{QStringLiteral("2,50"), QStringLiteral("2,63"),
                                       QStringLiteral("1,5 / 2,5 cm")}));
}

TEST(CFormatTextTest, SuffixBehindACentredText)
{
    RecordingDC dc(MapMode::LoMetric);
    CFormatText text(dc);
    text.SetAlign(TextAlign::Center);
    // With an empty suffix only the main text is drawn, and the height and alignment are
    // unchanged.
    text.TextOutWithSuffix(500, -100, QString(), QStringLiteral("Decke"));
    EXPECT_EQ(dc.Texts(), QStringList{QStringLiteral("Decke")});
    EXPECT_EQ(text.GetHeight(), -30);
    EXPECT_EQ(text.GetAlign(), TextAlign::Center);

    dc.Clear();
    // The width is measured first in the current 10 pt font, because the suffix position depends
    // on the width of the main text.
    const int width = text.GetTextExtent(QStringLiteral("Decke")).width();
    text.TextOutWithSuffix(500, -100, QStringLiteral(" 2)"), QStringLiteral("Decke"));
    ASSERT_EQ(dc.Texts(), (QStringList{QStringLiteral("Decke"), QStringLiteral(" 2)")}));
    const RecordedCall& suffix = dc.Calls().back();
    // The suffix starts at the right edge of the centred text: half the text's width, rounded up
    // by the + 1, to the right of x.
    EXPECT_EQ(suffix.x, 500 + (width + 1) / 2);
    EXPECT_EQ(suffix.y, -100);
    // The suffix is set in 8 pt (-24) and left aligned; afterwards the formatter reports -36
    // rather than its earlier -30, while its centring is restored.
    EXPECT_EQ(suffix.font.height, -24);
    EXPECT_EQ(suffix.align, TextAlign::Left);
    EXPECT_EQ(text.GetHeight(), -36);
    EXPECT_EQ(text.GetAlign(), TextAlign::Center);
}

TEST(CFormatTextTest, HeadTextSplitAtPlus)
{
    // Expected y and font height of each drawn line, in the order the lines are drawn.
    struct Line
    {
        QString text;
        int y;
        int height;
    };
    struct Case
    {
        QString head;
        std::vector<Line> lines;
    };
    // The rows show that a split head goes on up to three lines at the three y values in 7 pt
    // (-21), while a head left whole keeps 10 pt (-30). Pieces past the third stay joined on the
    // last line, a trailing plus yields an empty line, and a two-letter piece stays joined to the
    // piece after it.
    const Case cases[] = {
        {QStringLiteral("Binder+Wert+Summe"),
         {{QStringLiteral("Binder"), -10, -21}, {QStringLiteral("Wert"), -20, -21}, {QStringLiteral("Summe"), -30, -21}}},
        {QStringLiteral("DS+Binder"), {{QStringLiteral("DS+Binder"), -10, -30}}},
        {QStringLiteral("Schicht 1"), {{QStringLiteral("Schicht 1"), -10, -30}}},
        {QStringLiteral("Alpha+Beta+Gamma+Delta"),
         {{QStringLiteral("Alpha"), -10, -21}, {QStringLiteral("Beta"), -20, -21}, {QStringLiteral("Gamma+Delta"), -30, -21}}},
        {QStringLiteral("Wert+"), {{QStringLiteral("Wert"), -10, -21}, {QString(), -20, -21}}},
        {QStringLiteral("ab+cd+efgh"), {{QStringLiteral("ab+cd"), -10, -21}, {QStringLiteral("efgh"), -20, -21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head.toStdString());
        RecordingDC dc(MapMode::LoMetric);
        CFormatText text(dc);
        text.TextOutSplitPlus(40, -10, -20, -30, c.head);
        const auto calls = dc.OfKind(RecordedCall::Kind::Text);
        ASSERT_EQ(calls.size(), c.lines.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].text, c.lines[i].text);
            EXPECT_EQ(calls[i].x, 40);
            EXPECT_EQ(calls[i].y, c.lines[i].y);
            EXPECT_EQ(calls[i].font.height, c.lines[i].height);
        }
        // Whatever the split, the formatter is left at a height of -24 after the call.
        EXPECT_EQ(text.GetHeight(), -24);
    }
}

TEST(CFormatTextTest, ExtentsFromTheDesignMetrics)
{
    // "Abc" in Arial: advances 1366 + 1139 + 1024 of 2048 units per em;
    // ascent 1854 and descent 434 units, each rounded on its own.
    RecordingDC lo(MapMode::LoMetric);
    CFormatText text(lo);
    // Width: 3529 of 2048 units at height 30 is 51.7, rounded to 52. Height: the ascent of 27.2
    // rounds to 27 and the descent of 6.4 to 6, giving 33.
    EXPECT_EQ(text.GetTextExtent(QStringLiteral("Abc")), QSize(52, 33));
    text.SetCharExtra(5);
    // A character extra of 5 adds 5 per character, so 52 + 3 * 5 = 67; it is counted in the
    // measurement without being left on the device.
    EXPECT_EQ(text.GetTextExtent(QStringLiteral("Abc")), QSize(67, 33));
    EXPECT_EQ(lo.GetTextCharacterExtra(), 0);

    RecordingDC hi(MapMode::HiMetric);
    CFormatText fine(hi);
    // At the HiMetric height of 360 the same sums give 3529 * 360 / 2048 = 620.3 for the width and
    // 326 + 76 = 402 for the height; an empty string measures zero wide.
    EXPECT_EQ(fine.GetTextExtent(QStringLiteral("Abc")), QSize(620, 402));
    EXPECT_EQ(fine.GetTextExtent(QString()).width(), 0);
}

TEST(CFormatTextTest, ImprintLeavesTheDeviceAsItWas)
{
    struct Case
    {
        int alignment;
        int angle;
        int align;
        int escapement;
    };
    // Each case maps an alignment code and an angle to the text alignment and escapement the
    // imprint is drawn with; the imprint ignores the formatter's character extra and sets its own
    // font, colours and opaque background.
    const Case cases[] = {{0, 0, TextAlign::Left, 3600}, {2, 900, TextAlign::Right, 2700}, {5, 0, TextAlign::Center, 3600}};
    for (const Case& c : cases) {
        // The device first gets a different font, colours, background mode and alignment, so the
        // last five checks can show each of them restored after DrawImprint.
        RecordingDC dc(MapMode::LoMetric);
        ReportFont font;
        font.face = QStringLiteral("Times New Roman");
        font.height = -42;
        dc.SelectFont(font);
        dc.SetTextColor(Qt::red);
        dc.SetBkColor(Qt::blue);
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextAlign(TextAlign::Center);

        CFormatText text(dc);
        text.SetCharExtra(30);
        text.DrawImprint(226, -2653, c.alignment, c.angle);
        const RecordedCall& call = OnlyText(dc);
        EXPECT_EQ(call.text, QStringLiteral("   Korvanex 2.6.18 Lorvent GmbH "));
        EXPECT_EQ(call.x, 226);
        EXPECT_EQ(call.y, -2653);
        EXPECT_EQ(call.font.face, QStringLiteral("Courier New"));
        EXPECT_EQ(call.font.weight, 700);
        EXPECT_EQ(call.font.height, -18);
        EXPECT_EQ(call.font.escapement, c.escapement);
        EXPECT_EQ(call.align, c.align);
        EXPECT_EQ(call.textColor, QColor(Qt::black));
        EXPECT_EQ(call.bkColor, QColor(Qt::white));
        EXPECT_EQ(call.bkMode, BkMode::Opaque);
        EXPECT_EQ(call.charExtra, 0);
        // Unlike the device, the formatter keeps the imprint's height of -18 after the call.
        EXPECT_EQ(text.GetHeight(), -18);

        EXPECT_EQ(dc.GetFont(), font);
        EXPECT_EQ(dc.GetTextColor(), QColor(Qt::red));
        EXPECT_EQ(dc.GetBkColor(), QColor(Qt::blue));
        EXPECT_EQ(dc.GetBkMode(), BkMode::Transparent);
        EXPECT_EQ(dc.GetTextAlign(), TextAlign::Center);
    }
}

TEST(CFormatTextTest, ATextTooWideIsCutWithAnEllipsis)
{
    RecordingDC dc(MapMode::LoMetric);
    CFormatText text(dc);
    const QString ort = QString::fromUtf8("Brühl-Vochem, Gewerbegebiet Am Römerkanal");
    const QString ellipsis = QString::fromUtf8("…");
    // Fitting to exactly the full width must return the text unchanged, so the cut cases start one
    // unit below it.
    const int full = text.GetTextExtent(ort).width();
    EXPECT_EQ(text.Fitted(ort, full), ort);
    // For each narrower width the result must be a prefix of the text without a trailing blank,
    // followed by the ellipsis, and must measure no wider than the width given.
    for (const int width : {full - 1, full / 2, 40}) {
        SCOPED_TRACE(width);
        const QString cut = text.Fitted(ort, width);
        ASSERT_TRUE(cut.endsWith(ellipsis));
        EXPECT_TRUE(ort.startsWith(cut.chopped(1)));
        EXPECT_FALSE(cut.chopped(1).endsWith(u' ')) << "no blank before the ellipsis";
        EXPECT_LE(text.GetTextExtent(cut).width(), width);
    }
    // When even the ellipsis alone is wider than the room, the result is empty rather than a lone
    // ellipsis.
    EXPECT_EQ(text.Fitted(ort, 5), QString()) << "not even the ellipsis fits";
    // A place cut before its date keeps the date whole.
    const QString tail = QStringLiteral(", den 15.06.2024");
    // The room is half the place's width plus the whole tail, so the place is cut and the tail
    // follows the ellipsis unchanged.
    const QString ortDatum = text.FittedWithTail(ort, tail, full / 2 + text.GetTextExtent(tail).width());
    EXPECT_TRUE(ortDatum.endsWith(ellipsis + tail));
}

TEST(CFormatTextTest, TextsKeepToTheirBoxWhateverTheirAlignment)
{
    const QString lang = QStringLiteral("Landesbetrieb Straßenbau Nordrhein-Westfalen, Niederlassung Ville-Eifel");
    const QString mittel = QStringLiteral("Landesbetrieb Straßenbau");
    struct Case
    {
        int align;
        QString text;
        int x;
        int drawnAt;
        bool cut;
    };
    // The box is 200 to 800. A centred text keeps its middle at x while it
    // can, moves over to stay in the box, and is cut only when wider than it.
    const Case cases[] = {
        {TextAlign::Left, lang, 200, 200, true},      {TextAlign::Right, lang, 800, 800, true},
        {TextAlign::Center, lang, 400, -1, true},     {TextAlign::Center, mittel, 500, 500, false},
        {TextAlign::Center, mittel, 250, -1, false},
    };
    for (const Case& c : cases) {
        // The trace combines alignment and x, so a failing row can be told apart.
        SCOPED_TRACE(c.align * 1000 + c.x);
        RecordingDC dc(MapMode::LoMetric);
        CFormatText text(dc);
        text.SetAlign(c.align);
        text.TextOutInBox(c.text, c.x, -100, 200, 800);
        const RecordedCall& call = OnlyText(dc);
        // A drawnAt of -1 marks rows whose exact x is not fixed and where only a move to the right
        // is required.
        if (c.drawnAt >= 0)
            EXPECT_EQ(call.x, c.drawnAt);
        else
            EXPECT_GT(call.x, c.x) << "moved right into the box";
        EXPECT_EQ(call.text.endsWith(QString::fromUtf8("…")), c.cut);
        // For every alignment, cut or not, the recorded box must lie within 200 to 800.
        EXPECT_GE(call.box.left(), 200);
        EXPECT_LE(call.box.right(), 800);
    }
}

TEST(CFormatTextTest, ALineIsSetSmallerBeforeItIsCut)
{
    RecordingDC dc(MapMode::LoMetric);
    CFormatText text(dc);
    const QString line = QString::fromUtf8("Lorvent Prüf- und Ingenieurgesellschaft mbH");
    text.SetFontSize(20);
    // A second formatter on the same DC measures the line at 12 pt without changing the size of
    // the formatter under test.
    const int at12 = [&] {
        CFormatText probe(dc);
        probe.SetFontSize(12);
        return probe.GetTextExtent(line).width();
    }();
    // Room for 12 point: set in 12 point, whole.
    EXPECT_EQ(text.ShrinkToFit(line, at12, 8), line);
    EXPECT_EQ(text.GetFontSize(), 12);
    EXPECT_EQ(text.GetHeight(), -36);
    // Room for less than 8 point: 8 point, cut.
    text.SetFontSize(20);
    // 200 units is too narrow even at the smallest size of 8 pt, so the size stops at 8 and the
    // text is cut with an ellipsis to fit.
    const QString cut = text.ShrinkToFit(line, 200, 8);
    EXPECT_EQ(text.GetFontSize(), 8);
    EXPECT_TRUE(cut.endsWith(QString::fromUtf8("…")));
    EXPECT_LE(text.GetTextExtent(cut).width(), 200);
    // A size below the smallest is left as it is.
    text.SetFontSize(6);
    EXPECT_EQ(text.ShrinkToFit(QStringLiteral("kurz"), 1000, 8), QStringLiteral("kurz"));
    EXPECT_EQ(text.GetFontSize(), 6);
}

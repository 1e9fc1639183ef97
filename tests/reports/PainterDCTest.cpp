/*
 * Checks PainterDC, which paints report drawing calls with QPainter, against real raster images
 * and a PDF writer: bitmaps, text placement and rotation, clipping, lines, pens, mapping modes and
 * text extents. Most tests paint into a white page image, end the painter by leaving its scope,
 * and then inspect single pixels or the box around the dark ones. A few tests run on RecordingDC
 * to check behaviour it shares with PainterDC as a ReportDC: conversion to device pixels, and
 * selections that return whatever was in force.
 */
#include "reports/PainterDC.h"

#include "support/BmpBuilder.h"
#include "reports/CDib.h"
#include "reports/CFormatText.h"
#include "support/RecordingDC.h"
#include "support/ScriptedMessages.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

// A white page at 254 dpi: one 0.1 mm unit is one pixel.
QImage Page(int width = 400, int height = 300)
{
    // The page's y grows downward, so LoMetric's negative y values come out as positive pixel
    // rows, as the expected pixels in the tests show.
    QImage page(width, height, QImage::Format_RGB32);
    page.setDotsPerMeterX(10000);
    page.setDotsPerMeterY(10000);
    page.fill(Qt::white);
    return page;
}

bool IsDark(QRgb pixel)
{
    // Anything with a grey value below half counts as ink, so anti-aliased edges lighter than that
    // are ignored.
    return qGray(pixel) < 128;
}

// Bounding box of the dark pixels; empty when there are none.
QRect DarkBox(const QImage& page)
{
    // A null QRect united with a pixel gives that pixel, so the box starts from the first dark
    // pixel found.
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (IsDark(page.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

CDib ReadDib(const QByteArray& bytes)
{
    ScriptedMessages messages;
    // QBuffer needs a non-const array, so the bytes are copied first; messages raised while
    // reading go to the scripted messages above.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CDib dib;
    EXPECT_TRUE(dib.Read(buffer));
    return dib;
}

// 4 x 4 pixels: red top left, blue bottom right, green elsewhere.
QImage Corners()
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(0, 255, 0));
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(3, 3, qRgb(0, 0, 255));
    return picture;
}

} // namespace

TEST(PainterDCTest, BitmapsLandUprightAtTheirSize)
{
    // Both row orders of a BMP must come out the same way up.
    for (const bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
        const CDib dib = ReadDib(ColourBmp(Corners(), 24, topDown));
        QImage page = Page();
        {
            QPainter painter(&page);
            PainterDC dc(painter, MapMode::LoMetric);
            // The reports draw downward from the top with a negative height.
            ASSERT_TRUE(dib.Draw(dc, {40, -20}, {80, -80}));
        }
        // Each bitmap pixel covers 20 x 20 page pixels from (40, 20).
        EXPECT_EQ(page.pixel(45, 25), qRgb(255, 0, 0));
        EXPECT_EQ(page.pixel(115, 95), qRgb(0, 0, 255));
        EXPECT_EQ(page.pixel(70, 50), qRgb(0, 255, 0));
        EXPECT_EQ(page.pixel(38, 50), qRgb(255, 255, 255));
        EXPECT_EQ(page.pixel(122, 50), qRgb(255, 255, 255));
        EXPECT_EQ(page.pixel(70, 18), qRgb(255, 255, 255));
        EXPECT_EQ(page.pixel(70, 102), qRgb(255, 255, 255));
    }
}

TEST(PainterDCTest, AnEmptyBitmapDrawsNothing)
{
    const CDib empty;
    QImage page = Page();
    QPainter painter(&page);
    PainterDC dc(painter, MapMode::LoMetric);
    EXPECT_FALSE(empty.Draw(dc, {0, 0}, {10, -10}));
}

TEST(PainterDCTest, TextHangsFromItsTopReference)
{
    struct Case
    {
        int align;
        int x;
    };
    for (const Case c : {Case{TextAlign::Left, 100}, Case{TextAlign::Center, 200}, Case{TextAlign::Right, 300}}) {
        SCOPED_TRACE(c.align);
        QImage page = Page();
        QSize extent;
        {
            QPainter painter(&page);
            PainterDC dc(painter, MapMode::LoMetric);
            CFormatText text(dc);
            text.SetAlign(c.align);
            text.SetFontSize(20);
            text.TextOut(QStringLiteral("MMM"), c.x, -100);
            extent = text.GetTextExtent(QStringLiteral("MMM"));
        }
        const QRect box = DarkBox(page);
        ASSERT_FALSE(box.isEmpty());
        // The left edge expected for each alignment: x itself, x minus the full width, or x minus
        // half of it.
        const int left = c.align == TextAlign::Left ? c.x : c.align == TextAlign::Right ? c.x - extent.width()
                                                                                        : c.x - extent.width() / 2;
        // The glyphs lie inside the cell the extent describes, below y 100.
        EXPECT_GE(box.left(), left - 1);
        EXPECT_LE(box.right(), left + extent.width() + 1);
        EXPECT_GE(box.top(), 100);
        EXPECT_LE(box.bottom(), 100 + extent.height());
        // "M" fills most of the cell's width and stands on the base line.
        EXPECT_GT(box.width(), extent.width() * 8 / 10);
        EXPECT_GT(box.top(), 100 + 2);
    }
}

TEST(PainterDCTest, LinesAreNotMirrored)
{
    QImage page = Page();
    {
        QPainter painter(&page);
        PainterDC dc(painter, MapMode::LoMetric);
        dc.SelectPen({ReportPen::Style::Solid, 7, Qt::black});
        // y -40 in LoMetric lands on pixel row 40.
        dc.Line(50, -40, 350, -40);
    }
    const QRect box = DarkBox(page);
    EXPECT_NEAR(box.center().y(), 40, 1);
    EXPECT_GE(box.height(), 6);
    EXPECT_LE(box.height(), 9);
    // The left end sits about three pixels before x 50, half the width of the 7 pen, so the line
    // reaches past its start point.
    EXPECT_NEAR(box.left(), 47, 2);
}

TEST(PainterDCTest, HiMetricPlacesTheSameMillimetres)
{
    QImage page = Page();
    {
        QPainter painter(&page);
        PainterDC dc(painter, MapMode::HiMetric);
        dc.SelectPen({ReportPen::Style::Null, 0, Qt::black});
        dc.SelectBrush({false, Qt::black});
        // In HiMetric 1000 units are 10 mm, 100 pixels here; the null pen draws no outline, so
        // only the fill counts.
        dc.Rectangle({1000, -2000, 3000, -2500});
    }
    // QRect's corner points are inclusive: the fill covers 100 to 299 and 200 to 249, ending one
    // pixel before 300 and 250.
    EXPECT_EQ(DarkBox(page), QRect(QPoint(100, 200), QPoint(299, 249)));
}

TEST(PainterDCTest, ExtentsAgreeOnEveryDevice)
{
    const QStringList samples{QStringLiteral("Auftraggeber:"), QStringLiteral("Baumaßnahme: 12,34 m²"),
                              QStringLiteral("   Korvanex 2.6.18 Lorvent GmbH ")};
    // The screen page runs at 96 dpi and the PDF at 1200, while the recording DC runs at 300, so
    // any dependence of the measurement on resolution would show.
    QImage screen = Page();
    screen.setDotsPerMeterX(3780); // 96 dpi
    screen.setDotsPerMeterY(3780);
    QByteArray pdfBytes;
    QBuffer pdfBuffer(&pdfBytes);
    pdfBuffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&pdfBuffer);
    pdf.setResolution(1200);
    QPainter screenPainter(&screen);
    QPainter pdfPainter(&pdf);
    PainterDC onScreen(screenPainter, MapMode::LoMetric);
    PainterDC onPdf(pdfPainter, MapMode::LoMetric);
    RecordingDC recorded(MapMode::LoMetric, 300);
    for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
        for (ReportDC* dc : std::initializer_list<ReportDC*>{&onScreen, &onPdf, &recorded}) {
            CFormatText text(*dc);
            text.SetFaceName(QString::fromLatin1(face));
            text.SetWeightAndSize(700, 9);
            for (const QString& sample : samples) {
                CFormatText reference(recorded);
                reference.SetFaceName(QString::fromLatin1(face));
                reference.SetWeightAndSize(700, 9);
                // Every device must give the same extent as the recording reference, for each face
                // and sample, in bold 9 pt.
                EXPECT_EQ(text.GetTextExtent(sample), reference.GetTextExtent(sample)) << face;
            }
        }
    }
    // The three faces are different fonts.
    CFormatText arial(recorded);
    CFormatText courier(recorded);
    courier.SetFaceName(QStringLiteral("Courier New"));
    // The default face and the third face must measure differently, so the agreement above is not
    // met merely because all faces fall back to one font.
    EXPECT_NE(arial.GetTextExtent(samples[0]), courier.GetTextExtent(samples[0]));
    // The PDF painter is ended while the writer and buffer behind it are still alive.
    pdfPainter.end();
}

TEST(ReportDCTest, HimetricToDevicePixels)
{
    const RecordingDC dc(MapMode::Text, 600);
    // 2540 hundredths of a millimetre is an inch, 600 pixels; 127 is a twentieth of that, 30
    // pixels, and negative values convert symmetrically.
    EXPECT_EQ(dc.HimetricToDP({2540, 127}), QPoint(600, 30));
    EXPECT_EQ(dc.HimetricToDP({-2540, 0}), QPoint(-600, 0));
}

TEST(ReportDCTest, SelectionsReturnWhatWasInForce)
{
    RecordingDC dc(MapMode::LoMetric);
    const ReportPen thick{ReportPen::Style::Solid, 7, Qt::black};
    // Each Select returns the object in force before it, so selecting that object again undoes the
    // change.
    const ReportPen first = dc.SelectPen(thick);
    EXPECT_EQ(dc.SelectPen(first), thick);
    ReportFont bold;
    bold.weight = 700;
    const ReportFont font = dc.SelectFont(bold);
    EXPECT_EQ(dc.SelectFont(font), bold);
    const ReportBrush red{false, Qt::red};
    const ReportBrush brush = dc.SelectBrush(red);
    EXPECT_EQ(dc.SelectBrush(brush), red);
    // SetMapMode likewise returns the earlier mode.
    EXPECT_EQ(dc.SetMapMode(MapMode::HiMetric), MapMode::LoMetric);
    {
        // The saved state is put back when this object leaves scope, undoing the pen, alignment
        // and background mode set inside it.
        const ScopedDCState saved(dc);
        dc.SelectPen(thick);
        dc.SetTextAlign(TextAlign::Right);
        dc.SetBkMode(BkMode::Transparent);
    }
    EXPECT_EQ(dc.GetPen(), first);
    // Left alignment and an opaque background are the device's starting values.
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Left);
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque);
}

TEST(PainterDCTest, RotatedTextRunsUpward)
{
    QImage page = Page(400, 400);
    QSize extent;
    {
        QPainter painter(&page);
        PainterDC dc(painter, MapMode::LoMetric);
        ReportFont font;
        font.height = -60;
        font.escapement = 900; // a quarter turn counter-clockwise
        dc.SelectFont(font);
        dc.SetBkMode(BkMode::Transparent);
        dc.TextOut(200, -300, QStringLiteral("MMMM"));
        extent = dc.GetTextExtent(QStringLiteral("MMMM"));
    }
    const QRect box = DarkBox(page);
    ASSERT_FALSE(box.isEmpty());
    // The base line runs up from (200, 300); the cell lies to its right.
    EXPECT_GT(box.height(), box.width());
    EXPECT_GE(box.left(), 199);
    EXPECT_LE(box.right(), 200 + extent.height());
    EXPECT_LE(box.bottom(), 301);
    EXPECT_GE(box.top(), 300 - extent.width() - 1);
}

TEST(PainterDCTest, ClippedTextStaysInsideItsRectangle)
{
    QImage page = Page();
    {
        QPainter painter(&page);
        PainterDC dc(painter, MapMode::LoMetric);
        ReportFont font;
        font.height = -40;
        dc.SelectFont(font);
        // The reference point is the clip rectangle's top left, and the text is far wider than the
        // 70 by 20 rectangle.
        dc.TextOutClipped(50, -50, {50, -50, 120, -70}, QStringLiteral("Bemerkung, die nicht passt"));
    }
    const QRect box = DarkBox(page);
    ASSERT_FALSE(box.isEmpty());
    // All ink must lie within pixels 50 to 119 across and 50 to 69 down.
    EXPECT_GE(box.left(), 50);
    EXPECT_LE(box.right(), 119);
    EXPECT_GE(box.top(), 50);
    EXPECT_LE(box.bottom(), 69);
}

TEST(PainterDCTest, AnOpaqueTextClearsWhatIsBehindIt)
{
    QImage page = Page();
    // A black page shows where the opaque text background painted white.
    page.fill(Qt::black);
    {
        QPainter painter(&page);
        PainterDC dc(painter, MapMode::LoMetric);
        CFormatText text(dc);
        text.DrawImprint(20, -20, 0, 0);
    }
    // The imprint's cell is white around its letters: its leading blanks
    // leave a white run at the start of the cell.
    EXPECT_EQ(page.pixel(24, 25), qRgb(255, 255, 255));
    // Left of the reference x 20 the page stays black, so the white comes only from the text's
    // cell.
    EXPECT_EQ(page.pixel(10, 25), qRgb(0, 0, 0));
}

TEST(PainterDCTest, DottedLinesStayDottedInEveryMode)
{
    for (const MapMode mode : {MapMode::LoMetric, MapMode::HiMetric}) {
        QImage page = Page();
        {
            QPainter painter(&page);
            PainterDC dc(painter, mode);
            dc.SelectPen({ReportPen::Style::Dot, 1, Qt::black});
            // HiMetric coordinates are ten times the LoMetric ones, so the same line lands on the
            // same pixels in both modes.
            const int unit = mode == MapMode::HiMetric ? 10 : 1;
            dc.Line(50 * unit, -40 * unit, 350 * unit, -40 * unit);
        }
        int dark = 0;
        // Counts the ink pixels along row 40 over the line's 300 pixels.
        for (int x = 50; x < 350; ++x)
            dark += IsDark(page.pixel(x, 40)) ? 1 : 0;
        // A third of the line is dots, the rest gaps.
        EXPECT_GT(dark, 60);
        EXPECT_LT(dark, 160);
    }
}

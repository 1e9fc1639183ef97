#pragma once
// Writes report texts on one device: holds a font description (face,
// weight, size, angle, character spacing) and an alignment, and writes each
// text with a font made for that call, putting the device's font, alignment
// and spacing back afterwards. Sizes are given in points and turned into
// logical units of the device's mapping mode.
//
// On a device in the pixel mode (MapMode::Text) SetFontSize also makes the
// positions of TextOut and its variants count in 0.01 mm from the page's
// top left corner; they are turned into device pixels before the output.
// TextOutClipped, GetTextExtent and DrawImprint never convert: they work in
// the device's logical units.
//
// Usage: a report makes one object on the stack per drawing operation:
//     CFormatText text(dc);               // "Arial", 400, 10 pt, left
//     text.SetWeight(700).SetAlign(TextAlign::Center);
//     text.SetFontSize(12);
//     text.TextOut(QStringLiteral("Auftraggeber:"), x, y);

#include "reports/ReportTypes.h"

#include <QPoint>
#include <QSize>
#include <QString>

class ReportDC;

class CFormatText
{
public:
    // The imprint line at the foot of every printed page.
    static const QString kImprint;

    // Face "Arial", weight 400, 10 point, no angle, no spacing, left-aligned.
    // The device is the caller's and must outlive the object.
    explicit CFormatText(ReportDC& dc);

    // Font size in points: -points * 3 in 0.1 mm, -points * 36 in 0.01 mm,
    // device pixels of points * 36 hundredths of a millimetre in the pixel
    // mode (which also switches the position conversion on).
    void SetFontSize(int points);
    CFormatText& SetWeight(int weight);
    // TextAlign::Left, Right or Center.
    CFormatText& SetAlign(int align);
    // Extra space after every character, logical units.
    CFormatText& SetCharExtra(int extra);
    void SetFaceName(const QString& face);
    void SetWeightAndSize(int weight, int points);

    // The text at (x, y) with the object's font and alignment; (x, y) is the
    // top of the text at its aligned end.
    void TextOut(const QString& text, int x, int y);
    // The same, right-aligned whatever the alignment says.
    void TextOutRight(const QString& text, int x, int y);
    // Every "." and "," of the text in the user's decimal separator.
    void TextOutLocale(const QString& text, int x, int y);
    // The value with `decimals` decimals (FormatFixed) and the user's
    // decimal separator: 2.5 with 2 decimals writes "2,50" for a comma user.
    void TextOutNumber(int x, int y, double value, int decimals);
    // The text at (x, y), then, when the suffix is not empty, the suffix in
    // 8 point left-aligned at (x + (width + 1) / 2, y), which puts it behind a
    // centred text; the object is then left at 12 point, centred.
    void TextOutWithSuffix(int x, int y, const QString& suffix, const QString& text);
    // The text at the rectangle's left and top, cut off at its edges.
    void TextOutClipped(const QString& text, const ReportRect& rect);
    // A head text in up to three lines at (x, y1), (x, y2), (x, y3): a "+"
    // with more than three characters of its line before it ends a line (at
    // most two do); the first split switches to 7 point. The last line goes
    // to the last position reached; the object is left at 8 point.
    void TextOutSplitPlus(int x, int y1, int y2, int y3, const QString& text);
    // Width and height of the text with the object's font and spacing, in
    // logical units of the device.
    QSize GetTextExtent(const QString& text) const;

    // ---- texts kept in their boxes ----
    // The text whole when it is at most `width` wide (logical units of the
    // device), else cut at its end and closed with "…" so that it is; empty
    // when not even "…" fits.
    QString Fitted(const QString& text, int width) const;
    // head + tail, head cut with "…" so that the whole is at most `width`
    // wide: a long place before ", den " and its date keeps the date.
    QString FittedWithTail(const QString& head, const QString& tail, int width) const;
    // The text at (x, y) with the object's alignment, kept between left and
    // right: a left-aligned text is cut with "…" before right, a
    // right-aligned one after left; a centred one keeps its middle at x as
    // far as the box allows, moves over only to stay in it and is cut only
    // when it is wider than the whole box. Positions count as those of
    // TextOut.
    void TextOutInBox(const QString& text, int x, int y, int left, int right);
    // Lowers the size point by point from the current one, down to
    // minPoints, until the text is at most `width` wide (logical units);
    // returns the text as it then fits (cut with "…" if it is still too
    // wide). The object keeps the size found.
    QString ShrinkToFit(const QString& text, int width, int minPoints);
    // The size in points of the last SetFontSize.
    int GetFontSize() const { return m_nPoints; }

    // kImprint in "Courier New" bold, 6 point (the object keeps that size),
    // black on an opaque white background, at (x, y) unconverted.
    // alignment: 0 left, 2 right, anything else centred; angle in tenths of
    // a degree. The device's font, colours, background mode and alignment
    // are the same afterwards.
    void DrawImprint(int x, int y, int alignment, int angle);

    const QString& GetFaceName() const { return m_strFace; }
    int GetWeight() const { return m_nWeight; }
    int GetHeight() const { return m_nHeight; }
    int GetAlign() const { return m_nAlign; }
    int GetCharExtra() const { return m_nCharExtra; }
    bool IsToDevice() const { return m_bToDevice; }

private:
    ReportFont MakeFont() const;
    // A position as logical units of the device.
    QPoint ToDevice(int x, int y) const;
    void Output(const QString& text, int x, int y, int align);
    // The same at a position in logical units of the device.
    void OutputAt(const QString& text, QPoint at, int align);

    ReportDC& m_dc;
    QString m_strFace = QStringLiteral("Arial");
    int m_nCharExtra = 0;
    int m_nWeight = 400;
    int m_nHeight = 0;
    int m_nPoints = 10;
    int m_nAlign = TextAlign::Left;
    bool m_bToDevice = false;
};

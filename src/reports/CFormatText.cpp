/*
 * Draws and measures text on a ReportDC with one font held by the object: face, point size and
 * weight, plus alignment and character spacing. Each output or measuring call selects these into
 * the device, acts, and then restores the device's previous font, spacing and alignment. Sizes are
 * given in points and converted for the device's map mode. In the text mode, coordinates are also
 * converted from HIMETRIC to device units. Fitted, TextOutInBox and ShrinkToFit cut or shrink a
 * text to a width, ending with "…".
 */
#include "reports/CFormatText.h"

#include "core/model/CKonvert.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "reports/ReportDC.h"

#include <algorithm>

const QString CFormatText::kImprint = QStringLiteral("   Korvanex 2.6.18 Lorvent GmbH ");

CFormatText::CFormatText(ReportDC& dc)
    : m_dc(dc)
{
    SetFontSize(10);
}

// The size is kept in m_nPoints for ShrinkToFit's stepping. In Text mode, the size is converted
// through HIMETRIC to device units and every later coordinate is converted by ToDevice. In
// LoMetric and HiMetric, sizes and coordinates stay logical.
void CFormatText::SetFontSize(int points)
{
    m_nPoints = points;
    int size = points;
    switch (m_dc.GetMapMode()) {
    case MapMode::Text:
        CKonvert::PointsToHimetric(size);
        size = m_dc.HimetricToDP({0, size}).y();
        m_bToDevice = true;
        break;
    case MapMode::LoMetric:
        CKonvert::PointsToLometric(size);
        m_bToDevice = false;
        break;
    case MapMode::HiMetric:
        CKonvert::PointsToHimetric(size);
        m_bToDevice = false;
        break;
    }
    m_nHeight = -size;
}

CFormatText& CFormatText::SetWeight(int weight)
{
    m_nWeight = weight;
    return *this;
}

CFormatText& CFormatText::SetAlign(int align)
{
    m_nAlign = align;
    return *this;
}

CFormatText& CFormatText::SetCharExtra(int extra)
{
    m_nCharExtra = extra;
    return *this;
}

void CFormatText::SetFaceName(const QString& face)
{
    m_strFace = face;
}

void CFormatText::SetWeightAndSize(int weight, int points)
{
    m_nWeight = weight;
    SetFontSize(points);
}

ReportFont CFormatText::MakeFont() const
{
    ReportFont font;
    font.face = m_strFace;
    font.height = m_nHeight;
    font.weight = m_nWeight;
    return font;
}

QPoint CFormatText::ToDevice(int x, int y) const
{
    return m_bToDevice ? m_dc.HimetricToDP({x, y}) : QPoint(x, y);
}

void CFormatText::Output(const QString& text, int x, int y, int align)
{
    OutputAt(text, ToDevice(x, y), align);
}

// The device's settings are restored in reverse order of selection.
void CFormatText::OutputAt(const QString& text, QPoint at, int align)
{
    const ReportFont oldFont = m_dc.SelectFont(MakeFont());
    const int oldExtra = m_dc.SetTextCharacterExtra(m_nCharExtra);
    const int oldAlign = m_dc.SetTextAlign(align);
    m_dc.TextOut(at.x(), at.y(), text);
    m_dc.SetTextAlign(oldAlign);
    m_dc.SetTextCharacterExtra(oldExtra);
    m_dc.SelectFont(oldFont);
}

void CFormatText::TextOut(const QString& text, int x, int y)
{
    Output(text, x, y, m_nAlign);
}

void CFormatText::TextOutRight(const QString& text, int x, int y)
{
    Output(text, x, y, TextAlign::Right);
}

void CFormatText::TextOutLocale(const QString& text, int x, int y)
{
    TextOut(ToLocaleDecimalAll(text), x, y);
}

void CFormatText::TextOutNumber(int x, int y, double value, int decimals)
{
    TextOut(ToLocaleDecimal(FormatFixed(value, decimals)), x, y);
}

void CFormatText::TextOutWithSuffix(int x, int y, const QString& suffix, const QString& text)
{
    // After a suffix, the object is left at 12 point and centred, whatever it had before; without
    // a suffix, nothing changes. For example, a text 101 units wide puts the suffix 51 units right
    // of x.
    TextOut(text, x, y);
    if (suffix.isEmpty())
        return;
    // Half the width rounded up: the suffix starts where an odd-width text
    // ends, not half a unit inside it.
    const int width = GetTextExtent(text).width();
    SetFontSize(8);
    SetAlign(TextAlign::Left);
    TextOut(suffix, x + (width + 1) / 2, y);
    SetFontSize(12);
    SetAlign(TextAlign::Center);
}

void CFormatText::TextOutClipped(const QString& text, const ReportRect& rect)
{
    const ReportFont oldFont = m_dc.SelectFont(MakeFont());
    const int oldExtra = m_dc.SetTextCharacterExtra(m_nCharExtra);
    const int oldAlign = m_dc.SetTextAlign(m_nAlign);
    m_dc.TextOutClipped(rect.left, rect.top, rect, text);
    m_dc.SetTextAlign(oldAlign);
    m_dc.SetTextCharacterExtra(oldExtra);
    m_dc.SelectFont(oldFont);
}

// At most two "+" split, giving three lines, and each splitting "+" is dropped. The first split
// switches to 7 point before drawing, so "Binder+Deckschicht" puts both parts in 7 point on y1 and
// y2. Text without a split keeps its size on y1, and the object ends at 8 point.
void CFormatText::TextOutSplitPlus(int x, int y1, int y2, int y3, const QString& text)
{
    const int lines[] = {y1, y2, y3};
    int splits = 0;
    QString segment;
    for (const QChar c : text) {
        // A "+" splits only behind a word of more than three characters, so
        // short forms such as "DS+BS" stay on their line.
        if (c == u'+' && segment.size() > 3 && splits < 2) {
            if (splits == 0)
                SetFontSize(7);
            TextOut(segment, x, lines[splits]);
            ++splits;
            segment.clear();
            continue;
        }
        segment.append(c);
    }
    TextOut(segment, x, lines[splits]);
    SetFontSize(8);
}

QSize CFormatText::GetTextExtent(const QString& text) const
{
    const ReportFont oldFont = m_dc.SelectFont(MakeFont());
    const int oldExtra = m_dc.SetTextCharacterExtra(m_nCharExtra);
    const QSize extent = m_dc.GetTextExtent(text);
    m_dc.SetTextCharacterExtra(oldExtra);
    m_dc.SelectFont(oldFont);
    return extent;
}

// Binary search on the head length n in 0..size − 1 for the longest cut(n) that fits. cut(0) is
// the bare "…", so an empty string means not even that fits. Trailing spaces are removed so the
// "…" follows the last word.
QString CFormatText::Fitted(const QString& text, int width) const
{
    if (GetTextExtent(text).width() <= width)
        return text;
    static const QString ellipsis = QString::fromUtf8("…");
    const auto cut = [&](qsizetype n) {
        QString head = text.left(n);
        while (head.endsWith(u' '))
            head.chop(1);
        return head + ellipsis;
    };
    // The longest head that fits with its "…": widths grow with the head.
    qsizetype fits = -1;
    qsizetype low = 0;
    qsizetype high = text.size() - 1;
    while (low <= high) {
        const qsizetype mid = (low + high) / 2;
        if (GetTextExtent(cut(mid)).width() <= width) {
            fits = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return fits < 0 ? QString() : cut(fits);
}

QString CFormatText::FittedWithTail(const QString& head, const QString& tail, int width) const
{
    return Fitted(head, width - GetTextExtent(tail).width()) + tail;
}

// For a centred text, the centre x is clamped so the text stays within left..right. For example,
// with l = 100, r = 500 and a width of 120, x is kept in 160..440, so x = 120 moves to 160.
// Right-aligned text fits from left to x, left-aligned from x to right.
void CFormatText::TextOutInBox(const QString& text, int x, int y, int left, int right)
{
    QPoint at = ToDevice(x, y);
    const int l = ToDevice(left, y).x();
    const int r = ToDevice(right, y).x();
    QString fitted;
    if ((m_nAlign & TextAlign::Center) == TextAlign::Center) {
        fitted = Fitted(text, r - l);
        const int half = (GetTextExtent(fitted).width() + 1) / 2;
        at.setX(std::clamp(at.x(), l + half, std::max(l + half, r - half)));
    } else if (m_nAlign & TextAlign::Right) {
        fitted = Fitted(text, at.x() - l);
    } else {
        fitted = Fitted(text, r - at.x());
    }
    OutputAt(fitted, at, m_nAlign);
}

// Steps down one point at a time and leaves the object at the reduced size for later calls. For
// example, a 14 point line that first fits at 11 point stays at 11; if it is still too wide at
// minPoints, it is cut.
QString CFormatText::ShrinkToFit(const QString& text, int width, int minPoints)
{
    while (m_nPoints > minPoints && GetTextExtent(text).width() > width)
        SetFontSize(m_nPoints - 1);
    return Fitted(text, width);
}

// An alignment of 0 gives left, 2 gives right, and any other value gives centre. The fixed imprint
// text is drawn in bold Courier New on an opaque white background with escapement 3600 − angle, so
// angle 0 gives 3600. The object stays at 6 point afterwards.
void CFormatText::DrawImprint(int x, int y, int alignment, int angle)
{
    SetFontSize(6);
    const ScopedDCState saved(m_dc);
    m_dc.SetTextAlign(alignment == 0 ? TextAlign::Left : alignment == 2 ? TextAlign::Right : TextAlign::Center);
    m_dc.SetTextColor(Qt::black);
    m_dc.SetBkColor(Qt::white);
    m_dc.SetBkMode(BkMode::Opaque);
    ReportFont font;
    font.face = QStringLiteral("Courier New");
    font.height = m_nHeight;
    font.weight = 700;
    font.escapement = 3600 - angle;
    m_dc.SelectFont(font);
    m_dc.TextOut(x, y, kImprint);
}

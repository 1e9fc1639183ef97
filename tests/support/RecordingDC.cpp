/*
 * Each Do method that ReportDC calls to draw becomes one RecordedCall. Snapshot copies the current
 * device state, the method adds its own geometry, and the call is appended to m_calls. Texts and
 * images also get a page box: for texts, TextBox places the extent by the alignment. The query
 * methods scan m_calls in order, so earlier calls come first in their results.
 */
#include "RecordingDC.h"

#include <QRegularExpression>

namespace {

QRectF Normalized(const ReportRect& r)
{
    // normalized() swaps edges so the smaller y comes first whichever way the mode counts: top 100
    // and bottom 40 give y 40 and height 60.
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

} // namespace

// The one dpi serves as both the horizontal and the vertical resolution.
RecordingDC::RecordingDC(MapMode mode, qreal dpi)
    : ReportDC(mode, dpi, dpi)
{
}

// Only the state is filled here; the caller sets the fields of its own kind.
RecordedCall RecordingDC::Snapshot(RecordedCall::Kind kind) const
{
    RecordedCall call;
    call.kind = kind;
    call.pen = GetPen();
    call.brush = GetBrush();
    call.font = GetFont();
    call.align = GetTextAlign();
    call.textColor = GetTextColor();
    call.bkColor = GetBkColor();
    call.bkMode = GetBkMode();
    call.charExtra = GetTextCharacterExtra();
    return call;
}

void RecordingDC::DoPolyline(const std::vector<QPoint>& points)
{
    RecordedCall call = Snapshot(RecordedCall::Kind::Polyline);
    call.points = points;
    m_calls.push_back(std::move(call));
}

void RecordingDC::DoRectangle(const ReportRect& rect)
{
    RecordedCall call = Snapshot(RecordedCall::Kind::Rectangle);
    call.rect = rect;
    m_calls.push_back(std::move(call));
}

void RecordingDC::DoText(int x, int y, const QString& text, const ReportRect* clip)
{
    RecordedCall call = Snapshot(RecordedCall::Kind::Text);
    call.x = x;
    call.y = y;
    call.text = text;
    call.clipped = clip != nullptr;
    call.box = TextBox(x, y, text);
    if (clip) {
        call.rect = *clip;
        // The box is cut to the clip; a text wholly outside it gets an empty box.
        call.box = call.box.intersected(Normalized(*clip));
    }
    m_calls.push_back(std::move(call));
}

void RecordingDC::DoImage(const QImage& image, const ReportRect& dest)
{
    RecordedCall call = Snapshot(RecordedCall::Kind::Image);
    call.rect = dest;
    call.box = Normalized(dest);
    call.imageSize = image.size();
    // A null image has no pixel to read, so 0 is recorded.
    call.topLeftPixel = image.isNull() ? 0 : image.pixel(0, 0);
    call.imageKey = image.cacheKey();
    m_calls.push_back(std::move(call));
}

QRectF RecordingDC::TextBox(int x, int y, const QString& text) const
{
    const QSize extent = GetTextExtent(text);
    qreal left = x;
    // For a text 100 wide at x 500, centred gives left 450, right-aligned 400, and any other
    // alignment 500.
    if ((GetTextAlign() & TextAlign::Center) == TextAlign::Center)
        left = x - extent.width() / 2.0;
    else if (GetTextAlign() & TextAlign::Right)
        left = x - extent.width();
    // (x, y) is the top of the cell: y grows downward only in the pixel mode.
    const qreal top = GetMapMode() == MapMode::Text ? y : y - extent.height();
    return {left, top, static_cast<qreal>(extent.width()), static_cast<qreal>(extent.height())};
}

std::vector<RecordedCall> RecordingDC::OfKind(RecordedCall::Kind kind) const
{
    std::vector<RecordedCall> result;
    for (const RecordedCall& call : m_calls)
        if (call.kind == kind)
            result.push_back(call);
    return result;
}

QStringList RecordingDC::Texts() const
{
    QStringList texts;
    for (const RecordedCall& call : m_calls)
        if (call.kind == RecordedCall::Kind::Text)
            texts.append(call.text);
    return texts;
}

QStringList RecordingDC::Dates() const
{
    // The word boundaries and the 19 or 20 before the last two digits keep out "01.02.0010", whose
    // year starts with 00.
    static const QRegularExpression date(QStringLiteral("\\b\\d\\d\\.\\d\\d\\.(19|20)\\d\\d\\b"));
    QStringList dates;
    for (const QString& text : Texts())
        for (const QRegularExpressionMatch& match : date.globalMatch(text))
            dates << match.captured();
    return dates;
}

const RecordedCall* RecordingDC::FindText(const QString& text) const
{
    for (const RecordedCall& call : m_calls)
        if (call.kind == RecordedCall::Kind::Text && call.text == text)
            return &call;
    return nullptr;
}

int RecordingDC::CountText(const QString& text) const
{
    int count = 0;
    for (const RecordedCall& call : m_calls)
        if (call.kind == RecordedCall::Kind::Text && call.text == text)
            ++count;
    return count;
}

/*
 * Keeps each setting in a field and paints the label itself from those fields. Every setter stores
 * its value and calls Changed, which schedules a repaint. paintEvent then draws the background,
 * the text, the optional 3-D copy and the frame, in that order. A 500 ms timer toggles
 * m_bFlashState, which TextColour and PaintBackground read to flash the text or the background.
 * The font setters copy the current font, change one property and pass it to ApplyFont.
 */
#include "gui/controls/CLabel.h"

#include "core/platform/LinkOpener.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

CLabel::CLabel(QWidget* parent) : CLabel(QString(), parent) {}

CLabel::CLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), m_pTimer(new QTimer(this))
{
    // Half a second per phase, so one full flash cycle takes a second.
    m_pTimer->setInterval(500);
    connect(m_pTimer, &QTimer::timeout, this, &CLabel::OnTimer);
}

CLabel& CLabel::Changed()
{
    // A label without a background of its own lets the parent show through;
    // Qt repaints the parent beneath it with it.
    update();
    return *this;
}

CLabel& CLabel::ApplyFont(const QFont& font)
{
    setFont(font);
    return Changed();
}

CLabel& CLabel::SetBkColor(const QColor& colour, const QColor& second, bool gradient)
{
    m_crBack = colour;
    m_crGradient = second;
    m_bGradient = gradient;
    // A gradient leaves no solid brush, so flashing text then falls back to black in its off
    // phase.
    m_backBrush.reset();
    if (!gradient)
        m_backBrush = colour;
    return Changed();
}

CLabel& CLabel::SetTextColor(const QColor& colour)
{
    m_crText = colour;
    return Changed();
}

CLabel& CLabel::SetText(const QString& text)
{
    setText(text);
    return Changed();
}

CLabel& CLabel::SetFontBold(bool bold)
{
    QFont changed = font();
    changed.setWeight(bold ? QFont::Bold : QFont::Normal);
    return ApplyFont(changed);
}

CLabel& CLabel::SetFontName(const QString& family)
{
    QFont changed = font();
    changed.setFamily(family);
    return ApplyFont(changed);
}

CLabel& CLabel::SetFontUnderline(bool underline)
{
    QFont changed = font();
    changed.setUnderline(underline);
    return ApplyFont(changed);
}

CLabel& CLabel::SetFontItalic(bool italic)
{
    QFont changed = font();
    changed.setItalic(italic);
    return ApplyFont(changed);
}

CLabel& CLabel::SetFontSize(int points)
{
    QFont changed = font();
    // Sizes below 1 become 1, since setPointSize needs a positive size.
    changed.setPointSize(std::max(1, points));
    return ApplyFont(changed);
}

void CLabel::ApplyFrame()
{
    // Sunken wins over the border when both are set.
    if (m_bSunken)
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (m_bBorder)
        setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        setFrameStyle(QFrame::NoFrame);
}

CLabel& CLabel::SetSunken(bool sunken)
{
    m_bSunken = sunken;
    ApplyFrame();
    return Changed();
}

CLabel& CLabel::SetBorder(bool border)
{
    m_bBorder = border;
    ApplyFrame();
    return Changed();
}

CLabel& CLabel::SetTransparent(bool transparent)
{
    m_bTransparent = transparent;
    return Changed();
}

void CLabel::Flash(bool on, FlashType type)
{
    // Stopping first restarts the phase, with the text or background shown normally, whatever
    // flashed before.
    m_pTimer->stop();
    m_bFlashState = false;
    // Turning flashing off clears the type, whatever type was passed.
    m_nFlashType = on ? type : NoFlash;
    if (on)
        m_pTimer->start();
    Changed();
}

CLabel& CLabel::FlashText(bool on)
{
    Flash(on, FlashTextType);
    return *this;
}

CLabel& CLabel::FlashBackground(bool on)
{
    Flash(on, FlashBackgroundType);
    return *this;
}

CLabel& CLabel::SetWebLink(bool on, bool notify)
{
    // Web and mail links share one type field, so turning either off also ends the other.
    m_nLinkType = on ? WebLink : NoLink;
    m_bNotifyParent = notify;
    return *this;
}

CLabel& CLabel::SetMailLink(bool on, bool notify)
{
    m_nLinkType = on ? MailLink : NoLink;
    m_bNotifyParent = notify;
    return *this;
}

CLabel& CLabel::SetLinkCursor(const QCursor& cursor)
{
    setCursor(cursor);
    return *this;
}

CLabel& CLabel::SetLinkTarget(const QString& target)
{
    m_strLink = target;
    return *this;
}

CLabel& CLabel::Set3DText(bool on, bool toBottomRight)
{
    m_b3DText = on;
    m_b3DToBottomRight = toBottomRight;
    return Changed();
}

CLabel& CLabel::SetTextAngle(int degrees, bool rotation)
{
    m_nAngle = degrees;
    m_bRotation = rotation;
    return Changed();
}

CLabel& CLabel::Set3DHighlightColor(const QColor& colour)
{
    m_cr3DHighlight = colour;
    return Changed();
}

CLabel& CLabel::SetLogFont(const QFont& font)
{
    return ApplyFont(font);
}

void CLabel::OnTimer()
{
    m_bFlashState = !m_bFlashState;
    update();
}

void CLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_nLinkType != NoLink) {
        // With notify set, the link is not opened and the signal alone reports the click.
        if (m_bNotifyParent)
            emit Clicked();
        else if (m_nLinkType == WebLink)
            OpenLink(m_strLink.isEmpty() ? text() : m_strLink);
        else
            OpenLink(QStringLiteral("mailto:") + text());
    }
    QLabel::mousePressEvent(event);
}

QColor CLabel::TextColour() const
{
    // Flashing text vanishes into its own background in one phase.
    if (m_nFlashType == FlashTextType && !m_bFlashState)
        return m_backBrush.value_or(QColor(Qt::black));
    return m_crText.value_or(palette().color(QPalette::WindowText));
}

void CLabel::PaintGradient(QPainter& painter, const QRect& area) const
{
    const int width = area.width();
    // At most 100 bands, and fewer on a label narrower than 100 pixels, so each band is at least
    // one pixel wide.
    const int bands = std::min(100, width);
    if (bands <= 0)
        return;
    // Integer division leaves the remainder to the last band; e.g. 250 pixels give bands of 2 and
    // a last band of 52.
    const int bandWidth = width / bands;
    // With one band, bands - 1 would divide by zero, so steps is at least 1.
    const int steps = std::max(1, bands - 1);
    // Channels in 1/256 units, so the bands between the two colours are even
    // and the last band is exactly the second colour.
    const int from[3] = {m_crBack.red(), m_crBack.green(), m_crBack.blue()};
    const int to[3] = {m_crGradient.red(), m_crGradient.green(), m_crGradient.blue()};
    for (int band = 0; band < bands; ++band) {
        int channel[3];
        for (int c = 0; c < 3; ++c)
            channel[c] = (from[c] * 256 + (to[c] - from[c]) * 256 * band / steps) / 256;
        const int left = area.left() + band * bandWidth;
        const int right = band == bands - 1 ? area.right() + 1 : left + bandWidth;
        painter.fillRect(QRect(left, area.top(), right - left, area.height()),
                         QColor(channel[0], channel[1], channel[2]));
    }
}

void CLabel::PaintBackground(QPainter& painter, const QRect& area) const
{
    if (m_bGradient)
        PaintGradient(painter, area);
    else
        painter.fillRect(area, m_backBrush.value_or(palette().color(QPalette::Window)));
    if (m_nFlashType == FlashBackgroundType && m_bFlashState) {
        painter.save();
        // Difference with white inverts each pixel, so the flash phase shows the background's
        // complement.
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(area, Qt::white);
        painter.restore();
    }
}

void CLabel::PaintText(QPainter& painter, const QRect& area, const QColor& colour) const
{
    painter.setPen(colour);
    if (m_bRotation) {
        // One line through the centre, turned about it; alignment and
        // wrapping do not apply.
        painter.save();
        painter.translate(area.center());
        painter.rotate(-m_nAngle);
        // The text starts half its width left of the centre, so it is centred along its turned
        // baseline.
        const qreal width = painter.fontMetrics().horizontalAdvance(text());
        painter.drawText(QPointF(-width / 2, 0), text());
        painter.restore();
        return;
    }
    // Without rotation, the label's own alignment, wrapping and tab expansion carry over into
    // drawText.
    int flags = static_cast<int>(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (text().contains(QLatin1Char('\t')))
        flags |= Qt::TextExpandTabs;
    painter.drawText(area, flags, text());
}

void CLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // A transparent label draws nothing beneath the text, so whatever the parent painted stays
    // visible.
    if (!m_bTransparent)
        PaintBackground(painter, area);
    painter.setFont(font());
    PaintText(painter, area, TextColour());
    // The 3-D copy is drawn after the main text and so lies on top of it; rotated text gets no
    // copy.
    if (m_b3DText && !m_bRotation) {
        const int offset = m_b3DToBottomRight ? 1 : -1;
        PaintText(painter, area.translated(offset, offset), m_cr3DHighlight);
    }
    // The frame is drawn last, over the background.
    drawFrame(&painter);
}

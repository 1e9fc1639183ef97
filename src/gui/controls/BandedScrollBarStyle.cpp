#include "gui/controls/BandedScrollBarStyle.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// Device pixels per unit of the painter's device.
qreal PixelRatio(const QPainter& painter)
{
    return painter.device() ? std::max<qreal>(painter.device()->devicePixelRatio(), 1.0) : 1.0;
}

} // namespace

BandedScrollBarStyle::BandedScrollBarStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void BandedScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const
{
    const QRect area = option->rect;
    // Every other control, and scroll bars too low for Qt to split, as the
    // style paints them.
    if (control != CC_ScrollBar || area.height() * PixelRatio(*painter) < kSplitRows) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal pixelRatio = PixelRatio(*painter);
    const int bandRows = std::max(1, static_cast<int>(std::floor(kBandRows / pixelRatio)));
    // Each band painted into an image of its own: the style turns clipping
    // off for some parts, and an image's edges still bound them.
    QImage band(QSize(area.width(), bandRows) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(pixelRatio);
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        bandPainter.translate(-area.left(), -top);
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        bandPainter.end();
        const int rows = std::min(bandRows, area.bottom() + 1 - top);
        painter->drawImage(QRectF(area.left(), top, area.width(), rows), band,
                           QRectF(0, 0, area.width() * pixelRatio, rows * pixelRatio));
    }
}

#include "gui/controls/BandedScrollBarStyle.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

BandedScrollBarStyle::BandedScrollBarStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void BandedScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const
{
    const QRect area = option->rect;
    const qreal pixelRatio = painter->device() ? std::max<qreal>(painter->device()->devicePixelRatio(), 1.0) : 1.0;
    const int bandRows = std::max(1, static_cast<int>(std::floor(kBandRows / pixelRatio)));
    if (control != CC_ScrollBar || area.height() * pixelRatio < kSplitRows) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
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

/*
 * Paints the program picture into a pixmap of the given size. A sky gradient fills it first, then
 * four wavy layer bands from 45 percent of the height down to the bottom. A gauge across the upper
 * three bands, the name in the sky area and a frame come last. Every coordinate, pen width and
 * font size scales with the size, so any size gives the same layout.
 */
#include "gui/controls/ProgramPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

struct Layer
{
    double thickness; // share of the section's height
    QColor colour;
};

} // namespace

QPixmap ProgramPicture(const QSize& size)
{
    QPixmap picture(size);
    const double w = size.width();
    const double h = size.height();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h * 0.45);
    sky.setColorAt(0, QColor(196, 220, 240));
    sky.setColorAt(1, QColor(236, 244, 250));
    // The gradient rectangle covers the whole pixmap, so no pixel keeps the pixmap's unset
    // contents.
    painter.fillRect(QRectF(0, 0, w, h), sky);

    // Surface, binder and base course, then the foundation, each a band
    // slightly wavy at its top like a cut through a real pavement.
    const Layer layers[] = {{0.10, QColor(52, 52, 56)},
                            {0.12, QColor(86, 86, 92)},
                            {0.16, QColor(126, 120, 112)},
                            {0.17, QColor(176, 150, 110)}};
    double top = h * 0.45;
    for (const Layer& layer : layers) {
        QPainterPath band;
        band.moveTo(0, top);
        for (int x = 0; x <= 8; ++x)
            band.lineTo(w * x / 8.0, top + ((x % 2) ? 0.6 : -0.6));
        band.lineTo(w, h);
        band.lineTo(0, h);
        band.closeSubpath();
        painter.fillPath(band, layer.colour);
        // Shares add up from 0.45 to 0.55, 0.67, 0.83 and 1.00 of h. Each band runs to the bottom
        // edge and the next paints over its lower part, so the last band's share only reaches the
        // edge.
        top += h * layer.thickness;
    }

    // The gauge: a measured thickness from the surface down to base course 1.
    const double gaugeX = w * 0.8;
    const double gaugeTop = h * 0.45;
    // 0.10 + 0.12 + 0.16 = 0.38, so the gauge ends at the top of the fourth band.
    const double gaugeBottom = h * (0.45 + 0.38);
    // The pen is w/80 wide but at least 1.5 pixels, e.g. 4 at a width of 320.
    painter.setPen(QPen(QColor(230, 160, 20), std::max(1.5, w / 80)));
    painter.drawLine(QPointF(gaugeX, gaugeTop), QPointF(gaugeX, gaugeBottom));
    for (const double y : {gaugeTop, gaugeBottom})
        painter.drawLine(QPointF(gaugeX - w * 0.04, y), QPointF(gaugeX + w * 0.04, y));

    QFont name(QStringLiteral("Liberation Sans"));
    name.setBold(true);
    // Example: a height of 100 gives 26 pixels; at least 8.
    name.setPixelSize(std::max(8, static_cast<int>(h * 0.26)));
    painter.setFont(name);
    painter.setPen(QColor(20, 60, 110));
    painter.drawText(QRectF(w * 0.05, 0, w * 0.9, h * 0.45), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Korvanex"));
    painter.setPen(QColor(90, 90, 90));
    // The half-pixel offset keeps the one-pixel frame on the outermost pixels.
    painter.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return picture;
}

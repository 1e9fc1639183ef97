#pragma once
// Dialog units of a widget's font, which the view forms are laid out in:
// a quarter of the average character width across, an eighth of the line
// height down.

#include <QFontMetricsF>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cmath>

class Dlu
{
public:
    explicit Dlu(const QWidget* widget)
    {
        const QFontMetricsF metrics(widget->font());
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        m_x = metrics.horizontalAdvance(letters) / letters.size() / 4.0;
        m_y = metrics.height() / 8.0;
    }
    int X(int units) const { return static_cast<int>(std::lround(units * m_x)); }
    int Y(int units) const { return static_cast<int>(std::lround(units * m_y)); }
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }

private:
    qreal m_x = 0;
    qreal m_y = 0;
};

/*
 * Chooses each toolbar command's icon: a theme icon when the theme has that name, else a Qt
 * standard icon or a picture drawn here. Drawn pictures come from a Painting function run on
 * transparent pixmaps at five sizes, and QIcon picks the closest one. The two party editors, the
 * evaluation and the two calculation commands always get their drawn badge or chart; commands
 * outside the switch get an empty icon.
 */
#include "app/ToolBarIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

#include <functional>

namespace {

using Painting = std::function<void(QPainter&, qreal size)>;

// An icon drawn at the sizes toolbars and menus use.
QIcon Drawn(const Painting& paint)
{
    QIcon icon;
    // Each size is painted on its own, so lines stay sharp instead of being scaled from one
    // bitmap.
    for (const int size : {16, 22, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, size);
        // Painting ends before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A rounded badge in a colour with a short white text.
Painting Badge(const QString& text, const QColor& colour)
{
    return [text, colour](QPainter& painter, qreal size) {
        // The box sits 4% in from the left and 12% down, and it spans 92% by 76%; at 16 px that is
        // about 0.64, 1.92, 14.72 by 12.16.
        const QRectF box(size * 0.04, size * 0.12, size * 0.92, size * 0.76);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(box, size * 0.16, size * 0.16);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        // The text is 46% of the icon size, at least 7 px: 16 px gives 7 and 48 px gives 22.
        font.setPixelSize(std::max(7, static_cast<int>(size * 0.46)));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
    };
}

// A bar chart: the evaluation.
void Chart(QPainter& painter, qreal size)
{
    // Coordinates are in sixteenths of the icon, so one drawing serves every size.
    const qreal unit = size / 16;
    // The pen is never thinner than one pixel, so the baseline still shows at 16 px.
    painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, unit)));
    painter.drawLine(QPointF(unit * 1.5, unit * 14.5), QPointF(unit * 14.5, unit * 14.5));
    const qreal heights[] = {6, 11, 8, 12};
    const QColor colours[] = {QColor(70, 130, 200), QColor(40, 100, 170), QColor(70, 130, 200),
                              QColor(200, 80, 60)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(colours[i]);
        // Bars are 2.4 units wide, 3.2 apart and stand on y = 14; the second, 11 high, spans x 5.2
        // to 7.6 and y 3 to 14.
        painter.drawRect(QRectF(unit * (2 + 3.2 * i), unit * (14 - heights[i]), unit * 2.4, unit * heights[i]));
    }
}

// Two sheets of paper, one over the other: copying.
void Copy(QPainter& painter, qreal size)
{
    const qreal unit = size / 16;
    painter.setPen(QPen(QColor(70, 70, 70), std::max(1.0, unit * 0.8)));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRect(QRectF(unit * 1.5, unit * 1.5, unit * 8.5, unit * 10));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(unit * 6, unit * 4.5, unit * 8.5, unit * 10));
    // Three text lines on the front sheet, which is drawn last and so covers the back sheet.
    for (const qreal y : {7.0, 9.5, 12.0})
        painter.drawLine(QPointF(unit * 7.5, unit * y), QPointF(unit * 13, unit * y));
}

QIcon Themed(const char* name, const QIcon& fallback)
{
    // fromTheme returns the fallback when the current theme has no icon of that name.
    return QIcon::fromTheme(QString::fromLatin1(name), fallback);
}

} // namespace

QIcon CommandIcon(CommandId id, const QStyle& style)
{
    switch (id) {
    case CommandId::Save:
        return Themed("document-save", style.standardIcon(QStyle::SP_DialogSaveButton));
    case CommandId::PrintPreview:
        return Themed("document-print-preview", style.standardIcon(QStyle::SP_FileDialogContentsView));
    case CommandId::Zwischenablage:
        return Themed("edit-copy", Drawn(Copy));
    case CommandId::About:
        return Themed("help-about", style.standardIcon(QStyle::SP_MessageBoxQuestion));
    // The theme has no pictures of these; two alike would not tell them apart.
    case CommandId::EditAuftraggeber:
        return Drawn(Badge(QStringLiteral("AG"), QColor(30, 110, 60)));
    case CommandId::EditAuftragnehmer:
        return Drawn(Badge(QStringLiteral("AN"), QColor(30, 80, 150)));
    case CommandId::ShowAuswertung:
        return Drawn(Chart);
    case CommandId::Abzugsberechnung:
        return Drawn(Badge(QStringLiteral("−€"), QColor(170, 40, 40)));
    case CommandId::Ausgleichsberechnung:
        return Drawn(Badge(QStringLiteral("±"), QColor(150, 100, 20)));
    default:
        return QIcon();
    }
}

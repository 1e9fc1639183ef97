/*
 * Builds the toolbar's command icons: the theme's icon where it has one, else the style's standard
 * icon or a picture painted by one of the drawing functions below. A drawn icon wraps its drawing
 * function in an icon engine that paints it on request at a square side, keeps one picture per
 * side and mode, and derives each mode other than normal from the normal picture at that side
 * through the style. Each drawing function works in fractions of the side it is given, so one
 * function serves every size.
 */
#include "gui/app/ToolBarIcons.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace {

using Painting = std::function<void(QPainter&, qreal size)>;

// An icon drawn at each size when it is first asked for: a start draws the
// toolbar's size only, a menu's size follows when the menu first opens.
class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(Painting paint)
        : m_paint(std::move(paint))
    {
    }

    // Asks for the picture in device pixels and marks it with the device's ratio, so it covers the
    // logical rectangle sharply: a 16 by 16 rectangle at ratio 2 draws and caches a 32-pixel
    // picture.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap picture = scaledPixmap(rect.size() * scale, mode, state, scale);
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // At ratio 1 the requested size is already in device pixels.
        return scaledPixmap(size, mode, state, 1);
    }

    // size is in device pixels already.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal) override
    {
        // A non-square request takes its shorter side, so 24 by 16 gives a 16-pixel picture; a
        // side of zero or less returns a null pixmap and caches nothing.
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        // The key ignores the state, so on and off share one picture; operator[] inserts a null
        // pixmap on first use, and null marks an entry not yet drawn.
        QPixmap& picture = m_pictures[{side, mode}];
        if (picture.isNull())
            picture = mode == QIcon::Normal ? Draw(side) : Generated(mode, pixmap(size, QIcon::Normal, QIcon::Off));
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        // Matches the square picture scaledPixmap returns for the same request.
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // Only the sizes reported to callers; any other side is still drawn when asked for.
        return {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

    // The icon counts as non-null even before any picture has been drawn.
    bool isNull() override { return false; }

    // The copy gets the drawing function but an empty cache, so it draws its pictures anew.
    QIconEngine* clone() const override { return new DrawnIconEngine(m_paint); }

private:
    QPixmap Draw(int side) const
    {
        QPixmap picture(side, side);
        // A transparent background leaves everything outside the painted shapes clear.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The side is passed as the size that every drawing function scales by.
        m_paint(painter, side);
        return picture;
    }

    // A disabled or selected button's picture, made by the style as for
    // every other icon.
    static QPixmap Generated(QIcon::Mode mode, const QPixmap& normal)
    {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        // Where the style gives no picture, the normal one is shown for that mode as well.
        return generated.isNull() ? normal : generated;
    }

    Painting m_paint;
    std::map<std::pair<int, QIcon::Mode>, QPixmap> m_pictures;
};

QIcon Drawn(Painting paint)
{
    // The icon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(std::move(paint)));
}

// A rounded badge in a colour with a short white text.
Painting Badge(const QString& text, const QColor& colour)
{
    // Text and colour are captured by value, so the painting stays valid after this call returns.
    return [text, colour](QPainter& painter, qreal size) {
        // At size 16 the box starts at 0.64, 1.92 and is 14.72 by 12.16, with a corner radius of
        // 2.56.
        const QRectF box(size * 0.04, size * 0.12, size * 0.92, size * 0.76);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(box, size * 0.16, size * 0.16);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        // The text is 46 percent of the size but never under 7 pixels: 16 gives 7, 48 gives 22.
        font.setPixelSize(std::max(7, static_cast<int>(size * 0.46)));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, text);
    };
}

// A bar chart: the evaluation.
void Chart(QPainter& painter, qreal size)
{
    // The picture is laid out on a 16 by 16 grid; at size 16 one unit is one pixel.
    const qreal unit = size / 16;
    // The pen stays at least one pixel wide at small sizes.
    painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, unit)));
    painter.drawLine(QPointF(unit * 1.5, unit * 14.5), QPointF(unit * 14.5, unit * 14.5));
    const qreal heights[] = {6, 11, 8, 12};
    const QColor colours[] = {QColor(70, 130, 200), QColor(40, 100, 170), QColor(70, 130, 200),
                              QColor(200, 80, 60)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(colours[i]);
        // Bars start at 2, 5.2, 8.4 and 11.6 units and are 2.4 wide, so the last one ends at 14,
        // inside the axis that runs to 14.5; all bars stand on 14, so heights 6, 11, 8 and 12 give
        // tops at 8, 3, 6 and 2.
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
    // The white front sheet is drawn second, so it covers the lower right of the grey one; the
    // three lines lie on it.
    painter.drawRect(QRectF(unit * 6, unit * 4.5, unit * 8.5, unit * 10));
    for (const qreal y : {7.0, 9.5, 12.0})
        painter.drawLine(QPointF(unit * 7.5, unit * y), QPointF(unit * 13, unit * y));
}

// The theme's icon; the fallback is made only where the theme has none,
// since the style's icons read every size of their picture files at once.
QIcon Themed(const char* name, const std::function<QIcon()>& fallback)
{
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(name));
    // A theme icon that reports no sizes counts as missing too; the fallback is called only in
    // that case.
    return themed.isNull() || themed.availableSizes().isEmpty() ? fallback() : themed;
}

} // namespace

QIcon CommandIcon(CommandId id, const QStyle& style)
{
    switch (id) {
    case CommandId::Save:
        // The lambda uses the style by reference, and Themed calls it before CommandIcon returns.
        return Themed("document-save", [&style] { return style.standardIcon(QStyle::SP_DialogSaveButton); });
    case CommandId::PrintPreview:
        return Themed("document-print-preview",
                      [&style] { return style.standardIcon(QStyle::SP_FileDialogContentsView); });
    case CommandId::Zwischenablage:
        return Themed("edit-copy", [] { return Drawn(Copy); });
    case CommandId::About:
        return Themed("help-about", [&style] { return style.standardIcon(QStyle::SP_MessageBoxQuestion); });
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
    // Every other command gets a null icon.
    default:
        return QIcon();
    }
}

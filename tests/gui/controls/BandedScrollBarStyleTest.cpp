#include "gui/controls/BandedScrollBarStyle.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A scroll bar that hands out its style option, every part painted as its
// paint event asks.
class ScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;
    QStyleOptionSlider Option() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        return option;
    }
};

// The scroll bar painted by `style` at `pixelRatio` device pixels a unit.
QImage Painted(const QStyle& style, const ScrollBar& bar, qreal pixelRatio)
{
    QImage image(bar.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    const QStyleOptionSlider option = bar.Option();
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
    return image;
}

struct Case
{
    Qt::Orientation orientation;
    QSize size;
    int value;
    qreal pixelRatio;
};

} // namespace

TEST(BandedScrollBarStyle, PaintsEveryPixelAsTheStyleItWraps)
{
    const Case cases[] = {
        {Qt::Vertical, {16, 613}, 0, 1.0},     // tall: bands, the last one short
        {Qt::Vertical, {16, 613}, 5000, 1.0},  // the slider across a band's edge
        {Qt::Vertical, {16, 613}, 10000, 2.0}, // bands of device rows
        {Qt::Vertical, {16, 100}, 300, 1.0},   // just high enough for bands
        {Qt::Vertical, {16, 40}, 300, 1.0},    // painted whole
        {Qt::Horizontal, {900, 16}, 7000, 1.0},
    };
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const BandedScrollBarStyle banded(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Case& c : cases) {
        ScrollBar bar(c.orientation);
        bar.setRange(0, 10000);
        bar.setPageStep(400);
        bar.setValue(c.value);
        bar.resize(c.size);
        const QImage expected = Painted(*fusion, bar, c.pixelRatio);
        const QImage actual = Painted(banded, bar, c.pixelRatio);
        EXPECT_EQ(actual, expected) << c.size.width() << "x" << c.size.height() << " at " << c.value
                                    << ", ratio " << c.pixelRatio;
    }
}

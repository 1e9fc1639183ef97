#pragma once

#include <QProxyStyle>

// The application's style with its scroll bars painted in bands of at most
// 64 device rows, each into a small image of its own that is then drawn in
// its place; every pixel comes out as the style paints it.
//
// Qt's raster engine hands every fill of 96 rows or more that is not a
// plain colour (the gradients and lines of a scroll bar's groove) to its
// thread pool and waits for it. On a virtual machine, waking those threads
// costs more than the fill: the evaluation view's two scroll bars took
// 0.8 ms to paint, in bands 0.2.
class BandedScrollBarStyle : public QProxyStyle
{
public:
    // Qt splits a fill of this many device rows or more.
    static constexpr int kSplitRows = 96;
    // Bands under that height.
    static constexpr int kBandRows = 64;

    // Over the style the application would use (its -style option, else
    // the desktop's).
    BandedScrollBarStyle() = default;
    // Over `base`, which it then owns.
    explicit BandedScrollBarStyle(QStyle* base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

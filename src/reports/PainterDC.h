#pragma once
// A report device on a QPainter: printer, PDF writer, image or widget. It
// maps logical units to the painter's device coordinates itself and paints
// with an untransformed painter, so pages come out upright, never mirrored.
// Logical (0, 0) is the painter's origin (the top left corner of the
// printable area on a printer).

#include "reports/ReportDC.h"

#include <QPointF>
#include <QRectF>

class QPainter;

class PainterDC : public ReportDC
{
public:
    // The resolution is the painter's device's. The painter must be active
    // for as long as the device is drawn on; its pen and brush are set by
    // every drawing call, its clip and transform are left as they were. A
    // painter that clips (a window repainting part of a page) gives the
    // device its clip box.
    PainterDC(QPainter& painter, MapMode mode);

protected:
    void DoPolyline(const std::vector<QPoint>& points) override;
    void DoRectangle(const ReportRect& rect) override;
    void DoText(int x, int y, const QString& text, const ReportRect* clip) override;
    void DoImage(const QImage& image, const ReportRect& dest) override;

private:
    QPointF ToDevice(int x, int y) const;
    QPoint ToLogical(QPointF device) const;
    QRectF ToDevice(const ReportRect& rect) const;
    void ApplyPen();

    QPainter& m_painter;
};

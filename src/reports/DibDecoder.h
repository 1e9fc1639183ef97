#pragma once
// Turns the checked image data of a .bmp file into an upright QImage: 1, 4
// and 8 bits through the colour table, 16 and 32 bits with the default or
// the file's colour masks, 24 bits, and run-length encoded 4 and 8 bits.
// A colour index beyond the table or a run outside the image refuses the
// whole image rather than drawing what is not there.

#include "reports/DibHeader.h"

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QRgb>

#include <array>

// masks: red, green and blue masks of a bit-field image (else unused).
// bits holds header.imageSize bytes. False (image untouched) on refusal.
bool DecodeDib(const DibHeader& header, const QList<QRgb>& colorTable,
               const std::array<quint32, 3>& masks, QByteArrayView bits, QImage& image);

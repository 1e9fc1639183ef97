#pragma once
// Texts of measured values and layer thicknesses: how a value is shown in
// the sheet grid and how a typed cell is read.

#include "core/model/Dezimal.h"

#include <QString>
#include <QStringView>

// One decimal for a value above 0 (read as the decimal it stands for, so a
// stored 4.45 shows "4.5"), "#" for a missing value (exactly -1), and the empty text
// for 0 (not measured) and any other negative value.
QString FormatThickness(double value);

// A measured value or a layer thickness as the grid and the evaluation read
// it: measured values keep their stored digits and are read as the
// hundredth nearest to the binary value, a tie away from zero (the figures
// of the fields are read by Dezimal::AusWert instead).
Dezimal GemessenerWert(double value);

// The figure FormatThickness shows for a value above 0, for checks that must
// agree with what the grid shows: GemessenerWert rounded half away from
// zero to one decimal (a stored 999.95 is 1000.0).
Dezimal ShownThickness(double value);

// The value of a typed grid cell: "#" is missing (-1); any other text is read
// as a number with "," or "." as decimal point (unreadable text reads as 0),
// cut to one decimal without rounding (4,59 gives 4.5), and a negative value
// becomes 0. A non-empty text sets `entered`; an empty one leaves it as it is.
float ParseMesswert(QStringView text, bool& entered);

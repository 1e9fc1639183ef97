#pragma once
// The date under a signed sheet (evaluation, billing thicknesses,
// measurement sheet).

#include <QString>

// "dd.MM.yyyy" of a stored date in local time; empty for 0, the date nobody
// entered, so the line is left to be filled in by hand instead of showing
// a day no one chose.
QString EingetragenesDatum(qint64 seconds);

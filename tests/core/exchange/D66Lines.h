#pragma once
// Builds levelling file lines in the fixed columns, values given in
// millimetres and written as metres with three decimals.

#include "core/model/NumberText.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct D66Punkt
{
    int lageMm;
    int hoeheMm;
};

inline QString D66Metres(int mm, int width)
{
    return FormatFixed(mm / 1000.0, 3).rightJustified(width, u' ');
}

inline QString D66Zeile(int code, int stationMm, const std::vector<D66Punkt>& punkte,
                        int satzart = 66)
{
    QString line = QString::number(satzart).rightJustified(7, u' ')
                   + QString::number(code).rightJustified(2, u' ') + D66Metres(stationMm, 9)
                   + QStringLiteral("  ");
    for (const D66Punkt& p : punkte)
        line += D66Metres(p.lageMm, 8) + D66Metres(p.hoeheMm, 7);
    return line;
}

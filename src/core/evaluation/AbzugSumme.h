#pragma once
// Running sum of deduction amounts: the amounts as they are printed, each
// rounded to the cent, added exactly. A checker adding the printed rows gets
// the printed sum.

#include "core/model/Dezimal.h"

#include <QString>

class AbzugSumme
{
public:
    void Add(const Dezimal& betrag);
    const Dezimal& Value() const { return m_Summe; }
    // The sum with two decimals, empty when it reads 0.
    QString Text() const;

private:
    Dezimal m_Summe;
};

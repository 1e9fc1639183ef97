#pragma once
// Running sum of deduction amounts the way the result page and the report add
// them: each amount is written "%.2f", read back and narrowed to single
// precision before it is added to a double. The cent figure of a long list
// depends on that narrowing.

#include <QString>

class AbzugSumme
{
public:
    void Add(double betrag);
    double Value() const { return m_dSumme; }
    // "%.2f" of the sum, empty when it reads 0.
    QString Text() const;

private:
    double m_dSumme = 0.0;
};

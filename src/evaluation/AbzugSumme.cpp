/*
 * Adds each deduction amount rounded to two decimals through its text form, summing as float.
 */
#include "evaluation/AbzugSumme.h"

#include "evaluation/AbzugBetrag.h"
#include "model/NumberText.h"

void AbzugSumme::Add(double betrag)
{
    m_dSumme += static_cast<float>(ParseLeadingDouble(FormatFixed(betrag, 2)));
}

QString AbzugSumme::Text() const
{
    return BetragText(m_dSumme);
}

#include "core/evaluation/AbzugSumme.h"

#include "core/evaluation/AbzugBetrag.h"
#include "core/model/NumberText.h"

void AbzugSumme::Add(double betrag)
{
    // The amount as its text shows it (BetragText), narrowed to a single.
    m_dSumme += static_cast<float>(ParseLeadingDouble(FormatFixedDecimal(betrag, 2)));
}

QString AbzugSumme::Text() const
{
    return BetragText(m_dSumme);
}

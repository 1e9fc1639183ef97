/*
 * The deduction amount formula over exact decimals, and the money texts that hide amounts reading
 * zero cents.
 */
#include "core/evaluation/AbzugBetrag.h"

std::optional<Dezimal> AbzugBetrag(const Dezimal& unterschreitung, const Dezimal& sd, const Dezimal& ep,
                                   const Dezimal& flaeche)
{
    if (!sd.IsPositiv())
        return std::nullopt;
    // Multiplying everything before the division keeps the single rounding, to two places, at the
    // very end.
    return Dezimal::Quotient(unterschreitung * Dezimal(375, 2) * ep * flaeche, sd, 2);
}

QString BetragText(const Dezimal& betrag)
{
    const Dezimal cent = betrag.Gerundet(2);
    return cent.IsNull() ? QString() : cent.Text();
}

QString BetragText(const std::optional<Dezimal>& betrag)
{
    return betrag ? BetragText(*betrag) : QString();
}

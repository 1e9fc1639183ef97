#include "core/evaluation/Messwert.h"

#include "core/model/Dezimal.h"
#include "core/model/NumberText.h"

#include <cmath>
#include <limits>

QString FormatThickness(double value)
{
    if (value > 0.0)
        return ShownThickness(value).Text();
    if (value == -1.0)
        return QStringLiteral("#");
    return {};
}

Dezimal GemessenerWert(double value)
{
    unsigned long long hundertstel = 0;
    if (std::isfinite(value) && RoundToUnits(std::fabs(value), 2, hundertstel)) {
        const auto n = static_cast<long long>(hundertstel);
        return Dezimal(std::signbit(value) ? -n : n, 2);
    }
    // From 2^52 hundredths on (far beyond any measured value) the value is
    // read as any stored figure.
    return Dezimal::AusWert(value, 2);
}

Dezimal ShownThickness(double value)
{
    return GemessenerWert(value).Gerundet(1);
}

float ParseMesswert(QStringView text, bool& entered)
{
    if (!text.isEmpty())
        entered = true;
    if (text == u"#")
        return -1.0f;
    // A number too large for the stored single would become infinite and
    // spread through every sum; it counts as unreadable.
    const double gelesen = ParseLeadingDouble(text);
    if (!(gelesen > 0.0) || gelesen > static_cast<double>(std::numeric_limits<float>::max()))
        return 0.0f;
    // Cut as the digits are typed: 0.7 stays 0.7, 4.59 becomes 4.5.
    const Dezimal cut = Dezimal::AusText(text).Abgeschnitten(1);
    if (!cut.IsPositiv())
        return 0.0f;
    return static_cast<float>(cut.Wert());
}

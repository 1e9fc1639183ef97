#include "core/evaluation/Messwert.h"

#include "core/model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

QString FormatThickness(double value)
{
    if (value > 0.0)
        return FormatFixedDecimal(value, 1);
    if (value == -1.0)
        return QStringLiteral("#");
    return {};
}

float ParseMesswert(QStringView text, bool& entered)
{
    if (!text.isEmpty())
        entered = true;
    if (text == u"#")
        return -1.0f;
    double tenths = ParseLeadingDouble(text) * 10.0;
    // A typed 0.7 is 6.99999... tenths in binary; it must stay 0.7, so a
    // product within rounding noise of a whole number counts as that number.
    const double whole = std::round(tenths);
    if (std::fabs(tenths - whole) <= 1e-9 * std::max(1.0, std::fabs(tenths)))
        tenths = whole;
    const double cut = std::trunc(tenths) / 10.0;
    // A number too large for the stored single would become infinite and
    // spread through every sum; it counts as unreadable.
    if (!(cut > 0.0) || cut > static_cast<double>(std::numeric_limits<float>::max()))
        return 0.0f;
    return static_cast<float>(cut);
}

/*
 * Sorts a value cell's text into an Art case, testing in this order: empty, "#", not a number,
 * negative, too large, and finally a number cut to one decimal. Only the "#" and number cases set
 * wert.
 */
#include "core/sheet/MesswertZelle.h"

#include "core/model/Dezimal.h"
#include "core/model/Eingabezahl.h"
#include "core/model/NumberText.h"

#include <optional>

MesswertZelle MesswertZelle::Lies(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    MesswertZelle zelle;
    if (trimmed.isEmpty())
        return zelle;
    if (trimmed == u"#") {
        zelle.art = Art::Fehlt;
        zelle.wert = -1.0f;
        return zelle;
    }
    const std::optional<double> zahl = ParseNumber(trimmed);
    if (!zahl) {
        zelle.art = Art::KeineZahl;
        return zelle;
    }
    // "-0" is 0, which the cell shows empty.
    if (*zahl < 0.0) {
        zelle.art = Art::Negativ;
        return zelle;
    }
    // Cut as the digits are typed: 0,7 stays 0,7, 4,59 becomes 4,5.
    const Dezimal cut = Dezimal::AusText(trimmed).Abgeschnitten(1);
    // Both the parsed and the cut number must lie below the limit; the negated comparison also
    // rejects NaN.
    if (!(*zahl < kDickeGrenze) || !(cut.Wert() < kDickeGrenze)) {
        zelle.art = Art::ZuGross;
        return zelle;
    }
    zelle.art = Art::Zahl;
    // A cut value that is not positive, such as 0,0, is stored as 0.
    zelle.wert = cut.IsPositiv() ? static_cast<float>(cut.Wert()) : 0.0f;
    return zelle;
}

/*
 * Keeps the Baulos size as a radio type plus an optional area and decides from them whether the
 * Baulos is large. A given area is compared as the one-decimal figure its field shows, not as the
 * stored double.
 */
#include "core/model/CBaulos.h"

#include "core/model/Eingabezahl.h"

namespace {

const Dezimal kGrenzeM2(6000, 0);

// A typed area as its field keeps it; the double column holds every such figure.
Eingabezahl LeseM2(const QString& text)
{
    // A refusal names the field by this text, and kBaulosflaeche bounds the figure.
    return LeseDezimal(text, QString::fromUtf8("Größe der Baulose (m²)"), kBaulosflaeche, CBaulos::kStellen);
}

} // namespace

Dezimal CBaulos::GetM2() const
{
    return GespeicherteZahl(BaulosM2, kStellen);
}

bool CBaulos::IsGrossesBaulos() const
{
    return IsAreaGiven() ? GetM2() > kGrenzeM2 : GrossesBaulos;
}

int CBaulos::GetRadioIndex() const
{
    if (IsAreaGiven())
        return 2;
    return GrossesBaulos ? 1 : 0;
}

QString CBaulos::GetM2Text() const
{
    const Dezimal m2 = GetM2();
    return m2.IsPositiv() ? m2.Text() : QString();
}

void CBaulos::SetFromRadio(int radioIndex, double area)
{
    BaulosM2 = area;
    // Radio indices 0, 1 and 2 become types 1, 2 and 3; any negative index gives type 0.
    BaulosTyp = static_cast<int16_t>(radioIndex < 0 ? 0 : radioIndex + 1);
    // For example, radio 2 with 6000.04 shows 6000.0, which is not above the limit, so the Baulos
    // is not large.
    GrossesBaulos = IsAreaGiven() ? GetM2() > kGrenzeM2 : radioIndex == 1;
}

bool CBaulos::SetFromRadio(int radioIndex, const QString& areaText, QString& meldung)
{
    Dezimal area;
    if (!areaText.isEmpty()) {
        const Eingabezahl gelesen = LeseM2(areaText);
        if (!gelesen.Gelesen()) {
            meldung = gelesen.meldung;
            return false;
        }
        // The area is the exact figure read; an empty text keeps it at 0.
        area = gelesen.genau;
    }
    SetFromRadio(radioIndex, area.Wert());
    return true;
}

QString CBaulos::M2FeldText(const QString& areaText)
{
    return ZahlFeldText(areaText, kBaulosflaeche, kStellen, true);
}

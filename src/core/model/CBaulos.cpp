#include "core/model/CBaulos.h"

#include "core/model/Eingabezahl.h"
#include "core/model/StringHelpers.h"

namespace {
constexpr float kGrenzeM2 = 6000.0f;
}

int CBaulos::GetRadioIndex() const
{
    if (IsAreaGiven())
        return 2;
    return GrossesBaulos ? 1 : 0;
}

QString CBaulos::GetM2Text() const
{
    return FormatPositive(BaulosM2, 1);
}

void CBaulos::SetFromRadio(int radioIndex, double area)
{
    BaulosM2 = area;
    BaulosTyp = static_cast<int16_t>(radioIndex < 0 ? 0 : radioIndex + 1);
    GrossesBaulos = IsAreaGiven() ? area > kGrenzeM2 : radioIndex == 1;
}

bool CBaulos::SetFromRadio(int radioIndex, const QString& areaText, QString& meldung)
{
    double area = 0;
    if (!areaText.isEmpty()) {
        // The file writes it with one decimal.
        const Eingabezahl gelesen =
            LeseSpaltenzahl(areaText, QString::fromUtf8("Größe der Baulose (m²)"), kBaulosflaeche, 1);
        if (!gelesen.Gelesen()) {
            meldung = gelesen.meldung;
            return false;
        }
        area = gelesen.wert;
    }
    SetFromRadio(radioIndex, area);
    return true;
}

#include "core/model/Eingabezahl.h"

#include "core/model/CKonvert.h"
#include "core/model/NumberText.h"

#include <cmath>
#include <optional>

namespace {

Eingabezahl Gelesen(double wert)
{
    Eingabezahl zahl;
    zahl.fehler = Eingabezahl::Fehler::Keiner;
    zahl.wert = wert;
    return zahl;
}

Eingabezahl Abgelehnt(Eingabezahl::Fehler fehler, const QString& meldung)
{
    Eingabezahl zahl;
    zahl.fehler = fehler;
    zahl.meldung = meldung;
    return zahl;
}

} // namespace

QString KeineZahlMeldung(const QString& feld)
{
    return QString::fromUtf8("Das Eingabefeld \"%1\" enthält keine gültige Zahl!\n").arg(feld);
}

Eingabezahl LeseZahl(const QString& text, const QString& feld, const Zahlbereich& bereich)
{
    const std::optional<double> wert = ParseNumber(text);
    // A number a single cannot hold is none for a field that stores one.
    if (!wert || std::fabs(*wert) > static_cast<double>(std::numeric_limits<float>::max()))
        return Abgelehnt(Eingabezahl::Fehler::KeineZahl, KeineZahlMeldung(feld));
    if (!bereich.Enthaelt(*wert))
        return Abgelehnt(Eingabezahl::Fehler::Bereich,
                         QString::fromUtf8("Der Wert im Eingabefeld \"%1\" muss %2 sein!\n")
                             .arg(feld, QString::fromUtf8(bereich.text)));
    return Gelesen(*wert);
}

Eingabezahl LeseStation(const QString& text, const QString& feld)
{
    QString clean = text;
    CKonvert::CleanNumber(clean);
    const std::optional<double> wert = ParseNumber(clean);
    if (!wert)
        return Abgelehnt(
            Eingabezahl::Fehler::KeineZahl,
            QString::fromUtf8("Das Eingabefeld \"%1\" enthält keine gültige Station!\n").arg(feld));
    if (!(std::fabs(*wert) < kStationGrenze))
        return Abgelehnt(Eingabezahl::Fehler::Bereich,
                         QString::fromUtf8("Stationswerte müssen kleiner als 10.000 km sein!"));
    return Gelesen(*wert);
}

#pragma once
// Numbers typed into the fields of the dialogs, the editors and the sheet,
// read strictly: the whole text is one number ("," or "." as the decimal
// point) that its field can hold. Anything else is refused with a message
// that names the field; nothing typed is read as 0 or cut to a limit.

#include <QString>

#include <limits>

// Stations (km) and profile numbers lie below this in magnitude.
inline constexpr double kStationGrenze = 10000.0;
// Layer thicknesses and measured values (cm) lie below this.
inline constexpr double kDickeGrenze = 1000.0;

// The values a field may hold; by default every value of a single.
struct Zahlbereich
{
    double kleinster = -static_cast<double>(std::numeric_limits<float>::max());
    double groesster = static_cast<double>(std::numeric_limits<float>::max());
    bool groessterErlaubt = true; // false: the values lie below `groesster`
    // How the refusal states the range ("kleiner als 1.000 cm").
    const char* text = "";

    bool Enthaelt(double wert) const
    {
        return wert >= kleinster && (groessterErlaubt ? wert <= groesster : wert < groesster);
    }
};

// A percentage: 0 to 100.
inline constexpr Zahlbereich kProzent{0.0, 100.0, true, "zwischen 0 und 100 %"};
// A layer thickness as a target: below 1,000 cm (0 or less means none).
inline constexpr Zahlbereich kSolldicke{-static_cast<double>(std::numeric_limits<float>::max()),
                                        kDickeGrenze, false, "kleiner als 1.000 cm"};

struct Eingabezahl
{
    enum class Fehler { Keiner, KeineZahl, Bereich };

    Fehler fehler = Fehler::KeineZahl;
    double wert = 0;
    QString meldung; // the refusal naming the field; empty when read

    bool Gelesen() const { return fehler == Fehler::Keiner; }
};

// "Das Eingabefeld "<feld>" enthält keine gültige Zahl!"
QString KeineZahlMeldung(const QString& feld);

// The number of a field; outside the range the refusal states the range.
Eingabezahl LeseZahl(const QString& text, const QString& feld, const Zahlbereich& bereich = {});

// A typed station: "," and "+" read as the decimal point, two digits behind
// it are metres (12+34 is 12 km 34 m), as every station entry reads it.
// Refused when it is no number ("... enthält keine gültige Station!") or
// lies 10,000 km or more from 0
// ("Stationswerte müssen kleiner als 10.000 km sein!").
Eingabezahl LeseStation(const QString& text, const QString& feld);

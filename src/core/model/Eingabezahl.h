#pragma once
// Numbers typed into the fields of the dialogs, the editors and the sheet,
// read strictly: the whole text is one number ("," or "." as the decimal
// point) that its field can hold. Anything else is refused with a message
// that names the field; nothing typed is read as 0 or cut to a limit.

#include "core/model/Dezimal.h"

#include <QString>

#include <limits>
#include <variant>
#include <vector>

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
// A layer thickness that is none when 0: 0 to below 1,000 cm.
inline constexpr Zahlbereich kSchichtdicke{0.0, kDickeGrenze, false,
                                           "mindestens 0 und kleiner als 1.000 cm"};
// A roughness depth (mm): 0 to below 100.
inline constexpr Zahlbereich kRautiefe{0.0, 100.0, false, "mindestens 0 und kleiner als 100 mm"};
// An area (m²): 0 to below 10,000,000, the lot and the areas of the
// deduction alike.
inline constexpr Zahlbereich kFlaeche{0.0, 10000000.0, false,
                                      "mindestens 0 und kleiner als 10.000.000 m²"};
// The area of a contract section (m²).
inline constexpr Zahlbereich kBaulosflaeche = kFlaeche;
// A price: 0 (none) or more.
inline constexpr Zahlbereich kNichtNegativ{0.0, static_cast<double>(std::numeric_limits<float>::max()),
                                           true, "mindestens 0"};

struct Eingabezahl
{
    enum class Fehler { Keiner, KeineZahl, Bereich };

    Fehler fehler = Fehler::KeineZahl;
    double wert = 0;
    Dezimal genau; // the figure exactly as typed (LeseDezimal only)
    QString meldung; // the refusal naming the field; empty when read

    bool Gelesen() const { return fehler == Fehler::Keiner; }
};

// "Das Eingabefeld "<feld>" enthält keine gültige Zahl!"
QString KeineZahlMeldung(const QString& feld);

// The number of a field; outside the range the refusal states the range.
Eingabezahl LeseZahl(const QString& text, const QString& feld, const Zahlbereich& bereich = {});

// A typed station: "," and "+" read as the decimal point, two digits behind
// it are metres (12+34 is 12 km 34 m), as every station entry reads it. A
// station field keeps whole metres: more digits are rounded once, half away
// from zero, and the station is that figure (genau, three digits). Refused
// when it is no number ("... enthält keine gültige Station!") or its figure
// lies 10,000 km or more from 0, which it would show as "10000 + 000"
// (naming the field: "Der Wert im Eingabefeld ... muss kleiner als 10.000 km
// sein!"; without a name "Stationswerte müssen kleiner als 10.000 km sein!").
// With profile numbers the field keeps whole profiles: the text is read as
// a number and anything but a whole one is refused (LeseGanzzahl).
Eingabezahl LeseStation(const QString& text, const QString& feld, bool profilNr = false);

// A field that keeps whole numbers (a spacing in metres, a profile number):
// read as LeseZahl reads it, and refused as well when the number is not
// whole ("Das Eingabefeld ... enthält keine ganze Zahl!"); 12,7 is never
// read as 12 or 13, nor 1.234 as 1. A whole number in another notation
// ("1e3") is that number.
Eingabezahl LeseGanzzahl(const QString& text, const QString& feld, const Zahlbereich& bereich);

// A figure shown with `stellen` digits (a price, an area, a thickness), read
// exactly as typed: the decimal of the text rounded half away from zero to
// its digits ("12,345" is 12.35), never through its nearest binary value.
// Refused like LeseZahl; the range is tested on the rounded figure, and a
// figure too large to keep its digits exactly is no number.
Eingabezahl LeseDezimal(const QString& text, const QString& feld, const Zahlbereich& bereich,
                        int stellen);

// LeseDezimal for a figure its column stores as a single, or as a double
// (`doppelt`): a figure the column would not give back with its digits is
// no number. What a form takes of a figure (TakeZahlfelder), and what the
// archive import takes of the digits a file holds.
Eingabezahl LeseSpaltenzahl(const QString& text, const QString& feld, const Zahlbereich& bereich, int stellen,
                            bool doppelt);

// How a figure field shows what was typed once it is left: a figure the
// field holds with its `stellen` digits, a blank text empty, and anything
// else as typed, for the store to refuse by name. `nurPositiv`: a field
// where 0 or less is none shows such a figure (also 0,04 kept as 0.0) empty.
QString ZahlFeldText(const QString& text, const Zahlbereich& bereich, int stellen,
                     bool nurPositiv = false);

// The figure a field with `stellen` digits holds of a stored value
// (Dezimal::AusWert: the shortest decimal the single or double stands for,
// rounded once, half away from zero, to the field's digits). A value stored
// with more digits than its field shows (an older file's tolerance 1.150) is
// this one figure (1.2) wherever it is shown, computed with, printed or
// written, as typing it would be.
Dezimal GespeicherteZahl(double wert, int stellen);

// A typed figure of a form and the column it goes to, for TakeZahlfelder:
// a single, or a double for figures a single cannot hold (areas, prices).
struct Zahlfeld
{
    QString name; // as the refusal names the field
    QString text;
    Zahlbereich bereich;
    std::variant<float*, double*> spalte;
};

// Reads figures with two digits in order (LeseDezimal; a blank text reads
// as 0) and writes them into their columns, all or none. A figure its
// column would not give back as typed is no number. The first refusal
// is shown through the message seam and that field's index returned,
// nothing written; -1 when every field was taken.
int TakeZahlfelder(const std::vector<Zahlfeld>& felder);

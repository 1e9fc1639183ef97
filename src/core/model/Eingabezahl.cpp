/*
 * Reads typed field texts in stages, each step returning an Eingabezahl that holds either the
 * value or a refusal message naming the field. LeseZahl parses with ParseNumber and tests the
 * range on that double. LeseDezimal and LeseGanzzahl first pass LeseZahl with the default range,
 * then read the same text again as an exact Dezimal, round it and test the range on the rounded
 * figure. LeseSpaltenzahl also demands that the target float or double column gives the figure
 * back. TakeZahlfelder reads every field before it writes any, so a refusal leaves all columns
 * untouched.
 */
#include "core/model/Eingabezahl.h"

#include "core/model/CKonvert.h"
#include "core/model/NumberText.h"
#include "core/platform/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

Eingabezahl Gelesen(double wert)
{
    // The default Fehler is KeineZahl, so only this helper marks a result as read; genau stays 0
    // unless the caller sets it.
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

QString BereichMeldung(const QString& feld, const Zahlbereich& bereich)
{
    return QString::fromUtf8("Der Wert im Eingabefeld \"%1\" muss %2 sein!\n")
        .arg(feld, QString::fromUtf8(bereich.text));
}

// A decimal holds magnitudes below 10^kMaxZiffern units of its last digit.
bool HaeltDezimal(double wert, int stellen)
{
    // With 2 digits the magnitude must stay below 10^35, the exact decimal's bound at that scale.
    return std::fabs(wert) < std::pow(10.0, Dezimal::kMaxZiffern - stellen);
}

// The figure as its column holds it.
float Spaltenwert(float*, const Dezimal& zahl)
{
    return static_cast<float>(zahl.Wert());
}

// The unused pointer only picks the overload that matches the column type in TakeZahlfelder's
// visit.
double Spaltenwert(double*, const Dezimal& zahl)
{
    return zahl.Wert();
}

// Whether the column gives the figure back, read as the decimal it stands
// for with its digits. Every decimal of up to 15 digits (6 in a single)
// does: no other decimal of as few digits has the same nearest binary.
bool HaeltSpalte(bool doppelt, const Dezimal& zahl, int stellen)
{
    // Below 10^15 units (double) or 10^6 units (single) the figure is accepted without conversion.
    // Beyond that it is converted to the column type and read back with AusWert at the same
    // digits, then compared by value.
    const long long grenze = doppelt ? 1000000000000000LL : 1000000LL;
    const long long einheiten = zahl.InEinheiten(stellen);
    if (einheiten > -grenze && einheiten < grenze)
        return true;
    const double wert = doppelt ? zahl.Wert() : static_cast<float>(zahl.Wert());
    return Dezimal::AusWert(wert, stellen) == zahl;
}

Dezimal Betrag(const Dezimal& zahl)
{
    return zahl < Dezimal() ? -zahl : zahl;
}

QString KeineGanzzahlMeldung(const QString& feld)
{
    return QString::fromUtf8("Das Eingabefeld \"%1\" enthält keine ganze Zahl!\n").arg(feld);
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
        return Abgelehnt(Eingabezahl::Fehler::Bereich, BereichMeldung(feld, bereich));
    return Gelesen(*wert);
}

Eingabezahl LeseStation(const QString& text, const QString& feld, bool profilNr)
{
    QString clean = text;
    if (!profilNr)
        CKonvert::CleanNumber(clean);
    const std::optional<double> wert = ParseNumber(clean);
    // AusTextGeprueft stops at the first character that does not fit, so it is tried only once
    // ParseNumber has accepted the text.
    const std::optional<Dezimal> exakt =
        wert ? Dezimal::AusTextGeprueft(clean) : std::optional<Dezimal>();
    if (!exakt)
        return Abgelehnt(
            Eingabezahl::Fehler::KeineZahl,
            QString::fromUtf8("Das Eingabefeld \"%1\" enthält keine gültige Station!\n").arg(feld));
    // Whole metres, or whole profiles: 9999,9996 is 10000 + 000 as shown.
    const Dezimal station = exakt->Gerundet(profilNr ? 0 : 3);
    if (!(Betrag(station) < Dezimal(static_cast<long long>(kStationGrenze), 0)))
        return Abgelehnt(Eingabezahl::Fehler::Bereich,
                         feld.isEmpty()
                             ? QString::fromUtf8("Stationswerte müssen kleiner als 10.000 km sein!")
                             : QString::fromUtf8("Der Wert im Eingabefeld \"%1\" muss kleiner als "
                                                 "10.000 km sein!\n")
                                   .arg(feld));
    // A profile number whose rounding changed it, such as 12.7 becoming 13, was not whole.
    if (profilNr && !(station == *exakt))
        return Abgelehnt(Eingabezahl::Fehler::KeineZahl, KeineGanzzahlMeldung(feld));
    Eingabezahl gelesen = Gelesen(station.Wert());
    gelesen.genau = station;
    return gelesen;
}

Eingabezahl LeseGanzzahl(const QString& text, const QString& feld, const Zahlbereich& bereich)
{
    // The default range allows any single; the field's own range is tested later on the exact
    // value.
    const Eingabezahl zahl = LeseZahl(text, feld);
    if (!zahl.Gelesen())
        return zahl;
    const std::optional<Dezimal> exakt = Dezimal::AusTextGeprueft(text);
    if (!exakt || !HaeltDezimal(zahl.wert, 0))
        return Abgelehnt(Eingabezahl::Fehler::KeineZahl, KeineZahlMeldung(feld));
    // The comparison is by value, so "12,0" and "1e3" pass while "12,7" fails.
    if (!(exakt->Gerundet(0) == *exakt))
        return Abgelehnt(Eingabezahl::Fehler::KeineZahl, KeineGanzzahlMeldung(feld));
    if (!bereich.Enthaelt(exakt->Wert()))
        return Abgelehnt(Eingabezahl::Fehler::Bereich, BereichMeldung(feld, bereich));
    Eingabezahl gelesen = Gelesen(exakt->Wert());
    gelesen.genau = exakt->Gerundet(0);
    return gelesen;
}

Eingabezahl LeseDezimal(const QString& text, const QString& feld, const Zahlbereich& bereich,
                        int stellen)
{
    stellen = std::clamp(stellen, 0, Dezimal::kMaxStellen);
    const Eingabezahl zahl = LeseZahl(text, feld);
    if (!zahl.Gelesen())
        return zahl;
    // The text's own value, never a number the type could not hold in its
    // place.
    const std::optional<Dezimal> exakt = Dezimal::AusTextGeprueft(text);
    if (!exakt || !HaeltDezimal(zahl.wert, stellen))
        return Abgelehnt(Eingabezahl::Fehler::KeineZahl, KeineZahlMeldung(feld));
    // "999,999" is 1000.00 as the field keeps it: the range sees that.
    const Dezimal genau = exakt->Gerundet(stellen);
    if (!bereich.Enthaelt(genau.Wert()))
        return Abgelehnt(Eingabezahl::Fehler::Bereich, BereichMeldung(feld, bereich));
    // The stored double comes from the rounded figure, not from ParseNumber's value of the text.
    Eingabezahl gelesen = Gelesen(genau.Wert());
    gelesen.genau = genau;
    return gelesen;
}

Eingabezahl LeseSpaltenzahl(const QString& text, const QString& feld, const Zahlbereich& bereich, int stellen,
                            bool doppelt)
{
    const Eingabezahl zahl = LeseDezimal(text, feld, bereich, stellen);
    // Refusals from LeseDezimal pass through unchanged; only a read figure is checked against its
    // column.
    if (zahl.Gelesen() && !HaeltSpalte(doppelt, zahl.genau, stellen))
        return Abgelehnt(Eingabezahl::Fehler::KeineZahl, KeineZahlMeldung(feld));
    return zahl;
}

QString ZahlFeldText(const QString& text, const Zahlbereich& bereich, int stellen, bool nurPositiv)
{
    if (text.trimmed().isEmpty())
        return QString();
    const Eingabezahl zahl = LeseDezimal(text, QString(), bereich, stellen);
    if (!zahl.Gelesen())
        return text;
    // Text shows all the kept digits, so "3,5" with 2 digits becomes "3.50".
    return nurPositiv && !zahl.genau.IsPositiv() ? QString() : zahl.genau.Text();
}

Dezimal GespeicherteZahl(double wert, int stellen)
{
    return Dezimal::AusWert(wert, stellen);
}

int TakeZahlfelder(const std::vector<Zahlfeld>& felder)
{
    // Values are gathered first so that a later refusal leaves every column as it was.
    std::vector<Dezimal> werte;
    werte.reserve(felder.size());
    for (size_t i = 0; i < felder.size(); ++i) {
        const Zahlfeld& feld = felder[i];
        if (feld.text.trimmed().isEmpty()) {
            // A blank field yields Dezimal(), which is written as 0.
            werte.emplace_back();
            continue;
        }
        const Eingabezahl zahl = LeseSpaltenzahl(feld.text, feld.name, feld.bereich, 2,
                                                 std::holds_alternative<double*>(feld.spalte));
        if (!zahl.Gelesen()) {
            ShowMessage(zahl.meldung, MsgIcon::Exclamation);
            // The index of the first refused field; no column has been written yet.
            return static_cast<int>(i);
        }
        werte.push_back(zahl.genau);
    }
    for (size_t i = 0; i < felder.size(); ++i)
        std::visit([&](auto* spalte) { *spalte = Spaltenwert(spalte, werte[i]); }, felder[i].spalte);
    return -1;
}

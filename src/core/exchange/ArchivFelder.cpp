#include "core/exchange/ArchivFelder.h"

#include "core/model/CBauleistung.h"
#include "core/model/CCsvZeile.h"
#include "core/model/NumberText.h"
#include "core/model/SdFactor.h"
#include "core/model/StringHelpers.h"
#include "core/model/DatumEingabe.h"
#include "core/model/Dezimal.h"
#include "core/model/Eingabezahl.h"

#include <QStringList>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

using ArchivFormat::Abschnitt;

namespace ArchivFelder {

namespace {

// A thickness or series value not measured.
constexpr double kFehlt = -1.0;

// Running numbers of points and measurements lie below this: the sheet's
// grid shows them with six digits.
constexpr double kLaufendeNrGrenze = 1000000.0;

// What a number field may hold; an empty field reads as 0 and is allowed
// but for an id.
enum class Art {
    Id,           // the id of a work item or sheet of the source database, never empty
    Ganzzahl,     // a whole number of 32 bits: switches, flags
    Ganzzahl16,   // a whole number of 16 bits
    Nummer16,     // a sheet's or object's number, 0 to 32767
    Schichtmaske, // a layer mask, 0 to 31
    Datum,        // seconds since 1970 in 64 bits: 0 or a day of 1970 to 2099
    LaufendeNr,   // a point's running number, 0 to below a million
    Station,      // km, below 10,000 in magnitude
    Dicke,        // cm, -1 (not measured) or 0 to below 1,000
    Bereich,      // a decimal within the range its dialog or editor allows
};

constexpr int kSoll = CBauleistung::kSollStellen;
constexpr int kHand = kHandStellen;
constexpr int kZahl2 = kZahlStellen;
constexpr int kRegel = kVorschriftStellen;

// Consecutive number fields from `first` on, one per name.
struct Felder
{
    int first;
    Art art;
    const char* names; // separated by blanks
    const Zahlbereich* bereich = nullptr; // Art::Bereich
    // The digits of the field whose figure the import keeps, rounded as
    // typing rounds it: the range sees that figure. 0 for a value kept as
    // single precision holds it (a measured value, a station).
    int stellen = 0;
};

struct Feld
{
    int index;
    Art art;
    QString name;
    const Zahlbereich* bereich;
    int stellen;
};

constexpr Felder kBauleistung[] = {
    {0, Art::Id, "Bauleistung_ID"},
    {12, Art::Ganzzahl, "ProfilNr PlusNotation GrossesBaulos AB_ohne_LfdNr Ausgleich_nur1Schicht autom_Berechnung"},
    {18, Art::Station, "Station_Anfang Station_Ende"},
    {20, Art::Nummer16, "Station_Abstand"},
    {24, Art::Dicke, "Soll_Deckschicht Soll_Abi1 Soll_Abi2 Soll_Tragschicht", nullptr, kSoll},
    {28, Art::Dicke, "AD_Deckschicht AD_Abi1 AD_Abi2 AD_Tragschicht", nullptr, kHand},
    {35, Art::Datum, "Auswertungsdatum"},
    {38, Art::Bereich, "Rautiefe", &kRautiefe, CBauleistung::kRautiefeStellen},
    {39, Art::Ganzzahl, "RautiefeOK"},
    {40, Art::Ganzzahl16, "BlOld"},
    {43, Art::Ganzzahl16, "BaulosTyp"},
    {44, Art::Bereich, "BaulosM2", &kBaulosflaeche, CBaulos::kStellen},
    {45, Art::Ganzzahl, "Flags"},
    {49, Art::Dicke, "Soll_OB1 Soll_OB2 Ist_OB1 Ist_OB2 AD_OB1 AD_OB2", nullptr, kHand},
    {56, Art::Datum, "AD_Datum"},
    {81, Art::Ganzzahl, "eigene_Def"},
    {82, Art::Bereich, "ED_ATS", &kSchichtdicke, kRegel},
    {83, Art::Bereich, "AD_ATS", &kProzent, kRegel},
    {96, Art::Ganzzahl, "eigene_Def"},
    {97, Art::Bereich, "vergueteter_ME ED_DEBIATS ED_DEATS ED_DEBI ED_DE ED_TDS AD_GR_DEBIATS AD_GR_DEATS "
                       "AD_GR_DEBI AD_GR_DE AD_GR_TDS AD_KL_DEBIATS AD_KL_DEATS AD_KL_DEBI AD_KL_DE AD_KL_TDS",
     &kProzent, kRegel},
    {113, Art::Ganzzahl16, "def_ZTVT_ID"},
    {114, Art::Bereich, "AD_KL_DE3 AD_KL_DE4", &kProzent, kRegel},
    {135, Art::Ganzzahl, "Ausgleich_nur1Schicht"},
    {136, Art::Bereich, "AEP_TS AEP_BS AEP_DS", &kNichtNegativ, kZahl2},
    {139, Art::Bereich, "Flaeche_GesamtesLos Flaeche_TS Flaeche_BS Flaeche_DS Flaeche_Decke "
                        "Teilflaeche_GesamtesLos Teilflaeche_TS Teilflaeche_BS Teilflaeche_DS Teilflaeche_Decke "
                        "Teilflaeche_DeckePlusTS",
     &kFlaeche, kZahl2},
    {151, Art::Ganzzahl, "Mittel_TS Mittel_BS Mittel_DS Mittel_Decke Mittel_Gesamt Einzel_TS Einzel_BS "
                         "Einzel_DS Einzel_Decke Einzel_Gesamt Teilflaeche_berechnen"},
    {162, Art::Ganzzahl16, "Anz_TS Anz_BS Anz_DS Anz_Decke Anz_Gesamt"},
    {167, Art::Ganzzahl, "EP_berechnen"},
    {168, Art::Bereich, "AEP_TS2", &kNichtNegativ, kZahl2},
    {169, Art::Bereich, "Flaeche_TS2 Teilflaeche_TS2", &kFlaeche, kZahl2},
    {173, Art::Dicke, "Soll_Tragschicht2 Soll_Fundschicht", nullptr, kSoll},
    {175, Art::Dicke, "AD_Tragschicht2 AD_Fundchicht", nullptr, kHand},
    {177, Art::Ganzzahl, "Mittel_TS2 Einzel_TS2 DeckSchicht48 SpAuswertung"},
};

constexpr Felder kObjekt[] = {
    {0, Art::Id, "Bauleistung_ID"},
    {1, Art::Nummer16, "LfdNr"},
    {3, Art::Station, "Station_Anfang Station_Ende"},
    {6, Art::Ganzzahl, "Messwerte_erfassen"},
};

constexpr Felder kAbrBereich[] = {
    {0, Art::Id, "Bauleistung_ID"},
    {5, Art::LaufendeNr, "LfdNr_von LfdNr_bis"},
    {11, Art::Station, "Station_Anfang Station_Ende"},
};

constexpr Felder kMesspunkt[] = {
    {0, Art::Id, "Bauleistung_ID"},
    {1, Art::LaufendeNr, "LfdNr"},
    {2, Art::Station, "Station"},
    {4, Art::Bereich, "Flaeche_TS Flaeche_BS Flaeche_DS Flaeche_Decke Flaeche_Gesamt", &kFlaeche, kZahl2},
    {10, Art::Bereich, "Flaeche_TS2", &kFlaeche, kZahl2},
};

constexpr Felder kAufmassblatt[] = {
    {0, Art::Id, "Bauleistung_ID Aufmassblatt_ID"},
    {2, Art::Nummer16, "LfdNr"},
    {6, Art::Station, "Station_Anfang Station_Ende"},
    {9, Art::Datum, "aufgestellt_am"},
    {11, Art::Datum, "LastKalDate"},
    {12, Art::Ganzzahl, "PruefOK"},
    {13, Art::Schichtmaske, "MessType1 MessType2 MessType3 MessType4 MessType5"},
};

constexpr Felder kMessung[] = {
    {0, Art::Id, "Aufmassblatt_ID"},
    {1, Art::LaufendeNr, "LfdNr"},
    {2, Art::Dicke, "Schicht1 Schicht2 Schicht3"},
    {6, Art::Dicke, "Schicht4 Schicht5"},
};

template <size_t N>
std::vector<Feld> Expand(const Felder (&gruppen)[N])
{
    std::vector<Feld> felder;
    for (const Felder& gruppe : gruppen) {
        int index = gruppe.first;
        for (const QString& name : QString::fromLatin1(gruppe.names).split(u' ', Qt::SkipEmptyParts))
            felder.push_back({index++, gruppe.art, name, gruppe.bereich, gruppe.stellen});
    }
    return felder;
}

const std::vector<Feld>& FelderOf(Abschnitt abschnitt)
{
    static const std::vector<Feld> kNone;
    static const std::vector<Feld> bauleistung = Expand(kBauleistung);
    static const std::vector<Feld> objekt = Expand(kObjekt);
    static const std::vector<Feld> abrBereich = Expand(kAbrBereich);
    static const std::vector<Feld> messpunkt = Expand(kMesspunkt);
    static const std::vector<Feld> aufmassblatt = Expand(kAufmassblatt);
    static const std::vector<Feld> messung = Expand(kMessung);
    switch (abschnitt) {
    case Abschnitt::Bauleistungen: return bauleistung;
    case Abschnitt::Objekte: return objekt;
    case Abschnitt::AbrBereiche: return abrBereich;
    case Abschnitt::Messpunkte: return messpunkt;
    case Abschnitt::Aufmassblaetter: return aufmassblatt;
    case Abschnitt::Messungen: return messung;
    case Abschnitt::Baumassnahme: break;
    }
    return kNone;
}

// A whole number within the range, read as the import reads it: the
// number written must be the whole number read ("1e3" reads as 1).
std::optional<QString> Ganz(double value, QStringView text, double lowest, double highest)
{
    if (value == ParseLeadingInt(text) && value >= lowest && value <= highest)
        return std::nullopt;
    return QStringLiteral("ist keine ganze Zahl von %1 bis %2")
        .arg(static_cast<qint64>(lowest))
        .arg(static_cast<qint64>(highest));
}

// A date as the import reads it: the seconds written, in 64 bits.
std::optional<QString> Datum(double value, QStringView text)
{
    const qint64 seconds = ParseLeadingInt64(text);
    if (value == static_cast<double>(seconds) && ArchivFormat::IsDateSeconds(seconds))
        return std::nullopt;
    return QStringLiteral("ist weder 0 (kein Datum) noch ein Datum der Jahre %1 bis %2 in Sekunden seit 1970")
        .arg(kErstesDatumJahr)
        .arg(kLetztesDatumJahr);
}

// A decimal as the import keeps it, checked for its kind: the figure of
// its field, or a single.
std::optional<QString> Dezimal(double value, const Feld& feld)
{
    const Art art = feld.art;
    if (!(std::fabs(value) <= double(FLT_MAX)))
        return QStringLiteral("ist zu groß, um gespeichert zu werden");
    const double stored = feld.stellen > 0 ? GespeicherteZahl(value, feld.stellen).Wert()
                                           : static_cast<float>(value);
    switch (art) {
    case Art::Station:
        // Stations before km 0 are typed and exported like any other.
        if (!(std::fabs(stored) < kStationGrenze))
            return QStringLiteral("ist keine Station zwischen -10.000 und 10.000 km");
        break;
    case Art::Dicke:
        if (!(stored == kFehlt || (stored >= 0.0 && stored < kDickeGrenze)))
            return QStringLiteral("ist weder -1 (nicht gemessen) noch eine Dicke von 0 bis unter 1.000 cm");
        break;
    case Art::LaufendeNr:
        if (!(stored >= 0.0 && stored < kLaufendeNrGrenze))
            return QStringLiteral("ist keine laufende Nummer von 0 bis unter 1.000.000");
        break;
    case Art::Bereich:
        // As the field's dialog or editor states it.
        if (!feld.bereich->Enthaelt(stored))
            return QStringLiteral("muss %1 sein").arg(QString::fromUtf8(feld.bereich->text));
        break;
    default: break;
    }
    return std::nullopt;
}

// What is wrong with the (not blank) number field; none when its column
// can hold the value the import reads from it.
std::optional<QString> PruefeFeld(const CCsvZeile& zeile, const Feld& feld)
{
    if (feld.art == Art::Schichtmaske) {
        if (ArchivFormat::ReadLayerMask(zeile, feld.index))
            return std::nullopt;
        return QStringLiteral("ist keine Schichtmaske von 0 bis 31");
    }
    const QStringView text = zeile.GetRawField(feld.index);
    const std::optional<double> value = ParseLeadingFiniteDouble(text);
    if (!value)
        return QStringLiteral("ist keine Zahl");
    switch (feld.art) {
    case Art::Id:
    case Art::Ganzzahl: return Ganz(*value, text, INT32_MIN, INT32_MAX);
    case Art::Ganzzahl16: return Ganz(*value, text, INT16_MIN, INT16_MAX);
    case Art::Nummer16: return Ganz(*value, text, 0, INT16_MAX);
    case Art::Datum: return Datum(*value, text);
    default: return Dezimal(*value, feld);
    }
}

} // namespace

bool IsFieldCountAllowed(Abschnitt abschnitt, int count)
{
    return count >= 1 && count <= ArchivFormat::FieldCount(abschnitt);
}

std::optional<QString> PruefeZeile(Abschnitt abschnitt, const CCsvZeile& zeile)
{
    const int count = zeile.CountChar(u';');
    if (!IsFieldCountAllowed(abschnitt, count))
        return QStringLiteral("Abschnitt %1: %2 Felder statt höchstens %3")
            .arg(ArchivFormat::Name(abschnitt))
            .arg(count)
            .arg(ArchivFormat::FieldCount(abschnitt));
    for (const Feld& feld : FelderOf(abschnitt)) {
        const QStringView text = zeile.GetRawField(feld.index).trimmed();
        if (text.isEmpty() && feld.art == Art::Id)
            return QStringLiteral("Feld %1 (%2) ist leer").arg(feld.index + 1).arg(feld.name);
        if (text.isEmpty())
            continue;
        if (const std::optional<QString> fehler = PruefeFeld(zeile, feld))
            return QStringLiteral("Feld %1 (%2): \"%3\" %4")
                .arg(feld.index + 1)
                .arg(feld.name, QuoteShort(text.toString()), *fehler);
    }
    return std::nullopt;
}

} // namespace ArchivFelder

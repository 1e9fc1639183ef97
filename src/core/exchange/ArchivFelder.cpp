#include "core/exchange/ArchivFelder.h"

#include "core/model/CBauleistung.h"
#include "core/model/CCsvZeile.h"
#include "core/model/NumberText.h"
#include "core/model/SdFactor.h"
#include "core/model/StringHelpers.h"
#include "core/model/DatumEingabe.h"
#include "core/model/Dezimal.h"
#include "core/model/Eingabezahl.h"
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/model/mixes/CTable_Deckschicht.h"
#include "core/model/mixes/CTable_Tragschicht.h"

#include <QStringList>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

using ArchivFormat::Abschnitt;

namespace ArchivFelder {

namespace {

// A thickness or series value not measured.
constexpr double kFehlt = -1.0;

// Running numbers of points and measurements lie below this: the sheet's
// grid shows them with six digits.
constexpr double kLaufendeNrGrenze = 1000000.0;

// A price: 0 (none) or more, below what typing takes (a decimal keeps its
// cents below 10^35).
static_assert(Dezimal::kMaxZiffern - kZahlStellen == 35);
constexpr Zahlbereich kPreis{0.0, 1e35, false, "mindestens 0 und kleiner als 10^35"};

// A hand figure of the compensation: -1 (none, as older versions wrote it)
// or a thickness of 0 to below 1,000 cm.
constexpr Zahlbereich kHandwert{kFehlt, kDickeGrenze, false, ""};

// What a number field may hold; an empty field reads as 0 and is allowed
// but for an id. Codes (ids, switches, flags, counts, masks) are written
// by the program alone: a value out of their range is damage. The others
// are figures a user types: out of their range, the file holds a figure
// its field does not take.
enum class Art {
    Id,           // the id of a work item or sheet of the source database, never empty
    Ganzzahl,     // a whole number of 32 bits: switches, flags
    Ganzzahl16,   // a whole number of 16 bits
    Schichtmaske, // a layer mask, 0 to 31
    Nummer16,     // a sheet's or object's number, a spacing, 0 to 32767
    Datum,        // seconds since 1970 in 64 bits: 0 or a day of 1970 to 2099
    LaufendeNr,   // a point's running number, 0 to below a million
    Station,      // km, below 10,000 in magnitude
    Messwert,     // cm, -1 (not measured) or 0 to below 1,000, kept as a single
    Handwert,     // a hand figure of the compensation (kHandwert), as typing keeps it
    Soll,         // a target thickness (LeseSoll)
    Bereich,      // a figure of a dialog's or editor's field, as typing keeps it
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
    const Zahlbereich* bereich = nullptr; // Art::Bereich and Art::Handwert
    // The digits of the field whose figure the import keeps, rounded as
    // typing rounds the digits written: the range sees that figure.
    int stellen = 0;
    bool doppelt = false; // the column holds a double (areas, prices)
};

struct Feld
{
    int index;
    Art art;
    QString name;
    const Zahlbereich* bereich;
    int stellen;
    bool doppelt;
};

constexpr Felder kBauleistung[] = {
    {0, Art::Id, "Bauleistung_ID"},
    {12, Art::Ganzzahl, "ProfilNr PlusNotation GrossesBaulos AB_ohne_LfdNr Ausgleich_nur1Schicht autom_Berechnung"},
    {18, Art::Station, "Station_Anfang Station_Ende"},
    {20, Art::Nummer16, "Station_Abstand"},
    {24, Art::Soll, "Soll_Deckschicht Soll_Abi1 Soll_Abi2 Soll_Tragschicht"},
    {28, Art::Handwert, "AD_Deckschicht AD_Abi1 AD_Abi2 AD_Tragschicht", &kHandwert, kHand},
    {35, Art::Datum, "Auswertungsdatum"},
    {38, Art::Bereich, "Rautiefe", &kRautiefe, CBauleistung::kRautiefeStellen},
    {39, Art::Ganzzahl, "RautiefeOK"},
    {40, Art::Ganzzahl16, "BlOld"},
    {43, Art::Ganzzahl16, "BaulosTyp"},
    {44, Art::Bereich, "BaulosM2", &kBaulosflaeche, CBaulos::kStellen, true},
    {45, Art::Ganzzahl, "Flags"},
    {49, Art::Handwert, "Soll_OB1 Soll_OB2 Ist_OB1 Ist_OB2 AD_OB1 AD_OB2", &kHandwert, kHand},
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
    {136, Art::Bereich, "AEP_TS AEP_BS AEP_DS", &kPreis, kZahl2, true},
    {139, Art::Bereich, "Flaeche_GesamtesLos Flaeche_TS Flaeche_BS Flaeche_DS Flaeche_Decke "
                        "Teilflaeche_GesamtesLos Teilflaeche_TS Teilflaeche_BS Teilflaeche_DS Teilflaeche_Decke "
                        "Teilflaeche_DeckePlusTS",
     &kFlaeche, kZahl2, true},
    {151, Art::Ganzzahl, "Mittel_TS Mittel_BS Mittel_DS Mittel_Decke Mittel_Gesamt Einzel_TS Einzel_BS "
                         "Einzel_DS Einzel_Decke Einzel_Gesamt Teilflaeche_berechnen"},
    {162, Art::Ganzzahl16, "Anz_TS Anz_BS Anz_DS Anz_Decke Anz_Gesamt"},
    {167, Art::Ganzzahl, "EP_berechnen"},
    {168, Art::Bereich, "AEP_TS2", &kPreis, kZahl2, true},
    {169, Art::Bereich, "Flaeche_TS2 Teilflaeche_TS2", &kFlaeche, kZahl2, true},
    {173, Art::Soll, "Soll_Tragschicht2 Soll_Fundschicht"},
    {175, Art::Handwert, "AD_Tragschicht2 AD_Fundchicht", &kHandwert, kHand},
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
    {4, Art::Bereich, "Flaeche_TS Flaeche_BS Flaeche_DS Flaeche_Decke Flaeche_Gesamt", &kFlaeche, kZahl2, true},
    {10, Art::Bereich, "Flaeche_TS2", &kFlaeche, kZahl2, true},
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
    {2, Art::Messwert, "Schicht1 Schicht2 Schicht3"},
    {6, Art::Messwert, "Schicht4 Schicht5"},
};

template <size_t N>
std::vector<Feld> Expand(const Felder (&gruppen)[N])
{
    std::vector<Feld> felder;
    for (const Felder& gruppe : gruppen) {
        int index = gruppe.first;
        for (const QString& name : QString::fromLatin1(gruppe.names).split(u' ', Qt::SkipEmptyParts))
            felder.push_back({index++, gruppe.art, name, gruppe.bereich, gruppe.stellen, gruppe.doppelt});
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

// What is wrong with a number field: a damaged field, or a figure its
// field does not take.
struct Befund
{
    QString text;
    bool ausserhalb;
};

Befund Schaden(const QString& text)
{
    return {text, false};
}

Befund Ausserhalb(const QString& text)
{
    return {text, true};
}

QString MussText(const Zahlbereich& bereich)
{
    return QStringLiteral("muss %1 sein").arg(QString::fromUtf8(bereich.text));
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

// A value kept as a single as the file writes it: a station, a running
// number, a measured value.
std::optional<QString> Einfach(double value, Art art)
{
    const bool haelt = std::fabs(value) <= double(FLT_MAX);
    const double stored = haelt ? static_cast<float>(value) : value;
    switch (art) {
    case Art::Station:
        // Stations before km 0 are typed and exported like any other.
        if (!(haelt && std::fabs(stored) < kStationGrenze))
            return QStringLiteral("ist keine Station zwischen -10.000 und 10.000 km");
        break;
    case Art::LaufendeNr:
        if (!(haelt && stored >= 0.0 && stored < kLaufendeNrGrenze))
            return QStringLiteral("ist keine laufende Nummer von 0 bis unter 1.000.000");
        break;
    default:
        if (!(haelt && (stored == kFehlt || (stored >= 0.0 && stored < kDickeGrenze))))
            return QStringLiteral("ist weder -1 (nicht gemessen) noch eine Dicke von 0 bis unter 1.000 cm");
        break;
    }
    return std::nullopt;
}

// The field as a text typing reads, without a copy: it lives as long as
// the line.
QString Feldtext(QStringView text)
{
    return QString::fromRawData(text.data(), text.size());
}

// A figure of a dialog's field, read from the digits written as typing
// reads them into its column; refused as typing refuses it.
std::optional<Befund> Figur(QStringView text, const Feld& feld)
{
    const Eingabezahl zahl = LeseSpaltenzahl(Feldtext(text), QString(), *feld.bereich, feld.stellen, feld.doppelt);
    // A hand figure is -1 or a thickness.
    const bool handwert = feld.art != Art::Handwert || zahl.genau == Dezimal(-1, 0) || !(zahl.genau < Dezimal());
    if (zahl.Gelesen() && handwert)
        return std::nullopt;
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        return Schaden(QStringLiteral("ist keine Zahl"));
    if (feld.art == Art::Handwert)
        return Ausserhalb(QStringLiteral("ist weder -1 (nicht gemessen) noch eine Dicke von 0 bis unter 1.000 cm"));
    // Within the range, a figure its column cannot give back with its digits.
    if (zahl.fehler == Eingabezahl::Fehler::KeineZahl && feld.bereich->Enthaelt(*value))
        return Ausserhalb(QStringLiteral("hat mehr Ziffern, als das Feld speichern kann"));
    return Ausserhalb(MussText(*feld.bereich));
}

// Whether the work item of the line has the layer of target field
// `index`, as the import maps its mix by name. The second binder layer has
// no layer of its own to lack. A line of the earlier layout (field 168
// empty) moves base course 1 with its target to base course 2 and drops
// field 173.
bool HatSchicht(const CCsvZeile& zeile, int index)
{
    switch (index) {
    case 24: return CTableBase::IdByName(CTable_Deckschicht::kRows, zeile.GetField(21)) != 0;
    case 25: return CTableBase::IdByName(CTable_Binderschicht::kRows, zeile.GetField(22)) != 0;
    case 27: return CTableBase::IdByName(CTable_Tragschicht::kRows, zeile.GetField(23)) != 0;
    case 173:
        return !zeile.GetField(168).isEmpty()
            && CTableBase::IdByName(CTable_Tragschicht::kRows, zeile.GetField(171)) != 0;
    case 174: return ArchivFormat::FundschichtId(zeile.GetField(172)) != 0;
    default: return true;
    }
}

// A target thickness as the import reads it. Of a layer the work item has:
// the figure typing keeps (one digit), 0 or less none, as the work-item
// dialog shows it; refused where typing refuses it. Of a layer it lacks:
// what an older version kept there stays as it was (no window shows it),
// as typing keeps it where typing would take it.
std::variant<float, Befund> LeseSoll(const CCsvZeile& zeile, int index)
{
    const QStringView text = zeile.GetRawField(index);
    if (text.trimmed().isEmpty() || (index == 173 && zeile.GetRawField(168).isEmpty()))
        return 0.0f; // the earlier layout has no such field
    const std::optional<double> value = ParseNumber(text);
    const bool hatSchicht = HatSchicht(zeile, index);
    if (hatSchicht && value && *value <= 0.0)
        return 0.0f;
    const Eingabezahl zahl = LeseSpaltenzahl(Feldtext(text), QString(), kSolldicke, kSoll, false);
    if (zahl.Gelesen())
        return static_cast<float>(zahl.genau.Wert());
    if (!value)
        return Schaden(QStringLiteral("ist keine Zahl"));
    if (!hatSchicht && std::fabs(*value) <= double(FLT_MAX))
        return static_cast<float>(*value);
    return Ausserhalb(MussText(kSolldicke));
}

// What is wrong with a (not blank) number field; none when its column
// can hold the value the import reads from it. The field is one number,
// as typing reads a field: a number at its start with more behind it
// ("1.048.576,25", "4.1 cm") is none.
std::optional<Befund> PruefeFeld(const CCsvZeile& zeile, const Feld& feld)
{
    if (feld.art == Art::Schichtmaske) {
        if (ArchivFormat::ReadLayerMask(zeile, feld.index))
            return std::nullopt;
        return Schaden(QStringLiteral("ist keine Schichtmaske von 0 bis 31"));
    }
    if (feld.art == Art::Soll) {
        const std::variant<float, Befund> soll = LeseSoll(zeile, feld.index);
        if (const Befund* befund = std::get_if<Befund>(&soll))
            return *befund;
        return std::nullopt;
    }
    const QStringView text = zeile.GetRawField(feld.index);
    if (feld.art == Art::Handwert || feld.art == Art::Bereich)
        return Figur(text, feld);
    const std::optional<double> value = ParseNumber(text);
    if (!value)
        return Schaden(QStringLiteral("ist keine Zahl"));
    const auto code = [](std::optional<QString> fehler) {
        return fehler ? std::optional<Befund>(Schaden(*fehler)) : std::nullopt;
    };
    const auto figur = [](std::optional<QString> fehler) {
        return fehler ? std::optional<Befund>(Ausserhalb(*fehler)) : std::nullopt;
    };
    switch (feld.art) {
    case Art::Id:
    case Art::Ganzzahl: return code(Ganz(*value, text, INT32_MIN, INT32_MAX));
    case Art::Ganzzahl16: return code(Ganz(*value, text, INT16_MIN, INT16_MAX));
    case Art::Nummer16: return figur(Ganz(*value, text, 0, INT16_MAX));
    case Art::Datum: return figur(Datum(*value, text));
    default: return figur(Einfach(*value, feld.art)); // a station, running number or measured value
    }
}

} // namespace

bool IsFieldCountAllowed(Abschnitt abschnitt, int count, ArchivFormat::Layout layout)
{
    const int felder = ArchivFormat::FieldCount(abschnitt);
    return count >= (layout == ArchivFormat::Layout::Aktuell ? felder : 1) && count <= felder;
}

std::optional<Feldfehler> PruefeZeile(Abschnitt abschnitt, const CCsvZeile& zeile, ArchivFormat::Layout layout)
{
    const int count = zeile.CountChar(u';');
    const int felder = ArchivFormat::FieldCount(abschnitt);
    if (!IsFieldCountAllowed(abschnitt, count, layout))
        return Feldfehler{QStringLiteral("Abschnitt %1: %2 Felder statt %3%4")
                              .arg(ArchivFormat::Name(abschnitt))
                              .arg(count)
                              .arg(count > felder ? QStringLiteral("höchstens ") : QString())
                              .arg(felder)};
    for (const Feld& feld : FelderOf(abschnitt)) {
        const QStringView text = zeile.GetRawField(feld.index).trimmed();
        if (text.isEmpty() && feld.art == Art::Id)
            return Feldfehler{QStringLiteral("Feld %1 (%2) ist leer").arg(feld.index + 1).arg(feld.name)};
        if (text.isEmpty())
            continue;
        if (const std::optional<Befund> befund = PruefeFeld(zeile, feld))
            return Feldfehler{QStringLiteral("Feld %1 (%2): \"%3\" %4")
                                  .arg(feld.index + 1)
                                  .arg(feld.name, QuoteShort(text.toString()), befund->text),
                              befund->ausserhalb};
    }
    return std::nullopt;
}

float Solldicke(const CCsvZeile& zeile, int index)
{
    const std::variant<float, Befund> soll = LeseSoll(zeile, index);
    if (const float* wert = std::get_if<float>(&soll))
        return *wert;
    return ArchivFormat::ReadFloat(zeile, index);
}

} // namespace ArchivFelder

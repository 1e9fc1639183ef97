/*
 * Derives what a work item shows and tests from its stored ids and figures: which layers are
 * present, the layer and base-course names, target and billing thickness texts, station texts,
 * special captions and an evaluation variant. A layer counts as present when its id is nonzero.
 * Target and billing texts go through GespeicherteZahl, so they show the figure the field keeps
 * rather than the raw float. Related rows are looked up through the CDb passed in. When a row is
 * not found, the result falls back to an empty text or an emptied record.
 */
#include "core/model/CBauleistung.h"

#include "core/db/CDb.h"
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/model/mixes/CTable_Tragschicht.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CKonvert.h"
#include "core/model/CLZA.h"
#include "core/model/CQSNr.h"
#include "core/model/CTPD.h"
#include "core/model/mixes/CTable_Deckschicht.h"
#include "core/model/CZTVA.h"
#include "core/model/Dezimal.h"
#include "core/model/Eingabezahl.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// "%d" of the whole part; out-of-range and non-finite values saturate or
// give 0 instead of undefined behaviour.
QString WholePart(float value)
{
    // NaN and infinities give "0" before any conversion is tried.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Truncation goes toward zero, so 12.9 gives 12 and -3.7 gives -3. Clamping in double before
    // the cast keeps 3e10 at the int maximum instead of overflowing.
    const double truncated = std::trunc(static_cast<double>(value));
    const double low = std::numeric_limits<int>::min();
    const double high = std::numeric_limits<int>::max();
    return QString::number(static_cast<int>(std::clamp(truncated, low, high)));
}

// The stored figure with its digits; empty when it is 0.
QString NonZeroText(float value, int decimals)
{
    // Rounding to the field's digits comes first, so a stored value that rounds to 0 also gives
    // the empty text.
    const Dezimal figur = GespeicherteZahl(value, decimals);
    return figur.IsNull() ? QString() : figur.Text();
}

} // namespace

CBauleistung::CBauleistung()
{
    // -1 marks each id as not yet pointing at a row.
    Bauleistung_ID = -1;
    Baumassnahme_ID = -1;
    Auftraggeber_ID = -1;
    Auftragnehmer_ID = -1;
    ZTVT_ID = -1;
    ZTV_Asphalt_ID = -1;
    TPD_ID = -1;
    LZA_ID = -1;
    QSNr_ID = -1;
    Gegenpol_ID = -1;
    Geraetetyp_ID = -1;
    Messmethode_ID = -1;
    autom_Berechnung = true;
}

void CBauleistung::SetFlags(int mask, bool on)
{
    // Only the bits of mask change; every other flag keeps its state.
    if (on)
        Flags |= mask;
    else
        Flags &= ~mask;
}

bool CBauleistung::IsDeckschichtOhneEinzelabzug() const
{
    // Compares the surface-course id with the four kinds named by the CTable_Deckschicht
    // constants. Any other id, including 0 (no surface course), gives false.
    return Deckschicht_ID == CTable_Deckschicht::kDSK || Deckschicht_ID == CTable_Deckschicht::kDSH
           || Deckschicht_ID == CTable_Deckschicht::kDSHV || Deckschicht_ID == CTable_Deckschicht::kRF;
}

bool CBauleistung::IsPA() const
{
    return CTable_Deckschicht::IsPorousAsphalt(Deckschicht_ID);
}

bool CBauleistung::IsNurTragschicht() const
{
    // Base courses 1 and 2 are not tested; either may be present or absent.
    return !HasBinderschicht() && !HasDeckschicht() && !HasFundschicht();
}

bool CBauleistung::IsNurTragschicht2() const
{
    // Adds to IsNurTragschicht that base course 1 is absent and base course 2 present.
    return IsNurTragschicht() && !HasTragschicht1() && HasTragschicht2();
}

QString CBauleistung::GetFundschichtText() const
{
    // Ids outside 1..3, including 0 for no foundation layer, give the empty text.
    switch (Fundschicht_ID) {
    case 1: return QStringLiteral("FS");
    case 2: return QStringLiteral("HGT");
    case 3: return QStringLiteral("HGF");
    default: return QString();
    }
}

QString CBauleistung::GetSchichtName1() const
{
    // Base course 1 is numbered only when base course 2 also exists, so a lone course reads
    // "schicht".
    if (!HasTragschicht1())
        return QString();
    return HasTragschicht2() ? QStringLiteral("schicht 1") : QStringLiteral("schicht");
}

QString CBauleistung::GetSchichtName2() const
{
    // There is no presence test for base course 2 itself, so this text is given even when its id
    // is 0.
    return HasTragschicht1() ? QStringLiteral("schicht 2") : QStringLiteral("schicht");
}

QString CBauleistung::TragschichtName(int kind, bool withNumber, const char* number)
{
    // Kind kKindTDS is named Tragdeckschicht and every other kind Tragschicht. The number is
    // appended as given, such as " 1".
    QString name = kind == CTable_Tragschicht::kKindTDS ? QStringLiteral("Tragdeckschicht")
                                                         : QStringLiteral("Tragschicht");
    if (withNumber)
        name += QLatin1String(number);
    return name;
}

QString CBauleistung::GetTragschichtName1() const
{
    if (!HasTragschicht1())
        return QString();
    // With both courses the names become "Tragschicht 1" and "Tragschicht 2"; a course alone stays
    // unnumbered.
    return TragschichtName(GetTragschicht1Typ(), HasTragschicht2(), " 1");
}

QString CBauleistung::GetTragschichtName2() const
{
    return TragschichtName(GetTragschicht2Typ(), HasTragschicht1(), " 2");
}

int CBauleistung::GetTragschicht1Typ() const
{
    return CTable_Tragschicht::GetKind(Tragschicht_ID);
}

int CBauleistung::GetTragschicht2Typ() const
{
    return CTable_Tragschicht::GetKind(Tragschicht2_ID);
}

QString CBauleistung::GetTragschicht1Name(int& kind) const
{
    // kind is filled through the reference before the material name is returned, so one call gives
    // the caller both.
    kind = GetTragschicht1Typ();
    return GetTragschicht1Material();
}

QString CBauleistung::GetTragschicht2Name(int& kind) const
{
    kind = GetTragschicht2Typ();
    return GetTragschicht2Material();
}

QString CBauleistung::GetTragschicht1Material() const
{
    return CTable_Tragschicht::GetName(Tragschicht_ID);
}

QString CBauleistung::GetTragschicht2Material() const
{
    return CTable_Tragschicht::GetName(Tragschicht2_ID);
}

QString CBauleistung::GetBinderschichtName() const
{
    return CTable_Binderschicht::GetName(Binderschicht_ID);
}

QString CBauleistung::GetDeckschichtName() const
{
    return CTable_Deckschicht::GetName(Deckschicht_ID);
}

Dezimal CBauleistung::Soll(float stored)
{
    return GespeicherteZahl(stored, kSollStellen);
}

Dezimal CBauleistung::GetRautiefe() const
{
    return GespeicherteZahl(Rautiefe, kRautiefeStellen);
}

QString CBauleistung::GetSollText(int schicht) const
{
    switch (schicht) {
    // The Abi2 text is given whether or not any layer is present; every other target text needs
    // its layer id.
    case Abi2: return NonZeroText(Soll_Abi2, kSollStellen);
    case BS: return HasBinderschicht() ? NonZeroText(Soll_Abi1, kSollStellen) : QString();
    case TS1: return HasTragschicht1() ? NonZeroText(Soll_Tragschicht, kSollStellen) : QString();
    case TS2: return HasTragschicht2() ? NonZeroText(Soll_Tragschicht2, kSollStellen) : QString();
    case FS: return HasFundschicht() ? NonZeroText(Soll_Fundschicht, kSollStellen) : QString();
    // Any selector besides the five named ones lands here as the surface course.
    default: return HasDeckschicht() ? NonZeroText(Soll_Deckschicht, kSollStellen) : QString();
    }
}

QString CBauleistung::GetSollTextDecke() const
{
    // Only the binder target is tested; the surface figure is added as it stands, without a
    // surface-course test.
    if (!Soll(Soll_Abi1).IsPositiv())
        return QString();
    return (Soll(Soll_Abi1) + Soll(Soll_Deckschicht)).Text(kSollStellen);
}

QString CBauleistung::GetSollGesamt() const
{
    Dezimal base;
    // Only positive base-course targets enter the sum; a zero or negative one is skipped.
    for (const float basis : {Soll_Tragschicht, Soll_Tragschicht2})
        if (Soll(basis).IsPositiv())
            base += Soll(basis);
    if (!base.IsPositiv())
        return QString();
    // With a binder target the surface figure is added without a surface-course test, as in
    // GetSollTextDecke. For example, bases 10.0 and 2.0, binder 4.5 and surface 3.5 give 20.0.
    if (Soll(Soll_Abi1).IsPositiv())
        return (Soll(Soll_Abi1) + base + Soll(Soll_Deckschicht)).Text(kSollStellen);
    // Without a binder target, a sum is given only when a surface course exists; base courses
    // alone give the empty text.
    if (HasDeckschicht())
        return (Soll(Soll_Deckschicht) + base).Text(kSollStellen);
    return QString();
}

QString CBauleistung::GetADText(int schicht) const
{
    switch (schicht) {
    // Billing texts keep two decimals and, unlike the target texts, need no layer to be present.
    case Abi2: return NonZeroText(AD_Abi2, 2);
    case BS: return NonZeroText(AD_Abi1, 2);
    case TS1: return NonZeroText(AD_Tragschicht, 2);
    case TS2: return NonZeroText(AD_Tragschicht2, 2);
    case FS: return NonZeroText(AD_Fundchicht, 2);
    default: return NonZeroText(AD_Deckschicht, 2);
    }
}

QString CBauleistung::GetTPDText(CDb& db) const
{
    CTPD tpd;
    tpd.TPD_ID = TPD_ID;
    // A TPD row that is not found gives the empty text. An empty version leaves just the
    // regulation name.
    if (!db.GetTPD(tpd))
        return QString();
    if (tpd.Fassung.isEmpty())
        return tpd.Vorschrift;
    return tpd.Vorschrift + QStringLiteral(" (Fassung: ") + tpd.Fassung + QStringLiteral(")");
}

QString CBauleistung::GetQSNrText(CDb& db) const
{
    CQSNr qsnr;
    qsnr.QSNr_ID = QSNr_ID;
    return db.GetQSNr(qsnr) ? qsnr.QSNr : QString();
}

QString CBauleistung::GetLZAText(CDb& db) const
{
    CLZA lza;
    lza.LZA_ID = LZA_ID;
    return db.GetLZA(lza) ? lza.LZA : QString();
}

QString CBauleistung::GetMessmethodeName(CDb& db) const
{
    return db.GetMessmethodeName(Messmethode_ID);
}

QString CBauleistung::GetGegenpolName(CDb& db) const
{
    return db.GetGegenpolName(Gegenpol_ID);
}

void CBauleistung::GetGeraetetyp(CDb& db, CGeraetetyp& geraet) const
{
    if (!db.GetGeraetetyp(geraet, Geraetetyp_ID))
        geraet.Clear();
}

bool CBauleistung::GetAG(CDb& db, CAG& ag) const
{
    return db.GetAG(ag, Auftraggeber_ID);
}

bool CBauleistung::GetAN(CDb& db, CAN& an) const
{
    return db.GetAN(an, Auftragnehmer_ID);
}

bool CBauleistung::GetZTVAValue(CDb& db) const
{
    CZTVA ztva;
    ztva.ZTV_Asphalt_ID = ZTV_Asphalt_ID;
    // False both when the row is not found and when it is not a ZTV Asphalt regulation.
    return db.GetZTVA(ztva) && ztva.IsZTVAsphalt();
}

int CBauleistung::StationTextType() const
{
    // The notation code handed to NormalizeNumber when typed stations are rewritten: 0 for plus
    // notation, 1 otherwise.
    return PlusNotation ? 0 : 1;
}

QString CBauleistung::FormatStation(float station) const
{
    return FormatStation(station, ProfilNr, PlusNotation);
}

QString CBauleistung::FormatStation(float station, bool profilNr, bool plusNotation)
{
    // With profile numbers only the whole part is shown, so 12.7 gives "12". Otherwise six
    // decimals are formatted first, and NormalizeNumber cuts them to three in the chosen notation.
    if (profilNr)
        return WholePart(station);
    QString text = QString::number(static_cast<double>(station), 'f', 6);
    CKonvert::NormalizeNumber(text, plusNotation ? CKonvert::Station : CKonvert::DecimalComma, 3);
    return text;
}

float CBauleistung::RangeStartFor(float station) const
{
    // With profile numbers, 12.3 gives a range from 12 to 13, and a whole 12.0 stays 12 at both
    // ends.
    return ProfilNr ? std::floor(station) : station;
}

float CBauleistung::RangeEndFor(float station) const
{
    return ProfilNr ? std::ceil(station) : station;
}

void CBauleistung::NormalizeStationText(QString& text) const
{
    // An empty text stays empty rather than becoming "0".
    if (text.isEmpty())
        return;
    // With profile numbers, the typed text is reduced to its whole number through LocaleAtoi.
    if (ProfilNr)
        text = QString::number(LocaleAtoi(text));
    else
        CKonvert::NormalizeNumber(text, StationTextType(), 3);
}

QString CBauleistung::AppendSpecialCaption(const QString& base, bool withAutobahn) const
{
    // The checks run in this order and SpAuswertung holds one value, so at most one caption is
    // added. With none, base is dropped as well.
    if (IsSH())
        return base + QStringLiteral("Deckschicht auf 4,8 cm reduziert (SH)");
    if (IsLSA())
        return base + QStringLiteral("Spezielle Behandlung der Einbau- und Schichtdicke (LSA)");
    if (withAutobahn && IsAutobahnGmbH())
        return base
               + QStringLiteral("Spezielle Behandlung der Einbau- und Schichtdicke (Autobahn GmbH)");
    return QString();
}

int CBauleistung::GetVariant() const
{
    // Surface and binder together give 4 without base course 1, 11 when it is of kind kKindATS,
    // and 0 otherwise. Without a binder the kind of base course 1 is returned as is. A binder
    // without a surface course gives 8 when either base course is kKindATS, else 0.
    const int k1 = GetTragschicht1Typ();
    if (HasDeckschicht() && HasBinderschicht()) {
        if (k1 == CTable_Tragschicht::kKindNone)
            return 4;
        return k1 == CTable_Tragschicht::kKindATS ? 11 : 0;
    }
    if (!HasBinderschicht())
        return k1;
    const bool ats = k1 == CTable_Tragschicht::kKindATS
                     || GetTragschicht2Typ() == CTable_Tragschicht::kKindATS;
    return ats ? 8 : 0;
}

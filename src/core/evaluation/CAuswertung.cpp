/*
 * Evaluates one work item against its regulations: Calculate reads the work item and its two
 * regulation records, builds the header text, reads the target thicknesses, derives the limits per
 * layer column and then builds one row per measurement, with comment rows for objects. SelectRange
 * then sums the rows of the chosen range into per-column texts and counts, and works out the
 * station range with its length. ComputeAusgleich and SetAbrDicken later write billing thicknesses
 * into m_strAbrDicke from a CAusgleich. The per-column text arrays are shared state: each step
 * reads what the one before it wrote, so the order in Calculate matters.
 */
#include "core/evaluation/CAuswertung.h"

#include "core/db/CDb.h"
#include "core/evaluation/AuswertungMessungen.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/OrtDatum.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CKonvert.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Limits are printed, compared and used with two digits.
QString Limit(const Dezimal& value) { return value.Text(2); }

// Parses a decimal text such as a stored target or a limit text back into a Dezimal.
Dezimal Number(const QString& text) { return Dezimal::AusText(text); }

// A billing thickness with two digits; empty when it is not above 0.
QString AbrText(const Dezimal& value) { return value.IsPositiv() ? value.Text(2) : QString(); }

// Marks a layer code whose column has no deduction slot, so its m_bSlotAktiv reads as 0.
constexpr int kNoSlot = -1;

// Thicknesses beyond 10^13 cm (the sheet takes values below 1,000 cm) hold
// at that bound, so no stored value, however absurd, overflows a row.
constexpr int64_t kMaxTausendstel = 10'000'000'000'000'000;

// A measured thickness as the grid reads it (GemessenerWert: the nearest
// hundredth, a tie away from zero), in thousandths of a centimetre.
int64_t Tausendstel(float wert)
{
    // Zero and NaN or infinite inputs give 0 and so produce no shown value.
    if (wert == 0.0f || !std::isfinite(wert))
        return 0;
    // The bound in hundredths, so that multiplying by 10 below cannot pass kMaxTausendstel.
    constexpr unsigned long long kMaxHundertstel = kMaxTausendstel / 10;
    unsigned long long hundertstel = 0;
    // Rounds the magnitude to whole hundredths; a failed rounding or an oversized result is held
    // at the bound instead.
    if (!RoundToUnits(std::fabs(static_cast<double>(wert)), 2, hundertstel) || hundertstel > kMaxHundertstel)
        hundertstel = kMaxHundertstel;
    // Hundredths to thousandths: 3.456f rounds to 346 hundredths and becomes 3460.
    const auto tausendstel = static_cast<int64_t>(hundertstel) * 10;
    // The sign goes back on after rounding the magnitude, so -1.0f gives -1000, which
    // Schichtwert::AusTausendstel marks as missing.
    return std::signbit(wert) ? -tausendstel : tausendstel;
}

// Column and deduction slot of each layer code of GetLayerStrings.
struct LayerCode
{
    int column;
    int slot;
};
// Indexed by the report's layer code; foundation, code 4, is the one entry without a deduction
// slot.
constexpr LayerCode kLayerCodes[] = {
    {kSpalteTragschicht1, 0}, {kSpalteTragschicht2, 5}, {kSpalteBinderschicht, 1},
    {kSpalteDeckschicht, 2},  {kSpalteFundationsschicht, kNoSlot}, {kSpalteDecke, 3},
    {kSpalteGesamt, 4},
};

} // namespace

QString FormatMittel(const Dezimal& summe, int anzahl)
{
    return Dezimal::Quotient(summe, Dezimal(anzahl, 0), 2).Text();
}

CAuswertung::CAuswertung()
{
    Reset();
}

// Clears only the evaluation texts and counts; rows, the selected range, the station type and
// m_Bauleistung stay, and Calculate resets those itself.
void CAuswertung::Reset()
{
    m_nAbrBerID = -1;
    m_nVariante = 0;
    m_strVorschriften.clear();
    for (Texte* texte : {&m_strAnforderung, &m_strSumme, &m_strMittel, &m_strSD, &m_strGrenzEinzel,
                         &m_strAbrDicke, &m_strGrenzMittel, &m_strAnforderung2}) {
        texte->fill(QString());
    }
    m_bSlotAktiv.fill(0);
    m_strBereich.clear();
    m_strLaenge.clear();
    m_nMesszeilen = 0;
    m_strOrt.clear();
    m_strDatum.clear();
    m_nAnzahl.fill(0);
}

// m_pDb must be set before BuildRows and ComputeRange run, because both do nothing with a null
// database.
void CAuswertung::Calculate(CDb& db)
{
    m_pDb = &db;
    Reset();
    // Starts from a default work item with only the ID set, so the database read fills a fresh
    // record.
    m_Bauleistung = CBauleistung();
    m_Bauleistung.Bauleistung_ID = db.m_nBauleistungID;
    db.GetBauleistung(m_Bauleistung);
    m_nVariante = m_Bauleistung.GetVariant();
    // Profile numbers print as whole numbers; otherwise plus notation picks the station format and
    // the decimal comma is the fallback.
    m_nStationsTyp = m_Bauleistung.ProfilNr ? CKonvert::WholeNumber
                     : m_Bauleistung.PlusNotation ? CKonvert::Station
                                                  : CKonvert::DecimalComma;
    ClearRows();
    CZTVA ztva;
    ztva.ZTV_Asphalt_ID = m_Bauleistung.ZTV_Asphalt_ID;
    db.GetZTVA(ztva);
    CZTVT ztvt;
    ztvt.ZTVT_ID = m_Bauleistung.ZTVT_ID;
    db.GetZTVT(ztvt);
    BuildHeader(ztva, ztvt);
    // Targets come before limits because ComputeLimits parses m_strSD, and limits come before rows
    // because MakeZeilenRegeln reads m_strGrenzEinzel.
    ReadTargets();
    ComputeLimits(ztva, ztvt);
    BuildRows();
    // Selects every row; with no rows the range is 0..-1 and all sums stay empty.
    SelectRange(0, GetRowCount() - 1);
    m_strOrt = m_Bauleistung.Auswertungsort;
    m_strDatum = EingetragenesDatum(m_Bauleistung.Auswertungsdatum);
}

// With separate names and versions T and A the header reads "gemäß TV (Fassung: T) und AV
// (Fassung: A)"; when the versions are equal, a single "(Fassungen: T)" follows both names.
void CAuswertung::BuildHeader(const CZTVA& ztva, const CZTVT& ztvt)
{
    const QString& t = ztvt.Fassung;
    const QString& a = ztva.Fassung;
    QString header = QStringLiteral("gemäß ") + ztvt.Vorschrift;
    if (t != a && !t.isEmpty())
        header += QStringLiteral(" (Fassung: ") + t + QLatin1Char(')');
    if (ztva.IsNamedSeparately()) {
        header += QStringLiteral(" und ") + ztva.Vorschrift;
        if (t != a && !a.isEmpty())
            header += QStringLiteral(" (Fassung: ") + a + QLatin1Char(')');
        if (t == a && !t.isEmpty())
            header += QStringLiteral(" (Fassungen: ") + t + QLatin1Char(')');
    } else {
        // Without a separate name, the whole header is replaced, so the technical regulation and
        // any version added for it above are dropped.
        header = ztva.Vorschrift + QStringLiteral(" (Fassung: ") + a + QLatin1Char(')');
    }
    // At most one client suffix is added; the first matching client wins.
    if (m_Bauleistung.IsLSA())
        header += QStringLiteral(" und Anforderungen gemäß LSA");
    else if (m_Bauleistung.IsSH())
        header += QStringLiteral(" und Anforderungen gemäß SH");
    else if (m_Bauleistung.IsAutobahnGmbH())
        header += QStringLiteral(" und Anforderungen gemäß Autobahn GmbH");
    m_strVorschriften = header;
}

void CAuswertung::ReadTargets()
{
    const CBauleistung& b = m_Bauleistung;
    // The texts are placed by position, so this order has to follow the column indices that
    // m_strSD is later read with.
    m_strSD = {b.GetSollTextTS1(), b.GetSollTextBS(),   b.GetSollTextAbi2(), b.GetSollTextDS(),
               b.GetSollTextDecke(), b.GetSollGesamt(), b.GetSollTextTS2(), b.GetSollTextFS()};
}

// Writes both the single-value requirement and limit and the mean requirement and limit, each
// limit as a two-digit text.
void CAuswertung::SetLimit(int col, const QString& text1, const Dezimal& limit1,
                           const QString& text2, const Dezimal& limit2)
{
    m_strAnforderung[col] = text1;
    m_strGrenzEinzel[col] = Limit(limit1);
    m_strAnforderung2[col] = text2;
    m_strGrenzMittel[col] = Limit(limit2);
}

void CAuswertung::ComputeLimits(const CZTVA& regel, const CZTVT& ztvt)
{
    // Works on a copy so the work item's flags can be set on it before any of its texts or factors
    // are read, while the caller's record stays unchanged.
    CZTVA ztva = regel;
    ztva.m_bGrossesBaulos = m_Bauleistung.Baulos.IsGrossesBaulos();
    ztva.m_bPA = m_Bauleistung.IsPA();
    ztva.m_bNurTS2 = m_Bauleistung.IsNurTragschicht2();
    const CBauleistung& b = m_Bauleistung;
    auto sd = [this](int col) { return Number(m_strSD[col]); };
    auto has = [this](int col) { return !m_strSD[col].isEmpty(); };
    // An asphalt base course: the single limit is the target less the tolerance, and the mean
    // limit is the target times the factor; a target of 10.00 with tolerance 1.00 and factor 0.90
    // gives 9.00 and 9.00.
    auto asphaltBase = [&](int col) {
        SetLimit(col, ztvt.SdText(), sd(col) - ztvt.GetTolerance(), ztvt.FactorText(),
                 sd(col) * ztvt.GetFactor());
    };

    const int ts1 = kSpalteTragschicht1;
    // Base course 1 gets limits only for an only-base-course work item or for base course type 2;
    // for other types its limit texts stay empty.
    if (has(ts1) && b.IsNurTragschicht()) {
        SetLimit(ts1, ztva.TextED_TDS(), sd(ts1) * ztva.FaktorED_TDS(), ztva.TextAD_TDS(),
                 sd(ts1) * ztva.FaktorAD_TDS());
    } else if (has(ts1) && b.GetTragschicht1Typ() == 2) {
        asphaltBase(ts1);
    }
    if (has(kSpalteTragschicht2) && b.GetTragschicht2Typ() == 2)
        asphaltBase(kSpalteTragschicht2);

    const int bs = kSpalteBinderschicht;
    // With flag 8 the binder limit is three quarters of the target, so 4.00 gives 3.00; otherwise
    // the limit is the target itself and no requirement text is set.
    if (has(bs) && b.IsFlag8()) {
        m_strAnforderung[bs] = QStringLiteral("0.75 x SD");
        m_strGrenzEinzel[bs] = Limit(sd(bs) * Dezimal(75, 2));
    } else if (has(bs)) {
        m_strGrenzEinzel[bs] = Limit(sd(bs));
    }
    if (has(kSpalteAbi2))
        m_strGrenzEinzel[kSpalteAbi2] = Limit(sd(kSpalteAbi2));

    const int ds = kSpalteDeckschicht;
    if (has(ds)) {
        SetLimit(ds, ztva.TextED_DE(), sd(ds) * ztva.FaktorED_DE(), ztva.TextAD_DE(),
                 sd(ds) * ztva.FaktorAD_DE());
    }
    const bool noSurfaceMix = b.GetDeckschichtName().isEmpty();
    const int decke = kSpalteDecke;
    // The combined binder-plus-surface column takes the surface factors when no surface mix is
    // named and the binder-surface factors when one is.
    if (has(decke) && noSurfaceMix) {
        SetLimit(decke, ztva.TextED_DE(), sd(decke) * ztva.FaktorED_DE(), ztva.TextAD_DE(),
                 sd(decke) * ztva.FaktorAD_DE());
    } else if (has(decke)) {
        SetLimit(decke, ztva.TextED_DEBI(), sd(decke) * ztva.FaktorED_DEBI(), ztva.TextAD_DEBI(),
                 sd(decke) * ztva.FaktorAD_DEBI());
    }

    const int gesamt = kSpalteGesamt;
    if (!has(gesamt))
        return;
    // Flag 8 gives a single limit of 0.85 × SD (20.00 gives 17.00) and no mean limit for the
    // total.
    if (b.IsFlag8()) {
        m_strAnforderung[gesamt] = QStringLiteral("0.85 x SD");
        m_strGrenzEinzel[gesamt] = Limit(sd(gesamt) * Dezimal(85, 2));
        return;
    }
    // Without a surface mix name, or without a binder-plus-surface target, the total uses the
    // factors that leave out the binder.
    const bool ohneBinder = noSurfaceMix || !has(decke);
    m_strAnforderung[gesamt] = ohneBinder ? ztva.TextED_DEATS() : ztva.TextED_DEBIATS();
    m_strGrenzEinzel[gesamt] =
        Limit(sd(gesamt) * (ohneBinder ? ztva.FaktorED_DEATS() : ztva.FaktorED_DEBIATS()));
    m_strAnforderung2[gesamt] = ohneBinder ? ztva.TextAD_DEATS() : ztva.TextAD_DEBIATS();
    // A mean limit is only written when the regulation has a mean requirement text for the chosen
    // case.
    if (!m_strAnforderung2[gesamt].isEmpty()) {
        m_strGrenzMittel[gesamt] =
            Limit(sd(gesamt) * (ohneBinder ? ztva.FaktorAD_DEATS() : ztva.FaktorAD_DEBIATS()));
    }
}

void CAuswertung::GetLayerStrings(int code, CAuswSpalte& spalte) const
{
    // Cleared first, so a code outside 0..6 returns all-empty texts and a slot mark of 0.
    spalte = CAuswSpalte();
    if (code < 0 || code >= static_cast<int>(std::size(kLayerCodes)))
        return;
    const int col = kLayerCodes[code].column;
    const int slot = kLayerCodes[code].slot;
    spalte.m_strSD = m_strSD[col];
    spalte.m_strAnforderung = m_strAnforderung[col];
    spalte.m_strGrenzEinzel = m_strGrenzEinzel[col];
    spalte.m_strSumme = m_strSumme[col];
    spalte.m_strMittel = m_strMittel[col];
    spalte.m_strAbrDicke = m_strAbrDicke[col];
    spalte.m_strAnforderung2 = m_strAnforderung2[col];
    spalte.m_strGrenzMittel = m_strGrenzMittel[col];
    spalte.m_bSlotAktiv = slot == kNoSlot ? 0 : m_bSlotAktiv[static_cast<size_t>(slot)];
}

void CAuswertung::GetLayerStringsByType(int type, CAuswSpalte& spalte) const
{
    // codes[0] is never read because type 0 is not known; unknown types fall back to code 0.
    constexpr int codes[] = {0, 1, 2, 3, 5, 6};
    const bool known = type >= 1 && type <= 5;
    GetLayerStrings(known ? codes[type] : 0, spalte);
}

void CAuswertung::GetLayerStringsByType2(int type, CAuswSpalte& spalte) const
{
    constexpr int codes[] = {4, 0, 1, 2, 3, 5, 6};
    // Type 1 and unknown types both end up at code 0, because codes[1] is never selected.
    const bool known = type == 0 || (type >= 2 && type <= 6);
    GetLayerStrings(known ? codes[type] : 0, spalte);
}

int CAuswertung::FindLastMeasuredRow(int i) const
{
    // Comment rows have no station of their own, so they never stand in for
    // a ditto row.
    for (int k = std::min(i, GetRowCount() - 1); k >= 0; --k) {
        const CAuswertungszeile& z = m_Zeilen[static_cast<size_t>(k)];
        if (!z.m_bKommentar && !z.IsStationWiederholt())
            return k;
    }
    return i;
}

QString CAuswertung::FormatStation(float station) const
{
    return m_Bauleistung.FormatStation(station);
}

int CAuswertung::CountFilled(int slot) const
{
    // Slot 0 maps to base course 1, slot 1 to binder, and each later slot to the column one above
    // it, so slot 2 counts column 3.
    if (slot < 0 || slot > 6)
        return 0;
    const int col = slot == 0 ? kSpalteTragschicht1 : slot == 1 ? kSpalteBinderschicht : slot + 1;
    // The rows of the evaluated range: a billing area counts its own points.
    int count = 0;
    const int last = std::min(m_nLetzteZeile, GetRowCount() - 1);
    for (int i = std::max(m_nErsteZeile, 0); i <= last; ++i) {
        const CAuswertungszeile& z = m_Zeilen[static_cast<size_t>(i)];
        if (z.m_bKommentar)
            continue;
        // The binder slot also counts rows whose value stands in the Abi2 column.
        const bool filled = z.IsShown(col) || (slot == 1 && z.IsShown(kSpalteAbi2));
        count += filled ? 1 : 0;
    }
    return count;
}

// The means are read from m_strMittel, so SelectRange must have run for the wanted range before
// this.
void CAuswertung::ComputeAusgleich(CAusgleich& ausgleich)
{
    CZTVA ztva;
    ztva.ZTV_Asphalt_ID = m_Bauleistung.ZTV_Asphalt_ID;
    // Without a database the default regulation record supplies the compensation factor.
    if (m_pDb)
        m_pDb->GetZTVA(ztva);
    ausgleich.Reset();
    const CBauleistung& b = m_Bauleistung;
    struct Layer
    {
        bool present;
        int slot;
        int column;
    };
    const Layer layers[] = {
        {b.HasTragschicht1(), CAusgleich::kTragschicht1, kSpalteTragschicht1},
        {b.HasTragschicht2(), CAusgleich::kTragschicht2, kSpalteTragschicht2},
        {b.HasBinderschicht(), CAusgleich::kBinderschicht, kSpalteBinderschicht},
        {b.HasFundschicht(), CAusgleich::kFundationsschicht, kSpalteFundationsschicht},
        {b.HasDeckschicht(), CAusgleich::kDeckschicht, kSpalteDeckschicht},
    };
    // Only layers the work item has are filled and marked present; the other slots keep what Reset
    // left in them.
    for (const Layer& l : layers) {
        if (!l.present)
            continue;
        AusgleichSchicht& s = ausgleich.m_Schicht[static_cast<size_t>(l.slot)];
        s.m_SD = Number(m_strSD[static_cast<size_t>(l.column)]);
        s.m_Ist = Number(m_strMittel[static_cast<size_t>(l.column)]);
        s.m_bVorhanden = 1;
    }
    ausgleich.m_Faktor = ztva.FaktorVerguetet();
    ausgleich.ComputeDifferences();
    // Loaded after the differences are computed, so the compensation ends with what the work item
    // holds.
    if (m_pDb)
        ausgleich.LoadFromBauleistung(*m_pDb);

    auto ad = [&](int slot) { return AbrText(ausgleich.m_Schicht[static_cast<size_t>(slot)].m_AD); };
    // A column is only overwritten when its layer applies; other billing texts keep their earlier
    // values, and Reset clears them only at Calculate.
    if (!b.GetTragschicht1Material().isEmpty())
        m_strAbrDicke[kSpalteTragschicht1] = ad(CAusgleich::kTragschicht1);
    if (!b.GetTragschicht2Material().isEmpty())
        m_strAbrDicke[kSpalteTragschicht2] = ad(CAusgleich::kTragschicht2);
    if (b.HasBinderschicht())
        m_strAbrDicke[kSpalteBinderschicht] = ad(CAusgleich::kBinderschicht);
    if (b.HasDeckschicht())
        m_strAbrDicke[kSpalteDeckschicht] = ad(CAusgleich::kDeckschicht);
    if (b.HasFundschicht())
        m_strAbrDicke[kSpalteFundationsschicht] = ad(CAusgleich::kFundationsschicht);
    // The packages add the billing thicknesses as printed.
    auto abr = [this](int col) { return Number(m_strAbrDicke[static_cast<size_t>(col)]); };
    if ((CBauleistung::Soll(b.Soll_Abi1) + CBauleistung::Soll(b.Soll_Deckschicht)).IsPositiv())
        m_strAbrDicke[kSpalteDecke] = AbrText(abr(kSpalteBinderschicht) + abr(kSpalteDeckschicht));
    const Dezimal gesamt = abr(kSpalteTragschicht1) + abr(kSpalteTragschicht2) + abr(kSpalteDecke);
    // The total is written only when positive; otherwise its earlier text stays.
    if (gesamt.IsPositiv())
        m_strAbrDicke[kSpalteGesamt] = gesamt.Text(2);
}

void CAuswertung::SetAbrDicken(const CAusgleich& ausgleich)
{
    const CBauleistung& b = m_Bauleistung;
    // Each billing thickness as printed: the packages add the printed ones.
    auto ad = [&](int slot) {
        return Number(AbrText(ausgleich.m_Schicht[static_cast<size_t>(slot)].m_AD));
    };
    if (b.HasTragschicht1())
        m_strAbrDicke[kSpalteTragschicht1] = AbrText(ad(CAusgleich::kTragschicht1));
    // Base course 2 as the compensation writes it: priced and deducted at the
    // thickness the dialog shows, not at the one of the last evaluation.
    if (!b.GetTragschicht2Material().isEmpty())
        m_strAbrDicke[kSpalteTragschicht2] = AbrText(ad(CAusgleich::kTragschicht2));
    if (b.HasBinderschicht())
        m_strAbrDicke[kSpalteBinderschicht] = AbrText(ad(CAusgleich::kBinderschicht));
    if (b.HasDeckschicht())
        m_strAbrDicke[kSpalteDeckschicht] = AbrText(ad(CAusgleich::kDeckschicht));
    // Binder plus surface course is written only when the binder target is positive.
    if (CBauleistung::Soll(b.Soll_Abi1).IsPositiv())
        m_strAbrDicke[kSpalteDecke] = AbrText(ad(CAusgleich::kBinderschicht) + ad(CAusgleich::kDeckschicht));
    Dezimal basis;
    if (CBauleistung::Soll(b.Soll_Tragschicht).IsPositiv())
        basis += ad(CAusgleich::kTragschicht1);
    if (CBauleistung::Soll(b.Soll_Tragschicht2).IsPositiv())
        basis += ad(CAusgleich::kTragschicht2);
    // Without a base course target there is no total, and the earlier total text stays.
    if (basis.IsNull())
        return;
    Dezimal ohneBinder;
    // With a surface target the surface text counts as it stands in m_strAbrDicke; otherwise a
    // positive compensated surface thickness counts. For example, base 10.00, surface 4.00 and
    // binder 3.00 give a total of 17.00.
    if (!m_strSD[kSpalteDeckschicht].isEmpty())
        ohneBinder = Number(m_strAbrDicke[kSpalteDeckschicht]) + basis;
    else if (ad(CAusgleich::kDeckschicht).IsPositiv())
        ohneBinder = basis + ad(CAusgleich::kDeckschicht);
    if (ohneBinder.IsPositiv())
        m_strAbrDicke[kSpalteGesamt] = AbrText(Number(m_strAbrDicke[kSpalteBinderschicht]) + ohneBinder);
}

void CAuswertung::SetOrtDatum(const QString& ort, qint64 datum)
{
    m_strOrt = ort;
    m_strDatum = EingetragenesDatum(datum);
}

void CAuswertung::BuildRows()
{
    // Rows are appended to m_Zeilen without clearing them, so Calculate clears the rows before
    // calling this.
    if (!m_pDb)
        return;
    CDb& db = *m_pDb;
    db.ReloadObjekte(m_Bauleistung.Bauleistung_ID);
    const ZeilenRegeln regeln = MakeZeilenRegeln();
    AuswertungMessungen messungen(db, m_Bauleistung);
    // A start value that no real station is expected to equal, so the first row is not printed as
    // a ditto row.
    float previousStation = -999999.0f;
    // The cursor of the object list, carried across measurements by AddRows so each object is
    // reached once.
    int objektPosition = -1;
    try {
        // Reserved once: a row list grown by doubling holds up to twice
        // its rows while it moves.
        m_Zeilen.reserve(static_cast<size_t>(messungen.Reservierung() + db.m_Objekte.GetSize()));
        messungen.Lesen([&](const AuswertungMessung& messung) {
            AddRows(messung, regeln, previousStation, objektPosition);
        });
    } catch (const DaoException& e) {
        // The rows read before the failure stay, as the message says.
        ShowDaoError(e);
    }
    // Runs after a read failure too, on the rows that were read.
    ApplyFivePercentRule();
}

CAuswertung::ZeilenRegeln CAuswertung::MakeZeilenRegeln() const
{
    const CBauleistung& b = m_Bauleistung;
    ZeilenRegeln regeln;
    // Limits are parsed from their texts once here rather than again for every row.
    for (int col = 0; col < kAuswSpalten; ++col)
        regeln.grenze[static_cast<size_t>(col)] = Einzelgrenze(m_strGrenzEinzel[static_cast<size_t>(col)]);
    // The texture depth in mm as its field shows it, taken from the surface
    // course in cm: 4.5 less 0.5 mm is exactly 4.45 and shows 4.5.
    if (b.RautiefeOK) {
        // Texture depth from mm to cm with three decimals; 0.5 mm becomes 0.050, which is 50
        // thousandths.
        const Dezimal rautiefe = Dezimal::Quotient(b.GetRautiefe(), Dezimal(10, 0), 3);
        // Held within ±kMaxTausendstel so subtracting it from a surface thickness cannot overflow.
        regeln.rautiefe = std::clamp<int64_t>(rautiefe.InEinheiten(3), -kMaxTausendstel, kMaxTausendstel);
    }
    regeln.hat = {b.HasTragschicht1(), b.HasTragschicht2(), b.HasBinderschicht(), b.HasDeckschicht()};
    return regeln;
}

void CAuswertung::AddRows(const AuswertungMessung& punkt, const ZeilenRegeln& regeln, float& previousStation,
                          int& objektPosition)
{
    const CBauleistung& b = m_Bauleistung;
    const BLObjektList& objekte = m_pDb->m_Objekte;
    CBLObjekt objekt;
    // At most five comment rows per measurement, one per object the cursor reaches up to this
    // station.
    for (int k = 0; k < 5 && objekte.FindNextFrom(punkt.station, objektPosition, objekt, b.IsFlag16()); ++k) {
        CAuswertungszeile& kommentar = m_Zeilen.emplace_back();
        kommentar.SetLfdNr(punkt.lfdNr);
        kommentar.SetObjekt(objekt.Name);
        // Set after SetLfdNr, which would mark only inserted numbers as comments.
        kommentar.m_bKommentar = 1;
    }
    // The comment rows already added stay, but a station inside an object that records no
    // measurements gets no row.
    if (objekte.FindAt(punkt.station, objekt) && !objekt.Messwerte_erfassen)
        return;
    // Inserted points with a fractional number, such as 12.5, get no row of their own.
    if (punkt.lfdNr > std::trunc(punkt.lfdNr))
        return;

    CAuswertungszeile& z = m_Zeilen.emplace_back();
    z.SetLfdNr(punkt.lfdNr);
    // previousStation only advances for rows that are added, so a ditto mark compares against the
    // last measurement row.
    z.SetStation(punkt.station, m_nStationsTyp, punkt.station == previousStation);
    previousStation = punkt.station;
    z.m_strLZA = punkt.lza;
    z.SetHeights(punkt.hoehe, punkt.lageZurAchse);
    // The foundation layer is stored without marks or a limit check.
    z.SetValue(kSpalteFundationsschicht, Schichtwert::AusTausendstel(Tausendstel(punkt.fundationsschicht)));
    const auto measured = [&](int col, bool present, int64_t tausendstel) {
        const Einzelgrenze& grenze = regeln.grenze[static_cast<size_t>(col)];
        z.SetMeasured(col, present, Schichtwert::AusTausendstel(tausendstel), grenze);
    };
    measured(kSpalteTragschicht2, regeln.hat.tragschicht2, Tausendstel(punkt.tragschicht2));
    measured(kSpalteTragschicht1, regeln.hat.tragschicht1, Tausendstel(punkt.tragschicht1));
    measured(kSpalteBinderschicht, regeln.hat.binderschicht, Tausendstel(punkt.binderschicht));
    int64_t deckschicht = Tausendstel(punkt.deckschicht);
    // Only a positive surface value is reduced, so a missing value (-1000) keeps its missing mark.
    // It is held at 0, and 4000 less 50 leaves 3950, which shows as 4.0.
    if (b.RautiefeOK && deckschicht > 0)
        deckschicht = std::max<int64_t>(deckschicht - regeln.rautiefe, 0);
    measured(kSpalteDeckschicht, regeln.hat.deckschicht, deckschicht);
    // Must follow the surface value, because SetValue clears the replaced mark; this keeps the
    // reduced value and prints it with an asterisk.
    if (punkt.gekappt)
        z.SetReplaced(kSpalteDeckschicht, Schichtwert::AusTausendstel(deckschicht).gezeigt);
    z.ComputeBinderDeck(regeln.hat.deckschicht, regeln.grenze[kSpalteDecke]);
    z.ComputeTotal();
    // ComputeTotal sets no below-limit mark, so the total is checked against its limit here.
    z.m_bUnterGrenze[kSpalteGesamt] = regeln.grenze[kSpalteGesamt].IsAbove(z.GetZehntel(kSpalteGesamt));
    z.m_strBemerkung = punkt.bemerkung;
    z.m_nAufmassblattID = punkt.aufmassblattID;
}

void CAuswertung::ApplyFivePercentRule()
{
    // Only LSA and Autobahn GmbH work items use the rule; the empty check also keeps n, the
    // divisor below, above 0.
    if (!(m_Bauleistung.IsLSA() || m_Bauleistung.IsAutobahnGmbH()) || m_Zeilen.empty())
        return;
    // Counts every row, comment rows included.
    const int n = GetRowCount();
    std::array<bool, kAuswSpalten> holds{};
    for (int col = 0; col < kAuswSpalten; ++col) {
        // A column without a single-value limit has nothing to put in place
        // of a missing value; a 0 there would pull its mean down.
        if (col == kSpalteDecke || col == kSpalteGesamt || m_strGrenzEinzel[col].isEmpty())
            continue;
        int missing = 0;
        for (const CAuswertungszeile& z : m_Zeilen)
            missing += z.m_bFehlt[col] ? 1 : 0;
        // More than 5 % of the values missing, in tenths of a percent.
        holds[static_cast<size_t>(col)] = (missing * 1000 + 50) / n > 50;
    }
    const Einzelgrenze grenzeDecke(m_strGrenzEinzel[kSpalteDecke]);
    for (CAuswertungszeile& z : m_Zeilen) {
        bool replaced = false;
        for (int col = 0; col < kAuswSpalten; ++col) {
            const auto c = static_cast<size_t>(col);
            if (holds[c] && z.m_bFehlt[col]) {
                // A missing value takes the column's single limit and prints with an asterisk; its
                // missing mark stays set.
                z.SetReplaced(col, Number(m_strGrenzEinzel[c]));
                replaced = true;
            }
        }
        if (replaced) {
            // The derived columns are recomputed only for rows that had a replacement.
            z.ComputeBinderDeck(m_Bauleistung.HasDeckschicht(), grenzeDecke);
            z.ComputeTotal();
        }
    }
}

void CAuswertung::SelectRange(int first, int last)
{
    // ComputeSums reads this range, so it has to be stored before the two calls.
    m_nErsteZeile = first;
    m_nLetzteZeile = last;
    ComputeSums();
    ComputeRange();
    m_nMesszeilen = 0;
    // Starts at row 0 for a negative start and stops at the last row, counting only measurement
    // rows.
    for (int i = std::max(first, 0); i <= last && i < GetRowCount(); ++i)
        m_nMesszeilen += m_Zeilen[static_cast<size_t>(i)].m_bKommentar ? 0 : 1;
}

void CAuswertung::ComputeSums()
{
    // Entries of m_nAnzahl: columns 0, 1, 3, 4, 5, 6, 7.
    constexpr int anzahlColumn[] = {0, 1, 3, 4, 5, 6, 7};
    m_nAnzahl.fill(0);
    const int first = std::max(m_nErsteZeile, 0);
    const int last = std::min(m_nLetzteZeile, GetRowCount() - 1);
    for (int entry = 0; entry < static_cast<int>(std::size(anzahlColumn)); ++entry) {
        const int col = anzahlColumn[entry];
        const auto c = static_cast<size_t>(col);
        // Cleared first, so a column without a target, or with no values in range, ends with empty
        // texts and a count of 0.
        m_strSumme[c].clear();
        m_strMittel[c].clear();
        if (m_strSD[c].isEmpty())
            continue;
        int k = 0;
        long long zehntel = 0; // exact: 2^31 tenths a row at most
        for (int i = first; i <= last; ++i) {
            const CAuswertungszeile& z = m_Zeilen[static_cast<size_t>(i)];
            if (!z.IsShown(col))
                continue;
            ++k;
            // Summed in tenths of the shown values: 4.1, 3.9 and 4.0 give 120 tenths, "12.00", and
            // a mean of "4.00".
            zehntel += z.GetZehntel(col);
        }
        m_nAnzahl[static_cast<size_t>(entry)] = k;
        if (k == 0)
            continue;
        const Dezimal sum(zehntel, 1);
        m_strSumme[c] = sum.Text(2);
        m_strMittel[c] = FormatMittel(sum, k);
    }
    // The Abi2 column is not in the entry list, so its texts are cleared here.
    m_strSumme[kSpalteAbi2].clear();
    m_strMittel[kSpalteAbi2].clear();
}

void CAuswertung::ComputeRange()
{
    m_strBereich.clear();
    m_strLaenge.clear();
    // Work items numbered by profile and evaluations without rows get no range or length.
    if (m_Bauleistung.ProfilNr || m_Zeilen.empty())
        return;
    float anfang = m_Bauleistung.Station_Anfang;
    float ende = m_Bauleistung.Station_Ende;
    // A billing area's own stations replace the work item's when the area can be read.
    if (m_nAbrBerID >= 0 && m_pDb) {
        CAbrBereich bereich;
        bereich.Bauleistung_ID = m_Bauleistung.Bauleistung_ID;
        bereich.AbrBer_ID = m_nAbrBerID;
        if (m_pDb->GetAbrBereich(bereich)) {
            anfang = bereich.Station_Anfang;
            ende = bereich.Station_Ende;
        }
    }
    QString von = FormatStation(anfang).remove(QLatin1Char(' '));
    QString bis = FormatStation(ende).remove(QLatin1Char(' '));
    m_strBereich = von + QStringLiteral(" - ") + bis;
    CKonvert::CleanNumber(von);
    CKonvert::CleanNumber(bis);
    // Whole metres of the two station texts, a half metre rounding up.
    const Dezimal metres = (Number(bis) - Number(von)) * Dezimal(1000, 0);
    // Station texts 0.100 and 0.350 give 250 m; adding 0.5 before truncating rounds a half metre
    // up.
    m_strLaenge = QString::number(TruncateToInt((metres + Dezimal(5, 1)).Abgeschnitten(0).Wert()));
}

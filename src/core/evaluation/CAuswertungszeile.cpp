/*
 * Holds one row of the evaluation: each layer value as whole tenths of a centimetre, and per
 * column the marks for no layer, missing, not positive, below the limit, and replaced. Measured
 * values come in through SetMeasured, then ComputeBinderDeck and ComputeTotal derive the combined
 * columns from the marks and values of the layers. The Write functions print numbers, values and
 * heights into a caller's character buffer, and the Get functions wrap them into a QString through
 * Text. Heights are stored only when at least one is positive.
 */
#include "core/evaluation/CAuswertungszeile.h"

#include "core/model/CKonvert.h"
#include "core/model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

Zehntel Begrenzt(long long zehntel)
{
    // Clamped symmetrically, so every stored tenth value can also be negated.
    constexpr long long kMax = std::numeric_limits<Zehntel>::max();
    return static_cast<Zehntel>(std::clamp(zehntel, -kMax, kMax));
}

// Thousandths to tenths, a half away from zero.
long long ZehntelAusTausendstel(int64_t x)
{
    // 3950 gives 40, 3949 gives 39, and -3950 gives -40.
    return x >= 0 ? (x + 50) / 100 : -((-x + 50) / 100);
}

// A whole number as QString::number writes it; the end of the text.
char* WriteGanzzahl(char* out, long long zahl)
{
    return WriteUnitsText(out, zahl, 0);
}

// Tenths as Dezimal(zehntel, 1).Text() writes them ("0.5", "-1.2").
char* WriteZehntel(char* out, Zehntel zehntel)
{
    return WriteUnitsText(out, zehntel, 1);
}

// The text a writer made, as a text of its own.
template <class Write> QString Text(Write&& write)
{
    // Every writer used here must stay within kZahlTextMax characters.
    char puffer[CAuswertungszeile::kZahlTextMax];
    const char* ende = write(puffer);
    return QString::fromLatin1(puffer, ende - puffer);
}

// A sum of shown values, shown as it is.
Schichtwert Summe(long long zehntel)
{
    Schichtwert wert;
    // A sum of 0 or less is not shown and stores 0; it never carries a missing mark.
    wert.positiv = zehntel > 0;
    wert.gezeigt = wert.positiv ? Begrenzt(zehntel) : 0;
    return wert;
}

} // namespace

int LayerTypeToColumn(int type)
{
    // Same order as the report's layer codes; a type outside 0..6 gives -1, and the getters below
    // then return empty text or false.
    constexpr int columns[] = {kSpalteTragschicht1, kSpalteTragschicht2, kSpalteBinderschicht,
                               kSpalteDeckschicht,  kSpalteFundationsschicht, kSpalteDecke,
                               kSpalteGesamt};
    if (type < 0 || type >= static_cast<int>(std::size(columns)))
        return -1;
    return columns[type];
}

Schichtwert Schichtwert::Aus(const Dezimal& x)
{
    Schichtwert wert;
    // Exactly -1 is the missing marker, and it also counts as not positive.
    wert.fehlt = x == Dezimal(-1, 0);
    wert.positiv = x.IsPositiv();
    wert.gezeigt = wert.positiv ? Begrenzt(x.InEinheiten(1)) : 0;
    return wert;
}

Schichtwert Schichtwert::AusTausendstel(int64_t x)
{
    Schichtwert wert;
    // -1000 thousandths, that is -1 cm, is the missing marker.
    wert.fehlt = x == -1000;
    wert.positiv = x > 0;
    wert.gezeigt = wert.positiv ? Begrenzt(ZehntelAusTausendstel(x)) : 0;
    return wert;
}

Einzelgrenze::Einzelgrenze(const QString& text)
{
    // The limit in tenths, rounded up to a whole count: 3.60 gives 36, 3.61
    // gives 37 (3.6 is below 3.61, 3.7 is not).
    const Dezimal zehnfach = Dezimal::AusText(text) * Dezimal(10, 0);
    const Dezimal ganz = zehnfach.Abgeschnitten(0);
    m_nAb = ganz.InEinheiten(0);
    // Only a limit with a fraction of a tenth rounds up, and never past the largest int64_t.
    if (zehnfach > ganz && m_nAb < std::numeric_limits<int64_t>::max())
        ++m_nAb;
}

void CAuswertungszeile::SetLfdNr(float lfdNr)
{
    m_fLfdNr = lfdNr;
    // A fractional number marks the row as an inserted comment row.
    m_bKommentar = IsEingeschoben() ? 1 : 0;
}

void CAuswertungszeile::SetStation(float station, int stationsTyp, bool wiederholt)
{
    m_fStation = station;
    // Held below kOhneStation, so a station set here is never printed as nothing.
    m_nStationsTyp = static_cast<uint8_t>(std::clamp(stationsTyp, 0, kOhneStation - 1));
    m_bWiederholt = wiederholt ? 1 : 0;
}

void CAuswertungszeile::SetValue(int col, const Schichtwert& x)
{
    if (!IsColumn(col))
        return;
    // Only positive values are shown; the replaced mark is cleared, while the other marks stay as
    // they were.
    m_nZehntel[col] = x.positiv ? x.gezeigt : 0;
    m_bGezeigt[col] = x.positiv;
    m_bErsetzt[col] = false;
}

void CAuswertungszeile::SetMeasured(int col, bool present, const Schichtwert& x, const Einzelgrenze& limit)
{
    SetValue(col, x);
    if (!IsColumn(col))
        return;
    // Only the first mark that applies is set: no layer, then missing, then not positive, then
    // below the limit. Marks are set here but never cleared.
    if (!present)
        m_bKeineSchicht[col] = true;
    else if (x.fehlt)
        m_bFehlt[col] = true;
    else if (!x.positiv)
        m_bNichtPositiv[col] = true;
    else if (limit.IsAbove(GetZehntel(col)))
        m_bUnterGrenze[col] = true;
}

void CAuswertungszeile::SetReplaced(int col, Zehntel shown)
{
    if (!IsColumn(col))
        return;
    // A replaced value is always shown and prints with a leading asterisk.
    m_nZehntel[col] = shown;
    m_bGezeigt[col] = true;
    m_bErsetzt[col] = true;
}

void CAuswertungszeile::SetReplaced(int col, const Dezimal& x)
{
    SetReplaced(col, Begrenzt(x.InEinheiten(1)));
}

void CAuswertungszeile::SetHeights(const std::array<double, 5>& heights, int32_t lageZurAchse)
{
    m_Hoehen.Set(heights);
    m_nLage = lageZurAchse;
}

bool CAuswertungszeile::IsValid(int col) const
{
    return IsColumn(col) && !m_bKeineSchicht[col] && !m_bFehlt[col] && !m_bNichtPositiv[col];
}

bool CAuswertungszeile::IsShownBelow(int col, const QString& limit) const
{
    return Einzelgrenze(limit).IsAbove(GetZehntel(col));
}

void CAuswertungszeile::ComputeBinderDeck(bool hasDeckschicht, const Einzelgrenze& limitDecke)
{
    const int bs = kSpalteBinderschicht;
    const int ds = kSpalteDeckschicht;
    const int col = kSpalteDecke;
    // A work item without a surface course makes the combined column count as not positive.
    m_bNichtPositiv[col] = m_bNichtPositiv[bs] || m_bNichtPositiv[ds] || !hasDeckschicht;
    m_bFehlt[col] = m_bFehlt[bs] || m_bFehlt[ds];
    m_bKeineSchicht[col] = m_bKeineSchicht[bs] || m_bKeineSchicht[ds];
    const long long sum = static_cast<long long>(GetZehntel(bs)) + GetZehntel(ds);
    // An invalid combination stores 0 and shows nothing.
    SetValue(col, Summe(IsValid(col) ? sum : 0));
    // Compared as shown: 4.1 + 3.1 shows 7.2 and is not below a limit of 7.20.
    m_bUnterGrenze[col] = limitDecke.IsAbove(GetZehntel(col));
}

void CAuswertungszeile::ComputeTotal()
{
    // The combined binder-surface column is not a part, so binder and surface are counted once.
    const int parts[] = {kSpalteTragschicht1, kSpalteTragschicht2, kSpalteBinderschicht,
                         kSpalteDeckschicht};
    const int col = kSpalteGesamt;
    bool nichtPositiv = false;
    bool fehlt = false;
    long long sum = 0;
    for (int p : parts) {
        nichtPositiv = nichtPositiv || m_bNichtPositiv[p];
        fehlt = fehlt || m_bFehlt[p];
        sum += GetZehntel(p);
    }
    m_bNichtPositiv[col] = nichtPositiv;
    m_bFehlt[col] = fehlt;
    // No total when the surface course is absent or both base courses are; a missing binder alone
    // does not count.
    m_bKeineSchicht[col] = m_bKeineSchicht[kSpalteDeckschicht]
                           || (m_bKeineSchicht[kSpalteTragschicht1]
                               && m_bKeineSchicht[kSpalteTragschicht2]);
    SetValue(col, Summe(IsValid(col) ? sum : 0));
}

QString CAuswertungszeile::GetLfdNrText() const
{
    return Text([this](char* out) { return WriteLfdNrText(out); });
}

char* CAuswertungszeile::WriteLfdNrText(char* out) const
{
    // Inserted rows print no number; 12.0 prints "12".
    return IsEingeschoben() ? out : WriteGanzzahl(out, TruncateToInt(m_fLfdNr));
}

int CAuswertungszeile::GetLfdNrGanz() const
{
    return IsEingeschoben() ? 0 : TruncateToInt(m_fLfdNr);
}

bool CAuswertungszeile::IsEingeschoben() const
{
    return m_fLfdNr > std::trunc(m_fLfdNr);
}

QString CAuswertungszeile::GetStationText() const
{
    if (m_nStationsTyp == kOhneStation)
        return {};
    // A repeated station prints as a ditto mark instead of the number.
    if (m_bWiederholt)
        return QStringLiteral("\"");
    return CKonvert::FloatToText(m_fStation, m_nStationsTyp, 3);
}

QString CAuswertungszeile::GetWertText(int col) const
{
    return Text([this, col](char* out) { return WriteWertText(out, col); });
}

char* CAuswertungszeile::WriteWertText(char* out, int col) const
{
    if (!IsShown(col))
        return out;
    // A replaced value prints as "* 4.0".
    if (m_bErsetzt[col]) {
        *out++ = '*';
        *out++ = ' ';
    }
    return WriteZehntel(out, m_nZehntel[static_cast<size_t>(col)]);
}

ZeilenHoehen::ZeilenHoehen(const ZeilenHoehen& other)
    : m_werte(other.m_werte ? std::make_unique<Werte>(*other.m_werte) : nullptr)
{
}

ZeilenHoehen& ZeilenHoehen::operator=(const ZeilenHoehen& other)
{
    if (this != &other)
        *this = ZeilenHoehen(other);
    return *this;
}

void ZeilenHoehen::Set(const Werte& hoehen)
{
    // With no positive height the storage is freed, and Get then returns 0 for every index.
    if (std::none_of(hoehen.begin(), hoehen.end(), [](double h) { return h > 0.0; })) {
        m_werte.reset();
        return;
    }
    if (!m_werte)
        m_werte = std::make_unique<Werte>();
    *m_werte = hoehen;
}

double ZeilenHoehen::Get(int k) const
{
    // Without stored heights, or for an index outside the array, the height is 0.
    return m_werte && k >= 0 && k < static_cast<int>(m_werte->size()) ? (*m_werte)[static_cast<size_t>(k)] : 0.0;
}

QString CAuswertungszeile::GetHoeheText(int k) const
{
    return Text([this, k](char* out) { return WriteHoeheText(out, k); });
}

char* CAuswertungszeile::WriteHoeheText(char* out, int k) const
{
    const double hoehe = m_Hoehen.Get(k);
    // Only positive heights print, with three decimals.
    return hoehe > 0.0 ? WriteFixed(out, hoehe, 3) : out;
}

QString CAuswertungszeile::GetLageText() const
{
    return Text([this](char* out) { return WriteLageText(out); });
}

char* CAuswertungszeile::WriteLageText(char* out) const
{
    // A position that was never set prints nothing.
    return m_nLage == kLageNichtGesetzt ? out : WriteGanzzahl(out, m_nLage);
}

QString CAuswertungszeile::GetValueText(int type) const
{
    const int col = LayerTypeToColumn(type);
    return col < 0 ? QString() : GetWertText(col);
}

bool CAuswertungszeile::IsBelowLimit(int type) const
{
    const int col = LayerTypeToColumn(type);
    return col >= 0 && m_bUnterGrenze[col];
}

bool CAuswertungszeile::IsMissing(int type) const
{
    const int col = LayerTypeToColumn(type);
    // Reports the not-positive mark of the column.
    return col >= 0 && m_bNichtPositiv[col];
}

bool CAuswertungszeile::IsInvalid(int type) const
{
    const int col = LayerTypeToColumn(type);
    // Reports the missing mark of the column.
    return col >= 0 && m_bFehlt[col];
}

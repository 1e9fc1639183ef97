#include "core/evaluation/CAuswertungszeile.h"

#include "core/model/NumberText.h"

#include <cmath>

namespace {

constexpr int32_t kLageUnset = -99999999;

bool InRange(int col) { return col >= 0 && col < kAuswSpalten; }

} // namespace

int LayerTypeToColumn(int type)
{
    constexpr int columns[] = {kSpalteTragschicht1, kSpalteTragschicht2, kSpalteBinderschicht,
                               kSpalteDeckschicht,  kSpalteFundationsschicht, kSpalteDecke,
                               kSpalteGesamt};
    if (type < 0 || type >= static_cast<int>(std::size(columns)))
        return -1;
    return columns[type];
}

void CAuswertungszeile::SetLfdNr(float lfdNr)
{
    if (lfdNr > std::trunc(lfdNr)) {
        m_strLfdNr.clear();
        m_bKommentar = 1;
    } else {
        m_strLfdNr = QString::number(static_cast<int>(lfdNr));
        m_bKommentar = 0;
    }
}

void CAuswertungszeile::SetValue(int col, const Dezimal& x)
{
    if (!InRange(col))
        return;
    if (x.IsPositiv()) {
        const Dezimal shown = x.Gerundet(1);
        m_strWert[col] = shown.Text();
        m_fWert[col] = static_cast<float>(shown.Wert());
    } else {
        m_strWert[col].clear();
        m_fWert[col] = 0.0f;
    }
}

void CAuswertungszeile::SetMeasured(int col, bool present, const Dezimal& x, const QString& limit)
{
    SetValue(col, x);
    if (!InRange(col))
        return;
    if (!present)
        m_bKeineSchicht[col] = 1;
    else if (x == Dezimal(-1, 0))
        m_bFehlt[col] = 1;
    else if (!x.IsPositiv())
        m_bNichtPositiv[col] = 1;
    else if (IsShownBelow(col, limit))
        m_bUnterGrenze[col] = 1;
}

void CAuswertungszeile::SetReplaced(int col, const Dezimal& x)
{
    if (!InRange(col))
        return;
    const Dezimal shown = x.Gerundet(1);
    m_strWert[col] = QStringLiteral("* ") + shown.Text();
    m_fWert[col] = static_cast<float>(shown.Wert());
}

void CAuswertungszeile::SetHeights(const std::array<double, 5>& heights, int32_t lageZurAchse)
{
    for (size_t i = 0; i < heights.size(); ++i)
        m_strHoehe[i] = heights[i] > 0.0 ? FormatFixed(heights[i], 3) : QString();
    m_strLage = lageZurAchse == kLageUnset ? QString() : QString::number(lageZurAchse);
}

bool CAuswertungszeile::IsValid(int col) const
{
    return InRange(col) && !m_bKeineSchicht[col] && !m_bFehlt[col] && !m_bNichtPositiv[col];
}

Dezimal CAuswertungszeile::GetValue(int col) const
{
    if (!InRange(col))
        return {};
    QStringView text(m_strWert[col]);
    if (text.startsWith(u'*')) {
        text = text.mid(1);
        if (text.startsWith(u' '))
            text = text.mid(1);
    }
    return Dezimal::AusText(text);
}

bool CAuswertungszeile::IsShownBelow(int col, const QString& limit) const
{
    return Dezimal::AusText(limit) > GetValue(col);
}

void CAuswertungszeile::ComputeBinderDeck(bool hasDeckschicht, const QString& limitDecke)
{
    const int bs = kSpalteBinderschicht;
    const int ds = kSpalteDeckschicht;
    const int col = kSpalteDecke;
    m_bNichtPositiv[col] = m_bNichtPositiv[bs] || m_bNichtPositiv[ds] || !hasDeckschicht;
    m_bFehlt[col] = m_bFehlt[bs] || m_bFehlt[ds];
    m_bKeineSchicht[col] = m_bKeineSchicht[bs] || m_bKeineSchicht[ds];
    SetValue(col, IsValid(col) ? GetValue(bs) + GetValue(ds) : Dezimal());
    // Compared as shown: 4.1 + 3.1 shows 7.2 and is not below a limit of 7.20.
    m_bUnterGrenze[col] = IsShownBelow(col, limitDecke);
}

void CAuswertungszeile::ComputeTotal()
{
    const int parts[] = {kSpalteTragschicht1, kSpalteTragschicht2, kSpalteBinderschicht,
                         kSpalteDeckschicht};
    const int col = kSpalteGesamt;
    m_bNichtPositiv[col] = 0;
    m_bFehlt[col] = 0;
    Dezimal sum;
    for (int p : parts) {
        m_bNichtPositiv[col] |= m_bNichtPositiv[p];
        m_bFehlt[col] |= m_bFehlt[p];
        sum += GetValue(p);
    }
    m_bKeineSchicht[col] = m_bKeineSchicht[kSpalteDeckschicht]
                           || (m_bKeineSchicht[kSpalteTragschicht1]
                               && m_bKeineSchicht[kSpalteTragschicht2]);
    SetValue(col, IsValid(col) ? sum : Dezimal());
}

QString CAuswertungszeile::GetValueText(int type) const
{
    const int col = LayerTypeToColumn(type);
    return col < 0 ? QString() : m_strWert[col];
}

bool CAuswertungszeile::IsBelowLimit(int type) const
{
    const int col = LayerTypeToColumn(type);
    return col >= 0 && m_bUnterGrenze[col];
}

bool CAuswertungszeile::IsMissing(int type) const
{
    const int col = LayerTypeToColumn(type);
    return col >= 0 && m_bNichtPositiv[col];
}

bool CAuswertungszeile::IsInvalid(int type) const
{
    const int col = LayerTypeToColumn(type);
    return col >= 0 && m_bFehlt[col];
}

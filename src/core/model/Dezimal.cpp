#include "core/model/Dezimal.h"

#include "core/model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Int = __int128;

constexpr Int Pow10(int n)
{
    Int p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Every magnitude is held below this bound; operations saturate at it.
constexpr Int kGrenze = Pow10(Dezimal::kMaxZiffern);

Int Begrenzt(Int n)
{
    return std::clamp(n, -kGrenze, kGrenze);
}

Int Plus(Int a, Int b)
{
    // Both operands lie within the bound, so their sum cannot overflow.
    return Begrenzt(a + b);
}

Int Mal(Int a, Int b)
{
    // Factors of 64 bits cannot overflow 128 (the common case, and cheap).
    constexpr Int kKlein = Int(1) << 62;
    if (a > -kKlein && a < kKlein && b > -kKlein && b < kKlein)
        return Begrenzt(a * b);
    Int produkt = 0;
    if (__builtin_mul_overflow(a, b, &produkt))
        return (a < 0) != (b < 0) ? -kGrenze : kGrenze;
    return Begrenzt(produkt);
}

// a / b rounded half away from zero; b is not 0.
Int GeteiltGerundet(Int a, Int b)
{
    Int q = a / b;
    const Int rest = a % b;
    const Int restBetrag = rest < 0 ? -rest : rest;
    const Int bBetrag = b < 0 ? -b : b;
    if (2 * restBetrag >= bBetrag)
        q += (a < 0) != (b < 0) ? -1 : 1;
    return q;
}

int StellenIn(int stellen)
{
    return std::clamp(stellen, 0, Dezimal::kMaxStellen);
}

// Both numbers in units of the finer one's digits.
struct Angeglichen
{
    Int a;
    Int b;
};

Angeglichen Angleichen(Int a, int stellenA, Int b, int stellenB)
{
    if (stellenA == stellenB)
        return {a, b};
    const int stellen = std::max(stellenA, stellenB);
    return {Mal(a, Pow10(stellen - stellenA)), Mal(b, Pow10(stellen - stellenB))};
}

// 10^0 to 10^15, all exact in a double.
constexpr double kZehnerpotenzen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

Dezimal::Dezimal(long long einheiten, int stellen)
    : m_n(Begrenzt(einheiten)), m_nStellen(StellenIn(stellen))
{
}

Dezimal::Dezimal(Einheiten einheiten, int stellen, int)
    : m_n(Begrenzt(einheiten)), m_nStellen(stellen)
{
}

Dezimal Dezimal::AusText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto ziffer = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negativ = text[i++] == u'-';
    Int einheiten = 0;
    int stellen = 0;
    bool gelesen = false;
    // Held at the bound, ten times the units plus a digit stays far below
    // the 128-bit limit.
    const auto weiter = [&](qsizetype k) {
        einheiten = std::min(einheiten * 10 + (text[k].unicode() - u'0'), kGrenze);
    };
    for (; ziffer(i); ++i, gelesen = true)
        weiter(i);
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        // Digits finer than the finest kept are cut.
        for (++i; ziffer(i); ++i, gelesen = true) {
            if (stellen < kMaxStellen) {
                weiter(i);
                ++stellen;
            }
        }
    }
    if (!gelesen)
        return {};
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype k = i + 1;
        const bool exponentNegativ = k < n && text[k] == u'-';
        if (k < n && (text[k] == u'+' || text[k] == u'-'))
            ++k;
        int exponent = 0;
        for (; ziffer(k); ++k)
            exponent = std::min(exponent * 10 + (text[k].unicode() - u'0'), 99);
        if (exponentNegativ) {
            // Digits beyond the finest kept are cut, as when written out.
            const int mehr = std::min(exponent, kMaxStellen - stellen);
            stellen += mehr;
            einheiten /= Pow10(std::min(exponent - mehr, 38));
        } else {
            const int weniger = std::min(exponent, stellen);
            stellen -= weniger;
            einheiten = Mal(einheiten, Pow10(std::min(exponent - weniger, 38)));
        }
    }
    return Dezimal(negativ ? -einheiten : einheiten, stellen, 0);
}

Dezimal Dezimal::AusWert(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return {};
    stellen = std::clamp(stellen, 0, 15);
    unsigned long long einheiten = 0;
    if (!RoundToUnits(std::fabs(wert), stellen, einheiten))
        return AusText(FormatFixed(wert, stellen));
    const Int n = static_cast<Int>(einheiten);
    return Dezimal(std::signbit(wert) ? -n : n, stellen, 0);
}

Dezimal Dezimal::Quotient(const Dezimal& zaehler, const Dezimal& nenner, int stellen)
{
    stellen = StellenIn(stellen);
    if (nenner.m_n == 0)
        return Dezimal(0, stellen);
    // Units of the result: zaehler.m_n * 10^(stellen + nenner - zaehler) / nenner.m_n.
    const int e = stellen + nenner.m_nStellen - zaehler.m_nStellen;
    const Int z = e >= 0 ? Mal(zaehler.m_n, Pow10(e)) : zaehler.m_n;
    const Int n = e >= 0 ? nenner.m_n : Mal(nenner.m_n, Pow10(-e));
    return Dezimal(GeteiltGerundet(z, n), stellen, 0);
}

Dezimal Dezimal::Gerundet(int stellen) const
{
    stellen = StellenIn(stellen);
    if (stellen >= m_nStellen)
        return Dezimal(Mal(m_n, Pow10(stellen - m_nStellen)), stellen, 0);
    return Dezimal(GeteiltGerundet(m_n, Pow10(m_nStellen - stellen)), stellen, 0);
}

Dezimal Dezimal::Abgeschnitten(int stellen) const
{
    stellen = StellenIn(stellen);
    if (stellen >= m_nStellen)
        return Gerundet(stellen);
    return Dezimal(m_n / Pow10(m_nStellen - stellen), stellen, 0);
}

QString Dezimal::Text() const
{
    // Written from the last digit backwards: at least one digit before the
    // point. 10^37 has 38 digits; with sign and point 40 characters do.
    char puffer[48];
    char* p = puffer + sizeof puffer;
    Int betrag = m_n < 0 ? -m_n : m_n;
    int ziffern = 0;
    do {
        if (ziffern == m_nStellen && ziffern > 0)
            *--p = '.';
        *--p = static_cast<char>('0' + static_cast<int>(betrag % 10));
        betrag /= 10;
        ++ziffern;
    } while (betrag > 0 || ziffern <= m_nStellen);
    if (m_n < 0)
        *--p = '-';
    return QString::fromLatin1(p, static_cast<qsizetype>(puffer + sizeof puffer - p));
}

double Dezimal::Wert() const
{
    // Units and power below 2^53 are exact doubles, and a division of exact
    // doubles is correctly rounded: the nearest double to the decimal.
    const Int betrag = m_n < 0 ? -m_n : m_n;
    if (betrag < (Int(1) << 53) && m_nStellen < static_cast<int>(std::size(kZehnerpotenzen)))
        return static_cast<double>(static_cast<long long>(m_n)) / kZehnerpotenzen[m_nStellen];
    const QByteArray text = Text().toLatin1();
    double wert = 0.0;
    std::from_chars(text.constData(), text.constData() + text.size(), wert);
    return wert;
}

long long Dezimal::InEinheiten(int stellen) const
{
    constexpr Int kMax = std::numeric_limits<long long>::max();
    return static_cast<long long>(std::clamp(Gerundet(stellen).m_n, -kMax, kMax));
}

Dezimal Dezimal::operator-() const
{
    return Dezimal(-m_n, m_nStellen, 0);
}

Dezimal& Dezimal::operator+=(const Dezimal& other)
{
    return *this = *this + other;
}

Dezimal operator+(const Dezimal& a, const Dezimal& b)
{
    const Angeglichen x = Angleichen(a.m_n, a.m_nStellen, b.m_n, b.m_nStellen);
    return Dezimal(Plus(x.a, x.b), std::max(a.m_nStellen, b.m_nStellen), 0);
}

Dezimal operator-(const Dezimal& a, const Dezimal& b)
{
    return a + (-b);
}

Dezimal operator*(const Dezimal& a, const Dezimal& b)
{
    const Dezimal produkt(Mal(a.m_n, b.m_n), a.m_nStellen + b.m_nStellen, 0);
    return produkt.m_nStellen > Dezimal::kMaxStellen ? produkt.Gerundet(Dezimal::kMaxStellen) : produkt;
}

bool operator==(const Dezimal& a, const Dezimal& b)
{
    return (a <=> b) == 0;
}

std::strong_ordering operator<=>(const Dezimal& a, const Dezimal& b)
{
    const Angeglichen x = Angleichen(a.m_n, a.m_nStellen, b.m_n, b.m_nStellen);
    return x.a <=> x.b;
}

QString FormatStoredDecimal(double wert, int stellen)
{
    return Dezimal::AusWert(wert, std::max(stellen, 2)).Text(stellen);
}

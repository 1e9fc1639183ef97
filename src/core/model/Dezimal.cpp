#include "core/model/Dezimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using Int = __int128;
using UInt = unsigned __int128;

// 10^0 to 10^38, all that 128 bits hold.
constexpr auto kPotenzen = [] {
    std::array<Int, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

constexpr Int Pow10(int n)
{
    return kPotenzen[static_cast<size_t>(n)];
}

// Every magnitude is held below this bound; results saturate at it.
constexpr Int kGrenze = Pow10(Dezimal::kMaxZiffern);
// An operand brought to finer digits is held below this wider bound: a sum
// with a number within kGrenze that lies beyond it lies beyond kGrenze too,
// and it still orders right against such a number.
constexpr Int kWeit = 10 * kGrenze;

Int Begrenzt(Int n)
{
    return std::clamp(n, -kGrenze, kGrenze);
}

UInt Betrag(Int n)
{
    return n < 0 ? static_cast<UInt>(-n) : static_cast<UInt>(n);
}

// A magnitude with a sign, saturated at the bound.
Int MitVorzeichen(UInt betrag, bool negativ)
{
    const Int n = betrag >= static_cast<UInt>(kGrenze) ? kGrenze : static_cast<Int>(betrag);
    return negativ ? -n : n;
}

// An unsigned number of 256 bits, for products of two magnitudes.
struct Breit
{
    UInt hoch = 0;
    UInt tief = 0;
};

Breit MalBreit(UInt a, UInt b)
{
    constexpr UInt kMaske = (UInt(1) << 64) - 1;
    const UInt a0 = a & kMaske, a1 = a >> 64, b0 = b & kMaske, b1 = b >> 64;
    const UInt p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const UInt mitte = (p00 >> 64) + (p01 & kMaske) + (p10 & kMaske);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (mitte >> 64), (mitte << 64) | (p00 & kMaske)};
}

// n / d (d not 0) rounded half away from zero, bit by bit; false when the
// quotient needs more than 128 bits.
bool GeteiltGerundet(Breit n, UInt d, UInt& q)
{
    Breit quotient;
    UInt rest = 0;
    for (int bit = 255; bit >= 0; --bit) {
        const UInt naechstes = bit >= 128 ? (n.hoch >> (bit - 128)) & 1 : (n.tief >> bit) & 1;
        const bool uebertrag = (rest >> 127) != 0;
        rest = (rest << 1) | naechstes;
        if (uebertrag || rest >= d) {
            rest -= d;
            if (bit >= 128)
                quotient.hoch |= UInt(1) << (bit - 128);
            else
                quotient.tief |= UInt(1) << bit;
        }
    }
    // rest < d, so rest >= d - rest is twice the rest reaching d.
    if (rest >= d - rest && ++quotient.tief == 0)
        ++quotient.hoch;
    q = quotient.tief;
    return quotient.hoch == 0;
}

// a / b rounded half away from zero; b is not 0.
Int GeteiltGerundet(Int a, Int b)
{
    Int q = a / b;
    const Int rest = a % b;
    const Int restBetrag = rest < 0 ? -rest : rest;
    const Int bBetrag = b < 0 ? -b : b;
    // restBetrag < bBetrag: twice the rest reaches the divisor, without
    // doubling a rest near the limit.
    if (restBetrag >= bBetrag - restBetrag)
        q += (a < 0) != (b < 0) ? -1 : 1;
    return q;
}

// a * b / d rounded half away from zero, exact however large a * b; d is
// positive. Saturates where the result lies beyond the bound.
Int ProduktGeteilt(Int a, Int b, Int d)
{
    // Factors of 64 bits cannot overflow 128 (the common case, and cheap).
    constexpr Int kKlein = Int(1) << 62;
    if (a > -kKlein && a < kKlein && b > -kKlein && b < kKlein)
        return Begrenzt(d == 1 ? a * b : GeteiltGerundet(a * b, d));
    const bool negativ = (a < 0) != (b < 0);
    UInt q = 0;
    if (!GeteiltGerundet(MalBreit(Betrag(a), Betrag(b)), static_cast<UInt>(d), q))
        return negativ ? -kGrenze : kGrenze;
    return MitVorzeichen(q, negativ);
}

int StellenIn(int stellen)
{
    return std::clamp(stellen, 0, Dezimal::kMaxStellen);
}

// n in units of `mehr` further digits, held below the wide bound.
Int Verfeinert(Int n, int mehr)
{
    const Int faktor = Pow10(mehr);
    if (n > kWeit / faktor)
        return kWeit;
    if (n < -kWeit / faktor)
        return -kWeit;
    return n * faktor;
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
    return {Verfeinert(a, stellen - stellenA), Verfeinert(b, stellen - stellenB)};
}

// 10^0 to 10^15, all exact in a double.
constexpr double kZehnerpotenzen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits of a number's text without its leading zeros: the first
// kMaxZiffern + 1 of them as a number (a number that needs more lies beyond
// the bound) and how many there are.
struct Ziffern
{
    UInt erste = 0;
    int gespeichert = 0;
    long long anzahl = 0;

    void Nimm(char16_t zeichen)
    {
        if (anzahl == 0 && zeichen == u'0')
            return;
        ++anzahl;
        if (gespeichert > Dezimal::kMaxZiffern)
            return;
        const unsigned ziffer = static_cast<unsigned>(zeichen - u'0');
        // Most texts have a few digits, which 64 bits hold.
        if (gespeichert < 19)
            erste = static_cast<unsigned long long>(erste) * 10 + ziffer;
        else
            erste = erste * 10 + ziffer;
        ++gespeichert;
    }

    // The first `stellen` digits, followed by zeros where there are fewer;
    // `stellen` is at most kMaxZiffern where there are digits.
    Int Erste(long long stellen) const
    {
        if (anzahl == 0 || stellen <= 0)
            return 0;
        if (stellen == gespeichert)
            return static_cast<Int>(erste);
        if (stellen > gespeichert)
            return static_cast<Int>(erste) * Pow10(static_cast<int>(stellen - gespeichert));
        return static_cast<Int>(erste / static_cast<UInt>(Pow10(gespeichert - static_cast<int>(stellen))));
    }
};

// An exponent's digits saturate here, far beyond any number the type holds.
constexpr long long kExponentGrenze = 1000000;

// A decimal as digits times a power of ten: the shortest that reads back
// as a given binary value.
struct Kuerzeste
{
    unsigned long long ziffern = 0; // at most 17 digits
    int exponent = 0;               // the power of ten of the last digit
    bool negativ = false;

    int Nachkommastellen() const { return std::max(-exponent, 0); }

    // The number in units of 10^-stellen, rounded once, half away from zero;
    // beyond the bound it holds at it.
    Int Einheiten(int stellen) const
    {
        const int verschiebung = exponent + stellen;
        const auto z = static_cast<Int>(ziffern);
        Int n = 0;
        if (z == 0)
            n = 0;
        else if (verschiebung > Dezimal::kMaxZiffern)
            n = kGrenze;
        else if (verschiebung >= 0)
            n = ProduktGeteilt(z, Pow10(verschiebung), 1);
        else if (-verschiebung <= 18) // 17 digits are less than half of 10^18: finer, they round to 0
            n = GeteiltGerundet(z, Pow10(-verschiebung));
        return negativ ? -n : n;
    }
};

// std::to_chars writes the shortest digits that read back as the same value.
template <class T>
Kuerzeste KuerzesteVon(T wert)
{
    char text[64];
    const char* const ende = std::to_chars(text, text + sizeof text, wert, std::chars_format::scientific).ptr;
    // "-d.ddde+xx"
    Kuerzeste zahl;
    const char* p = text;
    zahl.negativ = *p == '-';
    if (zahl.negativ)
        ++p;
    int nachPunkt = 0;
    bool punkt = false;
    for (; p < ende && *p != 'e'; ++p) {
        if (*p == '.') {
            punkt = true;
            continue;
        }
        zahl.ziffern = zahl.ziffern * 10 + static_cast<unsigned>(*p - '0');
        nachPunkt += punkt ? 1 : 0;
    }
    int exponent = 0;
    if (p + 2 < ende) {
        std::from_chars(p + 2, ende, exponent);
        if (p[1] == '-')
            exponent = -exponent;
    }
    zahl.exponent = exponent - nachPunkt;
    return zahl;
}

// A double that a single holds exactly.
bool IstEinfach(double wert)
{
    return std::fabs(wert) <= static_cast<double>(std::numeric_limits<float>::max())
           && static_cast<double>(static_cast<float>(wert)) == wert;
}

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
    return AusTextGeprueft(text).value_or(Dezimal());
}

std::optional<Dezimal> Dezimal::AusTextGeprueft(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto ziffer = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negativ = text[i++] == u'-';
    Ziffern ziffern;
    long long nachkomma = 0;
    bool gelesen = false;
    for (; ziffer(i); ++i, gelesen = true)
        ziffern.Nimm(text[i].unicode());
    if (i < n && (text[i] == u'.' || text[i] == u',')) {
        for (++i; ziffer(i); ++i, gelesen = true, ++nachkomma)
            ziffern.Nimm(text[i].unicode());
    }
    if (!gelesen)
        return std::nullopt;
    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype k = i + 1;
        const bool exponentNegativ = k < n && text[k] == u'-';
        if (k < n && (text[k] == u'+' || text[k] == u'-'))
            ++k;
        for (; ziffer(k); ++k)
            exponent = std::min(exponent * 10 + (text[k].unicode() - u'0'), kExponentGrenze);
        if (exponentNegativ)
            exponent = -exponent;
    }
    // The value is the digits times 10^hoch; the digits after the point are
    // those it has, at most the finest kept, and finer ones are cut.
    const long long hoch = exponent - nachkomma;
    const int stellen = static_cast<int>(std::clamp<long long>(-hoch, 0, kMaxStellen));
    const long long verschiebung = hoch + stellen;
    const long long einheitenZiffern = ziffern.anzahl + verschiebung;
    if (ziffern.anzahl > 0 && einheitenZiffern > kMaxZiffern)
        return std::nullopt;
    const Int einheiten = ziffern.Erste(einheitenZiffern);
    return Dezimal(negativ ? -einheiten : einheiten, stellen, 0);
}

Dezimal Dezimal::AusWert(double wert, int stellen)
{
    if (!std::isfinite(wert))
        return {};
    stellen = StellenIn(stellen);
    Kuerzeste zahl = KuerzesteVon(wert);
    // A double already as short as the field's digits is what was typed into
    // a double column; otherwise one that is exactly a single is a single an
    // older version stored: 1.149999976158142 is the single 1.15.
    if (zahl.Nachkommastellen() > stellen && IstEinfach(wert))
        zahl = KuerzesteVon(static_cast<float>(wert));
    return Dezimal(zahl.Einheiten(stellen), stellen, 0);
}

Dezimal Dezimal::Quotient(const Dezimal& zaehler, const Dezimal& nenner, int stellen)
{
    stellen = StellenIn(stellen);
    if (nenner.m_n == 0)
        return Dezimal(0, stellen);
    // Units of the result: zaehler.m_n * 10^(stellen + nenner - zaehler) / nenner.m_n,
    // the power on the side it multiplies; 10^36 at most.
    const int e = stellen + nenner.m_nStellen - zaehler.m_nStellen;
    Int z128 = 0;
    Int n128 = 0;
    if (!__builtin_mul_overflow(zaehler.m_n, Pow10(std::max(e, 0)), &z128)
        && !__builtin_mul_overflow(nenner.m_n, Pow10(std::max(-e, 0)), &n128))
        return Dezimal(GeteiltGerundet(z128, n128), stellen, 0);
    const bool negativ = (zaehler.m_n < 0) != (nenner.m_n < 0);
    const Breit z = MalBreit(Betrag(zaehler.m_n), static_cast<UInt>(Pow10(std::max(e, 0))));
    const Breit n = MalBreit(Betrag(nenner.m_n), static_cast<UInt>(Pow10(std::max(-e, 0))));
    // A divisor of more than 128 bits is more than twice any numerator it
    // meets here (below 2^127): the quotient rounds to 0.
    UInt q = 0;
    if (n.hoch != 0)
        return Dezimal(0, stellen);
    if (!GeteiltGerundet(z, n.tief, q))
        return Dezimal(negativ ? -kGrenze : kGrenze, stellen, 0);
    return Dezimal(MitVorzeichen(q, negativ), stellen, 0);
}

Dezimal Dezimal::Gerundet(int stellen) const
{
    stellen = StellenIn(stellen);
    if (stellen >= m_nStellen)
        return Dezimal(Verfeinert(m_n, stellen - m_nStellen), stellen, 0);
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
    // Both within the wide bound: the sum cannot overflow.
    const Angeglichen x = Angleichen(a.m_n, a.m_nStellen, b.m_n, b.m_nStellen);
    return Dezimal(x.a + x.b, std::max(a.m_nStellen, b.m_nStellen), 0);
}

Dezimal operator-(const Dezimal& a, const Dezimal& b)
{
    return a + (-b);
}

Dezimal operator*(const Dezimal& a, const Dezimal& b)
{
    const int stellen = a.m_nStellen + b.m_nStellen;
    // A product with more digits than kept is rounded to them once, from
    // its exact value.
    const int mehr = std::max(stellen - Dezimal::kMaxStellen, 0);
    return Dezimal(ProduktGeteilt(a.m_n, b.m_n, Pow10(mehr)), stellen - mehr, 0);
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
    return Dezimal::AusWert(wert, stellen).Text();
}

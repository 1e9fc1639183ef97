// Dezimal against a reference of whole numbers of any size, on thousands of
// random operands from a fixed seed: every result that fits the type is the
// exact one (rounded half away from zero where the type rounds), a result
// beyond it saturates, and a text beyond it is refused.

#include "core/model/Dezimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// ---- the reference: signed whole numbers as decimal digit strings ----

// Digits most significant first, without leading zeros ("" is 0).
using Ziffern = std::string;

// Strips leading zeros, so all zeros become the empty string that stands for 0. find_first_not_of
// then returns npos, and min limits it to the length.
Ziffern Normal(Ziffern a)
{
    a.erase(0, std::min(a.find_first_not_of('0'), a.size()));
    return a;
}

// Compares the magnitudes of normal digit strings: the longer one is larger, and at equal length
// character order is numeric order. Leading zeros would break this.
int VergleicheBetrag(const Ziffern& a, const Ziffern& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a < b ? -1 : a > b ? 1 : 0;
}

// Adds digit by digit from the least significant end and keeps going while a carry remains. For 95
// + 7: 5+7 = 12 writes 2 carry 1, 9+1 = 10 writes 0 carry 1, then the 1 is written, and reversed
// that is 102.
Ziffern PlusBetrag(const Ziffern& a, const Ziffern& b)
{
    Ziffern summe;
    int uebertrag = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || uebertrag; ++i) {
        int s = uebertrag;
        s += i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        s += i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        summe.push_back(static_cast<char>('0' + s % 10));
        uebertrag = s / 10;
    }
    std::reverse(summe.begin(), summe.end());
    return Normal(summe);
}

// a - b for a >= b.
Ziffern MinusBetrag(const Ziffern& a, const Ziffern& b)
{
    Ziffern rest;
    int borgen = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // A negative digit borrows from the next place: 3 - 7 gives -4, written as (-4 + 10) % 10
        // = 6, with a borrow of 1.
        int d = a[a.size() - 1 - i] - '0' - borgen - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borgen = d < 0;
        rest.push_back(static_cast<char>('0' + (d + 10) % 10));
    }
    std::reverse(rest.begin(), rest.end());
    return Normal(rest);
}

Ziffern MalBetrag(const Ziffern& a, const Ziffern& b)
{
    if (a.empty() || b.empty())
        return {};
    // The product of digits i and j, counted from the front, goes to slot i + j + 1, and slot 0 is
    // left for the final carry. For 12 * 34 the slots are 0, 3, 10, 8 before carrying and 0, 4, 0,
    // 8 after, giving 408.
    std::vector<int> stellen(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            stellen[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    // Moves carries toward the front and stops at slot 1, so slot 0 takes the last carry.
    for (size_t k = stellen.size() - 1; k > 0; --k) {
        stellen[k - 1] += stellen[k] / 10;
        stellen[k] %= 10;
    }
    Ziffern produkt;
    for (int d : stellen)
        produkt.push_back(static_cast<char>('0' + d));
    return Normal(produkt);
}

// a / b (b not 0) by long division; the rest in `rest`.
Ziffern GeteiltBetrag(const Ziffern& a, const Ziffern& b, Ziffern& rest)
{
    Ziffern quotient;
    rest.clear();
    for (char ziffer : a) {
        rest = Normal(rest + ziffer);
        // Brings down one digit at a time. Since rest is below b before each digit, it is under
        // ten times b after, so the subtraction loop runs at most nine times.
        int q = 0;
        while (VergleicheBetrag(rest, b) >= 0) {
            rest = MinusBetrag(rest, b);
            ++q;
        }
        quotient.push_back(static_cast<char>('0' + q));
    }
    return Normal(quotient);
}

// Zehnerpotenz(3) is 1000.
Ziffern Zehnerpotenz(int n)
{
    return '1' + Ziffern(static_cast<size_t>(n), '0');
}

struct Zahl
{
    bool negativ = false;
    Ziffern betrag;
};

// Normalises the digits and never keeps a minus on zero, so -0 and 0 come out alike.
Zahl Gebildet(bool negativ, Ziffern betrag)
{
    betrag = Normal(betrag);
    return {negativ && !betrag.empty(), betrag};
}

// With equal signs the magnitudes add. Otherwise the smaller magnitude is taken from the larger,
// and the result takes the larger one's sign.
Zahl Plus(const Zahl& a, const Zahl& b)
{
    if (a.negativ == b.negativ)
        return Gebildet(a.negativ, PlusBetrag(a.betrag, b.betrag));
    if (VergleicheBetrag(a.betrag, b.betrag) >= 0)
        return Gebildet(a.negativ, MinusBetrag(a.betrag, b.betrag));
    return Gebildet(b.negativ, MinusBetrag(b.betrag, a.betrag));
}

// Multiplies by a magnitude with its own sign; the result is negative when exactly one of the two
// signs is.
Zahl Mal(const Zahl& a, const Ziffern& faktor, bool negativ = false)
{
    return Gebildet(a.negativ != negativ, MalBetrag(a.betrag, faktor));
}

// a / d for a positive d: rounded half away from zero, or cut towards zero.
Zahl Geteilt(const Zahl& a, const Ziffern& d, bool runden)
{
    Ziffern rest;
    Ziffern q = GeteiltBetrag(a.betrag, d, rest);
    // Rounds up when twice the rest reaches the divisor: 25 / 10 gives 2 rest 5, and 10 >= 10, so
    // 3. The sign goes on afterwards, so -25 becomes -3, away from zero.
    if (runden && VergleicheBetrag(PlusBetrag(rest, rest), d) >= 0)
        q = PlusBetrag(q, "1");
    return Gebildet(a.negativ, q);
}

// A decimal of the reference: units of 10^-stellen.
struct Referenz
{
    Zahl einheiten;
    int stellen = 0;
};

// How Dezimal::Text writes the number; beyond the type's bound, the bound.
std::string Erwartet(Referenz r)
{
    const Ziffern grenze = Zehnerpotenz(Dezimal::kMaxZiffern);
    // Beyond 10^kMaxZiffern the expected text is that bound, the saturated value.
    if (VergleicheBetrag(r.einheiten.betrag, grenze) > 0)
        r.einheiten.betrag = grenze;
    Ziffern ziffern = r.einheiten.betrag;
    // Pads with zeros so that at least one digit stands before the point: units 5 at 2 places
    // become 005, then 0.05.
    if (ziffern.size() < static_cast<size_t>(r.stellen) + 1)
        ziffern.insert(0, static_cast<size_t>(r.stellen) + 1 - ziffern.size(), '0');
    if (r.stellen > 0)
        ziffern.insert(ziffern.size() - static_cast<size_t>(r.stellen), 1, '.');
    return (r.einheiten.negativ ? "-" : "") + ziffern;
}

// Rescales to more places by multiplying the units: 1.5 (15 at 1 place) at 3 places is 1500.
// stellen must not be below r.stellen.
Referenz Verfeinert(const Referenz& r, int stellen)
{
    return {Mal(r.einheiten, Zehnerpotenz(stellen - r.stellen)), stellen};
}

// ---- random operands ----

class Zufall
{
public:
    // Both bounds are included.
    int Zwischen(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(m_gen); }
    bool Muenze() { return Zwischen(0, 1) == 1; }
    std::string Ziffernfolge(int anzahl)
    {
        std::string s;
        for (int i = 0; i < anzahl; ++i)
            s.push_back(static_cast<char>('0' + Zwischen(0, 9)));
        return s;
    }

private:
    // The seed is the same on every run, so a failing case comes back with the same text.
    std::mt19937_64 m_gen{20261213};
};

// One number held three ways: as Dezimal, as reference, and as the text both were built from,
// which is printed on failure.
struct Operand
{
    Dezimal dezimal;
    Referenz referenz;
    std::string text;
};

// A number the type holds: up to 37 digits, up to 18 of them after the
// point; small ones as often as large ones.
Operand Zufallszahl(Zufall& zufall)
{
    const int stellen = zufall.Zwischen(0, Dezimal::kMaxStellen);
    const int ziffern = zufall.Muenze() ? zufall.Zwischen(0, 8) : zufall.Zwischen(0, Dezimal::kMaxZiffern);
    // Draws at least stellen + 1 digits, so one digit always stands before the point. The head may
    // start with zeros, which both the text and the normalised reference accept.
    const std::string alle = zufall.Ziffernfolge(std::max(ziffern, stellen + 1));
    const bool negativ = zufall.Muenze();
    const std::string kopf = alle.substr(0, alle.size() - static_cast<size_t>(stellen));
    std::string text = (negativ ? "-" : "") + kopf;
    if (stellen > 0) {
        text += '.';
        text += alle.substr(kopf.size());
    }
    Operand o;
    o.text = text;
    o.dezimal = Dezimal::AusText(QString::fromLatin1(text.c_str()));
    // The reference takes all the digits as units of 10^-stellen, the same value the text writes.
    o.referenz = {Gebildet(negativ, alle), stellen};
    return o;
}

std::string Text(const Dezimal& d)
{
    return d.Text().toStdString();
}

// Number of random cases in each test.
constexpr int kFaelle = 4000;

TEST(DezimalReferenz, OperandsReadAsWritten)
{
    Zufall zufall;
    for (int i = 0; i < kFaelle; ++i) {
        const Operand a = Zufallszahl(zufall);
        ASSERT_EQ(Text(a.dezimal), Erwartet(a.referenz)) << a.text;
    }
}

TEST(DezimalReferenz, SumsAndDifferencesAreExact)
{
    Zufall zufall;
    for (int i = 0; i < kFaelle; ++i) {
        const Operand a = Zufallszahl(zufall);
        const Operand b = Zufallszahl(zufall);
        // Both operands are rescaled to the finer of their two place counts so their units can be
        // added directly, and the result keeps that count.
        const int stellen = std::max(a.referenz.stellen, b.referenz.stellen);
        const Referenz x = Verfeinert(a.referenz, stellen);
        const Referenz y = Verfeinert(b.referenz, stellen);
        const Zahl minusY = Gebildet(!y.einheiten.negativ, y.einheiten.betrag);
        ASSERT_EQ(Text(a.dezimal + b.dezimal), Erwartet({Plus(x.einheiten, y.einheiten), stellen}))
            << a.text << " + " << b.text;
        ASSERT_EQ(Text(a.dezimal - b.dezimal), Erwartet({Plus(x.einheiten, minusY), stellen}))
            << a.text << " - " << b.text;
        const Zahl differenz = Plus(x.einheiten, minusY);
        // The order of a and b is the sign of a - b, zero for equal values whatever their places.
        const int erwartet = differenz.betrag.empty() ? 0 : differenz.negativ ? -1 : 1;
        const auto ordnung = a.dezimal <=> b.dezimal;
        ASSERT_EQ(ordnung < 0 ? -1 : ordnung > 0 ? 1 : 0, erwartet) << a.text << " <=> " << b.text;
    }
}

TEST(DezimalReferenz, ProductsAreExactThenRoundedOnce)
{
    Zufall zufall;
    for (int i = 0; i < kFaelle; ++i) {
        const Operand a = Zufallszahl(zufall);
        const Operand b = Zufallszahl(zufall);
        // The exact product carries the sum of both place counts: 0.5 * 0.25 gives units 125 at 1
        // + 2 = 3 places, that is 0.125. Above kMaxStellen places it is divided down once, with
        // rounding.
        Referenz p{Mal(a.referenz.einheiten, b.referenz.einheiten.betrag, b.referenz.einheiten.negativ),
                   a.referenz.stellen + b.referenz.stellen};
        if (p.stellen > Dezimal::kMaxStellen) {
            p.einheiten = Geteilt(p.einheiten, Zehnerpotenz(p.stellen - Dezimal::kMaxStellen), true);
            p.stellen = Dezimal::kMaxStellen;
        }
        ASSERT_EQ(Text(a.dezimal * b.dezimal), Erwartet(p)) << a.text << " * " << b.text;
    }
}

TEST(DezimalReferenz, QuotientsAreRoundedOnceFromTheExactValue)
{
    Zufall zufall;
    for (int i = 0; i < kFaelle; ++i) {
        const Operand a = Zufallszahl(zufall);
        const Operand b = Zufallszahl(zufall);
        const int stellen = zufall.Zwischen(0, Dezimal::kMaxStellen);
        // With a zero divisor the expected result stays zero, written with the requested places.
        Referenz q{{}, stellen};
        if (!b.referenz.einheiten.betrag.empty()) {
            // a / b in units of 10^-stellen: a * 10^(stellen + sb - sa) / b.
            const int e = stellen + b.referenz.stellen - a.referenz.stellen;
            // Example: a = 1.5 (15 at 1 place) and b = 0.25 (25 at 2 places), asked for 3 places.
            // Then e = 3 + 2 - 1 = 4, and 15 * 10^4 / 25 = 6000, that is 6.000. A negative e
            // scales the divisor instead, so the numerator never loses digits.
            const Zahl zaehler = e >= 0 ? Mal(a.referenz.einheiten, Zehnerpotenz(e)) : a.referenz.einheiten;
            const Ziffern nenner = e >= 0 ? b.referenz.einheiten.betrag
                                          : MalBetrag(b.referenz.einheiten.betrag, Zehnerpotenz(-e));
            q.einheiten = Geteilt(zaehler, nenner, true);
            // Geteilt gave the numerator's sign; the divisor's sign is applied here.
            q.einheiten = Gebildet(q.einheiten.negativ != b.referenz.einheiten.negativ, q.einheiten.betrag);
        }
        ASSERT_EQ(Text(Dezimal::Quotient(a.dezimal, b.dezimal, stellen)), Erwartet(q))
            << a.text << " / " << b.text << " to " << stellen;
    }
}

TEST(DezimalReferenz, RoundingAndCuttingToAnyDigits)
{
    Zufall zufall;
    for (int i = 0; i < kFaelle; ++i) {
        const Operand a = Zufallszahl(zufall);
        const int stellen = zufall.Zwischen(0, Dezimal::kMaxStellen);
        // When asked for at least as many places as a has, both results are a itself at those
        // places; only fewer places round or cut.
        Referenz gerundet = Verfeinert(a.referenz, std::max(stellen, a.referenz.stellen));
        Referenz abgeschnitten = gerundet;
        if (stellen < a.referenz.stellen) {
            const Ziffern teiler = Zehnerpotenz(a.referenz.stellen - stellen);
            gerundet = {Geteilt(a.referenz.einheiten, teiler, true), stellen};
            abgeschnitten = {Geteilt(a.referenz.einheiten, teiler, false), stellen};
        }
        ASSERT_EQ(Text(a.dezimal.Gerundet(stellen)), Erwartet(gerundet)) << a.text << " to " << stellen;
        ASSERT_EQ(Text(a.dezimal.Abgeschnitten(stellen)), Erwartet(abgeschnitten)) << a.text << " to " << stellen;
    }
}

// Texts with up to 45 digits and exponents far beyond the type's range: the
// exponent applies to every digit, finer digits than the type keeps are cut
// after that, and a value beyond the type is refused.
TEST(DezimalReferenz, TextsWithExponentsAreReadExactlyOrRefused)
{
    Zufall zufall;
    const Ziffern grenze = Zehnerpotenz(Dezimal::kMaxZiffern);
    int gelesen = 0;
    int abgelehnt = 0;
    for (int i = 0; i < kFaelle; ++i) {
        const bool negativ = zufall.Muenze();
        // Up to two leading zeros, then up to 25 digits before the point.
        const std::string vorne = Ziffern(static_cast<size_t>(zufall.Zwischen(0, 2)), '0')
                                  + zufall.Ziffernfolge(zufall.Zwischen(0, 25));
        // At least one digit comes after the point when none stands before it, so every text holds
        // a digit.
        const std::string hinten = zufall.Ziffernfolge(zufall.Zwischen(vorne.empty() ? 1 : 0, 25));
        // A point is written whenever digits follow it, and sometimes with none, as in 12.
        const bool punkt = !hinten.empty() || zufall.Muenze();
        // Three draws in four carry an exponent.
        const bool mitExponent = zufall.Zwischen(0, 3) > 0;
        const int exponent = mitExponent ? zufall.Zwischen(-45, 45) : 0;
        std::string text = (negativ ? "-" : zufall.Muenze() ? "+" : "") + vorne;
        if (punkt) {
            text += zufall.Muenze() ? ',' : '.';
            text += hinten;
        }
        if (mitExponent) {
            text += zufall.Muenze() ? 'e' : 'E';
            text += std::to_string(exponent);
        }

        // The text's value is its digits times 10^hoch, where hoch is the exponent less the number
        // of digits after the point: 1.25e1 gives digits 125 and hoch -1.
        const long long hoch = exponent - static_cast<long long>(hinten.size());
        const int stellen = static_cast<int>(std::clamp<long long>(-hoch, 0, Dezimal::kMaxStellen));
        // stellen is -hoch held within 0..kMaxStellen, and verschiebung is the scaling still owed
        // to the digits. For 1.25e1, stellen is 1 and verschiebung 0, so the units are 125 and the
        // text is 12.5.
        const long long verschiebung = hoch + stellen;
        const Zahl ziffern = Gebildet(negativ, vorne + hinten);
        // A non-negative shift multiplies the digits. A negative one divides without rounding,
        // cutting the digits finer than the type keeps.
        const Zahl einheiten = verschiebung >= 0 ? Mal(ziffern, Zehnerpotenz(static_cast<int>(verschiebung)))
                                                 : Geteilt(ziffern, Zehnerpotenz(static_cast<int>(-verschiebung)), false);
        const std::optional<Dezimal> wert = Dezimal::AusTextGeprueft(QString::fromLatin1(text.c_str()));
        // Units at or above 10^kMaxZiffern mean a value the type cannot hold: the checked reader
        // refuses it, and the plain reader gives 0.
        if (VergleicheBetrag(einheiten.betrag, grenze) >= 0) {
            ASSERT_FALSE(wert.has_value()) << text << " read as " << Text(*wert);
            ASSERT_EQ(Text(Dezimal::AusText(QString::fromLatin1(text.c_str()))), "0") << text;
            ++abgelehnt;
        } else {
            ASSERT_TRUE(wert.has_value()) << text;
            ASSERT_EQ(Text(*wert), Erwartet({einheiten, stellen})) << text;
            ++gelesen;
        }
    }
    // Both outcomes are well represented.
    EXPECT_GT(gelesen, kFaelle / 4);
    EXPECT_GT(abgelehnt, kFaelle / 10);
}

} // namespace

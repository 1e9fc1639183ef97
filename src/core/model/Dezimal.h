#pragma once
// An exact decimal number: a whole count of units of 10^-n, n being its
// digits after the point. The figures contracts are paid by (thicknesses,
// sums and means, limits, billing thicknesses, prices, areas, amounts) are
// computed with it instead of binary floating point, so that 4.5 - 0.05 is
// 4.45 and 485.625 is a tie; a figure is rounded half away from zero once,
// to the digits it is printed with.

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

class Dezimal
{
public:
    // The most digits after the point a number keeps; a product with more is
    // rounded to them.
    static constexpr int kMaxStellen = 18;
    // Every magnitude is held below 10^kMaxZiffern units of its last digit.
    // Operations compute exactly whatever their intermediate values; only a
    // result beyond that bound saturates at it.
    static constexpr int kMaxZiffern = 37;

    constexpr Dezimal() = default;
    // einheiten units of 10^-stellen: Dezimal(1234, 2) is 12.34.
    Dezimal(long long einheiten, int stellen);

    // The number at the start of a text, digits exactly as written: leading
    // blanks, a sign, digits, "." or "," and digits, an exponent ("1e3").
    // Reading stops at the first character that does not fit. The exponent
    // applies to every digit written; only then are digits finer than
    // kMaxStellen cut ("123e-20" is 0.000000000000000001). A text without a
    // number, or whose value lies beyond what the type holds, reads as 0.
    static Dezimal AusText(QStringView text);
    // AusText, or nothing for a text without a number or whose value lies
    // beyond what the type holds: for readers that refuse such a text rather
    // than read it as another number.
    static std::optional<Dezimal> AusTextGeprueft(QStringView text);
    // The figure a stored single or double stands for in a field with
    // `stellen` digits, the one reader of every stored figure: the shortest
    // decimal that reads back as the same binary (a double that is exactly a
    // single, as an older version stored it, is read as that single, unless
    // the double is already as short as the field's digits), rounded once,
    // half away from zero, to the field's digits. 1.149999976158142 (the
    // single 1.15) is 1.2 with one digit, a stored double 1.149 is 1.1,
    // 6000.049 is 6000.0. NaN and infinities read as 0; a value beyond what
    // the type holds at those digits holds at its ends.
    static Dezimal AusWert(double wert, int stellen = 2);
    // zaehler / nenner rounded half away from zero to `stellen` digits, once,
    // from the exact quotient; 0 when nenner is 0.
    static Dezimal Quotient(const Dezimal& zaehler, const Dezimal& nenner, int stellen);

    int Stellen() const { return m_nStellen; }
    // The same number with exactly `stellen` digits: rounded half away from
    // zero, or cut towards zero.
    Dezimal Gerundet(int stellen) const;
    Dezimal Abgeschnitten(int stellen) const;
    // All its digits ("4.45"); Text(n) rounds to n digits first ("4.5").
    QString Text() const;
    QString Text(int stellen) const { return Gerundet(stellen).Text(); }
    // The double nearest to the number, for single-precision columns and
    // drawing; never for further arithmetic.
    double Wert() const;
    // The number as a count of units of 10^-stellen, rounded half away from
    // zero; beyond the range of long long it holds at its ends. For records
    // that keep many figures of a fixed scale in a few bytes each.
    long long InEinheiten(int stellen) const;

    bool IsNull() const { return m_n == 0; }
    bool IsPositiv() const { return m_n > 0; }

    Dezimal operator-() const;
    Dezimal& operator+=(const Dezimal& other);
    friend Dezimal operator+(const Dezimal& a, const Dezimal& b);
    friend Dezimal operator-(const Dezimal& a, const Dezimal& b);
    friend Dezimal operator*(const Dezimal& a, const Dezimal& b);
    // Compares values, whatever the digits: 4.5 equals 4.50.
    friend bool operator==(const Dezimal& a, const Dezimal& b);
    friend std::strong_ordering operator<=>(const Dezimal& a, const Dezimal& b);

private:
    // Beyond 10^37 units every result saturates instead of overflowing: no
    // stored number, however absurd, makes it undefined.
    using Einheiten = __int128;
    Dezimal(Einheiten einheiten, int stellen, int);

    Einheiten m_n = 0;
    int m_nStellen = 0;
};

// How a stored figure is shown with `stellen` digits: the text of
// Dezimal::AusWert. A stored 4.45 (4.4499998 as a single) shows "4.5".
QString FormatStoredDecimal(double wert, int stellen);

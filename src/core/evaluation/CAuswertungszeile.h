#pragma once
// One row of the evaluation table: a measuring point with the thickness of
// each layer column as shown (one decimal, "* " for a replaced or capped
// value) and its marks, the derived columns binder plus surface course and
// total, or the comment row of an object. The row keeps numbers and makes
// its texts when a page, a file or a dialog asks for them: a work item of
// 100,000 points is shown from 112 bytes a row.

#include "core/model/Dezimal.h"
#include "core/model/NumberText.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Layer columns of the evaluation, in the order of every per-column array.
enum AuswSpalte : int {
    kSpalteTragschicht1 = 0,
    kSpalteBinderschicht = 1,
    kSpalteAbi2 = 2,
    kSpalteDeckschicht = 3,
    kSpalteDecke = 4, // binder plus surface course
    kSpalteGesamt = 5, // base courses, binder and surface course
    kSpalteTragschicht2 = 6,
    kSpalteFundationsschicht = 7,
};
inline constexpr int kAuswSpalten = 8;

// The column of a layer type code of the reports (0 base course 1, 1 base
// course 2, 2 binder, 3 surface, 4 foundation, 5 binder plus surface,
// 6 total); -1 for any other code.
int LayerTypeToColumn(int type);

// A shown value in tenths of a centimetre, the one decimal it is shown with.
// 32 bits hold 214,748,364.7 cm; a larger stored value (the sheet takes
// values below 1,000 cm) shows that bound rather than wrapping around.
using Zehntel = int32_t;

// One mark per layer column, kept in one byte: z.m_bFehlt[col] reads and
// sets like an array of flags.
class SpaltenMarken
{
public:
    class Bit
    {
    public:
        Bit(uint8_t& bits, int col) : m_bits(bits), m_mask(static_cast<uint8_t>(1u << col)) {}
        operator bool() const { return (m_bits & m_mask) != 0; }
        Bit& operator=(bool on)
        {
            m_bits = static_cast<uint8_t>(on ? m_bits | m_mask : m_bits & ~m_mask);
            return *this;
        }

    private:
        uint8_t& m_bits;
        uint8_t m_mask;
    };

    bool operator[](int col) const { return (m_bits >> col) & 1u; }
    Bit operator[](int col) { return Bit(m_bits, col); }

private:
    uint8_t m_bits = 0;
};

// A layer thickness as a row takes it: the missing mark (exactly -1), above
// 0 or not, and the tenths it is shown with (rounded half up; 0 when not
// above 0).
struct Schichtwert
{
    bool fehlt = false;
    bool positiv = false;
    Zehntel gezeigt = 0;

    static Schichtwert Aus(const Dezimal& x);
    // x in thousandths of a centimetre, as the evaluation reads thicknesses.
    static Schichtwert AusTausendstel(int64_t x);
};

// A single-value limit as the rows compare with it: a shown value is below
// the limit when the limit, read exactly from its text, is above it. Read
// once per column instead of once per value; an empty text is 0.
class Einzelgrenze
{
public:
    Einzelgrenze() = default;
    explicit Einzelgrenze(const QString& text);
    bool IsAbove(Zehntel shown) const { return shown < m_nAb; }

private:
    int64_t m_nAb = 0; // the fewest tenths not below the limit
};

// The five levelling heights of a row in m. Only a height above 0 shows a
// text, and most work items have none: a row keeps its heights apart, and
// only when one of them is above 0, so a row without costs a pointer's room
// instead of five numbers'.
class ZeilenHoehen
{
public:
    using Werte = std::array<double, 5>;

    ZeilenHoehen() = default;
    ZeilenHoehen(const ZeilenHoehen& other);
    ZeilenHoehen(ZeilenHoehen&&) noexcept = default;
    ZeilenHoehen& operator=(const ZeilenHoehen& other);
    ZeilenHoehen& operator=(ZeilenHoehen&&) noexcept = default;
    ~ZeilenHoehen() = default;

    void Set(const Werte& hoehen);
    // Height k (0..4); 0 outside that and for a row without heights.
    double Get(int k) const;

private:
    std::unique_ptr<Werte> m_werte; // none when no height is above 0
};

class CAuswertungszeile
{
public:
    static constexpr int32_t kLageNichtGesetzt = -99999999;

    float m_fLfdNr = 0.0f;
    float m_fStation = -9999.99f; // km; comment rows have none
    // Sheet of the measurement the row shows (-1: none); a changed remark
    // is stored there.
    int32_t m_nAufmassblattID = -1;
    int32_t m_nLage = kLageNichtGesetzt; // position number across the road
    QString m_strLZA;
    // The remark of the measurement the row shows. A comment row has none;
    // its object's name takes the remark's place (GetObjekt, SetObjekt).
    QString m_strBemerkung;
    uint8_t m_bKommentar = 0;
    SpaltenMarken m_bUnterGrenze;  // below the single-value limit
    SpaltenMarken m_bFehlt;        // measured value missing
    SpaltenMarken m_bNichtPositiv; // 0 or negative
    SpaltenMarken m_bKeineSchicht; // layer not in the work item

    // The object name of a comment row.
    const QString& GetObjekt() const { return m_strBemerkung; }
    void SetObjekt(const QString& name) { m_strBemerkung = name; }

    // A running number with a fractional part (inserted point) gives no text
    // and marks the row as a comment row.
    void SetLfdNr(float lfdNr);
    // The station in a CKonvert number type; `wiederholt` when it equals the
    // station of the measurement row before, which the ditto mark stands for.
    void SetStation(float station, int stationsTyp, bool wiederholt = false);
    // x > 0: the value with one decimal, rounded half up ("%.1f": 4.45 shows
    // 4.5); otherwise no value.
    void SetValue(int col, const Schichtwert& x);
    void SetValue(int col, const Dezimal& x) { SetValue(col, Schichtwert::Aus(x)); }
    // A stored single-precision value, read as the decimal it stands for.
    void SetValue(int col, double x) { SetValue(col, Dezimal::AusWert(x)); }
    // SetValue plus the marks; `limit` is the column's single-value limit.
    void SetMeasured(int col, bool present, const Schichtwert& x, const Einzelgrenze& limit);
    void SetMeasured(int col, bool present, const Dezimal& x, const QString& limit)
    {
        SetMeasured(col, present, Schichtwert::Aus(x), Einzelgrenze(limit));
    }
    // "* " and the value with one decimal, marks unchanged.
    void SetReplaced(int col, Zehntel shown);
    void SetReplaced(int col, const Dezimal& x);
    // The heights (shown "%.3f" when above 0) and the position number.
    void SetHeights(const std::array<double, 5>& heights, int32_t lageZurAchse);

    bool IsValid(int col) const;
    // Whether the column shows a value (its text is not empty).
    bool IsShown(int col) const { return IsColumn(col) && m_bGezeigt[col]; }
    // The number shown in the column, exactly; 0 when it shows none and
    // outside 0..7.
    Zehntel GetZehntel(int col) const { return IsColumn(col) ? m_nZehntel[static_cast<size_t>(col)] : 0; }
    Dezimal GetValue(int col) const { return Dezimal(GetZehntel(col), 1); }
    // True when the limit text is above the value shown, both read exactly:
    // the mark a red cell shows and the deduction's test are the same.
    bool IsShownBelow(int col, const QString& limit) const;

    // Column 4 from columns 1 and 3; `hasDeckschicht` is whether the work
    // item has a surface course.
    void ComputeBinderDeck(bool hasDeckschicht, const Einzelgrenze& limitDecke);
    void ComputeBinderDeck(bool hasDeckschicht, const QString& limitDecke)
    {
        ComputeBinderDeck(hasDeckschicht, Einzelgrenze(limitDecke));
    }
    // Column 5 from columns 0, 6, 1 and 3; its below-limit mark is the caller's.
    void ComputeTotal();

    // The texts as the table shows them.
    QString GetLfdNrText() const; // "%d"; empty for an inserted point
    // The running number as its text reads (LocaleAtoi); 0 for an inserted point.
    int GetLfdNrGanz() const;
    QString GetStationText() const; // empty for a row without a station
    bool IsStationWiederholt() const { return m_bWiederholt != 0; }
    QString GetWertText(int col) const; // "%.1f", "* %.1f" or empty
    QString GetHoeheText(int k) const;  // "%.3f", empty when not above 0
    QString GetLageText() const;        // empty when not set

    // The same texts of numbers, for writers of many rows: written in ASCII
    // into `out`, which has room for kZahlTextMax characters; the end of the
    // text.
    static constexpr int kZahlTextMax = kFixedTextMax;
    char* WriteLfdNrText(char* out) const;
    char* WriteWertText(char* out, int col) const;
    char* WriteHoeheText(char* out, int k) const;
    char* WriteLageText(char* out) const;

    // By layer type code (LayerTypeToColumn); empty or false for other codes.
    QString GetValueText(int type) const;
    bool IsBelowLimit(int type) const;
    bool IsMissing(int type) const; // the not-positive mark
    bool IsInvalid(int type) const; // the missing mark

private:
    static constexpr uint8_t kOhneStation = 127;

    static bool IsColumn(int col) { return col >= 0 && col < kAuswSpalten; }
    // An inserted point: the running number has a fractional part.
    bool IsEingeschoben() const;

    SpaltenMarken m_bGezeigt; // the column shows a value
    SpaltenMarken m_bErsetzt; // ... as "* " and the value
    uint8_t m_nStationsTyp : 7 = kOhneStation; // CKonvert number type
    uint8_t m_bWiederholt : 1 = 0;
    std::array<Zehntel, kAuswSpalten> m_nZehntel{};
    ZeilenHoehen m_Hoehen;
};

// The rows of an evaluation, written from end to end in one pass.
using CAuswZeilenListe = std::vector<CAuswertungszeile>;

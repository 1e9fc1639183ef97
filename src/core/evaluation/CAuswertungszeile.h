#pragma once
// One row of the evaluation table: the thickness of each layer column as
// shown (one decimal, "* " for a replaced or capped value) with its marks,
// the derived columns binder plus surface course and total, and the texts
// of the measuring point. Object comment rows use the same record.

#include "core/model/Dezimal.h"

#include <QString>

#include <array>
#include <cstdint>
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

class CAuswertungszeile
{
public:
    QString m_strLfdNr;   // "%d"; empty for comment rows and inserted points
    QString m_strStation; // station text, "\"" when equal to the row before
    double m_dStation = -9999.99;
    QString m_strLZA;
    std::array<QString, kAuswSpalten> m_strWert;
    std::array<float, kAuswSpalten> m_fWert{}; // the shown values as numbers
    QString m_strBemerkung; // remark of the measurement the row shows
    // Sheet of that measurement (-1: none); a changed remark is stored there.
    int32_t m_nAufmassblattID = -1;
    QString m_strObjekt; // object name of a comment row
    std::array<QString, 5> m_strHoehe;
    QString m_strLage;
    uint8_t m_bKommentar = 0;
    std::array<uint8_t, kAuswSpalten> m_bUnterGrenze{};  // below the single-value limit
    std::array<uint8_t, kAuswSpalten> m_bFehlt{};        // measured value missing
    std::array<uint8_t, kAuswSpalten> m_bNichtPositiv{}; // 0 or negative
    std::array<uint8_t, kAuswSpalten> m_bKeineSchicht{}; // layer not in the work item

    // A running number with a fractional part (inserted point) gives no text
    // and marks the row as a comment row.
    void SetLfdNr(float lfdNr);
    // x > 0: the value with one decimal, rounded half up ("%.1f": 4.45 shows
    // 4.5), and that shown value as a number; otherwise empty text and 0.
    void SetValue(int col, const Dezimal& x);
    // A stored single-precision value, read as the decimal it stands for.
    void SetValue(int col, double x) { SetValue(col, Dezimal::AusWert(x)); }
    // SetValue plus the marks (-1 is a missing value); `limit` is the
    // column's single-value limit text.
    void SetMeasured(int col, bool present, const Dezimal& x, const QString& limit);
    // "* " and the value with one decimal, marks unchanged.
    void SetReplaced(int col, const Dezimal& x);
    // The heights as "%.3f" (empty when not above 0) and the position number.
    void SetHeights(const std::array<double, 5>& heights, int32_t lageZurAchse);

    bool IsValid(int col) const;
    // The number shown in the column (a leading "* " skipped), exactly; 0
    // for an empty text and outside 0..7.
    Dezimal GetValue(int col) const;
    // True when the limit text is above the value shown, both read exactly:
    // the mark a red cell shows and the deduction's test are the same.
    bool IsShownBelow(int col, const QString& limit) const;

    // Column 4 from columns 1 and 3; `hasDeckschicht` is whether the work
    // item has a surface course.
    void ComputeBinderDeck(bool hasDeckschicht, const QString& limitDecke);
    // Column 5 from columns 0, 6, 1 and 3; its below-limit mark is the caller's.
    void ComputeTotal();

    // By layer type code (LayerTypeToColumn); empty or false for other codes.
    QString GetValueText(int type) const;
    bool IsBelowLimit(int type) const;
    bool IsMissing(int type) const; // the not-positive mark
    bool IsInvalid(int type) const; // the missing mark
};

using CAuswZeilenListe = std::vector<CAuswertungszeile>;

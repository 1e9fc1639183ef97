#pragma once
// What the rules of the measurement-sheet grid need to know of the sheet
// being edited: its work item, the sheet with its series masks, the
// position scheme and the station notation. Holds references: it lives for
// one call of the rules, while the view owns the records.
//
// Grid layout: 14 columns, 3 header rows, data from row 3 on. Column 0 the
// number, 1 the station (its hidden text the full station text, also under a
// ditto mark), 2 the position (its hidden text a stored position the scheme
// lacks, which the row may keep), 3..7 the five measured values (a hidden text
// holds a stored value the shown text cannot give back), 8..12 the computed
// thicknesses FS, TS1, TS2, BS, DS, 13 the remark. The hidden text of column
// 0 stays when the rows are renumbered: "-" in an object row, the running
// number the row was loaded or last stored with in the row of a stored
// measurement (a number with a fraction: an inserted point).

#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/LZAList.h"
#include "core/sheet/StationNotation.h"

#include <QStringView>

#include <optional>

namespace AufmassSpalte {
inline constexpr int kNr = 0;
inline constexpr int kStation = 1;
inline constexpr int kLage = 2;
inline constexpr int kWert1 = 3; // series 1..5 in columns 3..7
inline constexpr int kFS = 8;
inline constexpr int kTS1 = 9;
inline constexpr int kTS2 = 10;
inline constexpr int kBS = 11;
inline constexpr int kDS = 12;
inline constexpr int kBemerkungen = 13;
inline constexpr int kAnzahl = 14;
inline constexpr int kKopfzeilen = 3;
} // namespace AufmassSpalte

// Shown in a station cell whose station equals the row above.
inline constexpr QStringView kDitto = u"\"\"";
// Column 0 of an object row.
inline constexpr QStringView kObjektMarke = u"-";

struct AufmassKontext
{
    AufmassKontext(const CBauleistung& b, const CAufmassblatt& a, const LZAList& l)
        : bauleistung(b), blatt(a), lza(l), notation(StationNotation::Of(b))
    {
    }

    // Number of positions of the scheme; at least 1.
    int PositionCount() const { return lza.isEmpty() ? 1 : static_cast<int>(lza.size()); }
    // Position k of the scheme; "" outside it.
    QString Position(int k) const { return lza.value(k); }
    // The position of the scheme a text names, as the position cell takes a
    // typed one ("Li" is "li"): the text but for case and the blanks around
    // it, an entry of the same case first, in the scheme's spelling. Nothing
    // when the scheme lacks it.
    std::optional<QString> SchemePosition(QStringView text) const
    {
        const QStringView name = text.trimmed();
        if (name.isEmpty())
            return std::nullopt;
        if (const qsizetype exact = lza.indexOf(name); exact >= 0)
            return lza[exact];
        for (const QString& entry : lza)
            if (name.compare(entry, Qt::CaseInsensitive) == 0)
                return entry;
        return std::nullopt;
    }
    bool IsDescending() const { return bauleistung.IsFlag16(); }
    // One station step along the work item's direction.
    int Direction() const { return IsDescending() ? -1 : 1; }
    // Below the sheet's start station or above its end station.
    bool IsOutside(float station) const
    {
        return station < blatt.Station_Anfang || station > blatt.Station_Ende;
    }

    const CBauleistung& bauleistung;
    const CAufmassblatt& blatt;
    const LZAList& lza;
    StationNotation notation;
};

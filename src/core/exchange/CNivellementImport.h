#pragma once
// Turns the points of a levelling survey into one new measurement sheet of
// a work item: one measurement per station and lateral position, whose
// series are the layer thicknesses between neighbouring levels and whose
// height columns carry chosen level heights. One transaction: a failed
// write leaves the database as it was.

#include "core/evaluation/CMessung.h"
#include "core/model/CEbenenCodes.h"

#include <QString>

#include <cstdint>
#include <vector>

class CAufmassblatt;
struct BereichsAufnahme;
class CBauleistung;
class CDb;
class d66Liste;

class CNivellementImport
{
public:
    // `codes` are the level codes the points were read with.
    CNivellementImport(CDb& db, const CEbenenCodes& codes);

    // Stores the evaluated points of `liste` as a new sheet of the work item
    // (drawn up at `dateiZeit`, seconds since 1970), which becomes the
    // current sheet; names the places whose levels gave no thickness. False
    // when nothing was stored: an unknown work item, no points, data that
    // give no measurement within the work item's range or a range that
    // another sheet occupies (the user is told of the last three), or a
    // failed write (shown by CDb).
    bool Run(int32_t bauleistungID, const d66Liste& liste, qint64 dateiZeit);
    // The measurements the last Run stored; 0 when it stored nothing.
    int GetMesswerte() const { return m_nMesswerte; }

    // The series (0..3) whose layer lies between the upper and the lower
    // level; -1 for any other pair and for a level not in use (code 0).
    int GetSchichtIndex(int obererCode, int untererCode) const;

    // The position name of column c in a scheme of n entries ("li", "mi1",
    // ..., "re"); empty for any other n or c.
    static QString GetLZAName(int n, int c);

    // A measurement without data: no position, series 1 and 2 (and 3 and 4
    // when their base courses are levelled) missing, the rest 0, no heights,
    // no lateral position.
    void ResetNivMessung(CMessung& messung) const;

    // Turns the layer thicknesses into the series' depths from the top;
    // true when the measurement is to be stored: within the sheet's range
    // and at a position of the scheme.
    bool FinishNivMessung(CMessung& messung, const CAufmassblatt& blatt) const;

    // The measurements the sorted points give, in point order, each only
    // once it qualifies (running numbers not yet set). `n` is the number of
    // entries of the work item's scheme. A pair of levels whose lower level
    // lies above the upper one, or 1,000 cm or more below it, gives no
    // thickness: that series and those that build on it stay missing, and
    // `ohneDicke` (when given) receives the measurement's index. So does a
    // series whose sum of the layers above reaches 1,000 cm: every value
    // stored is -1 or a thickness from 0 to below 1,000 cm.
    std::vector<CMessung> BuildMessungen(const d66Liste& liste, int n, const CAufmassblatt& blatt,
                                         std::vector<size_t>* ohneDicke = nullptr) const;

private:
    void PrepareBlatt(CAufmassblatt& blatt, const CBauleistung& bauleistung, const d66Liste& liste,
                      qint64 dateiZeit) const;
    // The sheet that the new range overlaps; false when there is none.
    bool FindBelegtesBlatt(int32_t bauleistungID, const CAufmassblatt& neu,
                           CAufmassblatt& belegt) const;
    // Stores the sheet and its measurements, numbered in the work item's
    // order (along its direction).
    bool StoreBlatt(CAufmassblatt& blatt, const CBauleistung& bauleistung,
                    std::vector<CMessung>& messungen, std::vector<BereichsAufnahme>& aufnahmen);

    // The first series (0..3) that is neither missing nor 0 to below
    // 1,000 cm; -1 when there is none.
    static int FirstSeriesOutOfRange(CMessung& messung);
    // Series `reihe` and the series below it that are levelled, which add
    // its layer to theirs, become missing.
    void LeaveMissingFrom(CMessung& messung, int reihe) const;
    // Names the places of `ohneDicke` to the user.
    static void MeldeOhneDicke(const CBauleistung& bauleistung, const std::vector<CMessung>& messungen,
                               const std::vector<size_t>& ohneDicke);

    int Code(CEbenenCodes::Ebene ebene) const { return m_Codes.Get(ebene); }

    CDb& m_db;
    CEbenenCodes m_Codes;
    int m_nMesswerte = 0;
};

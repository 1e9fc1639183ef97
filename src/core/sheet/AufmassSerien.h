#pragma once
// The five measured series of a sheet as the sheet view shows them and
// offers them for choice. The view edits the masks as stored: a layout it
// would not make itself, as an archive may bring (surface course, + binder,
// + base course 1 in series 1 to 3), is shown with its values under the
// layers they belong to and stored again as it is; a mask changes only when
// the user chooses another systematics for its series.

#include "core/model/Messsystematik.h"

#include <vector>

class CAufmassblatt;
class CBauleistung;

class AufmassSerien
{
public:
    // Holds references for one call of the view.
    AufmassSerien(const CBauleistung& bauleistung, const CAufmassblatt& blatt)
        : m_bauleistung(bauleistung), m_blatt(blatt)
    {
    }

    // The user may choose a systematics (and a counter-pole) for the series:
    // the work item has the layer the series starts with at its place, or
    // the series holds a stored layout that is shown.
    bool IsChoosable(int series) const;

    // The systematics the series' list offers, in list order; none when the
    // series is not choosable. At a place whose layer the work item has:
    // "nicht gemessen" and each systematics of the work item's layers that
    // no other series measures. At another place only "nicht gemessen":
    // the user can give up a stored layout there but make none. The
    // series' own systematics is offered whenever the series is shown.
    std::vector<Messsystematik> Offered(int series) const;

private:
    // A mask with a layer the work item lacks.
    bool LacksLayer(int mask) const;
    bool IsTakenByOther(int series, int mask) const;

    const CBauleistung& m_bauleistung;
    const CAufmassblatt& m_blatt;
};

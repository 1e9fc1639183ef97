/*
 * Decides which measuring systematics each series of a sheet may take. Offered always includes
 * mask 0, keeps the series' own mask while it is shown, and, where the work item has the layer of
 * the series' place, adds each mask whose layers the work item has and that no other series holds.
 */
#include "core/sheet/AufmassSerien.h"

#include "core/evaluation/LayerThickness.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"

bool AufmassSerien::IsChoosable(int series) const
{
    return CAufmassblatt::HasLayerOfPlace(m_bauleistung, series)
           || m_blatt.ShowsSeries(m_bauleistung, series);
}

std::vector<Messsystematik> AufmassSerien::Offered(int series) const
{
    std::vector<Messsystematik> offered;
    if (!IsChoosable(series))
        return offered;
    const int own = m_blatt.GetMessType(series);
    const bool ownShown = m_blatt.ShowsSeries(m_bauleistung, series);
    const bool atItsPlace = CAufmassblatt::HasLayerOfPlace(m_bauleistung, series);
    for (const Messsystematik& systematik : GetMesssystematiken()) {
        const int mask = systematik.mask;
        // Example: a mask stored in series 2 is not offered to series 1, while series 2 keeps it
        // as long as it is shown.
        const bool take = mask == 0 || (mask == own && ownShown)
                          || (atItsPlace && !LacksLayer(mask) && !IsTakenByOther(series, mask));
        if (take)
            offered.push_back(systematik);
    }
    return offered;
}

bool AufmassSerien::LacksLayer(int mask) const
{
    const CBauleistung& b = m_bauleistung;
    // A single missing layer in the mask rules it out.
    return ((mask & kLayerDeckschicht) && !b.HasDeckschicht())
           || ((mask & kLayerBinderschicht) && !b.HasBinderschicht())
           || ((mask & kLayerTragschicht2) && !b.HasTragschicht2())
           || ((mask & kLayerTragschicht1) && !b.HasTragschicht1())
           || ((mask & kLayerFundationsschicht) && !b.HasFundschicht());
}

bool AufmassSerien::IsTakenByOther(int series, int mask) const
{
    for (int other = 0; other < CAufmassblatt::kSeries; ++other)
        if (other != series && m_blatt.GetMessType(other) == mask)
            return true;
    return false;
}

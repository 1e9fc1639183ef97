#include "core/evaluation/AbzugAuswertung.h"

#include "core/db/CDb.h"
#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

#include <algorithm>
#include <limits>
#include <utility>

AbzugSpalten GetAbzugSpalten(const CAuswertung& auswertung)
{
    AbzugSpalten spalten;
    spalten.m_strSD = auswertung.m_strSD;
    spalten.m_strGrenzEinzel = auswertung.m_strGrenzEinzel;
    spalten.m_strAbrDicke = auswertung.m_strAbrDicke;
    spalten.m_strGrenzMittel = auswertung.m_strGrenzMittel;
    return spalten;
}

std::vector<AbzugPunkt> GetAbzugPunkte(const CAuswertung& auswertung)
{
    std::vector<AbzugPunkt> punkte;
    const int first = std::max(auswertung.m_nErsteZeile, 0);
    const int last = std::min(auswertung.m_nLetzteZeile, auswertung.GetRowCount() - 1);
    punkte.reserve(static_cast<size_t>(std::max(last - first + 1, 0)));
    for (int i = first; i <= last; ++i) {
        const CAuswertungszeile& zeile = auswertung.m_Zeilen[static_cast<size_t>(i)];
        if (zeile.m_bKommentar)
            continue;
        // The first point of the range shows its own station, never the ditto
        // mark of a row before the range.
        const CAuswertungszeile& stationsZeile = punkte.empty()
            ? auswertung.m_Zeilen[static_cast<size_t>(auswertung.FindLastMeasuredRow(i))]
            : zeile;
        AbzugPunkt& punkt = punkte.emplace_back(
            AbzugPunkt{zeile.GetLfdNrText(), stationsZeile.GetStationText(), {}});
        // The values as the evaluation shows and marks them.
        for (int slot = 0; slot < kAbzugSlots; ++slot)
            punkt.m_Wert[slot] = zeile.GetValue(kSlotSpalte[slot]);
    }
    return punkte;
}

AbzugSchichten GetAbzugSchichten(const CBauleistung& bauleistung)
{
    return {bauleistung.Tragschicht_ID != 0, bauleistung.Tragschicht2_ID != 0,
            bauleistung.Binderschicht_ID != 0, bauleistung.Deckschicht_ID != 0,
            bauleistung.Ausgleich_nur1Schicht};
}

namespace {

// The six partial areas of a work item's measuring points, read once with
// one statement instead of one seek per deduction row.
class PunktFlaechenTabelle
{
public:
    PunktFlaechenTabelle(CDb& db, int32_t bauleistungId, const std::vector<AbzugPunkt>& punkte)
    {
        if (!db.m_db.IsOpen() || punkte.empty())
            return;
        // Only the points the rows can name: from the lowest running number
        // of the range to the highest.
        double von = std::numeric_limits<double>::max();
        double bis = std::numeric_limits<double>::lowest();
        for (const AbzugPunkt& punkt : punkte) {
            const double lfdNr = Schluessel(punkt.m_strLfdNr);
            von = std::min(von, lfdNr);
            bis = std::max(bis, lfdNr);
        }
        try {
            DaoStatement lesen(db.m_db.Handle(),
                               QStringLiteral("SELECT LfdNr, Flaeche_TS, Flaeche_BS, Flaeche_DS, Flaeche_Decke, "
                                              "Flaeche_Gesamt, Flaeche_TS2 FROM Messpunkt "
                                              "WHERE Bauleistung_ID = ?1 AND LfdNr BETWEEN ?2 AND ?3 "
                                              "ORDER BY LfdNr"),
                               "BuildDeductionRows");
            lesen.Bind(1, bauleistungId);
            lesen.Bind(2, von);
            lesen.Bind(3, bis);
            while (lesen.Step()) {
                m_LfdNr.push_back(lesen.ColumnDouble(0));
                std::array<double, kAbzugSlots>& flaechen = m_Flaechen.emplace_back();
                for (int slot = 0; slot < kAbzugSlots; ++slot)
                    flaechen[static_cast<size_t>(slot)] = lesen.ColumnDouble(slot + 1);
            }
        } catch (const DaoException& error) {
            m_LfdNr.clear();
            m_Flaechen.clear();
            ShowDaoError(error);
        }
    }

    // A row names its point by its running number's text, read as the
    // single-precision key the point is stored under.
    static double Schluessel(const QString& lfdNr)
    {
        return static_cast<float>(ParseLeadingDouble(lfdNr));
    }

    // All 0 for a point that is not there. The rows ask in running order,
    // so the point after the last one found is tried first.
    std::array<double, kAbzugSlots> Flaechen(float lfdNr)
    {
        const auto key = static_cast<double>(lfdNr);
        if (m_nNaechster >= m_LfdNr.size() || m_LfdNr[m_nNaechster] != key) {
            m_nNaechster = static_cast<size_t>(
                std::lower_bound(m_LfdNr.begin(), m_LfdNr.end(), key) - m_LfdNr.begin());
            if (m_nNaechster >= m_LfdNr.size() || m_LfdNr[m_nNaechster] != key)
                return {};
        }
        return m_Flaechen[m_nNaechster++];
    }

private:
    size_t m_nNaechster = 0;
    std::vector<double> m_LfdNr;
    std::vector<std::array<double, kAbzugSlots>> m_Flaechen;
};

} // namespace

void BuildDeductionRows(CDb& db, CAuswertung& auswertung, AbzugZeilen& zeilen)
{
    std::vector<AbzugPunkt> punkte = GetAbzugPunkte(auswertung);
    PunktFlaechenTabelle tabelle(db, auswertung.m_Bauleistung.Bauleistung_ID, punkte);
    zeilen.Build(std::move(punkte), GetAbzugSchichten(auswertung.m_Bauleistung), GetAbzugSpalten(auswertung),
                 [&tabelle](float lfdNr) { return tabelle.Flaechen(lfdNr); });
    for (int slot = 0; slot < kAbzugSlots; ++slot)
        auswertung.m_bSlotAktiv[slot] = zeilen.IsSlotAktiv(slot) ? 1 : 0;
}

void ComputeAbzug(const CAuswertung& auswertung, const AbzugZeilen& zeilen, AbzugRechner& rechner)
{
    rechner.Compute(auswertung.m_Abzug, auswertung.m_Bauleistung.IsLSA(),
                    GetAbzugSpalten(auswertung), zeilen);
}

bool IsGesamtflaecheVorgegeben(const CAuswertung& auswertung)
{
    const CBaulos& baulos = auswertung.m_Bauleistung.Baulos;
    return auswertung.m_nAbrBerID < 0 && baulos.IsAreaGiven() && baulos.GetM2().IsPositiv();
}

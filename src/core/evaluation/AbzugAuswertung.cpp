#include "core/evaluation/AbzugAuswertung.h"

#include "core/db/CDb.h"
#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/CAuswertung.h"
#include "core/evaluation/CMesspunkt.h"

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
    punkte.reserve(auswertung.m_Zeilen.size());
    for (const CAuswertungszeile& zeile : auswertung.m_Zeilen) {
        if (zeile.m_bKommentar)
            continue;
        AbzugPunkt punkt{zeile.m_strLfdNr, zeile.m_strStation, {}};
        // The values as the evaluation shows and marks them: a thickness of
        // 7.2 - 3.2 is 3.9999998 as a single but shows 4.0 and meets 4.00.
        for (int slot = 0; slot < kAbzugSlots; ++slot)
            punkt.m_fWert[slot] = static_cast<float>(zeile.GetValue(kSlotSpalte[slot]));
        punkte.push_back(punkt);
    }
    return punkte;
}

AbzugSchichten GetAbzugSchichten(const CBauleistung& bauleistung)
{
    return {bauleistung.Tragschicht_ID != 0, bauleistung.Tragschicht2_ID != 0,
            bauleistung.Binderschicht_ID != 0, bauleistung.Deckschicht_ID != 0,
            bauleistung.Ausgleich_nur1Schicht};
}

void BuildDeductionRows(CDb& db, CAuswertung& auswertung, AbzugZeilen& zeilen)
{
    const int32_t bauleistungId = auswertung.m_Bauleistung.Bauleistung_ID;
    const auto teilflaechen = [&db, bauleistungId](float lfdNr) {
        CMesspunkt punkt;
        punkt.Bauleistung_ID = bauleistungId;
        punkt.LfdNr = lfdNr;
        if (!db.GetMesspunkt(punkt))
            return std::array<float, kAbzugSlots>{};
        return std::array<float, kAbzugSlots>{punkt.Flaeche_TS,    punkt.Flaeche_BS,
                                              punkt.Flaeche_DS,    punkt.Flaeche_Decke,
                                              punkt.Flaeche_Gesamt, punkt.Flaeche_TS2};
    };
    zeilen.Build(GetAbzugPunkte(auswertung), GetAbzugSchichten(auswertung.m_Bauleistung),
                 GetAbzugSpalten(auswertung), teilflaechen);
    for (int slot = 0; slot < kAbzugSlots; ++slot)
        auswertung.m_bSlotAktiv[slot] = zeilen.IsSlotAktiv(slot) ? 1 : 0;
}

void ComputeAbzug(const CAuswertung& auswertung, const AbzugZeilen& zeilen, AbzugRechner& rechner)
{
    rechner.Compute(auswertung.m_Abzug, auswertung.m_Bauleistung.IsLSA(),
                    GetAbzugSpalten(auswertung), zeilen);
}

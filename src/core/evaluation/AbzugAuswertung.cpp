#include "core/evaluation/AbzugAuswertung.h"

#include "core/db/CDb.h"
#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/CAuswertung.h"
#include "core/evaluation/CMesspunkt.h"

#include <algorithm>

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
        const QString station = punkte.empty()
            ? auswertung.m_Zeilen[static_cast<size_t>(auswertung.FindLastMeasuredRow(i))].GetStationText()
            : zeile.GetStationText();
        AbzugPunkt punkt{zeile.GetLfdNrText(), station, {}};
        // The values as the evaluation shows and marks them.
        for (int slot = 0; slot < kAbzugSlots; ++slot)
            punkt.m_Wert[slot] = zeile.GetValue(kSlotSpalte[slot]);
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

bool IsGesamtflaecheVorgegeben(const CAuswertung& auswertung)
{
    const CBaulos& baulos = auswertung.m_Bauleistung.Baulos;
    return auswertung.m_nAbrBerID < 0 && baulos.IsAreaGiven() && baulos.BaulosM2 > 0.0f;
}

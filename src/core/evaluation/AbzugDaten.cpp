/*
 * Reads the currency list from the database's currency table and fills a new deduction record from
 * the defaults cached on the database object. It writes several records in one transaction, and
 * puts those cached defaults back if the transaction fails. It also turns typed prices and areas
 * into record fields through the shared number-field check. The cached defaults (m_Standard,
 * m_bMittel, m_bEinzel) are shared state: ApplyAbzugDefaults reads them, and StoreAbzugTogether
 * snapshots them around the writes.
 */
#include "core/evaluation/AbzugDaten.h"

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/tables/CTable_Waehrung.h"
#include "core/evaluation/AbzugSlots.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/Eingabezahl.h"

#include <algorithm>

std::vector<CWaehrung> ReadWaehrungen(CDb& db)
{
    std::vector<CWaehrung> waehrungen;
    // Without a currency table object the list is empty and nothing is shown.
    if (!db.m_pWaehrung)
        return waehrungen;
    CTable_Waehrung& rs = *db.m_pWaehrung;
    // A failure mid-scan keeps the currencies read so far; the error is shown here and not passed
    // on.
    try {
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            waehrungen.push_back({rs.Waehrungs_ID, rs.Waehrung});
    } catch (const DaoException& error) {
        ShowDaoError(error);
    }
    return waehrungen;
}

void ApplyAbzugDefaults(CDb& db, const CAuswertung& auswertung, CAbzugsberechnung& abzug)
{
    std::copy(std::begin(db.m_bMittel), std::end(db.m_bMittel), abzug.m_bMittel.begin());
    std::copy(std::begin(db.m_bEinzel), std::end(db.m_bEinzel), abzug.m_bEinzel.begin());
    // The built-in ZTV Asphalt asks for no binder area: its binder course
    // starts unticked for both deductions.
    if (auswertung.m_Bauleistung.GetZTVAValue(db)) {
        abzug.m_bMittel[kSlotBS] = false;
        abzug.m_bEinzel[kSlotBS] = false;
    }
    for (int slot = 0; slot < kAbzugSlots; ++slot)
        abzug.m_nAnzahl[slot] = static_cast<int16_t>(std::min(auswertung.CountFilled(slot), 32767));
    abzug.Teilflaeche_berechnen = db.m_Standard.Teilflaeche_berechnen;
    abzug.EP_berechnen = db.m_Standard.EP_berechnen;
}

bool StoreAbzugTogether(CDb& db, const std::function<bool()>& writes)
{
    // Copies are taken before the writes, because a rolled-back transaction undoes the file but
    // not the values cached in memory.
    const Standard_Data standard = db.m_Standard;
    bool mittel[6];
    bool einzel[6];
    std::copy(std::begin(db.m_bMittel), std::end(db.m_bMittel), mittel);
    std::copy(std::begin(db.m_bEinzel), std::end(db.m_bEinzel), einzel);
    // On success the cached values as the writes left them are kept.
    if (RunInTransaction(db, writes))
        return true;
    db.m_Standard = standard;
    std::copy(std::begin(mittel), std::end(mittel), db.m_bMittel);
    std::copy(std::begin(einzel), std::end(einzel), db.m_bEinzel);
    return false;
}

int TakeAbzugPreise(CAbzugsberechnung& abzug, const std::array<QString, 4>& preise)
{
    // Names, texts and target columns are matched by index, so this order fixes the index reported
    // for a refused price: 0 for base course 1 through 3 for surface course.
    const char* const namen[] = {"Einheitspreis Tragschicht 1", "Einheitspreis Tragschicht 2",
                                 "Einheitspreis Binderschicht", "Einheitspreis Deckschicht"};
    double* const spalten[] = {&abzug.AEP_TS, &abzug.AEP_TS2, &abzug.AEP_BS, &abzug.AEP_DS};
    std::vector<Zahlfeld> felder;
    for (size_t i = 0; i < preise.size(); ++i)
        felder.push_back({QString::fromUtf8(namen[i]), preise[i], kNichtNegativ, spalten[i]});
    return TakeZahlfelder(felder);
}

int TakeAbzugFlaechen(CAbzugsberechnung& abzug, const QString& gesamt,
                      const std::array<QString, 5>& flaechen)
{
    const char* const namen[] = {"Gesamtfläche Tragschicht 1", "Gesamtfläche Tragschicht 2",
                                 "Gesamtfläche Binderschicht", "Gesamtfläche Deckschicht",
                                 "Gesamtfläche Decke"};
    double* const spalten[] = {&abzug.Flaeche_TS, &abzug.Flaeche_TS2, &abzug.Flaeche_BS,
                              &abzug.Flaeche_DS, &abzug.Flaeche_Decke};
    // The total goes first, so a refused total reports 0 and the layers 1 to 5; all are checked as
    // areas.
    std::vector<Zahlfeld> felder{
        {QString::fromUtf8("Gesamtfläche"), gesamt, kFlaeche, &abzug.Flaeche_GesamtesLos}};
    for (size_t i = 0; i < flaechen.size(); ++i)
        felder.push_back({QString::fromUtf8(namen[i]), flaechen[i], kFlaeche, spalten[i]});
    return TakeZahlfelder(felder);
}

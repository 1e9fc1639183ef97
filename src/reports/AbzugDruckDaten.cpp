/*
 * Collects, in one construction, the rows, columns, calculator figures and sheet plan of a
 * deduction report, and keeps a pointer to the evaluation they came from. Load reads the record,
 * rows and currency from the database and then hands them to the constructor.
 */
#include "reports/AbzugDruckDaten.h"

#include "core/db/CDb.h"
#include "core/evaluation/AbzugAuswertung.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CWaehrung.h"

AbzugDruckDaten::AbzugDruckDaten(const CAuswertung& auswertung, AbzugZeilen zeilen, QString waehrung)
    : m_pAuswertung(&auswertung)
    , m_Zeilen(std::move(zeilen))
    , m_Spalten(GetAbzugSpalten(auswertung))
    , m_strWaehrung(std::move(waehrung))
{
    // The order is needed: the calculator must be filled from the rows before the plan's blocks
    // are laid out from the record, rows and calculator.
    ComputeAbzug(auswertung, m_Zeilen, m_Rechner);
    m_Plan = AbzugDruckPlan(AbzugDruckPlan::Bloecke(auswertung.m_Abzug, m_Zeilen, m_Rechner));
}

AbzugDruckDaten AbzugDruckDaten::Load(CDb& db, CAuswertung& auswertung)
{
    // The record is found by the database's current work item, so the id must be set before the
    // read.
    auswertung.m_Abzug.Bauleistung_ID = db.m_nBauleistungID;
    db.GetAbzugsberechnung(auswertung.m_Abzug);
    AbzugZeilen zeilen;
    BuildDeductionRows(db, auswertung, zeilen);
    CWaehrung waehrung;
    // The currency can be looked up only after the record has supplied its id.
    waehrung.Waehrungs_ID = auswertung.m_Abzug.Waehrungs_ID;
    db.GetWaehrung(waehrung);
    return AbzugDruckDaten(auswertung, std::move(zeilen), waehrung.Waehrung);
}

bool AbzugDruckDaten::IsEPBerechnet() const
{
    return m_pAuswertung->m_Abzug.EP_berechnen && !m_pAuswertung->m_Bauleistung.IsLSA();
}

#pragma once
// Everything the deduction report of one job prints, computed once: the
// evaluation's deduction record, its compensated and deduction rows, every
// figure of one calculator run (the same the result page shows) and the
// layout of the following sheets. Each sheet is drawn from these alone, so
// any sheet can be printed without the others and paper equals the screen.

#include "core/evaluation/AbzugDruckPlan.h"
#include "core/evaluation/AbzugRechner.h"
#include "core/evaluation/AbzugSpalten.h"
#include "core/evaluation/AbzugZeilen.h"

#include <QString>

class CAuswertung;
class CDb;

class AbzugDruckDaten
{
public:
    // Computes figures and layout from the evaluation (its deduction record,
    // work item and columns) and rows built for it. The evaluation must
    // outlive the object.
    AbzugDruckDaten(const CAuswertung& auswertung, AbzugZeilen zeilen, QString waehrung);

    // Reads the current work item's deduction record into the evaluation,
    // builds its rows from the database and computes everything; the
    // currency is the name of the record's currency.
    static AbzugDruckDaten Load(CDb& db, CAuswertung& auswertung);

    const CAuswertung& GetAuswertung() const { return *m_pAuswertung; }
    const AbzugZeilen& GetZeilen() const { return m_Zeilen; }
    const AbzugRechner& GetRechner() const { return m_Rechner; }
    const AbzugSpalten& GetSpalten() const { return m_Spalten; }
    const AbzugDruckPlan& GetPlan() const { return m_Plan; }
    // "[" + currency + "]" as the column heads show it.
    QString GetEinheit() const { return QStringLiteral("[") + m_strWaehrung + QStringLiteral("]"); }
    // The package prices are (billing / target thickness) x summed offered
    // prices; otherwise the sums of the single layers' prices (always for LSA).
    bool IsEPBerechnet() const;

private:
    const CAuswertung* m_pAuswertung;
    AbzugZeilen m_Zeilen;
    AbzugSpalten m_Spalten;
    AbzugRechner m_Rechner;
    AbzugDruckPlan m_Plan;
    QString m_strWaehrung;
};

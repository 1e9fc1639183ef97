#pragma once
// Connects the deduction to a calculated evaluation: the column texts, the
// measurement rows and the work item's layers it reads, and the partial
// areas stored with the work item's measuring points.

#include "core/evaluation/AbzugSpalten.h"
#include "core/evaluation/AbzugZeilen.h"

#include <vector>

class AbzugRechner;
class CAuswertung;
class CBauleistung;
class CDb;

AbzugSpalten GetAbzugSpalten(const CAuswertung& auswertung);
// The measurement rows of the evaluated range (the whole work item or one
// billing area) in table order with their values as shown; object comment
// rows are left out.
std::vector<AbzugPunkt> GetAbzugPunkte(const CAuswertung& auswertung);
AbzugSchichten GetAbzugSchichten(const CBauleistung& bauleistung);

// Rebuilds the deduction rows of the evaluated range and marks the deduction
// slots in use: a billing area is charged for its own points only, and two
// areas that split a work item have together the work item's rows. The
// partial areas come from the work item's measuring points in db; a point
// that cannot be read gives areas of 0 (a database failure is shown by db).
void BuildDeductionRows(CDb& db, CAuswertung& auswertung, AbzugZeilen& zeilen);

// Every deduction figure from the evaluation's deduction record, work item and
// columns and the rows built for it.
void ComputeAbzug(const CAuswertung& auswertung, const AbzugZeilen& zeilen, AbzugRechner& rechner);

// The total area of the mean-value deduction is the work item's Baulos area,
// not to be typed: the whole work item is evaluated and its Baulos size is
// given as an area. A billing area's total is its own and always typed.
bool IsGesamtflaecheVorgegeben(const CAuswertung& auswertung);

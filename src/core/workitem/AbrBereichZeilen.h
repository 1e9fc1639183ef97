#pragma once
// The measured rows of an evaluation as the billing-area dialogs use them:
// the running numbers they offer and the rows an area restricts the
// evaluation to. Comment rows (objects, inserted points) are never offered.

#include <utility>
#include <vector>

class CAbrBereich;
class CAuswertung;

// The running numbers of the rows that are no comment rows, in row order.
std::vector<int> MeasuredLfdNr(const CAuswertung& auswertung);

// The first and last evaluation row of the area: from the first measured
// row whose running number reaches LfdNr_von to the last whose running
// number does not exceed LfdNr_bis. An area without such rows gives an
// empty range (last below first), never the whole work item.
std::pair<int, int> AreaRows(const CAuswertung& auswertung, const CAbrBereich& bereich);

// Restricts the evaluation to the area: its id and its rows.
void RestrictToArea(CAuswertung& auswertung, const CAbrBereich& bereich);

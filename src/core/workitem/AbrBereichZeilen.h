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
// row it covers (CAbrBereich::Umfasst) to the last, in running-number
// order. An area without such rows, one whose points are all gone among
// them, gives an empty range (last below first), never the whole work item.
std::pair<int, int> AreaRows(const CAuswertung& auswertung, const CAbrBereich& bereich);

// Restricts the evaluation to the area: its id and its rows.
void RestrictToArea(CAuswertung& auswertung, const CAbrBereich& bereich);

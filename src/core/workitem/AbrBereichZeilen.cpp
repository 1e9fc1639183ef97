/*
 * Collects from an evaluation's rows the whole running numbers of its measured rows and the span
 * of rows a billing area covers, then narrows the evaluation to that span through AreaRows.
 */
#include "core/workitem/AbrBereichZeilen.h"

#include "core/evaluation/CAuswertung.h"
#include "core/model/CAbrBereich.h"

std::vector<int> MeasuredLfdNr(const CAuswertung& auswertung)
{
    std::vector<int> numbers;
    for (const CAuswertungszeile& zeile : auswertung.m_Zeilen) {
        if (!zeile.m_bKommentar)
            numbers.push_back(zeile.GetLfdNrGanz());
    }
    return numbers;
}

std::pair<int, int> AreaRows(const CAuswertung& auswertung, const CAbrBereich& bereich)
{
    int first = -1;
    int last = -1;
    const int count = auswertung.GetRowCount();
    for (int i = 0; i < count; ++i) {
        const CAuswertungszeile& zeile = auswertung.m_Zeilen[static_cast<size_t>(i)];
        if (zeile.m_bKommentar || !bereich.Umfasst(zeile.GetLfdNrGanz()))
            continue;
        if (first < 0)
            first = i;
        // Rows lying between the first and last covered row stay inside the span even when the
        // area leaves them out: covered rows 2 and 5 give {2, 5}, and rows 3 and 4 are included.
        last = i;
    }
    if (first < 0)
        return {0, -1};
    return {first, last};
}

void RestrictToArea(CAuswertung& auswertung, const CAbrBereich& bereich)
{
    const auto [first, last] = AreaRows(auswertung, bereich);
    auswertung.m_nAbrBerID = bereich.AbrBer_ID;
    auswertung.SelectRange(first, last);
}

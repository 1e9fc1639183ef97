#pragma once
// The column sums of an evaluation's rows as the evaluation forms its sums:
// every value a row shows, in a column that has a target thickness (never
// the second binder layer), added exactly in row order. Computed once from the first
// row of the evaluated range to the end of the row list, so the carry-over
// and subtotal of any printed sheet cost no more than a look-up and are the
// very sums the running additions give.

#include "core/evaluation/CAuswertungszeile.h"

#include <array>
#include <vector>

class CAuswertung;

struct Spaltensummen
{
    std::array<Dezimal, kAuswSpalten> summe{}; // exact sums of the values shown
    std::array<int, kAuswSpalten> anzahl{};

    bool operator==(const Spaltensummen&) const = default;
};

class AuswertungLaufsummen
{
public:
    // The running sums from the evaluation's first row of the range. The
    // evaluation must outlive the object and keep its rows.
    explicit AuswertungLaufsummen(const CAuswertung& auswertung);

    // The sums of the rows from..to - 1 (rows outside the list count nothing).
    Spaltensummen Get(int from, int to) const;

    // The same sums added row by row.
    static Spaltensummen Sum(const CAuswertung& auswertung, int from, int to);

private:
    static void Add(const CAuswertung& auswertung, const CAuswertungszeile& zeile, Spaltensummen& s);

    const CAuswertung& m_Auswertung;
    int m_nErste;
    // m_Summen[k]: the rows m_nErste .. m_nErste + k - 1.
    std::vector<Spaltensummen> m_Summen;
};

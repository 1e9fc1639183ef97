#pragma once
// The positions of the column lines (x) or row lines (y) of a report grid,
// with the distances kept between a column line and a text written against
// it. All arithmetic is integer arithmetic truncating toward zero, as the
// report layouts were made with it.

#include <vector>

class CTabulatorArray
{
public:
    // Line i; 0 for an index outside the lines laid, so a report drawn on a
    // grid with fewer lines than it expects stays on the page's edge.
    int operator[](int i) const;
    int GetSize() const;
    void RemoveAll();
    void Add(int position);
    // `count` lines `distance` apart downwards from `first`, the lines from
    // `stepFrom` on `step` lower still: the rows of a page, which are not
    // stored, as a screen page of an evaluation has a line for every row.
    void SetEven(int first, int distance, int count, int stepFrom, int step);

    // x[i] + the left distance: where a left-aligned text after line i starts.
    int GetLeft(int i) const;
    // x[i] - the right distance: where a right-aligned text before line i ends.
    int GetRight(int i) const;
    // x[i] - ((100 - p) * (x[i] - x[i + n])) / 100: p percent of the way
    // from line i + n to line i; with n = -1, p percent into the column left
    // of line i.
    int GetPercent(int i, int p, int n) const;
    // x[i] - (x[i] - x[i + n]) / 2: the middle between lines i and i + n.
    int GetCenter(int i, int n) const;

    int m_nAbstandLinks = 100;
    int m_nAbstandRechts = 100;

private:
    std::vector<int> m_pos;
    // Lines laid by SetEven, when m_pos is empty.
    int m_nEven = 0;
    int m_nFirst = 0;
    int m_nDistance = 0;
    int m_nStepFrom = 0;
    int m_nStep = 0;
};

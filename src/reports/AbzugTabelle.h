#pragma once
// The columns of a table on the deduction sheets, laid side by side: value
// columns with up to two head lines and a unit, and narrow operator columns
// ("*", "/", "=") that carry only their sign. Widths are tenths of the
// letterhead grid's column width, so a table scales with the page.

#include <QString>

#include <vector>

class CFormatText;

class AbzugTabelle
{
public:
    struct Spalte
    {
        int zehntel = 10; // width in tenths of a grid column
        QString kopf1;
        QString kopf2;
        QString einheit;
        bool zeichen = false; // an operator column
    };

    // The table centred between left and right.
    AbzugTabelle(std::vector<Spalte> spalten, int left, int right, int spaltenbreite);

    int Links(int i) const { return m_x[static_cast<size_t>(i)]; }
    int Rechts(int i) const { return m_x[static_cast<size_t>(i) + 1]; }
    int Mitte(int i) const { return Links(i) + (Rechts(i) - Links(i)) / 2; }
    int Anfang() const { return m_x.front(); }
    int Ende() const { return m_x.back(); }

    // The heads centred in their columns: first and second line, unit; an
    // operator's sign on the second line.
    void DrawHeads(CFormatText& text, int ty1, int ty2, int ty3) const;
    // The x of the vertical lines: the table's edges and every border
    // between two value columns.
    std::vector<int> Trennlinien() const;

private:
    std::vector<Spalte> m_Spalten;
    std::vector<int> m_x; // left edge of every column, then the right edge
};

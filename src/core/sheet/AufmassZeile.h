#pragma once
// One row of the measurement-sheet grid as a measurement: how a stored
// measurement is written into a row, how a row is read back into a record
// when it is stored, how an edited row is recomputed, and which of its cells
// the user may edit.

#include "core/sheet/AufmassKontext.h"
#include "core/sheet/GridCells.h"
#include "core/sheet/MesswertZelle.h"

#include <array>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

class CMessung;

class AufmassZeile
{
public:
    explicit AufmassZeile(const AufmassKontext& kontext) : m_k(kontext) {}

    // A measured value as the grid shows it: "%.1f" above 0, "#" for a
    // missing value (-1), "" otherwise, with the user's decimal separator.
    static QString ValueText(float value);

    static bool IsObjectRow(const GridAccess& grid, int row);

    // A row of a stored measurement carries its running number as the hidden
    // text of column 0, which renumbering the rows leaves alone and which no
    // new, pasted or duplicated row takes (but the copy of an inserted point,
    // which is one too): so the store knows which stored point each row is.
    // `nr` shows the number already.
    static void MarkLoadedNumber(GridCell& nr, float lfdNr);
    // That number; nothing in a row the user added or an object row.
    static std::optional<float> LoadedNumber(const GridAccess& grid, int row);
    // The number of an inserted point's row (one with a fraction); nothing in
    // any other row.
    static std::optional<float> InsertedPointNumber(const GridAccess& grid, int row);
    // A row as the grid's row commands make it to go in above `row`: that
    // row's states, with `copy` its texts as well; a copy of an inserted
    // point is an inserted point too (its hidden number, for the store to
    // give it a number of its own), any other row has no number yet.
    static GridRow NewRowAt(const GridCells& cells, int row, bool copy);
    // After a store: the rows `rows` (grid rows, ascending, with the
    // measurements `zeilen` CollectRows read from them) carry the numbers
    // they were stored with; no other row carries one.
    static void SetStoredNumbers(GridAccess& grid, const std::vector<int>& rows,
                                 const std::vector<CMessung>& zeilen,
                                 const std::vector<float>& nummern);

    // The station text a row stands for: its own, or through ditto marks the
    // one above; an empty cell on the way up gives the row's hidden text.
    static QString ResolveStationText(const GridAccess& grid, int row);
    // Nothing shows in the row's station, value and remark cells: the user
    // emptied it, and it stands for no measurement and no station, also
    // where stored values stay hidden in it.
    static bool IsEmptied(const GridAccess& grid, int row);

    // Writes the five values and the computed thicknesses into the cells of
    // a new row. A value whose text does not give it back (more decimals,
    // another negative number) keeps it in the cell's hidden text while the
    // cell is not changed. A stored measurement without a shown value, and
    // an inserted point, keep all five there: so the one stays a
    // measurement, and the other an inserted point, until a value is typed.
    void WriteValues(std::span<GridCell> cells, const CMessung& messung) const;

    // Reads the row into a measurement: station, position, values, remark,
    // the number the row was loaded with, and the running number of an
    // inserted point (else 0: the store numbers the row). True when the row
    // is a measurement: not an object row, and
    // a value cell is not empty or all five hold their untouched stored
    // values, but for a row whose station, values and remark are all
    // emptied. An inserted point stays one until a value is typed into its
    // row, which makes it a measuring point like any other; till then its
    // remark alone keeps it as well.
    bool GetRowMessung(const GridAccess& grid, int row, CMessung& messung) const;

    // A cell the store refuses, with the refusal that names its row.
    struct Ablehnung
    {
        int row = -1;
        int column = -1;
        QString meldung;
    };

    // The grid's measurements in grid order, as the store takes them (a
    // planned row is an empty one, no measurement). False at the first
    // measurement row whose station is no station (no number, or 10,000 km
    // or more), that has no position where the scheme has positions or a
    // position it may not be stored with (IsStorablePosition), whose value
    // is no value (MesswertZelle), or whose remark holds a character the
    // program's files cannot hold (FremdesZeichen), or at the first row
    // that holds a remark but no value (a remark of blanks only is none):
    // its refusal, naming the row as the user sees it (the number its "Nr."
    // column shows, else "Die Zeile ohne Nr.", with station and position)
    // and a cell by its column's heading, has been shown and is in
    // `fehler`; `zeilen` is then incomplete and must not be stored. With
    // `gridRows`, the grid row of each measurement.
    bool CollectRows(const GridAccess& grid, std::vector<CMessung>& zeilen,
                     Ablehnung& fehler, std::vector<int>* gridRows = nullptr) const;

    // After an edit: writes a position the scheme has in its spelling
    // ("Li" is "li") and marks one it may not be stored with, shows a station
    // typed finer than whole metres as it is kept, marks the
    // station red outside the sheet (never an empty station cell), writes
    // the values back as read (4,56 becomes 4,5, " 3.9 " 3,9) and the
    // thicknesses computed anew. A text that is no value ("abc", "-3",
    // "1.234,5", 1,000 cm or more) stays as typed and is marked like a
    // station outside the sheet; the row then shows no thickness. A remark
    // with a character the program's files cannot hold stays and is marked
    // as well.
    void RecalcRow(GridAccess& grid, int row) const;

    // The row's position can be stored: none, one of the scheme, or the one
    // the row was loaded with (kept in the position cell's hidden text where
    // the scheme lacks it: a scheme changed after the store, an archive
    // kept as it was). Anything else came in by a paste or a fill.
    bool IsStorablePosition(const GridAccess& grid, int row) const;

    // Editable cells of a row: none in an object row; otherwise station and
    // remark, the value of each series that is shown (measured down to a
    // layer of the work item), and the position where the pattern gave none.
    void UpdateRowStates(GridAccess& grid, int row) const;
    // Those states by column (column 0, the number, is left as it is): an
    // object row, or a row without a position from the pattern.
    using Editable = std::array<bool, AufmassSpalte::kAnzahl>;
    Editable EditableColumns(bool objectRow, bool ohneMuster) const;
    // Gives the cells of a row those states.
    static void ApplyEditable(std::span<GridCell> cells, const Editable& editable);

private:
    // Why a measurement row cannot be stored; nothing when it can.
    std::optional<Ablehnung> CheckRow(const GridAccess& grid, int row, bool eingefuegt) const;
    // A row that is no measurement is left out of the store, unless it
    // holds a remark: leaving it out would drop the user's text.
    std::optional<Ablehnung> CheckRemarkWithoutValue(const GridAccess& grid, int row) const;
    // The position cell as RecalcRow leaves it.
    void ReadPosition(GridAccess& grid, int row) const;
    // A typed station finer than whole metres shows the station it is kept
    // as, in the sheet's notation (0,0505 shows 0 + 051).
    void ShowKeptStation(GridAccess& grid, int row) const;
    // What the value cell of a series holds: an untouched stored value as
    // stored, anything else as its text reads.
    MesswertZelle::Art ValueArt(const GridAccess& grid, int row, int series) const;
    void WriteComputed(GridAccess& grid, int row, const CMessung& messung) const;
    // The texts of the computed columns FS..DS.
    using ComputedTexts = std::array<QString, 5>;
    ComputedTexts ComputeThicknessTexts(const CMessung& messung) const;
    // The texts of values and thicknesses, made once per value: a fill
    // writes the same few texts thousands of times, and equal texts then
    // share their memory.
    struct ValueShown
    {
        QString text;
        bool exact; // the text reads back as the value
    };
    const ValueShown& CachedValue(float value) const;
    const QString& CachedValueText(float value) const { return CachedValue(value).text; }
    const QString& CachedThicknessText(double thickness) const;

    // The station of a station text; the rows of one station ask in turn.
    float ParseStation(const QString& text) const;

    const AufmassKontext& m_k;
    mutable QString m_strLetzteStation;
    mutable float m_fLetzteStation = 0.0f;
    // Keyed by the number's bits (zero without its sign): the fill looks up
    // ten numbers a row, faster so than through a general hash.
    struct BitsHash
    {
        size_t operator()(float value) const;
        size_t operator()(double value) const;
    };
    mutable std::unordered_map<float, ValueShown, BitsHash> m_valueTexts;
    mutable std::unordered_map<double, QString, BitsHash> m_thicknessTexts;
};

#pragma once
// The layout of the measurement-sheet grid: its header rows, the pattern of
// stations and positions along the sheet, the fill from the stored
// measurements with the work item's objects between them, and the row
// commands that write stations and positions (fill down, empty rows).

#include "core/sheet/AufmassKontext.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/GridCells.h"

#include "core/evaluation/CMessung.h"

#include <QStringList>

#include <map>
#include <vector>

class AufmassLeerzeilen;
class BLObjektList;
class CBLObjekt;

class AufmassRaster
{
public:
    // Where the pattern stands: position index k, station s and the turn of
    // the "up and down" arrangement.
    struct Cursor
    {
        int k = 0;
        float s = 0.0f;
        bool toggle = false;
    };

    // Bounds and first station of empty rows inserted above a station.
    struct StationBounds
    {
        int row = 0;      // the row to insert at
        float upper = 0;  // the station of that row (h)
        float lower = 0;  // the next station above it, else h - 0.01 (l)
    };

    explicit AufmassRaster(const AufmassKontext& kontext) : m_k(kontext), m_zeile(kontext) {}

    // The texts of header row 0, 1 or 2, one per column.
    static QStringList HeaderTexts(int row);

    // Rows the sheet's range asks for: stations x positions + objects + 100
    // spare rows, the 3 header rows included.
    int PlannedRowCount(int objektCount) const;

    // One step of the pattern by the work item's arrangement (LZA_Typ): 0 all
    // positions of a station, then the next station; 1 one position per
    // station, cycling; 2 (and any other) positions up and down, one per
    // station (0, 1, 2, 1, 0, ... with three). The station steps along the
    // work item's direction. False when the station should have moved but
    // cannot (it stays the same number at this size).
    bool AdvancePosition(Cursor& cursor) const;

    // The whole grid for the stored measurements (in any order): header
    // rows, the measurements along the pattern with empty rows for the
    // stations and positions without one, object rows where objects start,
    // pre-filled rows to the sheet's end, then blank rows; the empty rows
    // are planned (AufmassLeerzeilen), made when shown. Every measurement
    // gets a row: one the pattern cannot place (no position, a position the
    // scheme lacks, a second one at a station and position, a station outside
    // the sheet the pattern does not reach) takes the next row as stored.
    // An inserted point stands right after the measurement before it in
    // running-number order, wherever its station is: it is a remark between
    // those two points, and the store keeps its number while it stays there.
    // At least `minRows` rows, and always 100 blank rows at the end.
    GridCells Fill(std::vector<CMessung> messungen, const BLObjektList& objekte,
                   int minRows) const;

    // Column 0 numbers every data row ("%d" of row - 2); position and
    // computed columns read-only.
    static void RenumberRows(GridAccess& grid);

    // Fills rows top+1..bottom of the columns left..right from row top:
    // stations continue the pattern (ditto marks within a station, steps in
    // the work item's direction), positions repeat the run of positions from
    // top, other columns copy the text of row top. Object rows and cells the
    // user may not edit are left alone (the position column is filled).
    void FillDown(GridAccess& grid, int top, int bottom, int left, int right) const;

    // From `row` upwards the first row with a station of its own is where
    // empty rows go in; the next one above gives the lower bound.
    StationBounds FindStationBounds(const GridAccess& grid, int row) const;
    // The number of empty rows to insert for `count` selected rows: a whole
    // number of position groups.
    int RoundToGroups(int count) const;
    // Writes `count` inserted rows from `row` as groups of all positions,
    // each group at a station between the bounds (no ditto marks).
    void FillStationGroups(GridAccess& grid, const StationBounds& bounds, int count) const;

private:
    enum class Placement { Placed, AsStored, EmptyRow };

    // The inserted points of a sheet, by the number of the measurement each
    // follows (in their own order), and those before every measurement.
    struct Eingefuegte
    {
        std::multimap<float, CMessung> nach;
        std::vector<CMessung> vorErster;
    };
    // Takes the inserted points out of the measurements.
    static Eingefuegte TakeInsertedPoints(std::vector<CMessung>& messungen);

    // The station the row above shows, for the ditto mark; none after an
    // object row and above the first row.
    struct Oben
    {
        bool gesetzt = false;
        float station = 0.0f;
    };

    Placement Place(const CMessung& messung, Cursor& cursor, bool stuck) const;
    bool IsBefore(float a, float b) const;
    bool HasPassedEnd(float station) const;
    bool IsInRange(float station) const;
    // The row above shows the text the station would show. Texts are made
    // only where the stations alone cannot tell.
    bool ShowsSameStation(const Oben& oben, float station) const;
    // The editable states of the rows a fill makes, by kind.
    struct Zustaende
    {
        AufmassZeile::Editable mitMuster;
        AufmassZeile::Editable ohneMuster;
        AufmassZeile::Editable objekt;
    };

    // Writes the station cell with its ditto mark and red mark.
    void WriteStation(GridCell& cell, float station, Oben& oben) const;
    void AppendMeasurementRow(GridCells& grid, const CMessung& messung, const Zustaende& zustaende,
                              Oben& oben) const;
    void AppendEmptyRow(GridCells& grid, AufmassLeerzeilen& leerzeilen, const Cursor& cursor,
                        Oben& oben) const;
    void AppendObjectRow(GridCells& grid, const CBLObjekt& objekt, const Zustaende& zustaende,
                         Oben& oben) const;
    bool IsWritable(const GridAccess& grid, int row, int column) const;
    // The station's text; rows of one station ask for it in turn.
    const QString& StationText(float station) const;

    const AufmassKontext& m_k;
    const AufmassZeile m_zeile;
    mutable float m_fLetzteStation = 0.0f;
    mutable QString m_strLetzteStation;
};

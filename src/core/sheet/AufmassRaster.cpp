/*
 * Builds the measurement-sheet grid and runs the row commands that write stations and positions
 * into it. Fill sorts the stored measurements along the sheet's direction and walks a Cursor
 * through stations and positions with AdvancePosition. For each measurement, Place decides whether
 * it takes the cursor's slot, needs an empty planned row first, or goes in as stored, and objects
 * reached by the cursor come in as object rows. An Oben value passed from row to row decides the
 * ditto mark, and StationText caches the last formatted station across calls.
 */
#include "core/sheet/AufmassRaster.h"

#include "core/evaluation/CMessung.h"
#include "core/model/BLObjektList.h"
#include "core/model/MesspunktData.h"
#include "core/model/Windows1252.h"
#include "core/sheet/AufmassLeerzeilen.h"
#include "core/sheet/AufmassZeile.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

using namespace AufmassSpalte;

namespace {

// The grid's header rows, one text per column (the systematics names of row
// 2 over the values are written when the cell states are updated).
const QStringList& HeaderRow(int row)
{
    static const QStringList rows[] = {
        {QStringLiteral("Nr."), QStringLiteral("Station"), QStringLiteral("Lage"),
         QString::fromUtf8("Messwert Eingabe [cm] ('#' für fehlende Messw.)"), {}, {}, {}, {},
         QStringLiteral("Berechnete Werte [cm]"), {}, {}, {}, {}, QStringLiteral("Bemerkungen")},
        {{}, {}, QStringLiteral("zur Achse"), {}, {}, {}, {}, {}, QStringLiteral("Fundations-"),
         QStringLiteral("Trag-"), QStringLiteral("Trag-"), QStringLiteral("Binder-"),
         QStringLiteral("Deck-"), {}},
        {{}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("schicht FS"),
         QStringLiteral("schicht TS1"), QStringLiteral("schicht TS2"),
         QStringLiteral("schicht BS"), QStringLiteral("schicht DS"), {}},
    };
    // A row outside 0..2 is clamped, so -1 gives row 0 and 5 gives row 2, never a read past the
    // array.
    return rows[std::clamp(row, 0, 2)];
}

// The running number as "%g" writes it; whole numbers, nearly every one,
// without the detour through a floating-point text.
QString RunningNumberText(float lfdNr)
{
    // The ±1e6 bound keeps the int cast defined and inside the range where a float's whole part is
    // exact; -0.0 goes to the 'g' branch so its sign is not lost by the cast. Example: 17.0f gives
    // "17", 17.5f gives "17.5".
    const bool whole = lfdNr > -1e6f && lfdNr < 1e6f && std::trunc(lfdNr) == lfdNr
                       && !(lfdNr == 0.0f && std::signbit(lfdNr));
    if (whole)
        return QString::number(static_cast<int>(lfdNr));
    return QString::number(static_cast<double>(lfdNr), 'g', 6);
}

} // namespace

QStringList AufmassRaster::HeaderTexts(int row)
{
    return HeaderRow(row);
}

int AufmassRaster::PlannedRowCount(int objektCount) const
{
    const double abstand = m_k.notation.GetAbstand();
    const double metres =
        (static_cast<double>(m_k.blatt.Station_Ende) - m_k.blatt.Station_Anfang) * 1000.0;
    // Clamped before the whole-number division, so an absurd range cannot
    // overflow the count.
    const double span = std::clamp(metres + 0.4 + abstand, 0.0, 1e7);
    // Example: a range of 0.1 to 0.2 gives 100, plus 0.4 and an abstand of 20 gives 120.4, so 120
    // / 20 = 6 stations, both ends counted. The 0.4 keeps a difference of 99.9999 from losing a
    // station (119 / 20 would give 5). With 3 positions that is 18 rows, plus the objects and 100
    // spare.
    const int stations = static_cast<int>(span) / static_cast<int>(abstand);
    const int rows = std::max(0, stations * m_k.PositionCount());
    return rows + objektCount + 100;
}

bool AufmassRaster::AdvancePosition(Cursor& cursor) const
{
    const int n = m_k.PositionCount();
    bool stepStation = true;
    // Only arrangement 0 can keep the station on a step; the other arrangements move the station
    // on every call.
    switch (m_k.bauleistung.LZA_Typ) {
    case 0:
        ++cursor.k;
        stepStation = cursor.k >= n;
        if (stepStation)
            cursor.k = 0;
        break;
    case 1:
        if (++cursor.k >= n)
            cursor.k = 0;
        break;
    default:
        if (cursor.toggle) {
            cursor.toggle = false;
            cursor.k = 0;
        } else if (++cursor.k >= n) {
            // With three positions k runs 0, 1, 2, then wraps to 1 with toggle set, and the
            // toggled step resets it to 0: 0, 1, 2, 1, 0, 1, ... With a single position k stays 0.
            cursor.k = n == 1 ? 0 : 1;
            cursor.toggle = true;
        }
        break;
    }
    // Within a station in arrangement 0 only k changes, so the step always counts as progress.
    if (!stepStation)
        return true;
    const float next = m_k.notation.StepStation(cursor.s, m_k.Direction());
    // moved is false when the stepped station is not further along in the sheet's direction; Fill
    // then stops following the pattern.
    const bool moved = IsBefore(cursor.s, next);
    cursor.s = next;
    return moved;
}

bool AufmassRaster::IsBefore(float a, float b) const
{
    // A descending sheet is walked from Station_Ende downward, so there a is before b when it is
    // larger.
    return m_k.IsDescending() ? a > b : a < b;
}

bool AufmassRaster::HasPassedEnd(float station) const
{
    // The end is the side the pattern walks toward: Station_Anfang when descending, Station_Ende
    // otherwise.
    return m_k.IsDescending() ? station < m_k.blatt.Station_Anfang
                              : station > m_k.blatt.Station_Ende;
}

bool AufmassRaster::IsInRange(float station) const
{
    // Unlike HasPassedEnd this ignores the direction and includes both ends.
    return station >= m_k.blatt.Station_Anfang && station <= m_k.blatt.Station_Ende;
}

AufmassRaster::Placement AufmassRaster::Place(const CMessung& messung, Cursor& cursor,
                                              bool stuck) const
{
    const bool normal = m_k.bauleistung.LZA_Typ == 0;
    // A position the scheme lacks has no place in the pattern; the other
    // arrangements take any position but none at all.
    const bool unknown = messung.m_nLZAIndex < 0 && (normal || messung.m_strLZA.isEmpty());
    // Once the cursor cannot move, every remaining measurement goes in as stored.
    if (stuck || unknown)
        return Placement::AsStored;
    bool at = messung.IsAtStation(cursor.s);
    if (IsBefore(messung.m_fStation, cursor.s)) {
        // A measurement between the expected stations: the pattern goes on
        // from its station. Outside the sheet it would drag the pattern there.
        if (IsInRange(messung.m_fStation)) {
            // The measurement's station replaces the cursor's, so later steps start from there.
            cursor.s = messung.m_fStation;
            at = true;
        } else if (!at) {
            return Placement::AsStored;
        }
    }
    if (at) {
        // Arrangement 0 also requires the cursor's position. Example with three positions, cursor
        // at station 100 and k = 0: a measurement there with index 2 gets EmptyRow for k = 0 and k
        // = 1 and is placed on the third call; one whose index lies below k goes in as stored.
        if (normal && messung.m_nLZAIndex != cursor.k)
            return messung.m_nLZAIndex < cursor.k ? Placement::AsStored : Placement::EmptyRow;
        // The other arrangements take a measurement at the cursor's station whatever its position.
        return Placement::Placed;
    }
    // The measurement lies ahead of the cursor: empty rows fill the gap as the cursor steps toward
    // it, unless the cursor has already passed the sheet's end.
    return HasPassedEnd(cursor.s) ? Placement::AsStored : Placement::EmptyRow;
}

const QString& AufmassRaster::StationText(float station) const
{
    // The empty check makes the first call format even when the station equals the cached 0.0.
    if (m_strLetzteStation.isEmpty() || station != m_fLetzteStation) {
        m_fLetzteStation = station;
        m_strLetzteStation = m_k.notation.FormatStation(station);
    }
    return m_strLetzteStation;
}

bool AufmassRaster::ShowsSameStation(const Oben& oben, float station) const
{
    if (!oben.gesetzt)
        return false;
    if (oben.station == station)
        return true;
    // Different whole stations have different texts.
    if (m_k.notation.WholeStation(oben.station) && m_k.notation.WholeStation(station))
        return false;
    // Stations that differ and are not both whole may still format to one text, and then the row
    // shows a ditto mark.
    return m_k.notation.FormatStation(oben.station) == m_k.notation.FormatStation(station);
}

void AufmassRaster::WriteStation(GridCell& cell, float station, Oben& oben) const
{
    static const QString ditto = kDitto.toString();
    const QString& text = StationText(station);
    // stored keeps the full station text even where the cell shows the ditto mark.
    cell.stored = text;
    cell.text = ShowsSameStation(oben, station) ? ditto : text;
    cell.marked = m_k.IsOutside(station);
    // Each station cell written becomes the reference for the next row's ditto check.
    oben = {true, station};
}

void AufmassRaster::AppendMeasurementRow(GridCells& grid, const CMessung& messung,
                                         const Zustaende& zustaende, Oben& oben) const
{
    const std::span<GridCell> cells = grid.Row(grid.AppendRow());
    cells[kNr].text = RunningNumberText(messung.LfdNr);
    AufmassZeile::MarkLoadedNumber(cells[kNr], messung.LfdNr);
    WriteStation(cells[kStation], messung.m_fStation, oben);
    cells[kLage].text = messung.m_strLZA;
    // A stored position the scheme lacks stays storable in this row alone.
    if (messung.m_nLZAIndex < 0)
        cells[kLage].stored = messung.m_strLZA;
    m_zeile.WriteValues(cells, messung);
    cells[kBemerkungen].text = messung.Bemerkungen;
    // One the program's files cannot hold is refused by the store.
    cells[kBemerkungen].marked = FremdesZeichen(messung.Bemerkungen).has_value();
    // The pattern gave the row its position: the user picks one only where
    // it has none.
    AufmassZeile::ApplyEditable(cells, messung.m_strLZA.isEmpty() ? zustaende.ohneMuster
                                                                  : zustaende.mitMuster);
}

void AufmassRaster::AppendEmptyRow(GridCells& grid, AufmassLeerzeilen& leerzeilen,
                                   const Cursor& cursor, Oben& oben) const
{
    // The row is only planned: AufmassLeerzeilen keeps its station, position index and whether it
    // shows a ditto mark, and the grid makes its cells when shown.
    grid.AppendPlannedRows(
        leerzeilen.AddPatternRow(cursor.s, cursor.k, ShowsSameStation(oben, cursor.s)), 1);
    oben = {true, cursor.s};
}

void AufmassRaster::AppendObjectRow(GridCells& grid, const CBLObjekt& objekt,
                                    const Zustaende& zustaende, Oben& oben) const
{
    const std::span<GridCell> cells = grid.Row(grid.AppendRow());
    cells[kNr].text = kObjektMarke.toString();
    cells[kNr].stored = cells[kNr].text;
    cells[kStation].text = m_k.notation.FormatStation(objekt.Station_Anfang);
    cells[kBemerkungen].text = objekt.Name;
    AufmassZeile::ApplyEditable(cells, zustaende.objekt);
    // Clearing oben makes the row after an object show its station in full rather than a ditto
    // mark pointing at the object.
    oben = {};
}

AufmassRaster::Eingefuegte AufmassRaster::TakeInsertedPoints(std::vector<CMessung>& messungen)
{
    Eingefuegte eingefuegte;
    // The stable partition keeps the other measurements in their order and gathers the inserted
    // points at the tail, from where they are moved out.
    const auto ersterEingefuegter =
        std::stable_partition(messungen.begin(), messungen.end(),
                              [](const CMessung& m) { return !IsInsertedPoint(m.LfdNr); });
    if (ersterEingefuegter == messungen.end())
        return eingefuegte;
    std::vector<CMessung> punkte(std::make_move_iterator(ersterEingefuegter),
                                 std::make_move_iterator(messungen.end()));
    messungen.erase(ersterEingefuegter, messungen.end());
    const auto byNumber = [](const CMessung& a, const CMessung& b) { return a.LfdNr < b.LfdNr; };
    // Sorted by number, the points that follow one measurement enter the multimap in ascending
    // order, and equal_range returns equal keys in insertion order.
    std::stable_sort(punkte.begin(), punkte.end(), byNumber);
    std::vector<float> nummern;
    nummern.reserve(messungen.size());
    for (const CMessung& messung : messungen)
        nummern.push_back(messung.LfdNr);
    std::sort(nummern.begin(), nummern.end());
    for (CMessung& punkt : punkte) {
        // The measurement with the highest number below the point's.
        const auto after = std::lower_bound(nummern.begin(), nummern.end(), punkt.LfdNr);
        if (after == nummern.begin())
            eingefuegte.vorErster.push_back(std::move(punkt));
        else
            eingefuegte.nach.emplace(*std::prev(after), std::move(punkt));
    }
    return eingefuegte;
}

GridCells AufmassRaster::Fill(std::vector<CMessung> messungen, const BLObjektList& objekte,
                              int minRows) const
{
    GridCells grid(kAnzahl, 0, kKopfzeilen);
    const auto leerzeilen = std::make_shared<AufmassLeerzeilen>(m_k);
    grid.SetPlan(leerzeilen);
    // Room for at least 200 rows beyond the measurements, or for minRows when that is more.
    grid.ReserveRows(kKopfzeilen + std::max(minRows, static_cast<int>(messungen.size()) + 200));
    for (int row = 0; row < kKopfzeilen; ++row) {
        grid.AppendRow();
        const QStringList& texts = HeaderRow(row);
        for (int column = 0; column < kAnzahl; ++column)
            grid.Cell(row, column).text = texts.value(column);
    }

    for (CMessung& messung : messungen)
        messung.m_nLZAIndex = static_cast<int>(m_k.lza.indexOf(messung.m_strLZA));
    // The inserted points leave before the sort, so their stations neither move the cursor nor
    // affect how the other measurements are placed.
    const Eingefuegte eingefuegte = TakeInsertedPoints(messungen);
    // Stable: measurements at one station and position keep their stored
    // order. Most sheets are stored in order already.
    const bool descending = m_k.IsDescending();
    const MessungenNachStation before{descending};
    if (!std::is_sorted(messungen.begin(), messungen.end(), before))
        std::stable_sort(messungen.begin(), messungen.end(), before);

    const Zustaende zustaende{m_zeile.EditableColumns(false, false),
                              m_zeile.EditableColumns(false, true),
                              m_zeile.EditableColumns(true, false)};
    Cursor cursor;
    // The walk begins at the end the sheet's direction starts from: Station_Ende when descending.
    cursor.s = descending ? m_k.blatt.Station_Ende : m_k.blatt.Station_Anfang;
    // objektPos carries FindNextInRange's progress between calls, starting at -1.
    int objektPos = -1;
    Oben oben;
    bool stuck = false;
    const auto appendObjects = [&] {
        CBLObjekt objekt;
        // Each object FindNextInRange still yields for the cursor's station goes in before the row
        // at that station.
        while (objekte.FindNextInRange(cursor.s, m_k.blatt, objektPos, objekt, descending))
            AppendObjectRow(grid, objekt, zustaende, oben);
    };

    // The inserted points before every measurement come with the first one.
    bool vorErster = true;
    const auto appendMeasurement = [&](const CMessung& messung) {
        // exchange returns the old flag and clears it, so this branch runs only with the first
        // measurement appended.
        if (std::exchange(vorErster, false))
            for (const CMessung& punkt : eingefuegte.vorErster)
                AppendMeasurementRow(grid, punkt, zustaende, oben);
        AppendMeasurementRow(grid, messung, zustaende, oben);
        // The points filed under this measurement's number follow it directly; for most
        // measurements the range is empty.
        const auto [first, last] = eingefuegte.nach.equal_range(messung.LfdNr);
        for (auto it = first; it != last; ++it)
            AppendMeasurementRow(grid, it->second, zustaende, oben);
    };
    // i advances only when a measurement is appended; after EmptyRow the same measurement is tried
    // again at the cursor's next step.
    for (size_t i = 0; i < messungen.size();) {
        appendObjects();
        const CMessung& messung = messungen[i];
        switch (Place(messung, cursor, stuck)) {
        case Placement::AsStored:
            appendMeasurement(messung);
            ++i;
            break;
        case Placement::Placed:
            appendMeasurement(messung);
            ++i;
            // A stuck cursor sends every later measurement in as stored and also skips the
            // pre-filling below.
            stuck = !AdvancePosition(cursor);
            break;
        case Placement::EmptyRow:
            AppendEmptyRow(grid, *leerzeilen, cursor, oben);
            stuck = !AdvancePosition(cursor);
            break;
        }
    }
    // With no other measurements, every inserted point is in vorErster and is appended here.
    if (vorErster)
        for (const CMessung& punkt : eingefuegte.vorErster)
            AppendMeasurementRow(grid, punkt, zustaende, oben);
    // Planned empty rows continue the pattern to the sheet's end, with the objects between them.
    while (!stuck && !HasPassedEnd(cursor.s)) {
        appendObjects();
        AppendEmptyRow(grid, *leerzeilen, cursor, oben);
        stuck = !AdvancePosition(cursor);
    }

    const int rows = grid.GetRowCount();
    // Blank spare rows: 100 past the content, or up to minRows. Example: 250 rows and minRows 300
    // give 100 more; minRows 500 gives 250.
    grid.AppendPlannedRows(AufmassLeerzeilen::kSpareRow, std::max(minRows, rows + 100) - rows);
    return grid;
}

void AufmassRaster::RenumberRows(GridAccess& grid)
{
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
        // Every row below the fixed ones is renumbered, object rows included; under three fixed
        // rows, row 3 shows 1.
        grid.SetItemTextMarked(row, kNr, QString::number(row - 2));
        grid.SetItemEditable(row, kLage, false);
        for (int column = kFS; column <= kDS; ++column)
            grid.SetItemEditable(row, column, false);
    }
}

bool AufmassRaster::IsWritable(const GridAccess& grid, int row, int column) const
{
    if (AufmassZeile::IsObjectRow(grid, row))
        return false;
    // The position column is written even where it is read-only, as RenumberRows leaves it.
    return column == kLage || !grid.IsItemReadOnly(row, column);
}

void AufmassRaster::FillDown(GridAccess& grid, int top, int bottom, int left, int right) const
{
    const int n = m_k.PositionCount();
    for (int column = left; column <= right; ++column) {
        if (column == kStation) {
            // previous holds the text the row above resolves to, and each written row compares
            // against it for the ditto mark.
            QString previous = AufmassZeile::ResolveStationText(grid, top);
            float station = m_k.notation.ParseStation(previous);
            // k is the top row's place within its group of n positions; the station steps each
            // time k wraps.
            int k = (top - 2) % n;
            for (int row = top + 1; row <= bottom; ++row) {
                const QString text = m_k.notation.FormatStation(station);
                if (IsWritable(grid, row, column)) {
                    grid.SetItemTextMarked(row, column, text == previous ? kDitto.toString() : text);
                    grid.SetItemStoredText(row, column, text);
                    previous = text;
                } else {
                    // A ditto mark below an object row would point at the object.
                    previous = AufmassZeile::ResolveStationText(grid, row);
                }
                // The pattern advances over rows left alone as well, so later rows keep their
                // place in the groups.
                if (++k >= n) {
                    k = 0;
                    station = m_k.notation.StepStation(station, m_k.Direction());
                }
            }
        } else if (column == kLage) {
            QStringList run;
            // The run is the unbroken block of non-empty positions from top downward.
            for (int row = top; row <= bottom && !grid.GetItemText(row, column).isEmpty(); ++row)
                run.append(grid.GetItemText(row, column));
            if (run.isEmpty())
                continue;
            // Rows below the run repeat it cyclically. Example: a run A, B, C from top gives A at
            // top+3 and B at top+4.
            for (int row = top + static_cast<int>(run.size()); row <= bottom; ++row)
                if (IsWritable(grid, row, column))
                    grid.SetItemTextMarked(row, column, run[(row - top) % run.size()]);
        } else {
            const QString text = grid.GetItemText(top, column);
            for (int row = top + 1; row <= bottom; ++row)
                if (IsWritable(grid, row, column))
                    grid.SetItemTextMarked(row, column, text);
        }
    }
}

AufmassRaster::StationBounds AufmassRaster::FindStationBounds(const GridAccess& grid,
                                                              int row) const
{
    StationBounds bounds;
    bounds.row = row;
    bool found = false;
    // Empty cells and ditto marks are skipped, since only a row with its own text names a station.
    for (int r = row; r >= grid.GetFixedRowCount(); --r) {
        const QString text = grid.GetItemText(r, kStation);
        if (text.isEmpty() || text == kDitto)
            continue;
        const float station = m_k.notation.ParseStation(text);
        if (found) {
            bounds.lower = station;
            break;
        }
        found = true;
        bounds.row = r;
        bounds.upper = station;
        // Without a second station further up, lower stays 0.01 below upper; with no station at
        // all, row stays the given row and both bounds stay 0.
        bounds.lower = station - 0.01f;
    }
    return bounds;
}

int AufmassRaster::RoundToGroups(int count) const
{
    const int n = m_k.PositionCount();
    // Rounds up to whole groups, at least one. Example with three positions: 4 gives 6, 0 gives 3.
    return (std::max(count, 1) + n - 1) / n * n;
}

void AufmassRaster::FillStationGroups(GridAccess& grid, const StationBounds& bounds,
                                      int count) const
{
    const int n = m_k.PositionCount();
    // Example: lower 0.1, upper 0.12 and arrangement 0 give a step of 0.01, so the groups stand at
    // 0.11, 0.12, 0.13 and so on.
    double step = (static_cast<double>(bounds.upper) - bounds.lower) / 2.0;
    if (m_k.bauleistung.LZA_Typ != 0)
        step /= n;
    // At least a metre apart, in the direction from the lower bound to the upper.
    if (std::fabs(step) < 0.001)
        step = step < 0.0 ? -0.001 : 0.001;
    double station = bounds.lower + step;
    for (int first = bounds.row; first < bounds.row + count; first += n) {
        const float s = static_cast<float>(station);
        // Only the sheet's end stops the groups, not the upper bound; a NaN station fails the test
        // as well.
        if (!(s < m_k.blatt.Station_Ende))
            break;
        const QString text = m_k.notation.FormatStation(s);
        // Rows past the grid's last row are skipped; each row of a group gets that group's station
        // and position i.
        for (int i = 0; i < n && first + i < grid.GetRowCount(); ++i) {
            const int row = first + i;
            grid.SetItemTextMarked(row, kStation, text);
            grid.SetItemStoredText(row, kStation, text);
            grid.SetItemMarked(row, kStation, m_k.IsOutside(s));
            grid.SetItemTextMarked(row, kLage, m_k.Position(i));
        }
        station += step;
    }
}

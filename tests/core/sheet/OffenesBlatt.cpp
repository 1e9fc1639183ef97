/*
 * Drives a measurement sheet through the core sheet classes in the same way the view does, keeping
 * the work item, sheet, position list and grid together. Oeffnen and Neu both end in FillGrid,
 * where AufmassRaster lays out the grid. Cell edits recalculate their row through AufmassZeile.
 * Each row command ends in ZeilenbefehlEnde, which renumbers the rows and refreshes their states.
 * Speichern collects and stores the rows, then writes the stored numbers back and clears m_bNeu. A
 * later store from the same grid therefore starts from those numbers and from an existing sheet.
 * The context is rebuilt from the current members for every operation.
 */
#include "OffenesBlatt.h"

#include "core/db/CDb.h"
#include "core/sheet/AufmassBereich.h"
#include "core/sheet/AufmassMessungen.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassSpeicher.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/AufmassZeilenStationen.h"

using namespace AufmassSpalte;

std::optional<OffenesBlatt> OffenesBlatt::Oeffnen(CDb& db, int32_t blattId)
{
    OffenesBlatt o;
    o.m_blatt.Aufmassblatt_ID = blattId;
    // Fails before any grid is built when the sheet or its work item cannot be read.
    if (!db.GetAufmassblatt(o.m_blatt))
        return std::nullopt;
    o.m_bauleistung.Bauleistung_ID = o.m_blatt.Bauleistung_ID;
    if (!db.GetBauleistung(o.m_bauleistung))
        return std::nullopt;
    // The sheet becomes the database's current sheet before its measurements are read.
    db.m_nAufmassblattID = blattId;
    std::vector<CMessung> messungen;
    if (!ReadAufmassMessungen(db, o.m_bauleistung.Bauleistung_ID, blattId, messungen))
        return std::nullopt;
    o.FillGrid(db, std::move(messungen));
    return o;
}

std::optional<OffenesBlatt> OffenesBlatt::Neu(CDb& db, int32_t bauleistungId, int stationen)
{
    OffenesBlatt o;
    o.m_bNeu = true;
    o.m_bauleistung.Bauleistung_ID = bauleistungId;
    if (!db.GetBauleistung(o.m_bauleistung))
        return std::nullopt;
    o.m_blatt.InitFromBauleistung(o.m_bauleistung);
    o.m_blatt.Ort = db.GetStandardOrtAuswertung();
    // A new sheet has no stored id yet, so no stored sheet is marked current.
    db.m_nAufmassblattID = -1;
    const StationNotation notation = StationNotation::Of(o.m_bauleistung);
    const AufmassBereich bereich(o.m_bauleistung, notation);
    // PlaceNew sets the start after the existing sheets. When no station is free, there is no
    // sheet.
    if (bereich.PlaceNew(o.m_blatt, AufmassBereich::ReadSheets(db, bauleistungId)).keinPlatz)
        return std::nullopt;
    // The end lies `stationen` steps after the start. For example, a start of 0.2 with spacing 50
    // m and stationen 2 gives 0.3 (0 + 300).
    o.m_blatt.Station_Ende = notation.StepStation(o.m_blatt.Station_Anfang, stationen);
    o.FillGrid(db, {});
    return o;
}

void OffenesBlatt::FillGrid(CDb& db, std::vector<CMessung> messungen)
{
    // The positions are loaded before Kontext is built, because the context is made from m_lza.
    db.FillLZAList(m_bauleistung.LZA_ID, m_lza);
    db.ReloadObjekte(m_bauleistung.Bauleistung_ID);
    const AufmassKontext kontext = Kontext();
    const AufmassRaster raster(kontext);
    // The number of planned rows depends on how many objects the work item has.
    m_grid = raster.Fill(std::move(messungen), db.m_Objekte,
                         raster.PlannedRowCount(db.GetObjektCount()));
}

void OffenesBlatt::Tippen(int row, int column, const QString& text)
{
    const AufmassKontext kontext = Kontext();
    // The text is set as typed. RecalcRow then does what leaving the cell does.
    m_grid.SetItemTextMarked(row, column, text);
    AufmassZeile(kontext).RecalcRow(m_grid, row);
}

void OffenesBlatt::Leeren(int row)
{
    // Clears the station, the five values and the remark. The position column kLage keeps its
    // text.
    for (int column :
         {kStation, kWert1, kWert1 + 1, kWert1 + 2, kWert1 + 3, kWert1 + 4, kBemerkungen})
        m_grid.SetItemTextMarked(row, column, QString());
    const AufmassKontext kontext = Kontext();
    AufmassZeile(kontext).RecalcRow(m_grid, row);
}

void OffenesBlatt::ZeileEinfuegen(int row, bool kopie)
{
    // CJGridCtrl::InsertRow: the row goes in, a blank last row goes out.
    AufmassZeilenStationen::InsertRows(m_grid, row, {AufmassZeile::NewRowAt(m_grid, row, kopie)});
    const int last = m_grid.GetRowCount() - 1;
    // The blank last row is removed only when it lies after the inserted row, so the grid keeps
    // its length.
    if (last > row && AufmassZeilenStationen::IsBlankRow(m_grid, last))
        AufmassZeilenStationen::RemoveRows(m_grid, {last});
    ZeilenbefehlEnde();
}

void OffenesBlatt::ZeilenLoeschen(const std::vector<int>& rows)
{
    AufmassZeilenStationen::RemoveRows(m_grid, rows);
    // As many rows are added back as were removed, so the grid's row count stays the same.
    m_grid.SetRowCount(m_grid.GetRowCount() + static_cast<int>(rows.size()));
    ZeilenbefehlEnde();
}

void OffenesBlatt::ZeilenbefehlEnde()
{
    AufmassRaster::RenumberRows(m_grid);
    const AufmassKontext kontext = Kontext();
    const AufmassZeile zeile(kontext);
    // Every data row gets new states, not only those the command touched.
    for (int row = m_grid.GetFixedRowCount(); row < m_grid.GetRowCount(); ++row)
        zeile.UpdateRowStates(m_grid, row);
}

std::vector<int> OffenesBlatt::Messzeilen() const
{
    const AufmassKontext kontext = Kontext();
    const AufmassZeile zeile(kontext);
    std::vector<int> rows;
    for (int row = m_grid.GetFixedRowCount(); row < m_grid.GetRowCount(); ++row) {
        CMessung m;
        // Planned rows are left out even when a measurement can be read from them.
        if (!m_grid.IsRowPlanned(row) && zeile.GetRowMessung(m_grid, row, m))
            rows.push_back(row);
    }
    return rows;
}

// A row emptied before still is its stored point: it is left out.
std::vector<int> OffenesBlatt::LeereMusterzeilen()
{
    std::vector<int> rows;
    // Only rows before the first blank row are looked at.
    for (int row = m_grid.GetFixedRowCount(); row < Ende(); ++row) {
        bool leer = !AufmassZeile::LoadedNumber(m_grid, row)
                    && !AufmassZeile::IsObjectRow(m_grid, row)
                    && !m_grid.GetItemText(row, kLage).isEmpty()
                    && m_grid.GetItemText(row, kBemerkungen).isEmpty()
                    && !AufmassZeile::ResolveStationText(m_grid, row).isEmpty();
        for (int i = 0; i < CAufmassblatt::kSeries && leer; ++i)
            leer = m_grid.GetItemText(row, kWert1 + i).isEmpty()
                   && m_grid.GetItemStoredText(row, kWert1 + i).isEmpty();
        if (leer)
            rows.push_back(row);
    }
    return rows;
}

int OffenesBlatt::Ende() const
{
    int row = m_grid.GetFixedRowCount();
    // Returns the row count when no row is blank.
    while (row < m_grid.GetRowCount() && !AufmassZeilenStationen::IsBlankRow(m_grid, row))
        ++row;
    return row;
}

// As CViewAufmass2::SaveAufmassblatt: collected, stored, and the rows given
// the numbers they were stored with, for a further store from this grid.
bool OffenesBlatt::Speichern(CDb& db, std::vector<CMessung>& zeilen)
{
    const AufmassKontext kontext = Kontext();
    zeilen.clear();
    std::vector<int> rows;
    AufmassZeile::Ablehnung fehler;
    // `rows` receives the grid row of each collected measurement, in the same order as `zeilen`,
    // which is what SetStoredNumbers needs.
    if (!AufmassZeile(kontext).CollectRows(m_grid, zeilen, fehler, &rows))
        return false;
    std::vector<float> nummern;
    // m_bNeu tells the store whether the sheet itself is still to be inserted.
    if (!AufmassSpeicher(db, m_bauleistung.Bauleistung_ID).Store(m_blatt, m_bNeu, zeilen, &nummern))
        return false;
    AufmassZeile::SetStoredNumbers(m_grid, rows, zeilen, nummern);
    m_bNeu = false;
    return true;
}

// The measurement grid of the sheet view: set-up, recomputing edited rows,
// cell states and the commands of the row menu.

#include "gui/sheet/CViewAufmass2.h"

#include "gui/controls/JComboBox.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassZeile.h"
#include "core/sheet/AufmassZeilenText.h"
#include "gui/sheet/CJGridCtrl.h"

#include <QMenu>

using namespace AufmassSpalte;

void CViewAufmass2::SetupGrid()
{
    CJGridCtrl& grid = Grid();
    // Every fixed row gets the header texts AufmassRaster gives for it; a column past the end of
    // that list gets an empty text.
    GridCells cells(kAnzahl, 222, kKopfzeilen);
    for (int row = 0; row < kKopfzeilen; ++row) {
        const QStringList texts = AufmassRaster::HeaderTexts(row);
        for (int column = 0; column < kAnzahl; ++column)
            cells.Cell(row, column).text = texts.value(column);
    }
    grid.InitGrid(kAnzahl, 0, kKopfzeilen);
    // Filling the model in one reset leaves the grid unmodified, so the set-up is no edit.
    grid.Model().ResetCells(std::move(cells));
    // The first header row spans the five value columns, and separately the columns from kFS to
    // kDS.
    grid.MergeHeaderCells(0, kWert1, kWert1 + CAufmassblatt::kSeries - 1);
    grid.MergeHeaderCells(0, kFS, kDS);
    grid.SetColumnWidths({30, 70, 70, 100, 100, 100, 100, 100, 70, 70, 70, 70, 70, 200});
    CJGridModel& model = grid.Model();
    model.SetColumnAlignment(kStation, Qt::AlignRight);
    model.SetColumnAlignment(kLage, Qt::AlignHCenter);
    for (int column = kWert1; column < kFS; ++column)
        model.SetColumnAlignment(column, Qt::AlignHCenter);
    for (int column = kFS; column <= kDS; ++column)
        model.SetColumnAlignment(column, Qt::AlignRight);

    // The first cell change of the grid marks the view modified.
    connect(&model, &CJGridModel::BecameModified, this, &CViewAufmass2::SetModified);
    connect(&grid, &CJGridCtrl::CellEdited, this, &CViewAufmass2::OnGridEndEdit);
    connect(&grid, &CJGridCtrl::FillDownRequested, this, &CViewAufmass2::OnFillDown);
    connect(&grid, &CJGridCtrl::ContextMenuRequested, this, &CViewAufmass2::OnGridRClick);
    // A pasted block and cleared cells arrive as a first row and a count, the arguments RecalcRows
    // takes.
    connect(&grid, &CJGridCtrl::BlockPasted, this, &CViewAufmass2::RecalcRows);
    connect(&grid, &CJGridCtrl::CellsCleared, this, &CViewAufmass2::RecalcRows);
    // UpdateCommand enables "Speichern" while a cell is being typed in, so the command states must
    // follow each change of the open edit.
    connect(&grid, &CJGridCtrl::PendingEditChanged, this, &CViewAufmass2::UpdateCommandStates);
}

void CViewAufmass2::BuildPopupMenu()
{
    m_pPopup = new QMenu(this);
    const auto add = [this](const char* text, void (CViewAufmass2::*command)()) {
        QAction* action = m_pPopup->addAction(QString::fromUtf8(text));
        connect(action, &QAction::triggered, this, [this, command] {
            // The rows are taken as shown, a cell still being typed in too.
            CommitPendingEdit();
            (this->*command)();
            // This runs after every menu command, so the renumbering and row states follow
            // whatever the command did to the rows.
            EndRowCommand();
        });
    };
    add("Ausfüllen nach &unten Ctrg+U", &CViewAufmass2::OnFillDown);
    add("Zeile(n) &kopieren", &CViewAufmass2::OnCopyRows);
    add("Zeile(n) ein&fügen", &CViewAufmass2::OnPasteRows);
    add("Zeile(n) &löschen", &CViewAufmass2::OnDeleteRows);
    add("Leer&zeile einfügen", &CViewAufmass2::OnInsertEmptyRow);
    add("Zeile &duplizieren", &CViewAufmass2::OnDuplicateRows);
}

void CViewAufmass2::OnGridRClick(int row, const QPoint& globalPos)
{
    // The fixed rows get no menu.
    if (row < kKopfzeilen)
        return;
    // The row under the mouse is kept for the insert command and for EndRowCommand.
    Grid().m_nContextRow = row;
    m_pPopup->popup(globalPos);
}

void CViewAufmass2::OnGridEndEdit(int row)
{
    RecalcRow(row);
}

void CViewAufmass2::RecalcRow(int row)
{
    RecalcRows(row, 1);
}

void CViewAufmass2::RecalcRows(int first, int count)
{
    CJGridModel& model = Grid().Model();
    CJGridModel::Batch batch(model);
    const AufmassKontext kontext = Kontext();
    const AufmassZeile zeile(kontext);
    // Both ends are clamped to the data rows: with 3 fixed rows and 10 rows, RecalcRows(1, 4)
    // gives end = min(5, 10) = 5 and a start of max(1, 3) = 3, so rows 3 and 4 are recalculated; a
    // count of 0 or less does nothing.
    const int end = std::min(first + count, model.GetRowCount());
    for (int row = std::max(first, model.GetFixedRowCount()); row < end; ++row)
        zeile.RecalcRow(model, row);
}

void CViewAufmass2::WriteSystematikHeader()
{
    CJGridCtrl& grid = Grid();
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const QString name = m_form.m_pMesssystematik[static_cast<size_t>(i)]->currentText();
        // The names go into the last fixed row over the value columns; a combo with nothing
        // selected gives an empty name.
        grid.Model().SetItemTextMarked(kKopfzeilen - 1, kWert1 + i, name);
        // A column grows to the name it shows and keeps its width, so the
        // remarks stay in sight on a laptop with the names a sheet shows.
        grid.FitColumnToTexts(kWert1 + i, {name});
    }
}

void CViewAufmass2::RenumberRows()
{
    CJGridModel& model = Grid().Model();
    CJGridModel::Batch batch(model);
    // Renumbering and the row states share one batch, so the model announces them as one change.
    AufmassRaster::RenumberRows(model);
    // Rows that came in by a row command take the states of their kind.
    const AufmassKontext kontext = Kontext();
    const AufmassZeile zeile(kontext);
    for (int row = model.GetFixedRowCount(); row < model.GetRowCount(); ++row)
        zeile.UpdateRowStates(model, row);
}

void CViewAufmass2::EndRowCommand()
{
    CJGridCtrl& grid = Grid();
    // Resetting the row to -1 below means a second call in the same command does nothing, such as
    // the menu's call after OnFillDown has already renumbered.
    if (grid.m_nContextRow < 1)
        return;
    grid.m_nContextRow = -1;
    RenumberRows();
}

void CViewAufmass2::OnFillDown()
{
    CJGridCtrl::SelectionBounds bounds;
    if (!Grid().GetSelectionBounds(bounds))
        return;
    CJGridModel& model = Grid().Model();
    CJGridModel::Batch batch(model);
    const AufmassKontext kontext = Kontext();
    // The fill and the recalculation of the filled rows share one batch.
    AufmassRaster(kontext).FillDown(model, bounds.top, bounds.bottom, bounds.left, bounds.right);
    RecalcRows(bounds.top, bounds.bottom - bounds.top + 1);
    EndRowCommand();
}

void CViewAufmass2::OnInsertEmptyRow()
{
    CJGridCtrl& grid = Grid();
    if (grid.m_nContextRow < kKopfzeilen)
        return;
    const CJGridCtrl::RowRange selected = grid.GetSelectedRowRange();
    const AufmassKontext kontext = Kontext();
    const AufmassRaster raster(kontext);
    const AufmassRaster::StationBounds bounds =
        raster.FindStationBounds(grid.Model(), selected.first);
    // The selected row count is rounded to whole groups, and that many empty rows are inserted at
    // the row found for the station bounds, then given the stations of their groups.
    const int count = raster.RoundToGroups(selected.count);
    CJGridModel::Batch batch(grid.Model());
    for (int i = 0; i < count; ++i)
        grid.InsertRowAt(bounds.row, false);
    raster.FillStationGroups(grid.Model(), bounds, count);
}

void CViewAufmass2::OnCopyRows()
{
    Grid().CopyRows();
}

void CViewAufmass2::OnPasteRows()
{
    // Each line is read as typing reads it, its position by the scheme.
    const AufmassKontext kontext = Kontext();
    const AufmassZeilenText zeilenText(kontext);
    const CJGridCtrl::RowRange pasted =
        Grid().PasteRows([&zeilenText](const QString& line, std::span<GridCell> cells) {
            zeilenText.Lies(line, cells);
        });
    RecalcRows(pasted.first, pasted.count);
}

void CViewAufmass2::OnDeleteRows()
{
    Grid().DeleteSelectedRows();
}

void CViewAufmass2::OnDuplicateRows()
{
    Grid().DuplicateRows();
}

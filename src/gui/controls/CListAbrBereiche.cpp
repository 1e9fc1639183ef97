/*
 * Fills the list from the database and sorts it. Fill reads the rows for the kept work item, sets
 * the column widths from the row count, and sorts by column 0 in the stored direction. A header
 * click flips or resets that direction. OnColumnClick writes the direction through the database
 * pointer that Fill kept, so it does nothing before the first fill.
 */
#include "gui/controls/CListAbrBereiche.h"

#include "gui/controls/CListRowModel.h"
#include "core/db/CDb.h"
#include "core/db/lists/RecordListRows.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

#include <QHeaderView>

int g_nSortColumnAbrBer = -1;

CListAbrBereiche::CListAbrBereiche(QWidget* parent) : CRecordList(AbrBerColumns(0), parent)
{
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CListAbrBereiche::OnColumnClick);
}

bool CListAbrBereiche::Init(CDb& db, int32_t bauleistungId)
{
    m_nBauleistungID = bauleistungId;
    return Fill(db);
}

bool CListAbrBereiche::Fill(CDb& db)
{
    m_pDatabase = &db;
    std::vector<ListRow> rows;
    try {
        rows = ReadAbrBerRows(db, m_nBauleistungID);
    } catch (const DaoException& error) {
        DeleteAll();
        ShowDaoError(error);
        return false;
    }
    SetColumnWidths(AbrBerColumns(static_cast<int>(rows.size())));
    SetRows(std::move(rows));
    // Filling sorts by running number without taking it as the last clicked column.
    Model().Sort(0, db.m_bSortAbrBerAsc);
    return true;
}

void CListAbrBereiche::OnColumnClick(int column)
{
    if (!m_pDatabase)
        return;
    bool& ascending = m_pDatabase->m_bSortAbrBerAsc;
    // E.g. clicking column 2 twice sorts it ascending, then descending; clicking column 1 next
    // sorts ascending.
    ascending = column == g_nSortColumnAbrBer ? !ascending : true;
    g_nSortColumnAbrBer = column;
    Model().Sort(column, ascending);
}

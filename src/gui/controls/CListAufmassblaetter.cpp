/*
 * Fills the sheet list of one work item from the database and keeps it sorted. Fill reads the rows
 * and measured layers, keeps the CDb, and sorts by the first column. OnColumnClick later reverses
 * or resets the sort direction stored in that same CDb, using the global last-clicked column, so
 * fills and clicks share one direction.
 */
#include "gui/controls/CListAufmassblaetter.h"

#include "gui/controls/CListRowModel.h"
#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

#include <QHeaderView>

int g_nSortColumnAufmassblatt = -1;

CListAufmassblaetter::CListAufmassblaetter(QWidget* parent)
    : CRecordList(AufmassblattColumns(), parent)
{
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CListAufmassblaetter::OnColumnClick);
}

bool CListAufmassblaetter::Fill(CDb& db, int32_t bauleistungId)
{
    m_pDatabase = &db;
    // Cleared before the read, so a failed read leaves no layers of an earlier work item.
    m_measured = {};
    db.ReloadObjekte(bauleistungId);
    AufmassblattRows read;
    try {
        read = ReadAufmassblattRows(db, bauleistungId);
    } catch (const DaoException& error) {
        DeleteAll();
        ShowDaoError(error);
        return false;
    }
    m_measured = read.measured;
    SetRows(std::move(read.rows));
    // Filling sorts by number without taking it as the last clicked column.
    Model().Sort(0, db.m_bSortAufmassblattAsc);
    return true;
}

void CListAufmassblaetter::OnColumnClick(int column)
{
    // Before the first fill there is no CDb to hold the direction, so clicks do nothing.
    if (!m_pDatabase)
        return;
    bool& ascending = m_pDatabase->m_bSortAufmassblattAsc;
    // Clicking column 2 twice sorts it ascending, then descending; a click on column 3 after that
    // sorts ascending again.
    ascending = column == g_nSortColumnAufmassblatt ? !ascending : true;
    g_nSortColumnAufmassblatt = column;
    Model().Sort(column, ascending);
}

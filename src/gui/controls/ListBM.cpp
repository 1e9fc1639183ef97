/*
 * Fills the project list from the database and sorts it by one column in a direction held in a
 * global flag that every ListBM shares. Each new instance resets that flag to descending. Fill
 * reads the rows, selects the current project and then sorts. A header click flips or resets the
 * direction and sorts again.
 */
#include "gui/controls/ListBM.h"

#include "gui/controls/CListRowModel.h"
#include "core/db/lists/RecordListRows.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

#include <QHeaderView>

bool g_bSortBMAsc = false;

ListBM::ListBM(QWidget* parent) : CRecordList(BaumassnahmeColumns(), parent)
{
    g_bSortBMAsc = false;
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListBM::OnColumnClick);
}

bool ListBM::Fill(CDb& db)
{
    m_strInfo.clear();
    BaumassnahmeRows read;
    try {
        read = ReadBaumassnahmeRows(db);
    } catch (const DaoException& error) {
        DeleteAll();
        ShowDaoError(error);
        return false;
    }
    m_strInfo = read.info;
    SetRows(std::move(read.rows));
    SelectItem(read.currentRow);
    // No column is clicked before the first click (-1), so sorting uses column 0 in the direction
    // the constructor reset to descending.
    Model().Sort(m_nSortColumn < 0 ? 0 : m_nSortColumn, g_bSortBMAsc);
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    return true;
}

void ListBM::OnColumnClick(int column)
{
    // Example: column 2 clicked twice sorts ascending, then descending; a click on column 3 then
    // sorts ascending again.
    g_bSortBMAsc = column == m_nSortColumn ? !g_bSortBMAsc : true;
    m_nSortColumn = column;
    Model().Sort(column, g_bSortBMAsc);
}

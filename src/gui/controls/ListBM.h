#pragma once
// The list of construction projects on the selection view: number, name,
// created and changed day, remarks. A fill selects the current project of
// CDb and composes its info text. A header click sorts by that column
// (ascending first, a second click on the same column reverses); a new list
// starts in descending order of number.
//
// Use: construct, Fill(db) after every change of the projects, read
// GetSelectedId() (or GetSelectedIndex()/GetItemData()) and GetInfoText();
// RowActivated(id) comes on double click and Return.

#include "gui/controls/CRecordList.h"

class CDb;

// Sort direction of every project list, true ascending; each new ListBM
// starts descending.
extern bool g_bSortBMAsc;

class ListBM : public CRecordList
{
    Q_OBJECT

public:
    explicit ListBM(QWidget* parent = nullptr);

    // Lists every project, selects and shows CDb::m_nBaumassnahmeID (no
    // selection when it is not listed) and sorts by the last clicked column,
    // or by number while none was clicked. A database failure is shown; the
    // list is then empty and the result false.
    bool Fill(CDb& db);

    // "AG: ...\r\nAN: ...\r\n" and the remarks of the current project at the
    // last fill; empty when it was not listed.
    QString GetInfoText() const { return m_strInfo; }
    // The id of the selected project; -1 when none is selected.
    int GetSelectedId() const { return SelectedRowId(); }

    // The header's click: the same column again reverses the direction,
    // another one sorts ascending.
    void OnColumnClick(int column);

private:
    QString m_strInfo;
    int m_nSortColumn = -1;
};

/*
 * Gives the database dialogs their database object, either passed in or taken from the running
 * application. It also implements the combo fillers. PrepareCombo empties the box and FillCombo
 * walks a value-list table in primary-key order. The named fillers only choose the table type for
 * the header's templates.
 */
#include "gui/dialogs/CDialogDb0.h"

#include "gui/app/CKorvanexApp.h"
#include "gui/controls/JCComboBox.h"
#include "core/db/CDb.h"
#include "core/db/tables/CTable_Gegenpol.h"
#include "core/db/tables/CTable_Geraetetyp.h"
#include "core/db/tables/CTable_Messmethode.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"

// With no running application m_pDb is nullptr here.
CDialogDb0::CDialogDb0(QWidget* parent) : QDialog(parent), m_pDb(ApplicationDb()) {}

CDialogDb0::CDialogDb0(CDb& db, QWidget* parent) : QDialog(parent), m_pDb(&db) {}

CDb* CDialogDb0::ApplicationDb()
{
    CKorvanexApp* app = CKorvanexApp::Instance();
    // nullptr when no application instance exists.
    return app ? app->GetDb() : nullptr;
}

DaoDatabase& CDialogDb0::DatabaseOf(CDb& db)
{
    return db.m_db;
}

bool CDialogDb0::PrepareCombo(JCComboBox* combo)
{
    if (!combo)
        return false;
    combo->clear();
    return true;
}

void CDialogDb0::FillCombo(CSmallTableData& table, JCComboBox& combo)
{
    try {
        table.Open();
        // The PrimaryKey index gives the items their id order. On an empty table IsEOF holds at
        // once and nothing is added.
        table.SetCurrentIndex(QStringLiteral("PrimaryKey"));
        table.MoveFirst();
        while (!table.IsEOF()) {
            combo.AddItem(table.GetDisplayText(), table.GetID());
            table.MoveNext();
        }
    } catch (const DaoException& error) {
        // A failure ends the walk; the items added before it stay in the box.
        ShowDaoError(error);
    }
}

void CDialogDb0::FillComboGeraetetyp(JCComboBox* combo)
{
    FillComboFromTable<CTable_Geraetetyp>(combo);
}

void CDialogDb0::FillComboGegenpol(JCComboBox* combo)
{
    FillComboFromTable<CTable_Gegenpol>(combo);
}

void CDialogDb0::FillComboMessmethode(JCComboBox* combo)
{
    FillComboFromTable<CTable_Messmethode>(combo);
}

void CDialogDb0::FillComboGeraetetyp(CDb& db, JCComboBox* combo)
{
    FillComboFromTable<CTable_Geraetetyp>(db, combo);
}

void CDialogDb0::FillComboGegenpol(CDb& db, JCComboBox* combo)
{
    FillComboFromTable<CTable_Gegenpol>(db, combo);
}

void CDialogDb0::FillComboMessmethode(CDb& db, JCComboBox* combo)
{
    FillComboFromTable<CTable_Messmethode>(db, combo);
}

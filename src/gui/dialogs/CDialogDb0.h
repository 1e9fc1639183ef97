#pragma once
// Base of the dialogs that work on the database: holds the database object
// and fills combo boxes with the rows of the value lists. The value-list
// editors, the work-item settings and the defaults dialog build on it.

#include "core/db/tables/CSmallTableData.h"

#include <QDialog>

#include <type_traits>

class CDb;
class JCComboBox;

class CDialogDb0 : public QDialog
{
    Q_OBJECT

public:
    // Takes the application's database object (nullptr outside a running
    // application: then pass the database to the constructor below).
    explicit CDialogDb0(QWidget* parent = nullptr);
    CDialogDb0(CDb& db, QWidget* parent);

    CDb* GetDb() const { return m_pDb; }

    // Combo fillers. Each empties the combo box, then adds one item per row
    // of the value list in id order: the row's list text (the table's
    // GetDisplayText) with the row's id as item data, so the owner reads the
    // chosen id with currentData(). Table is one of the CSmallTableData
    // recordsets: CTable_AG (AG1), CTable_AN (AN1), CTable_Geraetetyp (type,
    // ", " name and ", " last calibration where not empty), CTable_Gegenpol
    // (the name; " " for "<leer>"), CTable_Messmethode (the name). A null
    // combo box is left alone; a table without rows leaves the box empty. An
    // engine failure is shown and leaves the rows read so far. The overloads
    // without a database use the application's.
    template <class Table> static void FillComboFromTable(CDb& db, JCComboBox* combo)
    {
        static_assert(std::is_base_of_v<CSmallTableData, Table>,
                      "only the value lists with a list text fill a combo box");
        if (!PrepareCombo(combo))
            return;
        Table table(DatabaseOf(db));
        FillCombo(table, *combo);
    }
    template <class Table> static void FillComboFromTable(JCComboBox* combo)
    {
        if (CDb* db = ApplicationDb())
            FillComboFromTable<Table>(*db, combo);
        else
            PrepareCombo(combo);
    }

    static void FillComboGeraetetyp(JCComboBox* combo);
    static void FillComboGegenpol(JCComboBox* combo);
    static void FillComboMessmethode(JCComboBox* combo);
    static void FillComboGeraetetyp(CDb& db, JCComboBox* combo);
    static void FillComboGegenpol(CDb& db, JCComboBox* combo);
    static void FillComboMessmethode(CDb& db, JCComboBox* combo);

protected:
    CDb* m_pDb;

private:
    static CDb* ApplicationDb();
    static DaoDatabase& DatabaseOf(CDb& db);
    // Empties the box; false for a null box.
    static bool PrepareCombo(JCComboBox* combo);
    // Adds the table's rows in id order.
    static void FillCombo(CSmallTableData& table, JCComboBox& combo);
};

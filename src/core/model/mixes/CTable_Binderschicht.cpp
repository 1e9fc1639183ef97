/*
 * Binder-course lookups search the constant rows by id; the cursor loads rows by index, which
 * equals the id here.
 */
#include "core/model/mixes/CTable_Binderschicht.h"

CTable_Binderschicht::CTable_Binderschicht() : CTableBase(static_cast<int>(kRows.size())) {}

QString CTable_Binderschicht::GetName(int id)
{
    return NameById(kRows, id);
}

int CTable_Binderschicht::GetGrain(int id)
{
    const Row* row = FindRowById(kRows, id);
    return row ? row->grain : 0;
}

void CTable_Binderschicht::LoadRow(int index)
{
    // SetPosition has already checked the index against the row count.
    SetCurrent(kRows[static_cast<size_t>(index)]);
}

/*
 * Surface-course lookups search the rows by id or exact name; the cursor loads rows by list
 * position, not by id (position 1 holds id 9).
 */
#include "core/model/mixes/CTable_Deckschicht.h"

CTable_Deckschicht::CTable_Deckschicht() : CTableBase(static_cast<int>(kRows.size())) {}

QString CTable_Deckschicht::GetName(int id)
{
    return NameById(kRows, id);
}

int CTable_Deckschicht::GetGrain(int id)
{
    const Row* row = FindRowById(kRows, id);
    return row ? row->grain : 0;
}

int CTable_Deckschicht::FindIdByName(const QString& name)
{
    return IdByName(kRows, name);
}

void CTable_Deckschicht::LoadRow(int index)
{
    // The index is a list position already checked by SetPosition.
    SetCurrent(kRows[static_cast<size_t>(index)]);
}

/*
 * Serves binder course rows from the fixed kRows table rather than from a database. Lookups by id
 * scan it in order, and an unknown id gives an empty name and grain 0.
 */
#include "db/CTable_Binderschicht.h"

namespace {

const CTable_Binderschicht::Row* FindRow(int id)
{
    for (const CTable_Binderschicht::Row& row : CTable_Binderschicht::kRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

} // namespace

CTable_Binderschicht::CTable_Binderschicht() : CTableBase(static_cast<int>(kRows.size())) {}

QString CTable_Binderschicht::GetName(int id)
{
    const Row* row = FindRow(id);
    return row ? QString::fromLatin1(row->name) : QString();
}

int CTable_Binderschicht::GetGrain(int id)
{
    const Row* row = FindRow(id);
    return row ? row->grain : 0;
}

void CTable_Binderschicht::LoadRow(int index)
{
    // The index selects the row by position, unlike the id lookups above.
    const Row& row = kRows[static_cast<size_t>(index)];
    SetCurrent(row.id, QString::fromLatin1(row.name));
}

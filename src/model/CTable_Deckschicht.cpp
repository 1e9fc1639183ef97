/*
 * Answers surface-course lookups from the fixed table kRows by linear search. Unknown ids give an
 * empty name and grain 0, and an unknown name gives id 0. LoadRow hands the row at a table index
 * to the base through SetCurrent.
 */
#include "model/CTable_Deckschicht.h"

namespace {

const CTable_Deckschicht::Row* FindRow(int id)
{
    for (const CTable_Deckschicht::Row& row : CTable_Deckschicht::kRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

} // namespace

CTable_Deckschicht::CTable_Deckschicht() : CTableBase(static_cast<int>(kRows.size())) {}

QString CTable_Deckschicht::GetName(int id)
{
    const Row* row = FindRow(id);
    return row ? QString::fromLatin1(row->name) : QString();
}

int CTable_Deckschicht::GetGrain(int id)
{
    const Row* row = FindRow(id);
    return row ? row->grain : 0;
}

int CTable_Deckschicht::FindIdByName(const QString& name)
{
    for (const Row& row : kRows)
        if (name == QLatin1String(row.name))
            return row.id;
    return 0;
}

void CTable_Deckschicht::LoadRow(int index)
{
    const Row& row = kRows[static_cast<size_t>(index)];
    SetCurrent(row.id, QString::fromLatin1(row.name));
}

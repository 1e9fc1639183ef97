/*
 * Base-course lookups index the rows directly, since each row's id equals its position; the
 * foundation names are read the same way, and both check the range first.
 */
#include "core/model/mixes/CTable_Tragschicht.h"

namespace {

// Direct indexing holds only while kRows[i].id == i for every row; a negative or too large id
// gives nullptr, which the getters turn into the empty text or 0.
const CTable_Tragschicht::Row* FindRow(int id)
{
    if (id < 0 || id >= static_cast<int>(CTable_Tragschicht::kRows.size()))
        return nullptr;
    return &CTable_Tragschicht::kRows[static_cast<size_t>(id)];
}

} // namespace

CTable_Tragschicht::CTable_Tragschicht() : CTableBase(static_cast<int>(kRows.size())) {}

QString CTable_Tragschicht::GetName(int id)
{
    const Row* row = FindRow(id);
    return row ? QString::fromLatin1(row->name) : QString();
}

int CTable_Tragschicht::GetKind(int id)
{
    const Row* row = FindRow(id);
    return row ? row->kind : 0;
}

int CTable_Tragschicht::GetFlag(int id)
{
    const Row* row = FindRow(id);
    return row ? row->minThicknessFlag : 0;
}

QString CTable_Tragschicht::GetFundName(int index)
{
    if (index < 0 || index >= static_cast<int>(kFundNames.size()))
        return QString();
    return QString::fromLatin1(kFundNames[static_cast<size_t>(index)]);
}

// Ids 1, 2 and 8 are "ATS", "TDS" and "AC 16 T D"; the empty row, id 0, also returns true.
bool CTable_Tragschicht::IsPlainAsphaltBase() const
{
    const int id = GetCurrentID();
    return id != 1 && id != 2 && id != 8;
}

void CTable_Tragschicht::LoadRow(int index)
{
    // SetPosition has already checked the index against the row count.
    SetCurrent(kRows[static_cast<size_t>(index)]);
}

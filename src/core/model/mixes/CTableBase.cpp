/*
 * Cursor logic shared by the mix tables: SetPosition alone loads a row, and MoveFirst and MoveNext
 * go through it, so stepping past the last row only sets the end flag.
 */
#include "core/model/mixes/CTableBase.h"

CTableBase::CTableBase(int rowCount) : m_nRowCount(rowCount)
{
    Open();
}

void CTableBase::Open()
{
    m_nPosition = 0;
    m_bEOF = false;
}

void CTableBase::SetCurrentIndex(const QString& indexName)
{
    Q_UNUSED(indexName);
}

bool CTableBase::SetPosition(int index)
{
    if (index < 0 || index >= m_nRowCount) {
        m_bEOF = true;
        return false;
    }
    LoadRow(index);
    m_nPosition = index;
    m_bEOF = false;
    return true;
}

void CTableBase::MoveFirst()
{
    // Starting at -1 lets MoveNext load row 0; an empty table sets the end flag at once.
    m_nPosition = -1;
    MoveNext();
}

void CTableBase::SetCurrent(int id, const QString& name)
{
    m_nID = id;
    m_strName = name;
}

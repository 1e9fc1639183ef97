#pragma once
// A value-list recordset that the editing dialogs list the same way: each row
// gives the text shown in a list and the id kept with it.

#include "core/platform/DaoRecordset.h"

#include <QString>

class CSmallTableData : public DaoRecordset
{
public:
    using DaoRecordset::DaoRecordset;

    // The list text of the current row.
    virtual QString GetDisplayText() const = 0;
    // The id of the current row.
    virtual int GetID() const = 0;
};

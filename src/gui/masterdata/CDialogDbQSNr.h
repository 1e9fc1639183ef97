#pragma once
// The editor of the quality-assurance numbers; a number a work item uses cannot be deleted.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbQSNr : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbQSNr(QWidget* parent = nullptr, CDb* db = nullptr);
};

#pragma once
// The TP D regulation editor: name and edition; built-in rows are read-only.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbTPD : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbTPD(QWidget* parent = nullptr, CDb* db = nullptr);
};

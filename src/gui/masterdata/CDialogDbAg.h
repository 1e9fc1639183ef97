#pragma once
// The client editor: three address lines per client, the first being the name; a client in use is shown with where it is used and locked.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbAg : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbAg(QWidget* parent = nullptr, CDb* db = nullptr);
};

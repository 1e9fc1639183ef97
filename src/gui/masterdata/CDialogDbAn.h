#pragma once
// The contractor editor: three address lines per contractor, the first being the name; a contractor in use is shown with where it is used and locked.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbAn : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbAn(QWidget* parent = nullptr, CDb* db = nullptr);
};

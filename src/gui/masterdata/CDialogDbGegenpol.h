#pragma once
// The counter-pole editor: one name per row; built-in counter-poles and those in use are locked.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbGegenpol : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbGegenpol(QWidget* parent = nullptr, CDb* db = nullptr);
};

#pragma once
// The place-name editor: the places offered for sheets and evaluations, in the order they were added; the defaults' evaluation place cannot be deleted.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbOrt : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbOrt(QWidget* parent = nullptr, CDb* db = nullptr);
};

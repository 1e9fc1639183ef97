#pragma once
// The position-scheme editor: the position names across the road, separated by semicolons; a scheme a work item uses can be neither changed nor deleted.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbLZA : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbLZA(QWidget* parent = nullptr, CDb* db = nullptr);
};

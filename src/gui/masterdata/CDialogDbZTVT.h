#pragma once
// The ZTV T regulation editor: name, edition and the largest shortfalls of single values (cm) and of the mean (%); built-in rows are read-only.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbZTVT : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbZTVT(QWidget* parent = nullptr, CDb* db = nullptr);
};

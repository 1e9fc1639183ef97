#pragma once
// The ZTV Asphalt regulation editor: name, edition, the grid of the largest shortfalls per layer package (%) and the paid excess of the top layer; built-in rows are read-only.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbZTVA : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbZTVA(QWidget* parent = nullptr, CDb* db = nullptr);
};

#pragma once
// The measuring-method editor: one name per row; the built-in methods are locked, a method in use cannot be deleted.

#include "gui/masterdata/CDialogDb.h"

class DialogDbMessmethode : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit DialogDbMessmethode(QWidget* parent = nullptr, CDb* db = nullptr);
};

#pragma once
// The device-type editor: type, device name, last calibration and a note; a device in use is locked but for its note.

#include "gui/masterdata/CDialogDb.h"

class CDialogDbGeraetetyp : public CDialogDb
{
    Q_OBJECT

public:
    // db nullptr: the application's database.
    explicit CDialogDbGeraetetyp(QWidget* parent = nullptr, CDb* db = nullptr);
};

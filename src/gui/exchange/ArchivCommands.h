#pragma once
// The selection view's commands "Baumaßnahme exportieren..." and
// "Baumaßnahme importieren...", with the desktop's dialogs and wait cursor.
// Each reports what goes wrong itself; the database is never left half
// written.

#include <cstdint>

class CDb;

// Writes the project into an archive file the user chooses. True when a
// file name was chosen (also when writing then failed, reported); false
// when the user cancelled. Reads only: the modified flag stays as it is.
bool ExportBaumassnahme(CDb& db, int32_t baumassnahmeId);

// Imports an archive file the user chooses as a new project. The new
// project's id when one was stored (the database is then modified), -1
// otherwise. The caller refills its project, work-item and sheet lists
// afterwards whatever the result: a replaced project may be gone.
int32_t ImportBaumassnahme(CDb& db);

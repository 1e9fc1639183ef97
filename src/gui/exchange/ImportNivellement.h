#pragma once
// Entry point of the levelling import, for the selection view's command
// "Nivellement im&portieren".

#include <cstdint>

class CDb;
class QWidget;

// Shows the level list for the work item; after "&Importieren" with points
// read, keeps the level codes as typed for the run and stores the points as
// a new measurement sheet of the work item, which becomes the current sheet;
// without points the import says so and stores nothing.
// True when a sheet was stored: the caller then refreshes its sheet list.
bool ImportNivellement(CDb& db, int32_t bauleistungID, QWidget* parent = nullptr);

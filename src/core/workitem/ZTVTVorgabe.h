#pragma once
// The one rule both settings dialogs follow when a ZTV Asphalt regulation is
// chosen: a built-in ZTV Asphalt edition that is not named on its own in the
// evaluation brings its own ZTVT, which the user then cannot change.

class CDb;

// The ZTVT id that the ZTV Asphalt row forces; -1 when it forces none (an
// own or separately named row, no such row, or a ZTVT id naming no row).
int ForcedZTVT(CDb& db, int ztvaId);

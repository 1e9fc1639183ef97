#pragma once
// Which ZTVT a ZTV Asphalt regulation brings, which the user then cannot
// change: the work item's rule, which the defaults follow when they are
// opened, and the narrower rule of a ZTV Asphalt chosen in the defaults.

#include <cstdint>

class CBauleistung;
class CDb;

// The work item's rule: a built-in edition that is not named on its own in
// the evaluation brings its ZTVT. -1 when the row forces none (an own or
// separately named row, no such row, or a ZTVT id naming no row).
int ForcedZTVT(CDb& db, int ztvaId);

// Gives a work item its ZTV Asphalt row and the ZTVT that row forces; a row
// that forces none leaves the work item's ZTVT as it is. Wherever a work
// item gets its ZTV Asphalt row from the user or the defaults, so that what
// the settings dialog shows is what the evaluation uses.
void SetZTVAsphalt(CDb& db, CBauleistung& bauleistung, int16_t ztvaId);

// A ZTV Asphalt row chosen in the defaults: only a built-in row of edition
// "07" brings its ZTVT (later editions leave the default ZTVT to the user);
// -1 otherwise, and when its ZTVT id names no row.
int ForcedZTVTOfEdition07(CDb& db, int ztvaId);

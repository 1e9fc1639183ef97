#pragma once
// Reads the measurements of a sheet as its grid shows them: running number,
// the station and position of the measuring point, the five values and the
// remark, in running-number order. Only those columns are read, so a sheet
// of thousands of rows opens about as fast as its rows can be read; what
// else a measurement holds stays in the database, and a store takes it over
// from there.

#include "core/evaluation/CMessung.h"

#include <cstdint>
#include <vector>

class CDb;

// Appends the measurements of sheet `aufmassblattId` with the points of work
// item `bauleistungId` (a measurement without a point has station 0 and no
// position). False (after the database's message) when the read failed;
// `messungen` then holds only the rows before the failure.
bool ReadAufmassMessungen(CDb& db, int32_t bauleistungId, int32_t aufmassblattId,
                          std::vector<CMessung>& messungen);

#pragma once
// What the four record lists show, read from the database: the projects, the
// measurement sheets and the billing areas of a work item, and the objects of
// CDb's object list. Each list has its column table (header, alignment,
// width, sort key) and a reader that gives its rows in their first order.
// The readers throw DaoException; the lists catch and report it.

#include "core/db/lists/ListRows.h"

#include <QString>

#include <cstdint>
#include <vector>

class CDb;

// ---- projects ----

// " Nr", "Baumaßnahme", "Erstellungsdatum", "letzte Änderung", "Bemerkungen".
std::vector<ListColumn> BaumassnahmeColumns();

struct BaumassnahmeRows
{
    std::vector<ListRow> rows; // in id order
    // The row of CDb::m_nBaumassnahmeID, -1 when it is not listed.
    int currentRow = -1;
    // The current project's client, contractor and remarks; empty without one.
    QString info;
};

// Every project, with one prepared statement.
BaumassnahmeRows ReadBaumassnahmeRows(CDb& db);

// The info text of a project: "AG: <client>\r\nAN: <contractor>\r\n", then
// "\r\nBemerkungen:\r\n<remarks>" when there are remarks.
QString BaumassnahmeInfoText(const QString& ag1, const QString& an1, const QString& bemerkungen);

// ---- measurement sheets ----

// " Nr", "Station von", "Station bis", "Eingaben", "Ort", "Datum",
// "Angelegt am", "Letzte Änderung", "Bemerkungen".
std::vector<ListColumn> AufmassblattColumns();

// Which layers the listed sheets measure: a layer counts only when the work
// item has it and at least one sheet's series masks contain it.
struct MeasuredLayers
{
    bool DS = false;  // surface course, mask 1
    bool BS = false;  // binder course, mask 2
    bool TS2 = false; // base course 2, mask 8
    bool TS1 = false; // base course 1, mask 4
    bool FS = false;  // foundation layer, mask 16
    bool operator==(const MeasuredLayers&) const = default;
};

struct AufmassblattRows
{
    std::vector<ListRow> rows; // in id order
    MeasuredLayers measured;
};

// The sheets of the work item, stations in its notation (read through
// CDb::GetBauleistung; a missing work item gives kilometres with " + ").
AufmassblattRows ReadAufmassblattRows(CDb& db, int32_t bauleistungId);

// ---- billing areas ----

// "LfdNr", "von Station", "bis Statión", "Auftraggeber", "Kostenstelle"; the
// last two narrower (167, 161) with more than 6 rows, when the scroll bar
// takes its room.
std::vector<ListColumn> AbrBerColumns(int rowCount);

// The areas of the work item, in id order.
std::vector<ListRow> ReadAbrBerRows(CDb& db, int32_t bauleistungId);

// What the "LfdNr" column shows of an area: "lowest - highest", or "keine".
QString AbrBereichNummernText(float von, float bis);

// ---- objects ----

// "Name", "Anfang", "Ende", "Messw. erf."; the stations narrower (60) with
// more than 6 rows.
std::vector<ListColumn> ObjektColumns(int rowCount);

// CDb's object list in its order (by start station); the item id is the
// object's LfdNr. Reads no database.
std::vector<ListRow> ObjektRows(const CDb& db, bool profilNr, bool plusNotation);

/*
 * Builds a new database file. CreateSchema makes the tables, then WriteBuiltInRows fills them in
 * one transaction with the built-in rows at their fixed ids, followed by the defaults row and the
 * version row. The work happens in a file named path plus ".neu", which is renamed to path only
 * once the database has been closed without an exception.
 */
#include "core/db/upgrade/NewDatabase.h"

#include "core/db/upgrade/BuiltInRows.h"
#include "core/db/tables/CTable_Standard.h"
#include "core/db/tables/CTable_Version.h"
#include "core/db/upgrade/Schema.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoTransaction.h"
#include "core/platform/MessageBox.h"

#include <QFile>
#include <QFileInfo>

namespace {

void WriteStandardRow(DaoDatabase& db)
{
    // Standard_Data() resets the row before the ids are set, so every other column keeps its
    // default; the ids name built-in rows that WriteBuiltInRows inserts earlier in the same
    // transaction.
    CTable_Standard standard(db);
    standard.Open();
    standard.AddNew();
    standard.m_Row = Standard_Data();
    standard.m_Row.OrtAuswertung_ID = BuiltInRows::kOrt.id;
    standard.m_Row.OrtAufmassblatt_ID = BuiltInRows::kOrt.id;
    standard.m_Row.Messmethode_ID = BuiltInRows::kMessmethodeElektromagnetisch.id;
    // The one TP D row: a new work item takes its regulations from here, and
    // one naming no row would be stored with a regulation that is not there.
    standard.m_Row.TPD_ID = BuiltInRows::kTpdStB12.id;
    standard.m_Row.Waehrungs_ID = BuiltInRows::kStandardWaehrungsId;
    standard.Update();
}

void WriteVersionRow(DaoDatabase& db)
{
    using namespace BuiltInRows;
    CTable_Version version(db);
    version.Open();
    version.AddNew();
    // Stamps the current version, which CheckSchema later reads to decide whether an upgrade is
    // needed.
    version.VersNr = QLatin1String(kCurrentVersion);
    version.Datum = VersionDate(kCurrentVersionDay, kCurrentVersionMonth, kCurrentVersionYear);
    version.Update();
}

void WriteBuiltInRows(DaoDatabase& db)
{
    using namespace BuiltInRows;
    DaoTransaction transaction(db);
    // Every built-in row is written with its own fixed id, unlike the upgrade steps, which compute
    // ids from the rows already present.
    InsertTpd(db, kTpdStB12, kTpdStB12.id);
    for (const ZtvtRow* row : {&kZtvtStB95Asphaltoberbau, &kZtvtStB95})
        InsertZtvt(db, *row, row->id);
    for (const ZtvaRow* row : {&kZtvaStB07, &kZtvaStB07Asphaltoberbau, &kZtvaStB07Vollgeb,
                               &kZtvaStB0713, &kZtvaStB0713Vollgeb, &kZtvaLW16, &kZtvaBEA})
        InsertZtva(db, *row, row->id, row->defZtvtId);
    for (const NamedRow* row : {&kMessmethodeElektromagnetisch, &kMessmethodeWirbelstrom,
                                &kMessmethodePulsInduktion, &kMessmethodeNivellement})
        InsertMessmethode(db, *row, row->id);
    for (const NamedRow& row : kGegenpole)
        InsertGegenpol(db, row, row.id);
    InsertOrt(db, kOrt, kOrt.id);
    InsertQSNr(db, kLeerQSNr, kLeerQSNr.id);
    InsertWaehrung(db, kStandardWaehrung);
    for (const NamedRow& row : kLzaSchemes)
        InsertLZA(db, row);
    // The defaults row comes after the rows its ids refer to.
    WriteStandardRow(db);
    WriteVersionRow(db);
    transaction.Commit();
}

QString FailedText(const QString& path)
{
    return QStringLiteral("Die Datenbank %1 konnte nicht angelegt werden!").arg(path);
}

} // namespace

bool CreateNewDatabase(const QString& path)
{
    if (QFileInfo::exists(path)) {
        ShowMessage(FailedText(path), MsgIcon::Stop);
        return false;
    }
    // Built beside the target and renamed into place, so a failure never
    // leaves a half-made database under the real name.
    const QString building = path + QStringLiteral(".neu");
    // A file left at that name is removed first, so the build starts from nothing.
    QFile::remove(building);
    try {
        DaoDatabase db;
        db.Create(building);
        CreateSchema(db);
        WriteBuiltInRows(db);
        // Closed inside the try, before the rename, so an error while closing also removes the
        // partial file.
        db.Close();
    } catch (const DaoException& e) {
        QFile::remove(building);
        ShowDaoError(e);
        return false;
    }
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        ShowMessage(FailedText(path), MsgIcon::Stop);
        return false;
    }
    return true;
}

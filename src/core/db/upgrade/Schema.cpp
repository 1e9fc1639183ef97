/*
 * Produces the current schema from the table recordset classes. Tables pairs each recordset with
 * its primary key columns. CreateTableSql turns a recordset's column description into a CREATE
 * TABLE statement. CreateSchema runs all of these plus the secondary index in one transaction.
 * CurrentSchemaColumns walks the same list without a database, so both follow the order and
 * columns of Tables.
 */
#include "core/db/upgrade/Schema.h"

#include "core/db/tables/CTable_AG.h"
#include "core/db/tables/CTable_AN.h"
#include "core/db/tables/CTable_AbrBer.h"
#include "core/db/tables/CTable_Abzugsberechnung.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/db/tables/CTable_Bauleistung.h"
#include "core/db/tables/CTable_Baumassnahme.h"
#include "core/db/tables/CTable_Gegenpol.h"
#include "core/db/tables/CTable_Geraetetyp.h"
#include "core/db/tables/CTable_LZA.h"
#include "core/db/tables/CTable_Messmethode.h"
#include "core/db/tables/CTable_Messpunkt.h"
#include "core/db/tables/CTable_Messung.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/db/tables/CTable_Ort.h"
#include "core/db/tables/CTable_QSNr.h"
#include "core/db/tables/CTable_Standard.h"
#include "core/db/tables/CTable_TL1.h"
#include "core/db/tables/CTable_TL2.h"
#include "core/db/tables/CTable_TL3.h"
#include "core/db/tables/CTable_TPD.h"
#include "core/db/tables/CTable_Version.h"
#include "core/db/tables/CTable_Waehrung.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoTransaction.h"

#include <QStringList>

#include <memory>

namespace {

struct TableKey
{
    std::unique_ptr<DaoRecordset> recordset; // describes the columns
    QStringList primaryKey;                  // empty: the table has no key
};

// The recordset is owned through unique_ptr, so one list can hold the different recordset types
// behind DaoRecordset.
template <typename T> TableKey Table(DaoDatabase& db, QStringList primaryKey)
{
    return {std::make_unique<T>(db), std::move(primaryKey)};
}

std::vector<TableKey> Tables(DaoDatabase& db)
{
    // The order here is the creation order and the order CurrentSchemaColumns reports; Objekt,
    // Messpunkt and Messung have two-column keys, Standard and Version none.
    std::vector<TableKey> tables;
    tables.push_back(Table<CTable_Baumassnahme>(db, {"Baumassnahme_ID"}));
    tables.push_back(Table<CTable_Bauleistung>(db, {"Bauleistung_ID"}));
    tables.push_back(Table<CTable_AbrBer>(db, {"AbrBer_ID"}));
    tables.push_back(Table<CTable_Objekt>(db, {"Bauleistung_ID", "LfdNr"}));
    tables.push_back(Table<CTable_Messpunkt>(db, {"Bauleistung_ID", "LfdNr"}));
    tables.push_back(Table<CTable_Aufmassblatt>(db, {"Aufmassblatt_ID"}));
    tables.push_back(Table<CTable_Messung>(db, {"Aufmassblatt_ID", "LfdNr"}));
    tables.push_back(Table<CTable_Abzugsberechnung>(db, {"Bauleistung_ID"}));
    tables.push_back(Table<CTable_AG>(db, {"Auftraggeber_ID"}));
    tables.push_back(Table<CTable_AN>(db, {"Auftragnehmer_ID"}));
    tables.push_back(Table<CTable_Gegenpol>(db, {"Gegenpol_ID"}));
    tables.push_back(Table<CTable_Geraetetyp>(db, {"Geraetetyp_ID"}));
    tables.push_back(Table<CTable_Messmethode>(db, {"Messmethode_ID"}));
    tables.push_back(Table<CTable_LZA>(db, {"LZA_ID"}));
    tables.push_back(Table<CTable_Ort>(db, {"Ort_ID"}));
    tables.push_back(Table<CTable_QSNr>(db, {"QSNr_ID"}));
    tables.push_back(Table<CTable_TL1>(db, {"Teilleistung1_ID"}));
    tables.push_back(Table<CTable_TL2>(db, {"Teilleistung2_ID"}));
    tables.push_back(Table<CTable_TL3>(db, {"Teilleistung3_ID"}));
    tables.push_back(Table<CTable_Waehrung>(db, {"Waehrungs_ID"}));
    tables.push_back(Table<CTable_TPD>(db, {"TPD_ID"}));
    tables.push_back(Table<CTable_ZTVA>(db, {"ZTV_Asphalt_ID"}));
    tables.push_back(Table<CTable_ZTVT>(db, {"ZTVT_ID"}));
    tables.push_back(Table<CTable_Standard>(db, {}));
    tables.push_back(Table<CTable_Version>(db, {}));
    return tables;
}

QString Quoted(const QString& name)
{
    // Wraps a name in double quotes, so SQL uses it exactly as spelled.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString CreateTableSql(TableKey& table)
{
    QStringList definitions;
    // Each column becomes "name" type, with NOT NULL added for key columns; a key name must match
    // its column exactly, since QStringList::contains compares case-sensitively.
    for (const DaoColumn& column : table.recordset->DescribeColumns()) {
        const QString name = QString::fromUtf8(column.name);
        QString definition
            = Quoted(name) + QLatin1Char(' ') + QString::fromUtf8(SqlTypeName(column.type));
        if (table.primaryKey.contains(name))
            definition += QStringLiteral(" NOT NULL");
        definitions.append(definition);
    }
    // For Objekt the list ends with PRIMARY KEY ("Bauleistung_ID", "LfdNr"); a table with an empty
    // key list gets no constraint and no NOT NULL column.
    if (!table.primaryKey.isEmpty()) {
        QStringList keys;
        for (const QString& key : table.primaryKey)
            keys.append(Quoted(key));
        definitions.append(QStringLiteral("PRIMARY KEY (%1)").arg(keys.join(QLatin1String(", "))));
    }
    // The result reads CREATE TABLE "name" (definitions), with the definitions joined by commas in
    // column order.
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(Quoted(QString::fromUtf8(table.recordset->TableName())),
             definitions.join(QLatin1String(", ")));
}

} // namespace

std::vector<SchemaColumn> CurrentSchemaColumns()
{
    // The recordsets describe their columns without a database to read.
    DaoDatabase none;
    std::vector<SchemaColumn> columns;
    for (TableKey& table : Tables(none)) {
        const QString name = QString::fromUtf8(table.recordset->TableName());
        // Each entry holds the table name, the column name and the same type text CreateTableSql
        // declares, without the NOT NULL and key parts.
        for (const DaoColumn& column : table.recordset->DescribeColumns())
            columns.push_back({name, QString::fromUtf8(column.name), QString::fromUtf8(SqlTypeName(column.type))});
    }
    return columns;
}

void CreateSchema(DaoDatabase& db)
{
    DaoTransaction transaction(db);
    // Tables come first, then the index, whose table must exist by then; Commit is the last step,
    // so an exception before it leaves nothing committed.
    for (TableKey& table : Tables(db))
        db.Execute(CreateTableSql(table));
    // Finds the sheet at a position of a work item; positions may repeat
    // while sheets are renumbered.
    db.Execute(QStringLiteral(
        "CREATE INDEX \"SecondaryKey\" ON \"Aufmassblatt\" (\"Bauleistung_ID\", \"LfdNr\")"));
    transaction.Commit();
}

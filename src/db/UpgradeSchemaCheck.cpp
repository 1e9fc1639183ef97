#include "db/UpgradeSchemaCheck.h"

#include "db/CTable_AG.h"
#include "db/CTable_AN.h"
#include "db/CTable_AbrBer.h"
#include "db/CTable_Abzugsberechnung.h"
#include "db/CTable_Aufmassblatt.h"
#include "db/CTable_Bauleistung.h"
#include "db/CTable_Baumassnahme.h"
#include "db/CTable_Gegenpol.h"
#include "db/CTable_Geraetetyp.h"
#include "db/CTable_LZA.h"
#include "db/CTable_Messmethode.h"
#include "db/CTable_Messpunkt.h"
#include "db/CTable_Messung.h"
#include "db/CTable_Objekt.h"
#include "db/CTable_Ort.h"
#include "db/CTable_QSNr.h"
#include "db/CTable_Standard.h"
#include "db/CTable_TL1.h"
#include "db/CTable_TL2.h"
#include "db/CTable_TL3.h"
#include "db/CTable_TPD.h"
#include "db/CTable_Version.h"
#include "db/CTable_Waehrung.h"
#include "db/CTable_ZTVA.h"
#include "db/CTable_ZTVT.h"
#include "platform/DaoDatabase.h"
#include "platform/DaoStatement.h"
#include "platform/MessageBox.h"

#include <QHash>

#include <memory>

namespace
{

// One recordset of every table, for the columns they bind.
std::vector<std::unique_ptr<DaoRecordset>> AllRecordsets(DaoDatabase& db)
{
    // The order of this list fixes the order in which entries appear in the missing-columns text.
    // Here the recordsets serve only for their table names and described columns.
    std::vector<std::unique_ptr<DaoRecordset>> all;
    all.push_back(std::make_unique<CTable_Baumassnahme>(db));
    all.push_back(std::make_unique<CTable_Bauleistung>(db));
    all.push_back(std::make_unique<CTable_AbrBer>(db));
    all.push_back(std::make_unique<CTable_Objekt>(db));
    all.push_back(std::make_unique<CTable_Messpunkt>(db));
    all.push_back(std::make_unique<CTable_Aufmassblatt>(db));
    all.push_back(std::make_unique<CTable_Messung>(db));
    all.push_back(std::make_unique<CTable_Abzugsberechnung>(db));
    all.push_back(std::make_unique<CTable_AG>(db));
    all.push_back(std::make_unique<CTable_AN>(db));
    all.push_back(std::make_unique<CTable_Gegenpol>(db));
    all.push_back(std::make_unique<CTable_Geraetetyp>(db));
    all.push_back(std::make_unique<CTable_Messmethode>(db));
    all.push_back(std::make_unique<CTable_LZA>(db));
    all.push_back(std::make_unique<CTable_Ort>(db));
    all.push_back(std::make_unique<CTable_QSNr>(db));
    all.push_back(std::make_unique<CTable_TL1>(db));
    all.push_back(std::make_unique<CTable_TL2>(db));
    all.push_back(std::make_unique<CTable_TL3>(db));
    all.push_back(std::make_unique<CTable_Waehrung>(db));
    all.push_back(std::make_unique<CTable_TPD>(db));
    all.push_back(std::make_unique<CTable_ZTVA>(db));
    all.push_back(std::make_unique<CTable_ZTVT>(db));
    all.push_back(std::make_unique<CTable_Standard>(db));
    all.push_back(std::make_unique<CTable_Version>(db));
    return all;
}

} // namespace

QString UpgradeSchemaCheck::MissingColumns()
{
    // One prepared statement serves every table; only the bound table name changes between runs.
    DaoStatement info(m_db.Handle(), QStringLiteral("SELECT name, type FROM pragma_table_info(?)"),
                      "UpgradeSchemaCheck");
    QString missing;
    for (const std::unique_ptr<DaoRecordset>& recordset : AllRecordsets(m_db)) {
        const QString table = QLatin1String(recordset->TableName());
        // Types are upper-cased before storing, so the comparison with SqlTypeName ignores how the
        // type was declared. A table that does not exist yields an empty map, so all of its
        // columns are reported.
        QHash<QString, QString> stored;
        {
            // The block limits the DaoStatementRun to this table's query, before the next table
            // binds the statement again.
            DaoStatementRun run(info);
            info.Bind(1, table);
            while (info.Step())
                stored.insert(info.ColumnText(0), info.ColumnText(1).toUpper());
        }
        for (const DaoColumn& column : recordset->DescribeColumns()) {
            const QString name = QLatin1String(column.name);
            // value() gives an empty string for an absent column, so absent and mistyped columns
            // both land in the list. For example, column C of table T adds "T:C;".
            if (stored.value(name) != QLatin1String(SqlTypeName(column.type)))
                missing += table + u':' + name + u';';
        }
    }
    return missing;
}

bool UpgradeSchemaCheck::Complete()
{
    const QString missing = MissingColumns();
    if (missing.isEmpty())
        return true;
    // The list follows the colon directly, its entries still separated by ";".
    ShowMessage(QStringLiteral("Konnte folgende Felder nicht erstellen:") + missing);
    return false;
}

#pragma once
// Recordset of table "Version", whose first row holds the schema version
// ("4.0" for the current schema). The table has no index.

#include "core/platform/DaoRecordset.h"

#include <QDateTime>
#include <QString>

class CTable_Version : public DaoRecordset
{
public:
    explicit CTable_Version(DaoDatabase& db);

    const char* TableName() const override { return "Version"; }

    QString VersNr;
    QDateTime Datum;
    QString Bemerkungen;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};

/*
 * A recordset over billing areas, each row tied to its work item by Bauleistung_ID. The record
 * lists open it filtered by that id and ordered by AbrBer_ID.
 */
#pragma once
// Recordset of table "Abrechnungsbereich" (billing areas of a work item).

#include "core/platform/DaoRecordset.h"

#include <QString>

#include <cstdint>

class CTable_AbrBer : public DaoRecordset
{
public:
    explicit CTable_AbrBer(DaoDatabase& db);

    const char* TableName() const override { return "Abrechnungsbereich"; }

    int32_t Bauleistung_ID = 0;
    int16_t AbrBer_ID = 0;
    float LfdNr_von = 0;
    float LfdNr_bis = 0;
    int16_t Auftraggeber_ID = 0;
    int16_t Auftragnehmer_ID = 0;
    QString Kostenstelle;
    QString OZ1;
    QString OZ2;
    QString OZ3;
    // Creation and change times are held as qint64, the same type the list code hands to date
    // conversion elsewhere.
    qint64 angelegt_am = 0;
    QString Bemerkungen;
    qint64 geaendert_am = 0;
    float Station_Anfang = 0;
    float Station_Ende = 0;

protected:
    void DoFieldExchange(DaoFieldExchange& fx) override;
};

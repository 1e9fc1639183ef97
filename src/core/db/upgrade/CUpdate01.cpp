/*
 * Adds the single-precision columns Station_Anfang and Station_Ende to Abrechnungsbereich, then
 * fills them from the matching Messpunkt rows. AddStationFields must run before Update, because
 * Update writes to the new columns.
 */
#include "core/db/upgrade/CUpdate01.h"

#include "core/model/StringHelpers.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"

bool CUpdate01::AddStationFields()
{
    // Required with default "0", so the columns are added as NOT NULL DEFAULT 0 and existing rows
    // start at 0.
    DescribeRequiredField(QStringLiteral("Station_Anfang"), dbSingle, 4, QStringLiteral("0"));
    if (!CreateField(QStringLiteral("Abrechnungsbereich")))
        return false;
    // Only the name changes; the second column reuses the rest of the description.
    m_FieldInfo.m_strName = QStringLiteral("Station_Ende");
    return CreateField(QStringLiteral("Abrechnungsbereich"));
}

bool CUpdate01::Update()
{
    // The running numbers are compared as stored numbers, never as text.
    try {
        // One statement covers all billing areas. COALESCE writes 0 where no measuring point of
        // the same work item has that running number.
        m_pDatabase->Execute(
            QStringLiteral("UPDATE Abrechnungsbereich SET "
                           "Station_Anfang = COALESCE((SELECT p.Station FROM Messpunkt p WHERE "
                           "p.Bauleistung_ID = Abrechnungsbereich.Bauleistung_ID AND "
                           "p.LfdNr = Abrechnungsbereich.LfdNr_von), 0), "
                           "Station_Ende = COALESCE((SELECT p.Station FROM Messpunkt p WHERE "
                           "p.Bauleistung_ID = Abrechnungsbereich.Bauleistung_ID AND "
                           "p.LfdNr = Abrechnungsbereich.LfdNr_bis), 0)"));
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

/*
 * Adds two required single-precision columns, Station_Anfang and Station_Ende, to
 * Abrechnungsbereich and fills them from the measuring points where each range starts and ends.
 * AddStationFields reuses the shared m_FieldInfo, so the second field keeps every setting of the
 * first except its name.
 */
#include "db/CUpdate01.h"

#include "model/StringHelpers.h"
#include "platform/DaoDatabase.h"
#include "platform/DaoException.h"

bool CUpdate01::AddStationFields()
{
    m_FieldInfo.m_nType = dbSingle;
    m_FieldInfo.m_lSize = 4;
    m_FieldInfo.m_lAttributes = dbFixedField;
    m_FieldInfo.m_bRequired = true;
    m_FieldInfo.m_bAllowZeroLength = false;
    m_FieldInfo.m_strDefaultValue = QStringLiteral("0");
    m_FieldInfo.m_strName = QStringLiteral("Station_Anfang");
    // If the first field cannot be created, the second is never attempted and the whole step
    // reports false.
    if (!CreateField(QStringLiteral("Abrechnungsbereich")))
        return false;
    m_FieldInfo.m_strName = QStringLiteral("Station_Ende");
    return CreateField(QStringLiteral("Abrechnungsbereich"));
}

bool CUpdate01::Update()
{
    // The running numbers are compared as stored numbers, never as text.
    try {
        // Each range takes the Station of the Messpunkt of the same Bauleistung whose LfdNr equals
        // LfdNr_von or LfdNr_bis; where no such point exists, COALESCE stores 0, the same value as
        // the field default.
        m_pDatabase->Execute(QStringLiteral(
            "UPDATE Abrechnungsbereich SET "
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

/*
 * ReadAufmassMessungen appends the measurements of one sheet to messungen in running-number order,
 * each with the station and position of the measuring point of the same running number in the work
 * item. A database failure is shown through ShowDaoError and reported as false.
 */
#include "core/sheet/AufmassMessungen.h"

#include "core/db/CDb.h"
#include "core/model/PositionTexte.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

bool ReadAufmassMessungen(CDb& db, int32_t bauleistungId, int32_t aufmassblattId,
                          std::vector<CMessung>& messungen)
{
    try {
        // The LEFT JOIN keeps a measurement whose running number has no measuring point in the
        // work item; its station and position columns then come back NULL.
        DaoStatement query(
            db.m_db.Handle(),
            QStringLiteral("SELECT m.LfdNr, m.Bemerkungen, m.Schicht1, m.Schicht2, m.Schicht3, "
                           "m.Schicht4, m.Schicht5, p.Station, p.LZA "
                           "FROM \"Messung\" AS m LEFT JOIN \"Messpunkt\" AS p "
                           "ON p.Bauleistung_ID = ?1 AND p.LfdNr = m.LfdNr "
                           "WHERE m.Aufmassblatt_ID = ?2 ORDER BY m.LfdNr"),
            "CViewAufmass2::LoadAufmassblatt");
        query.Bind(1, bauleistungId);
        query.Bind(2, aufmassblattId);
        // The few names of the sheet's scheme are shared by its rows.
        PositionTexte positionen(16);
        while (query.Step()) {
            // Rows are appended to what the vector already holds, and on a failure those read
            // before it stay in it.
            CMessung& messung = messungen.emplace_back();
            messung.Aufmassblatt_ID = aufmassblattId;
            messung.LfdNr = query.ColumnFloat(0);
            messung.Bemerkungen = query.ColumnText(1);
            messung.Schicht1 = query.ColumnFloat(2);
            messung.Schicht2 = query.ColumnFloat(3);
            messung.Schicht3 = query.ColumnFloat(4);
            messung.Schicht4 = query.ColumnFloat(5);
            messung.Schicht5 = query.ColumnFloat(6);
            messung.m_fStation = query.ColumnFloat(7);
            const QByteArrayView lza = query.ColumnUtf8(8);
            // A NULL position stays a null string, distinct from an empty one, instead of going
            // through the shared position texts.
            messung.m_strLZA = lza.isNull() ? QString() : positionen.Of(lza);
        }
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

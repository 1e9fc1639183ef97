#include "core/sheet/AufmassMessungen.h"

#include "core/db/CDb.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

#include <QByteArray>

#include <utility>

namespace {

// The positions of a sheet are the few names of its scheme: each is made
// into a text once and shared by the rows.
class Positionen
{
public:
    QString Of(QByteArrayView utf8)
    {
        if (utf8.isNull())
            return {};
        for (const auto& [bytes, text] : m_texts)
            if (bytes == utf8)
                return text;
        QString text = QString::fromUtf8(utf8);
        if (m_texts.size() < kMost)
            m_texts.emplace_back(utf8.toByteArray(), text);
        return text;
    }

private:
    // More names than a scheme has are made for each row.
    static constexpr size_t kMost = 16;
    std::vector<std::pair<QByteArray, QString>> m_texts;
};

} // namespace

bool ReadAufmassMessungen(CDb& db, int32_t bauleistungId, int32_t aufmassblattId,
                          std::vector<CMessung>& messungen)
{
    try {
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
        Positionen positionen;
        while (query.Step()) {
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
            messung.m_strLZA = positionen.Of(query.ColumnUtf8(8));
        }
        return true;
    } catch (const DaoException& e) {
        ShowDaoError(e);
        return false;
    }
}

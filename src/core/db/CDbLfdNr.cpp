// Running numbers: within a work item the measuring points and the
// measurements of all its sheets share one sequence, each sheet holding a
// run of it. Storing a sheet with more rows first moves the numbers of the
// sheets behind it up to make room. Billing areas name their first and last
// point by number and follow their points wherever a store, an import or
// the delete of a sheet moved them or took them away.

#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/LfdNrUmzug.h"
#include "core/platform/DaoStatement.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using RowNumbers = std::vector<std::pair<int64_t, float>>;

// Row ids and running numbers of the rows a query selects, highest first.
RowNumbers Select(CDb& db, const char* sql, const std::vector<DaoValue>& values)
{
    DaoStatement stmt(db.m_db.Handle(), QString::fromLatin1(sql), "CDb::InsertLfdNr");
    stmt.BindAll(values);
    RowNumbers rows;
    while (stmt.Step())
        rows.emplace_back(stmt.ColumnInt64(0), stmt.ColumnFloat(1));
    return rows;
}

// Adds shift to every selected running number. The rows come highest
// first, so no row lands on a number another row still holds and the
// unique keys hold after every single write. The sum is formed in single
// precision, as the numbers are kept everywhere else.
void Move(CDb& db, const char* updateSql, const RowNumbers& rows, float shift)
{
    DaoStatement update(db.m_db.Handle(), QString::fromLatin1(updateSql), "CDb::InsertLfdNr");
    for (const auto& [rowid, lfdNr] : rows) {
        DaoStatementRun run(update);
        update.Bind(1, lfdNr + shift);
        update.Bind(2, rowid);
        update.Step();
    }
}

// How far the numbers from start on move so that count numbers from start
// are free of other sheets' points; 0 when they are.
float Shift(const MesspunktList& punkte, int32_t aufmassblattId, float start, int count)
{
    if (count < 0)
        return 0.0f;
    const int gap = punkte.NearestGap(aufmassblattId, start, start + static_cast<float>(count));
    return gap < 0 ? static_cast<float>(-gap) : 0.0f;
}

// Moves the other sheets' measurements and the work item's points from
// start on up by shift, in one transaction.
bool MoveUp(CDb& db, int32_t bauleistungId, int32_t aufmassblattId, float start, float shift)
{
    if (shift == 0.0f)
        return true;
    return RunInTransaction(db, [&] {
        Move(db, "UPDATE Messung SET LfdNr = ?1 WHERE rowid = ?2",
             Select(db,
                    "SELECT m.rowid, m.LfdNr FROM Messung m JOIN Aufmassblatt a "
                    "ON a.Aufmassblatt_ID = m.Aufmassblatt_ID "
                    "WHERE a.Bauleistung_ID = ?1 AND a.Aufmassblatt_ID <> ?2 AND m.LfdNr >= ?3 "
                    "ORDER BY m.LfdNr DESC",
                    {bauleistungId, aufmassblattId, start}),
             shift);
        Move(db, "UPDATE Messpunkt SET LfdNr = ?1 WHERE rowid = ?2",
             Select(db,
                    "SELECT rowid, LfdNr FROM Messpunkt WHERE Bauleistung_ID = ?1 AND LfdNr >= ?2 "
                    "ORDER BY LfdNr DESC",
                    {bauleistungId, start}),
             shift);
        return true;
    });
}

} // namespace

float CDb::InsertLfdNr(int32_t bauleistungId, int32_t aufmassblattId, int count,
                      LfdNrUmzug* umzug)
{
    // A fractional last number (an inserted point) must not make every row
    // of the new run fractional.
    const float start = std::floor(m_Messpunkte.NextLfdNr(aufmassblattId));
    const float shift = Shift(m_Messpunkte, aufmassblattId, start, count);
    if (!MoveUp(*this, bauleistungId, aufmassblattId, start, shift))
        return -1;
    if (umzug)
        *umzug = LfdNrUmzug(m_Messpunkte, aufmassblattId, start, shift);
    return start;
}

bool CDb::MoveAbrBereiche(int32_t bauleistungId, const LfdNrUmzug& umzug)
{
    return RunInTransaction(*this, [&] {
        struct Bereich
        {
            int64_t id;
            float von;
            float bis;
        };
        std::vector<Bereich> bewegt;
        DaoStatement select(m_db.Handle(),
                            QStringLiteral("SELECT AbrBer_ID, LfdNr_von, LfdNr_bis FROM "
                                           "Abrechnungsbereich WHERE Bauleistung_ID = ?1"),
                            "CDb::MoveAbrBereiche");
        select.Bind(1, bauleistungId);
        while (select.Step()) {
            const float von = select.ColumnFloat(1);
            const float bis = select.ColumnFloat(2);
            const auto [neuVon, neuBis] = umzug.Bereich(von, bis);
            if (neuVon != von || neuBis != bis)
                bewegt.push_back({select.ColumnInt64(0), neuVon, neuBis});
        }
        DaoStatement update(m_db.Handle(),
                            QStringLiteral("UPDATE Abrechnungsbereich SET LfdNr_von = ?1, "
                                           "LfdNr_bis = ?2 WHERE AbrBer_ID = ?3"),
                            "CDb::MoveAbrBereiche");
        for (const Bereich& bereich : bewegt) {
            DaoStatementRun run(update);
            update.Bind(1, bereich.von);
            update.Bind(2, bereich.bis);
            update.Bind(3, bereich.id);
            update.Step();
        }
        if (!bewegt.empty())
            m_bModified = true;
        return true;
    });
}

// Running numbers: within a work item the measuring points and the
// measurements of all its sheets share one sequence in one order
// (LfdNrOrdnung), which every store, import and sheet delete keeps
// (LfdNrNeuordnung). Billing areas name their first and last point by
// number and follow their points (LfdNrUmzug).

#include "core/db/AbrBereichHinweis.h"
#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/LfdNrUmzug.h"
#include "core/platform/DaoStatement.h"

#include <vector>

bool CDb::MoveAbrBereiche(int32_t bauleistungId, const LfdNrUmzug& umzug,
                          std::vector<BereichsAufnahme>& aufnahmen)
{
    std::vector<BereichsAufnahme> neu;
    const bool gespeichert = RunInTransaction(*this, [&] {
        struct Bereich
        {
            int64_t id;
            float von;
            float bis;
        };
        std::vector<Bereich> bewegt;
        DaoStatement select(m_db.Handle(),
                            QStringLiteral("SELECT AbrBer_ID, LfdNr_von, LfdNr_bis FROM "
                                           "Abrechnungsbereich WHERE Bauleistung_ID = ?1 "
                                           "ORDER BY AbrBer_ID"),
                            "CDb::MoveAbrBereiche");
        select.Bind(1, bauleistungId);
        while (select.Step()) {
            const float von = select.ColumnFloat(1);
            const float bis = select.ColumnFloat(2);
            const auto [neuVon, neuBis] = umzug.Bereich(von, bis);
            if (neuVon != von || neuBis != bis)
                bewegt.push_back({select.ColumnInt64(0), neuVon, neuBis});
            std::vector<float> punkte = umzug.Aufgenommen(von, bis, {neuVon, neuBis});
            if (!punkte.empty())
                neu.push_back({static_cast<int16_t>(select.ColumnInt64(0)), std::move(punkte)});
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
    if (gespeichert)
        aufnahmen.insert(aufnahmen.end(), neu.begin(), neu.end());
    return gespeichert;
}

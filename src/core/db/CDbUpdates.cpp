// Updates: a record is written back into its row only when a compared
// column differs; an unchanged record counts as success and leaves the
// modified flag alone. No update creates a row.

#include "core/db/CDb.h"
#include "core/db/tables/CDbRowOps.h"
#include "core/db/tables/ColumnPairs.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/db/tables/CTable_Bauleistung.h"
#include "core/db/tables/CTable_Baumassnahme.h"
#include "core/db/tables/CTable_Messung.h"
#include "core/evaluation/CMessung.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBauleistung.h"
#include "core/model/CBaumassnahme.h"
#include "core/platform/Clock.h"
#include "core/platform/DaoStatement.h"

#include <sqlite3.h>

using namespace ColumnPairs;

namespace {

// An update whose compared and written columns are the same list; after(row)
// then sets what is written without being compared.
template <class Table, class Rec, class Pairs, class After>
bool UpdateByPairs(CDb& db, Table& rs, const std::vector<DaoValue>& key, const Rec& rec,
                   Pairs pairs, After after)
{
    // CDbRowOps::Update receives two steps. The first reports whether the stored row already
    // equals rec under pairs; the second writes. The same pairs list serves both: AllEqual
    // compares through it, and Copy{} makes it assign.
    return CDbRowOps::Update(
        db, rs, key,
        [&](Table& row) { return AllEqual(row, rec, pairs); },
        [&](Table& row) {
            pairs(row, rec, Copy{});
            // after runs once the pairs are copied, so it can also set a column that the pairs
            // list covers.
            after(row);
        });
}

template <class Table, class Rec, class Pairs>
bool UpdateByPairs(CDb& db, Table& rs, const std::vector<DaoValue>& key, const Rec& rec,
                   Pairs pairs)
{
    // Overload for tables with nothing extra to write: after does nothing.
    return UpdateByPairs(db, rs, key, rec, pairs, [](Table&) {});
}

} // namespace

// Each update wraps its table's ColumnPairs function in a generic lambda, so one template serves
// every table.
bool CDb::UpdateQSNr(const CQSNr& rec)
{
    return UpdateByPairs(*this, *m_pQSNr, {rec.QSNr_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { QSNr(row, r, f); });
}

// The ID is assigned after the pairs and is outside the comparison.
bool CDb::UpdateGeraetetyp(const CGeraetetyp& rec)
{
    return UpdateByPairs(
        *this, *m_pGeraetetyp, {rec.Geraetetyp_ID}, rec,
        [](auto& row, const auto& r, auto&& f) { Geraetetyp(row, r, f); },
        [&](CTable_Geraetetyp& row) { row.Geraetetyp_ID = rec.Geraetetyp_ID; });
}

bool CDb::UpdateMessmethode(const CMessmethode& rec)
{
    return UpdateByPairs(*this, *m_pMessmethode, {rec.Messmethode_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { Messmethode(row, r, f); });
}

bool CDb::UpdateGegenpol(const CGegenpol& rec)
{
    return UpdateByPairs(*this, *m_pGegenpol, {rec.Gegenpol_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { Gegenpol(row, r, f); });
}

bool CDb::UpdateLZA(const CLZA& rec)
{
    return UpdateByPairs(*this, *m_pLZA, {rec.LZA_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { LZA(row, r, f); });
}

bool CDb::UpdateAN(const CAN& rec)
{
    return UpdateByPairs(*this, *m_pAN, {rec.Auftragnehmer_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { AN(row, r, f); });
}

bool CDb::UpdateAG(const CAG& rec)
{
    return UpdateByPairs(*this, *m_pAG, {rec.Auftraggeber_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { AG(row, r, f); });
}

bool CDb::UpdateTPD(CTPD rec)
{
    return UpdateByPairs(*this, *m_pTPD, {rec.TPD_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { TPD(row, r, f); });
}

bool CDb::UpdateZTVT(CZTVT rec)
{
    return UpdateByPairs(*this, *m_pZTVT, {rec.ZTVT_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { ZTVT(row, r, f); });
}

bool CDb::UpdateZTVA(CZTVA rec)
{
    // The ZTV T row that goes with the regulation is written along, but a
    // difference there alone is no change.
    return UpdateByPairs(
        *this, *m_pZTVA, {rec.ZTV_Asphalt_ID}, rec,
        [](auto& row, const auto& r, auto&& f) { ZTVA(row, r, f); },
        [&](CTable_ZTVA& row) { row.def_ZTVT_ID = static_cast<int16_t>(rec.def_ZTVT_ID); });
}

bool CDb::UpdateAbzugsberechnung(const CAbzugsberechnung& rec)
{
    return UpdateByPairs(*this, *m_pAbzugsberechnung, {rec.Bauleistung_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { Abzugsberechnung(row, r, f); });
}

// The change time is stamped only when a compared column differs, so saving an unchanged area
// keeps the stored time.
bool CDb::UpdateAbrBer(const CAbrBereich& rec)
{
    return UpdateByPairs(
        *this, *m_pAbrBer, {rec.AbrBer_ID}, rec,
        [](auto& row, const auto& r, auto&& f) { AbrBer(row, r, f); },
        [](CTable_AbrBer& row) { row.geaendert_am = CurrentTime(); });
}

// changed is only ever set to true, never cleared, so one flag passed through several updates
// shows whether any of them wrote.
bool CDb::UpdateMessung(CMessung rec, bool& changed)
{
    // Only the series values and the remark are the user's; the heights and
    // the position come from the levelling and stay as stored.
    bool wrote = false;
    // Uses its own comparison instead of UpdateByPairs, because only the five series values and
    // the remark take part.
    const bool ok = CDbRowOps::Update(
        *this, *m_pMessung, {rec.Aufmassblatt_ID, rec.LfdNr},
        [&](CTable_Messung& rs) {
            const Messung_Data& row = rs.m_Row;
            return row.Schicht1 == rec.Schicht1 && row.Schicht2 == rec.Schicht2
                   && row.Schicht3 == rec.Schicht3 && row.Schicht4 == rec.Schicht4
                   && row.Schicht5 == rec.Schicht5 && row.Bemerkungen == rec.Bemerkungen;
        },
        [&](CTable_Messung& rs) {
            Messung_Data& row = rs.m_Row;
            row.Schicht1 = rec.Schicht1;
            row.Schicht2 = rec.Schicht2;
            row.Schicht3 = rec.Schicht3;
            row.Schicht4 = rec.Schicht4;
            row.Schicht5 = rec.Schicht5;
            row.Bemerkungen = rec.Bemerkungen;
            // Set only when the write step ran, which means the stored row differed.
            wrote = true;
        });
    // On failure changed is left alone, even if the write step had already run.
    if (ok && wrote)
        changed = true;
    return ok;
}

// The pairs receive the recordset's row part, rs.m_Row, instead of the recordset itself.
bool CDb::UpdateMesspunkt(CMesspunkt rec)
{
    return UpdateByPairs(*this, *m_pMesspunkt, {rec.Bauleistung_ID, rec.LfdNr}, rec,
                         [](auto& rs, const auto& r, auto&& f) { Messpunkt(rs.m_Row, r, f); });
}

// Writes the six areas of each point with one prepared statement. The NOT (... IS ...) condition
// skips points whose stored areas already match, so sqlite3_changes counts only real changes.
bool CDb::UpdateMesspunktFlaechen(int32_t bauleistungId, const std::vector<PunktFlaechen>& punkte)
{
    // "IS" compares a NULL column as a value, so such a point is written too.
    static const char* const kSql =
        "UPDATE Messpunkt SET Flaeche_TS = ?1, Flaeche_BS = ?2, Flaeche_DS = ?3, "
        "Flaeche_Decke = ?4, Flaeche_Gesamt = ?5, Flaeche_TS2 = ?6 "
        "WHERE Bauleistung_ID = ?7 AND LfdNr = ?8 AND NOT (Flaeche_TS IS ?1 AND "
        "Flaeche_BS IS ?2 AND Flaeche_DS IS ?3 AND Flaeche_Decke IS ?4 AND "
        "Flaeche_Gesamt IS ?5 AND Flaeche_TS2 IS ?6)";
    try {
        // Prepared once and rerun for each point.
        DaoStatement update(m_db.Handle(), QString::fromLatin1(kSql), "CDb::UpdateMesspunktFlaechen");
        bool geschrieben = false;
        for (const PunktFlaechen& punkt : punkte) {
            DaoStatementRun run(update);
            // Index i binds parameter i+1: flaechen[0] goes to Flaeche_TS and flaechen[5] to
            // Flaeche_TS2, in the order of the SET list.
            for (size_t i = 0; i < punkt.flaechen.size(); ++i)
                update.Bind(static_cast<int>(i) + 1, punkt.flaechen[i]);
            update.Bind(7, bauleistungId);
            update.Bind(8, punkt.LfdNr);
            update.Step();
            // A point that already holds the same values, or an LfdNr with no row, gives 0
            // changes.
            geschrieben = geschrieben || sqlite3_changes(m_db.Handle()) > 0;
        }
        // The modified flag is raised only when at least one point changed. An empty list returns
        // true without touching it.
        if (geschrieben)
            m_bModified = true;
        return true;
    } catch (const DaoException& error) {
        ShowDaoError(error);
        return false;
    }
}

// Compares the whole Bauleistung_Data part. On a difference it writes that part and then replaces
// geaendert_am with the current time.
bool CDb::UpdateBauleistung(const CBauleistung& rec)
{
    const Bauleistung_Data& data = rec;
    return CDbRowOps::Update(
        *this, *m_pBauleistung, {rec.Bauleistung_ID},
        [&](CTable_Bauleistung& rs) { return rs.m_Row == data; },
        [&](CTable_Bauleistung& rs) {
            rs.m_Row = data;
            // Stamped after the copy, so the time carried in rec is overwritten.
            rs.m_Row.geaendert_am = CurrentTime();
        });
}

// Same steps as UpdateBauleistung, applied to the project row.
bool CDb::UpdateBaumassnahme(const CBaumassnahme& rec)
{
    const Baumassnahme_Data& data = rec;
    return CDbRowOps::Update(
        *this, *m_pBaumassnahme, {rec.Baumassnahme_ID},
        [&](CTable_Baumassnahme& rs) { return rs.m_Row == data; },
        [&](CTable_Baumassnahme& rs) {
            rs.m_Row = data;
            rs.m_Row.geaendert_am = CurrentTime();
        });
}

// The sheet table compares and writes the row itself, and raises m_bModified through the reference
// it receives; force is passed on as given.
bool CDb::UpdateAufmassblatt(const CAufmassblatt& rec, bool force)
{
    return m_pAufmassblatt->UpdateIfChanged(rec, m_bModified, force);
}

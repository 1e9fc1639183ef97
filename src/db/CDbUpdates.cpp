// Updates: a record is written back into its row only when a compared
// column differs; an unchanged record counts as success and leaves the
// modified flag alone. No update creates a row.

#include "db/CDb.h"
#include "db/tables/CDbRowOps.h"
#include "db/tables/ColumnPairs.h"
#include "db/tables/CTable_Aufmassblatt.h"
#include "db/tables/CTable_Bauleistung.h"
#include "db/tables/CTable_Baumassnahme.h"
#include "db/tables/CTable_Messpunkt.h"
#include "db/tables/CTable_Messung.h"
#include "evaluation/CMessung.h"
#include "model/CAufmassblatt.h"
#include "model/CBauleistung.h"
#include "model/CBaumassnahme.h"
#include "platform/Clock.h"

using namespace ColumnPairs;

namespace {

// An update whose compared and written columns are the same list; after(row)
// then sets what is written without being compared.
template <class Table, class Rec, class Pairs, class After>
bool UpdateByPairs(CDb& db, Table& rs, const std::vector<DaoValue>& key, const Rec& rec,
                   Pairs pairs, After after)
{
    // Both lambdas run inside CDbRowOps::Update, which seeks the row first. The same pairs
    // function drives the comparison through AllEqual and, given Copy, the copy into the row, so
    // the compared and written columns cannot drift apart.
    return CDbRowOps::Update(
        db, rs, key,
        [&](Table& row) { return AllEqual(row, rec, pairs); },
        [&](Table& row) {
            pairs(row, rec, Copy{});
            // Runs after the copy, so a column it sets wins over one the pairs also wrote.
            after(row);
        });
}

// For tables whose every written column is compared; the empty after step writes nothing extra.
template <class Table, class Rec, class Pairs>
bool UpdateByPairs(CDb& db, Table& rs, const std::vector<DaoValue>& key, const Rec& rec,
                   Pairs pairs)
{
    return UpdateByPairs(db, rs, key, rec, pairs, [](Table&) {});
}

} // namespace

bool CDb::UpdateQSNr(const CQSNr& rec)
{
    // Updates of this one-line form differ only in recordset, key and the ColumnPairs function
    // named in the lambda.
    return UpdateByPairs(*this, *m_pQSNr, {rec.QSNr_ID}, rec,
                         [](auto& row, const auto& r, auto&& f) { QSNr(row, r, f); });
}

bool CDb::UpdateGeraetetyp(const CGeraetetyp& rec)
{
    // The after step writes the record's id into the row; since the row was found by that id, this
    // adds no difference of its own.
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

bool CDb::UpdateAbrBer(const CAbrBereich& rec)
{
    // geaendert_am is stamped only when a compared column differs; an unchanged area keeps its old
    // time.
    return UpdateByPairs(
        *this, *m_pAbrBer, {rec.AbrBer_ID}, rec,
        [](auto& row, const auto& r, auto&& f) { AbrBer(row, r, f); },
        [](CTable_AbrBer& row) { row.geaendert_am = CurrentTime(); });
}

// changed is only ever set, never cleared, so a caller can pass one flag through many rows and
// learn whether any was written. It stays untouched when nothing differs or the update fails.
bool CDb::UpdateMessung(CMessung rec, bool& changed)
{
    // Only the series values and the remark are the user's; the heights and
    // the position come from the levelling and stay as stored.
    bool wrote = false;
    // Update returns true both for an unchanged row and a written one; wrote, set only in the
    // write step, tells them apart.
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
            wrote = true;
        });
    if (ok && wrote)
        changed = true;
    return ok;
}

// The column pairs here take the row struct m_Row, not the recordset itself.
bool CDb::UpdateMesspunkt(CMesspunkt rec)
{
    return UpdateByPairs(*this, *m_pMesspunkt, {rec.Bauleistung_ID, rec.LfdNr}, rec,
                         [](auto& rs, const auto& r, auto&& f) { Messpunkt(rs.m_Row, r, f); });
}

bool CDb::UpdateMesspunktFlaechen(int32_t bauleistungId, float lfdNr,
                                  const std::array<float, 6>& flaechen)
{
    using CDbRowOps::RowResult;
    // Without an open Messpunkt recordset there is nothing to seek.
    if (!m_pMesspunkt)
        return false;
    CTable_Messpunkt& rs = *m_pMesspunkt;
    return CDbRowOps::Write(*this, rs, [&] {
        // A missing point counts as unchanged, not as a failure.
        if (!rs.SeekPrimaryKey({bauleistungId, lfdNr}))
            return RowResult::Unchanged;
        if (!rs.CanUpdate())
            return RowResult::Refused;
        Messpunkt_Data& row = rs.m_Row;
        // The order matches flaechen: index 0 is TS, 1 BS, 2 DS, 3 Decke, 4 Gesamt, 5 TS2. For
        // example, flaechen[2] = 12.5 lands in Flaeche_DS.
        float* const felder[] = {&row.Flaeche_TS,    &row.Flaeche_BS,     &row.Flaeche_DS,
                                 &row.Flaeche_Decke, &row.Flaeche_Gesamt, &row.Flaeche_TS2};
        bool gleich = true;
        // Floats are compared exactly, so any difference, however small, makes the row be written.
        for (size_t i = 0; i < flaechen.size(); ++i)
            gleich = gleich && *felder[i] == flaechen[i];
        // An equal row is neither edited nor reported as written.
        if (gleich)
            return RowResult::Unchanged;
        rs.Edit();
        for (size_t i = 0; i < flaechen.size(); ++i)
            *felder[i] = flaechen[i];
        rs.Update();
        return RowResult::Written;
    });
}

bool CDb::UpdateBauleistung(const CBauleistung& rec)
{
    // Slices rec to its stored columns; the whole row is compared and, when unequal, replaced at
    // once.
    const Bauleistung_Data& data = rec;
    return CDbRowOps::Update(
        *this, *m_pBauleistung, {rec.Bauleistung_ID},
        [&](CTable_Bauleistung& rs) { return rs.m_Row == data; },
        [&](CTable_Bauleistung& rs) {
            rs.m_Row = data;
            // Stamped after the copy, so the change time comes from the clock, not from rec.
            rs.m_Row.geaendert_am = CurrentTime();
        });
}

bool CDb::UpdateBaumassnahme(const CBaumassnahme& rec)
{
    // As for work items, the whole stored part of the project is compared and replaced, then
    // stamped.
    const Baumassnahme_Data& data = rec;
    return CDbRowOps::Update(
        *this, *m_pBaumassnahme, {rec.Baumassnahme_ID},
        [&](CTable_Baumassnahme& rs) { return rs.m_Row == data; },
        [&](CTable_Baumassnahme& rs) {
            rs.m_Row = data;
            rs.m_Row.geaendert_am = CurrentTime();
        });
}

bool CDb::UpdateAufmassblatt(const CAufmassblatt& rec, bool force)
{
    // The sheet recordset compares and writes itself and sets m_bModified through the reference;
    // force is passed on unchanged.
    return m_pAufmassblatt->UpdateIfChanged(rec, m_bModified, force);
}

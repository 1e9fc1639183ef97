// Find-or-add: maps the texts of an imported record to the id of the
// value-list row with the same content, adding the row under the smallest
// free id when there is none. Texts compare exactly, case included.

#include "core/db/CDb.h"
#include "core/db/tables/CDbRowOps.h"
#include "core/db/tables/ColumnPairs.h"
#include "core/model/SdFactor.h"
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/model/mixes/CTable_Tragschicht.h"
#include "core/db/tables/CTable_Waehrung.h"
#include "core/model/mixes/CTable_Deckschicht.h"

using namespace ColumnPairs;

namespace {

// Walks the table in id order. The first row that matches gives its id;
// otherwise the record is added under the smallest id from 0 upward that no
// row uses. The id also goes into the record; -1 when the walk or the add
// failed (shown).
template <class Table, class IdOf, class Matches, class Id, class AddFn>
int FindOrAdd(Table& rs, IdOf idOf, Matches matches, Id& recordId, AddFn add)
{
    int candidate = 0;
    try {
        rs.MoveFirst();
        while (!rs.IsEOF()) {
            const int id = idOf(rs);
            if (id == candidate)
                ++candidate;
            if (matches(rs)) {
                recordId = static_cast<Id>(id);
                return id;
            }
            rs.MoveNext();
        }
    } catch (const DaoException& error) {
        ShowDaoError(error);
        recordId = static_cast<Id>(-1);
        return -1;
    }
    recordId = static_cast<Id>(candidate);
    if (add())
        return candidate;
    recordId = static_cast<Id>(-1);
    return -1;
}

// Regulation rows are the same when their tolerances are the same
// one-decimal figures: a row stored with 1.15 is the 1.2 an archive brings.
struct CompareVorschrift
{
    bool same = true;
    void operator()(float column, float field)
    {
        if (!(Vorschriftswert(column) == Vorschriftswert(field)))
            same = false;
    }
    template <class Col, class Field> void operator()(const Col& column, const Field& field)
    {
        if (!(column == static_cast<Col>(field)))
            same = false;
    }
};

template <class Row, class Rec, class List>
bool SameRegulation(Row& row, const Rec& rec, List list)
{
    CompareVorschrift compare;
    list(row, rec, compare);
    return compare.same;
}

} // namespace

int CDb::FindOrAddQSNr(CQSNr& rec)
{
    return FindOrAdd(
        *m_pQSNr, [](CTable_QSNr& r) { return r.QSNr_ID; },
        [&](CTable_QSNr& r) { return AllEqual(r, rec, [](auto& a, const auto& b, auto&& f) { QSNr(a, b, f); }); },
        rec.QSNr_ID, [&] { return AddQSNr(rec); });
}

int CDb::FindOrAddGeraetetyp(CGeraetetyp& rec)
{
    // An empty type would be stored as " " and never match again.
    if (rec.Geraetetyp.isEmpty())
        rec.Geraetetyp = QStringLiteral(" ");
    return FindOrAdd(
        *m_pGeraetetyp, [](CTable_Geraetetyp& r) { return r.Geraetetyp_ID; },
        [&](CTable_Geraetetyp& r) {
            return AllEqual(r, rec, [](auto& a, const auto& b, auto&& f) { GeraetIdentity(a, b, f); });
        },
        rec.Geraetetyp_ID, [&] { return AddGeraetetyp(rec); });
}

int CDb::FindOrAddMessmethode(CMessmethode& rec)
{
    return FindOrAdd(
        *m_pMessmethode, [](CTable_Messmethode& r) { return r.Messmethode_ID; },
        [&](CTable_Messmethode& r) {
            return AllEqual(r, rec, [](auto& a, const auto& b, auto&& f) { Messmethode(a, b, f); });
        },
        rec.Messmethode_ID, [&] { return AddMessmethode(rec); });
}

int CDb::FindOrAddGegenpol(CGegenpol& rec)
{
    return FindOrAdd(
        *m_pGegenpol, [](CTable_Gegenpol& r) { return r.Gegenpol_ID; },
        [&](CTable_Gegenpol& r) {
            return AllEqual(r, rec, [](auto& a, const auto& b, auto&& f) { Gegenpol(a, b, f); });
        },
        rec.Gegenpol_ID, [&] { return AddGegenpol(rec); });
}

int CDb::FindOrAddLZA(CLZA& rec)
{
    return FindOrAdd(
        *m_pLZA, [](CTable_LZA& r) { return r.LZA_ID; },
        [&](CTable_LZA& r) { return AllEqual(r, rec, [](auto& a, const auto& b, auto&& f) { LZA(a, b, f); }); },
        rec.LZA_ID, [&] { return AddLZA(rec); });
}

int CDb::FindOrAddAN(CAN& rec)
{
    return FindOrAdd(
        *m_pAN, [](CTable_AN& r) { return r.Auftragnehmer_ID; },
        [&](CTable_AN& r) { return AllEqual(r, rec, [](auto& a, const auto& b, auto&& f) { AN(a, b, f); }); },
        rec.Auftragnehmer_ID, [&] { return AddAN(rec); });
}

int CDb::FindOrAddAG(CAG& rec)
{
    return FindOrAdd(
        *m_pAG, [](CTable_AG& r) { return r.Auftraggeber_ID; },
        [&](CTable_AG& r) { return AllEqual(r, rec, [](auto& a, const auto& b, auto&& f) { AG(a, b, f); }); },
        rec.Auftraggeber_ID, [&] { return AddAG(rec); });
}

int CDb::FindOrAddTPD(CTPD& rec)
{
    // Whether the user defined the row does not make it another regulation.
    return FindOrAdd(
        *m_pTPD, [](CTable_TPD& r) { return r.TPD_ID; },
        [&](CTable_TPD& r) { return r.Vorschrift == rec.Vorschrift && r.Fassung == rec.Fassung; },
        rec.TPD_ID, [&] { return AddTPD(rec); });
}

int CDb::FindOrAddZTVT(CZTVT& rec)
{
    return FindOrAdd(
        *m_pZTVT, [](CTable_ZTVT& r) { return r.ZTVT_ID; },
        [&](CTable_ZTVT& r) { return SameRegulation(r, rec, [](auto& a, const auto& b, auto&& f) { ZTVT(a, b, f); }); },
        rec.ZTVT_ID, [&] { return AddZTVT(rec); });
}

int CDb::FindOrAddZTVA(CZTVA& rec)
{
    return FindOrAdd(
        *m_pZTVA, [](CTable_ZTVA& r) { return r.ZTV_Asphalt_ID; },
        [&](CTable_ZTVA& r) { return SameRegulation(r, rec, [](auto& a, const auto& b, auto&& f) { ZTVA(a, b, f); }); },
        rec.ZTV_Asphalt_ID, [&] { return AddZTVA(rec); });
}

int CDb::FindZTVT(const QString& vorschrift)
{
    try {
        for (m_pZTVT->MoveFirst(); !m_pZTVT->IsEOF(); m_pZTVT->MoveNext()) {
            if (m_pZTVT->Vorschrift == vorschrift)
                return m_pZTVT->ZTVT_ID;
        }
    } catch (const DaoException& error) {
        ShowDaoError(error);
    }
    return -1;
}

uint8_t CDb::FindWaehrung(const QString& name)
{
    try {
        for (m_pWaehrung->MoveFirst(); !m_pWaehrung->IsEOF(); m_pWaehrung->MoveNext()) {
            if (m_pWaehrung->Waehrung == name)
                return m_pWaehrung->Waehrungs_ID;
        }
    } catch (const DaoException& error) {
        ShowDaoError(error);
    }
    return 0;
}

int16_t CDb::FindTragschicht(const QString& name)
{
    return static_cast<int16_t>(CTableBase::IdByName(CTable_Tragschicht::kRows, name));
}

int16_t CDb::FindBinderschicht(const QString& name)
{
    return static_cast<int16_t>(CTableBase::IdByName(CTable_Binderschicht::kRows, name));
}

int CDb::FindDeckschicht(const QString& name)
{
    return CTableBase::IdByName(CTable_Deckschicht::kRows, name);
}

#pragma once
// The correspondence of record fields to the bound columns of the table
// recordsets, one list per table, so that comparing a record with its row
// and copying it into the row can never disagree about the columns.
// Each function calls f(row column, record field) for the data columns of
// its table; the key columns are set by the callers.

#include "core/db/tables/CTable_AG.h"
#include "core/db/tables/CTable_AN.h"
#include "core/db/tables/CTable_AbrBer.h"
#include "core/db/tables/CTable_Abzugsberechnung.h"
#include "core/db/tables/CTable_Gegenpol.h"
#include "core/db/tables/CTable_Geraetetyp.h"
#include "core/db/tables/CTable_LZA.h"
#include "core/db/tables/CTable_Messmethode.h"
#include "core/db/tables/CTable_Messpunkt.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/db/tables/CTable_QSNr.h"
#include "core/db/tables/CTable_TPD.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/model/CAG.h"
#include "core/model/CAN.h"
#include "core/model/CAbrBereich.h"
#include "core/model/CAbzugsberechnung.h"
#include "core/model/CBLObjekt.h"
#include "core/model/CGegenpol.h"
#include "core/model/CGeraetetyp.h"
#include "core/model/CLZA.h"
#include "core/model/CMessmethode.h"
#include "core/model/CQSNr.h"
#include "core/model/CTPD.h"
#include "core/model/CZTVA.h"
#include "core/model/CZTVT.h"

namespace ColumnPairs {

template <class F> void QSNr(CTable_QSNr& row, const CQSNr& rec, F&& f)
{
    f(row.QSNr, rec.QSNr);
}

template <class F> void Messmethode(CTable_Messmethode& row, const CMessmethode& rec, F&& f)
{
    f(row.Messmethode, rec.Messmethode);
}

template <class F> void Gegenpol(CTable_Gegenpol& row, const CGegenpol& rec, F&& f)
{
    f(row.Gegenpol, rec.Gegenpol);
}

template <class F> void LZA(CTable_LZA& row, const CLZA& rec, F&& f)
{
    f(row.LZA, rec.LZA);
}

template <class F> void AN(CTable_AN& row, const CAN& rec, F&& f)
{
    f(row.AN1, rec.AN1);
    f(row.AN2, rec.AN2);
    f(row.AN3, rec.AN3);
}

template <class F> void AG(CTable_AG& row, const CAG& rec, F&& f)
{
    f(row.AG1, rec.AG1);
    f(row.AG2, rec.AG2);
    f(row.AG3, rec.AG3);
}

// The three texts that identify a device.
template <class F> void GeraetIdentity(CTable_Geraetetyp& row, const CGeraetetyp& rec, F&& f)
{
    f(row.Geraetetyp, rec.Geraetetyp);
    f(row.Geraetename, rec.Geraetename);
    f(row.Lastcalib, rec.Lastcalib);
}

template <class F> void Geraetetyp(CTable_Geraetetyp& row, const CGeraetetyp& rec, F&& f)
{
    GeraetIdentity(row, rec, f);
    f(row.Info, rec.Info);
}

template <class F> void TPD(CTable_TPD& row, const CTPD& rec, F&& f)
{
    f(row.Vorschrift, rec.Vorschrift);
    f(row.Fassung, rec.Fassung);
    f(row.eigene_Def, rec.eigene_Def);
}

template <class F> void ZTVT(CTable_ZTVT& row, const CZTVT& rec, F&& f)
{
    f(row.Vorschrift, rec.Vorschrift);
    f(row.Fassung, rec.Fassung);
    f(row.eigene_Def, rec.eigene_Def);
    f(row.ED_ATS, rec.ED_ATS);
    f(row.AD_ATS, rec.AD_ATS);
}

// The 21 compared columns; def_ZTVT_ID is written but not compared.
template <class F> void ZTVA(CTable_ZTVA& row, const CZTVA& rec, F&& f)
{
    f(row.Vorschrift, rec.Vorschrift);
    f(row.Fassung, rec.Fassung);
    f(row.eigene_Def, rec.eigene_Def);
    f(row.ED_DEBIATS, rec.ED_DEBIATS);
    f(row.ED_DEATS, rec.ED_DEATS);
    f(row.ED_DEBI, rec.ED_DEBI);
    f(row.ED_DE, rec.ED_DE);
    f(row.ED_TDS, rec.ED_TDS);
    f(row.AD_GR_DEBIATS, rec.AD_GR_DEBIATS);
    f(row.AD_GR_DEATS, rec.AD_GR_DEATS);
    f(row.AD_GR_DEBI, rec.AD_GR_DEBI);
    f(row.AD_GR_DE, rec.AD_GR_DE);
    f(row.AD_GR_TDS, rec.AD_GR_TDS);
    f(row.AD_KL_DEBIATS, rec.AD_KL_DEBIATS);
    f(row.AD_KL_DEATS, rec.AD_KL_DEATS);
    f(row.AD_KL_DEBI, rec.AD_KL_DEBI);
    f(row.AD_KL_DE, rec.AD_KL_DE);
    f(row.AD_KL_DE3, rec.AD_KL_DE3);
    f(row.AD_KL_DE4, rec.AD_KL_DE4);
    f(row.AD_KL_TDS, rec.AD_KL_TDS);
    f(row.vergueteter_ME, rec.vergueteter_ME);
}

// The 13 columns of a billing area besides its dates, the key included.
template <class F> void AbrBer(CTable_AbrBer& row, const CAbrBereich& rec, F&& f)
{
    f(row.Bauleistung_ID, rec.Bauleistung_ID);
    f(row.AbrBer_ID, rec.AbrBer_ID);
    f(row.Auftraggeber_ID, rec.Auftraggeber_ID);
    f(row.Auftragnehmer_ID, rec.Auftragnehmer_ID);
    f(row.LfdNr_von, rec.LfdNr_von);
    f(row.LfdNr_bis, rec.LfdNr_bis);
    f(row.Kostenstelle, rec.Kostenstelle);
    f(row.OZ1, rec.OZ1);
    f(row.OZ2, rec.OZ2);
    f(row.OZ3, rec.OZ3);
    f(row.Bemerkungen, rec.Bemerkungen);
    f(row.Station_Anfang, rec.Station_Anfang);
    f(row.Station_Ende, rec.Station_Ende);
}

// All 39 columns; the slot arrays map by slot: 0 _TS, 1 _BS, 2 _DS,
// 3 _Decke, 4 _Gesamt, 5 _TS2 (mean-value slot 4 has no column).
template <class F> void Abzugsberechnung(CTable_Abzugsberechnung& row,
                                         const CAbzugsberechnung& rec, F&& f)
{
    f(row.Bauleistung_ID, rec.Bauleistung_ID);
    f(row.Ausgleich_nur1Schicht, rec.Ausgleich_nur1Schicht);
    f(row.Teilflaeche_berechnen, rec.Teilflaeche_berechnen);
    f(row.AEP_TS, rec.AEP_TS);
    f(row.AEP_TS2, rec.AEP_TS2);
    f(row.AEP_BS, rec.AEP_BS);
    f(row.AEP_DS, rec.AEP_DS);
    f(row.Flaeche_GesamtesLos, rec.Flaeche_GesamtesLos);
    f(row.Flaeche_TS, rec.Flaeche_TS);
    f(row.Flaeche_TS2, rec.Flaeche_TS2);
    f(row.Flaeche_BS, rec.Flaeche_BS);
    f(row.Flaeche_DS, rec.Flaeche_DS);
    f(row.Flaeche_Decke, rec.Flaeche_Decke);
    f(row.Teilflaeche_GesamtesLos, rec.Teilflaeche_GesamtesLos);
    f(row.Teilflaeche_TS, rec.Teilflaeche_TS);
    f(row.Teilflaeche_TS2, rec.Teilflaeche_TS2);
    f(row.Teilflaeche_BS, rec.Teilflaeche_BS);
    f(row.Teilflaeche_DS, rec.Teilflaeche_DS);
    f(row.Teilflaeche_Decke, rec.Teilflaeche_Decke);
    f(row.Teilflaeche_DeckePlusTS, rec.Teilflaeche_DeckePlusTS);
    f(row.Waehrungs_ID, rec.Waehrungs_ID);
    f(row.Einzel_TS, rec.m_bEinzel[0]);
    f(row.Einzel_BS, rec.m_bEinzel[1]);
    f(row.Einzel_DS, rec.m_bEinzel[2]);
    f(row.Einzel_Decke, rec.m_bEinzel[3]);
    f(row.Einzel_Gesamt, rec.m_bEinzel[4]);
    f(row.Einzel_TS2, rec.m_bEinzel[5]);
    f(row.Mittel_TS, rec.m_bMittel[0]);
    f(row.Mittel_BS, rec.m_bMittel[1]);
    f(row.Mittel_DS, rec.m_bMittel[2]);
    f(row.Mittel_Decke, rec.m_bMittel[3]);
    f(row.Mittel_TS2, rec.m_bMittel[5]);
    f(row.Anz_TS, rec.m_nAnzahl[0]);
    f(row.Anz_BS, rec.m_nAnzahl[1]);
    f(row.Anz_DS, rec.m_nAnzahl[2]);
    f(row.Anz_Decke, rec.m_nAnzahl[3]);
    f(row.Anz_Gesamt, rec.m_nAnzahl[4]);
    f(row.Anz_TS2, rec.m_nAnzahl[5]);
    f(row.EP_berechnen, rec.EP_berechnen);
}

// All 7 columns of an object, its key included.
template <class F> void Objekt(CTable_Objekt& row, const CBLObjekt& rec, F&& f)
{
    f(row.Bauleistung_ID, rec.Bauleistung_ID);
    f(row.LfdNr, rec.LfdNr);
    f(row.Name, rec.Name);
    f(row.Station_Anfang, rec.Station_Anfang);
    f(row.Station_Ende, rec.Station_Ende);
    f(row.LZA, rec.LZA);
    f(row.Messwerte_erfassen, rec.Messwerte_erfassen);
}

// The nine data columns of a measuring point (its key excluded); the areas
// of the record in deduction-slot order go to their columns by name.
template <class F> void Messpunkt(Messpunkt_Data& row, const CMesspunkt& rec, F&& f)
{
    f(row.Station, rec.Station);
    f(row.LZA, rec.LZA);
    f(row.Flaeche_TS, rec.Flaeche_TS);
    f(row.Flaeche_BS, rec.Flaeche_BS);
    f(row.Flaeche_DS, rec.Flaeche_DS);
    f(row.Flaeche_Decke, rec.Flaeche_Decke);
    f(row.Flaeche_Gesamt, rec.Flaeche_Gesamt);
    f(row.Flaeche_TS2, rec.Flaeche_TS2);
    f(row.Bemerkungen, rec.Bemerkungen);
}

// Copies the record field into the row column.
struct Copy
{
    template <class Col, class Field> void operator()(Col& column, const Field& field) const
    {
        column = static_cast<Col>(field);
    }
};

// Clears `same` at the first column that differs (exact comparison; a float
// that is not a number differs from everything).
struct Compare
{
    bool same = true;
    template <class Col, class Field> void operator()(const Col& column, const Field& field)
    {
        if (!(column == static_cast<Col>(field)))
            same = false;
    }
};

// Whether every column of the list equals its record field.
template <class Row, class Rec, class List>
bool AllEqual(Row& row, const Rec& rec, List list)
{
    Compare compare;
    list(row, rec, compare);
    return compare.same;
}

} // namespace ColumnPairs

#pragma once
// The database object: the open working copy with one recordset per table,
// the current selection, the cached defaults and the modified flag. Its
// operations are grouped by family below; each family is implemented in its
// own db/CDb<Family>.cpp. Record operations return false after showing an
// engine failure; they never let a DaoException escape.

#include "model/StandardData.h"
#include "platform/DaoDatabase.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class DaoRecordset;
class CTable_Baumassnahme;
class CTable_Bauleistung;
class CTable_Aufmassblatt;
class CTable_AbrBer;
class CTable_Abzugsberechnung;
class CTable_Objekt;
class CTable_AG;
class CTable_AN;
class CTable_LZA;
class CTable_Messpunkt;
class CTable_Messung;
class CTable_ZTVA;
class CTable_ZTVT;
class CTable_TPD;
class CTable_TL1;
class CTable_TL2;
class CTable_TL3;
class CTable_Gegenpol;
class CTable_Geraetetyp;
class CTable_Messmethode;
class CTable_QSNr;
class CTable_Waehrung;
class CTable_Ort;

class CDb
{
public:
    CDb();
    virtual ~CDb();
    CDb(const CDb&) = delete;
    CDb& operator=(const CDb&) = delete;

    // ---- open/close and shared state [storage] ----

    // Opens the database file at path (an existing file; never created here),
    // checks its schema version and opens every recordset on "PrimaryKey".
    // False after a message when anything fails.
    bool Open(const QString& path);
    // Releases the recordsets and closes the file. Safe to call at any time,
    // also twice and after a failed Open.
    void Close();
    bool IsOpen() const { return m_bOpen; }
    // The temporary [ZTVT] recordset of the schema upgrade, in m_pZTVT, on
    // "PrimaryKey". Throws DaoException: the upgrade reports it.
    bool OpenZTVT();
    void CloseZTVT();

    DaoDatabase m_db;
    Standard_Data m_Standard;
    bool m_bModified = false;
    bool m_bMarkProblemwerte = false;
    int32_t m_nMarkColorLevel = 200;
    int32_t m_nBaumassnahmeID = -1;
    int32_t m_nBauleistungID = -1;
    int32_t m_nAufmassblattID = -1;
    int16_t m_nLeerQSNrID = -1;
    // Default deduction methods per deduction slot: base course 1, binder
    // course, surface course, "Decke", "Decke" with base course, base course 2.
    bool m_bMittel[6] = {};
    bool m_bEinzel[6] = {};
    bool m_bSortAbrBerAsc = true;
    bool m_bSortAufmassblattAsc = true;
    bool m_bAbzugVorschau = false;

    std::unique_ptr<CTable_Baumassnahme> m_pBaumassnahme;
    std::unique_ptr<CTable_Bauleistung> m_pBauleistung;
    std::unique_ptr<CTable_Aufmassblatt> m_pAufmassblatt;
    std::unique_ptr<CTable_AbrBer> m_pAbrBer;
    std::unique_ptr<CTable_Abzugsberechnung> m_pAbzugsberechnung;
    std::unique_ptr<CTable_Objekt> m_pObjekt;
    std::unique_ptr<CTable_AG> m_pAG;
    std::unique_ptr<CTable_AN> m_pAN;
    std::unique_ptr<CTable_LZA> m_pLZA;
    std::unique_ptr<CTable_Messpunkt> m_pMesspunkt;
    std::unique_ptr<CTable_Messung> m_pMessung;
    std::unique_ptr<CTable_ZTVA> m_pZTVA;
    std::unique_ptr<CTable_ZTVT> m_pZTVT;
    std::unique_ptr<CTable_TPD> m_pTPD;
    std::unique_ptr<CTable_TL1> m_pTL1;
    std::unique_ptr<CTable_TL2> m_pTL2;
    std::unique_ptr<CTable_TL3> m_pTL3;
    std::unique_ptr<CTable_Gegenpol> m_pGegenpol;
    std::unique_ptr<CTable_Geraetetyp> m_pGeraetetyp;
    std::unique_ptr<CTable_Messmethode> m_pMessmethode;
    std::unique_ptr<CTable_QSNr> m_pQSNr;
    std::unique_ptr<CTable_Waehrung> m_pWaehrung;
    std::unique_ptr<CTable_Ort> m_pOrt;

    // ---- reads by key and value-list lookups [records] ----

    // ---- defaults and places [records] ----

    // ---- work-item lists [writes] ----

    // ---- find-or-add [writes] ----

    // ---- updates [writes] ----

    // ---- deletes [writes] ----

    // ---- adds [writes] ----

    // ---- running numbers [writes] ----

    // ---- upgrade support [upgrade] ----

    // What the schema version check decided.
    enum class VersionCheck { Current, Declined, Failed };
    // Reads the stored schema version (and brings an older schema up to
    // date); called by Open while only m_db is open.
    VersionCheck CheckSchemaVersion();

private:
    bool m_bOpen = false;

    // Open steps; they throw DaoException, which Open reports.
    void CreateRecordsets();
    void OpenRecordsets();
    void ReleaseRecordsets();
    // The table-type recordsets in the order they are opened.
    std::vector<DaoRecordset*> TableRecordsets() const;
};

#pragma once
// The database object: the open working copy with one recordset per table,
// the current selection, the cached defaults and the modified flag. Its
// operations are grouped by family below; each family is implemented in its
// own core/db/CDb<Family>.cpp. Record operations return false after showing an
// engine failure; they never let a DaoException escape.

#include "core/evaluation/MesspunktList.h"
#include "core/model/BLObjektList.h"
#include "core/model/CEbenenCodes.h"
#include "core/model/CLetterheadTable.h"
#include "core/model/StandardData.h"
#include "core/platform/DaoDatabase.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// How an add of a regulation row settles its id: by the id rule, or as the
// caller gave it (the value-list editors choose ids no stored data names).
enum class IdRegel { Vergeben, WieGegeben };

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
class CTable_Binderschicht;
class CTable_Tragschicht;
class CAG;
class CAN;
class CAbrBereich;
class LfdNrUmzug;
struct BereichsAufnahme;
class CAbzugsberechnung;
class CAufmassblatt;
class CBLObjekt;
class CBauleistung;
class CBaumassnahme;
class CGeraetetyp;
class CLZA;
class COrt;
class CQSNr;
class CTPD;
class CWaehrung;
class CZTVA;
class CZTVT;

class CAG;
class CAN;
class CAbrBereich;
class CAbzugsberechnung;
class CAufmassblatt;
class CBLObjekt;
class CBauleistung;
class CBaumassnahme;
class CGegenpol;
class CGeraetetyp;
class CLZA;
class CMessmethode;
class CMesspunkt;
class CMessung;
class CQSNr;
class CTPD;
class CZTVA;
class CZTVT;
class LZAList;
struct Messpunkt_Data;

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
    // Why the last Open failed: a file that was refused as it is (an upgrade
    // declined, a version no upgrade leads from, one that could not be
    // reached: held by another program, no rights, a failing disk, too
    // little memory) or one this program cannot use (no readable version, a
    // failed upgrade, an engine error on its tables).
    enum class OpenFailure { None, Refused, Unusable };
    OpenFailure LastOpenFailure() const { return m_openFailure; }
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
    // The preset letterheads and the current one, read at start-up.
    CLetterheadTable m_Letterheads;
    // The level codes of the levelling import, kept for the run; a levelling
    // import confirmed with its dialog's OK keeps the codes as typed.
    CEbenenCodes m_EbenenCodes;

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
    // The constant mix tables, walked like the recordsets (in memory).
    std::unique_ptr<CTable_Binderschicht> m_pBinderschicht;
    std::unique_ptr<CTable_Tragschicht> m_pTragschicht;

    // ---- reads by key and value-list lookups [records] ----

    // Each read fills the record whose key fields the caller set and returns
    // true; false when the row is missing (the record keeps what it held) or
    // after showing an engine failure. No read sets m_bModified.
    // The project with its client's and contractor's address lines.
    bool GetBaumassnahme(CBaumassnahme& rec);
    bool GetBauleistung(CBauleistung& rec);
    bool GetAufmassblatt(CAufmassblatt& rec);
    // The sheet of rec.Bauleistung_ID at position rec.LfdNr.
    bool FindAufmassblattByLfdNr(CAufmassblatt& rec);
    bool GetAbrBereich(CAbrBereich& rec);
    bool GetAbzugsberechnung(CAbzugsberechnung& rec);
    // Key: Bauleistung_ID and LfdNr.
    bool GetObjekt(CBLObjekt& rec);
    bool GetMesspunkt(CMesspunkt& rec);
    // Key: Aufmassblatt_ID and LfdNr. The station and position come from the
    // measuring point of the same LfdNr of the work item; false when that
    // point is missing.
    bool GetMessung(CMessung& rec, int32_t bauleistungId);
    bool GetTPD(CTPD& rec);
    bool GetZTVT(CZTVT& rec);
    // The fixed means are set to the regulation's values again.
    bool GetZTVA(CZTVA& rec);

    // Value lists: a missing row is no error. The record is cleared first; a
    // negative id gives the cleared record without a lookup.
    bool GetAG(CAG& rec, int16_t id);
    bool GetAN(CAN& rec, int16_t id);
    // Empties the device texts first; a negative id means no device.
    bool GetGeraetetyp(CGeraetetyp& rec, int16_t id);
    // The text of the row with the record's id; empty when there is none.
    bool GetLZA(CLZA& rec);
    bool GetQSNr(CQSNr& rec);
    bool GetWaehrung(CWaehrung& rec);
    // The name of the row; the empty text when missing or on a failure.
    QString GetMessmethodeName(int16_t id);
    // A stored "<leer>" reads as a single blank.
    QString GetGegenpolName(int16_t id);

    // Mix names from the constant tables; an unknown id gives the empty name.
    bool GetBinderschichtName(int id, QString& name) const;
    bool GetDeckschichtName(int id, QString& name) const;
    bool GetTragschichtName(int id, QString& name, int& kind) const;
    // 1 none, 2 asphalt base course, 3 base-and-surface course; 0 outside.
    int GetTragschichtKind(int id) const;

    // Number of sheets of the work item; 0 after showing an engine failure.
    int GetAufmassblattCount(int32_t bauleistungId);
    // The lowest and highest station of the work item's measuring points;
    // found is false when it has none. False after showing an engine failure.
    bool GetMesspunktStationRange(int32_t bauleistungId, bool& found, float& lowest,
                                  float& highest);

    // ---- defaults and places [records] ----

    // Reads the [Standard] row into m_Standard, m_bMittel and m_bEinzel and,
    // once per run, finds or adds the blank QA number (m_nLeerQSNrID); that
    // repair leaves m_bModified as it was. Open calls it on the first open
    // only, so the save cycle keeps switches toggled since. Throws
    // DaoException (Open reports it).
    void ReadStandard();
    // Writes the defaults and the deduction defaults when they differ from
    // the row, then takes the written values as the cached m_Standard; sets
    // m_bModified only when it wrote. True when the row now holds them;
    // false after showing an engine failure, the cache and row unchanged.
    bool WriteStandard(const Standard_Data& defaults);
    bool WriteStandard() { return WriteStandard(m_Standard); }
    // The name of the default evaluation place; empty when there is none.
    QString GetStandardOrtAuswertung();

    // The print switches of the measurement sheet, kept in the defaults:
    // without letterhead ("Ausdruck ohne Kopf") and without the signature
    // lines ("Ausdruck ohne AG/AN").
    bool GetOhneKopf() const { return m_Standard.Aufm_AG; }
    void SetOhneKopf(bool on) { m_Standard.Aufm_AG = on; }
    bool GetOhneAGAN() const { return m_Standard.Aufm_AN; }
    void SetOhneAGAN(bool on) { m_Standard.Aufm_AN = on; }

    // Places. GetOrt fills the name (empty when missing; a negative id
    // becomes 0). UpdateOrt writes a changed name. All set m_bModified only
    // after a write; false when the row is missing or the engine failed
    // (shown).
    bool GetOrt(COrt& rec);
    bool UpdateOrt(const COrt& rec);
    bool DeleteOrt(int32_t id);
    bool AddOrt(const COrt& rec);

    // ---- work-item lists [writes] ----

    // The objects of the current work item, in station order.
    BLObjektList m_Objekte;
    // The measuring points of the current work item (and sheet), loaded by
    // the work-item lists and the evaluation.
    MesspunktList m_Messpunkte;

    // Loads the points of the work item; the measurements of the current
    // sheet are merged in only with the flag.
    void LoadMesspunkte(int32_t bauleistungId, bool withCurrentSheet);
    // Loads the points the current sheet measured, for its printout.
    void LoadAufmassblattValues();
    // The loaded point with the record's LfdNr; without acceptEmpty a point
    // without thicknesses does not count.
    bool FindMesspunktByLfdNr(CMesspunkt& punkt, bool acceptEmpty) const;
    int GetMesspunktCount() const;
    // Entry i; an index outside the list gives a cleared point.
    void GetMesspunktAt(int index, CMesspunkt& punkt) const;

    // Appends the [Objekt] rows of the work item and sorts the list by
    // station, numbering it 1..n. An engine failure is shown.
    void LoadObjekte(int32_t bauleistungId);
    void ClearObjekte();
    void ReloadObjekte(int32_t bauleistungId);
    int GetObjektCount() const;
    // Entry i; an index outside the list gives an empty object.
    void GetObjektAt(int index, CBLObjekt& objekt) const;
    // Copies the entry with the record's LfdNr into the record.
    bool FindObjekt(CBLObjekt& objekt) const;
    // Replaces the entry with the record's LfdNr; sorts and renumbers when
    // the start station changed.
    bool UpdateObjektInList(const CBLObjekt& objekt);
    // Removes the entry; the others keep their numbers.
    bool RemoveObjekt(int16_t lfdNr);
    // Appends a copy, sorts by start station and renumbers 1..n.
    void AppendObjekt(const CBLObjekt& objekt);
    // Replaces the [Objekt] rows of the current work item by the list
    // (LfdNr 1..n, also in the list), in one transaction, and sets the
    // modified flag; rows that already equal the list are left as they are.
    // False (nothing changed) when the engine fails (shown).
    bool SaveObjekte();
    // The same for the objects of work item `bauleistungId`.
    bool SaveObjekte(int32_t bauleistungId);

    // Splits the scheme's text at ";" into trimmed position names; a scheme
    // that no row has gives one empty name.
    void FillLZAList(int16_t lzaId, LZAList& list);

    // [Messpunkt] rows for the measurement iterator.
    bool AddMesspunktRow(const Messpunkt_Data& row);
    // True when the row exists (written or unchanged); a write sets both
    // the modified flag and changed.
    bool UpdateMesspunktRow(const Messpunkt_Data& row, bool& changed);
    bool ReadMesspunktRow(int32_t bauleistungId, float lfdNr, Messpunkt_Data& row);

    // ---- find-or-add [writes] ----

    // Each returns the id of the first row (in id order) whose compared
    // texts and values equal the record's, or adds the record under the
    // smallest id from 0 upward that no row uses; the id also goes into the
    // record. -1 when the add or the engine failed (shown).
    int FindOrAddQSNr(CQSNr& rec);
    // An empty type is stored and searched as " ".
    int FindOrAddGeraetetyp(CGeraetetyp& rec);
    int FindOrAddMessmethode(CMessmethode& rec);
    int FindOrAddGegenpol(CGegenpol& rec);
    int FindOrAddLZA(CLZA& rec);
    int FindOrAddAN(CAN& rec);
    int FindOrAddAG(CAG& rec);
    int FindOrAddTPD(CTPD& rec);
    int FindOrAddZTVT(CZTVT& rec);
    int FindOrAddZTVA(CZTVA& rec);

    // The first [ZTVT] row with this regulation name; -1 when none.
    int FindZTVT(const QString& vorschrift);
    // The currency with this name; 0 when none.
    uint8_t FindWaehrung(const QString& name);
    // The mix with this name in the constant tables; 0 when none.
    int16_t FindTragschicht(const QString& name);
    int16_t FindBinderschicht(const QString& name);
    int FindDeckschicht(const QString& name);

    // ---- updates [writes] ----

    // Each writes the record into the row with its key when a compared
    // column differs and then sets m_bModified; an unchanged record is
    // success without a write. False when the row is missing or the engine
    // failed (shown). Projects, work items, billing areas and sheets get
    // geaendert_am = now in the stored row only.
    bool UpdateQSNr(const CQSNr& rec);
    bool UpdateGeraetetyp(const CGeraetetyp& rec);
    bool UpdateMessmethode(const CMessmethode& rec);
    bool UpdateGegenpol(const CGegenpol& rec);
    bool UpdateLZA(const CLZA& rec);
    bool UpdateAN(const CAN& rec);
    bool UpdateAG(const CAG& rec);
    bool UpdateTPD(CTPD rec);
    bool UpdateZTVT(CZTVT rec);
    // def_ZTVT_ID is written along but alone is no change.
    bool UpdateZTVA(CZTVA rec);
    bool UpdateAbzugsberechnung(const CAbzugsberechnung& rec);
    bool UpdateAbrBer(const CAbrBereich& rec);
    // Compares and writes the series values and the remark only; a write
    // also sets changed.
    bool UpdateMessung(CMessung rec, bool& changed);
    bool UpdateMesspunkt(CMesspunkt rec);
    // The six partial areas of points in deduction-slot order (base course
    // 1, binder, surface course, "Decke", "Decke" with base course, base
    // course 2), each point written only when one differs, with one prepared
    // statement. A point that is not there is passed over. False after
    // showing an engine failure (run it in a transaction to keep all or none).
    struct PunktFlaechen
    {
        float LfdNr;
        std::array<double, 6> flaechen;
    };
    bool UpdateMesspunktFlaechen(int32_t bauleistungId, const std::vector<PunktFlaechen>& punkte);
    bool UpdateBauleistung(const CBauleistung& rec);
    bool UpdateBaumassnahme(const CBaumassnahme& rec);
    // With force the sheet is written even when it equals the row.
    bool UpdateAufmassblatt(const CAufmassblatt& rec, bool force);

    // ---- deletes [writes] ----

    // Each removes the row with the id and sets m_bModified; false when it
    // is missing or the engine failed (shown). A sheet, work item or project
    // takes everything that hangs on it, in one transaction: a sheet its
    // measurements and the points no other sheet measures; a work item its
    // sheets, measurements, points, objects, billing areas and deduction
    // parameters; a project its work items with all of that.
    bool DeleteQSNr(int32_t id);
    bool DeleteMessmethode(int32_t id);
    bool DeleteGeraetetyp(int32_t id);
    bool DeleteGegenpol(int32_t id);
    bool DeleteLZA(int32_t id);
    bool DeleteAN(int32_t id);
    bool DeleteAG(int32_t id);
    bool DeleteTPD(int32_t id);
    bool DeleteZTVT(int32_t id);
    bool DeleteZTVA(int32_t id);
    bool DeleteAbrBer(int32_t id);
    bool DeleteMessung(int32_t aufmassblattId, float lfdNr);
    bool DeleteMesspunkt(int32_t bauleistungId, float lfdNr);
    bool DeleteAufmassblatt(int32_t id);
    bool DeleteBauleistung(int32_t id);
    bool DeleteBaumassnahme(int32_t id);

    // ---- adds [writes] ----

    // Each stores the record as a new row and sets m_bModified; false when
    // the engine failed (shown), a duplicate key included. Projects, work
    // items, billing areas, sheets and regulations get 0 in an empty table,
    // else -1 becomes the highest id + 1 (written back into the record);
    // their created and changed dates are now in the row (a sheet's also in
    // the record, with a LastKalDate of 0 taken from the newest sheet).
    // A regulation added with IdRegel::WieGegeben keeps the record's id.
    bool AddQSNr(const CQSNr& rec);
    bool AddMessmethode(const CMessmethode& rec);
    bool AddGeraetetyp(const CGeraetetyp& rec);
    bool AddGegenpol(const CGegenpol& rec);
    bool AddLZA(const CLZA& rec);
    bool AddAN(const CAN& rec);
    bool AddAG(const CAG& rec);
    bool AddTPD(CTPD& rec, IdRegel regel = IdRegel::Vergeben);
    bool AddZTVT(CZTVT& rec, IdRegel regel = IdRegel::Vergeben);
    bool AddZTVA(CZTVA& rec, IdRegel regel = IdRegel::Vergeben);
    bool AddBaumassnahme(CBaumassnahme& rec);
    bool AddBauleistung(CBauleistung& rec);
    bool AddAbrBereich(CAbrBereich& rec);
    bool AddAufmassblatt(CAufmassblatt& rec);
    bool AddObjekt(const CBLObjekt& rec);
    bool AddMesspunkt(const CMesspunkt& rec);
    bool AddMessung(const CMessung& rec);
    bool AddAbzugsberechnung(const CAbzugsberechnung& rec);

    // ---- running numbers [writes] ----

    // Gives each billing area of the work item the bounds `umzug` finds for
    // it after its points got new numbers or went (stations and everything
    // else as stored), in one transaction; an area whose bounds stay is not
    // written. The areas that took in points that were there and that they
    // did not cover are added to `aufnahmen`. False when the engine failed
    // (shown, nothing written).
    bool MoveAbrBereiche(int32_t bauleistungId, const LfdNrUmzug& umzug,
                         std::vector<BereichsAufnahme>& aufnahmen);

    // ---- upgrade support [upgrade] ----

    // What the schema version check decided.
    enum class VersionCheck { Current, Declined, Unknown, Failed };
    // Reads the stored schema version (and brings an older schema up to
    // date); called by Open while only m_db is open.
    VersionCheck CheckSchemaVersion();

private:
    bool m_bOpen = false;
    bool m_bStandardRead = false;
    OpenFailure m_openFailure = OpenFailure::None;

    // Open steps; they throw DaoException, which Open reports.
    void CreateRecordsets();
    void OpenRecordsets();
    void ReleaseRecordsets();
    // The table-type recordsets in the order they are opened.
    std::vector<DaoRecordset*> TableRecordsets() const;
};

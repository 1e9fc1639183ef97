/*
 * Opens and closes the database that CDb holds. Open first closes anything already open, then
 * opens the file and lets the schema check accept, upgrade or refuse it. It then creates one
 * recordset per table, opens each on its primary key, reads the defaults once per run and reloads
 * the current work item's lists. Every failure path calls Close and leaves in m_openFailure
 * whether the file was refused or unusable, so callers can tell the two apart. The [ZTVT]
 * recordset can also be built and dropped on its own for the schema upgrade.
 */
#include "core/db/CDb.h"

#include "core/db/tables/CTable_AbrBer.h"
#include "core/db/tables/CTable_Abzugsberechnung.h"
#include "core/db/tables/CTable_AG.h"
#include "core/db/tables/CTable_AN.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/db/tables/CTable_Bauleistung.h"
#include "core/db/tables/CTable_Baumassnahme.h"
#include "core/model/mixes/CTable_Binderschicht.h"
#include "core/db/tables/CTable_Gegenpol.h"
#include "core/db/tables/CTable_Geraetetyp.h"
#include "core/db/tables/CTable_LZA.h"
#include "core/db/tables/CTable_Messmethode.h"
#include "core/db/tables/CTable_Messpunkt.h"
#include "core/db/tables/CTable_Messung.h"
#include "core/db/tables/CTable_Objekt.h"
#include "core/db/tables/CTable_Ort.h"
#include "core/db/tables/CTable_QSNr.h"
#include "core/db/tables/CTable_TL1.h"
#include "core/db/tables/CTable_TL2.h"
#include "core/db/tables/CTable_TL3.h"
#include "core/db/tables/CTable_TPD.h"
#include "core/model/mixes/CTable_Tragschicht.h"
#include "core/db/tables/CTable_Waehrung.h"
#include "core/db/tables/CTable_ZTVA.h"
#include "core/db/tables/CTable_ZTVT.h"
#include "core/model/StringHelpers.h"
#include "core/platform/DaoException.h"
#include "core/platform/FailureCause.h"
#include "core/platform/MessageBox.h"

#include <new>

namespace {

// The new recordset is bound to the open database; any recordset the member held before is
// destroyed when the new one is assigned.
template <typename T> void Make(std::unique_ptr<T>& member, DaoDatabase& db)
{
    member = std::make_unique<T>(db);
}

} // namespace

CDb::CDb() = default;

CDb::~CDb()
{
    Close();
}

bool CDb::Open(const QString& path)
{
    Close();
    // Unusable is the default outcome, so a failing path that sets nothing else reports the file
    // as unusable; only full success sets None.
    m_openFailure = OpenFailure::Unusable;
    try {
        m_db.Open(path);
        switch (CheckSchemaVersion()) {
        case VersionCheck::Current:
            break;
        // Unknown shows the same message as Failed but counts as refused; Declined closes without
        // a message.
        case VersionCheck::Unknown:
            m_openFailure = OpenFailure::Refused;
            [[fallthrough]];
        case VersionCheck::Failed:
            ShowMessage(QStringLiteral("Fehler bei Update!"), MsgIcon::Stop);
            Close();
            return false;
        case VersionCheck::Declined:
            m_openFailure = OpenFailure::Refused;
            Close();
            return false;
        }
        CreateRecordsets();
        OpenRecordsets();
        if (!m_bStandardRead)
            ReadStandard();
        // After a save the lists of the kept work item come back; without a
        // current work item (at start-up) there is nothing to read.
        if (m_nBauleistungID >= 0) {
            LoadMesspunkte(m_nBauleistungID, false);
            ReloadObjekte(m_nBauleistungID);
        } else {
            m_Messpunkte.RemoveAll();
            ClearObjekte();
        }
    } catch (const DaoException& e) {
        // Nothing half open stays behind, so the file is not left locked.
        Close();
        // Access failures count as refused; any other engine error keeps the Unusable set at the
        // start.
        if (IsAccessFailureCode(e.Code()))
            m_openFailure = OpenFailure::Refused;
        ShowMessage(GetExceptionText(e, QStringLiteral("Fehler: in Tabelle oder Index"))
                    + QStringLiteral("\nBitte diese Meldung dem Hersteller mitteilen!"));
        return false;
    } catch (const std::bad_alloc&) {
        Close();
        // Lack of memory is reported as refused, not as a fault of the file.
        m_openFailure = OpenFailure::Refused;
        ShowMessage(QStringLiteral("Nicht genügend Arbeitsspeicher!"), MsgIcon::Stop);
        return false;
    }
    m_openFailure = OpenFailure::None;
    m_bOpen = true;
    return true;
}

void CDb::CreateRecordsets()
{
    Make(m_pBaumassnahme, m_db);
    Make(m_pBauleistung, m_db);
    Make(m_pAufmassblatt, m_db);
    Make(m_pAG, m_db);
    Make(m_pAN, m_db);
    Make(m_pObjekt, m_db);
    Make(m_pLZA, m_db);
    Make(m_pMesspunkt, m_db);
    Make(m_pMessung, m_db);
    Make(m_pZTVA, m_db);
    Make(m_pZTVT, m_db);
    Make(m_pTPD, m_db);
    // The two mix tables are built without the database connection, unlike every other member.
    m_pBinderschicht = std::make_unique<CTable_Binderschicht>();
    m_pTragschicht = std::make_unique<CTable_Tragschicht>();
    Make(m_pTL1, m_db);
    Make(m_pTL2, m_db);
    Make(m_pTL3, m_db);
    Make(m_pGegenpol, m_db);
    Make(m_pGeraetetyp, m_db);
    Make(m_pMessmethode, m_db);
    Make(m_pAbrBer, m_db);
    Make(m_pAbzugsberechnung, m_db);
    Make(m_pQSNr, m_db);
    Make(m_pWaehrung, m_db);
    Make(m_pOrt, m_db);
}

std::vector<DaoRecordset*> CDb::TableRecordsets() const
{
    // The mix tables are not listed, so the open and index loops never touch them.
    return {m_pBaumassnahme.get(), m_pBauleistung.get(), m_pAufmassblatt.get(),
            m_pAG.get(),           m_pAN.get(),          m_pObjekt.get(),
            m_pLZA.get(),          m_pMesspunkt.get(),   m_pMessung.get(),
            m_pZTVA.get(),         m_pZTVT.get(),        m_pTPD.get(),
            m_pTL1.get(),          m_pTL2.get(),         m_pTL3.get(),
            m_pGegenpol.get(),     m_pGeraetetyp.get(),  m_pMessmethode.get(),
            m_pAbrBer.get(),       m_pAbzugsberechnung.get(), m_pQSNr.get(),
            m_pWaehrung.get(),     m_pOrt.get()};
}

void CDb::OpenRecordsets()
{
    const std::vector<DaoRecordset*> recordsets = TableRecordsets();
    // An exception from any recordset ends both loops and reaches the handlers in Open, which call
    // Close.
    for (DaoRecordset* recordset : recordsets)
        recordset->Open();
    for (DaoRecordset* recordset : recordsets)
        recordset->SetCurrentIndex(QStringLiteral("PrimaryKey"));
}

void CDb::ReleaseRecordsets()
{
    m_pBaumassnahme.reset();
    m_pBauleistung.reset();
    m_pAufmassblatt.reset();
    m_pAG.reset();
    m_pAN.reset();
    m_pObjekt.reset();
    m_pLZA.reset();
    m_pMesspunkt.reset();
    m_pMessung.reset();
    m_pZTVA.reset();
    m_pZTVT.reset();
    m_pTPD.reset();
    m_pBinderschicht.reset();
    m_pTragschicht.reset();
    m_pTL1.reset();
    m_pTL2.reset();
    m_pTL3.reset();
    m_pGegenpol.reset();
    m_pGeraetetyp.reset();
    m_pMessmethode.reset();
    m_pAbrBer.reset();
    m_pAbzugsberechnung.reset();
    m_pQSNr.reset();
    m_pWaehrung.reset();
    m_pOrt.reset();
}

void CDb::Close()
{
    // Every recordset is released once: its member is cleared with it, so a
    // second Close, or one after a failed Open, finds nothing to release.
    ClearObjekte();
    ReleaseRecordsets();
    // IsOpen reports false from here on, before the file itself is closed.
    m_bOpen = false;
    m_db.Close();
}

bool CDb::OpenZTVT()
{
    // Replaces any [ZTVT] recordset that Open made. Exceptions from Open or SetCurrentIndex
    // propagate to the caller; otherwise the result is always true.
    Make(m_pZTVT, m_db);
    m_pZTVT->Open();
    m_pZTVT->SetCurrentIndex(QStringLiteral("PrimaryKey"));
    return true;
}

void CDb::CloseZTVT()
{
    // Releases only the [ZTVT] member; resetting an empty member does nothing, so
    // ReleaseRecordsets and Close still work afterwards.
    m_pZTVT.reset();
}

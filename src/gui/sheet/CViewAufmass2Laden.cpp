// Loading and storing the sheet of the measurement-sheet view.

#include "gui/sheet/CViewAufmass2.h"

#include "gui/app/CWaitCursor.h"
#include "gui/controls/CDatumEdit.h"
#include "gui/controls/DialogDataHelpers.h"
#include "gui/controls/Textfelder.h"
#include "core/db/CDb.h"
#include "core/platform/MessageBox.h"
#include "core/sheet/AufmassBereich.h"
#include "core/sheet/AufmassMessungen.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassSpeicher.h"
#include "core/sheet/AufmassZeile.h"
#include "gui/sheet/CJGridCtrl.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

void CViewAufmass2::LoadAufmassblatt()
{
    if (!m_pDb)
        return;
    CWaitCursor wait;
    m_bFilling = true;
    m_bPresetLZA = true;
    m_aufmassblatt = CAufmassblatt();
    m_bauleistung = CBauleistung();
    m_bauleistung.Bauleistung_ID = m_pDb->m_nBauleistungID;
    m_bLoaded = m_pDb->GetBauleistung(m_bauleistung);
    m_bPresetStation = m_bPresetStationEnabled =
        m_bauleistung.Station_Abstand > 0 || m_bauleistung.ProfilNr;
    m_bNewAufmassblatt = m_pDb->m_nAufmassblattID < 0;
    if (m_bNewAufmassblatt) {
        m_aufmassblatt.InitFromBauleistung(m_bauleistung);
        m_aufmassblatt.Ort = m_pDb->GetStandardOrtAuswertung();
    } else {
        m_aufmassblatt.Aufmassblatt_ID = m_pDb->m_nAufmassblattID;
        m_bLoaded = m_pDb->GetAufmassblatt(m_aufmassblatt) && m_bLoaded;
    }
    m_pDb->ReloadObjekte(m_bauleistung.Bauleistung_ID);
    const bool room = ComputeStationRange();
    // The masks as stored, also a layout the view would not make itself: it
    // is shown under its layers and stored again as it is (AufmassSerien).
    for (int i = 0; i < CAufmassblatt::kSeries; ++i)
        m_nMesssystematik[i] = m_aufmassblatt.GetMessType(i);
    m_pDb->FillLZAList(m_bauleistung.LZA_ID, m_lza);
    Grid().SetListColumn(AufmassSpalte::kLage, m_lza);

    m_bLoaded = FillGrid() && m_bLoaded && room;
    m_form.m_pHinweis->setText(
        QString::fromUtf8("Bitte '#' für fehlende Messwerte eintragen")
        + m_bauleistung.AppendSpecialCaption(QStringLiteral(", '*' = "), false));
    const StationNotation notation = Kontext().notation;
    m_form.m_pStationVon->setText(notation.FormatStation(m_aufmassblatt.Station_Anfang));
    m_form.m_pStationBis->setText(notation.FormatStation(m_aufmassblatt.Station_Ende));
    FillHeaderControls();
    // Clamped to the neighbours and written in the notation of the work item.
    OnKillFocusStationVon();
    OnKillFocusStationBis();
    UpdateData(false);
    // The fill gave the rows their states.
    UpdateHeaderStates();
    Grid().scrollToTop();
    Grid().SetCurrentCell(AufmassSpalte::kKopfzeilen, AufmassSpalte::kStation);
    Grid().Model().SetModified(false);
    m_bModified = false;
    m_bStoredForPrint = m_bChangedAfterPrint = false;
    m_bFilling = false;
    if (!room) {
        // Told over the view as loaded, not over the sheet shown before.
        ShowMessage(QStringLiteral("Keine Stationsnummern mehr frei"), MsgIcon::Exclamation);
        LeaveLater();
    }
}

bool CViewAufmass2::ComputeStationRange()
{
    const StationNotation notation = StationNotation::Of(m_bauleistung);
    const AufmassBereich bereich(m_bauleistung, notation);
    const std::vector<Aufmassblatt_Data> sheets =
        AufmassBereich::ReadSheets(*m_pDb, m_bauleistung.Bauleistung_ID);
    const AufmassBereich::Grenzen grenzen = m_bNewAufmassblatt
                                                ? bereich.PlaceNew(m_aufmassblatt, sheets)
                                                : bereich.BoundsOf(m_aufmassblatt, sheets);
    m_fMinStation = grenzen.minStation;
    m_fMaxStation = grenzen.maxStation;
    return !grenzen.keinPlatz;
}

bool CViewAufmass2::FillGrid()
{
    std::vector<CMessung> messungen;
    const bool read = m_bNewAufmassblatt
                      || ReadAufmassMessungen(*m_pDb, m_bauleistung.Bauleistung_ID,
                                              m_aufmassblatt.Aufmassblatt_ID, messungen);
    const AufmassKontext kontext = Kontext();
    const AufmassRaster raster(kontext);
    Grid().Model().ResetCells(raster.Fill(std::move(messungen), m_pDb->m_Objekte,
                                          raster.PlannedRowCount(m_pDb->GetObjektCount())));
    Grid().FitRowNumbers();
    return read;
}

void CViewAufmass2::LeaveLater()
{
    // Once the load has ended, as "Abbrechen" would (nothing is modified).
    QTimer::singleShot(0, this, &CViewAufmass2::OnCancel);
}

bool CViewAufmass2::SaveAufmassblatt()
{
    if (!m_pDb || !m_bLoaded) {
        ShowMessage(QString::fromUtf8("Das Aufmaßblatt konnte nicht bearbeitet werden!"),
                    MsgIcon::Exclamation);
        return false;
    }
    // The cell being typed in is part of what is stored.
    CommitPendingEdit();
    if (!TexteSchreibbar(*m_form.m_pForm))
        return false;
    // A date that cannot be read keeps the sheet from being stored.
    if (!m_form.m_pDatum->Check() || !m_form.m_pKalibrierung->Check())
        return false;
    CWaitCursor wait;
    UpdateData(true);
    // A station edit still holding what is no station refuses the store.
    if (!CheckStationEdits({{m_form.m_pStationVon, kFeldVon}, {m_form.m_pStationBis, kFeldBis}},
                           false, m_bauleistung.ProfilNr)
        || !CheckStationRange())
        return false;
    TakeHeaderFields();
    // The lists hold the stored masks unless the user chose another.
    for (int i = 0; i < CAufmassblatt::kSeries; ++i)
        m_aufmassblatt.SetMessType(i, static_cast<uint8_t>(m_nMesssystematik[i]));
    const AufmassKontext kontext = Kontext();
    std::vector<CMessung> zeilen;
    std::vector<int> gridRows;
    AufmassZeile::Ablehnung fehler;
    if (!AufmassZeile(kontext).CollectRows(Grid().Model(), zeilen, fehler, &gridRows)) {
        // The refused cell is where the user goes on.
        Grid().SetCurrentCell(fehler.row, fehler.column);
        Grid().setFocus(Qt::OtherFocusReason);
        return false;
    }
    AufmassSpeicher speicher(*m_pDb, m_bauleistung.Bauleistung_ID);
    std::vector<float> nummern;
    if (!speicher.Store(m_aufmassblatt, m_bNewAufmassblatt, zeilen, &nummern))
        return false;
    // The view stays open after "Speichern" and printing: a further store
    // knows the rows by the numbers they have now.
    AufmassZeile::SetStoredNumbers(Grid().Model(), gridRows, zeilen, nummern);
    m_bNewAufmassblatt = false;
    return true;
}

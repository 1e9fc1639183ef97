/*
 * Binds the sheet view's header controls to the sheet record and runs its commands. Controls and
 * members meet in UpdateData: with true it reads the combos, texts and check box into the members
 * and settles both station edits; with false it writes the members back under m_bFilling and
 * signal blockers, so the view's own writes cause no edit and no reaction. TakeHeaderFields
 * carries the members and edited dates into m_aufmassblatt, and FillHeaderControls refills the
 * lists and reads those fields back out. RunCommand calls the four in that order to redraw the
 * header without losing what was typed. Storing, printing and cancelling keep three flags:
 * m_bModified for the command states, and m_bStoredForPrint and m_bChangedAfterPrint for what
 * "Abbrechen" asks.
 */
#include "gui/sheet/CViewAufmass2.h"

#include "gui/app/CKorvanexApp.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/ReportJob.h"
#include "gui/controls/CDatumEdit.h"
#include "gui/controls/DialogDataHelpers.h"
#include "gui/controls/FormScrollArea.h"
#include "gui/controls/JCComboBox.h"
#include "gui/controls/JComboBox.h"
#include "core/db/CDb.h"
#include "gui/dialogs/CDialogDb0.h"
#include "core/model/CKonvert.h"
#include "core/model/Eingabezahl.h"
#include "core/model/Messsystematik.h"
#include "core/platform/Clock.h"
#include "core/platform/MessageBox.h"
#include "reports/CDruckAufmassblatt.h"
#include "core/sheet/AufmassBereich.h"
#include "core/sheet/AufmassRaster.h"
#include "core/sheet/AufmassSerien.h"
#include "core/sheet/AufmassZeile.h"
#include "gui/sheet/CJGridCtrl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Seconds since 1970 of the local midnight that starts the day.
qint64 LocalMidnight(const QDate& day)
{
    // This is the value written to aufgestellt_am and LastKalDate; CKonvert::LocalDay turns it
    // back into the day when the header is filled.
    return day.startOfDay(Qt::LocalTime).toSecsSinceEpoch();
}

// Returns a reference so the series loops can read and write the counter-pole field by number: 0
// to 3 give Gegenpol1 to Gegenpol4, and every other value, negative ones included, gives
// Gegenpol5.
int16_t& Gegenpol(CAufmassblatt& blatt, int series)
{
    switch (series) {
    case 0: return blatt.Gegenpol1;
    case 1: return blatt.Gegenpol2;
    case 2: return blatt.Gegenpol3;
    case 3: return blatt.Gegenpol4;
    default: return blatt.Gegenpol5;
    }
}

} // namespace

CViewAufmass2::CViewAufmass2(QWidget* parent)
    : CViewBase(parent)
    , m_form(new QWidget)
{
    setObjectName(QStringLiteral("view4"));
    auto* area = new FormScrollArea(m_form.m_pForm, QSize(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    // Until a sheet shows its own dates the pickers show today.
    const QDate today = CKonvert::LocalDay(CurrentTime());
    m_form.m_pDatum->SetDate(today);
    m_form.m_pKalibrierung->SetDate(today);
    // The connections come last, so the dates set above cannot reach SetModified through Edited.
    SetupGrid();
    BuildPopupMenu();
    ConnectControls();
}

CViewAufmass2::~CViewAufmass2()
{
    // A window torn down while shown hides first, which moves the focus out
    // of an edit or a grid cell; by then nothing may call into this view.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void CViewAufmass2::ConnectControls()
{
    // Every header edit ends in SetModified, which ignores it while m_bFilling is set, so filling
    // the controls is no change.
    const auto edited = [this] { SetModified(); };
    connect(m_form.m_pPruefOK, &QCheckBox::toggled, this, edited);
    connect(m_form.m_pOrt, &QLineEdit::textChanged, this, edited);
    connect(m_form.m_pBemerkungen, &QPlainTextEdit::textChanged, this, edited);
    connect(m_form.m_pDatum, &CDatumEdit::Edited, this, edited);
    connect(m_form.m_pKalibrierung, &CDatumEdit::Edited, this, edited);
    // All five combos go to the same slot, which rereads every series, so it does not matter which
    // one changed.
    for (JComboBox* combo : m_form.m_pMesssystematik)
        connect(combo, &QComboBox::currentIndexChanged, this, &CViewAufmass2::ApplyMesssystematik);
    connect(m_form.m_pGeraetetyp, &QComboBox::currentIndexChanged, this,
            &CViewAufmass2::OnSelChangeGeraetetyp);
    connect(m_form.m_pStationVon, &QLineEdit::editingFinished, this,
            &CViewAufmass2::OnKillFocusStationVon);
    connect(m_form.m_pStationBis, &QLineEdit::editingFinished, this,
            &CViewAufmass2::OnKillFocusStationBis);
    connect(m_form.m_pOK, &QPushButton::clicked, this, &CViewAufmass2::OnOK);
    connect(m_form.m_pAbbrechen, &QPushButton::clicked, this, &CViewAufmass2::OnCancel);
}

void CViewAufmass2::OnInitialUpdate()
{
    // Without an application instance m_pDb stays null; OnOK then leaves without storing, and the
    // print-flag commands show unchecked.
    if (CKorvanexApp* app = CKorvanexApp::Instance())
        InitialUpdate(*app->GetDb());
}

void CViewAufmass2::InitialUpdate(CDb& db)
{
    m_pDb = &db;
}

void CViewAufmass2::OnShowView()
{
    LoadAufmassblatt();
    // Values are typed at once, without a click into the grid first.
    Grid().setFocus(Qt::OtherFocusReason);
}

void CViewAufmass2::ReturnToMain()
{
    // OnOK calls the base ReturnToMain only after a successful store, so a failed store keeps the
    // user in the view with the message shown.
    OnOK();
}

AufmassKontext CViewAufmass2::Kontext() const
{
    // The context is built anew on each call from the current work item, sheet and LZA list, so a
    // change of systematics reaches the next recalculation.
    return AufmassKontext(m_bauleistung, m_aufmassblatt, m_lza);
}

void CViewAufmass2::SetModified()
{
    if (m_bFilling)
        return;
    // This is set on every change, even when already modified: after a print the sheet stays
    // modified, yet later changes must still turn the cancel question into a warning.
    m_bChangedAfterPrint = true;
    if (m_bModified)
        return;
    // The command states are refreshed only on the first change, the one that enables "Speichern".
    m_bModified = true;
    UpdateCommandStates();
}

void CViewAufmass2::UpdateCommandStates() const
{
    if (CKorvanexApp* app = CKorvanexApp::Instance(); app && app->GetMainFrame())
        app->GetMainFrame()->UpdateCommandStates();
}

void CViewAufmass2::CommitPendingEdit()
{
    Grid().CommitOpenEdit();
}

void CViewAufmass2::UpdateData(bool save)
{
    if (save) {
        DDX_CBItemDataShort(true, m_form.m_pGeraetetyp, m_aufmassblatt.GeraeteTyp_ID);
        // Only the masks are taken here; ApplyMesssystematik writes them into the sheet with
        // SetMessType.
        for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
            DDX_CBItemData(true, m_form.m_pMesssystematik[i], m_nMesssystematik[i]);
            DDX_CBItemDataShort(true, m_form.m_pGegenpol[i], Gegenpol(m_aufmassblatt, i));
        }
        m_strOrt = m_form.m_pOrt->text();
        m_strBemerkungen = m_form.m_pBemerkungen->toPlainText();
        m_bPruefOK = m_form.m_pPruefOK->isChecked();
        // A station typed without leaving its edit counts as well.
        OnKillFocusStationVon();
        OnKillFocusStationBis();
        return;
    }
    // The earlier value is restored at the end, so a caller that is already filling keeps
    // m_bFilling set after this returns.
    const bool filling = m_bFilling;
    m_bFilling = true;
    {
        // Blocked so that writing the device id does not run OnSelChangeGeraetetyp, which itself
        // calls UpdateData.
        const QSignalBlocker blockGeraet(m_form.m_pGeraetetyp);
        DDX_CBItemDataShort(false, m_form.m_pGeraetetyp, m_aufmassblatt.GeraeteTyp_ID);
    }
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        const QSignalBlocker blockSystematik(m_form.m_pMesssystematik[i]);
        DDX_CBItemData(false, m_form.m_pMesssystematik[i], m_nMesssystematik[i]);
        DDX_CBItemDataShort(false, m_form.m_pGegenpol[i], Gegenpol(m_aufmassblatt, i));
    }
    if (m_form.m_pOrt->text() != m_strOrt)
        m_form.m_pOrt->setText(m_strOrt);
    if (m_form.m_pBemerkungen->toPlainText() != m_strBemerkungen)
        m_form.m_pBemerkungen->setPlainText(m_strBemerkungen);
    m_form.m_pPruefOK->setChecked(m_bPruefOK);
    m_form.m_pLastcalib->setText(m_geraetetyp.Lastcalib);
    // The stations come from the record, not from the edits: a text that OnKillFocusStationVon or
    // OnKillFocusStationBis refused is replaced here by the stored station.
    const StationNotation notation = Kontext().notation;
    m_form.m_pStationVon->setText(notation.FormatStation(m_aufmassblatt.Station_Anfang));
    m_form.m_pStationBis->setText(notation.FormatStation(m_aufmassblatt.Station_Ende));
    m_bFilling = filling;
}

void CViewAufmass2::FillHeaderControls()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    {
        const QSignalBlocker blockGeraet(m_form.m_pGeraetetyp);
        // Blocked so that refilling and sorting the device list runs no device change; the
        // counter-pole combos need no blocker, since they have no connection.
        CDialogDb0::FillComboGeraetetyp(*m_pDb, m_form.m_pGeraetetyp);
        SortCBByText(m_form.m_pGeraetetyp);
    }
    for (JCComboBox* combo : m_form.m_pGegenpol)
        CDialogDb0::FillComboGegenpol(*m_pDb, combo);
    m_aufmassblatt.GetGeraetetyp(*m_pDb, m_geraetetyp);
    // A new sheet keeps the dates its pickers already show.
    if (!m_bNewAufmassblatt) {
        m_form.m_pDatum->SetDate(CKonvert::LocalDay(m_aufmassblatt.aufgestellt_am));
        // Also behind a calibration text: choosing a device without one shows it.
        m_form.m_pKalibrierung->SetDate(CKonvert::LocalDay(m_aufmassblatt.LastKalDate));
    }
    // Only the members are set; UpdateData(false) brings them into the controls.
    m_strOrt = m_aufmassblatt.Ort;
    m_bPruefOK = m_aufmassblatt.PruefOK;
    m_strBemerkungen = m_aufmassblatt.Bemerkungen;
    m_bFilling = filling;
}

void CViewAufmass2::TakeHeaderFields()
{
    m_aufmassblatt.Ort = m_strOrt;
    m_aufmassblatt.PruefOK = m_bPruefOK;
    m_aufmassblatt.Bemerkungen = m_strBemerkungen;
    if (const std::optional<QDate> datum = DateToStore(*m_form.m_pDatum))
        m_aufmassblatt.aufgestellt_am = LocalMidnight(*datum);
    // The device is read again first, so the calibration check below uses the device the sheet now
    // has.
    m_aufmassblatt.GetGeraetetyp(*m_pDb, m_geraetetyp);
    const std::optional<QDate> kalibrierung = DateToStore(*m_form.m_pKalibrierung);
    // The date is stored only when the device has no calibration text, the same case in which
    // ShowKalibrierung shows and enables the date picker.
    if (kalibrierung && m_geraetetyp.Lastcalib.isEmpty())
        m_aufmassblatt.LastKalDate = LocalMidnight(*kalibrierung);
}

std::optional<QDate> CViewAufmass2::DateToStore(const CDatumEdit& edit) const
{
    // A date the user left alone keeps its stored seconds (a stored 0 stays
    // no date), however often the sheet was stored or printed since; one he
    // typed or picked is the local midnight of the day shown, whatever it
    // equals. A text that is no date is taken as nothing (storing checks the
    // fields first).
    if (!m_bNewAufmassblatt && !edit.WasEdited())
        return std::nullopt;
    // For a new sheet the date shown is taken even when untouched.
    return edit.Date();
}

void CViewAufmass2::FillMesssystematikCombo(int series, bool enabled)
{
    JComboBox* combo = m_form.m_pMesssystematik[static_cast<size_t>(series)];
    // Blocked so that clearing and refilling runs no ApplyMesssystematik.
    const QSignalBlocker block(combo);
    combo->clear();
    combo->setEnabled(enabled);
    for (const Messsystematik& systematik : AufmassSerien(m_bauleistung, m_aufmassblatt).Offered(series))
        combo->AddItem(QString::fromLatin1(systematik.name), systematik.mask);
    // A stored mask the list does not offer leaves the list unselected, and
    // the mask as it is.
    combo->setCurrentIndex(combo->findData(m_nMesssystematik[static_cast<size_t>(series)]));
}

void CViewAufmass2::ApplyMesssystematik()
{
    if (m_bFilling)
        return;
    UpdateData(true);
    for (int i = 0; i < CAufmassblatt::kSeries; ++i)
        m_aufmassblatt.SetMessType(i, static_cast<uint8_t>(m_nMesssystematik[i]));
    // Recalculates every data row: the count is the whole row count, which RecalcRows cuts at the
    // grid's end. With 3 fixed rows and 10 rows, end = min(3 + 10, 10) = 10, so rows 3 to 9 are
    // recalculated.
    RecalcRows(Grid().Model().GetFixedRowCount(), Grid().Model().GetRowCount());
    // The combos are refilled after the new masks are set, since the systematics offered and the
    // choosable series depend on the sheet.
    UpdateCellStates();
    SetModified();
}

void CViewAufmass2::UpdateCellStates()
{
    UpdateHeaderStates();
    CJGridModel& model = Grid().Model();
    // The batch makes the model announce the whole pass over the rows as one change.
    CJGridModel::Batch batch(model);
    const AufmassKontext kontext = Kontext();
    const AufmassZeile zeile(kontext);
    for (int row = model.GetFixedRowCount(); row < model.GetRowCount(); ++row)
        zeile.UpdateRowStates(model, row);
}

void CViewAufmass2::UpdateHeaderStates()
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    const AufmassSerien serien(m_bauleistung, m_aufmassblatt);
    for (int i = 0; i < CAufmassblatt::kSeries; ++i) {
        // A series that cannot be chosen still gets its list filled, only disabled, together with
        // its counter-pole combo.
        const bool enabled = serien.IsChoosable(i);
        FillMesssystematikCombo(i, enabled);
        m_form.m_pGegenpol[i]->setEnabled(enabled);
    }
    // Restored before the header row is written, which reads the systematics now selected in the
    // refilled combos.
    m_bFilling = filling;
    WriteSystematikHeader();
    ShowKalibrierung();
}

void CViewAufmass2::ShowKalibrierung()
{
    // A device with a calibration text shows that text in place of the date picker and disables
    // the picker.
    const bool datum = m_geraetetyp.Lastcalib.isEmpty();
    m_form.m_pKalibrierungStack->setCurrentWidget(datum ? static_cast<QWidget*>(m_form.m_pKalibrierung)
                                                        : m_form.m_pLastcalib);
    m_form.m_pKalibrierung->setEnabled(datum);
    m_form.m_pLastcalib->setText(m_geraetetyp.Lastcalib);
}

void CViewAufmass2::OnSelChangeGeraetetyp()
{
    if (m_bFilling)
        return;
    // The new device id reaches the record through UpdateData(true); once the device is reread,
    // UpdateData(false) shows its calibration text.
    UpdateData(true);
    m_aufmassblatt.GetGeraetetyp(*m_pDb, m_geraetetyp);
    UpdateData(false);
    UpdateCellStates();
}

QString CViewAufmass2::StationAusserhalb(const char* feld, const QLineEdit* edit, float bisher) const
{
    const Eingabezahl gelesen = LeseStation(edit->text(), QString(), m_bauleistung.ProfilNr);
    // A text that is no station gives no refusal here; it is left for the store to check.
    if (!gelesen.Gelesen())
        return QString();
    const StationNotation notation = StationNotation::Of(m_bauleistung);
    return AufmassBereich(m_bauleistung, notation)
        .Ausserhalb(QString::fromUtf8(feld), edit->text(), static_cast<float>(gelesen.wert), bisher);
}

void CViewAufmass2::OnKillFocusStationVon()
{
    // A text that is no station, or a station outside the work item, stays
    // as typed, for the store to refuse.
    const Eingabezahl gelesen = LeseStation(m_form.m_pStationVon->text(), QString(), m_bauleistung.ProfilNr);
    if (!gelesen.Gelesen()
        || !StationAusserhalb(kFeldVon, m_form.m_pStationVon, m_aufmassblatt.Station_Anfang).isEmpty())
        return;
    const StationNotation notation = Kontext().notation;
    // The station is converted to float to fit the record.
    float station = static_cast<float>(gelesen.wert);
    // Accepted stations are raised to the lower bound of the sheet's range: with m_fMinStation
    // 120, a typed 100 that passes the range check is stored and shown as 120.
    if (station < m_fMinStation)
        station = m_fMinStation;
    m_aufmassblatt.Station_Anfang = station;
    m_form.m_pStationVon->setText(notation.FormatStation(station));
}

void CViewAufmass2::OnKillFocusStationBis()
{
    const Eingabezahl gelesen = LeseStation(m_form.m_pStationBis->text(), QString(), m_bauleistung.ProfilNr);
    if (!gelesen.Gelesen()
        || !StationAusserhalb(kFeldBis, m_form.m_pStationBis, m_aufmassblatt.Station_Ende).isEmpty())
        return;
    const StationNotation notation = Kontext().notation;
    float station = static_cast<float>(gelesen.wert);
    // Mirrors the start station: a station above m_fMaxStation is lowered to it.
    if (station > m_fMaxStation)
        station = m_fMaxStation;
    m_aufmassblatt.Station_Ende = station;
    m_form.m_pStationBis->setText(notation.FormatStation(station));
}

bool CViewAufmass2::CheckStationRange()
{
    const std::pair<const char*, QLineEdit*> felder[] = {{kFeldVon, m_form.m_pStationVon},
                                                         {kFeldBis, m_form.m_pStationBis}};
    const float bisher[] = {m_aufmassblatt.Station_Anfang, m_aufmassblatt.Station_Ende};
    // The start is checked before the end, and only the first refusal is shown; the texts are read
    // again instead of the record's stations.
    for (size_t i = 0; i < 2; ++i) {
        const QString meldung = StationAusserhalb(felder[i].first, felder[i].second, bisher[i]);
        if (meldung.isEmpty())
            continue;
        ShowMessage(meldung, MsgIcon::Exclamation);
        felder[i].second->setFocus();
        return false;
    }
    return true;
}

void CViewAufmass2::OnOK()
{
    // Without a database or a fully read sheet nothing is stored, since a partly read sheet would
    // lose its unread data.
    if (!m_pDb || !m_bLoaded) {
        CViewBase::ReturnToMain();
        return;
    }
    if (SaveAufmassblatt())
        CViewBase::ReturnToMain();
}

QString CViewAufmass2::CancelQuestion() const
{
    if (!m_bStoredForPrint)
        return QString::fromUtf8("Das Aufmaßblatt wird verlassen ohne zu speichern.\n"
                                 "Evtl. vorgenommene Änderungen gehen verloren!\n");
    // "Abbrechen" rolls nothing back: the user learns what stays stored.
    QString text = QString::fromUtf8("Das Aufmaßblatt wurde zum Drucken gespeichert und bleibt so gespeichert.");
    if (m_bChangedAfterPrint)
        text += QString::fromUtf8("\nDie Änderungen danach gehen verloren!");
    return text;
}

void CViewAufmass2::OnCancel()
{
    // An unmodified sheet is left at once; when modified, only OK in the question leaves.
    if (m_bModified
        && ShowMessage(CancelQuestion(), MsgIcon::Exclamation, MsgButtons::OkCancel) == MsgAnswer::Cancel)
        return;
    CViewBase::ReturnToMain();
}

void CViewAufmass2::OnSave()
{
    if (SaveAufmassblatt()) {
        // Only a successful store writes the database and clears the modified flags of the grid
        // and the view, along with the print flag; on failure everything stays modified.
        if (CKorvanexApp* app = CKorvanexApp::Instance())
            app->SaveDatabase();
        Grid().Model().SetModified(false);
        m_bModified = false;
        m_bStoredForPrint = false;
    }
    // Runs in both cases and shows the members again, such as the stations in their notation.
    UpdateData(false);
}

void CViewAufmass2::OnPrint(bool preview)
{
    if (!SaveAufmassblatt())
        return;
    // The sheet stays modified ("Speichern" stays on, "Abbrechen" asks); the
    // grid's own flag starts again, so its next edit is a change after this.
    m_bStoredForPrint = true;
    m_bChangedAfterPrint = false;
    // The model sends BecameModified only when it turns modified, so clearing its flag makes the
    // next cell edit reach SetModified again.
    Grid().Model().SetModified(false);
    CKorvanexApp* app = CKorvanexApp::Instance();
    if (!app)
        return;
    ReportJob job(app->Printer(),
                  CDruckAufmassblatt::MakePages(*m_pDb, {m_aufmassblatt.Aufmassblatt_ID}),
                  app->GetDocument()->GetProgramDir(), this);
    if (preview)
        job.Preview();
    else
        job.Print();
}

bool CViewAufmass2::UpdateCommand(CommandId id, CommandState& state)
{
    // True for each command this view handles; false leaves the command to the caller.
    switch (id) {
    case CommandId::Save:
        // A cell being typed in is a change the save takes.
        state.enabled = m_bModified || Grid().HasPendingEdit();
        return true;
    case CommandId::Print:
    case CommandId::PrintPreview:
        // Printing needs a sheet that was fully read, as storing does.
        state.enabled = m_bLoaded;
        return true;
    case CommandId::DruckOhneKopf:
        state.checked = m_pDb && m_pDb->GetOhneKopf();
        return true;
    case CommandId::DruckOhneAGAN:
        state.checked = m_pDb && m_pDb->GetOhneAGAN();
        return true;
    case CommandId::VorgabeStation:
        state.checked = m_bPresetStation;
        state.enabled = m_bPresetStationEnabled;
        return true;
    case CommandId::VorgabeLageZurAchse:
        state.checked = m_bPresetLZA;
        return true;
    default:
        return false;
    }
}

void CViewAufmass2::RunCommand(CommandId id)
{
    switch (id) {
    case CommandId::Save:
        OnSave();
        break;
    case CommandId::Print:
    case CommandId::PrintPreview:
        OnPrint(id == CommandId::PrintPreview);
        break;
    case CommandId::DruckOhneKopf:
        if (m_pDb)
            m_pDb->SetOhneKopf(!m_pDb->GetOhneKopf());
        break;
    case CommandId::DruckOhneAGAN:
        if (m_pDb)
            m_pDb->SetOhneAGAN(!m_pDb->GetOhneAGAN());
        break;
    case CommandId::VorgabeStation:
    case CommandId::VorgabeLageZurAchse:
        if (id == CommandId::VorgabeStation)
            m_bPresetStation = !m_bPresetStation;
        else
            m_bPresetLZA = !m_bPresetLZA;
        // The header is shown again with what the user has typed so far.
        if (m_pDb) {
            // The order matters: typing goes into the members, then into the record, so
            // FillHeaderControls, which reads the members back from the record, does not drop it.
            UpdateData(true);
            TakeHeaderFields();
            FillHeaderControls();
            UpdateData(false);
        }
        break;
    default:
        break;
    }
}

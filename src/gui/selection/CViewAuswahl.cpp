/*
 * The selection view keeps the current project, work item and sheet as ids in CDb
 * (m_nBaumassnahmeID, m_nBauleistungID, m_nAufmassblattID) and shows them in the project list, the
 * work-item combo and the sheet list. RefreshLists first checks the project id against the list,
 * then fills the combo, which settles the work-item id, and then the sheet list, which depends on
 * that id. Whenever a selection changes, the ids below it are reset to -1 before the refill.
 * m_bFilling keeps filling the project list from triggering its own selection handler. Dialogs,
 * deletes and imports change the database and are then followed by a refill.
 */
#include "gui/selection/CViewAuswahl.h"

#include "gui/app/CKorvanexApp.h"
#include "gui/app/CMainFrame.h"
#include "gui/app/CWaitCursor.h"
#include "gui/controls/CListAufmassblaetter.h"
#include "gui/controls/FormScrollArea.h"
#include "gui/controls/JComboBox.h"
#include "gui/controls/ListBM.h"
#include "core/db/CDb.h"
#include "core/db/CDbTransaction.h"
#include "core/db/lists/AuswahlRows.h"
#include "core/db/lists/RecordListRows.h"
#include "core/db/tables/CTable_Aufmassblatt.h"
#include "gui/workitem/CDialogBauleistung.h"
#include "gui/dialogs/CDialogBaumassnahme.h"
#include "gui/exchange/ArchivCommands.h"
#include "gui/exchange/ImportNivellement.h"
#include "core/model/CAufmassblatt.h"
#include "core/model/CBaumassnahme.h"
#include "core/platform/MessageBox.h"

#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <vector>

namespace {

// Only Yes counts as consent; No and Cancel both keep the record.
bool AskDelete(const QString& question)
{
    return ShowMessage(question, MsgIcon::Question, MsgButtons::YesNoCancel) == MsgAnswer::Yes;
}

// The row of a record list that shows the id; -1 when none does.
int RowOf(const CRecordList& list, int id)
{
    // A linear scan that returns the first row whose item data equals the id.
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemData(row) == id)
            return row;
    return -1;
}

} // namespace

CViewAuswahl::CViewAuswahl(QWidget* parent)
    : CViewBase(parent)
    , m_form(new QWidget)
{
    setObjectName(QStringLiteral("viewAuswahl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The form's layout gives its designed size, in the font it is shown in.
    layout->addWidget(new FormScrollArea(m_form.m_pForm, QSize(), this));

    // Filling the project list changes its selection; without the m_bFilling guard the handler
    // would change the current ids in the middle of a fill.
    connect(m_form.m_pListBM->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_bFilling)
            OnItemChangedListBM();
    });
    // activated comes only from the user, so the setCurrentIndex call in FillBauleistungCombo does
    // not call back into this handler.
    connect(m_form.m_pComboBauleistung, &QComboBox::activated, this, &CViewAuswahl::OnSelChangeBauleistung);
    connect(m_form.m_pListAufmassblaetter, &CRecordList::RowActivated, this, &CViewAuswahl::OnEditAufmassblatt);
    connect(m_form.m_pLoeschenBaumassnahme, &QPushButton::clicked, this, &CViewAuswahl::OnDeleteBaumassnahme);
    connect(m_form.m_pAuswertung, &QPushButton::clicked, this, &CViewAuswahl::OnAuswertung);
    connect(m_form.m_pLoeschenBauleistung, &QPushButton::clicked, this, &CViewAuswahl::OnDeleteBauleistung);
    connect(m_form.m_pNeuAufmassblatt, &QPushButton::clicked, this, &CViewAuswahl::OnNewAufmassblatt);
    connect(m_form.m_pBearbeitenAufmassblatt, &QPushButton::clicked, this, &CViewAuswahl::OnEditAufmassblatt);
    connect(m_form.m_pLoeschenAufmassblatt, &QPushButton::clicked, this, &CViewAuswahl::OnDeleteAufmassblatt);

    connect(m_form.m_pAlleAusdrucken, &QPushButton::clicked, this, &CViewAuswahl::OnPrintAll);
    connect(m_form.m_pListBM, &CRecordList::RowActivated, this, &CViewAuswahl::OnEditBaumassnahme);
    connect(m_form.m_pNeuBaumassnahme, &QPushButton::clicked, this, &CViewAuswahl::OnNewBaumassnahme);
    connect(m_form.m_pBearbeitenBaumassnahme, &QPushButton::clicked, this, &CViewAuswahl::OnEditBaumassnahme);
    connect(m_form.m_pNeuBauleistung, &QPushButton::clicked, this, &CViewAuswahl::OnNewBauleistung);
    connect(m_form.m_pBearbeitenBauleistung, &QPushButton::clicked, this, &CViewAuswahl::OnEditBauleistung);
}

QSize CViewAuswahl::sizeHint() const
{
    return m_form.DesignedSize();
}

void CViewAuswahl::OnInitialUpdate()
{
    // Without an application instance, the view stays without a database.
    if (CKorvanexApp* app = CKorvanexApp::Instance())
        InitialUpdate(*app->GetDb());
}

void CViewAuswahl::InitialUpdate(CDb& db)
{
    // m_pDb must be set before the fills, which dereference it. The project list is filled before
    // RefreshLists, which looks the current project up among its rows.
    m_pDb = &db;
    FillProjectList();
    RefreshLists();
    window()->setWindowTitle(FormatWindowTitle(QStringLiteral("Auswahl")));
}

void CViewAuswahl::OnShowView()
{
    Reload();
    // Back from a sheet or the evaluation: the keys work in the sheet list.
    m_form.m_pListAufmassblaetter->setFocus(Qt::OtherFocusReason);
}

void CViewAuswahl::Reload()
{
    // Repaints of the three lists are held off while they are refilled and allowed again
    // afterwards. The project list itself is not refilled here.
    ShowLists(false);
    window()->setWindowTitle(FormatWindowTitle(QStringLiteral("Auswahl")));
    RefreshLists();
    ShowLists(true);
}

void CViewAuswahl::ShowLists(bool show)
{
    for (QWidget* list : std::initializer_list<QWidget*>{m_form.m_pListBM, m_form.m_pComboBauleistung,
                                                          m_form.m_pListAufmassblaetter})
        list->setUpdatesEnabled(show);
}

void CViewAuswahl::FillProjectList()
{
    // The rollback sets m_bFilling for this scope and restores its previous value on exit, also if
    // Fill throws.
    const QScopedValueRollback filling(m_bFilling, true);
    m_form.m_pListBM->Fill(*m_pDb);
}

void CViewAuswahl::RefreshLists()
{
    // Before InitialUpdate there is no database, and nothing is shown.
    if (!m_pDb)
        return;
    // A project that is gone (deleted, or replaced by an import) is no
    // longer the current one, nor anything of it.
    if (m_pDb->m_nBaumassnahmeID >= 0 && RowOf(*m_form.m_pListBM, m_pDb->m_nBaumassnahmeID) < 0) {
        m_pDb->m_nBaumassnahmeID = -1;
        m_pDb->m_nBauleistungID = -1;
        m_pDb->m_nAufmassblattID = -1;
    }
    // The text is only stored here; FillBauleistungCombo shows it through ShowInfoTexts.
    m_strInfoBaumassnahme = ProjektInfo();
    FillBauleistungCombo();
    FillAufmassblattList();
    UpdateCommandStates();
}

QString CViewAuswahl::ProjektInfo() const
{
    // Empty when no project is current or when the record cannot be read.
    if (m_pDb->m_nBaumassnahmeID < 0)
        return {};
    CBaumassnahme projekt;
    projekt.Baumassnahme_ID = m_pDb->m_nBaumassnahmeID;
    return m_pDb->GetBaumassnahme(projekt)
               ? BaumassnahmeInfoText(projekt.m_strAG1, projekt.m_strAN1, projekt.Bemerkungen)
               : QString();
}

void CViewAuswahl::FillBauleistungCombo()
{
    const QScopedValueRollback filling(m_bFilling, true);
    JComboBox* combo = m_form.m_pComboBauleistung;
    m_strInfoBauleistung.clear();
    m_bNivellement = false;
    combo->clear();
    std::vector<BauleistungEntry> entries;
    // For example, entries with ids 7, 9 and 12 and a current id of 9 give index 1. A current id
    // of 5 is not among them, so index 0 is chosen, the work-item id becomes 7 and the sheet id
    // -1. No entries give -1 for both and leave the combo empty.
    if (m_pDb->m_nBaumassnahmeID >= 0) {
        try {
            entries = ReadBauleistungEntries(*m_pDb, m_pDb->m_nBaumassnahmeID);
        } catch (const DaoException& error) {
            // After a read error the entries stay empty, so the project is shown as having no work
            // items.
            ShowDaoError(error);
        }
    }
    int current = -1;
    for (const BauleistungEntry& entry : entries) {
        const int index = combo->AddItem(entry.text, entry.id);
        if (entry.id == m_pDb->m_nBauleistungID)
            current = index;
    }
    // Without the current work item among the project's, its first one is
    // current, with its info, and no sheet.
    if (current < 0) {
        m_pDb->m_nAufmassblattID = -1;
        if (!entries.empty())
            current = 0;
    }
    m_pDb->m_nBauleistungID = current < 0 ? -1 : entries[static_cast<size_t>(current)].id;
    if (current >= 0) {
        const BauleistungEntry& entry = entries[static_cast<size_t>(current)];
        m_strInfoBauleistung = entry.info;
        // This flag, together with a current entry, enables the ImportNivellement command.
        m_bNivellement = IsNivellementScheme(entry.lzaText);
    }
    // With an index of -1 the combo shows no entry.
    combo->setCurrentIndex(current);
    ShowInfoTexts();
}

void CViewAuswahl::FillAufmassblattList()
{
    CListAufmassblaetter* list = m_form.m_pListAufmassblaetter;
    list->DeleteAll();
    // A current work item of -1 fills nothing and calls ClearObjekte instead.
    if (m_pDb->m_nBauleistungID >= 0)
        list->Fill(*m_pDb, m_pDb->m_nBauleistungID);
    else
        m_pDb->ClearObjekte();
    // OnAuswertung queries for measurements only when this count is nonzero.
    m_nAnzahlAufmassblaetter = list->GetItemCount();
    const int row = RowOf(*list, m_pDb->m_nAufmassblattID);
    // A sheet id that is not among the rows is dropped, and SelectItem then receives -1.
    if (row < 0)
        m_pDb->m_nAufmassblattID = -1;
    list->SelectItem(row);
}

void CViewAuswahl::ShowInfoTexts()
{
    // The text is taken by value, so replacing the CRLF line ends does not change the stored
    // member strings.
    const auto show = [](QPlainTextEdit* edit, QString text) {
        edit->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    };
    show(m_form.m_pInfoBaumassnahme, m_strInfoBaumassnahme);
    show(m_form.m_pInfoBauleistung, m_strInfoBauleistung);
}

void CViewAuswahl::UpdateCommandStates()
{
    // Does nothing when there is no application or no main frame yet.
    if (CKorvanexApp* app = CKorvanexApp::Instance(); app && app->GetMainFrame())
        app->GetMainFrame()->UpdateCommandStates();
}

void CViewAuswahl::SwitchView(int viewType, const QString& title)
{
    if (CKorvanexApp* app = CKorvanexApp::Instance())
        app->SwitchView(viewType, FormatWindowTitle(title));
}

void CViewAuswahl::OnItemChangedListBM()
{
    const int id = m_form.m_pListBM->GetSelectedId();
    // Selecting the project that is already current keeps its work item and sheet. A new project
    // resets both ids first, so FillBauleistungCombo picks its first work item.
    if (id >= 0 && id != m_pDb->m_nBaumassnahmeID) {
        m_pDb->m_nBaumassnahmeID = id;
        m_strInfoBaumassnahme = ProjektInfo();
        m_pDb->m_nBauleistungID = -1;
        m_pDb->m_nAufmassblattID = -1;
        FillBauleistungCombo();
        FillAufmassblattList();
        m_pDb->m_bModified = true;
        ShowInfoTexts();
    }
    // Export follows the selected row.
    UpdateCommandStates();
}

void CViewAuswahl::OnSelChangeBauleistung(int index)
{
    const int id = m_form.m_pComboBauleistung->itemData(index).toInt();
    // Choosing the current entry again changes nothing. Otherwise the combo is refilled so that
    // the info text and m_bNivellement follow the new work item, which is among the entries and
    // stays selected.
    if (index >= 0 && id != m_pDb->m_nBauleistungID) {
        m_pDb->m_nBauleistungID = id;
        m_pDb->m_nAufmassblattID = -1;
        FillBauleistungCombo();
        FillAufmassblattList();
        m_pDb->m_bModified = true;
    }
    UpdateCommandStates();
}

void CViewAuswahl::OnNewBaumassnahme()
{
    if (!m_pDb)
        return;
    CDialogBaumassnahme dialog(*m_pDb, QString::fromUtf8("Neue Baumaßnahme"), -1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog has made the new project the current one.
    m_pDb->m_nBauleistungID = -1;
    m_pDb->m_nAufmassblattID = -1;
    const CWaitCursor wait;
    FillProjectList();
    RefreshLists();
}

void CViewAuswahl::OnEditBaumassnahme()
{
    const int id = m_form.m_pListBM->GetSelectedId();
    if (!m_pDb || id < 0)
        return;
    CDialogBaumassnahme dialog(*m_pDb, QString::fromUtf8("Baumaßnahme bearbeiten"), id, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CWaitCursor wait;
    FillProjectList();
    RefreshLists();
}

void CViewAuswahl::OnDeleteBaumassnahme()
{
    const int id = m_form.m_pListBM->GetSelectedId();
    if (!m_pDb || id < 0 || !AskDelete(QStringLiteral("Soll die Baumaßnahme wirklich gelöscht werden?")))
        return;
    const CWaitCursor wait;
    // The ids are reset only when the delete reports success; the lists are refilled either way,
    // so they show what the database now holds.
    if (m_pDb->DeleteBaumassnahme(id)) {
        m_pDb->m_nBaumassnahmeID = -1;
        m_pDb->m_nBauleistungID = -1;
        m_pDb->m_nAufmassblattID = -1;
    }
    FillProjectList();
    RefreshLists();
}

void CViewAuswahl::OnNewBauleistung()
{
    // A work item needs a selected project.
    if (!m_pDb || m_form.m_pListBM->GetSelectedId() < 0)
        return;
    CDialogBauleistung dialog(*m_pDb, QStringLiteral("Neue Bauleistung"), -1, GemesseneSchichten{}, this);
    const bool ok = dialog.exec() == QDialog::Accepted;
    // The dialog has made the new work item the current one.
    if (ok)
        m_pDb->m_nAufmassblattID = -1;
    AfterBauleistungDialog(ok && dialog.IsDruckvorschau());
}

void CViewAuswahl::OnEditBauleistung()
{
    JComboBox* combo = m_form.m_pComboBauleistung;
    if (!m_pDb || combo->currentIndex() < 0)
        return;
    const MeasuredLayers& layers = m_form.m_pListAufmassblaetter->GetMeasuredLayers();
    // The measured layers of the sheet list are passed in the order DS, BS, TS2, TS1, FS.
    const GemesseneSchichten gemessen{layers.DS, layers.BS, layers.TS2, layers.TS1, layers.FS};
    CDialogBauleistung dialog(*m_pDb, QStringLiteral("Bauleistung bearbeiten"), combo->GetCurSelData(), gemessen,
                              this);
    const bool ok = dialog.exec() == QDialog::Accepted;
    AfterBauleistungDialog(ok && dialog.IsDruckvorschau());
}

void CViewAuswahl::AfterBauleistungDialog(bool druckvorschau)
{
    // Also after Cancel: a device-file import in the dialog has stored the
    // work item, and the dialog has dropped CDb's objects, which a refill
    // reads again.
    {
        // The block ends the wait cursor before any print preview starts.
        const CWaitCursor wait;
        RefreshLists();
    }
    if (druckvorschau)
        OnFilePrintPreview();
}

void CViewAuswahl::OnDeleteBauleistung()
{
    JComboBox* combo = m_form.m_pComboBauleistung;
    if (!m_pDb || combo->currentIndex() < 0
        || !AskDelete(QStringLiteral("Soll die Bauleistung wirklich gelöscht werden?")))
        return;
    const CWaitCursor wait;
    if (m_pDb->DeleteBauleistung(combo->GetCurSelData())) {
        m_pDb->m_nBauleistungID = -1;
        m_pDb->m_nAufmassblattID = -1;
    }
    RefreshLists();
}

void CViewAuswahl::OnNewAufmassblatt()
{
    if (!m_pDb || m_form.m_pComboBauleistung->currentIndex() < 0)
        return;
    // A sheet id of -1 makes the sheet view start a new sheet.
    m_pDb->m_nAufmassblattID = -1;
    SwitchView(ViewType::Aufmass, QStringLiteral("neues Aufmaßblatt"));
}

void CViewAuswahl::OnEditAufmassblatt()
{
    OpenAufmassblatt(ViewType::Aufmass);
}

void CViewAuswahl::OpenAufmassblatt(int viewType)
{
    if (!m_pDb)
        return;
    // The selected id is stored even when it is -1; the view is switched only for a real sheet.
    m_pDb->m_nAufmassblattID = m_form.m_pListAufmassblaetter->GetSelectedId();
    if (m_pDb->m_nAufmassblattID >= 0)
        SwitchView(viewType, QStringLiteral("Aufmaßblatt bearbeiten"));
}

void CViewAuswahl::OnDeleteAufmassblatt()
{
    if (!m_pDb)
        return;
    m_pDb->m_nAufmassblattID = m_form.m_pListAufmassblaetter->GetSelectedId();
    CAufmassblatt blatt;
    blatt.Aufmassblatt_ID = m_pDb->m_nAufmassblattID;
    // The sheet is read before asking, because its Bauleistung_ID and LfdNr are needed for
    // renumbering after the delete.
    if (blatt.Aufmassblatt_ID < 0 || !m_pDb->GetAufmassblatt(blatt)
        || !AskDelete(QStringLiteral("Soll das Aufmaßblatt wirklich gelöscht werden?")))
        return;
    const CWaitCursor wait;
    if (DeleteAufmassblattData(blatt))
        m_pDb->m_nAufmassblattID = -1;
    RefreshLists();
}

bool CViewAuswahl::DeleteAufmassblattData(const CAufmassblatt& blatt)
{
    // The delete and the renumbering run in one RunInTransaction call; the && skips the
    // renumbering when the delete fails, and the lambda then returns false.
    return RunInTransaction(*m_pDb, [&] {
        return m_pDb->DeleteAufmassblatt(blatt.Aufmassblatt_ID)
               && RenumberAufmassblaetter(blatt.Bauleistung_ID, blatt.LfdNr);
    });
}

bool CViewAuswahl::RenumberAufmassblaetter(int32_t bauleistungId, int lfdNr)
{
    // For example, sheets numbered 1 to 5 where 3 is deleted: sheets 4 and 5 become 3 and 4. The
    // ids are collected first, and the block closes the recordset before any update.
    std::vector<int32_t> later;
    {
        CTable_Aufmassblatt rs(m_pDb->m_db);
        rs.OpenDynaset("Bauleistung_ID = ? AND LfdNr > ?", {bauleistungId, lfdNr}, "LfdNr");
        for (; !rs.IsEOF(); rs.MoveNext())
            later.push_back(rs.m_Row.Aufmassblatt_ID);
    }
    for (const int32_t id : later) {
        CAufmassblatt blatt;
        blatt.Aufmassblatt_ID = id;
        if (!m_pDb->GetAufmassblatt(blatt))
            return false;
        --blatt.LfdNr;
        // The first failed read or update ends the loop with false; later sheets keep their
        // numbers.
        if (!m_pDb->UpdateAufmassblatt(blatt, false))
            return false;
    }
    return true;
}

void CViewAuswahl::OnAuswertung()
{
    const int32_t bauleistungId = m_pDb->m_nBauleistungID;
    bool hatMesspunkte = false;
    // Without sheets the range query is skipped and hatMesspunkte stays false.
    if (m_nAnzahlAufmassblaetter != 0) {
        float lowest = 0.0f;
        float highest = 0.0f;
        if (!m_pDb->GetMesspunktStationRange(bauleistungId, hatMesspunkte, lowest, highest))
            return; // the database's failure is already reported
    }
    if (hatMesspunkte) {
        SwitchView(ViewType::Auswertung, QStringLiteral("Auswertung"));
        return;
    }
    // A chosen work item without measurements would show an empty
    // evaluation; say why nothing happens instead.
    if (bauleistungId >= 0)
        ShowMessage(QString::fromUtf8("Zu dieser Bauleistung gibt es noch keine Messwerte.\n"
                                      "Legen Sie zuerst ein Aufmaßblatt an oder importieren Sie Messwerte;\n"
                                      "dann kann sie ausgewertet werden."),
                    MsgIcon::Exclamation);
}

bool CViewAuswahl::UpdateCommand(CommandId id, CommandState& state)
{
    switch (id) {
    // "Auswertung anzeigen" is always offered and acts only with sheets.
    case CommandId::ShowAuswertung:
    // These commands are handled here, and their state is left as the caller set it.
    case CommandId::ImportBaumassnahme:
    case CommandId::Print:
    case CommandId::PrintPreview:
        return true;
    case CommandId::ExportBaumassnahme:
        state.enabled = m_form.m_pListBM->GetSelectedId() >= 0;
        return true;
    case CommandId::ImportNivellement:
        // Enabled only with a current work item whose scheme IsNivellementScheme accepts.
        state.enabled = m_form.m_pComboBauleistung->currentIndex() >= 0 && m_bNivellement;
        return true;
    // false leaves the command to other handlers.
    default:
        return false;
    }
}

void CViewAuswahl::RunCommand(CommandId id)
{
    switch (id) {
    case CommandId::ShowAuswertung:
        OnAuswertung();
        break;
    case CommandId::ExportBaumassnahme:
        OnExportBaumassnahme();
        break;
    case CommandId::ImportBaumassnahme:
        OnImportBaumassnahme();
        break;
    case CommandId::ImportNivellement:
        OnImportNivellement();
        break;
    case CommandId::Print:
        RunPrintJob(false);
        break;
    case CommandId::PrintPreview:
        RunPrintJob(true);
        break;
    default:
        break;
    }
}

void CViewAuswahl::OnExportBaumassnahme()
{
    const int id = m_form.m_pListBM->GetSelectedId();
    if (m_pDb && id >= 0)
        ExportBaumassnahme(*m_pDb, id);
}

void CViewAuswahl::OnImportBaumassnahme()
{
    if (!m_pDb)
        return;
    // The imported project becomes the current one, so the user sees what
    // arrived: it is selected, with its first work item and that one's
    // sheets.
    if (const int32_t id = ImportBaumassnahme(*m_pDb); id >= 0) {
        m_pDb->m_nBaumassnahmeID = id;
        m_pDb->m_nBauleistungID = -1;
        m_pDb->m_nAufmassblattID = -1;
    }
    // Whatever the import did: a project it replaced is gone.
    const CWaitCursor wait;
    FillProjectList();
    RefreshLists();
}

void CViewAuswahl::OnImportNivellement()
{
    const int id = m_form.m_pComboBauleistung->GetCurSelData();
    if (!m_pDb || id < 0)
        return;
    // Only the sheet list is refilled afterwards; the combo and its info text stay as they were.
    ImportNivellement(*m_pDb, id, this);
    const CWaitCursor wait;
    FillAufmassblattList();
}

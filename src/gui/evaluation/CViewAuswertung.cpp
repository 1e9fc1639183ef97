/*
 * Holds one work item's evaluation, compensation and logos and hands them to the display widget.
 * OnShowView reloads through LoadAndEvaluate, which computes the evaluation before the
 * compensation built on its means; range commands recompute only the compensation and redisplay.
 * UpdateCommand enables the data commands while m_bGeladen is set and the settings commands
 * whenever there is a database. The compensation and deduction commands loop between their dialog
 * and a preview until it is cancelled, closed without a preview, or printed from.
 */
#include "gui/evaluation/CViewAuswertung.h"

#include "gui/app/CKorvanexApp.h"
#include "core/db/CDb.h"
#include "gui/workitem/CDialogAbrBereich.h"
#include "gui/evaluation/AuswertungBefehle.h"
#include "gui/evaluation/CAuswertungAnzeige.h"
#include "reports/CDruckAbzug.h"
#include "reports/CDruckAusgleich.h"
#include "reports/CDruckAuswertung.h"

#include <QVBoxLayout>

namespace {

// Marking tints: a level is a lighter tint the higher it is. A step is 10;
// the stronger end stops at 50, the paler at 250.
constexpr int kTonSchritt = 10;
// With levels on a step of 10, 60 goes to 50 and 50 stays; 240 goes to 250 and 250 stays.
constexpr int kKraeftigerUeber = 54;
constexpr int kBlasserBis = 245;

// A preview ended by printing from it; anything else leaves the user where
// the preview was opened from.
bool Gedruckt(ReportOutcome outcome)
{
    return outcome == ReportOutcome::Printed || outcome == ReportOutcome::PrintedFromPreview;
}

} // namespace

CViewAuswertung::CViewAuswertung(QWidget* parent)
    : CViewBase(parent)
    , m_pAnzeige(new CAuswertungAnzeige(this))
{
    setObjectName(QStringLiteral("view3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pAnzeige);
    // Focus given to the view goes to the display.
    setFocusProxy(m_pAnzeige);
}

void CViewAuswertung::OnInitialUpdate()
{
    // Without an application instance the view keeps no database, and the commands that need one
    // stay disabled.
    if (CKorvanexApp* app = CKorvanexApp::Instance())
        InitialUpdate(*app->GetDb(), &app->Printer(), app->GetDocument()->GetProgramDir());
}

void CViewAuswertung::InitialUpdate(CDb& db, QPrinter* printer, const QString& programmOrdner)
{
    m_pDb = &db;
    m_pPrinter = printer;
    m_strProgrammOrdner = programmOrdner;
}

void CViewAuswertung::OnShowView()
{
    LoadAndEvaluate();
    m_pAnzeige->setFocus();
}

bool CViewAuswertung::LoadAndEvaluate()
{
    CBauleistung bauleistung;
    if (m_pDb)
        bauleistung.Bauleistung_ID = m_pDb->m_nBauleistungID;
    // A missing database or unreadable work item empties the view, which clears m_bGeladen and
    // disables the data commands.
    if (!m_pDb || !m_pDb->GetBauleistung(bauleistung)) {
        Leeren();
        return false;
    }
    m_Bauleistung = bauleistung;
    // Calculate evaluates all rows, so the billing-range flag is cleared with it.
    m_bAbrBereich = false;
    m_Auswertung.Calculate(*m_pDb);
    // Runs after Calculate because the compensation is built from the evaluation's means.
    m_Auswertung.ComputeAusgleich(m_Ausgleich);
    // Reset first, so a deduction record of the previous work item does not stay when none is
    // read.
    m_Auswertung.m_Abzug = CAbzugsberechnung();
    m_Auswertung.m_Abzug.Bauleistung_ID = bauleistung.Bauleistung_ID;
    m_pDb->GetAbzugsberechnung(m_Auswertung.m_Abzug);
    // Logos are read from the program folder on every load.
    m_Logos = ReportLogos::Load(m_strProgrammOrdner);
    m_bGeladen = true;
    m_pAnzeige->Zeige(*m_pDb, m_Auswertung, m_Logos);
    return true;
}

void CViewAuswertung::Leeren()
{
    m_pAnzeige->Leeren();
    m_Auswertung = CAuswertung();
    m_Bauleistung = CBauleistung();
    m_Ausgleich.Reset();
    m_bGeladen = false;
    m_bAbrBereich = false;
}

void CViewAuswertung::Aktualisieren()
{
    m_pAnzeige->TexteGeaendert();
}

bool CViewAuswertung::UpdateCommand(CommandId id, CommandState& state)
{
    switch (id) {
    case CommandId::ShowAuswertung:
        // The toolbar button shows where the user is; it leads back.
        state.checked = true;
        return true;
    // These work on the loaded evaluation, so they are disabled while the view is empty.
    case CommandId::InsertBemerkungen:
    case CommandId::InsertOrtDatum:
    case CommandId::Ausgleichsberechnung:
    case CommandId::Abzugsberechnung:
    case CommandId::ExcelTextdatei:
    case CommandId::Zwischenablage:
    case CommandId::Print:
    case CommandId::PrintPreview:
        state.enabled = m_bGeladen;
        return true;
    case CommandId::BereichGesamt:
        state.enabled = m_bGeladen;
        // Checked only when loaded and no billing range is chosen, so an empty view checks neither
        // range.
        state.checked = m_bGeladen && !m_bAbrBereich;
        return true;
    case CommandId::BereichAbrechnungsbereich:
        state.enabled = m_bGeladen;
        state.checked = m_bAbrBereich;
        return true;
    case CommandId::DruckOhneAufgestelltAN:
        state.enabled = m_pDb != nullptr;
        state.checked = m_pDb && m_pDb->m_Standard.Ausw_AN;
        return true;
    case CommandId::DruckOhneGeprueftAG:
        state.enabled = m_pDb != nullptr;
        state.checked = m_pDb && m_pDb->m_Standard.Ausw_AG;
        return true;
    case CommandId::ProblemwerteMarkieren:
        state.enabled = m_pDb != nullptr;
        state.checked = m_pDb && m_pDb->m_bMarkProblemwerte;
        return true;
    case CommandId::ProblemwerteUmschalten:
    case CommandId::MarkierungKraeftiger:
    // Alt and "-" makes the tints paler here; the value-list editor the
    // same key opens elsewhere is not reached from this view.
    case CommandId::EditLageZurAchse:
        state.enabled = m_pDb != nullptr;
        return true;
    // Other commands are left to the caller.
    default:
        return false;
    }
}

void CViewAuswertung::RunCommand(CommandId id)
{
    switch (id) {
    case CommandId::ShowAuswertung:
        // Leaves the view; no refresh follows.
        ReturnToMain();
        return;
    case CommandId::InsertBemerkungen:
        RunBemerkungen(this, *m_pDb, m_Auswertung);
        break;
    case CommandId::InsertOrtDatum:
        RunOrtDatum(this, *m_pDb, m_Bauleistung, m_Auswertung);
        break;
    case CommandId::BereichGesamt:
        OnGesamterBereich();
        break;
    case CommandId::BereichAbrechnungsbereich:
        OnAbrechnungsbereich();
        break;
    case CommandId::Ausgleichsberechnung:
        OnAusgleichsberechnung();
        break;
    case CommandId::Abzugsberechnung:
        OnAbzugsberechnung();
        break;
    case CommandId::DruckOhneAufgestelltAN:
        m_pDb->m_Standard.Ausw_AN = !m_pDb->m_Standard.Ausw_AN;
        break;
    case CommandId::DruckOhneGeprueftAG:
        m_pDb->m_Standard.Ausw_AG = !m_pDb->m_Standard.Ausw_AG;
        break;
    // Both commands flip the same marking flag.
    case CommandId::ProblemwerteMarkieren:
    case CommandId::ProblemwerteUmschalten:
        m_pDb->m_bMarkProblemwerte = !m_pDb->m_bMarkProblemwerte;
        break;
    case CommandId::MarkierungKraeftiger:
        OnMarkierungKraeftiger();
        break;
    case CommandId::EditLageZurAchse:
        OnMarkierungBlasser();
        break;
    // Export and print change nothing shown, so they return before the refresh.
    case CommandId::ExcelTextdatei:
        ExportCsv(m_Auswertung);
        return;
    case CommandId::Zwischenablage:
        CopyToClipboard(m_Auswertung);
        return;
    case CommandId::Print:
        Drucken(false);
        return;
    case CommandId::PrintPreview:
        Drucken(true);
        return;
    default:
        return;
    }
    // Runs for every command that breaks out of the switch, after settings or dialogs that may
    // change what is shown.
    Aktualisieren();
}

void CViewAuswertung::OnGesamterBereich()
{
    // -1 drops any chosen billing range; the selection then spans row 0 to the last row.
    m_Auswertung.m_nAbrBerID = -1;
    m_Auswertung.SelectRange(0, m_Auswertung.GetRowCount() - 1);
    // Recomputes and redisplays only when leaving a billing range; choosing the whole range again
    // while already on it does nothing more.
    if (m_bAbrBereich)
        BereichGewechselt();
    m_bAbrBereich = false;
}

void CViewAuswertung::BereichGewechselt()
{
    // The billing thicknesses, and the compensation and deduction built on
    // them, are those of the range now evaluated: its means, not those of
    // the range shown before.
    m_Auswertung.ComputeAusgleich(m_Ausgleich);
    m_pAnzeige->Zeige(*m_pDb, m_Auswertung, m_Logos);
}

void CViewAuswertung::OnAbrechnungsbereich()
{
    CDialogAbrBereich dialog(*m_pDb, m_Auswertung, this);
    // A cancelled range dialog leaves the range and flag as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_bAbrBereich = true;
    BereichGewechselt();
}

void CViewAuswertung::OnMarkierungKraeftiger()
{
    // Does nothing while marking is off.
    if (m_pDb->m_bMarkProblemwerte && m_pDb->m_nMarkColorLevel > kKraeftigerUeber)
        m_pDb->m_nMarkColorLevel -= kTonSchritt;
}

void CViewAuswertung::OnMarkierungBlasser()
{
    if (m_pDb->m_bMarkProblemwerte && m_pDb->m_nMarkColorLevel <= kBlasserBis)
        m_pDb->m_nMarkColorLevel += kTonSchritt;
}

// The compensation dialog; its "Druckvorschau" shows the billing-thickness
// sheet, and a preview closed without printing brings the dialog back.
void CViewAuswertung::OnAusgleichsberechnung()
{
    for (;;) {
        const DialogErgebnis ergebnis = RunAusgleich(this, *m_pDb, m_Bauleistung, m_Auswertung, m_Ausgleich);
        // The display is refreshed after every round, including a cancelled one.
        Aktualisieren();
        if (!ergebnis.m_bOk || !ergebnis.m_bVorschau)
            return;
        // Without a printer RunReport returns cancelled, so the dialog comes back.
        if (Gedruckt(RunReport(DruckSeiten(DruckModus::Ausgleich), true)))
            return;
    }
}

// The deduction wizard; its "Druckvorschau" shows the deduction sheets, and
// a preview closed without printing brings the wizard back on its result
// page.
void CViewAuswertung::OnAbzugsberechnung()
{
    bool zumErgebnis = false;
    for (;;) {
        const DialogErgebnis ergebnis =
            RunAbzug(this, *m_pDb, m_Bauleistung, m_Auswertung, m_Ausgleich, zumErgebnis);
        Aktualisieren();
        if (!ergebnis.m_bOk || !ergebnis.m_bVorschau)
            return;
        if (Gedruckt(RunReport(DruckSeiten(DruckModus::Abzug), true)))
            return;
        // Later rounds reopen the wizard on its result page.
        zumErgebnis = true;
    }
}

void CViewAuswertung::Drucken(bool vorschau)
{
    RunReport(DruckSeiten(DruckModus::Auswertung), vorschau);
}

ReportPages CViewAuswertung::DruckSeiten(DruckModus modus)
{
    switch (modus) {
    case DruckModus::Ausgleich:
        return CDruckAusgleich::MakePages(*m_pDb, m_Auswertung, m_Ausgleich);
    case DruckModus::Abzug:
        return CDruckAbzug::MakePages(*m_pDb, m_Auswertung);
    case DruckModus::Auswertung:
        // Breaks to the shared return, so this mode builds the evaluation pages.
        break;
    }
    return CDruckAuswertung::MakePages(*m_pDb, m_Auswertung);
}

ReportOutcome CViewAuswertung::RunReport(ReportPages pages, bool vorschau)
{
    // Without a printer nothing is shown or printed, and the outcome is cancelled.
    if (!m_pPrinter)
        return ReportOutcome::Cancelled;
    ReportJob job(*m_pPrinter, std::move(pages), m_strProgrammOrdner, this);
    // The job uses the view's printer and program folder; a preview may still end in printing.
    return vorschau ? job.Preview() : job.Print();
}

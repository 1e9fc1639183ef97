#pragma once
// The selection view, the program's first view: the user picks a project,
// one of its work items and a measurement sheet, which become CDb's current
// selection that every other view and dialog works on; creates, opens and
// deletes them, starts the evaluation and prints the work item's data sheet.
//
// Only the user's choices (a project row clicked or reached by the arrow
// keys, a work item chosen in the combo box) change the current project or
// work item and mark the database modified; filling the controls never
// does. The current ids always name rows that exist and belong together: a
// fill drops a project that is gone, makes the first work item current when
// the current one is not the project's, and a sheet that is not the work
// item's becomes -1.

#include "gui/app/CViewBase.h"
#include "reports/AufmassblattDruckDaten.h"
#include "reports/CAbPageList.h"
#include "reports/CBauleistungsblatt.h"
#include "reports/ReportTypes.h"
#include "gui/selection/AuswahlFormular.h"

#include <QString>

#include <cstdint>
#include <map>

class CAufmassblatt;
class CDb;
class ReportDC;
class ReportLogos;
struct ReportPages;
enum class ReportOutcome;

class CViewAuswahl : public CViewBase
{
    Q_OBJECT

public:
    explicit CViewAuswahl(QWidget* parent = nullptr);

    int GetViewType() const override { return ViewType::Auswahl; }
    // Takes the application's database; see InitialUpdate.
    void OnInitialUpdate() override;
    // Shown again after another view: Reload; the sheet list takes the
    // keyboard.
    void OnShowView() override;

    // Fills the project list, the work items and the sheets of db's current
    // selection and sets the window title.
    void InitialUpdate(CDb& db);
    // The work items and sheets again, with the project list as it is.
    void Reload();
    void RefreshLists();

    // The size of the whole form: the first window is made that large.
    QSize sizeHint() const override;

    bool UpdateCommand(CommandId id, CommandState& state) override;
    void RunCommand(CommandId id) override;

    const AuswahlFormular& Form() const { return m_form; }
    const QString& GetInfoBaumassnahme() const { return m_strInfoBaumassnahme; }
    const QString& GetInfoBauleistung() const { return m_strInfoBauleistung; }
    int GetAnzahlAufmassblaetter() const { return m_nAnzahlAufmassblaetter; }

    // ---- printing (CViewAuswahlDruck.cpp) ----
    // 0: all sheets of the current work item, 1: the work item's data sheet.
    int GetDruckModus() const { return m_nDruckModus; }
    // The pages of the print mode, read now: mode 0 "Aufmassblatt", every
    // sheet of the current work item with as many pages as its rows need
    // (CAbPageList); mode 1 "Bauleistung", the data sheet of the work item
    // chosen in the combo box. No page without sheets or a work item.
    ReportPages OnPreparePrinting();
    // Mode 0, page `page` (from 1): its sheet becomes the current sheet and
    // prints its page with the sheet print switches of the defaults.
    void OnPrint(ReportDC& dc, const ReportRect& rect, int page, const ReportLogos& logos);
    // The data sheet of the work item chosen in the combo box in the preview
    // (mode 1). Closed without printing, the work-item dialog opens again
    // once; printed from the preview, it does not.
    void OnFilePrintPreview();
    // The pages of mode 1: title "Bauleistung", the data sheet read now.
    ReportPages BauleistungsblattPages();
    // Page `page` (from 1) of the data sheet read by BauleistungsblattPages.
    void PrintBauleistungsblatt(ReportDC& dc, int page);

private:
    void FillProjectList();
    // The info text of the current project, read afresh: the project list
    // holds that of the project current when it was filled, not of one the
    // user chose since.
    QString ProjektInfo() const;
    void FillBauleistungCombo();
    void FillAufmassblattList();
    void ShowInfoTexts();
    // Holds the lists' repainting while they refill.
    void ShowLists(bool show);
    void UpdateCommandStates();
    void SwitchView(int viewType, const QString& title);

    // The user's choices.
    void OnItemChangedListBM();
    void OnSelChangeBauleistung(int index);

    void OnNewBaumassnahme();
    void OnEditBaumassnahme();
    void OnDeleteBaumassnahme();
    void OnNewBauleistung();
    void OnEditBauleistung();
    // Refreshes the lists after the work-item dialog, then shows the work
    // item's data sheet when the dialog was left through "Druckvorschau".
    void AfterBauleistungDialog(bool druckvorschau);
    void OnDeleteBauleistung();
    void OnNewAufmassblatt();
    void OnEditAufmassblatt();
    void OpenAufmassblatt(int viewType);
    void OnDeleteAufmassblatt();
    void OnAuswertung();
    void OnPrintAll();
    // Prints the pages of the print mode through the print dialog, or
    // shows them in the preview; afterwards the mode is 0 again.
    ReportOutcome RunPrintJob(bool preview);
    void OnExportBaumassnahme();
    void OnImportBaumassnahme();
    void OnImportNivellement();
    // The sheet's measurements, the points only it measures and the sheet,
    // and the later sheets' numbers one lower, in one transaction.
    bool DeleteAufmassblattData(const CAufmassblatt& blatt);
    bool RenumberAufmassblaetter(int32_t bauleistungId, int lfdNr);

    CDb* m_pDb = nullptr;
    AuswahlFormular m_form;
    int m_nAnzahlAufmassblaetter = 0;
    QString m_strInfoBauleistung;
    QString m_strInfoBaumassnahme;
    int m_nDruckModus = 0;
    CAbPageList m_pages;
    // The sheets of the page list, read before the job's first page.
    std::map<int32_t, AufmassblattDruckDaten> m_DruckDaten;
    CBauleistungsblatt m_Bauleistungsblatt;
    // The printable height of the data sheet's pages, 0.01 mm.
    int m_nBlattHoehe = 0;
    // The current work item's scheme is one the levelling import takes.
    bool m_bNivellement = false;
    // Set while a fill changes a control's selection, which is no choice.
    bool m_bFilling = false;
};

#pragma once
// The evaluation view (type 3): evaluates the current work item each time
// it is shown and displays the evaluation as one scrolling page; its
// commands choose the evaluated range, open the compensation dialog, the
// deduction wizard and the place/date and remark dialogs, switch the report
// options and the colour marking of problem values, print and preview the
// evaluation, the billing-thickness sheet and the deduction sheets, and
// write the evaluation table as a CSV file or onto the clipboard.

#include "gui/app/CViewBase.h"
#include "gui/app/ReportJob.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/CBauleistung.h"
#include "reports/ReportLogos.h"

#include <QString>

class CAuswertungAnzeige;
class CDb;
class QPrinter;

class CViewAuswertung : public CViewBase
{
    Q_OBJECT

public:
    // What a print job prints: the billing-thickness sheet, the deduction
    // sheets or the evaluation.
    enum class DruckModus { Ausgleich = 0, Abzug = 1, Auswertung = 2 };

    explicit CViewAuswertung(QWidget* parent = nullptr);

    int GetViewType() const override { return ViewType::Auswertung; }
    // Takes the application's database, printer and program folder.
    void OnInitialUpdate() override;
    // Every switch to the view evaluates the current work item again.
    void OnShowView() override;

    // db: the database of the run; printer: the program's printer (nullptr:
    // nothing is printed); programmOrdner: where the logo files are.
    void InitialUpdate(CDb& db, QPrinter* printer, const QString& programmOrdner);

    // Reads the current work item and evaluates it over all its rows, with
    // its compensation and deduction record, and shows it from the top.
    // False when the work item cannot be read: the view is then empty and
    // offers nothing to print or export, so no other work item's
    // evaluation can be taken for this one.
    bool LoadAndEvaluate();

    bool UpdateCommand(CommandId id, CommandState& state) override;
    void RunCommand(CommandId id) override;

    // The pages of a print job on the view's evaluation as it is now.
    ReportPages DruckSeiten(DruckModus modus);

    const CAuswertung& GetAuswertung() const { return m_Auswertung; }
    const CAusgleich& GetAusgleich() const { return m_Ausgleich; }
    const CBauleistung& GetBauleistung() const { return m_Bauleistung; }
    bool IsGeladen() const { return m_bGeladen; }
    bool IsAbrBereich() const { return m_bAbrBereich; }
    CAuswertungAnzeige* GetAnzeige() const { return m_pAnzeige; }

protected:
    // Runs a print job: the print dialog and the pages, or the preview
    // (from which the user may print). Tests answer it themselves.
    virtual ReportOutcome RunReport(ReportPages pages, bool vorschau);

private:
    void Leeren();
    void Aktualisieren();

    void OnGesamterBereich();
    void OnAbrechnungsbereich();
    void BereichGewechselt();
    void OnAusgleichsberechnung();
    void OnAbzugsberechnung();
    void OnMarkierungKraeftiger();
    void OnMarkierungBlasser();
    void Drucken(bool vorschau);

    CDb* m_pDb = nullptr;
    QPrinter* m_pPrinter = nullptr;
    QString m_strProgrammOrdner;
    CAuswertung m_Auswertung;
    CBauleistung m_Bauleistung;
    CAusgleich m_Ausgleich;
    ReportLogos m_Logos;
    CAuswertungAnzeige* m_pAnzeige;
    bool m_bGeladen = false;
    bool m_bAbrBereich = false;
};

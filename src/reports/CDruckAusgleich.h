#pragma once
// The one-page billing-thickness report "Ermittlung der Abrechnungsdicke":
// for each layer of the work item its target thickness, mean thickness,
// excess or deficit and the billing thickness after the mean-value
// compensation, then the compensation's remark lines, the legend naming the
// compensation rule and the signature block.

#include "reports/CDruck.h"
#include "reports/ReportPages.h"

class CAusgleich;
class CAuswertung;
class CFormatText;
struct AusgleichZusatz;

class CDruckAusgleich : public CDruck
{
public:
    using CDruck::CDruck;

    // The print job "Ausgleichsberechnung": one page of the compensation
    // (copied) and the evaluation's header line; db and auswertung must
    // outlive the pages.
    static ReportPages MakePages(CDb& db, const CAuswertung& auswertung, const CAusgleich& ausgleich);

    // The whole page, set up with 63 rows.
    void PrintAusgleich(ReportDC& dc, const CAuswertung& auswertung, const CAusgleich& ausgleich);
    // The five texts of the layer row k (rows y[base + k] - h/2) at the
    // value positions of the table, with the user's decimal separator.
    void DrawAusgleichLayerRow(CFormatText& text, const QString& sd, const QString& mean, const QString& excess,
                               const QString& deficit, const QString& billing, int k, int w, int h, int base);

private:
    // The compensation rule that was applied: only the layer directly above.
    bool NurEineSchicht() const;
    void DrawHeads(CFormatText& text);
    void DrawLayers(CFormatText& text, const CAusgleich& ausgleich);
    void DrawRemarks(CFormatText& text, const CAusgleich& ausgleich);
    void DrawLegend(CFormatText& text);
    void DrawSignatures(ReportDC& dc, CFormatText& text, const CAusgleich& ausgleich);
    void DrawTableLines(ReportDC& dc);
};

#pragma once
// The deduction report "Abzugsberechnung": sheet 1 gives the billing unit
// prices, the deduction from the mean values and the total deduction; the
// following sheets give, block by block, the single-value compensation and
// the single-value deductions of every measuring point, with "Übertrag",
// "Zwischensumme" and "Summe" where a block crosses a sheet. Every figure
// comes from one calculator run and the sheets from one layout
// (AbzugDruckDaten), so no sheet depends on another having been drawn.
// The following sheets are in CDruckAbzugFolgeblatt.cpp.

#include "reports/AbzugDruckDaten.h"
#include "reports/CDruck.h"
#include "reports/ReportPages.h"

class AbzugTabelle;
class CFormatText;
struct AbzugDruckAbschnitt;

class CDruckAbzug : public CDruck
{
public:
    using CDruck::CDruck;

    // The print job "Abzugsberechnung": figures and layout computed now from
    // the evaluation and the stored deduction record of the current work
    // item. db and auswertung must outlive the pages.
    static ReportPages MakePages(CDb& db, CAuswertung& auswertung);

    // Sheet `blatt` (from 1) on a page set up with 63 rows and the 63-row
    // grid: letterhead, sheet number, title and regulations, then sheet 1
    // or a following sheet. A sheet past the last shows its head only.
    void PrintAbzug(ReportDC& dc, const AbzugDruckDaten& daten, int blatt);
    void PrintAbzugBlatt1(ReportDC& dc, const AbzugDruckDaten& daten);
    void PrintAbzugFolgeblatt(ReportDC& dc, const AbzugDruckDaten& daten, int blatt);

private:
    // Sheet 1.
    int DrawPreise(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten, int band);
    int DrawMittelwerte(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten, int band);
    int DrawGesamtabzug(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten, int band);
    void DrawFussnoten(CFormatText& text, const AbzugDruckDaten& daten, int band, bool mitEins);
    void DrawSectionTitle(CFormatText& text, const QString& title, int band);
    void DrawTableFrame(ReportDC& dc, const AbzugTabelle& tabelle, int kopfBand, int ersteZeile, int endBand);

    // Following sheets (CDruckAbzugFolgeblatt.cpp).
    void DrawAusgleichAbschnitt(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten,
                                const AbzugDruckAbschnitt& abschnitt);
    void DrawAbzugAbschnitt(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten,
                            const AbzugDruckAbschnitt& abschnitt);
    QString LayerName(int slot, bool abzug) const;

    // Sheet 1 texts are 12 point: the y of such a text in band b.
    int Text12(int b) const;
    // Texts of the following sheets: the y of a text on line l.
    int LineText(int l) const;
    int LineTop(int l) const;
    // The label of a layer row with a small footnote mark behind it.
    void DrawLabel(CFormatText& text, int x, int y, const QString& label, const QString& mark);

    int m_nE12 = 0;
};

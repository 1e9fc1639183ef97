/*
 * Prints the deduction calculation of an evaluation. MakePages loads the print data once and gives
 * each page a drawer that builds a CDruckAbzug on a 63-row MM_LOMETRIC grid. PrintAbzug attaches
 * the evaluation and draws the letterhead, which lays m_Zeilen. It then draws the sheet's head,
 * followed by sheet 1's sections or the follow sheet. Positions are bands, that is, indexes into
 * m_Zeilen: each section takes the band of its title and returns the next free band after a blank
 * one, so the sections stack down the page.
 */
#include "reports/CDruckAbzug.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/StringHelpers.h"
#include "reports/AbzugTabelle.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"

#include <memory>

namespace {

// Bands of the letterhead grid: the sheet's head ends with a rule at row
// line 13, its body begins at band 14.
constexpr int kRegelZeile = 13;
// Sheet 1's content starts on this band with the price section's title.
constexpr int kErstesBand = 15;

// Layer order of the printed tables: base course 1, base course 2, binder,
// surface course, "Decke", "Decke" + base course.
constexpr int kDruckfolge[] = {kSlotTS, kSlotTS2, kSlotBS, kSlotDS, kSlotDecke, kSlotGesamt};

QString Zahl(const QString& text)
{
    return ToLocaleDecimal(text);
}

} // namespace

ReportPages CDruckAbzug::MakePages(CDb& db, CAuswertung& auswertung)
{
    // The data is loaded once, and the shared pointer keeps it alive in every copy of drawPage
    // after MakePages returns; db is captured by reference and must outlive the pages.
    const auto daten = std::make_shared<const AbzugDruckDaten>(AbzugDruckDaten::Load(db, auswertung));
    ReportPages pages;
    pages.title = QStringLiteral("Abzugsberechnung");
    pages.pageCount = daten->GetPlan().GetSheetCount();
    pages.mapMode = MapMode::LoMetric;
    pages.drawPage = [&db, daten](ReportDC& dc, const ReportRect& rect, int page, const ReportLogos& logos) {
        // 63 rows with grid63 give the row height of a 63-row page and a letterhead grid over all
        // 63 rows.
        CDruckAbzug druck(db, logos, dc, rect, 63, true);
        druck.PrintAbzug(dc, *daten, page);
    };
    return pages;
}

int CDruckAbzug::Text12(int b) const
{
    // Gives the baseline for a 12-point text in band b: the band's row line moved down by m_nE12,
    // so the text sits centred between that line and the next. With a row height of 44 and a text
    // 40 high, that is 2 units down.
    return m_Zeilen[b] - m_nE12;
}

void CDruckAbzug::PrintAbzug(ReportDC& dc, const AbzugDruckDaten& daten, int blatt)
{
    // Attached before DrawLetterhead, whose client comes from the attached evaluation's billing
    // area when the evaluation covers one.
    m_pAuswertung = &daten.GetAuswertung();
    m_pAbzug = &m_pAuswertung->m_Abzug;
    m_nSchriftGroesse = 9;
    // DrawLetterhead lays the letterhead grid, so m_Zeilen and m_Spalten are valid only from here
    // on.
    DrawLetterhead(dc);
    const int h = m_nZeilenHoehe;
    const int sheets = daten.GetPlan().GetSheetCount();
    CFormatText text(dc);
    text.SetFontSize(12);
    // Half of what a row has beyond a 12-point text's height; it must be set before any section
    // calls Text12.
    m_nE12 = (h - text.GetTextExtent(QStringLiteral("Abc")).height()) / 2;

    text.SetWeightAndSize(400, m_nSchriftGroesse);
    text.TextOutRight(QStringLiteral("Blatt-Nr.: %1 von %2").arg(blatt).arg(sheets),
                      m_nRechts - m_nSpaltenBreite / 10, m_Zeilen[9]);
    text.SetAlign(TextAlign::Center);
    text.SetWeightAndSize(700, 16);
    text.TextOut(blatt == 1 ? QStringLiteral("Ermittlung des Abzugs bei Unterschreitung der Einbaudicke")
                            : QStringLiteral("Ermittlung des Abzugs aufgrund der Einzelwerte"),
                 m_nMitte, m_Zeilen[10]);
    text.SetWeightAndSize(400, 12);
    text.TextOut(daten.GetAuswertung().m_strVorschriften, m_nMitte, m_Zeilen[12] + h / 3);
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    DrawHLine(dc, m_Zeilen[kRegelZeile]);
    dc.SelectPen(oldPen);

    if (blatt == 1)
        PrintAbzugBlatt1(dc, daten);
    else
        PrintAbzugFolgeblatt(dc, daten, blatt);
}

void CDruckAbzug::PrintAbzugBlatt1(ReportDC& dc, const AbzugDruckDaten& daten)
{
    CFormatText text(dc);
    // With a deduction, the sections stack from band 15. The prices end at band 26 and return 27,
    // the mean values run from 28 to 38 and return 39, and the total runs from 40 to 53 and
    // returns 54. The footnotes go on bands 55 and 56, all inside the 63 rows.
    int band = DrawPreise(dc, text, daten, kErstesBand);
    // Without a deduction, only the prices are shown. The message goes one band below them and the
    // footnotes two bands below that, without note 1, since no layer carries that mark.
    if (!daten.GetRechner().HasAbzug()) {
        text.SetWeightAndSize(700, 12);
        text.SetAlign(TextAlign::Left);
        text.TextOut(QStringLiteral("Es gibt keinen Abzug durch Unterschreitung der Einbaudicke"),
                     m_Spalten[0] + m_nSpaltenBreite / 4, Text12(band + 1));
        DrawFussnoten(text, daten, band + 3, false);
        return;
    }
    band = DrawMittelwerte(dc, text, daten, band + 1);
    band = DrawGesamtabzug(dc, text, daten, band + 1);
    DrawFussnoten(text, daten, band + 1, true);
}

void CDruckAbzug::DrawSectionTitle(CFormatText& text, const QString& title, int band)
{
    text.SetWeightAndSize(700, 14);
    text.SetAlign(TextAlign::Left);
    text.TextOut(title, m_Spalten[0] + m_nSpaltenBreite / 4, m_Zeilen[band]);
}

void CDruckAbzug::DrawLabel(CFormatText& text, int x, int y, const QString& label, const QString& mark)
{
    text.SetWeightAndSize(400, 12);
    text.SetAlign(TextAlign::Center);
    // Leaves the text object at 12 point, centred.
    text.TextOutWithSuffix(x, y, mark, label);
}

void CDruckAbzug::DrawTableFrame(ReportDC& dc, const AbzugTabelle& tabelle, int kopfBand, int ersteZeile,
                                 int endBand)
{
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    // Three rules: one above the heads, one between the heads and the first data row, and one
    // under the last row; the column separators run from the top rule to the bottom one.
    DrawHLine(dc, m_Zeilen[kopfBand], tabelle.Anfang(), tabelle.Ende());
    DrawHLine(dc, m_Zeilen[ersteZeile], tabelle.Anfang(), tabelle.Ende());
    DrawHLine(dc, m_Zeilen[endBand], tabelle.Anfang(), tabelle.Ende());
    for (const int x : tabelle.Trennlinien())
        DrawVLine(dc, x, m_Zeilen[kopfBand], m_Zeilen[endBand]);
    dc.SelectPen(oldPen);
}

int CDruckAbzug::DrawPreise(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten, int band)
{
    const CAuswertung& a = daten.GetAuswertung();
    const CEinheitsPreise& preise = daten.GetRechner().GetPreise();
    const QString einheit = daten.GetEinheit();
    const bool epBerechnet = daten.IsEPBerechnet();
    DrawSectionTitle(text, QStringLiteral("Ermittlung der Abrechnungseinheitspreise"), band);
    const AbzugTabelle tabelle(
        {{22, QStringLiteral("Schicht"), {}, {}},
         {16, QStringLiteral("Abrechnungs-"), QStringLiteral("dicke"), QStringLiteral("[cm]")},
         {4, QStringLiteral("/"), {}, {}, true},
         {13, QStringLiteral("Solldicke"), {}, QStringLiteral("[cm]")},
         {4, QStringLiteral("*"), {}, {}, true},
         {18, QStringLiteral("Angebots-"), QStringLiteral("einheitspreis"), einheit},
         {4, QStringLiteral("="), {}, {}, true},
         {18, QStringLiteral("Abrechnungs-"), QStringLiteral("einheitspreis"), einheit}},
        m_nLinks, m_nRechts, m_nSpaltenBreite);
    // One blank band separates the title from the heads, which take three bands (name, second
    // line, unit); data rows start at kopf + 3. From band 15, the heads sit on bands 17 to 19 and
    // the rows on 20 to 25.
    const int kopf = band + 2;
    text.SetWeightAndSize(400, 12);
    text.SetAlign(TextAlign::Center);
    tabelle.DrawHeads(text, Text12(kopf), Text12(kopf + 1), Text12(kopf + 2));

    // The packages' price is marked 2) only when it is not computed, which matches footnote 2.
    const QString zwei = epBerechnet ? QString() : QStringLiteral(" 2)");
    const QString labels[] = {m_Bauleistung.GetTragschichtName1(), m_Bauleistung.GetTragschichtName2(),
                              QStringLiteral("Binderschicht"), QStringLiteral("Deckschicht"),
                              QStringLiteral("Decke"), QStringLiteral("Decke + TS")};
    int row = kopf + 3;
    for (int i = 0; i < 6; ++i, ++row) {
        const int slot = kDruckfolge[i];
        const bool paket = slot == kSlotDecke || slot == kSlotGesamt;
        DrawLabel(text, tabelle.Mitte(0), Text12(row), labels[i], paket ? zwei : QString());
        // An inactive layer keeps its label and leaves every value blank.
        if (!a.m_bSlotAktiv[static_cast<size_t>(slot)])
            continue;
        // kSlotSpalte maps the slot to its index in the evaluation's per-column texts.
        const size_t col = static_cast<size_t>(kSlotSpalte[static_cast<size_t>(slot)]);
        // For a package whose price is not computed, only the billing unit price in column 7 is
        // printed.
        if (!paket || epBerechnet) {
            text.TextOut(Zahl(a.m_strAbrDicke[col]), tabelle.Mitte(1), Text12(row));
            text.TextOut(Zahl(a.m_strSD[col]), tabelle.Mitte(3), Text12(row));
            text.TextOut(Zahl(preise.GetAEP(slot)), tabelle.Mitte(5), Text12(row));
        }
        text.TextOut(Zahl(preise.GetEP(slot)), tabelle.Mitte(7), Text12(row));
    }
    // row is now the band after the last layer: the frame's bottom rule lies on its line, and the
    // returned band leaves one blank band below it.
    DrawTableFrame(dc, tabelle, kopf, kopf + 3, row);
    return row + 1;
}

int CDruckAbzug::DrawMittelwerte(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten, int band)
{
    const CAbzugsberechnung& abzug = daten.GetAuswertung().m_Abzug;
    const QString einheit = daten.GetEinheit();
    DrawSectionTitle(text, QStringLiteral("Ermittlung des Abzugs aufgrund der Mittelwerte"), band);
    const AbzugTabelle tabelle(
        {{19, QStringLiteral("Schicht"), {}, {}},
         {14, QStringLiteral("Unterschreit."), QStringLiteral("d. Grenzd."), QStringLiteral("[cm]")},
         {3, QStringLiteral("/"), {}, {}, true},
         {11, QStringLiteral("Solldicke"), {}, QStringLiteral("[cm]")},
         {3, QStringLiteral("*"), {}, {}, true},
         {6, QStringLiteral("3.75"), {}, {}, true},
         {3, QStringLiteral("*"), {}, {}, true},
         {13, QStringLiteral("Einh.-Preis"), {}, einheit},
         {3, QStringLiteral("*"), {}, {}, true},
         {13, QString::fromUtf8("Fläche"), {}, QString::fromUtf8("[m²]")},
         {3, QStringLiteral("="), {}, {}, true},
         {13, QStringLiteral("Abzug"), {}, einheit}},
        m_nLinks, m_nRechts, m_nSpaltenBreite);
    const int kopf = band + 2;
    text.SetWeightAndSize(400, 12);
    text.SetAlign(TextAlign::Center);
    tabelle.DrawHeads(text, Text12(kopf), Text12(kopf + 1), Text12(kopf + 2));

    const QString labels[] = {m_Bauleistung.GetTragschichtName1(), m_Bauleistung.GetTragschichtName2(),
                              QStringLiteral("Binderschicht"), QStringLiteral("Deckschicht"),
                              QStringLiteral("Decke")};
    int row = kopf + 3;
    for (int i = 0; i < 5; ++i, ++row) {
        const int slot = kDruckfolge[i];
        bool beruecksichtigt = abzug.m_bMittel[static_cast<size_t>(slot)];
        // A base course of type 3 is never marked, whatever m_bMittel says.
        if (slot == kSlotTS)
            beruecksichtigt = beruecksichtigt && m_Bauleistung.GetTragschicht1Typ() != 3;
        if (slot == kSlotTS2)
            beruecksichtigt = beruecksichtigt && m_Bauleistung.GetTragschicht2Typ() != 3;
        DrawLabel(text, tabelle.Mitte(0), Text12(row), labels[i],
                  beruecksichtigt ? QStringLiteral(" 1)") : QString());
        // Values are printed for every layer, marked or not, in columns 1, 3, 7, 9 and 11; the
        // factor column 5 shows only its head, 3.75, and so do the operator columns.
        const AbzugMittelPosten& m = daten.GetRechner().GetMittel(slot);
        text.TextOut(Zahl(m.m_strUnterschreitung), tabelle.Mitte(1), Text12(row));
        text.TextOut(Zahl(m.m_strSD), tabelle.Mitte(3), Text12(row));
        text.TextOut(Zahl(m.m_strEP), tabelle.Mitte(7), Text12(row));
        text.TextOut(Zahl(m.m_strFlaeche), tabelle.Mitte(9), Text12(row));
        text.TextOut(Zahl(m.m_strAbzug), tabelle.Mitte(11), Text12(row));
    }
    DrawTableFrame(dc, tabelle, kopf, kopf + 3, row);
    return row + 1;
}

int CDruckAbzug::DrawGesamtabzug(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten, int band)
{
    const CAbzugsberechnung& abzug = daten.GetAuswertung().m_Abzug;
    const AbzugRechner& rechner = daten.GetRechner();
    const QString einheit = daten.GetEinheit();
    DrawSectionTitle(text, QStringLiteral("Ermittlung des Gesamtabzuges"), band);
    const AbzugTabelle tabelle({{25, QStringLiteral("Schicht"), {}, {}},
                                {22, QStringLiteral("Abzug"), QStringLiteral("Einzelwerte"), einheit},
                                {22, QStringLiteral("Abzug"), QStringLiteral("Mittelwerte"), einheit},
                                {25, QStringLiteral("Maximum"), QStringLiteral("(Spalte 2 oder 3)"), einheit}},
                               m_nLinks, m_nRechts, m_nSpaltenBreite);
    const int kopf = band + 2;
    text.SetWeightAndSize(400, 12);
    text.SetAlign(TextAlign::Center);
    tabelle.DrawHeads(text, Text12(kopf), Text12(kopf + 1), Text12(kopf + 2));
    // Row kopf + 3 numbers the four columns 1 to 4, which the head "(Spalte 2 oder 3)" refers to.
    for (int i = 0; i < 4; ++i)
        text.TextOut(QString::number(i + 1), tabelle.Mitte(i), Text12(kopf + 3));

    const QString labels[] = {m_Bauleistung.GetTragschichtName1(), m_Bauleistung.GetTragschichtName2(),
                              QStringLiteral("Binderschicht"), QStringLiteral("Deckschicht"),
                              QStringLiteral("Decke"), QStringLiteral("Decke + TS")};
    int row = kopf + 4;
    for (int i = 0; i < 6; ++i, ++row) {
        const auto slot = static_cast<size_t>(kDruckfolge[i]);
        bool beruecksichtigt = abzug.m_bMittel[slot] || abzug.m_bEinzel[slot];
        if (slot == kSlotTS)
            beruecksichtigt = beruecksichtigt && m_Bauleistung.GetTragschicht1Typ() != 3;
        if (slot == kSlotTS2)
            beruecksichtigt = beruecksichtigt && m_Bauleistung.GetTragschicht2Typ() != 3;
        // Decke + TS is marked by its single values alone, which replaces the test above.
        if (slot == kSlotGesamt)
            beruecksichtigt = abzug.m_bEinzel[slot];
        DrawLabel(text, tabelle.Mitte(0), Text12(row), labels[i],
                  beruecksichtigt ? QStringLiteral(" 1)") : QString());
        // Column 1 holds the sum of the single-value deductions, column 2 the mean-value deduction
        // and column 3 their maximum.
        text.TextOut(Zahl(rechner.GetEinzelSumme(kDruckfolge[i])), tabelle.Mitte(1), Text12(row));
        text.TextOut(Zahl(rechner.GetMittel(kDruckfolge[i]).m_strAbzug), tabelle.Mitte(2), Text12(row));
        text.TextOut(Zahl(rechner.GetMaximum(kDruckfolge[i])), tabelle.Mitte(3), Text12(row));
    }
    // The total row is bold, and that weight stays until DrawFussnoten sets its font.
    text.SetWeight(700);
    text.TextOut(QStringLiteral("Gesamtabzug"), tabelle.Mitte(0), Text12(row));
    text.TextOut(Zahl(rechner.GetGesamtabzug()), tabelle.Mitte(3), Text12(row));
    // The frame's middle rule lies under the column numbers and its bottom rule under the total
    // row. The two extra rules set the number row off from the heads and the total off from the
    // layers.
    DrawTableFrame(dc, tabelle, kopf, kopf + 4, row + 1);
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    DrawHLine(dc, m_Zeilen[kopf + 3], tabelle.Anfang(), tabelle.Ende());
    DrawHLine(dc, m_Zeilen[row], tabelle.Anfang(), tabelle.Ende());
    dc.SelectPen(oldPen);
    return row + 2;
}

void CDruckAbzug::DrawFussnoten(CFormatText& text, const AbzugDruckDaten& daten, int band, bool mitEins)
{
    text.SetWeightAndSize(400, 8);
    text.SetAlign(TextAlign::Left);
    const int x = m_Spalten[0] + m_nSpaltenBreite / 4;
    // Note 1 is printed only where a 1) mark can appear; without it, note 2 moves up into its
    // band.
    if (mitEins) {
        text.TextOut(QString::fromUtf8("1)  = Schicht(enpaket) wurde in der Abzugsberechnung berücksichtigt"), x,
                     m_Zeilen[band]);
        ++band;
    }
    // Note 2 explains the 2) marks, which appear exactly when the price is not computed.
    if (!daten.IsEPBerechnet())
        text.TextOut(QStringLiteral("2)  = Berechnung des EP durch Summierung der EP der Einzelschichten"), x,
                     m_Zeilen[band]);
}

// The body of the evaluation report: one printed row per evaluation row with
// its marks, the carry-over and subtotal of a sheet, and the totals with the
// legend and signature block of the last sheet.

#include "reports/CDruckAuswertung.h"

#include "core/db/CDb.h"
#include "core/evaluation/AuswertungLaufsummen.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"

#include <algorithm>

namespace {

// Extra spacing of an object name across the table, in logical units.
constexpr int kObjektSperrung = 5;
// A remark ends at least this far left of the right frame line.
constexpr int kBemerkungAbstand = 25;

} // namespace

// Copies whole sums and counts into the eight value slots, so nothing is left from an earlier
// call. The values come from the job's running sums when m_pLaufsummen is set, otherwise from
// adding the rows from..to - 1 anew. Both give the same slots, so a screen page without a job sums
// like a printed sheet.
void CDruckAuswertung::ComputeColumnSums(int from, int to)
{
    const Spaltensummen s = m_pLaufsummen ? m_pLaufsummen->Get(from, to)
                                          : AuswertungLaufsummen::Sum(*m_pAuswertung, from, to);
    for (size_t k = 0; k < m_Summen.size(); ++k) {
        m_Summen[k] = s.summe[k];
        m_nSummenAnzahl[k] = s.anzahl[k];
    }
}

// Draws with the thin pen on a transparent background and restores the caller's pen at the end.
// The evaluation columns are set up again so the bands line up under the header. For example, with
// r = 25, count 29 but only 10 rows left, and empty 19: data goes in bands 26..35, empty rows in
// 36..54, and it returns 55.
int CDruckAuswertung::DrawAuswertungRows(ReportDC& dc, int count, int empty, int first, int r)
{
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    dc.SetBkMode(BkMode::Transparent);
    SetupAuswertungColumns();
    CFormatText text(dc);
    text.SetWeightAndSize(400, m_nSchriftGroesse);
    text.SetAlign(TextAlign::Center);
    // Clamps count to the end of the row list and never goes below 0. With 110 rows, first = 100
    // and count = 28 give 10; a first beyond the list gives 0.
    const int rows = std::max(std::min(first + count, m_pAuswertung->GetRowCount()) - first, 0);
    // A window repainting part of a long page draws only its bands, and
    // finds the first by halving instead of passing every row above it.
    for (int k = FirstBandSeen(dc, r + 1, rows); k < rows; ++k) {
        // Data row k of the sheet goes into band r + 1 + k.
        const int band = r + 1 + k;
        // The bands go down the page: below the clip box, so are the rest.
        if (!dc.MeetsClipBox(m_Zeilen[band], m_Zeilen[band + 1]))
            break;
        // Only k == 0 passes first = true, so only the sheet's first row resolves a ditto mark to
        // its station. A repaint that skips band 0 never draws that row.
        DrawRow(dc, text, first + k, band, k == 0);
    }
    // r moves past every data band even when the loop broke early or started late. The empty rows
    // and the returned band are then the same for every clip box.
    r += rows + 1;
    for (int k = 0; k < empty; ++k, ++r) {
        // An empty row gets the nine column lines and its bottom rule, but no text.
        for (int i = 1; i <= 9; ++i)
            DrawVLine(dc, m_Spalten[i], m_Zeilen[r], m_Zeilen[r + 1]);
        DrawHLine(dc, m_Zeilen[r + 1]);
    }
    dc.SelectPen(oldPen);
    return r;
}

// Binary search over k in 0..count. The test "bands 0..mid meet the clip box" is false and then
// true as mid grows, so low ends at the smallest mid where it holds. For example, with count 4 and
// the clip starting in band 2: mid 2 meets (high = 2), mid 1 does not (low = 2), result 2.
int CDruckAuswertung::FirstBandSeen(const ReportDC& dc, int top, int count) const
{
    // The first k bands together meet the clip box exactly when the first
    // band seen is among them.
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        // The span from line top to line top + mid + 1 covers bands 0..mid together.
        if (dc.MeetsClipBox(m_Zeilen[top], m_Zeilen[top + mid + 1]))
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

// Draws row i into band r. A comment row is one spaced name across the whole table. Any other row
// gets the station, running number, m_strLZA, seven values with their marks and the remark, then
// its inner column lines. Both kinds end with the band's bottom rule.
void CDruckAuswertung::DrawRow(ReportDC& dc, CFormatText& text, int i, int r, bool first)
{
    const CAuswertung& a = *m_pAuswertung;
    const CAuswertungszeile& z = a.m_Zeilen[static_cast<size_t>(i)];
    const int ty = BandText(r);
    if (z.m_bKommentar) {
        text.SetCharExtra(kObjektSperrung);
        // The row has no inner lines: the name may span the table.
        const int pad = m_nSpaltenBreite / 10;
        text.TextOutInBox(z.GetObjekt(), m_nMitte, ty, m_nLinks + pad, m_nRechts - pad);
        // The spacing is reset because the same text object draws the following rows.
        text.SetCharExtra(0);
    } else {
        // A sheet never begins with the ditto mark: its first row shows the
        // station the mark stands for.
        const QString station =
            first ? a.m_Zeilen[static_cast<size_t>(a.FindLastMeasuredRow(i))].GetStationText() : z.GetStationText();
        // The station keeps the work item's notation.
        text.TextOut(station, m_Spalten.GetCenter(1, -1), ty);
        text.TextOut(z.GetLfdNrText(), m_Spalten.GetPercent(2, 25, -1), ty);
        text.TextOut(z.m_strLZA, m_Spalten.GetPercent(2, 75, -1), ty);
        // c runs over the value columns 3..9, and GetColumnValueIndex gives each its layer code (c
        // = 4 gives 0). The marks are filled before the value is written, so the fill does not
        // cover the text.
        for (int c = 3; c <= 9; ++c) {
            const int code = GetColumnValueIndex(c);
            DrawMarks(dc, c, r, code, i);
            text.TextOutLocale(z.GetValueText(code), ValueCenter(c), ty);
        }
        // The remark is left-aligned from column 9's left edge and cut to fit. Centre alignment is
        // restored for the next row, which shares this text object.
        text.SetAlign(TextAlign::Left);
        text.TextOut(CutRemark(text, z.m_strBemerkung), m_Spalten.GetLeft(9), ty);
        text.SetAlign(TextAlign::Center);
        for (int k = 1; k <= 9; ++k)
            DrawVLine(dc, m_Spalten[k], m_Zeilen[r], m_Zeilen[r + 1]);
    }
    DrawHLine(dc, m_Zeilen[r + 1]);
}

// Fills value column c of band r, between column lines c - 1 and c, only when problem marking is
// on and the value is below its limit. Invalid takes yellow before missing takes blue; any other
// low value is red.
void CDruckAuswertung::DrawMarks(ReportDC& dc, int c, int r, int code, int i)
{
    const CAuswertungszeile& z = m_pAuswertung->m_Zeilen[static_cast<size_t>(i)];
    if (!m_db.m_bMarkProblemwerte || !z.IsBelowLimit(code))
        return;
    const int left = m_Spalten[c - 1];
    const int right = m_Spalten[c];
    if (z.IsInvalid(code))
        FillMarkYellow(dc, left, m_Zeilen[r], right, m_Zeilen[r + 1]);
    else if (z.IsMissing(code))
        FillMarkBlue(dc, left, m_Zeilen[r], right, m_Zeilen[r + 1]);
    else
        FillMarkRed(dc, left, m_Zeilen[r], right, m_Zeilen[r + 1]);
}

QString CDruckAuswertung::CutRemark(const CFormatText& text, const QString& remark) const
{
    // Fitted cuts with "…" only when the whole remark is too wide. A remark too narrow for even
    // "…" comes back empty.
    return text.Fitted(remark, RemarkRoom());
}

int CDruckAuswertung::RemarkRoom() const
{
    // For example, a right frame at 1900 and column 9 starting at 1600 leave 1900 − 1600 − 25 =
    // 275 units.
    return m_nRechts - m_Spalten.GetLeft(9) - kBemerkungAbstand;
}

// Not const because it rebuilds m_Spalten, first as the letterhead grid and then as the evaluation
// columns. The columns stay set up that way after the call.
int CDruckAuswertung::ScreenRemarkRoom()
{
    // Laid out as DrawAuswertungScreen lays it: the text distances are the
    // letterhead grid's.
    SetupColumns11();
    SetupAuswertungColumns();
    return RemarkRoom();
}

// Measures in its own 9 point, weight 400 text object, so the page's current font does not matter.
int CDruckAuswertung::WidestRemark(ReportDC& dc, const CAuswertung& auswertung)
{
    CFormatText text(dc);
    text.SetWeightAndSize(400, kScreenSchriftGroesse);
    int widest = 0;
    // The range is clamped to the row list. An empty range, or one with no remarks, gives 0.
    // Comment rows are skipped because DrawRow shows no remark for them.
    const int first = std::max(auswertung.m_nErsteZeile, 0);
    const int last = std::min(auswertung.m_nLetzteZeile, auswertung.GetRowCount() - 1);
    for (int i = first; i <= last; ++i) {
        const CAuswertungszeile& z = auswertung.m_Zeilen[static_cast<size_t>(i)];
        if (!z.m_bKommentar && !z.m_strBemerkung.isEmpty())
            widest = std::max(widest, text.GetTextExtent(z.m_strBemerkung).width());
    }
    return widest;
}

// Compares the two texts as parsed decimals, not as strings.
bool CDruckAuswertung::IsMeanAboveLimit(const QString& mean, const CAuswSpalte& spalte) const
{
    // A column without a single-value limit (the foundation layer) has
    // nothing to be above.
    return m_db.m_bMarkProblemwerte && !spalte.m_strGrenzEinzel.isEmpty()
           && Dezimal::AusText(mean) > Dezimal::AusText(spalte.m_strGrenzEinzel);
}

void CDruckAuswertung::DrawUebertrag(ReportDC& dc, int first, int r)
{
    const int d = m_nZeilenHoehe / 6;
    dc.SetBkMode(BkMode::Transparent);
    SetupAuswertungColumns();
    ComputeColumnSums(m_pAuswertung->m_nErsteZeile, first);
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    CFormatText text(dc);
    text.SetWeightAndSize(700, m_nSchriftGroesse);
    text.TextOutRight(QString::fromUtf8("Übertrag"), m_Spalten[2] - d, m_Zeilen[r] - d);
    text.SetWeight(400).SetAlign(TextAlign::Center);
    for (int c = 3; c <= 9; ++c) {
        // Maps the column's layer code to its slot in m_Summen and m_nSummenAnzahl (c = 3 gives
        // code 4).
        const auto k = static_cast<size_t>(LayerTypeToColumn(GetColumnValueIndex(c)));
        if (m_nSummenAnzahl[k] > 0)
            text.TextOutLocale(m_Summen[k].Text(2), ValueCenter(c), BandText(r));
    }
    DrawHLine(dc, m_Zeilen[r + 1]);
    for (int i = 2; i <= 8; ++i)
        DrawVLine(dc, m_Spalten[i], m_Zeilen[r], m_Zeilen[r + 1]);
    dc.SelectPen(oldPen);
}

void CDruckAuswertung::DrawZwischensumme(ReportDC& dc, int end, int r)
{
    const int d = m_nZeilenHoehe / 6;
    dc.SetBkMode(BkMode::Transparent);
    const ReportPen oldPen = dc.SelectPen(ThickPen());
    CFormatText text(dc);
    text.SetWeightAndSize(700, m_nSchriftGroesse);
    text.TextOutRight(QStringLiteral("Zwischensumme"), m_Spalten[2] - d, BandText(r));
    text.TextOutRight(QStringLiteral("Istdicke (arithm. Mittel)"), m_Spalten[2] - d, BandText(r + 1));
    ComputeColumnSums(m_pAuswertung->m_nErsteZeile, end);
    text.SetAlign(TextAlign::Center);
    // t is the layer type for GetLayerStringsByType2, which supplies the single-value limit for
    // the green mark; its column is t + 3.
    for (int t = 0; t <= 6; ++t) {
        const int c = t + 3;
        const auto k = static_cast<size_t>(LayerTypeToColumn(GetColumnValueIndex(c)));
        if (m_nSummenAnzahl[k] <= 0)
            continue;
        CAuswSpalte spalte;
        m_pAuswertung->GetLayerStringsByType2(t, spalte);
        text.TextOutLocale(m_Summen[k].Text(2), ValueCenter(c), BandText(r));
        // The mean comes from the exact sum and its count. The green fill runs from line r + 1
        // down to the grid's line m_nZeilenAnzahl and is drawn before the mean's text.
        const QString mean = FormatMittel(m_Summen[k], m_nSummenAnzahl[k]);
        if (IsMeanAboveLimit(mean, spalte))
            FillMarkGreen(dc, m_Spalten[c - 1], m_Zeilen[r + 1], m_Spalten[c], m_Zeilen[m_nZeilenAnzahl]);
        text.TextOutLocale(mean, ValueCenter(c), BandText(r + 1));
    }
    DrawHLine(dc, m_Zeilen[r]);
    DrawHLine(dc, m_Zeilen[r + 1], m_Spalten[2], m_nRechts);
    for (int i = 2; i <= 8; ++i)
        DrawVLine(dc, m_Spalten[i], m_Zeilen[r], m_nUnten);
    dc.SelectPen(oldPen);
}

// Five bands from r0 + 1 carry the labels. Each layer with a sum text gets its evaluation strings
// and its own thick cell frame, and the shared thin lines follow. The caller's pen is restored at
// the end.
void CDruckAuswertung::DrawAuswertungFooter(ReportDC& dc, int r0)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int d = m_nZeilenHoehe / 6;
    const int r = r0 + 1;
    dc.SetBkMode(BkMode::Transparent);
    const ReportPen oldPen = dc.GetPen();
    CFormatText text(dc);
    text.SetWeightAndSize(700, m_nSchriftGroesse);
    // The last two labels form one caption over the bands r + 3 and r + 4.
    const char* labels[] = {"Summe", "Istdicke (arith. Mittel)", "Abrechnungsdicke", "Grenzdicke der",
                            "Abrechnungsdicke"};
    for (int i = 0; i < 5; ++i)
        text.TextOutRight(QString::fromUtf8(labels[i]), x[2] - d, BandText(r + i));

    text.SetAlign(TextAlign::Center);
    for (int t = 0; t <= 6; ++t) {
        const int c = t + 3;
        CAuswSpalte spalte;
        m_pAuswertung->GetLayerStringsByType2(t, spalte);
        // A layer with no sum text stays blank in all five bands and gets no frame of its own.
        if (spalte.m_strSumme.isEmpty())
            continue;
        text.TextOutLocale(spalte.m_strSumme, ValueCenter(c), BandText(r));
        if (IsMeanAboveLimit(spalte.m_strMittel, spalte))
            FillMarkGreen(dc, x[c - 1], y[r + 1], x[c], y[r + 2]);
        text.TextOutLocale(spalte.m_strMittel, ValueCenter(c), BandText(r + 1));
        text.TextOutLocale(spalte.m_strAbrDicke, ValueCenter(c), BandText(r + 2));
        text.TextOutLocale(spalte.m_strAnforderung2, ValueCenter(c), BandText(r + 3));
        text.TextOutLocale(spalte.m_strGrenzMittel, ValueCenter(c), BandText(r + 4));
        // Inside a column, the line between the bands r + 3 and r + 4 is dotted; the others are
        // thick.
        dc.SelectPen(DottedPen());
        DrawHLine(dc, y[r + 4], x[c - 1], x[c]);
        dc.SelectPen(ThickPen());
        for (const int line : {r + 1, r + 2, r + 3, r + 5})
            DrawHLine(dc, y[line], x[c - 1], x[c]);
        DrawVLine(dc, x[c - 1], y[r], y[r + 5]);
        DrawVLine(dc, x[c], y[r], y[r + 5]);
    }

    // Selected again because the loop may never have run and selected the thick pen.
    dc.SelectPen(ThickPen());
    DrawHLine(dc, y[r]);
    for (const int line : {r + 1, r + 2, r + 3, r + 5})
        DrawHLine(dc, y[line], m_nLinks, x[2]);
    DrawVLine(dc, x[2], y[r], y[r + 5]);
    dc.SelectPen(ThinPen());
    for (const int line : {r + 1, r + 2, r + 3})
        DrawHLine(dc, y[line], x[2], x[8]);
    DrawHLine(dc, y[r + 5], x[2], m_nRechts);
    for (int i = 3; i <= 8; ++i)
        DrawVLine(dc, x[i], y[r], y[r + 5]);

    DrawSignatures(dc, text, r);
    dc.SelectPen(oldPen);
}

// GetSignatureSwitch(1) and (2) drop the captions "Geprüft AG:" and "Aufgestellt AN:";
// "Ort/Datum:" is always drawn.
void CDruckAuswertung::DrawSignatures(ReportDC& dc, CFormatText& text, int r)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int h = m_nZeilenHoehe;
    const int w = m_nSpaltenBreite;
    const bool ohneGeprueft = GetSignatureSwitch(1);
    const bool ohneAufgestellt = GetSignatureSwitch(2);

    int ys = y[r + 5] - h / 2;
    const QString legend = m_Bauleistung.AppendSpecialCaption(QStringLiteral("* = "), true);
    text.SetAlign(TextAlign::Left);
    if (!legend.isEmpty()) {
        text.SetWeight(400);
        // With a legend, the captions end up 0.7 h from where they stand without one. With h = 60,
        // the legend sits 12 units off the start and the captions 42 units off it the other way.
        ys += static_cast<int>(0.2 * h);
        text.TextOut(legend, m_nLinks + h / 2, ys);
        ys -= static_cast<int>(0.9 * h);
    }
    text.SetWeight(700);
    if (!ohneAufgestellt)
        text.TextOut(QStringLiteral("Aufgestellt AN:"), m_nLinks + h / 2, ys);
    text.TextOut(QStringLiteral("Ort/Datum:"), x[4], ys);
    if (!ohneGeprueft)
        text.TextOut(QString::fromUtf8("Geprüft AG:"), x[7], ys);

    text.SetWeight(400).SetAlign(TextAlign::Center);
    // Place and date are fitted for column 4. Their width sets the signature lines.
    const QString ortDatum = FittedOrtDatum(text, m_pAuswertung->m_strOrt, m_pAuswertung->m_strDatum);
    text.TextOut(ortDatum, x[4] + w / 2, y[r + 7] - h / 2);
    DrawSignatureLines(dc, text.GetTextExtent(ortDatum).width());
}

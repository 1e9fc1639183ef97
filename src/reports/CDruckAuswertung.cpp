/*
 * Draws the thickness evaluation both as printed sheets and as one tall screen page. MakePages
 * splits the chosen row range over sheets and shares one running-sum object across all sheet
 * callbacks. Each sheet draws its header and sheet number, a carry-over row on every sheet after
 * the first, then the rows, and ends with either a subtotal or the footer. On screen, the page
 * height follows the row count and the width grows by the remark widening from
 * GetScreenBemerkungZusatz. DrawAuswertungScreen redraws header and footer only where the clip box
 * reaches them. Attach must run before any drawing step, because every step reads m_pAuswertung.
 */
#include "reports/CDruckAuswertung.h"

#include "core/db/CDb.h"
#include "core/evaluation/AuswertungLaufsummen.h"
#include "core/evaluation/CAuswertung.h"
#include "core/model/StringHelpers.h"
#include "core/model/NumberText.h"
#include "reports/CFormatText.h"
#include "reports/PainterDC.h"
#include "reports/ReportDC.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// Value column of each layer code's texts, by column line 3 to 9.
constexpr int kColumnCodes[] = {4, 0, 1, 2, 3, 5, 6};

// The screen page: 200 mm wide, rows as high as on a printed A4 sheet.
constexpr int kScreenWidth = 2000;
constexpr int kScreenRowHeight = 44;
constexpr int kScreenMargins = 160; // the page setup's 8 mm at top and bottom
// The most the screen's remark column widens the page: 130 mm, so the page
// stays within a laptop's window.
constexpr int kScreenBemerkungZusatzMax = 1300;

// Band of the last header line: the body starts below row line 24.
constexpr int kKopfBand = 24;

} // namespace

int CDruckAuswertung::GetColumnValueIndex(int c)
{
    // Any column outside 3 to 9 falls back to code 4, the same as column 3; for example, c = 5
    // gives kColumnCodes[2] = 1.
    if (c < 3 || c > 9)
        return 4;
    return kColumnCodes[c - 3];
}

// The first sheet holds kZeilenBlatt1 rows, and each later sheet holds one fewer because its
// carry-over row takes a band; the rest is rounded up. With rows = kZeilenBlatt1 + 1 the result is
// 1 + later / later = 2, and an empty range still gives one sheet.
int CDruckAuswertung::GetSheetCount(int rows)
{
    if (rows <= kZeilenBlatt1)
        return 1;
    const int later = kZeilenBlatt1 - 1;
    return 1 + (rows - kZeilenBlatt1 + later - 1) / later;
}

int CDruckAuswertung::GetRangeRows(const CAuswertung& auswertung)
{
    // Both ends are clamped to the table, and an inverted range counts as 0. For example, first 5
    // and last 100 on a 50-row table give rows 5 to 49, which is 45.
    const int first = std::max(auswertung.m_nErsteZeile, 0);
    const int last = std::min(auswertung.m_nLetzteZeile, auswertung.GetRowCount() - 1);
    return std::max(last - first + 1, 0);
}

int CDruckAuswertung::GetScreenRowCount(const CAuswertung& auswertung)
{
    return GetRangeRows(auswertung) + 35;
}

ReportRect CDruckAuswertung::GetScreenPageRect(const CAuswertung& auswertung, int bemerkungZusatz)
{
    // The height is negative because in MapMode::LoMetric y falls downward from the top. For
    // example, 100 range rows give 135 × 44 + 160 = 6100, so the bottom is at -6100.
    return {0, 0, kScreenWidth + bemerkungZusatz,
            -(GetScreenRowCount(auswertung) * kScreenRowHeight + kScreenMargins)};
}

int CDruckAuswertung::GetScreenBemerkungZusatz(CDb& db, const ReportLogos& logos, const CAuswertung& auswertung)
{
    // Measured on an image: widths in 0.1 mm are the same on any device.
    QImage bild(1, 1, QImage::Format_RGB32);
    QPainter painter(&bild);
    PainterDC dc(painter, MapMode::LoMetric);
    const int widest = WidestRemark(dc, auswertung);
    // A wider page also widens the letterhead grid and with it the text
    // distance before the remark, so the column grows until the remark fits.
    int zusatz = 0;
    // Each pass builds a printer on the wider page and adds whatever the remark still lacks. For
    // example, short by 200 gives zusatz 200; if the wider grid then leaves it short by 15, zusatz
    // becomes 215. The cap ends the loop even when the widest remark never fits.
    while (zusatz < kScreenBemerkungZusatzMax) {
        CDruckAuswertung druck(db, logos, dc, GetScreenPageRect(auswertung, zusatz),
                               GetScreenRowCount(auswertung), false);
        druck.m_nBemerkungZusatz = zusatz;
        const int fehlt = widest - druck.ScreenRemarkRoom();
        if (fehlt <= 0)
            break;
        zusatz = std::min(zusatz + fehlt, kScreenBemerkungZusatzMax);
    }
    return zusatz;
}

ReportPages CDruckAuswertung::MakePages(CDb& db, const CAuswertung& auswertung)
{
    ReportPages pages;
    pages.title = QStringLiteral("Auswertung");
    pages.pageCount = GetSheetCount(GetRangeRows(auswertung));
    pages.mapMode = MapMode::LoMetric;
    const int sheets = pages.pageCount;
    // The running sums are computed once from the whole evaluation. Every sheet then takes its
    // carry-over and subtotal from the same object, whichever pages get drawn.
    const auto laufsummen = std::make_shared<const AuswertungLaufsummen>(auswertung);
    pages.drawPage = [&db, &auswertung, sheets, laufsummen](ReportDC& dc, const ReportRect& rect, int page,
                                                          const ReportLogos& logos) {
        // Every sheet has the row height of 63 rows; all but the last end
        // below their subtotal, the last below its signatures.
        CDruckAuswertung druck(db, logos, dc, rect, page == sheets ? 63 : 56, true);
        druck.m_pLaufsummen = laufsummen.get();
        druck.PrintAuswertungSheet(dc, auswertung, page, sheets);
    };
    return pages;
}

void CDruckAuswertung::Attach(const CAuswertung& auswertung)
{
    m_pAuswertung = &auswertung;
    m_pAbzug = &auswertung.m_Abzug;
}

int CDruckAuswertung::BandText(int i) const
{
    // Places text a sixth of a row below row line i.
    return m_Zeilen[i] - m_nZeilenHoehe / 6;
}

int CDruckAuswertung::ValueCenter(int c) const
{
    return m_Spalten.GetCenter(c, -1);
}

void CDruckAuswertung::DrawAuswertungScreen(ReportDC& dc, const CAuswertung& auswertung)
{
    Attach(auswertung);
    m_nSchriftGroesse = kScreenSchriftGroesse;
    const int n = GetRangeRows(auswertung);
    // Laid as the header lays them, so that a repaint without the header
    // puts every line and text where the whole page has it: the letterhead
    // grid sets the text distances the evaluation grid keeps.
    SetupColumns11();
    const int imprintX = m_Spalten[1];
    SetupAuswertungColumns();
    const int headerBottom = m_Zeilen[kKopfBand + 1];
    if (dc.MeetsClipBox(m_nOben, headerBottom))
        DrawAuswertungHeader(dc);
    else
        DrawFrameOnly(dc, imprintX);
    // On screen, the whole range goes on one page right under the header, with no padding rows.
    DrawAuswertungRows(dc, n, 0, std::max(auswertung.m_nErsteZeile, 0), kKopfBand);
    if (dc.MeetsClipBox(m_Zeilen[kKopfBand + n], m_nUnten))
        DrawAuswertungFooter(dc, kKopfBand + n);
}

void CDruckAuswertung::DrawFrameOnly(ReportDC& dc, int imprintX)
{
    // Draws the thick outer frame, then draws the imprint only if the clip box reaches the bottom
    // row strip.
    const ReportPen oldPen = dc.SelectPen(ThickPen());
    DrawFrame(dc, m_nLinks, m_nOben, m_nRechts, m_nUnten);
    dc.SelectPen(oldPen);
    if (dc.MeetsClipBox(m_nUnten, m_nUnten - m_nStiftDick - m_nZeilenHoehe))
        DrawImprint(dc, imprintX);
}

void CDruckAuswertung::PrintAuswertungSheet(ReportDC& dc, const CAuswertung& auswertung, int s, int S)
{
    Attach(auswertung);
    m_nSchriftGroesse = 8;
    const int n = GetRangeRows(auswertung);
    const int erste = std::max(auswertung.m_nErsteZeile, 0);
    const int rowsOnSheet = GetRowsOnSheet(s);
    int first = erste;
    // For sheet s > 1, k counts the rows on all earlier sheets. For example, n = kZeilenBlatt1 + 5
    // on sheet 2 gives k = kZeilenBlatt1 and count = 5, starting at erste + kZeilenBlatt1.
    int count = std::min(n, kZeilenBlatt1);
    if (s > 1) {
        const int k = (s - 1) * (kZeilenBlatt1 - 1) + 1;
        count = std::clamp(n - k, 0, kZeilenBlatt1 - 1);
        first = erste + k;
    }
    // The rows left on the sheet are passed on as empty rows, so a short last sheet still fills
    // its grid.
    const int empty = rowsOnSheet - count;

    DrawSheetNumber(dc, s, S);
    int start = kKopfBand;
    // From sheet 2 on, band 25 holds the carry-over, so the rows start one band lower.
    if (s > 1) {
        DrawUebertrag(dc, first, kKopfBand + 1);
        start = kKopfBand + 1;
    }
    const int r = DrawAuswertungRows(dc, count, empty, first, start);
    // first + count is the index just past this sheet's rows, so the subtotal covers everything up
    // to there.
    if (s < S)
        DrawZwischensumme(dc, first + count, r);
    else
        DrawAuswertungFooter(dc, r - 1);
}

void CDruckAuswertung::DrawSheetNumber(ReportDC& dc, int s, int S)
{
    DrawAuswertungHeader(dc);
    SetupColumns11();
    CFormatText text(dc);
    text.SetFontSize(8);
    text.SetWeight(400);
    // Right of the letterhead block rather than in the box of the right
    // logo, which a logo of any width would cover.
    text.TextOutRight(QStringLiteral("Blatt-Nr.: %1 von %2").arg(s).arg(S), m_nRechts - m_nSpaltenBreite / 10,
                      m_Zeilen[9]);
}

void CDruckAuswertung::DrawAuswertungHeader(ReportDC& dc)
{
    // The title block is placed on the letterhead grid, and the evaluation grid is set only after
    // it, for the heads, limits and lines.
    DrawLetterhead(dc);
    CFormatText text(dc);
    DrawTitleBlock(text);
    SetupAuswertungColumns();
    DrawColumnHeads(text);
    DrawLimitHeads(text);
    DrawHeaderLines(dc);
}

void CDruckAuswertung::DrawTitleBlock(CFormatText& text)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    text.SetAlign(TextAlign::Center);
    text.SetWeightAndSize(700, 14);
    text.TextOut(QStringLiteral("Auswertung der Dickenmessung"), m_nMitte, y[10]);
    text.SetWeightAndSize(400, 10);
    text.TextOut(m_pAuswertung->m_strVorschriften, m_nMitte, y[11] - h / 3);

    text.SetWeightAndSize(700, m_nSchriftGroesse);
    text.TextOut(QStringLiteral("Messmethode:"), x[1], y[13]);
    text.TextOut(QStringLiteral("Bereich [km]:"), x[3] + w / 2, y[13]);
    text.TextOut(QString::fromUtf8("Gesamtlänge [m]:"), x[6], y[13]);
    text.TextOut(QStringLiteral("Anzahl der Messpunkte:"), x[8], y[13]);
    // Each value keeps to its label's part of the line.
    const int pad = w / 10;
    text.SetWeight(400);
    text.TextOutInBox(m_Bauleistung.GetMessmethodeName(m_db), x[1], y[14], m_nLinks + pad, x[2] - pad);
    text.TextOutInBox(m_pAuswertung->m_strBereich, x[3] + w / 2, y[14], x[2] + pad, x[5] - pad);
    text.TextOutInBox(m_pAuswertung->m_strLaenge, x[6], y[14], x[5] + pad, x[7] - pad);
    text.TextOutInBox(QString::number(m_pAuswertung->m_nMesszeilen), x[8], y[14], x[7] + pad, x[9] - pad);
    // The counter-pole belongs to the method: its name stands under it.
    const QString gegenpol = m_Bauleistung.GetGegenpolName(m_db).trimmed();
    if (!gegenpol.isEmpty())
        text.TextOutInBox(gegenpol, x[1], y[15], m_nLinks + pad, x[2] - pad);
}

// The terms are the column numbers that DrawLimitHeads prints in band 24. All three layers with no
// variant give "4+5+6", and no binder layer gives a formula ending in "7". In the binder-deck
// variant, "8" is appended only after another term, so with no base layers the formula stays
// empty.
QString CDruckAuswertung::FormulaGesamt() const
{
    QString formula;
    if (m_Bauleistung.Tragschicht_ID != 0)
        formula += QStringLiteral("4+");
    if (m_Bauleistung.Tragschicht2_ID != 0)
        formula += QStringLiteral("5+");
    if (m_Bauleistung.Binderschicht_ID == 0)
        formula += QStringLiteral("7");
    else if (m_pAuswertung->IsBinderDeckVariant()) {
        if (!formula.isEmpty())
            formula += QStringLiteral("8");
    } else {
        formula += QStringLiteral("6");
    }
    return formula;
}

void CDruckAuswertung::DrawColumnHeads(CFormatText& text)
{
    const int h = m_nZeilenHoehe;
    const int d = h / 6;
    const bool binderDeck = m_pAuswertung->IsBinderDeckVariant();
    // Type 3 gets the two-line head "Trag-/deck-", and every other type gets "Asphalt-/trag-". The
    // layer name is added as a third line.
    const auto trag = [](int typ) {
        return typ == 3 ? QStringList{QStringLiteral("Trag-"), QStringLiteral("deck-")}
                        : QStringList{QStringLiteral("Asphalt-"), QStringLiteral("trag-")};
    };
    std::array<QStringList, 10> heads = {
        QStringList{QStringLiteral("Station bzw."), QStringLiteral("Bau-km")},
        QStringList{QStringLiteral("Messpunkt"), QStringLiteral("Nr. / Ort")},
        QStringList{QStringLiteral("Fundations-"), QStringLiteral("schicht")},
        QStringList{},
        trag(m_Bauleistung.GetTragschicht2Typ()) << m_Bauleistung.GetSchichtName2(),
        QStringList{QStringLiteral("Binder-"), QStringLiteral("schicht")},
        QStringList{QStringLiteral("Deck-"), QStringLiteral("schicht")},
        QStringList{QStringLiteral("Decke")},
        QStringList{binderDeck ? QStringLiteral("Decke +") : QStringLiteral("Deck- +"), QStringLiteral("Trag-"),
                    QStringLiteral("schicht")},
        QStringList{QStringLiteral("Bemerkungen")},
    };
    // Column 4 stays without a head unless the work item has a first base layer.
    if (m_Bauleistung.Tragschicht_ID != 0)
        heads[3] = trag(m_Bauleistung.GetTragschicht1Typ()) << m_Bauleistung.GetSchichtName1();

    text.SetAlign(TextAlign::Center);
    text.SetWeightAndSize(700, m_nSchriftGroesse);
    for (int k = 0; k < 10; ++k) {
        const int xc = m_Spalten.GetCenter(k + 1, -1);
        for (int line = 0; line < heads[k].size(); ++line)
            text.TextOut(heads[k][line], xc, m_Zeilen[16 + line] - d);
    }
    if (binderDeck)
        text.TextOut(QStringLiteral("6+7"), m_Spalten.GetCenter(8, -1), BandText(19));
    text.TextOut(FormulaGesamt(), m_Spalten.GetCenter(9, -1), BandText(19));
    if (m_Bauleistung.RautiefeOK) {
        text.TextOut(QStringLiteral("Rautiefe: ") + m_Bauleistung.GetRautiefe().Text() + QStringLiteral(" mm"),
                     m_Spalten.GetCenter(10, -1), m_Zeilen[19]);
    }

    text.SetWeight(400);
    text.TextOut(QStringLiteral("[km]"), m_Spalten.GetCenter(1, -1), BandText(20));
    text.TextOut(QStringLiteral("[-]"), m_Spalten.GetCenter(2, -1), BandText(20));
    for (int k = 2; k <= 8; ++k)
        text.TextOut(QStringLiteral("[cm]"), m_Spalten.GetCenter(k + 1, -1), BandText(20));
}

void CDruckAuswertung::DrawLimitHeads(CFormatText& text)
{
    // The weight is not reset here, so the value texts are drawn bold too.
    text.SetWeight(700);
    text.TextOutRight(QStringLiteral("Solldicke (SD)"), m_Spalten.GetRight(2), BandText(21));
    text.TextOutRight(QStringLiteral("Grenzdicke der"), m_Spalten.GetRight(2), BandText(22));
    text.TextOutRight(QStringLiteral("Einzeldicke"), m_Spalten.GetRight(2), BandText(23));
    text.SetAlign(TextAlign::Center);
    for (int c = 3; c <= 9; ++c) {
        CAuswSpalte spalte;
        m_pAuswertung->GetLayerStrings(GetColumnValueIndex(c), spalte);
        // A column whose target or sum text is empty gets no target or limit values.
        if (spalte.m_strSD.isEmpty() || spalte.m_strSumme.isEmpty())
            continue;
        text.TextOut(ToLocaleDecimal(spalte.m_strSD), ValueCenter(c), BandText(21));
        text.TextOut(ToLocaleDecimalAll(spalte.m_strAnforderung), ValueCenter(c), BandText(22));
        text.TextOut(ToLocaleDecimal(spalte.m_strGrenzEinzel), ValueCenter(c), BandText(23));
    }
    for (int k = 0; k < 10; ++k)
        text.TextOut(QString::number(k + 1), m_Spalten.GetCenter(k + 1, -1), BandText(24));
}

void CDruckAuswertung::DrawHeaderLines(ReportDC& dc)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    // The head box, the limit block and the column-number row get thick lines, with thick
    // verticals only around the heads and the number row.
    const ReportPen oldPen = dc.SelectPen(ThickPen());
    DrawHLine(dc, y[16]);
    DrawHLine(dc, y[21]);
    for (int i = 1; i <= 9; ++i)
        DrawVLine(dc, x[i], y[16], y[21]);
    DrawHLine(dc, y[22]);
    DrawHLine(dc, y[24]);
    DrawHLine(dc, y[25]);
    for (int i = 1; i <= 9; ++i)
        DrawVLine(dc, x[i], y[24], y[25]);
    dc.SelectPen(ThinPen());
    // Between bands 21 and 24 the verticals start at x[2], so no line cuts through the limit
    // labels on the left.
    for (int i = 2; i <= 9; ++i)
        DrawVLine(dc, x[i], y[21], y[24]);
    dc.SelectPen(DottedPen());
    // The dotted line divides the two limit values of each column, bands 22 and 23.
    DrawHLine(dc, y[23], x[2], x[9]);
    dc.SelectPen(oldPen);
}

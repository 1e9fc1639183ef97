/*
 * Builds and draws the one-page compensation report. MakePages stores a copy of the compensation
 * in a draw callback; each call builds a CDruckAusgleich on a 63-row grid and runs PrintAusgleich.
 * PrintAusgleich sets the 9-point base size and draws the letterhead. It then draws the titles,
 * heads, layer rows, remarks, legend and signatures through one CFormatText, and the table lines
 * last. NurEineSchicht chooses the wording of both the subtitle and the legend, so the two always
 * name the same rule.
 */
#include "reports/CDruckAusgleich.h"

#include "core/db/CDb.h"
#include "core/evaluation/CAusgleich.h"
#include "core/evaluation/CAuswertung.h"
#include "core/evaluation/OrtDatum.h"
#include "core/model/StringHelpers.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The row lines of the table: heads from 16, layer rows of two lines each.
constexpr int kBase = 16;
// The smallest size a remark line is set in to fit the page.
constexpr int kKleinsteBemerkungSchrift = 10;

// Compares the whole string, so only an exact match is emptied; a text with another digit count is
// returned unchanged.
QString Blank(QString text, const char* zero)
{
    if (text == QLatin1String(zero))
        text.clear();
    return text;
}

// A thickness above 0 with two digits, otherwise empty.
QString Positiv(const Dezimal& value)
{
    // Used for the excess and deficit of layers whose zero is not shown, so a deficit of 0.00
    // leaves its cell blank instead of printing a value.
    return value.IsPositiv() ? value.Text(2) : QString();
}

// The five texts of a further layer, each with the two digits its field in
// the compensation dialog takes (the target too), "0.00" left out.
std::array<QString, 5> ZusatzTexte(const AusgleichZusatz& z)
{
    // The order follows the five value columns of a layer row: target, mean, excess, deficit,
    // billing. Each text is blanked on its own, so target 4.00 with deficit 0.00 prints the target
    // and leaves the deficit cell empty.
    return {Blank(z.m_Soll.Text(2), "0.00"), Blank(z.m_Ist.Text(2), "0.00"), Blank(z.m_Mehr.Text(2), "0.00"),
            Blank(z.m_Minder.Text(2), "0.00"), Blank(z.m_AD.Text(2), "0.00")};
}

} // namespace

ReportPages CDruckAusgleich::MakePages(CDb& db, const CAuswertung& auswertung, const CAusgleich& ausgleich)
{
    ReportPages pages;
    pages.title = QStringLiteral("Ausgleichsberechnung");
    pages.pageCount = 1;
    pages.mapMode = MapMode::LoMetric;
    // The compensation lives in the shared pointer for as long as the pages do, while db and
    // auswertung are only referenced. The page index is ignored because there is exactly one page.
    const auto copy = std::make_shared<const CAusgleich>(ausgleich);
    pages.drawPage = [&db, &auswertung, copy](ReportDC& dc, const ReportRect& rect, int, const ReportLogos& logos) {
        CDruckAusgleich druck(db, logos, dc, rect, 63, true);
        druck.PrintAusgleich(dc, auswertung, *copy);
    };
    return pages;
}

void CDruckAusgleich::PrintAusgleich(ReportDC& dc, const CAuswertung& auswertung, const CAusgleich& ausgleich)
{
    m_pAuswertung = &auswertung;
    m_nSchriftGroesse = 9;
    DrawLetterhead(dc);
    const int h = m_nZeilenHoehe;
    // The thin pen stays selected through the text steps, and DrawTableLines later switches pens.
    // oldPen gives the caller its own pen back at the end.
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    CFormatText text(dc);
    text.SetAlign(TextAlign::Center);
    text.SetWeightAndSize(700, 16);
    text.TextOut(QStringLiteral("Ermittlung der Abrechnungsdicke"), m_nMitte, m_Zeilen[10]);
    text.SetWeightAndSize(400, 12);
    text.TextOut(auswertung.m_strVorschriften, m_nMitte, m_Zeilen[12] + h / 3);
    text.TextOut(NurEineSchicht()
                     ? QString::fromUtf8("(Ausgleich der Minderdicke mit der Mehrdicke der unmittelbar "
                                         "darüberliegenden Schicht)")
                     : QString::fromUtf8("(Ausgleich der Minderdicke mit der Mehrdicke aller darüberliegender "
                                         "Schichten)"),
                 m_nMitte, m_Zeilen[13]);
    DrawHeads(text);
    DrawLayers(text, ausgleich);
    DrawRemarks(text, ausgleich);
    DrawLegend(text);
    DrawSignatures(dc, text, ausgleich);
    DrawTableLines(dc);
    dc.SelectPen(oldPen);
}

bool CDruckAusgleich::NurEineSchicht() const
{
    // An LSA work item is compensated over all layers whatever its flag
    // says; the sheet names the rule that was applied.
    return m_Bauleistung.Ausgleich_nur1Schicht && !m_Bauleistung.IsLSA();
}

void CDruckAusgleich::DrawHeads(CFormatText& text)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    const int d = h / 6;
    const int top = y[16] - h / 2;
    text.TextOut(QStringLiteral("Mischgut"), x[1], top);
    text.TextOut(QStringLiteral("Solldicke"), x[2] + 5 * w / 8, top);
    text.TextOut(QStringLiteral("Istdicke"), x[3] + 7 * w / 8, top);
    text.TextOut(QStringLiteral("Mehr- oder Minderdicke"), x[5] + 3 * w / 4, top);
    text.TextOut(QStringLiteral("Abrechnungsdicke"), x[8], top);
    // Smaller than the heads, so that it fits its column.
    text.SetFontSize(10);
    text.TextOut(QStringLiteral("(arithm. Mittel)"), x[3] + 7 * w / 8, y[18] + 2 * d);
    text.SetFontSize(12);
    // Each x here is the one DrawAusgleichLayerRow uses for its value, so every unit label stands
    // over its own column.
    for (const int xc : {x[2] + 5 * w / 8, x[3] + 7 * w / 8, x[5] + w / 8, x[6] + 3 * w / 8, x[8]})
        text.TextOut(QStringLiteral("[cm]"), xc, y[19] + d);
}

void CDruckAusgleich::DrawAusgleichLayerRow(CFormatText& text, const QString& sd, const QString& mean,
                                            const QString& excess, const QString& deficit, const QString& billing,
                                            int k, int w, int h, int base)
{
    const CTabulatorArray& x = m_Spalten;
    // The text sits half a row below row line base + k, inside the two-row band that this line
    // opens.
    const int ty = m_Zeilen[base + k] - h / 2;
    text.TextOutLocale(sd, x[2] + 5 * w / 8, ty);
    text.TextOutLocale(mean, x[3] + 7 * w / 8, ty);
    text.TextOutLocale(excess, x[5] + w / 8, ty);
    text.TextOutLocale(deficit, x[6] + 3 * w / 8, ty);
    text.TextOutLocale(billing, x[8], ty);
}

void CDruckAusgleich::DrawLayers(CFormatText& text, const CAusgleich& ausgleich)
{
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    int k = 2;
    const auto row = [&](const QString& name, const std::array<QString, 5>& t) {
        k += 2;
        // The name is clipped to the first column, from the left margin to x[2], with a tenth of a
        // column kept clear on each side.
        text.TextOutInBox(name, m_Spalten[1], m_Zeilen[kBase + k] - h / 2, m_nLinks + w / 10, m_Spalten[2] - w / 10);
        DrawAusgleichLayerRow(text, t[0], t[1], t[2], t[3], t[4], k, w, h, kBase);
    };
    // With zeroShown, excess and deficit print as they are, 0.00 included; otherwise Positiv
    // empties any value not above 0. blankZero also empties an exact "0.00". The target always
    // prints with one digit, the other values with two.
    const auto schicht = [&](int slot, bool blankZero, bool zeroShown) {
        const AusgleichSchicht& s = ausgleich.m_Schicht[static_cast<size_t>(slot)];
        QString mehr = zeroShown ? s.m_Mehr.Text(2) : Positiv(s.m_Mehr);
        QString minder = zeroShown ? s.m_Minder.Text(2) : Positiv(s.m_Minder);
        if (blankZero) {
            mehr = Blank(mehr, "0.00");
            minder = Blank(minder, "0.00");
        }
        return std::array<QString, 5>{s.m_SD.Text(1), s.m_Ist.Text(2), mehr, minder, s.m_AD.Text(2)};
    };
    const auto present = [&](int slot) { return ausgleich.m_Schicht[static_cast<size_t>(slot)].m_bVorhanden != 0; };

    if (present(CAusgleich::kDeckschicht))
        row(QStringLiteral("Deckschicht"), schicht(CAusgleich::kDeckschicht, false, false));
    if (present(CAusgleich::kBinderschicht))
        row(QStringLiteral("Binderschicht"), schicht(CAusgleich::kBinderschicht, false, false));
    if (present(CAusgleich::kTragschicht2))
        row(m_Bauleistung.GetTragschichtName2(), schicht(CAusgleich::kTragschicht2, false, false));
    if (present(CAusgleich::kTragschicht1))
        row(m_Bauleistung.GetTragschichtName1(), schicht(CAusgleich::kTragschicht1, true, false));
    if (present(CAusgleich::kFundationsschicht))
        row(QStringLiteral("Fundationssch."), schicht(CAusgleich::kFundationsschicht, false, true));
    // OB1 takes a row only when it has a name or any non-empty value. OB2 always takes the next
    // row, even when all its texts are empty.
    const std::array<QString, 5> ob1 = ZusatzTexte(ausgleich.m_OB1);
    const bool ob1Shown = !ausgleich.m_strNameOB1.isEmpty()
                          || std::any_of(ob1.begin(), ob1.end(), [](const QString& t) { return !t.isEmpty(); });
    if (ob1Shown)
        row(ausgleich.m_strNameOB1, ob1);
    row(ausgleich.m_strNameOB2, ZusatzTexte(ausgleich.m_OB2));
}

void CDruckAusgleich::DrawRemarks(CFormatText& text, const CAusgleich& ausgleich)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int h = m_nZeilenHoehe;
    const int d = h / 6;
    text.TextOutRight(QStringLiteral("Bemerkungen:    "), x[2], y[36]);
    text.SetAlign(TextAlign::Left);
    const int left = x[2] + m_nSpaltenBreite / 10;
    // A remark too long for its line is set smaller, down to 10 point, and
    // cut only when even that is too wide.
    const int width = m_nRechts - m_nSpaltenBreite / 10 - left;
    // Lines missing from m_strText print as empty text, and lines past the twelfth are never
    // printed.
    const auto remark = [&](int n, int top) {
        const QString line = n < ausgleich.m_strText.size() ? ausgleich.m_strText[n] : QString();
        // The size is reset before each line, so every line starts again from 12 point.
        text.SetFontSize(12);
        text.TextOut(text.ShrinkToFit(line, width, kKleinsteBemerkungSchrift), left, top);
    };
    for (int i = 0; i < 6; ++i) {
        remark(2 * i, y[36 + 3 * i] + d);
        remark(2 * i + 1, y[37 + 3 * i] + d - h / 2);
    }
    // The "Legende:" label that follows is drawn in this 12-point size, before DrawLegend switches
    // to 11.
    text.SetFontSize(12);
}

// The text lines rely on the left alignment left behind by DrawRemarks, so the two calls must keep
// their order in PrintAusgleich.
void CDruckAusgleich::DrawLegend(CFormatText& text)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    text.TextOutRight(QStringLiteral("Legende:    "), x[2], y[55]);
    text.SetFontSize(11);
    const bool nurEine = NurEineSchicht();
    const QString lines[3] = {
        nurEine ? QStringLiteral("Zum Ausgleich von Minderdicken einer Schicht wird an den Messstellen im Rahmen")
                : QStringLiteral("Zum Ausgleich von Minderdicken einer Schicht werden an den Messstellen im Rahmen"),
        nurEine ? QString::fromUtf8("der Abzugsberechnung die Mehreinbaudicke der unmittelbar darüberliegenden Schicht")
                : QString::fromUtf8("der Abzugsberechnung die Mehreinbaudicken aller darüberliegenden Schichten"),
        QString::fromUtf8("unbegrenzt berücksichtigt."),
    };
    for (int i = 0; i < 3; ++i)
        text.TextOut(lines[i], x[2], y[55 + i]);
}

void CDruckAusgleich::DrawSignatures(ReportDC& dc, CFormatText& text, const CAusgleich& ausgleich)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    const bool ohneGeprueft = GetSignatureSwitch(1);
    const bool ohneAufgestellt = GetSignatureSwitch(2);
    text.SetWeightAndSize(400, 12);
    text.SetAlign(TextAlign::Center);
    const int ys = y[m_nZeilenAnzahl - 5];
    if (!ohneAufgestellt)
        text.TextOut(QStringLiteral("Aufgestellt AN:"), x[1], ys);
    text.TextOut(QStringLiteral("Ort / Datum:"), x[4] + w / 2, ys);
    if (!ohneGeprueft)
        text.TextOut(QString::fromUtf8("Geprüft AG:"), x[8] - w / 4, ys);
    const QString ortDatum = FittedOrtDatum(text, ausgleich.m_strOrt, EingetragenesDatum(ausgleich.m_nDatum));
    text.TextOut(ortDatum, x[4] + w / 2, m_nUnten + 2 * h + 2);
    // The width of the place-and-date text as actually printed is passed on, so the signature
    // lines are laid out around that text.
    DrawSignatureLines(dc, text.GetTextExtent(ortDatum).width());
}

void CDruckAusgleich::DrawTableLines(ReportDC& dc)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int w = m_nSpaltenBreite;
    const int h = m_nZeilenHoehe;
    dc.SelectPen(ThinPen());
    DrawHLine(dc, y[16]);
    // This partial line sits only under the excess/deficit head, splitting it from its two
    // sub-columns.
    DrawHLine(dc, y[18], x[4] + w / 2, x[7]);
    // Eight lines, from 20 to 34: the bottom of the head and one below each two-row layer band.
    for (int line = 20; line <= 34; line += 2)
        DrawHLine(dc, y[line]);
    for (const int xv : {x[2], x[3] + w / 4, x[4] + w / 2, x[7]})
        DrawVLine(dc, xv, y[16], y[34]);
    DrawVLine(dc, x[5] + 3 * w / 4, y[18], y[34]);
    dc.SelectPen(DottedPen());
    for (int i = 0; i < 6; ++i) {
        DrawHLine(dc, y[37 + 3 * i], x[2], x[9]);
        DrawHLine(dc, y[38 + 3 * i] - h / 2, x[2], x[9]);
    }
}

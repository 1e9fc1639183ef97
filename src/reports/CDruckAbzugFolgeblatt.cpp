// The following sheets of the deduction report: the sections the layout
// puts on a sheet, each a block of single-value compensation rows or of
// single-value deductions with its heading and column heads, a carry-over
// when it continues, and its closing rule or its subtotal or sum.

#include "reports/CDruckAbzug.h"

#include "core/evaluation/CAuswertung.h"
#include "core/model/StringHelpers.h"
#include "reports/AbzugTabelle.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"

namespace {

// Line 0 of a following sheet is band 14 of the letterhead grid.
constexpr int kErsteZeile = 14;

// Lines of a section: a free line, the heading (one line and the next for
// its height), the three head lines; rows follow.
constexpr int kTitelZeile = 1;
constexpr int kKopfZeile = 3;

// Every figure on the following sheets passes through here, so the calculator's decimal text is
// printed in the locale's decimal form.
QString Zahl(const QString& text)
{
    return ToLocaleDecimal(text);
}

// Appended to a section heading when the layout marks the section as continuing a block from an
// earlier sheet; otherwise the heading ends after the layer name.
QString Fortsetzung(bool fortsetzung)
{
    return fortsetzung ? QStringLiteral(" (Fortsetzung)") : QString();
}

} // namespace

int CDruckAbzug::LineTop(int l) const
{
    return m_Zeilen[kErsteZeile + l];
}

// A text on line l is placed a sixth of the row height from the top edge of that line, so it sits
// inside the line rather than on its rule.
int CDruckAbzug::LineText(int l) const
{
    return LineTop(l) - m_nZeilenHoehe / 6;
}

// Slots other than the five named ones get a name only on deduction sections, where they stand for
// the combined layer; a compensation heading for such a slot ends after "Einzelwerte ".
QString CDruckAbzug::LayerName(int slot, bool abzug) const
{
    switch (slot) {
    case kSlotTS:
        return m_Bauleistung.GetTragschichtName1();
    case kSlotTS2:
        return m_Bauleistung.GetTragschichtName2();
    case kSlotBS:
        return QStringLiteral("Binderschicht");
    case kSlotDS:
        return QStringLiteral("Deckschicht");
    case kSlotDecke:
        return QStringLiteral("Decke");
    default:
        return abzug ? QStringLiteral("Decke + Tragschicht") : QString();
    }
}

// Each section the plan assigns to this sheet is drawn on its own from its start line, by the kind
// of its block; one CFormatText is shared, and each section sets its own weight, size and
// alignment before drawing.
void CDruckAbzug::PrintAbzugFolgeblatt(ReportDC& dc, const AbzugDruckDaten& daten, int blatt)
{
    CFormatText text(dc);
    for (const AbzugDruckAbschnitt& abschnitt : daten.GetPlan().GetAbschnitte(blatt)) {
        // A section names its block by index into the plan's block list; the block gives the
        // section's kind and its layer slot.
        const AbzugDruckBlock& block = daten.GetPlan().GetBloecke()[static_cast<size_t>(abschnitt.block)];
        if (block.art == AbzugDruckBlock::Art::Ausgleich)
            DrawAusgleichAbschnitt(dc, text, daten, abschnitt);
        else
            DrawAbzugAbschnitt(dc, text, daten, abschnitt);
    }
}

// Draws one compensation section: heading, a seven-column table whose middle three columns share
// the caption "Ausgleich mit", one row per point from von to bis, then rules and column lines.
// Unlike a deduction section it has no carry-over and no sum line.
void CDruckAbzug::DrawAusgleichAbschnitt(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten,
                                         const AbzugDruckAbschnitt& abschnitt)
{
    const int slot = daten.GetPlan().GetBloecke()[static_cast<size_t>(abschnitt.block)].slot;
    const int l0 = abschnitt.zeile;
    text.SetWeightAndSize(700, 14);
    text.SetAlign(TextAlign::Left);
    text.TextOut(QStringLiteral("Ausgleich Einzelwerte ") + LayerName(slot, false) + Fortsetzung(abschnitt.fortsetzung),
                 m_Spalten[0] + m_nSpaltenBreite / 4, LineTop(l0 + kTitelZeile));

    const QString cm = QStringLiteral("[cm]");
    // Widths are in units of the column width, laid out between the page margins; the TS, BS and
    // DS columns have an empty first head line because the group caption is written there.
    const AbzugTabelle tabelle({{12, QStringLiteral("LfdNr"), {}, {}},
                                {18, QStringLiteral("Messwert"), QStringLiteral("vor Ausgleich"), cm},
                                {11, {}, QStringLiteral("TS"), cm},
                                {11, {}, QStringLiteral("BS"), cm},
                                {11, {}, QStringLiteral("DS"), cm},
                                {18, QStringLiteral("Messwert"), QStringLiteral("nach Ausgleich"), cm},
                                {18, QStringLiteral("Unterschreitung"), QStringLiteral("der Grenzdicke"), cm}},
                               m_nLinks, m_nRechts, m_nSpaltenBreite);
    const int kopf = l0 + kKopfZeile;
    text.SetWeightAndSize(700, m_nSchriftGroesse);
    text.SetAlign(TextAlign::Center);
    tabelle.DrawHeads(text, LineText(kopf), LineText(kopf + 1), LineText(kopf + 2));
    // The group caption is centred over column 3, the middle of TS, BS and DS, on the first head
    // line.
    text.TextOut(QStringLiteral("Ausgleich mit"), tabelle.Mitte(3), LineText(kopf));

    text.SetWeight(400);
    int line = kopf + 3;
    // Rows run from von to bis inclusive; when the loop ends, line is one past the last row, which
    // is where the closing rule goes.
    for (int n = abschnitt.von; n <= abschnitt.bis; ++n, ++line) {
        const std::array<QString, 7> t = daten.GetZeilen().FormatAusgleichRow(slot, n, daten.GetSpalten());
        for (int i = 0; i < 7; ++i)
            text.TextOut(Zahl(t[static_cast<size_t>(i)]), tabelle.Mitte(i), LineText(line));
    }
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    DrawHLine(dc, LineTop(kopf), tabelle.Anfang(), tabelle.Ende());
    // This rule under the group caption spans only the TS to DS columns, from the left of column 2
    // to the right of column 4.
    DrawHLine(dc, LineTop(kopf + 1), tabelle.Links(2), tabelle.Rechts(4));
    DrawHLine(dc, LineTop(kopf + 3), tabelle.Anfang(), tabelle.Ende());
    // The closing rule, also under a block that goes on on the next sheet.
    DrawHLine(dc, LineTop(line), tabelle.Anfang(), tabelle.Ende());
    // The separators between TS and BS and between BS and DS start below the group caption so it
    // reads as one cell; every other separator runs from the head top to the closing rule.
    for (const int x : tabelle.Trennlinien()) {
        const bool inGruppe = x == tabelle.Rechts(2) || x == tabelle.Rechts(3);
        DrawVLine(dc, x, inGruppe ? LineTop(kopf + 1) : LineTop(kopf), LineTop(line));
    }
    dc.SelectPen(oldPen);
}

// Draws one deduction section: heading, a twelve-column formula table, a carry-over line when the
// block continues, one row per point, and a subtotal or sum boxed under the amount column.
void CDruckAbzug::DrawAbzugAbschnitt(ReportDC& dc, CFormatText& text, const AbzugDruckDaten& daten,
                                     const AbzugDruckAbschnitt& abschnitt)
{
    const int slot = daten.GetPlan().GetBloecke()[static_cast<size_t>(abschnitt.block)].slot;
    const AbzugRechner& rechner = daten.GetRechner();
    const int l0 = abschnitt.zeile;
    text.SetWeightAndSize(700, 14);
    text.SetAlign(TextAlign::Left);
    text.TextOut(QString::fromUtf8("Abzüge Einzelwerte ") + LayerName(slot, true) + Fortsetzung(abschnitt.fortsetzung),
                 m_Spalten[0] + m_nSpaltenBreite / 4, LineTop(l0 + kTitelZeile));

    const QString einheit = daten.GetEinheit();
    // The operator and constant columns (2, 4, 5, 6, 8, 10) are given only a head; the rows print
    // nothing in them, so each printed row reads as Unterschreitung / Solldicke * 3.75 * price *
    // area = Abzug.
    const AbzugTabelle tabelle(
        {{9, QStringLiteral("LfdNr"), {}, {}},
         {15, QStringLiteral("Unterschreitung"), QStringLiteral("der Grenzdicke"), QStringLiteral("[cm]")},
         {3, QStringLiteral("/"), {}, {}, true},
         {11, QStringLiteral("Solldicke"), {}, QStringLiteral("[cm]")},
         {3, QStringLiteral("*"), {}, {}, true},
         {6, QStringLiteral("3.75"), {}, {}, true},
         {3, QStringLiteral("*"), {}, {}, true},
         {15, QStringLiteral("Abrechnungs-"), QStringLiteral("einheitspreis"), einheit},
         {3, QStringLiteral("*"), {}, {}, true},
         {13, QString::fromUtf8("zug. Fläche"), {}, QString::fromUtf8("[m²]")},
         {3, QStringLiteral("="), {}, {}, true},
         {14, QStringLiteral("Abzug"), {}, einheit}},
        m_nLinks, m_nRechts, m_nSpaltenBreite);
    const int kopf = l0 + kKopfZeile;
    text.SetWeightAndSize(700, m_nSchriftGroesse);
    text.SetAlign(TextAlign::Center);
    tabelle.DrawHeads(text, LineText(kopf), LineText(kopf + 1), LineText(kopf + 2));

    const int betrag = 11; // the amount column
    // The labels Übertrag, Zwischensumme and Summe end a tenth of a column short of the right edge
    // of the area column, just before the amount they name.
    const int labelX = tabelle.Rechts(9) - m_nSpaltenBreite / 10;
    int line = kopf + 3;
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    // A continued section opens with the running sum after point von - 1 of the same slot,
    // followed by a rule, so it needs a point before von; the figure comes from the calculator,
    // not from the previous sheet.
    if (abschnitt.fortsetzung) {
        const Dezimal& uebertrag = rechner.GetEinzelPosten(slot, abschnitt.von - 1).m_LaufendeSumme;
        text.TextOutRight(QString::fromUtf8("Übertrag"), labelX, LineText(line));
        text.TextOut(Zahl(uebertrag.Text(2)), tabelle.Mitte(betrag), LineText(line));
        ++line;
        DrawHLine(dc, LineTop(line), tabelle.Anfang(), tabelle.Ende());
    }
    text.SetWeight(400);
    for (int n = abschnitt.von; n <= abschnitt.bis; ++n, ++line) {
        const AbzugEinzelPosten& p = rechner.GetEinzelPosten(slot, n);
        const int ty = LineText(line);
        text.TextOut(p.m_strLfdNr, tabelle.Mitte(0), ty);
        text.TextOut(Zahl(p.m_strUnterschreitung), tabelle.Mitte(1), ty);
        text.TextOut(Zahl(p.m_strSD), tabelle.Mitte(3), ty);
        text.TextOut(Zahl(p.m_strEP), tabelle.Mitte(7), ty);
        text.TextOut(Zahl(p.m_strFlaeche), tabelle.Mitte(9), ty);
        text.TextOut(Zahl(p.m_strAbzug), tabelle.Mitte(betrag), ty);
    }
    // The running sum after point bis is the block's sum when abschnitt.ende is set and its
    // subtotal otherwise; the next section of the block shows the same value as its carry-over.
    const Dezimal& summe = rechner.GetEinzelPosten(slot, abschnitt.bis).m_LaufendeSumme;
    text.SetWeight(700);
    text.TextOutRight(abschnitt.ende ? QStringLiteral("Summe") : QStringLiteral("Zwischensumme"), labelX,
                      LineText(line));
    text.TextOut(Zahl(summe.Text(2)), tabelle.Mitte(betrag), LineText(line));

    DrawHLine(dc, LineTop(kopf), tabelle.Anfang(), tabelle.Ende());
    DrawHLine(dc, LineTop(kopf + 3), tabelle.Anfang(), tabelle.Ende());
    DrawHLine(dc, LineTop(line), tabelle.Anfang(), tabelle.Ende());
    // Together with the two vertical lines below, the rule at line + 1 boxes the sum, and the box
    // covers only the amount column.
    DrawHLine(dc, LineTop(line + 1), tabelle.Links(betrag), tabelle.Ende());
    // Column separators stop at the sum line, so the label on that line is not crossed by column
    // lines.
    for (const int x : tabelle.Trennlinien())
        DrawVLine(dc, x, LineTop(kopf), LineTop(line));
    DrawVLine(dc, tabelle.Links(betrag), LineTop(line), LineTop(line + 1));
    DrawVLine(dc, tabelle.Ende(), LineTop(line), LineTop(line + 1));
    dc.SelectPen(oldPen);
}

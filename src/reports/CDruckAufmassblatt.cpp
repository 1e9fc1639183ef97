/*
 * Prints measurement sheets (Aufmaßblatt). MakePages loads every requested sheet up front and
 * builds a flat map from job page numbers to a sheet and its page. The drawPage callback builds a
 * fresh printer object for each page and hands it the loaded data. PrintAufmassblatt then draws in
 * a fixed order: head and frame, titles, party box, target thicknesses and column numbers, column
 * heads, the page's rows, the foot, and last the rules. DrawRows returns which row bands hold a
 * full-width text, so DrawLines can leave their column lines out. m_pDaten and m_nE are set at the
 * start of PrintAufmassblatt and read by every later step.
 */
#include "reports/CDruckAufmassblatt.h"

#include "core/db/CDb.h"
#include "core/evaluation/CMesspunkt.h"
#include "core/evaluation/OrtDatum.h"
#include "core/model/NumberText.h"
#include "core/model/StringHelpers.h"
#include "reports/CFormatText.h"
#include "reports/ReportDC.h"

#include <algorithm>
#include <memory>

namespace {

// Extra spacing of the names written across the table, logical units.
constexpr int kSperrung = 30;

// One entry per printed page of the job; page counts from 1 within its sheet.
struct SheetPage
{
    int sheet; // index into the loaded sheets
    unsigned page;
};

// The last calibration: the device's own text, else the sheet's date when
// one was entered; a stored 0 leaves the line to be filled in by hand.
QString LetzteKalibrierung(const CAufmassblatt& blatt, const CGeraetetyp& geraet)
{
    return geraet.Lastcalib.isEmpty() ? EingetragenesDatum(blatt.LastKalDate) : blatt.GetLastKalText(geraet);
}

} // namespace

// Sheets are loaded once, when the job is built, and shared with the callback. The callback
// captures db by reference, so db must outlive the pages. A sheet with zero pages adds no map
// entry, and the job's page count is the number of entries. The two header options are read from
// db once here and apply to every page.
ReportPages CDruckAufmassblatt::MakePages(CDb& db, const std::vector<int32_t>& aufmassblattIDs)
{
    auto sheets = std::make_shared<std::vector<AufmassblattDruckDaten>>();
    auto pageMap = std::make_shared<std::vector<SheetPage>>();
    for (const int32_t id : aufmassblattIDs) {
        sheets->push_back(AufmassblattDruckDaten::Load(db, id));
        const int index = static_cast<int>(sheets->size()) - 1;
        for (int p = 1; p <= sheets->back().GetPageCount(); ++p)
            pageMap->push_back({index, static_cast<unsigned>(p)});
    }
    const bool ohneKopf = db.GetOhneKopf();
    const bool ohneAGAN = db.GetOhneAGAN();

    ReportPages pages;
    pages.title = QStringLiteral("Aufmassblatt");
    pages.pageCount = static_cast<int>(pageMap->size());
    pages.mapMode = MapMode::HiMetric;
    pages.drawPage = [&db, sheets, pageMap, ohneKopf, ohneAGAN](ReportDC& dc, const ReportRect& rect, int page,
                                                                 const ReportLogos& logos) {
        // A page number outside the map draws nothing.
        if (page < 1 || page > static_cast<int>(pageMap->size()))
            return;
        const SheetPage& at = (*pageMap)[static_cast<size_t>(page - 1)];
        // A new object per page is needed because DrawHead shifts m_nOben and m_nUnten; a reused
        // object would move each later page up again.
        CDruckAufmassblatt druck(db, logos, dc, rect, kZeilen, false);
        druck.PrintAufmassblatt(dc, (*sheets)[static_cast<size_t>(at.sheet)], ohneKopf, ohneAGAN, at.page);
    };
    return pages;
}

// The y of a text in band b: the band's edge less the margin m_nE that centres 8-point text within
// a row.
int CDruckAufmassblatt::RowText(int b) const
{
    return m_Zeilen[b] - m_nE;
}

// Table column c sits at tab c + 1, so column 0 (Nr.) is centred on tab 1; ColumnRight uses the
// same shift.
int CDruckAufmassblatt::ColumnCenter(int c) const
{
    return m_Spalten.GetCenter(c + 1, -1);
}

int CDruckAufmassblatt::ColumnRight(int c) const
{
    return m_Spalten.GetRight(c + 1);
}

void CDruckAufmassblatt::PrintAufmassblatt(ReportDC& dc, const AufmassblattDruckDaten& daten, bool ohneKopf,
                                           bool ohneAGAN, unsigned page)
{
    // Every draw step below reads the sheet through this pointer, so daten must stay alive for the
    // whole call.
    m_pDaten = &daten;
    // The sheet prints its own work item, whatever is selected.
    if (daten.m_Bauleistung.Bauleistung_ID == daten.m_Blatt.Bauleistung_ID)
        m_Bauleistung = daten.m_Bauleistung;
    // A page of 0 is treated as 1, so the unsigned page - 1 in DrawRows cannot wrap round, and the
    // sheet number never shows page 0.
    page = std::max(page, 1u);
    const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
    const ReportPen oldPen = dc.SelectPen(ThinPen());
    CFormatText text(dc);
    text.SetFontSize(8);
    // Half the height left over when an 8-point line fills a row; for example, a row 500 high with
    // text 300 high gives 100.
    m_nE = (m_nZeilenHoehe - text.GetTextExtent(QStringLiteral("Abc")).height()) / 2;

    DrawHead(dc, ohneKopf);
    // Set again after the head so that everything drawn afterwards is transparent, whatever the
    // head drawing left selected.
    dc.SetBkMode(BkMode::Transparent);
    DrawTitles(text);
    DrawParties(text, page);
    DrawTargets(text);
    DrawColumnHeads(text);
    const std::vector<bool> kommentar = DrawRows(text, page);
    DrawFoot(text, ohneAGAN);
    // The rules are drawn last, over the text, and use the row flags that DrawRows returned.
    DrawLines(dc, kommentar, ohneAGAN);
    dc.SelectPen(oldPen);
    dc.SetBkMode(oldMode);
}

// With the letterhead, the columns are set up on the unshifted edges and the letterhead is drawn
// over the top rows.
void CDruckAufmassblatt::DrawHead(ReportDC& dc, bool ohneKopf)
{
    if (!ohneKopf) {
        SetupAufmassblattColumns();
        DrawLetterheadAufmassblatt(dc);
        return;
    }
    // Without letterhead the sheet moves up by two rows and its frame
    // begins where the letterhead would have ended.
    const int h = m_nZeilenHoehe;
    dc.SelectPen(ThickPen());
    // Both edges move up by two rows, so the row count is unchanged; with h = 500 the top and
    // bottom each rise by 1000. SetupAufmassblattColumns runs after the shift, on the moved edges.
    m_nOben += 2 * h;
    m_nUnten = m_nOben - m_nZeilenAnzahl * h;
    SetupAufmassblattColumns();
    DrawFrame(dc, m_nLinks, m_Zeilen[4], m_nRechts, m_nUnten);
    DrawImprint(dc, m_Spalten[1]);
    dc.SelectPen(ThinPen());
}

void CDruckAufmassblatt::DrawTitles(CFormatText& text)
{
    const int h = m_nZeilenHoehe;
    // The title and method line are chosen by whether the measuring method contains "Nivellement";
    // every other method gets the electromagnetic texts.
    const bool nivellement = m_pDaten->m_strMessmethode.contains(QStringLiteral("Nivellement"));
    const QString title = nivellement ? QStringLiteral("Dickenmessung mit Nivellement")
                                      : QStringLiteral("Dickenmessung mit elektromagnetischen Messverfahren");
    const QString prefix = nivellement ? QStringLiteral("Nivellement nach : ")
                                       : QStringLiteral("Wirbelstrom- und Puls-Induktionsverfahren nach: ");
    const int pad = m_nSpaltenBreite / 3;
    text.SetAlign(TextAlign::Center);
    text.SetWeightAndSize(700, 14);
    text.TextOut(title, m_nMitte, m_Zeilen[4] - h / 3);
    text.SetWeightAndSize(400, 10);
    // The standard's text is kept within the margins, inset by a third of a column on each side.
    text.TextOutInBox(prefix + m_pDaten->m_strTPD, m_nMitte, m_Zeilen[5] - h / 2, m_nLinks + pad, m_nRechts - pad);
}

void CDruckAufmassblatt::DrawParties(CFormatText& text, unsigned page)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int h = m_nZeilenHoehe;
    const int w = m_nSpaltenBreite;
    const int q = h / 4;
    const CBauleistung& bl = m_Bauleistung;

    text.SetWeightAndSize(700, 8);
    text.SetAlign(TextAlign::Left);
    text.TextOut(QStringLiteral("Auftragnehmer:"), m_nLinks + h / 3, y[7] + q);
    text.TextOut(QStringLiteral("Auftraggeber:"), x[4] + h / 3, y[7] + q);
    text.TextOut(QStringLiteral("Nr.:"), x[8] + h / 3, y[7] + q);
    text.TextOut(QStringLiteral("OZ.:"), x[8] + h / 3, y[8] + q);

    text.SetWeight(400);
    // Each party keeps to its part of the box, between its lines.
    DrawANAddress(text, {m_nLinks + h / 3, y[8] + q, 2 * h / 3, m_nLinks, x[4] - h / 3});
    DrawAGAddress(text, {x[4] + h / 3, y[8] + q, 2 * h / 3, x[4], x[8] - h / 3});
    // The sheet number is the sheet's running number, a dot, and the page; for example, page 2 of
    // sheet 7 prints as 7.2.
    text.TextOut(QStringLiteral("%1.%2").arg(m_pDaten->m_Blatt.LfdNr).arg(page), x[9] + w / 2, y[7] + q);

    // Each material (bold) with the item number behind it, which starts
    // after a long material name rather than on it.
    const auto material = [&](const QString& name, const QString& oz, int mx, int ozLeft, int ozRight, int top) {
        text.SetWeight(700);
        const QString fitted = text.Fitted(name, ozRight - mx);
        text.TextOut(fitted, mx, top);
        const int end = mx + text.GetTextExtent(fitted).width() + h / 3;
        text.SetWeight(400);
        const int left = std::max(ozLeft, end);
        text.TextOutInBox(oz, left, top, left, ozRight);
    };
    // With the HiMetric mapping, 500 units are 5 mm past the tab; the first three materials share
    // this item-number range, and the last two use a range at the right of the box.
    const int ozLeft = x[10] + 500;
    const int ozRight = x[13] + 500;
    material(bl.GetDeckschichtName(), bl.OZ1, x[9], ozLeft, ozRight, y[8] + q);
    material(bl.GetBinderschichtName(), bl.OZ2, x[9], ozLeft, ozRight, y[9] + 2 * q);
    material(bl.GetTragschicht1Material(), bl.OZ3, x[9], ozLeft, ozRight, y[9] - q);
    material(bl.GetTragschicht2Material(), bl.OZ4, x[13] + 700, x[14] - 500, m_nRechts - 100, y[8] + q);
    material(bl.GetFundschichtText(), bl.OZ5, x[13] + 700, x[14] - 500, m_nRechts - 100, y[9] + 2 * q);

    text.SetWeightAndSize(700, 14);
    text.SetAlign(TextAlign::Center);
    text.TextOut(QString::fromUtf8("Aufmaßblatt"), m_nMitte, y[10] - h / 2);
    text.SetWeightAndSize(700, 8);
    text.SetAlign(TextAlign::Left);
    const QString bezeichnung = QStringLiteral("Bezeichnung der Bauleistung:");
    text.TextOut(bezeichnung, m_nLinks + h / 3, y[12] - m_nE);
    text.TextOut(QStringLiteral("Solldicke: [cm]"), m_nLinks + h / 3, y[15] - h / 6);
    // The names are centred on the page, clear of the caption before them.
    const int left = m_nLinks + h / 3 + text.GetTextExtent(bezeichnung).width() + h / 3;
    text.SetWeight(400).SetAlign(TextAlign::Center);
    text.TextOutInBox(m_Baumassnahme.Name, m_nMitte, y[12] - m_nE, left, m_nRechts - h / 3);
    text.TextOutInBox(bl.Name, m_nMitte, y[13], left, m_nRechts - h / 3);
}

void CDruckAufmassblatt::DrawTargets(CFormatText& text)
{
    const int h = m_nZeilenHoehe;
    const CBauleistung& bl = m_Bauleistung;
    // The order FS, TS1, TS2, BS, DS matches result columns 8 to 12 and the layer heads written in
    // DrawColumnHeads.
    const QString soll[5] = {bl.GetSollTextFS(), bl.GetSollTextTS1(), bl.GetSollTextTS2(), bl.GetSollTextBS(),
                             bl.GetSollTextDS()};
    const int ty = m_Zeilen[15] - h / 6;
    // The sum of the targets as printed.
    Dezimal summe;
    text.SetWeight(400).SetAlign(TextAlign::Center);
    for (int i = 0; i < 5; ++i) {
        text.TextOut(ToLocaleDecimal(soll[i]), ColumnCenter(8 + i), ty);
        summe += Dezimal::AusText(soll[i]);
    }
    text.TextOut(QStringLiteral("Summe: ") + ToLocaleDecimal(summe.Text(1)), m_Spalten[14], ty);

    text.SetWeight(700);
    const int tn = m_Zeilen[14] - m_nE;
    // Columns 0 to 12 are numbered 1 to 13; number 14 is written at tab 14 over the Bemerkungen
    // column.
    for (int c = 0; c <= 12; ++c)
        text.TextOut(QString::number(c + 1), ColumnCenter(c), tn);
    text.TextOut(QStringLiteral("14"), m_Spalten[14], tn);
    // "[cm]" goes under the measured-value and result columns, 3 to 12.
    for (int c = 3; c <= 12; ++c)
        text.TextOut(QStringLiteral("[cm]"), ColumnCenter(c), RowText(20));
}

void CDruckAufmassblatt::DrawColumnHeads(CFormatText& text)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int h = m_nZeilenHoehe;
    text.SetWeightAndSize(700, 8);
    text.SetAlign(TextAlign::Center);
    // "Messstelle" is centred over the first three columns, from the left margin to tab 3.
    text.TextOut(QStringLiteral("Messstelle"), m_nLinks + (x[3] - m_nLinks) / 2, y[16]);
    text.TextOut(QStringLiteral("Messwerte"), ColumnCenter(5), y[16]);
    text.SetWeight(400);
    text.TextOut(QStringLiteral("# : fehlender Messwert"), ColumnCenter(5), y[16] - 2 * h / 3);
    text.SetWeight(700);
    text.TextOut(QStringLiteral("Berechnete Werte"), ColumnCenter(10), y[16]);
    text.TextOut(QStringLiteral("Bemerkungen"), m_Spalten.GetLeft(14), y[16]);
    text.TextOut(QStringLiteral("Nr."), ColumnCenter(0), y[18] - h / 2);
    text.TextOut(QStringLiteral("Station"), ColumnCenter(1), y[18] - h / 2);
    text.TextOut(QStringLiteral("Lage zur"), ColumnCenter(2), y[18] - h / 5);
    text.TextOut(QStringLiteral("Achse"), ColumnCenter(2), y[19] - h / 15);

    const int y1 = y[18];
    const int y2 = y1 - h / 2;
    const int y3 = y2 - h / 2;
    // Each series name is split over the three head heights y1, y2 and y3 and centred over its
    // measured-value column, 3 + s.
    for (int s = 0; s < CAufmassblatt::kSeries; ++s) {
        text.SetFontSize(8);
        text.TextOutSplitPlus(ColumnCenter(3 + s), y1, y2, y3, m_pDaten->m_Blatt.GetMessTypeName(s));
    }
    const char* layers[] = {"FS", "TS1", "TS2", "BS", "DS"};
    for (int i = 0; i < 5; ++i)
        text.TextOut(QString::fromLatin1(layers[i]), ColumnCenter(8 + i), y[18]);

    text.SetWeightAndSize(400, 6);
    text.SetAlign(TextAlign::Left);
    // The counter-pole text of each series is written in 6 point, half a row above the lowest head
    // line, and kept within its own column.
    for (int s = 0; s < CAufmassblatt::kSeries; ++s) {
        const int top = y3 - h / 2;
        text.TextOutInBox(m_pDaten->m_strSerienGegenpol[static_cast<size_t>(s)], x[3 + s] + 100, top,
                          x[3 + s] + 100, x[4 + s] - m_nStiftDuenn);
    }
    text.SetFontSize(8);
    text.SetAlign(TextAlign::Center);
    text.TextOut(QStringLiteral("[km]"), ColumnCenter(1), RowText(20));
}

std::vector<bool> CDruckAufmassblatt::DrawRows(CFormatText& text, unsigned page)
{
    const int perPage = AufmassblattDruckDaten::kZeilenProSeite;
    std::vector<bool> kommentar(static_cast<size_t>(perPage), false);
    const std::vector<AufmassblattDruckZeile>& zeilen = m_pDaten->m_Zeilen;
    // The rows of page p start at index (p - 1) * perPage of the sheet's row list.
    const size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(perPage);
    const int mitte = (m_nLinks + m_nRechts) / 2;
    const int q = m_nZeilenHoehe / 4;
    // Names across the table stay right of the station column's line.
    const int acrossLeft = m_Spalten[2] + q;
    const int acrossRight = m_nRechts - q;
    QString previous; // the ditto mark never opens a page
    text.SetWeightAndSize(400, 8);
    // The loop stops after perPage rows or at the end of the data; bands without a row keep false,
    // so DrawLines gives them full column lines.
    for (int k = 0; k < perPage && first + static_cast<size_t>(k) < zeilen.size(); ++k) {
        const AufmassblattDruckZeile& z = zeilen[first + static_cast<size_t>(k)];
        const int ty = RowText(21 + k);
        text.SetAlign(TextAlign::Center);
        // A row that is not a measuring point is a letter-spaced text across the table. Its band
        // is flagged so DrawLines leaves out its column lines from column 3 on; an object row also
        // prints its station.
        if (z.art != AufmassblattDruckZeile::Art::Punkt) {
            kommentar[static_cast<size_t>(k)] = true;
            text.SetCharExtra(kSperrung);
            text.TextOutInBox(z.text, mitte, ty, acrossLeft, acrossRight);
            text.SetCharExtra(0);
            if (z.art == AufmassblattDruckZeile::Art::Objekt)
                text.TextOut(FormatStationText(z.station, m_Bauleistung), ColumnCenter(1), ty);
            continue;
        }
        CMesspunkt punkt;
        punkt.Station = z.station;
        text.TextOut(punkt.FormatStationDitto(previous, m_Bauleistung), ColumnCenter(1), ty);
        text.TextOut(z.lza, ColumnCenter(2), ty);
        text.TextOutRight(z.lfdNr, ColumnRight(0), ty);
        for (int s = 0; s < 5; ++s) {
            // The five measured values go right-aligned into columns 3 to 7, and the five layer
            // values into columns 8 to 12.
            text.TextOutRight(ToLocaleDecimal(z.messwerte[static_cast<size_t>(s)]), ColumnRight(3 + s), ty);
            text.TextOutRight(ToLocaleDecimal(z.schichten[static_cast<size_t>(s)]), ColumnRight(8 + s), ty);
        }
        text.SetAlign(TextAlign::Left);
        text.TextOutInBox(z.bemerkung, m_Spalten[13] + q, ty, m_Spalten[13] + q, m_nRechts - 100);
    }
    return kommentar;
}

// The foot is laid out upward from the bottom, in rows R - 6 to R - 1.
void CDruckAufmassblatt::DrawFoot(CFormatText& text, bool ohneAGAN)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int h = m_nZeilenHoehe;
    const int w = m_nSpaltenBreite;
    const int R = m_nZeilenAnzahl;
    const int left = m_nLinks + h / 3;
    const AufmassblattDruckDaten& d = *m_pDaten;

    text.SetWeightAndSize(400, 8);
    text.SetAlign(TextAlign::Left);
    // The legend line is printed only when the work item yields a caption.
    const QString legend = m_Bauleistung.AppendSpecialCaption(QStringLiteral("* = "), false);
    if (!legend.isEmpty())
        text.TextOut(legend, left, y[R - 6] - 100);

    text.SetWeight(700);
    text.TextOut(QString::fromUtf8("Prüfergebnis der Funktonskontrolle bestanden:  %1")
                     .arg(d.m_Blatt.PruefOK ? QStringLiteral("Ja") : QStringLiteral("Nein")),
                 left, y[R - 4] + h / 2);
    text.TextOut(QString::fromUtf8("Gerätetyp:"), left, y[R - 3]);
    text.TextOut(QStringLiteral("Letze Kalibrierung:"), left, y[R - 1]);
    text.TextOut(QStringLiteral("Aufgestellt:"), x[9] + h / 3, y[R - 4] + h / 2);
    // The signature captions are left out when ohneAGAN is set, matching the fine signature rules
    // in DrawLines.
    if (!ohneAGAN) {
        text.TextOut(QString::fromUtf8("für den Auftragnehmer:"), x[9] + h / 3, y[R - 3] - h / 2);
        text.TextOut(QString::fromUtf8("für den Auftraggeber:"), x[9] + h / 3, y[R - 1]);
    }

    // The device, counter-pole and calibration end before the signatures.
    text.SetWeight(400);
    const int right = x[9] - h / 3;
    text.TextOutInBox(d.m_Geraet.GetReportText(), x[3] + w, y[R - 3], x[3] + w, right);
    // The counter-pole line, caption and text, appears only when the sheet has a counter-pole
    // text.
    if (!d.m_strGegenpol.isEmpty()) {
        text.TextOut(QStringLiteral("Art des Gegenpols:"), left, y[R - 2]);
        text.TextOutInBox(d.m_strGegenpol, x[3] + w, y[R - 2], x[3] + w, right);
    }
    text.TextOutInBox(LetzteKalibrierung(d.m_Blatt, d.m_Geraet), x[3] + w, y[R - 1], x[3] + w, right);
    // Place and date after "Aufgestellt:", a long place cut before its date.
    // A date nobody entered stays empty, to be written in by hand, as on the
    // evaluation; with neither entered the line stays blank.
    const QString datum = EingetragenesDatum(d.m_Blatt.aufgestellt_am);
    if (d.m_Blatt.Ort.isEmpty() && datum.isEmpty())
        return;
    text.SetWeight(700);
    // The end of "Aufgestellt:" is measured in bold, the weight it was printed in, so the place
    // begins clear of it.
    const int aufgestelltEnd = x[9] + h / 3 + text.GetTextExtent(QStringLiteral("Aufgestellt:")).width();
    text.SetWeight(400);
    const int ortRechts = m_nRechts - h;
    // The place is shortened until it fits together with ",  den  " and the date, within the space
    // after the caption; the whole is right-aligned one row inside the right edge.
    text.TextOutRight(
        text.FittedWithTail(d.m_Blatt.Ort, QStringLiteral(",  den  ") + datum, ortRechts - aufgestelltEnd - h / 3),
        ortRechts, y[R - 4] + h / 2);
}

void CDruckAufmassblatt::DrawLines(ReportDC& dc, const std::vector<bool>& kommentar, bool ohneAGAN)
{
    const CTabulatorArray& x = m_Spalten;
    const CTabulatorArray& y = m_Zeilen;
    const int h = m_nZeilenHoehe;
    const int R = m_nZeilenAnzahl;

    dc.SelectPen(ThinPen());
    DrawHLine(dc, y[7] + h / 2);
    DrawHLine(dc, y[8] + h / 2, x[8], m_nRechts);
    // Bands 10, 12 and 14 get thin rules; band 14 is then drawn over with the thick pen.
    for (const int line : {10, 12, 14})
        DrawHLine(dc, y[line]);
    dc.SelectPen(ThickPen());
    DrawHLine(dc, y[14]);
    DrawHLine(dc, y[15]);
    dc.SelectPen(ThinPen());
    DrawHLine(dc, y[18] + 100, m_nLinks, x[13]);
    DrawHLine(dc, y[20], m_nLinks, x[13]);
    dc.SelectPen(ThickPen());
    DrawHLine(dc, y[21]);
    dc.SelectPen(ThinPen());
    // Thin rules between the data rows, from band 22 down to band R - 5, where the foot begins.
    for (int line = 22; line <= R - 5; ++line)
        DrawHLine(dc, y[line]);
    if (!ohneAGAN) {
        dc.SelectPen(FinePen());
        DrawHLine(dc, y[R - 2] - h / 2, x[13], m_nRechts - h);
        DrawHLine(dc, y[R - 1] - h / 2, x[13], m_nRechts - h);
    }

    dc.SelectPen(ThinPen());
    DrawVLine(dc, x[4], y[7] + h / 2, y[10]);
    DrawVLine(dc, x[8], y[7] + h / 2, y[10]);
    for (int i = 8; i <= 12; ++i)
        DrawVLine(dc, x[i], y[15], y[16]);
    dc.SelectPen(ThickPen());
    for (int i = 1; i <= 13; ++i)
        DrawVLine(dc, x[i], y[14], y[15]);
    // Thick lines at tabs 3, 8 and 13 divide the head into the point, measured-value and result
    // groups.
    for (const int i : {3, 8, 13})
        DrawVLine(dc, x[i], y[15], y[21]);
    dc.SelectPen(ThinPen());
    for (int i = 1; i <= 13; ++i)
        DrawVLine(dc, x[i], y[18] + 100, y[21]);
    const int perPage = AufmassblattDruckDaten::kZeilenProSeite;
    // The loop covers each data band down to R - 6 and at most perPage bands. Flagged bands keep
    // only the lines at tabs 1 and 2, so the spaced text runs across the value columns.
    for (int b = 21; b <= R - 6 && b - 21 < perPage; ++b) {
        const bool comment = kommentar[static_cast<size_t>(b - 21)];
        for (int i = 1; i <= 13; ++i)
            if (!comment || i < 3)
                DrawVLine(dc, x[i], y[b], y[b + 1]);
    }
    // Tab 9 divides the foot from band R - 5 to the bottom, with the device details on the left
    // and "Aufgestellt" and the signatures on the right.
    DrawVLine(dc, x[9], y[R - 5], m_nUnten);
}

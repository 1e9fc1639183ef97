/*
 * Builds the in-memory sheet context that the grid rules run against, and turns grid rows and
 * measurements into text for comparisons. SheetGrid copies the stored fixture's work item and
 * sheet values without using a database. RowTexts reads the cells as shown. RowMessungen reads
 * measurements through AufmassZeile, as the store does. Contents sorts measurement texts so that
 * two sheets compare equal whatever their running numbers.
 */
#include "SheetGrid.h"

#include "core/sheet/AufmassZeile.h"

#include <algorithm>

using namespace AufmassSpalte;

SheetGrid::SheetGrid()
{
    bauleistung.Station_Anfang = 0.0f;
    bauleistung.Station_Ende = 0.2f;
    bauleistung.Station_Abstand = 50;
    bauleistung.PlusNotation = true;
    bauleistung.Deckschicht_ID = 1;
    bauleistung.Binderschicht_ID = 3;
    bauleistung.Tragschicht_ID = 2;
    blatt.Station_Anfang = 0.0f;
    blatt.Station_Ende = 0.2f;
    blatt.MessType1 = 1;
    blatt.MessType2 = 3;
    blatt.MessType3 = 0;
    blatt.MessType4 = 7;
    blatt.MessType5 = 0;
    lza.append(QStringLiteral("li"));
    lza.append(QStringLiteral("mi"));
    lza.append(QStringLiteral("re"));
}

CMessung MakeMessung(float lfdNr, float station, const QString& lza,
                     const std::array<float, 5>& werte, const QString& bemerkung)
{
    CMessung m;
    // Every measurement made here belongs to sheet 1.
    m.Aufmassblatt_ID = 1;
    m.LfdNr = lfdNr;
    m.m_fStation = station;
    m.m_strLZA = lza;
    m.Schicht1 = werte[0];
    m.Schicht2 = werte[1];
    m.Schicht3 = werte[2];
    m.Schicht4 = werte[3];
    m.Schicht5 = werte[4];
    m.Bemerkungen = bemerkung;
    return m;
}

QStringList RowTexts(const GridAccess& grid)
{
    QStringList rows;
    for (int row = kKopfzeilen; row < grid.GetRowCount(); ++row) {
        QStringList values;
        bool blank = true;
        for (int column = 0; column < kAnzahl; ++column)
            blank = blank && (column == kNr || grid.GetItemText(row, column).isEmpty());
        if (blank)
            break;
        for (int i = 0; i < 5; ++i)
            values.append(grid.GetItemText(row, kWert1 + i));
        rows.append(QStringList{grid.GetItemText(row, kNr), grid.GetItemText(row, kStation),
                                grid.GetItemText(row, kLage), values.join(QLatin1Char(' ')),
                                grid.GetItemText(row, kBemerkungen)}
                        .join(QLatin1Char('|')));
    }
    return rows;
}

std::vector<CMessung> RowMessungen(const GridAccess& grid, const AufmassKontext& kontext)
{
    std::vector<CMessung> messungen;
    const AufmassZeile zeile(kontext);
    for (int row = kKopfzeilen; row < grid.GetRowCount(); ++row) {
        // Rows that GetRowMessung rejects are skipped. Unlike OffenesBlatt::Messzeilen, planned
        // rows are not excluded here.
        CMessung m;
        if (zeile.GetRowMessung(grid, row, m))
            messungen.push_back(m);
    }
    return messungen;
}

QString MessungText(const CMessung& m)
{
    // A measurement at 0.05 in position li with values 1, 2 and 4 gives "0.05 li 1 2 0 4 0|"
    // followed by its remark.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7|%8")
        .arg(static_cast<double>(m.m_fStation))
        .arg(m.m_strLZA)
        .arg(static_cast<double>(m.Schicht1))
        .arg(static_cast<double>(m.Schicht2))
        .arg(static_cast<double>(m.Schicht3))
        .arg(static_cast<double>(m.Schicht4))
        .arg(static_cast<double>(m.Schicht5))
        .arg(m.Bemerkungen);
}

QStringList Contents(const std::vector<CMessung>& messungen)
{
    QStringList texts;
    for (const CMessung& m : messungen)
        texts.append(MessungText(m));
    // Sorting drops the row order, so only the contents are compared.
    std::sort(texts.begin(), texts.end());
    return texts;
}

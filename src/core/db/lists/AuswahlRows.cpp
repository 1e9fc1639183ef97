/*
 * Builds the combo-box entries of the selection view from one query, in work-item id order. Each
 * entry gets an info text whose two station lines are padded so that their separators line up.
 * Separately, the file recognises the position schemes the levelling import takes by exact text.
 */
#include "core/db/lists/AuswahlRows.h"

#include "core/db/CDb.h"
#include "core/model/CBauleistung.h"
#include "core/platform/DaoStatement.h"

namespace {

// Where a station text's kilometre part ends.
qsizetype SeparatorPosition(const QString& station)
{
    // The first "+" or "," ends the kilometre part; a text without either counts as all kilometre
    // part.
    for (qsizetype i = 0; i < station.size(); ++i)
        if (station[i] == u'+' || station[i] == u',')
            return i;
    return station.size();
}

} // namespace

std::vector<BauleistungEntry> ReadBauleistungEntries(CDb& db, int32_t baumassnahmeId)
{
    // The LEFT JOIN keeps a work item that has no matching scheme row in the list.
    DaoStatement select(db.m_db.Handle(),
                        QStringLiteral("SELECT b.Bauleistung_ID, b.Name, b.ProfilNr, b.PlusNotation, "
                                       "b.Station_Anfang, b.Station_Ende, b.Bemerkungen, l.LZA "
                                       "FROM Bauleistung b LEFT JOIN Lage_zur_Achse l ON l.LZA_ID = b.LZA_ID "
                                       "WHERE b.Baumassnahme_ID = ? ORDER BY b.Bauleistung_ID"),
                        "CViewAuswahl::FillBauleistungCombo");
    select.Bind(1, baumassnahmeId);
    std::vector<BauleistungEntry> entries;
    while (select.Step()) {
        CBauleistung bauleistung;
        bauleistung.Bauleistung_ID = static_cast<int32_t>(select.ColumnInt64(0));
        bauleistung.Name = select.ColumnText(1);
        // Any non-zero value counts as set.
        bauleistung.ProfilNr = select.ColumnInt64(2) != 0;
        bauleistung.PlusNotation = select.ColumnInt64(3) != 0;
        bauleistung.Station_Anfang = select.ColumnFloat(4);
        bauleistung.Station_Ende = select.ColumnFloat(5);
        bauleistung.Bemerkungen = select.ColumnText(6);
        BauleistungEntry entry;
        entry.id = bauleistung.Bauleistung_ID;
        // An empty name is shown as "unbenannt" so the entry is never blank.
        entry.text = bauleistung.Name.isEmpty() ? QStringLiteral("unbenannt") : bauleistung.Name;
        entry.info = BauleistungInfoText(bauleistung);
        entry.lzaText = select.ColumnText(7);
        entries.push_back(std::move(entry));
    }
    return entries;
}

QString BauleistungInfoText(const CBauleistung& bauleistung)
{
    QString anfang = bauleistung.FormatStation(bauleistung.Station_Anfang);
    QString ende = bauleistung.FormatStation(bauleistung.Station_Ende);
    // Aligned before being joined, so the two separators stand one above the other in the text.
    AlignStationTexts(anfang, ende);
    QString info = QStringLiteral("Station Anfang: ") + anfang + QStringLiteral("\r\nStation Ende:   ")
                   + ende + QStringLiteral("\r\n");
    if (!bauleistung.Bemerkungen.isEmpty())
        info += QStringLiteral("\r\nBemerkungen:\r\n") + bauleistung.Bemerkungen;
    return info;
}

void AlignStationTexts(QString& first, QString& second)
{
    const qsizetype a = SeparatorPosition(first);
    const qsizetype b = SeparatorPosition(second);
    // For "12+345" (separator at 2) and "1+200" (separator at 1), the second text gets one leading
    // blank.
    if (a < b)
        first.prepend(QString(b - a, u' '));
    else if (b < a)
        second.prepend(QString(a - b, u' '));
}

bool IsNivellementScheme(const QString& lzaText)
{
    // The comparison is exact, so other spacing or any other order of the positions is not taken.
    return lzaText == QStringLiteral("li ; re") || lzaText == QStringLiteral("li ; mi ; re")
           || lzaText == QStringLiteral("li ; mi1 ; mi2 ; re");
}

/*
 * Fills the test database for list tests one row per call, mostly by a parameterized INSERT
 * through Sql. Work items alone go through m_db.AddBauleistung and then get the requested id set
 * back. Projects, areas and objects carry client, contractor or work item ids that the other
 * helpers supply, and Noon gives the seconds stored in date columns.
 */
#include "ListRowsFixture.h"

#include "core/model/CBauleistung.h"

#include <QDateTime>

qint64 ListRowsFixture::Noon(int year, int month, int day)
{
    // QDateTime built from a date and a time is local time, so Noon(2020, 1, 2) is 12:00 on that
    // day in the machine's time zone.
    return QDateTime(QDate(year, month, day), QTime(12, 0)).toSecsSinceEpoch();
}

void ListRowsFixture::AddAG(int id, const QString& ag1)
{
    Sql(QStringLiteral("INSERT INTO Auftraggeber (Auftraggeber_ID, AG1, AG2, AG3) VALUES (?, ?, '', '')"),
        {id, ag1});
}

void ListRowsFixture::AddAN(int id, const QString& an1)
{
    Sql(QStringLiteral("INSERT INTO Auftragnehmer (Auftragnehmer_ID, AN1, AN2, AN3) VALUES (?, ?, '', '')"),
        {id, an1});
}

void ListRowsFixture::AddProject(int id, const QString& name, qint64 angelegt, qint64 geaendert,
                                 const QString& bemerkungen, int ag, int an)
{
    Sql(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name, angelegt_am, geaendert_am, "
                       "Bemerkungen, Auftraggeber_ID, Auftragnehmer_ID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {id, name, angelegt, geaendert, bemerkungen, ag, an});
}

void ListRowsFixture::AddWorkItem(int id, bool profilNr, bool plusNotation)
{
    CBauleistung bl;
    bl.Bauleistung_ID = id;
    bl.Baumassnahme_ID = 1;
    bl.ProfilNr = profilNr;
    bl.PlusNotation = plusNotation;
    bl.Deckschicht_ID = 1;
    bl.Binderschicht_ID = 1;
    ASSERT_TRUE(m_db.AddBauleistung(bl));
    // The first work item of a table is stored under 0 whatever it asks for.
    Sql(QStringLiteral("UPDATE Bauleistung SET Bauleistung_ID = ? WHERE Bauleistung_ID = ?"),
        {id, bl.Bauleistung_ID});
}

void ListRowsFixture::AddSheet(int workItem, const Sheet& sheet)
{
    // aufgestellt fills aufgestellt_am, angelegt_am and geaendert_am alike; masks[0] to masks[4]
    // go to MessType1 to MessType5.
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, "
                       "Station_Anfang, Station_Ende, Ort, aufgestellt_am, angelegt_am, geaendert_am, "
                       "Bemerkungen, MessType1, MessType2, MessType3, MessType4, MessType5) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {sheet.id, workItem, sheet.lfdNr, sheet.von, sheet.bis, sheet.ort, sheet.aufgestellt,
         sheet.aufgestellt, sheet.aufgestellt, sheet.bemerkungen, sheet.masks[0], sheet.masks[1],
         sheet.masks[2], sheet.masks[3], sheet.masks[4]});
}

void ListRowsFixture::AddArea(int workItem, int id, float lfdVon, float lfdBis, float von, float bis,
                              int ag, const QString& kostenstelle)
{
    // Auftragnehmer_ID is written as -1 for every area; the client and Kostenstelle come from the
    // caller.
    Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, "
                       "LfdNr_bis, Station_Anfang, Station_Ende, Auftraggeber_ID, Auftragnehmer_ID, "
                       "Kostenstelle) VALUES (?, ?, ?, ?, ?, ?, ?, -1, ?)"),
        {workItem, id, lfdVon, lfdBis, von, bis, ag, kostenstelle});
}

void ListRowsFixture::AddObject(int workItem, int lfdNr, const QString& name, float von, float bis,
                                bool messwerte)
{
    // LZA is stored empty; messwerte goes to Messwerte_erfassen.
    Sql(QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Station_Anfang, Station_Ende, LZA, "
                       "Messwerte_erfassen, Name) VALUES (?, ?, ?, ?, '', ?, ?)"),
        {workItem, lfdNr, von, bis, messwerte, name});
}

/*
 * Writes the fixture's rows with SQL and the insert helpers, and reads them back for tests. Create
 * inserts project 1, position scheme 1 and a work item running from 0.0 to 0.2 km every 50 m with
 * sheet kSheet. It then points the database's current selection at them and clears the modified
 * flag. AddMessung writes a Messung together with a Messpunkt of the same running number, so each
 * measurement added this way has its point. SheetFixture runs Create after WritesFixture::SetUp
 * and adds readers that use the same database calls the view reads with.
 */
#include "SheetFixture.h"

#include "core/evaluation/CMessungIterator.h"
#include "core/evaluation/EvaluationRows.h"
#include "core/platform/DaoStatement.h"
#include "SheetGrid.h"

void SheetRows::Create(CDb& db)
{
    db.m_db.Execute(QStringLiteral("INSERT INTO Baumassnahme (Baumassnahme_ID, Name, angelegt_am, "
                                   "geaendert_am, Bemerkungen, Auftraggeber_ID, Auftragnehmer_ID, "
                                   "Kostenstelle) VALUES (1, 'Ortsumgehung', 0, 0, '', 0, 0, '')"));
    // The fixture's one scheme, also in place of those a new database offers.
    db.m_db.Execute(QStringLiteral("DELETE FROM Lage_zur_Achse"));
    // After the delete, id 1 is free and this is the only scheme.
    db.m_db.Execute(QStringLiteral("INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (1, 'li;mi;re')"));
    CBauleistung bl;
    bl.Bauleistung_ID = kWorkItem;
    bl.Baumassnahme_ID = 1;
    bl.Name = QStringLiteral("B 1");
    bl.LZA_ID = 1;
    // Stations are in km. 0.0 to 0.2 with spacing 50 gives five stations, 0 + 000 to 0 + 200.
    bl.Station_Anfang = 0.0f;
    bl.Station_Ende = 0.2f;
    bl.Station_Abstand = 50;
    bl.PlusNotation = true;
    bl.Deckschicht_ID = 1;
    bl.Binderschicht_ID = 3;
    bl.Tragschicht_ID = 2;
    InsertBauleistung(db.m_db, bl);
    // Sheet kSheet, running number 1, covers the whole work item.
    AddSheet(db, kSheet, 1, 0.0f, 0.2f);
    db.m_nBaumassnahmeID = 1;
    db.m_nBauleistungID = kWorkItem;
    db.m_nAufmassblattID = kSheet;
    // Cleared after the inserts, so each test starts with an unmodified database.
    db.m_bModified = false;
}

void SheetRows::AddSheet(CDb& db, int32_t id, int16_t lfdNr, float anfang, float ende)
{
    CAufmassblatt sheet;
    sheet.Aufmassblatt_ID = id;
    sheet.Bauleistung_ID = kWorkItem;
    sheet.LfdNr = lfdNr;
    sheet.Station_Anfang = anfang;
    sheet.Station_Ende = ende;
    sheet.Ort = QStringLiteral("Kiel");
    sheet.aufgestellt_am = 1690000123;
    sheet.LastKalDate = 1680000456;
    // These series types match SheetGrid's sheet, so the stored and in-memory sheets measure the
    // same series.
    sheet.MessType1 = 1;
    sheet.MessType2 = 3;
    sheet.MessType3 = 0;
    sheet.MessType4 = 7;
    sheet.MessType5 = 0;
    sheet.angelegt_am = 1600000000;
    sheet.geaendert_am = 1600000000;
    InsertAufmassblatt(db.m_db, sheet);
}

void SheetRows::AddMessung(CDb& db, int32_t sheet, float lfdNr, float station, const QString& lza,
                           const std::array<float, 5>& werte, const QString& bemerkung)
{
    db.m_db.Execute(
        QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, "
                       "Schicht2, Schicht3, Schicht4, Schicht5, Hoehe3, HoeheDeckbuch, "
                       "HoeheDecke, Hoehe4, Hoehe5, LageZurAchse) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, -99999999)"),
        {sheet, lfdNr, bemerkung, werte[0], werte[1], werte[2], werte[3], werte[4]});
    // The point is keyed by work item and running number, which is how NummernStand joins it back
    // to the measurement. Station and position are stored here, and the areas are 0.
    db.m_db.Execute(
        QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA, Flaeche_BS, "
                       "Flaeche_Decke, Flaeche_DS, Flaeche_Gesamt, Flaeche_TS, Flaeche_TS2, "
                       "Bemerkungen) VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, '')"),
        {kWorkItem, lfdNr, station, lza});
}

void SheetRows::AddObjekt(CDb& db, int16_t lfdNr, float anfang, const QString& name)
{
    db.m_db.Execute(
        QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, Station_Anfang, Station_Ende, LZA, "
                       "Messwerte_erfassen, LfdNr, Name) VALUES (?, ?, ?, '', 0, ?, ?)"),
        {kWorkItem, anfang, anfang + 0.01f, lfdNr, name});
}

void SheetFixture::SetUp()
{
    WritesFixture::SetUp();
    SheetRows::Create(m_db);
}

CBauleistung SheetFixture::ReadBauleistung()
{
    CBauleistung bl;
    bl.Bauleistung_ID = kWorkItem;
    // EXPECT rather than ASSERT, so a failed read is reported and the test goes on with the object
    // as filled.
    EXPECT_TRUE(m_db.GetBauleistung(bl));
    return bl;
}

CAufmassblatt SheetFixture::ReadSheet(int32_t id)
{
    CAufmassblatt sheet;
    sheet.Aufmassblatt_ID = id;
    EXPECT_TRUE(m_db.GetAufmassblatt(sheet));
    return sheet;
}

LZAList SheetFixture::ReadLza()
{
    LZAList lza;
    // Scheme 1 is the one Create inserts.
    m_db.FillLZAList(1, lza);
    return lza;
}

std::vector<CMessung> SheetFixture::ReadMessungen(int32_t sheet)
{
    std::vector<CMessung> messungen;
    CMessungIterator it(m_db, kWorkItem);
    for (it.Open(sheet); !it.IsEOF(); it.MoveNext())
        messungen.push_back(it);
    return messungen;
}

QStringList SheetFixture::MessungTexts(int32_t sheet)
{
    QStringList texts;
    for (const CMessung& m : ReadMessungen(sheet)) {
        // The running number goes through double, so 2.5f prints as "2.5".
        texts.append(QStringLiteral("%1 %2").arg(static_cast<double>(m.LfdNr)).arg(MessungText(m)));
    }
    return texts;
}

void SheetFixture::AddAbrBereich(int16_t id, float von, float bis)
{
    // Every area spans stations 0 to 0.2. Only the running numbers vary.
    Sql(QStringLiteral("INSERT INTO Abrechnungsbereich (Bauleistung_ID, AbrBer_ID, LfdNr_von, "
                       "LfdNr_bis, Station_Anfang, Station_Ende) VALUES (?, ?, ?, ?, 0, 0.2)"),
        {kWorkItem, id, von, bis});
}

QStringList SheetFixture::AbrBereiche()
{
    // A new statement is prepared on each call.
    DaoStatement stmt(m_db.m_db.Handle(),
                      QStringLiteral("SELECT LfdNr_von, LfdNr_bis FROM Abrechnungsbereich "
                                     "WHERE Bauleistung_ID = ?1 ORDER BY AbrBer_ID"),
                      "test");
    stmt.Bind(1, kWorkItem);
    QStringList bereiche;
    while (stmt.Step())
        bereiche.append(QStringLiteral("%1-%2").arg(stmt.ColumnDouble(0)).arg(stmt.ColumnDouble(1)));
    return bereiche;
}

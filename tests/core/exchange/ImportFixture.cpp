/*
 * Fixture helpers for the import tests. They seed the three lateral-position schemes, store a
 * standard work item and make it current. They then read back sheets, measurements and heights as
 * rows of text that tests can compare as plain strings.
 */
#include "ImportFixture.h"

#include "core/db/tables/CTable_Aufmassblatt.h"
#include "core/model/CLZA.h"
#include "core/model/NumberText.h"
#include "core/platform/DaoStatement.h"

void ImportFixture::SetUp()
{
    WritesFixture::SetUp();
    const std::pair<int16_t, const char*> schemes[] = {
        {kLiMiRe, "li ; mi ; re"}, {kLiRe, "li ; re"}, {kLinksRechts, "links ; rechts"}};
    for (const auto& [id, text] : schemes) {
        CLZA lza;
        lza.LZA_ID = id;
        lza.LZA = QString::fromLatin1(text);
        ASSERT_TRUE(m_db.AddLZA(lza));
    }
    // Adding the schemes sets the modified flag. Clearing it here means a test sees only the
    // changes its own import makes.
    m_db.m_bModified = false;
}

CBauleistung ImportFixture::Bauleistung()
{
    CBauleistung bl;
    bl.Baumassnahme_ID = 0;
    bl.Name = QStringLiteral("Los 1");
    bl.Deckschicht_ID = 2;
    bl.Binderschicht_ID = 3;
    bl.Tragschicht2_ID = 3;
    bl.Station_Anfang = 0.1f;
    bl.Station_Ende = 0.9f;
    bl.LZA_ID = kLiMiRe;
    return bl;
}

CBauleistung ImportFixture::Store(CBauleistung bauleistung)
{
    EXPECT_TRUE(m_db.AddBauleistung(bauleistung));
    // The copy passed in comes back from AddBauleistung with its assigned id. That id becomes the
    // current work item, and the caller gets the stored copy with the id set.
    m_db.m_nBauleistungID = bauleistung.Bauleistung_ID;
    m_db.m_bModified = false;
    return bauleistung;
}

std::vector<CAufmassblatt> ImportFixture::Blaetter(int32_t bauleistungID)
{
    std::vector<CAufmassblatt> blaetter;
    CTable_Aufmassblatt rs(m_db.m_db);
    rs.OpenForBauleistung(bauleistungID);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CAufmassblatt blatt;
        // Only the stored row part of the sheet is filled; any other members keep their defaults.
        static_cast<Aufmassblatt_Data&>(blatt) = rs.m_Row;
        blaetter.push_back(blatt);
    }
    return blaetter;
}

QStringList ImportFixture::Messungen(int32_t bauleistungID, int32_t aufmassblattID)
{
    // The left join still lists a measurement that has no matching point, with empty station and
    // position columns. The point is matched by work item and running number, not by sheet.
    DaoStatement q(m_db.m_db.Handle(),
                   QStringLiteral("SELECT m.LfdNr, p.Station, p.LZA, m.Schicht1, m.Schicht2, m.Schicht3, "
                                  "m.Schicht4, m.Schicht5, m.Bemerkungen FROM Messung m LEFT JOIN Messpunkt p "
                                  "ON p.Bauleistung_ID = ?1 AND p.LfdNr = m.LfdNr "
                                  "WHERE m.Aufmassblatt_ID = ?2 ORDER BY m.LfdNr"),
                   "test");
    q.Bind(1, bauleistungID);
    q.Bind(2, aufmassblattID);
    QStringList rows;
    while (q.Step()) {
        // For example, running number 3 at station 0.25 becomes "3|0.250|…". Each layer is then
        // written with one decimal, and the remark comes last.
        QStringList row{FormatFixed(q.ColumnDouble(0), 0), FormatFixed(q.ColumnDouble(1), 3),
                        q.ColumnText(2)};
        for (int c = 3; c <= 7; ++c)
            row << FormatFixed(q.ColumnDouble(c), 1);
        row << q.ColumnText(8);
        rows << row.join(u'|');
    }
    return rows;
}

QStringList ImportFixture::Hoehen(int32_t aufmassblattID)
{
    DaoStatement q(m_db.m_db.Handle(),
                   QStringLiteral("SELECT HoeheDecke, HoeheDeckbuch, Hoehe3, Hoehe4, Hoehe5, LageZurAchse "
                                  "FROM Messung WHERE Aufmassblatt_ID = ? ORDER BY LfdNr"),
                   "test");
    q.Bind(1, aufmassblattID);
    QStringList rows;
    while (q.Step()) {
        QStringList row;
        for (int c = 0; c < 5; ++c)
            row << FormatFixed(q.ColumnDouble(c), 3);
        // The lateral position is an integer code, so it is printed without decimals, unlike the
        // heights.
        row << QString::number(q.ColumnInt64(5));
        rows << row.join(u'|');
    }
    return rows;
}

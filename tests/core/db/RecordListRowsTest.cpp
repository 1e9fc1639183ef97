/*
 * Tests the code that turns records into list rows: the stable sort over each row's keys, and the
 * readers for projects, sheets, billing areas and objects, which give each row an id, display
 * texts and numeric sort keys. The sort test needs no database and builds its rows by hand. The
 * other tests insert rows with the ListRowsFixture helpers into m_db, call the reader and compare
 * the texts field by field. The column helpers are checked only for the widths they return for two
 * values of their argument.
 */
#include "ListRowsFixture.h"

#include "core/db/lists/RecordListRows.h"

namespace {

// Ids of rows in the order a sort gives.
std::vector<int> SortedIds(const std::vector<ListRow>& rows, const std::vector<ListColumn>& columns,
                           int column, bool ascending)
{
    // SortedRowOrder yields indexes into rows; mapping them to ids lets each case list the
    // expected order as plain ids.
    std::vector<int> ids;
    for (int i : SortedRowOrder(rows, columns, column, ascending))
        ids.push_back(rows[static_cast<size_t>(i)].id);
    return ids;
}

ListRow Row(int id, const QString& text, double key)
{
    // One text and one key, so each test row fits a one-column list.
    return {id, {text}, {key}};
}

class RecordListRowsTest : public ListRowsFixture
{
};

} // namespace

// A plain TEST, because sorting needs neither the fixture nor its database.
TEST(ListRows, SortsStablyByKeyInBothDirections)
{
    const std::vector<ListColumn> number{{QStringLiteral("Nr"), Qt::AlignRight, 30, ListSortKey::Number}};
    const std::vector<ListColumn> text{{QStringLiteral("Name"), Qt::AlignLeft, 30, ListSortKey::Text}};
    const std::vector<ListColumn> none{{QStringLiteral("Bem"), Qt::AlignLeft, 30, ListSortKey::None}};
    // Ids and running numbers by value: 999 before 1000.
    const std::vector<ListRow> numbers{Row(1, {}, 1000), Row(2, {}, 999), Row(3, {}, 1001), Row(4, {}, 999)};
    // "beta"/"BETA" and "Alpha"/"alpha" differ only in letter case, so with case ignored each pair
    // has equal keys and the stable sort has to keep ids 2 before 4 and 1 before 3.
    const std::vector<ListRow> names{Row(1, QStringLiteral("beta"), 0), Row(2, QStringLiteral("Alpha"), 0),
                                     Row(3, QStringLiteral("BETA"), 0), Row(4, QStringLiteral("alpha"), 0)};
    struct Case
    {
        // References to the vectors above, which live as long as the cases do.
        const std::vector<ListColumn>& columns;
        const std::vector<ListRow>& rows;
        int column;
        bool ascending;
        std::vector<int> ids;
    };
    // Ascending over keys 1000, 999, 1001, 999 gives 999 (id 2), 999 (id 4), 1000 (id 1), 1001 (id
    // 3). Descending gives 1001 (3) and 1000 (1), then 2 before 4, not 4 before 2. A column with
    // no sort key, and column 5 of a one-column list, both leave the input order unchanged.
    const Case cases[] = {
        {number, numbers, 0, true, {2, 4, 1, 3}},
        {number, numbers, 0, false, {3, 1, 2, 4}}, // equal keys keep their order descending too
        {text, names, 0, true, {2, 4, 1, 3}},      // letter case ignored
        {text, names, 0, false, {1, 3, 2, 4}},
        {none, names, 0, true, {1, 2, 3, 4}},
        {none, names, 0, false, {1, 2, 3, 4}},
        {number, numbers, 5, true, {1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortedIds(c.rows, c.columns, c.column, c.ascending), c.ids)
            << c.column << " " << c.ascending;
}

TEST_F(RecordListRowsTest, ProjectsWithTextsKeysAndTheCurrentOnesInfo)
{
    // Contractor 2 is added; no client exists, and project 1000 names client -1.
    AddAN(2, QStringLiteral("Bau AG"));
    // The CR LF in the remarks checks both forms: the list text joins the lines with a blank, the
    // info keeps the line break.
    AddProject(1000, QStringLiteral("Ortsumgehung"), Noon(2023, 5, 4), Noon(2023, 6, 1),
               QStringLiteral("erste Zeile\r\nzweite"), -1, 2);
    AddProject(7, QStringLiteral("B 27"), Noon(2021, 1, 2), Noon(2021, 1, 3));
    // The current project decides currentRow and the info text.
    m_db.m_nBaumassnahmeID = 1000;

    const BaumassnahmeRows read = ReadBaumassnahmeRows(m_db);
    // Project 7 comes first although it was inserted second.
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].id, 7);
    // The small id is padded with leading blanks, while 1000 appears unpadded; dates show as
    // day.month.year, and empty remarks give an empty text.
    EXPECT_EQ(read.rows[0].texts, (QStringList{QStringLiteral("  7"), QStringLiteral("B 27"),
                                               QStringLiteral("02.01.2021"), QStringLiteral("03.01.2021"),
                                               QString()}));
    EXPECT_EQ(read.rows[1].texts[0], QStringLiteral("1000"));
    EXPECT_EQ(read.rows[1].texts[4], QStringLiteral("erste Zeile zweite"));
    // Keys hold numbers: the id itself, and for dates the Julian day, so date columns sort by day
    // and not by text.
    EXPECT_EQ(read.rows[1].keys[0], 1000);
    EXPECT_EQ(read.rows[1].keys[2], QDate(2023, 5, 4).toJulianDay());
    // currentRow is the index in rows of the current project, here 1 for project 1000.
    EXPECT_EQ(read.currentRow, 1);
    // A client id below 0 has empty address lines.
    EXPECT_EQ(read.info, QStringLiteral("AG: \r\nAN: Bau AG\r\n\r\nBemerkungen:\r\nerste Zeile\r\nzweite"));

    m_db.m_nBaumassnahmeID = 7;
    // Without client, contractor or remarks, the info holds only the two empty address lines and
    // no remarks block.
    EXPECT_EQ(ReadBaumassnahmeRows(m_db).info, QStringLiteral("AG: \r\nAN: \r\n"));
    // Id 8 is not in the table: no current row, empty info and, as the last check shows, no
    // message.
    m_db.m_nBaumassnahmeID = 8;
    const BaumassnahmeRows missing = ReadBaumassnahmeRows(m_db);
    EXPECT_EQ(missing.currentRow, -1);
    EXPECT_TRUE(missing.info.isEmpty());
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(RecordListRowsTest, SheetStationsFollowTheWorkItemsNotation)
{
    struct Case
    {
        bool profilNr;
        bool plus;
        const char* von;
    };
    // The start station 12.9 becomes "12" with profile numbers, "12 + 900" with plus notation
    // (whole part, then the fraction times 1000 in three digits), and "12,900" with a decimal
    // comma otherwise.
    for (const Case c : {Case{true, true, "12"}, Case{false, true, "12 + 900"}, Case{false, false, "12,900"}}) {
        // Both tables are emptied in each round because every round reuses work item 3 and sheet
        // 1.
        Sql(QStringLiteral("DELETE FROM Bauleistung"));
        Sql(QStringLiteral("DELETE FROM Aufmassblatt"));
        AddWorkItem(3, c.profilNr, c.plus);
        AddSheet(3, {1, 1, 12.9f, 13.25f});
        EXPECT_EQ(ReadAufmassblattRows(m_db, 3).rows.at(0).texts[1], QString::fromLatin1(c.von));
    }
}

TEST_F(RecordListRowsTest, SheetRowsAndTheLayersTheyMeasure)
{
    AddWorkItem(3, false, true);
    // The masks 1, 3 and 7 become "DS", "DS+BS" and "DS+BS+TS1", each followed by a blank; zero
    // masks add nothing.
    ListRowsFixture::Sheet first{4, 2, 1.5f, 2.0f, Noon(2023, 11, 22), {1, 3, 0, 7, 0}};
    first.ort = QStringLiteral("Kassel");
    first.bemerkungen = QStringLiteral("a\nb");
    AddSheet(3, first);
    // A base-course series on a work item without base course measures nothing.
    AddSheet(3, {9, 1, 0, 1, 0, {4, 0, 0, 0, 0}});

    const AufmassblattRows read = ReadAufmassblattRows(m_db, 3);
    ASSERT_EQ(read.rows.size(), 2u);
    const ListRow& row = read.rows[0];
    EXPECT_EQ(row.id, 4);
    EXPECT_EQ(row.texts, (QStringList{QStringLiteral("  2"), QStringLiteral("1 + 500"),
                                      QStringLiteral("2 + 000"), QStringLiteral("DS DS+BS DS+BS+TS1 "),
                                      QStringLiteral("Kassel"), QStringLiteral("22.11.2023"),
                                      QStringLiteral("22.11.2023"), QStringLiteral("22.11.2023"),
                                      QStringLiteral("a b")}));
    // keys[0] is the running number 2, and keys[1] the start station 1.5 as a number.
    EXPECT_EQ(row.keys[0], 2);
    EXPECT_FLOAT_EQ(static_cast<float>(row.keys[1]), 1.5f);
    // Summed over both sheets, only the first two layers count as measured.
    EXPECT_EQ(read.measured, (MeasuredLayers{true, true, false, false, false}));

    // A work item with no sheets gives an empty list.
    EXPECT_TRUE(ReadAufmassblattRows(m_db, 99).rows.empty());
}

TEST_F(RecordListRowsTest, AreaRowsAndWidths)
{
    AddAG(5, QStringLiteral("Landkreis"));
    AddWorkItem(3, false, false);
    // Running numbers 3.7 to 8.2 show as "3 - 8", so the fraction is cut off and not rounded (3.7
    // gives 3); the widths show three decimals with a comma.
    AddArea(3, 2, 3.7f, 8.2f, 0.1f, 0.25f, 5, QStringLiteral("KST 1"));
    // This area belongs to work item 4 and must not show up in the list for 3.
    AddArea(4, 3, 1, 2, 0, 0);
    // Its points are all gone.
    AddArea(3, 5, 0, 0, 0.3f, 0.4f, 5, QStringLiteral("KST 2"));

    const std::vector<ListRow> rows = ReadAbrBerRows(m_db, 3);
    ASSERT_EQ(rows.size(), 2u);
    // The area whose running numbers are both 0 shows "keine" in the first column.
    EXPECT_EQ(rows[1].texts.value(0), QStringLiteral("keine"));
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_EQ(rows[0].texts, (QStringList{QStringLiteral("3 - 8"), QStringLiteral("0,100"),
                                          QStringLiteral("0,250"), QStringLiteral("Landkreis"),
                                          QStringLiteral("KST 1")}));
    EXPECT_EQ(rows[0].keys[0], 3);

    // The argument changes the widths of columns 3 and 4; with 6 they are equal.
    EXPECT_EQ(AbrBerColumns(6)[3].width, 172);
    EXPECT_EQ(AbrBerColumns(6)[4].width, 172);
    EXPECT_EQ(AbrBerColumns(7)[3].width, 167);
    EXPECT_EQ(AbrBerColumns(7)[4].width, 161);
}

TEST_F(RecordListRowsTest, ObjectRowsComeFromTheObjectList)
{
    // Objects are added out of station order: "Brücke" at 1.0 before "Kreisel" at 0.5.
    AddObject(3, 1, QStringLiteral("Brücke"), 1.0f, 1.2f, true);
    AddObject(3, 2, QStringLiteral("Kreisel"), 0.5f, 0.6f, false);
    // ObjektRows reads CDb's object list and not the table, so the list must be reloaded after the
    // inserts.
    m_db.ReloadObjekte(3);

    const std::vector<ListRow> rows = ObjektRows(m_db, false, true);
    ASSERT_EQ(rows.size(), 2u);
    // CDb numbers its list by station.
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[0].texts, (QStringList{QStringLiteral("Kreisel"), QStringLiteral("0 + 500"),
                                          QStringLiteral("0 + 600"), QStringLiteral("nein")}));
    EXPECT_EQ(rows[1].texts[3], QStringLiteral("ja"));
    // With the first argument true, station 1.0 shows as "1" rather than "1 + 000", as in the
    // sheet notation test.
    EXPECT_EQ(ObjektRows(m_db, true, true)[1].texts[1], QStringLiteral("1"));
    EXPECT_EQ(ObjektColumns(6)[1].width, 68);
    EXPECT_EQ(ObjektColumns(7)[2].width, 60);
}

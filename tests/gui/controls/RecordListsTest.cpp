/*
 * Checks the record lists against a database filled through the ListRowsFixture helpers: the
 * project list ListBM, the sheet list CListAufmassblaetter, the area list CListAbrBereiche and the
 * object list CListObjekte. It covers column headers, alignments and widths, the first order and
 * what header clicks do to it, selection kept through sorts, database errors, and row activation.
 * Each test builds a list, adds rows, calls Fill or Init with m_db, then reads the row ids back
 * through GetItemData. Sort state lives in globals and in flags on m_db, so it outlives a single
 * list.
 */
#include "gui/controls/CListAbrBereiche.h"
#include "gui/controls/CListAufmassblaetter.h"
#include "gui/controls/CListObjekte.h"
#include "gui/controls/CListRowModel.h"
#include "gui/controls/ListBM.h"
#include "core/db/ListRowsFixture.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace {

// The ids of a list from top to bottom.
std::vector<int> Ids(const CRecordList& list)
{
    std::vector<int> ids;
    // Each row's item data is what the tests compare as the record id.
    for (int row = 0; row < list.GetItemCount(); ++row)
        ids.push_back(list.GetItemData(row));
    return ids;
}

// Header, alignment and designed width of every column as one text per
// column; the view shows each width scaled to its font.
QStringList Columns(const CRecordList& list)
{
    QStringList columns;
    const CListRowModel& model = list.Model();
    for (int c = 0; c < model.columnCount(); ++c) {
        // Alignment becomes one letter: right wins over horizontal centre, and anything else
        // counts as left.
        const auto align = model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        const char* side = (align & Qt::AlignRight) ? "R" : (align & Qt::AlignHCenter) ? "C" : "L";
        const int designed = model.Columns()[static_cast<size_t>(c)].width;
        // Checked in passing for every column: the shown width must equal ScaledWidth of the
        // designed width, so a designed 30 appears as ScaledWidth(30).
        EXPECT_EQ(list.columnWidth(c), list.ScaledWidth(designed)) << c;
        // Gives, for example, " Nr|R|30" for a right-aligned number column designed 30 wide.
        columns << QStringLiteral("%1|%2|%3")
                       .arg(model.headerData(c, Qt::Horizontal).toString(), QLatin1String(side))
                       .arg(designed);
    }
    return columns;
}

// Converts UTF-8 literals, so expectations can hold umlauts and ß as in "Baumaßnahme".
QStringList Texts(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* text : texts)
        out << QString::fromUtf8(text);
    return out;
}

// Adds model checking and header clicks to the database fixture.
class RecordListsTest : public ListRowsFixture
{
protected:
    void SetUp() override
    {
        ListRowsFixture::SetUp();
        // These sort-column globals outlive a list. Resetting them to -1 keeps a column chosen in
        // one test from steering the order in the next.
        g_nSortColumnAufmassblatt = -1;
        g_nSortColumnAbrBer = -1;
    }

    // Checks the model through every fill and sort of the test.
    void Watch(CRecordList& list)
    {
        // The tester is kept in m_testers, so it keeps watching the model after Watch returns.
        // Fatal mode stops the test at the first breach of the model contract.
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
            &list.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    void ClickHeader(CRecordList& list, int column)
    {
        QHeaderView* header = list.horizontalHeader();
        // Aims at the horizontal middle of the section, at half the header height, so the click
        // hits that column whatever its scaled width.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        // Unlike the direct OnColumnClick calls elsewhere, this goes through the header's own
        // mouse handling.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

} // namespace

TEST_F(RecordListsTest, HeadersAlignmentsAndWidths)
{
    ListBM projects;
    CListAufmassblaetter sheets;
    CListAbrBereiche areas;
    CListObjekte objects;
    EXPECT_EQ(Columns(projects), Texts({" Nr|R|30", "Baumaßnahme|L|200", "Erstellungsdatum|C|100",
                                        "letzte Änderung|C|100", "Bemerkungen|L|400"}));
    EXPECT_EQ(Columns(sheets), Texts({" Nr|R|46", "Station von|C|110", "Station bis|C|110", "Eingaben|L|200",
                                      "Ort|L|120", "Datum|C|103", "Angelegt am|C|103",
                                      "Letzte Änderung|C|140", "Bemerkungen|L|400"}));
    EXPECT_EQ(Columns(areas), Texts({"LfdNr|C|50", "von Station|C|100", "bis Statión|C|100",
                                     "Auftraggeber|L|172", "Kostenstelle|L|172"}));
    EXPECT_EQ(Columns(objects), Texts({"Name|L|145", "Anfang|C|68", "Ende|C|68", "Messw. erf.|C|66"}));
    // Cells take the alignment of their column.
    AddProject(1, QStringLiteral("A"));
    ASSERT_TRUE(projects.Fill(m_db));
    // The cell takes its column's right alignment and adds vertical centring.
    EXPECT_EQ(projects.Model().index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    // Besides its text, the cell in column 3 carries a value under UserRole, 1 for this project.
    EXPECT_EQ(projects.Model().index(0, 3).data(Qt::UserRole).toInt(), 1);
    // A number column widens to show a four-digit number whole.
    AddProject(1000, QStringLiteral("B"));
    ASSERT_TRUE(projects.Fill(m_db));
    // With id 1000 the number column must be wider than the advance of "1000" plus 2 pixels, and
    // still no narrower than its scaled designed 30.
    EXPECT_GT(projects.columnWidth(0), projects.fontMetrics().horizontalAdvance(QStringLiteral("1000")) + 2);
    EXPECT_GE(projects.columnWidth(0), projects.ScaledWidth(30));
}

TEST_F(RecordListsTest, ProjectsStartDescendingAndTheFirstNumberClickAscends)
{
    ListBM list;
    Watch(list);
    for (int id : {999, 1001, 1000, 5})
        AddProject(id, QStringLiteral("P%1").arg(id));
    ASSERT_TRUE(list.Fill(m_db));
    // Without a click the ids come descending by number. As text they would run 999, 5, 1001,
    // 1000.
    EXPECT_EQ(Ids(list), (std::vector<int>{1001, 1000, 999, 5}));
    // The first click on the number column of a fresh list turns to ascending and records that in
    // g_bSortBMAsc.
    ClickHeader(list, 0);
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 999, 1000, 1001}));
    EXPECT_TRUE(g_bSortBMAsc);
    ClickHeader(list, 0);
    EXPECT_EQ(Ids(list), (std::vector<int>{1001, 1000, 999, 5}));
    // A refill keeps the last clicked column and direction; a new list starts descending.
    list.OnColumnClick(1);
    ASSERT_TRUE(list.Fill(m_db));
    // The names "P999", "P1001", "P1000" and "P5" compare as text, ascending: P1000 < P1001 < P5 <
    // P999, hence 1000, 1001, 5, 999.
    EXPECT_EQ(Ids(list), (std::vector<int>{1000, 1001, 5, 999}));
    ListBM second;
    // Building another ListBM set the shared direction back to descending.
    EXPECT_FALSE(g_bSortBMAsc);
}

TEST_F(RecordListsTest, ProjectRemarksAndSameDayDatesKeepTheOrder)
{
    ListBM list;
    Watch(list);
    AddProject(1, QStringLiteral("b"), Noon(2023, 1, 2) + 3600, 0, QStringLiteral("z"));
    AddProject(2, QStringLiteral("a"), Noon(2023, 1, 2) - 3600, 0, QStringLiteral("a"));
    AddProject(3, QStringLiteral("c"), Noon(2022, 1, 2), 0, QStringLiteral("m"));
    ASSERT_TRUE(list.Fill(m_db));
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 2, 1}));
    // A click on Bemerkungen (remarks z, a, m for ids 1, 2, 3) leaves the order as it was.
    list.OnColumnClick(4);
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 2, 1}));
    // The first click on the creation date sorts ascending, and the 2022 project 3 goes first.
    // Projects 2 and 1 share a day, so their one-hour difference is ignored and they keep the
    // order 2, 1.
    list.OnColumnClick(2);
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 2, 1}));
    // The second click reverses by day: the 2023 pair first, still as 2, 1, then 3.
    list.OnColumnClick(2);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 1, 3}));
}

TEST_F(RecordListsTest, TheCurrentProjectIsSelectedThroughSorts)
{
    ListBM list;
    Watch(list);
    AddAG(1, QStringLiteral("Stadt"));
    for (int id : {1, 2, 3})
        AddProject(id, QStringLiteral("P"), 0, 0, {}, 1, -1);
    // m_nBaumassnahmeID names the current project, whose row Fill selects.
    m_db.m_nBaumassnahmeID = 2;
    ASSERT_TRUE(list.Fill(m_db));
    EXPECT_EQ(list.GetSelectedId(), 2);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(list.currentIndex().row(), 1);
    // The info text gives the current project's AG name and an empty AN line, each ended by CRLF.
    EXPECT_EQ(list.GetInfoText(), QStringLiteral("AG: Stadt\r\nAN: \r\n"));
    // After a sort by number the selection still follows id 2, not row 1.
    list.OnColumnClick(0);
    EXPECT_EQ(list.GetSelectedId(), 2);

    // An id missing from the list leaves no row selected: both getters give -1 and the info text
    // is empty.
    m_db.m_nBaumassnahmeID = 9;
    ASSERT_TRUE(list.Fill(m_db));
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    EXPECT_EQ(list.GetSelectedId(), -1);
    EXPECT_TRUE(list.GetInfoText().isEmpty());
}

TEST_F(RecordListsTest, ADatabaseErrorInAFillIsShownAndGivesFalse)
{
    ListBM projects;
    CListAufmassblaetter sheets;
    CListAbrBereiche areas;
    AddProject(1, QStringLiteral("P"));
    ASSERT_TRUE(projects.Fill(m_db));
    // Renaming the tables makes the next queries fail.
    Sql(QStringLiteral("ALTER TABLE Baumassnahme RENAME TO Weg"));
    Sql(QStringLiteral("ALTER TABLE Abrechnungsbereich RENAME TO Weg2"));
    EXPECT_FALSE(projects.Fill(m_db));
    EXPECT_FALSE(areas.Init(m_db, 1));
    // The failed refill leaves the list empty rather than keeping the old row.
    EXPECT_EQ(projects.GetItemCount(), 0);
    // One message per failed operation, the project fill and the area Init. The first starts with
    // "DAO error " and has no icon.
    ASSERT_EQ(m_messages.Shown().size(), 2u);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith(QStringLiteral("DAO error ")));
    EXPECT_EQ(m_messages.Shown()[0].icon, MsgIcon::None);
}

TEST_F(RecordListsTest, SheetsFillAscendingWithoutTakingTheColumn)
{
    CListAufmassblaetter list;
    Watch(list);
    AddWorkItem(3, false, true);
    AddSheet(3, {10, 2, 0.2f, 0.3f});
    AddSheet(3, {11, 1, 0.5f, 0.6f});
    AddSheet(3, {12, 3, 0.1f, 0.2f});
    AddSheet(4, {13, 1});
    AddObject(3, 1, QStringLiteral("Brücke"), 0, 1, true);
    ASSERT_TRUE(list.Fill(m_db, 3));
    // Only work item 3's sheets appear, ordered ascending by the second AddSheet value (1, 2, 3
    // gives 11, 10, 12). Sheet 13 belongs to work item 4.
    EXPECT_EQ(Ids(list), (std::vector<int>{11, 10, 12}));
    // Filling also leaves the database object holding the work item's one object.
    EXPECT_EQ(m_db.GetObjektCount(), 1);
    EXPECT_EQ(list.GetMeasuredLayers(), (MeasuredLayers{true, true, false, false, false}));
    // The first click on " Nr" keeps the ascending order, the second reverses it.
    ClickHeader(list, 0);
    EXPECT_EQ(Ids(list), (std::vector<int>{11, 10, 12}));
    // The click records column 0 in the global, which Fill left at -1.
    EXPECT_EQ(g_nSortColumnAufmassblatt, 0);
    ClickHeader(list, 0);
    EXPECT_EQ(Ids(list), (std::vector<int>{12, 10, 11}));
    // The sheet direction is kept on m_db, not in a global as for projects.
    EXPECT_FALSE(m_db.m_bSortAufmassblattAsc);
    // Clicks on columns 1 and 3 leave the order unchanged.
    list.OnColumnClick(1);
    EXPECT_EQ(Ids(list), (std::vector<int>{12, 10, 11}));
    list.OnColumnClick(3);
    EXPECT_EQ(Ids(list), (std::vector<int>{12, 10, 11}));
    // A refill sorts by number in the direction last chosen.
    list.OnColumnClick(3);
    // A refill goes back to number order in the stored descending direction, whatever column was
    // clicked last.
    ASSERT_TRUE(list.Fill(m_db, 3));
    EXPECT_EQ(Ids(list), (std::vector<int>{12, 10, 11}));
    list.DeleteAll();
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(RecordListsTest, DoubleClickAndReturnSendTheRowsId)
{
    CListAufmassblaetter list;
    AddWorkItem(3, false, true);
    AddSheet(3, {10, 1});
    AddSheet(3, {11, 2});
    ASSERT_TRUE(list.Fill(m_db, 3));
    // The view needs a size and must be shown before visualRect and mouse events can reach a row.
    list.resize(600, 200);
    list.show();
    QSignalSpy activated(&list, &CRecordList::RowActivated);
    // Centre of row 1, column 2, which is sheet 11.
    const QPoint onRow = list.visualRect(list.Model().index(1, 2)).center();
    // A double click is the second click of a pair.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onRow);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onRow);
    // Return then activates row 0, sheet 10.
    list.SelectItem(0);
    QTest::keyClick(&list, Qt::Key_Return);
    // Return on a focused row that is no longer selected does nothing.
    list.selectionModel()->clearSelection();
    QTest::keyClick(&list, Qt::Key_Return);
    // Two signals in all: the double click gives 11 and the first Return gives 10. The single
    // click and the last Return give none.
    ASSERT_EQ(activated.size(), 2);
    EXPECT_EQ(activated[0][0].toInt(), 11);
    EXPECT_EQ(activated[1][0].toInt(), 10);
}

TEST_F(RecordListsTest, AreasNarrowFromTheSeventhAndGiveOnlyASelectedFocusedRow)
{
    CListAbrBereiche list;
    Watch(list);
    AddWorkItem(3, false, true);
    for (int i = 0; i < 6; ++i)
        AddArea(3, i, static_cast<float>(10 - i), 20, 0, 0);
    ASSERT_TRUE(list.Init(m_db, 3));
    // With six rows the Auftraggeber column keeps its designed 172.
    EXPECT_EQ(list.columnWidth(3), list.ScaledWidth(172));
    // Ordered ascending by the third AddArea argument, 10 - i, so area 5 (value 5) leads and area
    // 0 (value 10) ends.
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    AddArea(3, 6, 1, 2, 0, 0);
    ASSERT_TRUE(list.Fill(m_db));
    // A seventh row narrows column 3 to 167 and column 4 to 161.
    EXPECT_EQ(list.columnWidth(3), list.ScaledWidth(167));
    EXPECT_EQ(list.columnWidth(4), list.ScaledWidth(161));
    // The model's own width for column 4 changed too, so the narrowing is in the designed widths,
    // not only in the view.
    EXPECT_EQ(list.Model().Columns()[4].width, 161);

    EXPECT_EQ(list.GetSelectedId(), -1);
    list.SelectItem(2);
    // With area 6 (value 1) on top, the order is 6, 5, 4, ..., so row 2 is area 4.
    EXPECT_EQ(list.GetSelectedId(), 4);
    // Deselected, the focused row no longer counts.
    list.selectionModel()->select(list.currentIndex(),
                                  QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(list.currentIndex().row(), 2);
    // GetSelectedId needs the focused row to be selected as well; focus alone gives -1.
    EXPECT_EQ(list.GetSelectedId(), -1);

    // "LfdNr" first click keeps ascending, the second reverses.
    list.OnColumnClick(0);
    // The first click keeps ascending, so area 6 stays on top.
    EXPECT_EQ(list.GetItemData(0), 6);
    list.OnColumnClick(0);
    EXPECT_EQ(list.GetItemData(0), 0);
    // The reversal is recorded on m_db.
    EXPECT_FALSE(m_db.m_bSortAbrBerAsc);
}

TEST_F(RecordListsTest, ObjectsByStartStationWithAnInertHeader)
{
    CListObjekte list;
    Watch(list);
    AddObject(3, 1, QStringLiteral("erstes"), 2.0f, 2.5f, true);
    AddObject(3, 2, QStringLiteral("zweites"), 1.0f, 1.5f, false);
    AddObject(3, 3, QStringLiteral("drittes"), 2.0f, 2.2f, false);
    list.Init(m_db, 3, false, false);
    // CDb numbers by station; equal starts keep CDb's order.
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3}));
    // Row 0 is "zweites" (start 1.0), so row 1 is "erstes", numbered 2. Its start shows with three
    // decimals and a decimal comma.
    EXPECT_EQ(list.Model().index(1, 0).data().toString(), QStringLiteral("erstes"));
    EXPECT_EQ(list.Model().index(1, 1).data().toString(), QStringLiteral("2,000"));
    // The header sections take no clicks, so this list cannot be re-sorted from its header.
    EXPECT_FALSE(list.horizontalHeader()->sectionsClickable());
    list.SelectItem(2);
    // Row 2 is "drittes", numbered 3.
    EXPECT_EQ(list.GetSelectedId(), 3);
    list.Fill(m_db, true, false);
    // After Fill(m_db, true, false) the same cell reads "2" instead of "2,000".
    EXPECT_EQ(list.Model().index(1, 1).data().toString(), QStringLiteral("2"));
    // The refill also dropped the selection.
    EXPECT_EQ(list.GetSelectedId(), -1);
}

#include "reports/CAbPageList.h"

#include "reports/AufmassblattDruckDaten.h"
#include "support/ReportFixture.h"

#include <gtest/gtest.h>

namespace {

class CAbPageListTest : public ::testing::Test
{
protected:
    static constexpr int32_t kBlattA = 6; // its points come first
    static constexpr int32_t kBlattB = 5;
    static constexpr int32_t kBlattLeer = 7;

    void Sql(const QString& sql) { m_fixture.Db().m_db.Execute(sql); }

    void AddSheet(int32_t id, int lfdNr, double von, double bis)
    {
        Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr, Station_Anfang, "
                           "Station_Ende, MessType1) VALUES (%1, 0, %2, %3, %4, 1)")
                .arg(id)
                .arg(lfdNr)
                .arg(von)
                .arg(bis));
    }
    // Points first..last every 10 m from km `from`; measured by the sheet
    // unless it is -1.
    void AddPoints(int32_t sheet, int first, int last, double from)
    {
        for (int lfd = first; lfd <= last; ++lfd) {
            Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA) VALUES (0, %1, %2, 'li')")
                    .arg(lfd)
                    .arg(from + (lfd - first) * 0.01));
            if (sheet >= 0)
                Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1, Schicht2, Schicht3, "
                                   "Schicht4, Schicht5, LageZurAchse) VALUES (%1, %2, 4, 0, 0, 0, 0, -99999999)")
                        .arg(sheet)
                        .arg(lfd));
        }
    }
    void AddObject(int lfdNr, double von)
    {
        Sql(QStringLiteral("INSERT INTO Objekt (Bauleistung_ID, LfdNr, Station_Anfang, Station_Ende, Name) "
                           "VALUES (0, %1, %2, %3, 'Objekt')")
                .arg(lfdNr)
                .arg(von)
                .arg(von + 0.05));
    }

    ReportFixture m_fixture;
};

} // namespace

TEST_F(CAbPageListTest, SheetsTakeTheirPagesInTheOrderOfTheirPoints)
{
    AddSheet(kBlattA, 1, 1.0, 1.5);
    AddSheet(kBlattB, 2, 2.0, 2.5);
    AddSheet(kBlattLeer, 3, 3.0, 3.5);
    AddPoints(kBlattA, 1, 25, 1.01);
    AddPoints(kBlattB, 26, 37, 2.39); // up to km 2.5
    AddPoints(-1, 38, 40, 3.0);       // no sheet measures them
    AddObject(1, 2.0);                // both ends of B's range count
    AddObject(2, 2.2);
    AddObject(3, 2.5); // at B's last point: printed before it
    AddObject(4, 2.6); // in no sheet's range

    CAbPageList pages;
    pages.Build(m_fixture.Db(), ReportFixture::kBauleistung);
    EXPECT_EQ(pages.Items(), (std::vector<CABItem>{{kBlattA, 0, 25}, {kBlattB, 0, 15}}));
    EXPECT_EQ(pages.GetPageCount(), 3);
    EXPECT_EQ(pages.FindPage(1), (CABItem{kBlattA, 1, 25}));
    EXPECT_EQ(pages.FindPage(2), (CABItem{kBlattA, 2, 25}));
    EXPECT_EQ(pages.FindPage(3), (CABItem{kBlattB, 1, 15}));
    EXPECT_FALSE(pages.FindPage(4).has_value());
    EXPECT_FALSE(pages.FindPage(0).has_value());
    // CDb's object list, which a dialog may be editing, is left alone.
    EXPECT_EQ(m_fixture.Db().GetObjektCount(), 0);
}

TEST_F(CAbPageListTest, ExactlyFullPagesAndNoPoints)
{
    CAbPageList pages;
    pages.Build(m_fixture.Db(), ReportFixture::kBauleistung);
    EXPECT_TRUE(pages.Items().empty());
    EXPECT_EQ(pages.GetPageCount(), 0);
    EXPECT_FALSE(pages.FindPage(1).has_value());

    AddSheet(kBlattA, 1, 1.0, 1.5);
    AddPoints(kBlattA, 1, 40, 1.01);
    pages.Build(m_fixture.Db(), ReportFixture::kBauleistung);
    EXPECT_EQ(pages.GetPageCount(), 2);
    EXPECT_EQ(pages.FindPage(2), (CABItem{kBlattA, 2, 40}));
}

// The page list counts the rows the sheet printout prints: an object after a
// sheet's last point, or the sixth and later object before its last point,
// is no row, so a full page never runs on to a page of headings alone.
TEST_F(CAbPageListTest, PagesHoldExactlyThePrintedRows)
{
    constexpr int32_t kNachLetztem = 8;
    constexpr int32_t kVieleVorPunkt = 9;
    constexpr int32_t kZwischen = 10;
    AddSheet(kNachLetztem, 1, 3.0, 3.5);
    AddSheet(kVieleVorPunkt, 2, 4.0, 4.5);
    AddSheet(kZwischen, 3, 5.0, 5.5);
    AddPoints(kNachLetztem, 1, 20, 3.01); // exactly one page of points
    AddObject(1, 3.3);                    // in range, after the last point
    AddPoints(kVieleVorPunkt, 21, 21, 4.1);
    AddObject(2, 3.95); // before the sheet's range
    for (int k = 0; k < 7; ++k)
        AddObject(3 + k, 4.0 + k * 0.01);
    AddPoints(kZwischen, 22, 22, 5.1);
    AddPoints(kZwischen, 23, 23, 5.3);
    AddObject(10, 5.2);

    CAbPageList pages;
    pages.Build(m_fixture.Db(), ReportFixture::kBauleistung);
    EXPECT_EQ(pages.Items(), (std::vector<CABItem>{{kNachLetztem, 0, 20}, {kVieleVorPunkt, 0, 6}, {kZwischen, 0, 3}}));
    EXPECT_EQ(pages.GetPageCount(), 3);
    int printed = 0;
    for (const CABItem& item : pages.Items()) {
        const AufmassblattDruckDaten daten = AufmassblattDruckDaten::Load(m_fixture.Db(), item.m_nAufmassblattID);
        EXPECT_EQ(item.m_nZeilen, static_cast<int>(daten.m_Zeilen.size())) << item.m_nAufmassblattID;
        printed += daten.GetPageCount();
    }
    EXPECT_EQ(pages.GetPageCount(), printed);
}

// Descending stationing: the points run down the road, and each object row
// stands between the points whose stations lie above and below its start,
// in the printout and in the page list alike.
TEST_F(CAbPageListTest, ADescendingWorkItemPrintsEachObjectBetweenThePointsAroundIt)
{
    constexpr int32_t kBlatt = 4;
    Sql(QStringLiteral("UPDATE Bauleistung SET Flags = 16"));
    AddSheet(kBlatt, 1, 5.0, 5.5);
    const double stations[] = {5.4, 5.3, 5.1};
    for (int lfd = 1; lfd <= 3; ++lfd)
        AddPoints(kBlatt, lfd, lfd, stations[lfd - 1]);
    AddObject(1, 5.05); // below the last point: not printed
    AddObject(2, 5.2);
    AddObject(3, 5.35);
    AddObject(4, 5.45); // above the first point

    const AufmassblattDruckDaten daten = AufmassblattDruckDaten::Load(m_fixture.Db(), kBlatt);
    QStringList rows;
    for (const AufmassblattDruckZeile& zeile : daten.m_Zeilen)
        rows << (zeile.art == AufmassblattDruckZeile::Art::Objekt ? QStringLiteral("Objekt %1") : QStringLiteral("%1"))
                    .arg(static_cast<double>(zeile.station), 0, 'f', 2);
    EXPECT_EQ(rows, QStringList({"Objekt 5.45", "5.40", "Objekt 5.35", "5.30", "Objekt 5.20", "5.10"}));

    CAbPageList pages;
    pages.Build(m_fixture.Db(), ReportFixture::kBauleistung);
    EXPECT_EQ(pages.Items(), (std::vector<CABItem>{{kBlatt, 0, 6}}));
}

// A point measured on two sheets of the work item is printed on the one
// with the higher id; a measurement on another work item's sheet, or one
// without a point, adds no row.
TEST_F(CAbPageListTest, APointMeasuredTwiceCountsOnTheSheetWithTheHigherId)
{
    AddSheet(kBlattA, 1, 1.0, 1.5);
    AddSheet(kBlattB, 2, 1.0, 1.5);
    AddPoints(kBlattB, 1, 3, 1.01);
    AddPoints(kBlattA, 4, 5, 1.04);
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1) VALUES (%1, 1, 4), (%2, 99, 4)")
            .arg(kBlattA)
            .arg(kBlattB));
    constexpr int32_t kFremdesBlatt = 9;
    Sql(QStringLiteral("INSERT INTO Aufmassblatt (Aufmassblatt_ID, Bauleistung_ID, LfdNr) VALUES (%1, 1, 1)")
            .arg(kFremdesBlatt));
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Schicht1) VALUES (%1, 2, 4)").arg(kFremdesBlatt));

    CAbPageList pages;
    pages.Build(m_fixture.Db(), ReportFixture::kBauleistung);
    EXPECT_EQ(pages.Items(), (std::vector<CABItem>{{kBlattA, 0, 3}, {kBlattB, 0, 2}}));
}

#include "reports/CAbPageList.h"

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
    // Points first..last; measured by the sheet unless it is -1.
    void AddPoints(int32_t sheet, int first, int last)
    {
        for (int lfd = first; lfd <= last; ++lfd) {
            Sql(QStringLiteral("INSERT INTO Messpunkt (Bauleistung_ID, LfdNr, Station, LZA) VALUES (0, %1, %2, 'li')")
                    .arg(lfd)
                    .arg(1.0 + lfd * 0.01));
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
    AddPoints(kBlattA, 1, 25);
    AddPoints(kBlattB, 26, 37);
    AddPoints(-1, 38, 40); // no sheet measures them
    AddObject(1, 2.0);     // both ends of B's range count
    AddObject(2, 2.2);
    AddObject(3, 2.5);
    AddObject(4, 2.6);     // in no sheet's range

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
    AddPoints(kBlattA, 1, 40);
    pages.Build(m_fixture.Db(), ReportFixture::kBauleistung);
    EXPECT_EQ(pages.GetPageCount(), 2);
    EXPECT_EQ(pages.FindPage(2), (CABItem{kBlattA, 2, 40}));
}

/*
 * Tests the helpers behind the selection view's work-item list: aligning two station texts,
 * recognising position schemes, building a work item's info text, and reading a project's work
 * items from the fixture database. The table-driven tests stream each case's input into its
 * expectations, so a failure names the case.
 */
#include "ListRowsFixture.h"

#include "core/db/lists/AuswahlRows.h"
#include "core/model/CBauleistung.h"

#include <gtest/gtest.h>

namespace {

using AuswahlRowsTest = ListRowsFixture;

} // namespace

TEST(AlignStationTexts, PadsTheShorterUntilTheSeparatorsAlign)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* alignedFirst;
        const char* alignedSecond;
    };
    // The shorter text is padded on the left until the separators line up. In "1 + 000" the '+'
    // sits one place earlier than in "12 + 250", so one space is added. Texts without a separator,
    // such as "3" and "45", are padded to equal length. Already aligned pairs stay unchanged.
    const Case cases[] = {
        {"1 + 000", "12 + 250", " 1 + 000", "12 + 250"},
        {"112 + 250", "1 + 000", "112 + 250", "  1 + 000"},
        {"0,500", "10,125", " 0,500", "10,125"},
        {"3", "45", " 3", "45"},
        {"7 + 100", "8 + 200", "7 + 100", "8 + 200"},
        {"", "1,000", " ", "1,000"},
    };
    for (const Case& c : cases) {
        QString first = QString::fromLatin1(c.first);
        QString second = QString::fromLatin1(c.second);
        AlignStationTexts(first, second);
        EXPECT_EQ(first, QString::fromLatin1(c.alignedFirst)) << c.first;
        EXPECT_EQ(second, QString::fromLatin1(c.alignedSecond)) << c.second;
    }
}

TEST(IsNivellementScheme, TwoToFourPositionsOnly)
{
    // Only the exact " ; " separator with two to four positions counts. Compact separators, a
    // trailing space, five positions and an empty text are rejected.
    const std::pair<const char*, bool> cases[] = {
        {"li ; re", true},
        {"li ; mi ; re", true},
        {"li ; mi1 ; mi2 ; re", true},
        {"li ; mi1 ; mi2 ; mi3 ; re", false},
        {"li;re", false},
        {"li ; re ", false},
        {"", false},
    };
    for (const auto& [scheme, takes] : cases)
        EXPECT_EQ(IsNivellementScheme(QString::fromLatin1(scheme)), takes) << scheme;
}

// With plus notation, 1.0 and 12.25 print as "1 + 000" and "12 + 250", the first padded by one
// space. Comma notation gives "1,000" and "12,250", and remarks follow after a blank line.
// ProfilNr prints whole numbers, and empty remarks add nothing.
TEST(BauleistungInfoText, StationsInTheWorkItemsNotationAndRemarks)
{
    CBauleistung bl;
    bl.Station_Anfang = 1.0f;
    bl.Station_Ende = 12.25f;
    EXPECT_EQ(BauleistungInfoText(bl), QStringLiteral("Station Anfang:  1 + 000\r\nStation Ende:   12 + 250\r\n"));
    bl.PlusNotation = false;
    bl.Bemerkungen = QStringLiteral("Zeile 1\r\nZeile 2");
    EXPECT_EQ(BauleistungInfoText(bl), QStringLiteral("Station Anfang:  1,000\r\nStation Ende:   12,250\r\n"
                                                      "\r\nBemerkungen:\r\nZeile 1\r\nZeile 2"));
    bl.ProfilNr = true;
    bl.Bemerkungen.clear();
    EXPECT_EQ(BauleistungInfoText(bl), QStringLiteral("Station Anfang:  1\r\nStation Ende:   12\r\n"));
}

TEST_F(AuswahlRowsTest, WorkItemsOfTheProjectInIdOrder)
{
    AddWorkItem(5, false, true);
    AddWorkItem(2, false, false);
    Sql(QStringLiteral("UPDATE Bauleistung SET Name = 'Los 1', Station_Anfang = 0.5, Station_Ende = 10.125, "
                       "LZA_ID = 3 WHERE Bauleistung_ID = 5"));
    Sql(QStringLiteral("INSERT INTO Lage_zur_Achse (LZA_ID, LZA) VALUES (3, 'li ; mi ; re')"));
    AddWorkItem(7, false, true);
    // Moving item 7 to project 2 leaves items 5 and 2 in project 1. They are expected in id order,
    // though 5 was added first.
    Sql(QStringLiteral("UPDATE Bauleistung SET Baumassnahme_ID = 2 WHERE Bauleistung_ID = 7"));
    const std::vector<BauleistungEntry> entries = ReadBauleistungEntries(m_db, 1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 2);
    EXPECT_EQ(entries[0].text, QStringLiteral("unbenannt"));
    // The unnamed item reads as "unbenannt". Its two zero stations have equal width, so neither is
    // padded.
    EXPECT_EQ(entries[0].info, QStringLiteral("Station Anfang: 0,000\r\nStation Ende:   0,000\r\n"));
    EXPECT_EQ(entries[1].id, 5);
    EXPECT_EQ(entries[1].text, QStringLiteral("Los 1"));
    EXPECT_EQ(entries[1].info, QStringLiteral("Station Anfang:  0 + 500\r\nStation Ende:   10 + 125\r\n"));
    EXPECT_EQ(entries[1].lzaText, QStringLiteral("li ; mi ; re"));
    // An item with no matching Lage_zur_Achse row gets an empty scheme text.
    EXPECT_EQ(entries[0].lzaText, QString()); // a scheme no row has
    // A project without work items reads as an empty list.
    EXPECT_TRUE(ReadBauleistungEntries(m_db, 9).empty());
}

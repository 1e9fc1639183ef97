// Reading a sheet's measurements for its grid: what the grid shows of each,
// as the full read of a measurement with its point gives it, and a failed
// read reported.

#include "core/sheet/AufmassMessungen.h"
#include "SheetFixture.h"
#include "SheetGrid.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class AufmassMessungenTest : public SheetFixture
{
protected:
    QStringList Texts(const std::vector<CMessung>& messungen)
    {
        QStringList texts;
        for (const CMessung& m : messungen)
            texts.append(QStringLiteral("%1 %2").arg(static_cast<double>(m.LfdNr)).arg(MessungText(m)));
        return texts;
    }
};

TEST_F(AufmassMessungenTest, ReadsWhatTheGridShowsInRunningNumberOrder)
{
    AddMessung(kSheet, 3, 0.05f, "re", {5.0f, 0, 0, 7.3f, 0}, QString::fromUtf8("Riss; Länge 2,5 m"));
    AddMessung(kSheet, 1, 0.0f, "li", {4.5f, 8.2f, 0, 12.0f, -1});
    AddMessung(2, 2, 0.0f, "mi", {1, 0, 0, 0, 0}); // another sheet's
    // A measurement whose point is missing.
    Sql(QStringLiteral("INSERT INTO Messung (Aufmassblatt_ID, LfdNr, Bemerkungen, Schicht1, "
                       "Schicht2, Schicht3, Schicht4, Schicht5, Hoehe3, HoeheDeckbuch, HoeheDecke, "
                       "Hoehe4, Hoehe5, LageZurAchse) VALUES (1, 4, '', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
    std::vector<CMessung> messungen;
    ASSERT_TRUE(ReadAufmassMessungen(m_db, kWorkItem, kSheet, messungen));
    EXPECT_EQ(Texts(messungen), MessungTexts());
    EXPECT_EQ(Texts(messungen),
              QStringList({"1 0 li 4.5 8.2 0 12 -1|", "3 0.05 re 5 0 0 7.3 0|Riss; Länge 2,5 m",
                           "4 0  2 0 0 0 0|"}));
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(AufmassMessungenTest, AFailedReadIsReported)
{
    AddMessung(kSheet, 1, 0.0f, "li", {4.5f, 0, 0, 0, 0});
    Sql(QStringLiteral("DROP TABLE Messpunkt"));
    std::vector<CMessung> messungen;
    EXPECT_FALSE(ReadAufmassMessungen(m_db, kWorkItem, kSheet, messungen));
    EXPECT_TRUE(messungen.empty());
    EXPECT_EQ(m_messages.Shown().size(), 1u);
}

} // namespace

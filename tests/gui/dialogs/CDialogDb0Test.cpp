/*
 * Tests the static combo fillers of CDialogDb0 on the database that SetUp opens from a test file:
 * filling from the AG and AN tables, and the list texts of device types, counter poles and
 * measuring methods. Each filler clears the box, then adds one item per row with the row's id as
 * item data. Items renders the result as "text=id|..." for one-line comparison. Engine errors go
 * to ScriptedMessages; without a database the fillers only clear the box.
 */
#include "gui/dialogs/CDialogDb0.h"

#include "gui/controls/JCComboBox.h"
#include "core/db/CDb.h"
#include "core/db/tables/CTable_AG.h"
#include "core/db/tables/CTable_AN.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The items of a combo box as "text=id|text=id...".
QString Items(const JCComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i) + QLatin1Char('=') + QString::number(combo.itemData(i).toInt());
    return items.join(QLatin1Char('|'));
}

class CDialogDb0Test : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_db.Open(m_file.Path())); }
    void Sql(const char* sql) { m_db.m_db.Execute(QString::fromUtf8(sql)); }

    TestDatabase m_file;
    ScriptedMessages m_messages;
    CDb m_db;
    JCComboBox m_combo;
};

TEST_F(CDialogDb0Test, ListsTheRowsInIdOrderWithTheirIdsAndClearsOldItems)
{
    // Rows are inserted out of id order.
    Sql("INSERT INTO Auftraggeber VALUES (7, 'Zweckverband', 'b', 'c'), (2, 'Amt', '', ''), "
        "(5, 'Bund', '', '')");
    m_combo.AddItem(QStringLiteral("alt"), 99);
    CDialogDb0::FillComboFromTable<CTable_AG>(m_db, &m_combo);
    // The items come in id order, and the old "alt" item is gone.
    EXPECT_EQ(Items(m_combo), "Amt=2|Bund=5|Zweckverband=7");
}

TEST_F(CDialogDb0Test, AnEmptyTableLeavesTheBoxEmpty)
{
    m_combo.AddItem(QStringLiteral("alt"), 1);
    CDialogDb0::FillComboFromTable<CTable_AN>(m_db, &m_combo);
    EXPECT_EQ(m_combo.count(), 0);
    // A null box is taken without any message.
    CDialogDb0::FillComboFromTable<CTable_AN>(m_db, nullptr);
    EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(CDialogDb0Test, DeviceTypesCounterPolesAndMethodsShowTheirListTexts)
{
    Sql("INSERT INTO Geraetetyp VALUES (' ', 0, '', '', ''), ('MIT-Scan', 1, 'T2', '', 'x'), "
        "('MIT-Scan', 2, 'T3', '01.02.2020', '')");
    CDialogDb0::FillComboGeraetetyp(m_db, &m_combo);
    // Device type fields are joined with ", ", leaving out the empty ones. The blank type shows as
    // " ".
    EXPECT_EQ(Items(m_combo), " =0|MIT-Scan, T2=1|MIT-Scan, T3, 01.02.2020=2");

    Sql("INSERT INTO Gegenpol VALUES ('<leer>', 3), ('AL 30x50', 1)");
    CDialogDb0::FillComboGegenpol(m_db, &m_combo);
    // "<leer>" shows as a single blank, and the rows come in id order, 1 then 3.
    EXPECT_EQ(Items(m_combo), "AL 30x50=1| =3");

    Sql("INSERT INTO Messmethode VALUES ('Nivellement', 3), ('Wirbelstromverfahren', 1)");
    CDialogDb0::FillComboMessmethode(m_db, &m_combo);
    EXPECT_EQ(Items(m_combo), "Wirbelstromverfahren=1|Nivellement=3");
}

TEST_F(CDialogDb0Test, AnEngineFailureIsShownAndKeepsTheRowsRead)
{
    Sql("DROP TABLE Auftragnehmer");
    CDialogDb0::FillComboFromTable<CTable_AN>(m_db, &m_combo);
    // The box stays empty and the error is shown once.
    EXPECT_EQ(m_combo.count(), 0);
    ASSERT_EQ(m_messages.Shown().size(), 1u);
    EXPECT_TRUE(m_messages.Shown()[0].text.startsWith(QStringLiteral("DAO error")));
}

TEST(CDialogDb0WithoutApplication, FillersOnlyClearTheBox)
{
    JCComboBox combo;
    combo.AddItem(QStringLiteral("alt"), 1);
    // The overload without a database only clears the box.
    CDialogDb0::FillComboGegenpol(&combo);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(CDialogDb0().GetDb(), nullptr);
}

} // namespace

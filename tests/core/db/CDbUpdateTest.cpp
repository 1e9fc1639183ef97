#include "UpgradeTestSupport.h"

#include "core/db/upgrade/CDbUpdate.h"
#include "core/db/upgrade/NewDatabase.h"
#include "core/db/upgrade/UpgradeTableRebuild.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Gives the tests the protected description of the next column.
class TestUpdate : public CDbUpdate
{
public:
    using CDbUpdate::CDbUpdate;
    // The reference lets a test set the field description before CreateField and inspect it
    // afterwards.
    DaoFieldInfo& Info() { return m_FieldInfo; }
};

class CDbUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Create makes a new file t.mdb inside the temporary directory.
        m_db.Create(m_dir.File("t.mdb"));
        // The foreign key names a table X that is never created; later cases only check whether
        // the constraint text is still in the table's SQL.
        m_db.Execute(
            "CREATE TABLE Messung (Aufmassblatt_ID INTEGER NOT NULL, LfdNr FLOAT NOT NULL, "
            "Schicht4 SMALLINT DEFAULT 0, Bemerkungen TEXT, "
            "CONSTRAINT PrimaryKey PRIMARY KEY (Aufmassblatt_ID, LfdNr), "
            "CONSTRAINT DeckschichtBauleistung FOREIGN KEY (Schicht4) REFERENCES X (Y))");
        // The index and the trigger are objects a rebuild must recreate, checked through Sql
        // later.
        m_db.Execute("CREATE INDEX ByRemark ON Messung (Bemerkungen)");
        m_db.Execute("CREATE TRIGGER Keep BEFORE DELETE ON Messung BEGIN "
                     "SELECT RAISE(ABORT, 'keep'); END");
        // The second row's NULL Schicht4 shows that a type change keeps NULL instead of turning it
        // into the default.
        m_db.Execute("INSERT INTO Messung VALUES (1, 12.5, 3, 'a'), (1, 13, NULL, 'b')");
    }
    // "name type notnull default" of the table's columns.
    QStringList Columns(const QString& table)
    {
        // Gives one string per column, such as "Schicht4 SMALLINT 0 0", with '-' when there is no
        // default; "notnull" is quoted as an identifier.
        DaoStatement stmt(m_db.Handle(),
                          "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                          "COALESCE(dflt_value, '-') FROM pragma_table_info(?)",
                          "test");
        stmt.Bind(1, table);
        QStringList columns;
        while (stmt.Step())
            columns.append(stmt.ColumnText(0));
        return columns;
    }
    QString Sql(const char* type, const char* name)
    {
        DaoStatement stmt(m_db.Handle(),
                          "SELECT sql FROM sqlite_master WHERE type = ? AND name = ?", "test");
        stmt.Bind(1, QString(type));
        stmt.Bind(2, QString(name));
        // A null QString means no such object exists.
        return stmt.Step() ? stmt.ColumnText(0) : QString();
    }

    TempDir m_dir;
    DaoDatabase m_db;
    ScriptedMessages m_messages;
};

TEST_F(CDbUpdateTest, FieldTablesGiveDefaultsToWholeNumberColumnsOnly)
{
    TestUpdate update(m_db);
    // Defaults 7, -99999999, 1 and 0 are given, but only the dbLong column keeps its default; the
    // double, boolean and text columns end without one.
    constexpr DbFieldDef kFields[] = {{"Hoehe", dbDouble, 0, 7},
                                      {"Lage", dbLong, 0, -99999999},
                                      {"Flag", dbBoolean, 0, 1},
                                      {"Name", dbText, 50, 0}};
    EXPECT_TRUE(update.CreateFields("Messung", kFields));
    // mid(4) skips the four columns made in SetUp.
    EXPECT_EQ(Columns("Messung").mid(4),
              (QStringList{"Hoehe DOUBLE 0 -", "Lage INTEGER 0 -99999999", "Flag BOOLEAN 0 -",
                           "Name TEXT 0 -"}));
    // After the list ends on the text field, the field description is left with m_bAllowZeroLength
    // true.
    EXPECT_TRUE(update.Info().m_bAllowZeroLength);
    EXPECT_EQ(Columns("Messung").size(), 8);
}

TEST_F(CDbUpdateTest, AnExistingColumnStopsTheTableWithTwoMessages)
{
    TestUpdate update(m_db);
    // Schicht4 already exists, so creation stops there and Schicht5 is never made; the table keeps
    // 4 columns.
    constexpr DbFieldDef kFields[] = {{"Schicht4", dbInteger, 0, 0}, {"Schicht5", dbInteger, 0, 0}};
    EXPECT_FALSE(update.CreateFields("Messung", kFields));
    // The engine error comes first, followed by a summary of the failed table and field shown
    // without an icon.
    ASSERT_EQ(m_messages.Texts().size(), 2);
    EXPECT_TRUE(m_messages.Texts()[0].startsWith("DAO error "));
    EXPECT_EQ(m_messages.Texts()[1], "Konnte folgende Felder nicht erstellen:Messung:Schicht4;");
    EXPECT_EQ(m_messages.Shown()[1].icon, MsgIcon::None);
    EXPECT_EQ(Columns("Messung").size(), 4);
}

TEST_F(CDbUpdateTest, CreateFieldClearsSizeAndKeepsRequiredWithItsDefault)
{
    TestUpdate update(m_db);
    // CreateField clears the size of 4 and the zero-length allowance for a single. The required
    // flag with default "0" gives "Station FLOAT 1 0".
    update.Info().m_strName = "Station";
    update.Info().m_nType = dbSingle;
    update.Info().m_lSize = 4;
    update.Info().m_bAllowZeroLength = true;
    update.Info().m_bRequired = true;
    update.Info().m_strDefaultValue = "0";
    EXPECT_TRUE(update.CreateField("Messung"));
    EXPECT_EQ(update.Info().m_lSize, 0);
    EXPECT_FALSE(update.Info().m_bAllowZeroLength);
    EXPECT_EQ(Columns("Messung").last(), "Station FLOAT 1 0");
}

TEST_F(CDbUpdateTest, ExecuteSqlShowsTheEngineText)
{
    TestUpdate update(m_db);
    // Only the engine's text is shown; the caller's German prefix does not appear in the message.
    EXPECT_FALSE(update.ExecuteSQL("CREATE TABLE Messung (x INTEGER)",
                                   "Fehler: Kann Tabelle nicht erstellen:\n"));
    ASSERT_EQ(m_messages.Texts().size(), 1);
    EXPECT_EQ(m_messages.Texts()[0], "table Messung already exists");
}

TEST_F(CDbUpdateTest, ATypeChangeConvertsValuesAndKeepsKeyIndexAndTrigger)
{
    TestUpdate update(m_db);
    // Schicht4 becomes FLOAT with its default 0 kept, the stored 3 turns into real 3.0, and the
    // NULL stays NULL.
    update.ChangeColumnTypes("Messung", {"Schicht4"}, dbSingle);
    EXPECT_EQ(Columns("Messung")[2], "Schicht4 FLOAT 0 0");
    DaoStatement rows(
        m_db.Handle(),
        "SELECT LfdNr || '|' || COALESCE(Schicht4, 'NULL') || '|' || typeof(Schicht4) "
        "FROM Messung ORDER BY LfdNr",
        "test");
    QStringList values;
    while (rows.Step())
        values.append(rows.ColumnText(0));
    EXPECT_EQ(values, (QStringList{"12.5|3.0|real", "13.0|NULL|null"}));
    EXPECT_FALSE(Sql("index", "ByRemark").isEmpty());
    EXPECT_FALSE(Sql("trigger", "Keep").isEmpty());
    EXPECT_TRUE(Sql("table", "Messung").contains("CONSTRAINT PrimaryKey PRIMARY KEY"));
    // Inserting the existing key (1, 12.5) throws, so the rebuilt table still enforces its primary
    // key.
    EXPECT_THROW(m_db.Execute("INSERT INTO Messung (Aufmassblatt_ID, LfdNr) VALUES (1, 12.5)"),
                 DaoException);
}

TEST_F(CDbUpdateTest, AColumnOfTheTypeAlreadyCostsNoRebuild)
{
    TestUpdate update(m_db);
    // The table's rootpage changes only when the table is rebuilt, so comparing it shows whether a
    // rebuild took place.
    const auto rootPage = [this] {
        DaoStatement stmt(m_db.Handle(),
                          "SELECT rootpage FROM sqlite_master WHERE name = 'Messung'", "test");
        return stmt.Step() ? stmt.ColumnInt64(0) : -1;
    };
    const int64_t before = rootPage();
    // LfdNr is already FLOAT, so asking for dbSingle leaves the table as it is; adding Schicht4 to
    // the list forces a rebuild.
    update.ChangeColumnTypes("Messung", {"LfdNr"}, dbSingle);
    EXPECT_EQ(rootPage(), before);
    update.ChangeColumnTypes("Messung", {"LfdNr", "Schicht4"}, dbSingle);
    EXPECT_NE(rootPage(), before);
}

TEST_F(CDbUpdateTest, DroppingARelationshipKeepsEverythingElse)
{
    TestUpdate update(m_db);
    const QStringList before = Columns("Messung");
    // Dropping the named constraint removes it from the SQL but keeps the primary key and every
    // column.
    update.DropRelationships("Messung", {"DeckschichtBauleistung"});
    EXPECT_FALSE(Sql("table", "Messung").contains("DeckschichtBauleistung"));
    EXPECT_TRUE(Sql("table", "Messung").contains("CONSTRAINT PrimaryKey PRIMARY KEY"));
    EXPECT_EQ(Columns("Messung"), before);
    const QString table = Sql("table", "Messung");
    // The second drop finds nothing to remove and leaves the SQL text exactly the same, without a
    // message.
    update.DropRelationships("Messung", {"DeckschichtBauleistung"});
    EXPECT_EQ(Sql("table", "Messung"), table);
    EXPECT_TRUE(m_messages.Texts().isEmpty());
}

TEST_F(CDbUpdateTest, SplittingKeepsNestedAndQuotedCommas)
{
    // Commas appear inside quoted names, inside a quoted default and inside parentheses; Items
    // must split only at top-level commas.
    m_db.Execute("CREATE TABLE \"a,b\" (\"x,y\" TEXT DEFAULT 'p,q', z NUMERIC(5, 2), "
                 "CONSTRAINT c CHECK (z IN (1, 2)))");
    UpgradeTableRebuild rebuild(m_db, "a,b");
    EXPECT_EQ(rebuild.Items(), (QStringList{"\"x,y\" TEXT DEFAULT 'p,q'", "z NUMERIC(5, 2)",
                                            "CONSTRAINT c CHECK (z IN (1, 2))"}));
    // SetColumnType replaces only the type and keeps the default. It returns false when the type
    // differs only in case and when the column does not exist.
    EXPECT_TRUE(rebuild.SetColumnType("x,y", "SMALLINT"));
    EXPECT_EQ(rebuild.Items()[0], "\"x,y\" SMALLINT DEFAULT 'p,q'");
    EXPECT_FALSE(rebuild.SetColumnType("x,y", "smallint"));
    EXPECT_FALSE(rebuild.SetColumnType("fehlt", "SMALLINT"));
    // A missing table makes the constructor throw DaoException.
    EXPECT_THROW(UpgradeTableRebuild(m_db, "fehlt"), DaoException);
}

} // namespace

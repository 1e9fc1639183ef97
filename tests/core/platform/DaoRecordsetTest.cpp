// The database stand-in: opening files, table-type walks and seeks in index
// order, dynasets with bound filters, writes, bookmarks and transactions.

#include "core/platform/DaoRecordset.h"
#include "core/platform/DaoStatement.h"
#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoTransaction.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// A small table with a composite key over an integer and a single-precision
// running number, and a non-unique second index.
class CTable_Punkt : public DaoRecordset
{
public:
    using DaoRecordset::DaoRecordset;
    // The recordset opens the table under this name, and the engine's errors quote it, as in "no
    // such table: Punkt" below.
    const char* TableName() const override { return "Punkt"; }

    // Each member is bound to the column of the same name in DoFieldExchange; reading a row whose
    // column is NULL sets the member to zero, empty or false, as
    // NullColumnsReadAsZeroEmptyAndFalse checks.
    int32_t Id = 0;
    float Nr = 0;
    QString Name;
    bool Flag = false;
    double Hoehe = 0;
    int16_t Gruppe = 0;
    uint8_t Art = 0;

protected:
    // Lists every column the recordset reads and writes; Open fails with "no such column" when the
    // table lacks any of them, so a new member also needs its column in the CREATE TABLE of SetUp.
    void DoFieldExchange(DaoFieldExchange& fx) override
    {
        fx.Field("Id", Id);
        fx.Field("Nr", Nr);
        fx.Field("Name", Name);
        fx.Field("Flag", Flag);
        fx.Field("Hoehe", Hoehe);
        fx.Field("Gruppe", Gruppe);
        fx.Field("Art", Art);
    }
};

// Each test starts with a newly created file in its own temporary folder, holding an empty Punkt
// table; m_rs is bound to m_db, and each test opens it itself.
class DaoRecordsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Create throws on a file that already exists, as CreatingRefusesAnExistingFile shows, so
        // each test needs a fresh folder.
        m_db.Create(Path());
        // Nr is FLOAT, so the second part of the key is a single-precision running number; the
        // tests reach this composite key through the index name PrimaryKey.
        m_db.Execute(QStringLiteral(
            "CREATE TABLE \"Punkt\" (\"Id\" INTEGER NOT NULL, \"Nr\" FLOAT NOT NULL, \"Name\" "
            "TEXT, "
            "\"Flag\" BOOLEAN, \"Hoehe\" DOUBLE, \"Gruppe\" SMALLINT, \"Art\" TINYINT, "
            "PRIMARY KEY (\"Id\", \"Nr\"))"));
        // A non-unique index on Gruppe, selected in the tests by the name SecondaryKey.
        m_db.Execute(QStringLiteral("CREATE INDEX \"SecondaryKey\" ON \"Punkt\" (\"Gruppe\")"));
    }

    QString Path() const { return m_dir.File(QStringLiteral("test.mdb")); }

    // Appends a row through AddNew and Update; the recordset's current row does not move, as
    // AnAddedRowIsFoundByTheLastModifiedBookmark shows.
    void Add(int32_t id, float nr, const QString& name, int16_t gruppe = 0)
    {
        m_rs.AddNew();
        m_rs.Id = id;
        m_rs.Nr = nr;
        m_rs.Name = name;
        m_rs.Gruppe = gruppe;
        m_rs.Update();
    }

    // The names of the rows in the order the recordset walks them.
    QStringList Walk(CTable_Punkt& rs)
    {
        QStringList names;
        // On an empty table, MoveFirst already leaves IsEOF true, so the list is empty; afterwards
        // the recordset stands past its last row.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            names.append(rs.Name);
        return names;
    }

    // Tests that need neither a seek nor key order call Open alone and walk in the engine's
    // default order.
    void OpenTable()
    {
        m_rs.Open();
        m_rs.SetCurrentIndex(QStringLiteral("PrimaryKey"));
    }

    TempDir m_dir;
    DaoDatabase m_db;
    CTable_Punkt m_rs{m_db};
};

TEST_F(DaoRecordsetTest, OpeningNeverCreatesAFile)
{
    DaoDatabase db;
    const QString missing = m_dir.File(QStringLiteral("missing.mdb"));
    EXPECT_THROW(db.Open(missing), DaoException);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(DaoRecordsetTest, CreatingRefusesAnExistingFile)
{
    DaoDatabase db;
    EXPECT_THROW(db.Create(Path()), DaoException);
}

// A file of 4096 'x' bytes has no database header, so Open fails with SQLITE_NOTADB, and
// DaoException passes on the engine's message unchanged.
TEST_F(DaoRecordsetTest, AFileThatIsNoDatabaseFailsWithTheEnginesDescription)
{
    const QString path = m_dir.File(QStringLiteral("text.mdb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    DaoDatabase db;
    try {
        db.Open(path);
        FAIL() << "opened a file that is no database";
    } catch (const DaoException& e) {
        EXPECT_EQ(e.Code(), SQLITE_NOTADB);
        EXPECT_EQ(e.Description(), QStringLiteral("file is not a database"));
    }
}

// m_db from SetUp still holds test.mdb, so a second connection to the same path is refused until
// Close releases it.
TEST_F(DaoRecordsetTest, TheFileIsHeldExclusivelyUntilClosed)
{
    DaoDatabase other;
    EXPECT_THROW(other.Open(Path()), DaoException);
    m_db.Close();
    other.Open(Path());
    EXPECT_TRUE(other.IsOpen());
}

TEST_F(DaoRecordsetTest, WritesGoThroughARollbackJournalSyncedToDisk)
{
    // A crash at any instant leaves a valid file with no side file to copy.
    DaoStatement journal(m_db.Handle(), QStringLiteral("PRAGMA journal_mode"), "test");
    ASSERT_TRUE(journal.Step());
    EXPECT_EQ(journal.ColumnText(0), QStringLiteral("delete"));
    DaoStatement synchronous(m_db.Handle(), QStringLiteral("PRAGMA synchronous"), "test");
    ASSERT_TRUE(synchronous.Step());
    EXPECT_EQ(synchronous.ColumnInt64(0), 2); // FULL
}

// Rows are added out of order; "1/2" before "1/12" shows that Nr is compared as a number, not as
// text, and Id orders before Nr.
TEST_F(DaoRecordsetTest, WalksInKeyOrderWithFloatRunningNumbers)
{
    OpenTable();
    Add(2, 1.0f, "2/1");
    Add(1, 12.5f, "1/12.5");
    Add(1, 2.0f, "1/2");
    Add(1, 12.0f, "1/12");
    EXPECT_EQ(Walk(m_rs), (QStringList{"1/2", "1/12", "1/12.5", "2/1"}));
    m_rs.MoveLast();
    EXPECT_EQ(m_rs.Name, "2/1");
}

TEST_F(DaoRecordsetTest, SeekByFloatKeyFindsOnlyTheExactValue)
{
    OpenTable();
    Add(1, 12.5f, "half");
    EXPECT_TRUE(m_rs.Seek({int32_t{1}, 12.5f}));
    EXPECT_EQ(m_rs.Name, "half");
    EXPECT_FALSE(m_rs.Seek({int32_t{1}, 12.0f}));
    EXPECT_THROW(m_rs.Edit(), DaoException);
    Add(1, 0.1f, "tenth");
    EXPECT_TRUE(m_rs.Seek({int32_t{1}, 0.1f}));
    EXPECT_EQ(m_rs.Nr, 0.1f);
}

// Rows a and b share Gruppe 7: the seek lands on a, the first added, and the walk on SecondaryKey
// puts Gruppe 3 before 7, then a before b.
TEST_F(DaoRecordsetTest, SeekOnANonUniqueIndexFindsTheFirstInRowOrder)
{
    OpenTable();
    Add(1, 1, "a", 7);
    Add(1, 2, "b", 7);
    Add(1, 3, "c", 3);
    m_rs.SetCurrentIndex(QStringLiteral("SecondaryKey"));
    EXPECT_TRUE(m_rs.Seek({int16_t{7}}));
    EXPECT_EQ(m_rs.Name, "a");
    EXPECT_EQ(Walk(m_rs), (QStringList{"c", "a", "b"}));
}

// Each of the two rounds switches to PrimaryKey and back; the check afterwards reads the engine's
// run counter of the primary key's seek statement.
TEST_F(DaoRecordsetTest, SwitchingIndexesBackReusesTheirStatements)
{
    OpenTable();
    Add(1, 1, "a", 7);
    Add(1, 2, "b", 3);
    for (int round = 0; round < 2; ++round) {
        m_rs.SetCurrentIndex(QStringLiteral("PrimaryKey"));
        EXPECT_TRUE(m_rs.Seek({int32_t{1}, 2.0f}));
        EXPECT_EQ(m_rs.Name, "b");
        EXPECT_EQ(Walk(m_rs), (QStringList{"a", "b"}));
        m_rs.SetCurrentIndex(QStringLiteral("SecondaryKey"));
        EXPECT_TRUE(m_rs.Seek({int16_t{7}}));
        EXPECT_EQ(m_rs.Name, "a");
        EXPECT_EQ(Walk(m_rs), (QStringList{"b", "a"}));
    }
    // The seek on the primary key ran once per round on one statement.
    int seeksOnPrimaryKey = -1;
    // sqlite3_next_stmt walks every prepared statement of the connection; if each switch prepared
    // a new seek statement, the last one found would count 1 run, not 2, and no match at all
    // leaves -1.
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(m_db.Handle(), nullptr); stmt;
         stmt = sqlite3_next_stmt(m_db.Handle(), stmt)) {
        // Matched by its SQL text, so this depends on how the recordset words its primary-key
        // seek.
        if (QString::fromUtf8(sqlite3_sql(stmt)).contains(QStringLiteral("WHERE \"Id\" = ?")))
            seeksOnPrimaryKey = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_RUN, 0);
    }
    EXPECT_EQ(seeksOnPrimaryKey, 2);
}

TEST_F(DaoRecordsetTest, AMissingIndexFails)
{
    m_rs.Open();
    try {
        m_rs.SetCurrentIndex(QStringLiteral("OtherKey"));
        FAIL();
    } catch (const DaoException& e) {
        // The message quotes the name of the unknown index.
        EXPECT_EQ(e.Description(), QStringLiteral("'OtherKey' is not an index in this table."));
    }
}

// Both errors come at Open rather than at the first move, and they carry the engine's message; the
// second table lacks every exchanged column after Nr, and Name is the first of them in
// DoFieldExchange.
TEST_F(DaoRecordsetTest, AMissingTableOrColumnFailsAtOpen)
{
    m_db.Execute(QStringLiteral("DROP TABLE \"Punkt\""));
    try {
        m_rs.Open();
        FAIL();
    } catch (const DaoException& e) {
        EXPECT_EQ(e.Description(), QStringLiteral("no such table: Punkt"));
    }
    m_db.Execute(QStringLiteral("CREATE TABLE \"Punkt\" (\"Id\" INTEGER, \"Nr\" FLOAT)"));
    try {
        m_rs.Open();
        FAIL();
    } catch (const DaoException& e) {
        EXPECT_EQ(e.Description(), QStringLiteral("no such column: Name"));
    }
    EXPECT_FALSE(m_rs.IsOpen());
}

TEST_F(DaoRecordsetTest, NullColumnsReadAsZeroEmptyAndFalse)
{
    // Plain SQL inserts the row, so every column but Id and Nr is NULL; the members then get
    // non-zero values, so the test sees the move overwrite them rather than leave them at their
    // defaults.
    m_db.Execute(QStringLiteral("INSERT INTO \"Punkt\" (\"Id\", \"Nr\") VALUES (5, 1)"));
    OpenTable();
    m_rs.Name = "stale";
    m_rs.Flag = true;
    m_rs.Hoehe = 3;
    m_rs.Art = 9;
    m_rs.MoveFirst();
    EXPECT_EQ(m_rs.Id, 5);
    EXPECT_TRUE(m_rs.Name.isEmpty());
    EXPECT_FALSE(m_rs.Flag);
    EXPECT_EQ(m_rs.Hoehe, 0);
    EXPECT_EQ(m_rs.Art, 0);
}

TEST_F(DaoRecordsetTest, ValuesRoundTripExactly)
{
    OpenTable();
    // Extremes of each type: the smallest int16, the largest uint8, a float with no exact binary
    // form and a double with 15 significant digits; the name holds quotes and a semicolon, which
    // must come back as plain text.
    m_rs.AddNew();
    m_rs.Id = -7;
    m_rs.Nr = 0.3f;
    m_rs.Name = QStringLiteral("Straße 'A' \"B\"; DROP TABLE Punkt; --");
    m_rs.Flag = true;
    m_rs.Hoehe = 123.456789012345;
    m_rs.Gruppe = -32768;
    m_rs.Art = 255;
    m_rs.Update();
    // A second recordset reads the row, so the values come from the file and not from m_rs's
    // members.
    CTable_Punkt copy(m_db);
    copy.Open();
    copy.MoveFirst();
    EXPECT_EQ(copy.Id, -7);
    EXPECT_EQ(copy.Nr, 0.3f);
    EXPECT_EQ(copy.Name, m_rs.Name);
    EXPECT_TRUE(copy.Flag);
    EXPECT_EQ(copy.Hoehe, 123.456789012345);
    EXPECT_EQ(copy.Gruppe, -32768);
    EXPECT_EQ(copy.Art, 255);
}

// An invisible U+FEFF at a text's start is a character of the text, not a
// byte-order mark to drop.
TEST_F(DaoRecordsetTest, ATextStartingWithU_FEFFKeepsIt)
{
    OpenTable();
    // The mark stands both at the start and inside the text, so a reader that dropped only a
    // leading one would fail the comparison.
    const QString name = QStringLiteral("\uFEFFKante\uFEFFNord");
    Add(1, 1.0f, name);
    CTable_Punkt copy(m_db);
    copy.Open();
    copy.MoveFirst();
    EXPECT_EQ(copy.Name, name);
}

TEST_F(DaoRecordsetTest, AnAddedRowIsFoundByTheLastModifiedBookmark)
{
    OpenTable();
    Add(1, 1, "first");
    m_rs.MoveFirst();
    Add(2, 1, "second");
    EXPECT_EQ(m_rs.Name, "first"); // the current row stays
    // The bookmark of the last row written reaches "second" without a seek, and the count shows
    // both rows.
    m_rs.SetBookmark(m_rs.GetLastModifiedBookmark());
    EXPECT_EQ(m_rs.Name, "second");
    EXPECT_EQ(m_rs.GetRecordCount(), 2);
}

TEST_F(DaoRecordsetTest, EditWritesTheCurrentRowAndKeepsItCurrent)
{
    OpenTable();
    Add(1, 1, "a");
    Add(1, 2, "b");
    ASSERT_TRUE(m_rs.Seek({1, 1.0f}));
    m_rs.Edit();
    m_rs.Name = "changed";
    m_rs.Update();
    EXPECT_EQ(m_rs.Name, "changed");
    // After Update the edited row stays current, so MoveNext goes on to "b".
    m_rs.MoveNext();
    EXPECT_EQ(m_rs.Name, "b");
    EXPECT_EQ(Walk(m_rs), (QStringList{"changed", "b"}));
}

TEST_F(DaoRecordsetTest, CancelUpdateRestoresTheCurrentRow)
{
    OpenTable();
    Add(1, 1, "a");
    m_rs.MoveFirst();
    m_rs.Edit();
    m_rs.Name = "typed";
    // CancelUpdate puts back the stored name; with no edit pending, Update then throws.
    m_rs.CancelUpdate();
    EXPECT_EQ(m_rs.Name, "a");
    EXPECT_THROW(m_rs.Update(), DaoException);
}

TEST_F(DaoRecordsetTest, AfterDeleteTheWalkGoesOnWithTheNextRow)
{
    OpenTable();
    Add(1, 1, "a");
    Add(1, 2, "b");
    Add(1, 3, "c");
    ASSERT_TRUE(m_rs.Seek({1, 2.0f}));
    // After Delete the position stays at the removed row: a second Delete throws, and MoveNext
    // continues with the row after it.
    m_rs.Delete();
    EXPECT_THROW(m_rs.Delete(), DaoException);
    m_rs.MoveNext();
    EXPECT_EQ(m_rs.Name, "c");
    EXPECT_EQ(Walk(m_rs), (QStringList{"a", "c"}));
}

TEST_F(DaoRecordsetTest, AnEmptyTableIsAtBothEnds)
{
    OpenTable();
    // On an empty table MoveFirst sets both ends at once, and a further move throws instead of
    // staying put.
    m_rs.MoveFirst();
    EXPECT_TRUE(m_rs.IsEOF());
    EXPECT_TRUE(m_rs.IsBOF());
    EXPECT_THROW(m_rs.MoveNext(), DaoException);
}

TEST_F(DaoRecordsetTest, DynasetHoldsTheFilteredRowsInCodeOrder)
{
    OpenTable();
    Add(1, 3, "a3");
    Add(2, 1, "b1");
    Add(1, 1, "a1");
    CTable_Punkt set(m_db);
    // Takes a filter with ? placeholders, the values bound to them, and an order; a dynaset has no
    // current index, so Seek throws.
    set.OpenDynaset("Id = ?", {int32_t{1}}, "Nr DESC");
    EXPECT_EQ(set.GetRecordCount(), 2);
    EXPECT_EQ(Walk(set), (QStringList{"a3", "a1"}));
    EXPECT_THROW(set.Seek({1, 1.0f}), DaoException);
}

TEST_F(DaoRecordsetTest, DynasetFilterValuesAreNeverSqlText)
{
    OpenTable();
    Add(1, 1, "x' OR '1'='1");
    Add(1, 2, "other");
    CTable_Punkt set(m_db);
    // The value is bound to the placeholder, so its quotes are compared literally and only the row
    // with exactly that name is found.
    set.OpenDynaset("Name = ?", {QStringLiteral("x' OR '1'='1")});
    EXPECT_EQ(Walk(set), QStringList{"x' OR '1'='1"});
}

TEST_F(DaoRecordsetTest, DynasetPassesDeletedRowsAndAppendsAddedOnes)
{
    OpenTable();
    Add(1, 1, "a");
    Add(1, 2, "b");
    Add(1, 3, "c");
    CTable_Punkt set(m_db);
    set.OpenDynaset("Id = ?", {int32_t{1}});
    ASSERT_TRUE(m_rs.Seek({1, 2.0f}));
    m_rs.Delete();
    // The dynaset skips b after another recordset deletes it; a row the dynaset adds itself comes
    // last, even though Id 9 does not match its filter.
    EXPECT_EQ(Walk(set), (QStringList{"a", "c"}));
    set.AddNew();
    set.Id = 9;
    set.Nr = 1;
    set.Name = "added";
    set.Update();
    EXPECT_EQ(Walk(set), (QStringList{"a", "c", "added"}));
}

TEST_F(DaoRecordsetTest, RowsAreRereadAfterWritesElsewhere)
{
    OpenTable();
    Add(1, 1, "old");
    CTable_Punkt set(m_db);
    set.OpenDynaset();
    m_db.Execute(QStringLiteral("UPDATE \"Punkt\" SET \"Name\" = ?"), {QStringLiteral("new")});
    // The dynaset was opened before the UPDATE, yet MoveFirst shows the new name, so rows are read
    // when the recordset moves, not kept from Open.
    set.MoveFirst();
    EXPECT_EQ(set.Name, "new");
}

TEST_F(DaoRecordsetTest, TransactionRollsBackUnlessCommitted)
{
    OpenTable();
    {
        // A DaoTransaction destroyed without Commit undoes its writes; a nested one undoes only
        // its own, and the outer Commit keeps "kept".
        DaoTransaction transaction(m_db);
        Add(1, 1, "rolled back");
    }
    EXPECT_EQ(m_rs.GetRecordCount(), 0);
    {
        DaoTransaction outer(m_db);
        Add(1, 1, "kept");
        {
            DaoTransaction inner(m_db);
            Add(1, 2, "inner rolled back");
        }
        outer.Commit();
    }
    EXPECT_EQ(Walk(m_rs), QStringList{"kept"});
}

TEST_F(DaoRecordsetTest, ARecordsetOfAClosedDatabaseFailsCleanly)
{
    OpenTable();
    Add(1, 1, "a");
    m_db.Close();
    // After Close, moves throw and CanUpdate turns false; building a DaoTransaction on the closed
    // database throws from its constructor.
    EXPECT_THROW(m_rs.MoveFirst(), DaoException);
    EXPECT_FALSE(m_rs.CanUpdate());
    // A write after a failed reopen begins its transaction on a closed file.
    EXPECT_THROW(DaoTransaction transaction(m_db), DaoException);
}

} // namespace

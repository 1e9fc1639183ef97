/*
 * Gives the fixture's tests SQL access beneath CDb: statements and queries go straight to the
 * inner database member m_db.m_db, not through CDb's methods. Dump turns the whole database into
 * text, and FailOn installs triggers that make chosen statements abort.
 */
#include "WritesFixture.h"

#include "core/platform/DaoStatement.h"

#include <sqlite3.h>

void WritesFixture::SetUp()
{
    ASSERT_TRUE(m_db.Open(m_file.Path()));
    // The set-up rows are written one statement at a time; waiting for the
    // disk after each would only slow the tests down.
    Sql(QStringLiteral("PRAGMA synchronous = OFF"));
    m_db.m_bModified = false;
}

void WritesFixture::Sql(const QString& sql, const std::vector<DaoValue>& values)
{
    m_db.m_db.Execute(sql, values);
}

int WritesFixture::Count(const QString& table)
{
    return static_cast<int>(Value(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)));
}

double WritesFixture::Value(const QString& sql, const std::vector<DaoValue>& values)
{
    DaoStatement stmt(m_db.m_db.Handle(), sql, "test");
    for (size_t i = 0; i < values.size(); ++i)
        stmt.Bind(static_cast<int>(i) + 1, values[i]);
    // With no row the result is -12345 instead of a value read from the query.
    return stmt.Step() ? stmt.ColumnDouble(0) : -12345;
}

QString WritesFixture::Dump()
{
    DaoStatement tables(m_db.m_db.Handle(),
                        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                       "ORDER BY name"),
                        "test");
    QString text;
    while (tables.Step()) {
        const QString table = tables.ColumnText(0);
        DaoStatement rows(m_db.m_db.Handle(),
                          QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table), "test");
        text += table + QLatin1Char('\n');
        while (rows.Step()) {
            // Every cell is followed by '|' and every row by a newline. Tables sort by name and
            // rows by rowid, so a table A with one row (1, x) gives the lines A and 1|x|, and
            // equal databases give equal text.
            for (int c = 0; c < sqlite3_column_count(rows.Handle()); ++c)
                text += rows.ColumnText(c) + QLatin1Char('|');
            text += QLatin1Char('\n');
        }
    }
    return text;
}

void WritesFixture::FailOn(const QString& kind, const QString& table)
{
    // FailOn("UPDATE", "Objekt") creates trigger fail_UPDATE_Objekt BEFORE UPDATE ON "Objekt",
    // whose RAISE(ABORT) stops each such statement.
    Sql(QStringLiteral("CREATE TRIGGER \"fail_%1_%2\" BEFORE %1 ON \"%2\" "
                       "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END")
            .arg(kind, table));
}

/*
 * Rebuilds one SQLite table with changed column definitions by creating a new table, copying into
 * it and renaming it. The constructor reads the table's CREATE TABLE text from sqlite_master and
 * splits it into column and constraint definitions. SetColumnType and DropConstraint edit that
 * list in place. Run creates a new table from the list, copies every row, drops the old table,
 * renames the new one and recreates its indexes and triggers. Edits must come before Run, and the
 * copy depends on the list keeping the columns in their stored order.
 */
#include "core/db/upgrade/UpgradeTableRebuild.h"

#include "core/platform/DaoDatabase.h"
#include "core/platform/DaoException.h"
#include "core/platform/DaoStatement.h"

#include <QRegularExpression>

#include <sqlite3.h>

namespace {

const char* const kSource = "UpgradeTableRebuild";

// Splits the text between the outer parentheses of a CREATE TABLE statement
// at the commas that are neither nested nor quoted.
QStringList SplitDefinitions(QStringView body)
{
    QStringList items;
    // depth counts open parentheses, and quote holds the character that closes the open quote. "a
    // INTEGER, b NUMERIC(10,2) DEFAULT 0, PRIMARY KEY(a)" therefore splits into three items.
    int depth = 0;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
        } else if (c == u'[') {
            quote = u']';
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            items.append(body.mid(start, i - start).trimmed().toString());
            start = i + 1;
        }
    }
    // The text after the last top-level comma becomes the last item.
    items.append(body.mid(start).trimmed().toString());
    return items;
}

// The words of a definition, with quotes taken off the first one (a name).
QStringList Words(const QString& item)
{
    return item.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QString Unquoted(QString word)
{
    // Only double quotes, brackets and backticks are removed; a name in single quotes keeps them.
    if (word.size() >= 2
        && ((word.front() == u'"' && word.back() == u'"')
            || (word.front() == u'[' && word.back() == u']')
            || (word.front() == u'`' && word.back() == u'`')))
        return word.mid(1, word.size() - 2);
    return word;
}

bool IsConstraintWord(const QString& word)
{
    static const QStringList kWords{"CONSTRAINT", "PRIMARY",   "NOT",     "NULL",
                                    "UNIQUE",     "CHECK",     "DEFAULT", "COLLATE",
                                    "REFERENCES", "GENERATED", "AS"};
    return kWords.contains(word, Qt::CaseInsensitive);
}

bool IsTableConstraint(const QString& item)
{
    static const QStringList kWords{"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};
    const QStringList words = Words(item);
    return !words.isEmpty() && kWords.contains(words.front(), Qt::CaseInsensitive);
}

} // namespace

QString QuotedName(const QString& name)
{
    QString quoted = name;
    // Embedded double quotes are doubled, so a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

UpgradeTableRebuild::UpgradeTableRebuild(DaoDatabase& db, QString table)
    : m_db(db)
    , m_table(std::move(table))
{
    // The first table row for the name is used; no row throws "no such table".
    const QStringList sql = Schema("table");
    if (sql.isEmpty())
        throw DaoException(SQLITE_ERROR, kSource, QStringLiteral("no such table: ") + m_table);
    const QString& create = sql.front();
    // Taking the first ( and the last ) keeps the nested parentheses of types and constraints
    // inside the body.
    const qsizetype open = create.indexOf(u'(');
    const qsizetype close = create.lastIndexOf(u')');
    if (open < 0 || close < open)
        throw DaoException(SQLITE_ERROR, kSource,
                           QStringLiteral("unreadable definition of ") + m_table);
    m_items = SplitDefinitions(QStringView(create).mid(open + 1, close - open - 1));
}

bool UpgradeTableRebuild::SetColumnType(const QString& column, const QString& sqlType)
{
    for (QString& item : m_items) {
        if (IsTableConstraint(item))
            continue;
        const QStringList words = Words(item);
        if (Unquoted(words.front()).compare(column, Qt::CaseInsensitive) != 0)
            continue;
        // The type is every word after the name up to the first constraint word. For "Wert INTEGER
        // DEFAULT 0" and REAL, the type is INTEGER and the item becomes "Wert REAL DEFAULT 0".
        qsizetype rest = 1;
        while (rest < words.size() && !IsConstraintWord(words[rest]))
            ++rest;
        // A type that is equal apart from case returns false and changes nothing; false also means
        // that no column matched.
        if (words.mid(1, rest - 1).join(u' ').compare(sqlType, Qt::CaseInsensitive) == 0)
            return false;
        item = QStringList{words.front(), sqlType}.join(u' ');
        if (rest < words.size())
            item += u' ' + words.mid(rest).join(u' ');
        return true;
    }
    return false;
}

bool UpgradeTableRebuild::DropConstraint(const QString& name)
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const QStringList words = Words(m_items[i]);
        // Only named constraints can be dropped; the first whose name matches, ignoring case and
        // quotes, is removed.
        if (words.size() >= 2 && words[0].compare("CONSTRAINT", Qt::CaseInsensitive) == 0
            && Unquoted(words[1]).compare(name, Qt::CaseInsensitive) == 0) {
            m_items.removeAt(i);
            return true;
        }
    }
    return false;
}

void UpgradeTableRebuild::Run()
{
    // Read before the DROP, which removes the table's indexes and triggers from sqlite_master;
    // they are run again after the rename.
    const QStringList indexesAndTriggers = Schema("index") + Schema("trigger");
    const QString temporary = QuotedName(m_table + QStringLiteral("_rebuild"));
    const QString table = QuotedName(m_table);
    m_db.Execute(QStringLiteral("CREATE TABLE ") + temporary + QStringLiteral(" (")
                 + m_items.join(QStringLiteral(", ")) + u')');
    // SELECT * copies by position, so the new definition must list the same columns in the same
    // order.
    m_db.Execute(QStringLiteral("INSERT INTO ") + temporary + QStringLiteral(" SELECT * FROM ")
                 + table);
    m_db.Execute(QStringLiteral("DROP TABLE ") + table);
    m_db.Execute(QStringLiteral("ALTER TABLE ") + temporary + QStringLiteral(" RENAME TO ")
                 + table);
    for (const QString& sql : indexesAndTriggers)
        m_db.Execute(sql);
}

QStringList UpgradeTableRebuild::Schema(const char* type) const
{
    DaoStatement stmt(m_db.Handle(),
                      QStringLiteral("SELECT sql FROM sqlite_master WHERE type = ? AND "
                                     "tbl_name = ? AND sql IS NOT NULL ORDER BY rowid"),
                      kSource);
    stmt.Bind(1, QString::fromLatin1(type));
    stmt.Bind(2, m_table);
    QStringList sql;
    while (stmt.Step())
        sql.append(stmt.ColumnText(0));
    return sql;
}

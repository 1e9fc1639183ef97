#include "core/db/DatabaseFileCheck.h"

#include "core/db/upgrade/NewDatabase.h"
#include "support/DamagedFiles.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DatabaseFileCheck, TellsTheProgramsDatabaseFromWhatCannotServeAsIt)
{
    TempDir dir;
    const QString good = dir.File(QStringLiteral("good.mdb"));
    ASSERT_TRUE(CreateNewDatabase(good));
    const QByteArray bytes = Bytes(good);
    const QString other = dir.File(QStringLiteral("other.sqlite"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(other).constData(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE Kunden(Name TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    const struct
    {
        const char* name;
        QByteArray content;
        bool database;
        bool whole;
    } cases[] = {
        {"good", bytes, true, true},
        {"torn", TornCopy(bytes), true, false},
        {"cut to half", bytes.left(bytes.size() / 2), false, false},
        {"cut by a byte", bytes.chopped(1), false, false},
        {"zero bytes", QByteArray(), false, false},
        {"text", QByteArray("Korvanex.mdb\r\n"), false, false},
        {"another program's database", Bytes(other), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.File(QStringLiteral("case.mdb"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        EXPECT_EQ(DatabaseFileCheck(path).IsKorvanexDatabase(), c.database);
        EXPECT_EQ(DatabaseFileCheck(path).PassesQuickCheck(), c.whole);
        EXPECT_EQ(Bytes(path), c.content);
    }
    EXPECT_FALSE(DatabaseFileCheck(dir.File(QStringLiteral("missing.mdb"))).IsKorvanexDatabase());
    EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("missing.mdb"))));
}

} // namespace

// Makes a new database at the path of the first argument with as many
// measurements as the second argument says (default 200,000).
#include "db/upgrade/NewDatabase.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

bool Exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool AddMeasurements(sqlite3* db, long count)
{
    sqlite3_stmt* insert = nullptr;
    // Prepared once and rebound for each row; parameters 1 and 2 and then 3 to 5 fill the only
    // variable columns.
    if (sqlite3_prepare_v2(db, "INSERT INTO Messung VALUES (?,?,'',?,?,?,-1,-1,0,0,0,0,0,-99999999)", -1, &insert,
                           nullptr) != SQLITE_OK)
        return false;
    // Every insert runs in one transaction, so SQLite commits once instead of once per row.
    bool ok = Exec(db, "BEGIN");
    for (long i = 0; ok && i < count; ++i) {
        // Every 500 rows share the first value, and the second counts 1 to 500 within the group: i
        // = 1234 binds 2 and 235.
        sqlite3_bind_int(insert, 1, static_cast<int>(i / 500));
        sqlite3_bind_double(insert, 2, static_cast<double>(i % 500 + 1));
        for (int series = 3; series <= 5; ++series)
            sqlite3_bind_double(insert, series, 4.0 + static_cast<double>((i * series) % 30) / 10.0);
        // A failed step or reset ends the loop; the statement is still finalized and COMMIT is
        // skipped.
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    return ok && Exec(db, "COMMIT");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    // strtol gives 0 for text that is not a number, which leaves a database with no measurements.
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 200000;
    if (!CreateNewDatabase(path))
        return 1;
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK && AddMeasurements(db, count);
    if (!ok)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_close(db);
    return ok ? 0 : 1;
}

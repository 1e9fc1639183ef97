// Another program that holds a database file: started with the file and
// "writing", it rewrites every row of the table "Probe" in one transaction
// whose pages no longer fit its small cache, so they reach the file with the
// journal beside it; with "exclusively", it holds the file for itself as a
// running copy of the program holds its working copy. It prints "held" and
// keeps the hold until its input ends (the transaction is then rolled back)
// or it is killed (a write then leaves its journal behind).

#include <cstdio>
#include <cstring>
#include <sqlite3.h>

namespace {

const char* HoldingSql(const char* how)
{
    if (std::strcmp(how, "writing") == 0)
        return "PRAGMA cache_size = 8; BEGIN; UPDATE Probe SET text = text || text";
    if (std::strcmp(how, "exclusively") == 0)
        return "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT";
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* sql = argc == 3 ? HoldingSql(argv[2]) : nullptr;
    if (!sql)
        return 2;
    sqlite3* db = nullptr;
    char* error = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error ? error : sqlite3_errmsg(db));
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    sqlite3_close(db);
    return 0;
}

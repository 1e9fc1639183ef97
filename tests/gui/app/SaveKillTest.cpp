// A save killed at any instant leaves a main file that is whole and holds
// either the state before the save or the saved one, and the next start
// opens it without a question.

#include "DocFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <chrono>
#include <thread>

namespace {

constexpr int kRuns = 50;
constexpr int kRowsBefore = 40000;

// The engine's verdict on every page of the file, or the error.
QString IntegrityOf(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    QString verdict = QStringLiteral("cannot open");
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        verdict = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    else if (db)
        verdict = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return verdict;
}

class SaveKillTest : public DocFixture
{
protected:
    void SetUp() override
    {
        DocFixture::SetUp();
        // Large enough that writing and syncing it takes a while to hit.
        m_template = m_dir.File(QStringLiteral("template.mdb"));
        ASSERT_TRUE(CreateNewDatabase(m_template));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(m_template).constData(), &db), SQLITE_OK);
        Exec(db, "CREATE TABLE Probe(x INTEGER, text TEXT)");
        Exec(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                "INSERT INTO Probe SELECT i, printf('%%080d', i) FROM n")
                     .arg(kRowsBefore)
                     .toUtf8());
        sqlite3_close(db);
    }

    // A fresh program folder whose main file is the template.
    void ResetFolder()
    {
        m_doc.reset();
        ASSERT_TRUE(QDir(Folder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(Folder()));
        ASSERT_TRUE(QFile::copy(m_template, File(QStringLiteral("Korvanex.mdb"))));
    }

    // Starts the child, waits for it to begin the save, lets it run for
    // `delay` (forever: negative) and kills it; true when it reported the
    // save done. `elapsed` is the time from "ready" to the end.
    bool RunChild(std::chrono::microseconds delay, qint64& elapsedUs)
    {
        QProcess child;
        child.start(QStringLiteral(KORVANEX_SAVE_CHILD),
                    {Program(), m_dir.File(QStringLiteral("child-settings.ini"))});
        EXPECT_TRUE(child.waitForStarted());
        while (!child.canReadLine() && child.waitForReadyRead(10000)) {
        }
        EXPECT_EQ(child.readLine().trimmed(), QByteArray("ready"));
        QElapsedTimer timer;
        timer.start();
        if (delay.count() >= 0) {
            std::this_thread::sleep_for(delay);
            child.kill();
        }
        EXPECT_TRUE(child.waitForFinished(20000));
        elapsedUs = timer.nsecsElapsed() / 1000;
        return child.readAll().contains("saved");
    }

    QString m_template;
};

TEST_F(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewMainFileAndTheNextStartOpensIt)
{
    // How long a whole save takes, so the kills spread over it.
    ResetFolder();
    qint64 saveUs = 0;
    ASSERT_TRUE(RunChild(std::chrono::microseconds(-1), saveUs));
    ASSERT_EQ(CountRows(File(QStringLiteral("Korvanex.mdb")), "Probe"), kRowsBefore + 1);

    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(QStringLiteral("seed %1, save %2 us").arg(seed).arg(saveUs).toStdString());
    QRandomGenerator random(seed);
    int oldState = 0;
    int newState = 0;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        ResetFolder();
        const auto delay = std::chrono::microseconds(random.bounded(saveUs + saveUs / 5 + 1));
        qint64 elapsed = 0;
        RunChild(delay, elapsed);

        const QString main = File(QStringLiteral("Korvanex.mdb"));
        ASSERT_EQ(IntegrityOf(main), QStringLiteral("ok"));
        const int rows = CountRows(main, "Probe");
        ASSERT_TRUE(rows == kRowsBefore || rows == kRowsBefore + 1) << rows;
        (rows == kRowsBefore ? oldState : newState) += 1;

        m_messages.Clear();
        ASSERT_TRUE(StartAgain());
        EXPECT_TRUE(m_messages.Shown().empty()) << m_messages.Texts().join(u'|').toStdString();
        EXPECT_FALSE(QFile::exists(File(QStringLiteral("new.mdb"))));
    }
    std::printf("kills: %d left the state before the save, %d the saved one (save %lld us)\n", oldState, newState,
                static_cast<long long>(saveUs));
}

} // namespace

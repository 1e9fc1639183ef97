// An exception no operation caught, or a crash, ends the program with a
// German message and a line in "Korvanex.log" beside the database; the
// working copy keeps the work done so far, and the next start takes it up.

#include "DocFixture.h"

#include "gui/app/CGuardedApplication.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>

namespace {

class FailureEndTest : public DocFixture
{
protected:
    void SetUp() override
    {
        DocFixture::SetUp();
        MakeMain();
    }

    // Runs the child to its end; its standard output.
    QString RunChild(const char* how)
    {
        QProcess child;
        child.start(QStringLiteral(KORVANEX_FAULT_CHILD),
                    {Program(), m_dir.File(QStringLiteral("child-settings.ini")), m_dir.File(QStringLiteral("run")),
                     QString::fromLatin1(how)});
        EXPECT_TRUE(child.waitForFinished(60000));
        m_exitStatus = child.exitStatus();
        m_exitCode = child.exitCode();
        return QString::fromUtf8(child.readAllStandardOutput());
    }

    QStringList LogLines() const
    {
        return QString::fromUtf8(Bytes(File(QStringLiteral("Korvanex.log")))).split(u'\n', Qt::SkipEmptyParts);
    }

    // The working copy holds the row the child added, and the next start
    // takes it up as unsaved work.
    void ExpectWorkKept()
    {
        EXPECT_EQ(CountRows(File(QStringLiteral("temp.mdb")), "Probe"), 1);
        EXPECT_EQ(CountRows(File(QStringLiteral("Korvanex.mdb")), "Probe"), -1);
        ASSERT_TRUE(Doc().OnNewDocument());
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(m_messages.Shown().empty());
    }

    QProcess::ExitStatus m_exitStatus = QProcess::NormalExit;
    int m_exitCode = 0;
};

// "dd.MM.yyyy HH:mm:ss " of now, give or take a minute.
bool StampedNow(const QString& line)
{
    const QDateTime stamp = QDateTime::fromString(line.left(19), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return stamp.isValid() && qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60 && line[19] == u' ';
}

TEST_F(FailureEndTest, AnEscapedExceptionIsShownLoggedAndTheWorkingCopyKept)
{
    const QString shown = RunChild("exception");
    EXPECT_EQ(m_exitStatus, QProcess::NormalExit);
    EXPECT_EQ(m_exitCode, CGuardedApplication::kFailureExitCode);
    EXPECT_EQ(shown,
              QStringLiteral("Die Anwendung muss wegen eines unerwarteten Fehlers beendet werden:\n"
                             "Interner Programmfehler: erzwungen\n\n"
                             "Die Änderungen seit dem letzten Speichern bleiben in der Arbeitskopie %1 erhalten "
                             "und werden beim nächsten Start übernommen.\n"
                             "Der Fehler ist in %2 vermerkt.\n")
                  .arg(File(QStringLiteral("temp.mdb")), File(QStringLiteral("Korvanex.log"))));
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(StampedNow(lines[0])) << lines[0].toStdString();
    EXPECT_EQ(lines[0].mid(20), QStringLiteral("Interner Programmfehler: erzwungen"));
    ExpectWorkKept();
}

TEST_F(FailureEndTest, AFatalSignalWritesItsLineBeforeTheEnd)
{
    RunChild("signal");
    // Ended by the signal, or by a sanitizer's report of it.
    EXPECT_TRUE(m_exitStatus == QProcess::CrashExit || m_exitCode != 0);
    const QStringList lines = LogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(StampedNow(lines[0])) << lines[0].toStdString();
    EXPECT_EQ(lines[0].mid(20), QStringLiteral("Das Programm wurde durch das Signal %1 beendet.").arg(SIGSEGV));
    ExpectWorkKept();
}

// A normal end leaves no empty log behind.
TEST_F(FailureEndTest, ANormalEndLeavesNoLog)
{
    ASSERT_TRUE(Doc().OnNewDocument());
    EXPECT_TRUE(QFile::exists(File(QStringLiteral("Korvanex.log"))));
    Doc().OnCloseDocument();
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("Korvanex.log"))));
}

} // namespace

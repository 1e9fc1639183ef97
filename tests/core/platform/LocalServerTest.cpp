/*
 * Checks LocalServer, which listens on a local socket path and turns each incoming connection into
 * at most one MessageReceived. It passes on the first message-length bytes of the connection, or
 * nothing if fewer bytes arrive. The static Send opens a connection, writes and returns, so every
 * test then runs the event loop before it looks at what arrived. The tests also cover the socket's
 * file mode, taking over a stale file at the path, Close, paths too long for a socket, and closing
 * from inside a receiver.
 */
#include "core/platform/LocalServer.h"

#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QByteArray kMessage = QByteArrayLiteral("KORVANEX-ACTIVATE\n");

// Runs the event loop for the time given, so that whatever was sent arrives.
void RunEvents(int milliseconds)
{
    // processEvents waits at most 10 ms per call, so the loop keeps turning until the deadline has
    // passed.
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Sending
{
    const char* what;
    QByteArray sent;
    QList<QByteArray> received;
};

} // namespace

TEST(LocalServer, EachConnectionDeliversTheFirstMessageLengthOfItsBytesOrNothing)
{
    // The server compares no content: the 24-byte "other bytes" message is delivered as its first
    // 18 bytes, the length of kMessage, while "cut short" sends only 10 bytes and so delivers
    // nothing.
    const Sending cases[] = {
        {"the message", kMessage, {kMessage}},
        {"cut short", kMessage.left(10), {}},
        {"nothing", QByteArray(), {}},
        {"more than a message", kMessage + "MORE", {kMessage}},
        {"other bytes", QByteArrayLiteral("KORVANEX-SOMETHING-ELSE\n"), {QByteArrayLiteral("KORVANEX-SOMETHING")}},
    };
    TempDir dir;
    const QString path = dir.File(QStringLiteral("test.socket"));
    // The argument is the message length, 18 bytes for kMessage.
    LocalServer server(kMessage.size());
    ASSERT_TRUE(server.Listen(path));
    QList<QByteArray> received;
    QObject::connect(&server, &LocalServer::MessageReceived, [&received](const QByteArray& got) { received << got; });
    for (const Sending& sending : cases) {
        received.clear();
        EXPECT_TRUE(LocalServer::Send(path, sending.sent, 1000)) << sending.what;
        // Send returns before the server has read anything, so events must run before the received
        // list is checked.
        RunEvents(100);
        EXPECT_EQ(received, sending.received) << sending.what;
    }
}

TEST(LocalServer, TheSocketIsTheUsersAloneAndReplacesAFileLeftThere)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("test.socket"));
    // An empty regular file already sits at the path, and Listen has to replace it with a socket.
    QFile left(path);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    LocalServer server(kMessage.size());
    ASSERT_TRUE(server.Listen(path));
    struct stat socket {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &socket), 0);
    EXPECT_TRUE(S_ISSOCK(socket.st_mode));
    // No group or other permission bits may be set.
    EXPECT_EQ(socket.st_mode & (S_IRWXG | S_IRWXO), 0u);
}

TEST(LocalServer, AfterCloseTheSocketIsGoneAndSendingFails)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("test.socket"));
    LocalServer server(kMessage.size());
    ASSERT_TRUE(server.Listen(path));
    server.Close();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(LocalServer::Send(path, kMessage, 1000));
}

TEST(LocalServer, APathTooLongForASocketIsRefused)
{
    TempDir dir;
    // A 200-character file name cannot fit in a Unix socket address, so both listening and sending
    // must fail.
    const QString path = dir.File(QString(200, QLatin1Char('s')));
    LocalServer server(kMessage.size());
    EXPECT_FALSE(server.Listen(path));
    EXPECT_FALSE(LocalServer::Send(path, kMessage, 1000));
}

TEST(LocalServer, AReceiverMayCloseTheServer)
{
    TempDir dir;
    const QString path = dir.File(QStringLiteral("test.socket"));
    LocalServer server(kMessage.size());
    ASSERT_TRUE(server.Listen(path));
    int received = 0;
    // Close is called from inside the slot, and the test expects exactly one delivery and the
    // socket file removed.
    QObject::connect(&server, &LocalServer::MessageReceived, [&server, &received] {
        ++received;
        server.Close();
    });
    EXPECT_TRUE(LocalServer::Send(path, kMessage, 1000));
    RunEvents(100);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(QFile::exists(path));
}

#include "gui/app/CSingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int kSocketWaitMs = 1000;

} // namespace

CSingleInstance::CSingleInstance(QString runtimeFolder)
    : m_folder(std::move(runtimeFolder))
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
}

CSingleInstance::~CSingleInstance()
{
    m_server.close();
}

QByteArray CSingleInstance::ActivationToken()
{
    return QByteArrayLiteral("KORVANEX-ACTIVATE\n");
}

QString CSingleInstance::FilePath(const QString& suffix) const
{
    return QDir(m_folder).filePath(m_strClassName + suffix);
}

bool CSingleInstance::Create(const QString& productName)
{
    m_strClassName = productName + QStringLiteral(" Class");
    QDir().mkpath(m_folder);
    // The lock goes with the process that holds it, never with its age: the
    // first copy may run for days.
    m_lock = std::make_unique<FileLock>(FilePath(QStringLiteral(".lock")));
    switch (m_lock->TryLock()) {
    case FileLock::Result::Locked:
        Listen();
        return true;
    case FileLock::Result::Failed:
        return true; // no usable runtime folder: run unguarded rather than not at all
    case FileLock::Result::HeldElsewhere:
        break;
    }
    AskRunningCopy(FilePath(QStringLiteral(".socket")));
    return false;
}

void CSingleInstance::Listen()
{
    const QString path = FilePath(QStringLiteral(".socket"));
    // We hold the lock, so a socket file left here belongs to a dead copy.
    QLocalServer::removeServer(path);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(path);
}

void CSingleInstance::AskRunningCopy(const QString& serverPath)
{
    // The running copy may still be starting and not listen yet; then
    // nothing is activated and this copy simply ends.
    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (!socket.waitForConnected(kSocketWaitMs))
        return;
    socket.write(ActivationToken());
    socket.waitForBytesWritten(kSocketWaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kSocketWaitMs);
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadToken(socket); });
        ReadToken(socket); // the token may have arrived with the connection
    }
}

void CSingleInstance::ReadToken(QLocalSocket* socket)
{
    const QByteArray token = ActivationToken();
    if (socket->bytesAvailable() < token.size())
        return;
    // One activation per connection, and only for the exact token.
    if (socket->read(token.size()) == token)
        emit ActivationRequested();
    socket->disconnectFromServer();
}

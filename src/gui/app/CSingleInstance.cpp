#include "gui/app/CSingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr int kSocketWaitMs = 1000;

} // namespace

CSingleInstance::CSingleInstance(QString runtimeFolder)
    : m_folder(std::move(runtimeFolder))
    , m_server(ActivationToken().size())
{
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    connect(&m_server, &LocalServer::MessageReceived, this, &CSingleInstance::OnMessage);
}

CSingleInstance::~CSingleInstance()
{
    // Closed while the lock is still held, so the socket file removed is ours.
    m_server.Close();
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
    if (!TakeLock(productName))
        return false;
    Listen();
    return true;
}

bool CSingleInstance::TakeLock(const QString& productName)
{
    m_strClassName = productName + QStringLiteral(" Class");
    QDir().mkpath(m_folder);
    // The lock goes with the process that holds it, never with its age: the
    // first copy may run for days.
    m_lock = std::make_unique<FileLock>(FilePath(QStringLiteral(".lock")));
    switch (m_lock->TryLock()) {
    case FileLock::Result::Locked:
    case FileLock::Result::Failed: // no usable runtime folder: run unguarded rather than not at all
        return true;
    case FileLock::Result::HeldElsewhere:
        break;
    }
    AskRunningCopy(FilePath(QStringLiteral(".socket")));
    return false;
}

void CSingleInstance::Listen()
{
    // Only the holder of the lock listens; a socket file left here then
    // belongs to a dead copy and is replaced.
    if (m_lock && m_lock->IsLocked())
        m_server.Listen(FilePath(QStringLiteral(".socket")));
}

void CSingleInstance::AskRunningCopy(const QString& serverPath)
{
    // The running copy may still be starting and not listen yet; then
    // nothing is activated and this copy simply ends.
    LocalServer::Send(serverPath, ActivationToken(), kSocketWaitMs);
}

void CSingleInstance::OnMessage(const QByteArray& message)
{
    // One activation per connection, and only for the exact token.
    if (message == ActivationToken())
        emit ActivationRequested();
}

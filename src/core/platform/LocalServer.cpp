#include "core/platform/LocalServer.h"

#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket address of path; false when the path is too long for one.
bool AddressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || static_cast<size_t>(native.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    return true;
}

const sockaddr* Generic(const sockaddr_un& address)
{
    return reinterpret_cast<const sockaddr*>(&address);
}

} // namespace

struct LocalServer::Connection
{
    int fd;
    QSocketNotifier* notifier;
    QByteArray received;
};

LocalServer::LocalServer(qsizetype messageLength, QObject* parent)
    : QObject(parent)
    , m_messageLength(messageLength)
{
}

LocalServer::~LocalServer()
{
    Close();
}

bool LocalServer::Listen(const QString& path)
{
    Close();
    sockaddr_un address{};
    if (!AddressOf(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Linux gives the socket file the mode of the socket: made for the user
    // alone before it has a name, no one else can connect even for a moment.
    ::unlink(address.sun_path);
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0 || ::bind(fd, Generic(address), sizeof(address)) != 0
        || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_listening = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &LocalServer::AcceptPending);
    return true;
}

void LocalServer::Close()
{
    while (!m_connections.empty())
        Drop(*m_connections.back());
    if (m_fd < 0)
        return;
    // Closed from a slot of MessageReceived, the notifier's signal may run
    // still: it goes later.
    m_listening->setEnabled(false);
    m_listening->deleteLater();
    m_listening = nullptr;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(QFile::encodeName(m_path).constData());
    m_path.clear();
}

void LocalServer::AcceptPending()
{
    while (m_fd >= 0) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // none pending, or none can be taken now: the notifier calls again
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        m_connections.push_back(std::make_unique<Connection>(Connection{fd, notifier, {}}));
        Connection* open = m_connections.back().get();
        connect(open->notifier, &QSocketNotifier::activated, this, [this, open] { ReadFrom(*open); });
        // The message may have come with the connection.
        ReadFrom(*open);
    }
}

void LocalServer::ReadFrom(Connection& connection)
{
    for (;;) {
        char buffer[256];
        const auto missing = static_cast<size_t>(m_messageLength - connection.received.size());
        const size_t wanted = std::min(sizeof(buffer), missing);
        const ssize_t got = ::recv(connection.fd, buffer, wanted, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest comes later
        if (got <= 0) {
            Drop(connection); // closed before its message was whole
            return;
        }
        connection.received.append(buffer, got);
        if (connection.received.size() == m_messageLength) {
            const QByteArray message = connection.received;
            // Dropped first: whoever receives the message may close the server.
            Drop(connection);
            emit MessageReceived(message);
            return;
        }
    }
}

void LocalServer::Drop(const Connection& connection)
{
    // The notifier may be the one whose signal runs now: it goes later.
    connection.notifier->setEnabled(false);
    connection.notifier->disconnect(this);
    connection.notifier->deleteLater();
    ::close(connection.fd);
    std::erase_if(m_connections, [&connection](const auto& open) { return open.get() == &connection; });
}

bool LocalServer::Send(const QString& path, const QByteArray& message, int timeoutMs)
{
    sockaddr_un address{};
    if (!AddressOf(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Bounds both the connect, while the server's queue is full, and the send.
    const timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    bool sent = ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout)) == 0
                && ::connect(fd, Generic(address), sizeof(address)) == 0;
    for (qsizetype offset = 0; sent && offset < message.size();) {
        const ssize_t put = ::send(fd, message.constData() + offset, static_cast<size_t>(message.size() - offset),
                                   MSG_NOSIGNAL);
        if (put < 0 && errno == EINTR)
            continue;
        sent = put > 0;
        offset += sent ? put : 0;
    }
    ::close(fd);
    return sent;
}

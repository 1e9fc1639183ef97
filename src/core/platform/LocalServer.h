#pragma once
// A listening local (Unix domain) socket for short fixed-length messages
// between copies of the program run by one user. Each connection delivers one
// message: the server reads that many bytes, reports them and closes the
// connection. Built on the system's sockets and Qt Core, so the program loads
// no network library for it at its start.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QSocketNotifier;

class LocalServer : public QObject
{
    Q_OBJECT

public:
    // messageLength: the bytes every message has.
    explicit LocalServer(qsizetype messageLength, QObject* parent = nullptr);
    ~LocalServer() override;

    // Listens at path, replacing a socket file left there by a copy that has
    // ended; only the user may connect. False when the socket cannot be made.
    bool Listen(const QString& path);
    // Stops listening, drops open connections and removes the socket file.
    void Close();

    // Connects to the server at path and sends message; false when no server
    // listens there or it does not take the message within timeoutMs.
    static bool Send(const QString& path, const QByteArray& message, int timeoutMs);

signals:
    // A connection delivered its message.
    void MessageReceived(const QByteArray& message);

private:
    struct Connection;

    void AcceptPending();
    void ReadFrom(Connection& connection);
    void Drop(const Connection& connection);

    qsizetype m_messageLength;
    QString m_path;
    int m_fd = -1;
    QSocketNotifier* m_listening = nullptr;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

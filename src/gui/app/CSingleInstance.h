#pragma once
// Keeps the program to one running copy per user. A lock file in the user's
// private runtime folder decides who runs; a local socket beside it lets a
// second start ask the running copy to bring its window to the front.

#include "core/platform/FileLock.h"
#include "core/platform/LocalServer.h"

#include <QObject>
#include <QString>

#include <memory>

class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    // runtimeFolder: where lock file and socket live; empty means the user's
    // runtime folder (private to the user, so no one else can block the start).
    explicit CSingleInstance(QString runtimeFolder = {});
    ~CSingleInstance() override;

    // True when no other copy runs: this one then holds the lock and listens.
    // False when another copy runs; it has been asked to come to the front.
    bool Create(const QString& productName);
    // Create in two halves, the first of which needs no set-up of Qt: it
    // takes the lock, or asks the copy that holds it to come to the front
    // and gives false. The second listens for later starts once Qt's event
    // loop can be had; a start before that finds no listener and ends, as
    // it would while a running copy is still starting.
    bool TakeLock(const QString& productName);
    void Listen();

    // The product name followed by " Class"; names the lock file and socket.
    QString GetClassName() const { return m_strClassName; }

    // The text a second start sends to the running copy.
    static QByteArray ActivationToken();

signals:
    // A second start asked this copy to show its window.
    void ActivationRequested();

private:
    QString FilePath(const QString& suffix) const;
    void OnMessage(const QByteArray& message);
    static void AskRunningCopy(const QString& serverPath);

    QString m_folder;
    QString m_strClassName;
    std::unique_ptr<FileLock> m_lock;
    LocalServer m_server;
};

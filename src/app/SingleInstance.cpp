// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <unistd.h>

namespace tillwick {

namespace {

constexpr qint64 LongestLine = 64;       // a request or an answer, with its line end
constexpr int AnswerTime = 5000;         // a connection that says nothing is dropped after it
constexpr unsigned long RetryPause = 50; // between tries while the holder is starting

int remaining(const QDeadlineTimer& deadline) {
    return int(qMax<qint64>(0, deadline.remainingTime()));
}

// Sends `action` and waits for the holder's "ok".
bool request(QLocalSocket& socket, const QString& action, const QDeadlineTimer& deadline) {
    socket.write(action.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(remaining(deadline)))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(remaining(deadline)))
            return false;
    }
    return socket.readLine(LongestLine).trimmed() == "ok";
}

} // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent)
    , folder_(std::move(folder)) {}

SingleInstance::~SingleInstance() {
    release();
}

QString SingleInstance::lockPath() const {
    return QDir(folder_).filePath(QStringLiteral(".tillwick.lock"));
}

QString SingleInstance::serverName(const QString& canonicalFolder) {
    const QByteArray digest =
        QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("tillwick-%1-%2").arg(::getuid()).arg(QLatin1String(digest.left(16)));
}

SingleInstance::Claim SingleInstance::claim(const QString& action,
                                            std::chrono::milliseconds patience) {
    release();
    if (!QDir().mkpath(folder_))
        return Claim::Unguarded;
    name_ = serverName(QFileInfo(folder_).canonicalFilePath());
    lock_ = std::make_unique<QLockFile>(lockPath());
    // Held for the whole run: only a holder whose process is gone makes the lock stale.
    lock_->setStaleLockTime(0);

    const QDeadlineTimer deadline(patience);
    for (;;) {
        // A register that answers holds the folder, whatever its lock file says.
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(remaining(deadline)) && request(socket, action, deadline))
            return Claim::HandedOver;
        socket.abort();
        if (lock_->tryLock(0)) {
            listen();
            return Claim::First;
        }
        if (lock_->error() != QLockFile::LockFailedError)
            return Claim::Unguarded;
        if (deadline.hasExpired())
            return Claim::Busy;
        QThread::msleep(RetryPause);
    }
}

bool SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Ours now that we hold the lock: a socket left by a register that crashed goes.
    QLocalServer::removeServer(name_);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection())
            answer(socket);
    });
    return server_->listen(name_);
}

void SingleInstance::answer(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(AnswerTime, socket, [socket] { socket->abort(); });
    auto read = [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() >= LongestLine)
                socket->abort();
            return;
        }
        const QString action = QString::fromUtf8(socket->readLine(LongestLine)).trimmed();
        socket->write("ok\n");
        socket->flush();
        socket->disconnectFromServer();
        if (!action.isEmpty())
            emit requested(action);
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    read();
}

void SingleInstance::release() {
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    if (lock_)
        lock_->unlock();
}

} // namespace tillwick

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace tillwick {

// One register per data folder. The first start holds a lock file in the folder
// (`.tillwick.lock`, hidden, so Browse never lists it) for the whole run and listens on a local
// socket named after the folder and the user; a later start finds the lock held, connects, sends
// what it was asked to do ("activate": bring the register to the front; "day": that and its
// Sales of the Day window) as one line, waits for "ok" and ends. A lock left by a register that
// crashed is stale (its process is gone) and taken over, and so is the socket it left behind.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        First,      // this start holds the folder: it runs the register
        HandedOver, // the register that holds the folder took the request: this start ends
        Busy,       // the folder is held, but its holder did not answer in time
        Unguarded,  // the folder cannot be locked (it cannot be made, or is read-only)
    };

    explicit SingleInstance(QString folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the folder for this start; a later start hands `action` over. `patience` bounds
    // the wait for the holder's answer (a register just starting may not be listening yet).
    Claim claim(const QString& action,
                std::chrono::milliseconds patience = std::chrono::milliseconds(3000));

    // Gives the folder up: the socket closes and the lock file goes. The program calls this
    // itself before it ends (it ends without running destructors).
    void release();

    QString lockPath() const;
    // The local socket's name: the user's id and a digest of the folder's canonical path. Qt
    // places it in the temporary folder; only the user may connect to it.
    static QString serverName(const QString& canonicalFolder);

    static inline const QString Activate = QStringLiteral("activate");
    // Bring the register to the front with its Sales of the Day window.
    static inline const QString ShowDay = QStringLiteral("day");

signals:
    // A later start asked for `action`.
    void requested(const QString& action);

private:
    bool listen();
    void answer(QLocalSocket* socket);
    Claim handOver(const QString& action, std::chrono::milliseconds patience);

    QString folder_;
    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace tillwick

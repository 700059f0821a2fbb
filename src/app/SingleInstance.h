// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QLockFile;
class QSocketNotifier;

namespace tillwick {

// One register per data folder. The first start holds a lock file in the folder
// (`.tillwick.lock`, hidden, so Browse never lists it) for the whole run and listens on a local
// socket in the user's own runtime folder; a later start finds the lock held, connects, sends
// what it was asked to do ("activate": bring the register to the front; "day": that and its
// Sales of the Day window) as one line, waits for "ok" and ends. A lock left by a register that
// crashed is stale (its process is gone) and taken over, and so is the socket it left behind.
//
// The socket is a plain Unix-domain socket watched by a QSocketNotifier: QtCore only, so the
// register does not load QtNetwork and the libraries it brings (docs/performance.md). Only the
// user reaches it: it lies in a folder only the user may enter, its mode is 0600, and each end
// checks that the other runs as the same user (SO_PEERCRED) before a word is exchanged.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        First,      // this start holds the folder: it runs the register
        HandedOver, // the register that holds the folder took the request: this start ends
        Busy,       // the folder is held by another register, which did not take the request
        Unguarded,  // no lock can be made in the folder (it cannot be made, or not written)
    };

    explicit SingleInstance(QString folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the folder for this start; a later start hands `action` over. `patience` bounds
    // the wait for the holder's answer (a register just starting may not be listening yet).
    Claim claim(const QString& action,
                std::chrono::milliseconds patience = std::chrono::milliseconds(3000));

    // Why the last claim came out Busy or Unguarded, as one or two sentences for the seller:
    // the folder or file, and the system's reason or who holds the lock. "" otherwise.
    QString problem() const { return problem_; }

    // Gives the folder up: the socket closes and goes, and so does the lock file. The program
    // calls this itself before it ends (it ends without running destructors).
    void release();

    QString lockPath() const;
    // Where the register of `canonicalFolder` listens: `tillwick-` and a digest of the path, in
    // the user's runtime folder ($XDG_RUNTIME_DIR, or the folder Qt makes in its place, 0700
    // and owned by the user, both checked by QStandardPaths). "" when there is no such folder.
    // A path longer than a socket address holds is still reached (SingleInstance.cpp).
    static QString socketPath(const QString& canonicalFolder);

    static inline const QString Activate = QStringLiteral("activate");
    // Bring the register to the front with its Sales of the Day window.
    static inline const QString ShowDay = QStringLiteral("day");

signals:
    // A later start asked for `action`.
    void requested(const QString& action);

private:
    Claim unlocked(); // why the lock could not be taken, in problem_
    bool listen();
    void accept();

    QString folder_;
    QString socket_;
    QString problem_;
    std::unique_ptr<QLockFile> lock_;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tillwick

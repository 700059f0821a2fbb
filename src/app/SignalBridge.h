// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <initializer_list>
#include <signal.h>
#include <vector>

class QSocketNotifier;

namespace tillwick {

// Brings Unix signals into the event loop. The handler only writes the signal's number as one
// byte into a socket pair (write(2) is safe in a handler; errno is kept for the code it
// interrupted); a QSocketNotifier on the other end reads it in the event loop and emits
// received(). Nothing of Qt runs inside the handler. One bridge is active in a program at a time.
class SignalBridge : public QObject {
    Q_OBJECT

public:
    // Takes `signalNumbers` from now until the bridge is destroyed, which gives them back to the
    // handlers they had.
    explicit SignalBridge(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~SignalBridge() override;

    // Whether the signals are taken (the socket pair could be made).
    bool isActive() const { return notifier_ != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readSignals();

    int pair_[2] = {-1, -1}; // [0] is read here, [1] written by the handler
    QSocketNotifier* notifier_ = nullptr;
    std::vector<std::pair<int, struct sigaction>> previous_;
};

} // namespace tillwick

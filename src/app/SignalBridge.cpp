// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalBridge.h"

#include <QSocketNotifier>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace tillwick {

namespace {

// The handler's end of the active bridge's socket pair; set before any handler is installed.
volatile sig_atomic_t handlerEnd = -1;

extern "C" void writeSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: when the pair is full, bytes already wait there and the signal is not lost
    // to the program, which ends at the first.
    while (::write(handlerEnd, &byte, 1) < 0 && errno == EINTR) {
    }
    errno = savedErrno;
}

} // namespace

SignalBridge::SignalBridge(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair_) != 0) {
        pair_[0] = pair_[1] = -1;
        return;
    }
    handlerEnd = pair_[1];
    notifier_ = new QSocketNotifier(pair_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalBridge::readSignals);

    struct sigaction action = {};
    action.sa_handler = &writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : signalNumbers) {
        struct sigaction old = {};
        if (::sigaction(number, &action, &old) == 0)
            previous_.emplace_back(number, old);
    }
}

SignalBridge::~SignalBridge() {
    for (const auto& [number, old] : previous_)
        ::sigaction(number, &old, nullptr);
    if (pair_[0] >= 0) {
        if (handlerEnd == pair_[1])
            handlerEnd = -1;
        ::close(pair_[0]);
        ::close(pair_[1]);
    }
}

void SignalBridge::readSignals() {
    unsigned char numbers[64];
    ssize_t got;
    do
        got = ::read(pair_[0], numbers, sizeof numbers);
    while (got < 0 && errno == EINTR);
    if (got <= 0)
        return;
    // A slot may open a modal box (a sale that cannot be recorded is told): the next signals
    // wait in the pair until it has returned instead of running it again inside that box.
    notifier_->setEnabled(false);
    for (ssize_t i = 0; i < got; ++i)
        emit received(numbers[i]);
    notifier_->setEnabled(true);
}

} // namespace tillwick

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <csignal>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

namespace tillwick::test {

// Ends this process with SIGKILL after `microseconds` (at once when it is not positive), at a
// moment the writer it interrupts cannot choose: the crash tests' helper programs write until it
// lands.
inline void killAfter(long microseconds) {
    std::signal(SIGALRM, [](int) { ::kill(::getpid(), SIGKILL); });
    if (microseconds <= 0)
        ::kill(::getpid(), SIGKILL);
    itimerval timer{};
    timer.it_value.tv_sec = microseconds / 1000000;
    timer.it_value.tv_usec = microseconds % 1000000;
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

} // namespace tillwick::test

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Claims the folder named on the command line and prints the claim's number and the problem it
// reports: tst_singleinstance runs it as an unprivileged user, where the folder's permissions
// hold (they do not hold for root, which the tests may run as).
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    tillwick::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    const auto claim =
        instance.claim(tillwick::SingleInstance::Activate, std::chrono::milliseconds(300));
    std::printf("%d\n%s\n", int(claim), instance.problem().toLocal8Bit().constData());
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt Widgets program that shows a window of the register's size and quits: the
// yardstick for the register's start-up time and memory. It ends as the register's probe does
// (src/app/main.cpp): the first frame's time written out, then two more turns of the event loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(625, 471);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("first frame %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QTimer::singleShot(0, &window, [] { QTimer::singleShot(0, &QApplication::quit); });
    });
    return app.exec();
}

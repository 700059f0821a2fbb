// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt Widgets program that shows a window of the register's size and quits: the
// yardstick for the register's start-up time and memory.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(625, 471);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        QApplication::quit();
    });
    return app.exec();
}

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LastWindowQuits.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace tillwick;

// The program runs on while any of its windows is open, also one that belongs to the main
// window, and ends when the last one closes.
class TestLastWindowQuits : public QObject {
    Q_OBJECT

private slots:
    void endsWhenTheLastWindowCloses() {
        LastWindowQuits rule;
        QWidget main;
        auto* change =
            new QWidget(&main, Qt::Window); // as the Change window belongs to the main one
        main.show();
        change->show();

        QStringList steps;
        QTimer::singleShot(0, &main, [&] {
            main.close();
            steps.append(QStringLiteral("main closed"));
            QTimer::singleShot(50, change, [&] {
                steps.append(change->isVisible() ? QStringLiteral("still running")
                                                 : QStringLiteral("?"));
                change->close();
            });
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [&] {
            steps.append(QStringLiteral("watchdog"));
            QApplication::exit(1);
        });
        watchdog.start(5000);

        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(steps, (QStringList{"main closed", "still running"}));
    }
};

QTEST_MAIN(TestLastWindowQuits)
#include "tst_lastwindowquits.moc"

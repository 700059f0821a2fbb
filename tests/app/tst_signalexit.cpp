// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/SignalBridge.h"
#include "app/TabControl.h"
#include "inventory/Inventory.h"
#include "sales/SalesDay.h"
#include "sales/SalesLog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTest>
#include <csignal>

using namespace tillwick;

// A signal reaches the register as the Exit button does: the sale in progress is recorded once.
class TestSignalExit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Fusion style keeps the widgets the same on any desktop, and test mode points the
        // standard paths, and so the sales log folder, away from the user's real data.
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QStandardPaths::setTestModeEnabled(true);
    }

    // Each row runs the test once for one of the three signals the bridge takes.
    void aSignalRecordsTheSaleInProgressOnce_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSignalRecordsTheSaleInProgressOnce() {
        QFETCH(int, signalNumber);
        test::ScriptedInteraction port;
        const HelpPage help(QStringList{}, [](const QUrl&) { return false; });
        RegisterWindow window(port, help);
        // Empties the sales log folder first, so today's record can hold only this run's sale.
        QVERIFY(QDir(window.salesLog().folder()).removeRecursively());
        const QString record = window.salesLog().days().recordPath({QDate::currentDate()});
        window.inventory().table().append(InventoryRow{"Milk", "2.49", "5", "12"});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        test::control<TabControl>(&window, "SSTab1")->setCurrentIndex(RegisterWindow::PurchaseTab);
        // Entering a purchase and pressing Enter puts the Milk row into a sale that is left in
        // progress when the signal comes.
        test::control<QLineEdit>(&window, "txtPurchase")->setText("12");
        QTest::mouseClick(test::control<QPushButton>(&window, "cmdEnter"), Qt::LeftButton);

        // The handler in place before the bridge exists, kept to show at the end that the bridge
        // put it back.
        struct sigaction before = {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &before), 0);
        {
            // The bridge lives only in this block, so its destructor has run before the handler is
            // read again.
            SignalBridge bridge({SIGTERM, SIGINT, SIGHUP});
            QVERIFY(bridge.isActive());
            connect(&bridge, &SignalBridge::received, &window, &RegisterWindow::requestExit);
            QSignalSpy exits(&window, &RegisterWindow::exitRequested);
            // A second signal, as a person pressing Ctrl+C again, records nothing more.
            QCOMPARE(std::raise(signalNumber), 0);
            QCOMPARE(std::raise(signalNumber), 0);
            // QTRY_COMPARE keeps processing events until both requests have reached the window;
            // two requests must still leave one sale.
            QTRY_COMPARE(exits.count(), 2);
        }
        window.close(); // and then the program's end
        const sales::SalesDay day = sales::readSalesDay(record);
        // Exactly one sale, still Unfinished and holding the one Milk item, shows that the two
        // requests ended it once.
        QCOMPARE(day.sales.size(), 1u);
        QCOMPARE(day.sales[0].state, sales::SaleState::Unfinished);
        QVERIFY(day.damaged.empty()); // ended once: no second end
        QCOMPARE(day.sales[0].sale.items.size(), 1u);
        QCOMPARE(day.sales[0].sale.items[0].name, QStringLiteral("Milk"));
        QVERIFY(port.finished());
        // Removes the record so the next row starts without it.
        QFile::remove(record);

        // The bridge gave the signal back to the handler it had (the test library's).
        struct sigaction after = {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }
};

// QTEST_MAIN makes a QApplication, which the window's widgets need.
QTEST_MAIN(TestSignalExit)
#include "tst_signalexit.moc"

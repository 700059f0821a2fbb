// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/ReportCommand.h"
#include "app/TabControl.h"
#include "inventory/Inventory.h"
#include "sales/SalesDay.h"
#include "sales/SalesLog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tillwick;

// The sales record as the register keeps it, through the window's own commands.
class TestSalesFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        port = std::make_unique<test::ScriptedInteraction>();
        help = std::make_unique<HelpPage>(QStringList{}, [](const QUrl&) { return false; });
        window = std::make_unique<RegisterWindow>(*port, *help);
        record = window->salesLog().pathFor(QDate::currentDate());
        QFile::remove(record);
        window->inventory().table().append(InventoryRow{"Milk", "2.49", "5", "12"});
        window->inventory().table().append(InventoryRow{"Bread", "1.5", "5", "7"});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        find<TabControl>("SSTab1")->setCurrentIndex(RegisterWindow::PurchaseTab);
    }
    void cleanup() {
        window.reset();
        QFile::remove(record);
        QVERIFY2(port->finished(), qPrintable(port->report()));
    }

    void newEndsTheSaleAndRecordsItWithCouponsAndChange() {
        ringUp("12");
        ringUp("7");
        click("cmdDone");
        port->expectPrompt("Subtract", "1");
        click("cmdSubtract");
        port->expectPrompt("Add", "0.5");
        click("cmdAddTotal");
        find<QLineEdit>("txtPaid")->setText("10");
        click("cmdChange");
        port->expectPrompt("Delete All?", "no");
        click("cmdNew");
        QVERIFY(!QFile::exists(record));
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");

        const sales::SalesDay day = sales::readSalesDay(record);
        QCOMPARE(day.sales.size(), 1u);
        QVERIFY(day.damaged.empty());
        const EndedSale& sale = day.sales[0].sale;
        QCOMPARE(day.sales[0].number, 1);
        // 3.99 at 8% is 4.3092, 4.31; less 1, plus 0.5, is 3.81; 10 paid, 6.19 back.
        QCOMPARE(sale.items,
                 (std::vector<EndedSale::Item>{{"Milk", money("2.49")}, {"Bread", money("1.5")}}));
        QCOMPARE(sale.taxPercent, money("8"));
        QCOMPARE(sale.total, money("4.31"));
        QCOMPARE(sale.coupons, (std::vector<Money>{money("-1"), money("0.5")}));
        QCOMPARE(sale.tender, money("3.81"));
        QCOMPARE(sale.paid, money("10"));
        QCOMPARE(sale.change, money("6.19"));
        QVERIFY(port->messages.isEmpty());

        // A New with no lines records nothing; the next sale is number 2, without change.
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        ringUp("12");
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        const sales::SalesDay after = sales::readSalesDay(record);
        QCOMPARE(after.sales.size(), 2u);
        QCOMPARE(after.sales[1].number, 2);
        QCOMPARE(after.sales[1].sale.total, money("2.69"));
        QVERIFY(!after.sales[1].sale.paid && !after.sales[1].sale.change);
        QVERIFY(after.sales[1].sale.coupons.empty());
    }

    // Exit, the close box and the end of the program each end the sale; it is recorded once.
    void theEndOfTheProgramRecordsTheSaleInProgressOnce() {
        ringUp("12");
        port->expectPrompt("Subtract", "0.19");
        click("cmdDone");
        click("cmdSubtract");
        connect(window.get(), &RegisterWindow::exitRequested, qApp, &QApplication::quit);
        QTimer::singleShot(0, this, [this] { click("Command3"); });
        QApplication::exec(); // Exit, then the program's end
        window->close();
        const sales::SalesDay day = sales::readSalesDay(record);
        QCOMPARE(day.sales.size(), 1u);
        QCOMPARE(day.sales[0].sale.tender, money("2.5"));
        QCOMPARE(day.sales[0].sale.coupons, std::vector<Money>{money("-0.19")});
    }

    void theCloseBoxRecordsTheSale() {
        ringUp("7");
        window->close();
        QCOMPARE(sales::readSalesDay(record).sales.size(), 1u);
    }

    void aSaleThatCannotBeRecordedIsToldAndTheSaleGoesOn() {
        QVERIFY(QDir().mkpath(record)); // the day's file is a folder: it cannot be written
        ringUp("12");
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        QCOMPARE(port->messageTexts(),
                 QStringList{QStringLiteral("This sale was not recorded in the sales record %1: "
                                            "%2. The sale itself goes on, and the sales recorded "
                                            "before are kept.")
                                 .arg(QDir::toNativeSeparators(record), qt_error_string(EISDIR))});
        QCOMPARE(find<QLineEdit>("txtTotal")->text(), QString()); // New went on
        QVERIFY(QDir(record).removeRecursively());
    }

    void theReportCommandWritesTheDayPage() {
        QTemporaryDir folder;
        sales::SalesLog log(folder.path());
        EndedSale sale;
        sale.items = {{"Milk", money("2.49")}};
        sale.taxPercent = money("8");
        sale.total = sale.tender = money("2.69");
        const QDateTime at(QDate(2026, 3, 14), QTime(9, 0));
        QVERIFY(log.append(sale, at).ok());
        const QString page = folder.filePath("takings-2026-03-14.html");

        QList<QUrl> opened;
        auto browser = [&opened](bool works) {
            return [&opened, works](const QUrl& url) {
                opened.append(url);
                return works;
            };
        };
        auto outcome = ReportCommand::run({"tillwick", "--report", "2026-03-14"}, folder.path(),
                                          QDate(2026, 12, 1), browser(true));
        QCOMPARE(outcome.status, 0);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        QVERIFY(outcome.output.isEmpty());
        QFile written(page);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("$&nbsp;2.69"));

        // Today by default; without a browser the page's place is printed.
        outcome = ReportCommand::run({"tillwick", "--report"}, folder.path(), QDate(2026, 3, 14),
                                     browser(false));
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.output, QStringLiteral("The sales of 2026-03-14 are on the page %1\n")
                                     .arg(QDir::toNativeSeparators(page)));

        for (const QStringList& wrong :
             {QStringList{"tillwick", "--report", "2026-3-14"},
              QStringList{"tillwick", "--report", "2026-02-30"},
              QStringList{"tillwick", "--report", "2026-03-14", "more"}}) {
            outcome = ReportCommand::run(wrong, folder.path(), QDate(2026, 3, 14), browser(true));
            QCOMPARE(outcome.status, 2);
            QVERIFY(outcome.error.startsWith("Usage: tillwick --report [YYYY-MM-DD]"));
        }
        QCOMPARE(opened.size(), 2);
    }

private:
    static Money money(const char* text) { return *Money::fromText(QString::fromLatin1(text)); }
    template <typename T = QWidget> T* find(const char* name) const {
        return test::control<T>(window.get(), QString::fromLatin1(name));
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void ringUp(const char* code) {
        find<QLineEdit>("txtPurchase")->setText(QString::fromLatin1(code));
        click("cmdEnter");
    }

    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<HelpPage> help;
    std::unique_ptr<RegisterWindow> window;
    QString record;
};

QTEST_MAIN(TestSalesFlow)
#include "tst_salesflow.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "TestMoney.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/ReportCommand.h"
#include "app/TabControl.h"
#include "checkout/Sale.h"
#include "checkout/view/ChangeWindow.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "receipt/view/ReceiptPrinter.h"
#include "sales/DayBook.h"
#include "sales/SalesDay.h"
#include "sales/SalesLog.h"
#include "sales/view/DayWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace tillwick;
using test::money;

namespace {

// A line of the record that closes a sale, as written: its kind ("sale", "unfinished"), its
// total and its tender.
struct Closing {
    QString kind, total, tender;
};

} // namespace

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
        // No day of an earlier test stays open: the first sale opens today.
        QVERIFY(QDir(window->salesLog().folder()).removeRecursively());
        record = window->salesLog().days().recordPath({QDate::currentDate()});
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
        QVERIFY(closingLines().isEmpty());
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

    // Receipts off (the default): F8 does nothing and the day window has no Print Receipt. On,
    // with PDF files and a receipt after each sale: New writes the sale's receipt, F8 and the
    // day window a copy; the sale goes on meanwhile.
    void receiptsFollowTheSettings() {
        const QDir receipts(QDir(window->inventoryFile().folder()).filePath("receipts"));
        QVERIFY(QDir(receipts).removeRecursively());
        // The files written, by what follows their time: "2.pdf", "2-copy.pdf".
        const auto written = [&] {
            QStringList sales;
            for (const QString& name : receipts.entryList(QDir::Files, QDir::Name))
                sales.append(name.section(u'-', 5));
            return sales;
        };
        ringUp("12");
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        sales::DayWindow* day = window->showDayWindow();
        QVERIFY(!test::control<QPushButton>(day, "cmdReceipt")->isVisible());
        QCOMPARE(window->receiptPrinter().running(), 0);
        QVERIFY(port->messages.isEmpty());
        day->close();

        Settings settings;
        settings.receipts = true;
        settings.receiptAfterSale = true;
        settings.receiptPrinter = QString::fromLatin1(ReceiptToPdf);
        settings.sellerName = "Corner Shop";
        window->useSettings(std::make_unique<SettingsFile>(window->inventoryFile().folder()),
                            settings);
        window->activateWindow();
        ringUp("7");
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        QTRY_COMPARE(written(), QStringList{"2.pdf"});
        QVERIFY(port->announcements.contains("Printing the receipt of sale 2"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QTRY_COMPARE(written(), (QStringList{"2-copy.pdf", "2.pdf"}));

        // The day window prints the sale chosen there, the first, as a copy.
        day = window->showDayWindow();
        auto* print = test::control<QPushButton>(day, "cmdReceipt");
        QVERIFY(print->isVisible());
        auto* list = test::control<QAbstractItemView>(day, "lstSales");
        list->setCurrentIndex(list->model()->index(1, 0));
        print->click();
        QTRY_COMPARE(written().size(), 3);
        QVERIFY2(written().contains("1-copy.pdf"), qPrintable(written().join(' ')));
        QTRY_COMPARE(window->receiptPrinter().running(), 0);
        QVERIFY2(port->messages.isEmpty(), qPrintable(port->messageTexts().join('\n')));

        window->useSettings(std::make_unique<SettingsFile>(window->inventoryFile().folder()),
                            Settings());
        QVERIFY(!print->isVisible());
        QVERIFY(QDir(receipts).removeRecursively());
    }

    // Exit, the close box and the end of the program each end the sale without New: it is
    // recorded once, as unfinished, and is not cash taken.
    void theEndOfTheProgramLeavesTheSaleUnfinishedOnce() {
        ringUp("12");
        port->expectPrompt("Subtract", "0.19");
        click("cmdDone");
        click("cmdSubtract");
        connect(window.get(), &RegisterWindow::exitRequested, qApp, &QApplication::quit);
        QTimer::singleShot(0, this, [this] { click("Command3"); });
        QApplication::exec(); // Exit, then the program's end
        window->close();
        const QList<Closing> closing = closingLines();
        QCOMPARE(closing.size(), 1);
        QCOMPARE(closing[0].total, "2.69");
        QCOMPARE(closing[0].kind, "unfinished");
        QCOMPARE(closing[0].tender, QString());
    }

    void theCloseBoxLeavesTheSaleUnfinished() {
        ringUp("7");
        window->close();
        const QList<Closing> closing = closingLines();
        QCOMPARE(closing.size(), 1);
        QCOMPARE(closing[0].kind, "unfinished");
    }

    // The session asks to save before a logout that is then cancelled: the sale goes on, and
    // New records it once, whole.
    void aCancelledLogoutEndsNothing() {
        ringUp("12");
        QVERIFY(QMetaObject::invokeMethod(window.get(), "sessionMayEnd"));
        QVERIFY(closingLines().isEmpty());
        ringUp("7");
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        QCOMPARE(closingLines().size(), 1);
        const sales::SalesDay day = sales::readSalesDay(record);
        QCOMPARE(day.sales.size(), 1u);
        QCOMPARE(day.sales[0].sale.items,
                 (std::vector<EndedSale::Item>{{"Milk", money("2.49")}, {"Bread", money("1.5")}}));
    }

    // Return after Done runs Enter on the code still in the barcode box: the tender takes in
    // the unit rung up, and the change is computed for everything sold.
    void returnAfterDoneChargesForEveryUnit() {
        ringUp("12");
        click("cmdDone");
        QCOMPARE(find<QLineEdit>("txtTender")->text(), "$ 2.69");
        auto* paid = find<QLineEdit>("txtPaid");
        paid->setFocus();
        QTest::keyClick(paid, Qt::Key_Return);
        QCOMPARE(window->sale().lines().size(), 2);
        QCOMPARE(find<QLineEdit>("txtTotal")->text(), "$ 5.38");
        QCOMPARE(find<QLineEdit>("txtTender")->text(), "$ 5.38");
        paid->setText("10");
        click("cmdChange");
        ChangeWindow* change = window->purchasePage()->changeWindow();
        QVERIFY(change);
        QCOMPARE(test::control<QLabel>(change, "lblChange")->text(), "$ 4.62");
        change->close();
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        const sales::SalesDay day = sales::readSalesDay(record);
        QCOMPARE(day.sales.size(), 1u);
        QCOMPARE(day.sales[0].sale.tender, money("5.38"));
        QCOMPARE(day.sales[0].sale.paid, money("10"));
        QCOMPARE(day.sales[0].sale.change, money("4.62"));
    }

    void aSaleThatCannotBeRecordedIsToldOnceAndTheSaleGoesOn() {
        QVERIFY(QDir().mkpath(record)); // the day's file is a folder: it cannot be written
        ringUp("12");
        ringUp("7");
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        QCOMPARE(port->messages.size(), 1);
        QCOMPARE(port->messages[0].icon, MessageIcon::Exclamation);
        const QString& told = port->messages[0].text;
        QVERIFY2(told.startsWith("This sale could not be written to the sales record: ") &&
                     told.contains(qt_error_string(EISDIR)) &&
                     told.endsWith(". The sale itself goes on."),
                 qPrintable(told));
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
                                          browser(true));
        QCOMPARE(outcome.status, 0);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        QVERIFY(outcome.output.isEmpty());
        QFile written(page);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("$&nbsp;2.69"));

        // By default the day the books show: the open day whatever the date; without a browser
        // the page's place is printed.
        outcome = ReportCommand::run({"tillwick", "--report"}, folder.path(), browser(false));
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.output, QStringLiteral("The sales of 2026-03-14 are on the page %1\n")
                                     .arg(QDir::toNativeSeparators(page)));

        // A second day on the date, after a close: each is reached by its name, and the date
        // leads to both.
        sales::DayBook book(log);
        log.setClock([at] { return at.addSecs(3600); });
        QVERIFY(book.closeDay(sales::DrawerCount{{}, money("2.69")}));
        QVERIFY(log.append(sale, at.addSecs(7200)).ok());
        QVERIFY(log.append(sale, at.addSecs(7200)).ok());
        outcome = ReportCommand::run({"tillwick", "--report", "2026-03-14-2"}, folder.path(),
                                     browser(false));
        QCOMPARE(outcome.output,
                 QStringLiteral("The sales of 2026-03-14-2 are on the page %1\n")
                     .arg(QDir::toNativeSeparators(folder.filePath("takings-2026-03-14-2.html"))));
        outcome = ReportCommand::run({"tillwick", "--report"}, folder.path(), browser(false));
        QVERIFY(outcome.output.startsWith("The sales of 2026-03-14-2 are on the page"));
        outcome = ReportCommand::run({"tillwick", "--report", "2026-03-14"}, folder.path(),
                                     browser(false));
        QVERIFY(outcome.output.endsWith("takings-2026-03-14..2026-03-14.html\n"));

        // A date the record holds no day of: said, and no page.
        outcome = ReportCommand::run({"tillwick", "--report", "2026-03-17"}, folder.path(),
                                     browser(true));
        QCOMPARE(outcome.status, 1);
        QCOMPARE(
            outcome.error,
            QStringLiteral("The sales record holds no day 2026-03-17: no page was written.\n"));
        QVERIFY(!QFile::exists(folder.filePath("takings-2026-03-17.html")));

        for (const QStringList& wrong :
             {QStringList{"tillwick", "--report", "2026-3-14"},
              QStringList{"tillwick", "--report", "2026-02-30"},
              QStringList{"tillwick", "--report", "2026-03-14-0"},
              QStringList{"tillwick", "--report", "2026-03-14", "more"}}) {
            outcome = ReportCommand::run(wrong, folder.path(), browser(true));
            QCOMPARE(outcome.status, 2);
            QVERIFY(outcome.error.startsWith("Usage: tillwick --report [YYYY-MM-DD[-N]]"));
        }
        QCOMPARE(opened.size(), 5); // no browser for a day that is not there, nor a mistake
    }

    // The day window shows each sale as it ends, even while it is behind the register.
    void theDayWindowFollowsTheSalesBehindTheRegister() {
        sales::DayWindow* day = window->showDayWindow();
        QVERIFY(QTest::qWaitForWindowExposed(day));
        QCOMPARE(test::control<QLabel>(day, "lblCash")->text(), "$ 0.00");
        // Nothing brings it to the front here: the sale's end alone refreshes it.
        window->raise();
        ringUp("12");
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        QCOMPARE(test::control<QLabel>(day, "lblCash")->text(), "$ 2.69");
        QVERIFY(test::control<QLabel>(day, "lblDay")->text().endsWith("open: 1 sale"));
    }

    // A day left open from an earlier date is brought to the seller at the start: carried on
    // with, or counted and closed in the day window.
    void aDayLeftOpenIsBroughtToTheSellerAtTheStart() {
        const QDate earlier = QDate::currentDate().addDays(-2);
        const QString d = earlier.toString(Qt::ISODate);
        QVERIFY(QDir().mkpath(window->salesLog().folder()));
        QFile file(window->salesLog().days().recordPath({earlier}));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("sale,kind,name,price,tax,total,coupon,tender,paid,change,time,"
                                   "note\r\n1,item,Milk,2.49,8,2.6892,,,,,%1T17:05:00+00:00,\r\n"
                                   "1,sale,,,8,2.6892,,2.69,,,%1T17:06:00+00:00,\r\n")
                        .arg(d))
                       .toUtf8());
        file.close();
        const QString asked = "The day of " + d +
                              " is still open (1 sale, $ 2.69 cash taken): it stays open until it "
                              "is closed with the count of the drawer. To count the drawer and "
                              "close it now, type 'yes' into the box below; to carry on with it, "
                              "leave the box empty.";
        port->expectPrompt("Day Still Open", "");
        window->askAboutOpenDay();
        QCOMPARE(port->promptTexts, QStringList{asked});
        QVERIFY(!window->findChild<sales::DayWindow*>()); // no day window
        // Carried on with: the next sale goes in that day.
        ringUp("12");
        port->expectPrompt("Delete All?", "yes");
        click("cmdNew");
        QCOMPARE(sales::readSalesDay(file.fileName()).sales.size(), 2u);
        QVERIFY(!QFile::exists(record));

        port->expectPrompt("Day Still Open", "yes");
        window->askAboutOpenDay();
        auto* day = window->findChild<sales::DayWindow*>();
        QVERIFY(day && day->isVisible());
        QCOMPARE(test::control<QLabel>(day, "lblDay")->text(), "Day of " + d + ", open: 2 sales");
    }

private:
    template <typename T = QWidget> T* find(const char* name) const {
        return test::control<T>(window.get(), QString::fromLatin1(name));
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void ringUp(const char* code) {
        find<QLineEdit>("txtPurchase")->setText(QString::fromLatin1(code));
        click("cmdEnter");
    }
    // The lines of the day's record that close a sale, as written. The names here hold no
    // comma and no quote, so a line splits at each comma.
    QList<Closing> closingLines() const {
        QFile file(record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<Closing> closing;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(',');
            if (fields.size() < 11)
                continue;
            const QString kind = QString::fromUtf8(fields[1]);
            if (kind == "sale" || kind == "unfinished" || kind == "interrupted")
                closing.append({kind, QString::fromUtf8(fields[5]), QString::fromUtf8(fields[7])});
        }
        return closing;
    }

    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<HelpPage> help;
    std::unique_ptr<RegisterWindow> window;
    QString record;
};

QTEST_MAIN(TestSalesFlow)
#include "tst_salesflow.moc"

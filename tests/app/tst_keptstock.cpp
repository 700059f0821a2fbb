// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/TabControl.h"
#include "checkout/Sale.h"
#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tillwick;
using test::contents;

// The stock kept in the inventory file across sales and restarts, through the register's own
// commands, on a data folder of each test's own.
class TestKeptStock : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void init() {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_->path()));
        folder_ = inventoryFolder();
        QVERIFY(QDir().mkpath(folder_));
        port_ = std::make_unique<test::ScriptedInteraction>();
    }
    void cleanup() {
        window_.reset();
        QVERIFY2(port_->finished(), qPrintable(port_->report()));
    }

    // Off, the register is as specified: only Save writes the file, and it starts empty. On, each
    // completed sale's stock is in the file (a sale not completed is not), and a restart opens
    // the file with the counts kept.
    void aCompletedSaleAndARestart_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QString>("quantityAfterSale");
        QTest::addColumn<int>("rowsAtRestart");
        // clang-format off
        QTest::newRow("off: only Save writes, the start is empty") << false << "5" << 0;
        QTest::newRow("on: the sale's stock kept, the file opened") << true << "3" << 1;
        // clang-format on
    }
    void aCompletedSaleAndARestart() {
        QFETCH(bool, keep);
        QFETCH(QString, quantityAfterSale);
        QFETCH(int, rowsAtRestart);
        if (keep)
            keepStock();
        start();
        saveMilkAs("shop.inv", "5");
        const QByteArray saved = contents(path("shop.inv"));

        ringUp("12");
        ringUp("12");
        QCOMPARE(contents(path("shop.inv")), saved);
        completeSale();
        QCOMPARE(quantityIn("shop.inv"), quantityAfterSale);
        QCOMPARE(settings().lastInventory,
                 keep ? std::optional<QString>("shop.inv") : std::nullopt);
        ringUp("12"); // not completed when the register ends

        start();
        QCOMPARE(window_->inventory().table().size(), rowsAtRestart);
        if (rowsAtRestart > 0)
            QCOMPARE(window_->inventory().table().row(0).quantity(), quantityAfterSale);
        if (!keep)
            QCOMPARE(contents(path("shop.inv")), saved);
        QVERIFY(port_->messages.isEmpty());
    }

    // A file changed by someone else since it was loaded or saved is overwritten only on 'yes';
    // left empty, the other file stays and the stock is not kept until the next Save.
    void aFileChangedElsewhereIsOverwrittenOnlyOnYes_data() {
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("answer");
        // clang-format off
        QTest::newRow("changed, 'yes' overwrites it")        << false << "yes";
        QTest::newRow("changed, left empty: the file stays") << false << "";
        QTest::newRow("removed, 'yes' writes it again")      << true  << "yes";
        // clang-format on
    }
    void aFileChangedElsewhereIsOverwrittenOnlyOnYes() {
        QFETCH(bool, removed);
        QFETCH(QString, answer);
        keepStock();
        start();
        saveMilkAs("shop.inv", "5");
        const QByteArray other = "[ListCount]\r\nListCount=0\r\n[Tax]\r\nTax=7\r\n";
        if (removed)
            QVERIFY(QFile::remove(path("shop.inv")));
        else
            test::put(path("shop.inv"), other);

        ringUp("12");
        completeSale(answer);
        QCOMPARE(port_->messages.size(), 1);
        if (answer == "yes") {
            QVERIFY2(port_->messages[0].text.contains("was overwritten"),
                     qPrintable(port_->messages[0].text));
            QCOMPARE(quantityIn("shop.inv"), "4");
        } else {
            QVERIFY2(port_->messages[0].text.contains("was left as it is"),
                     qPrintable(port_->messages[0].text));
            QCOMPARE(contents(path("shop.inv")), other);
        }

        // The next sale: saved without a question, or, the other file kept, not saved at all.
        ringUp("12");
        completeSale();
        QCOMPARE(port_->messages.size(), 1);
        if (answer == "yes") {
            QCOMPARE(quantityIn("shop.inv"), "3");
        } else {
            QCOMPARE(contents(path("shop.inv")), other);
            // A Save makes the file the one kept again.
            saveMilkAs("shop.inv", "3");
            ringUp("12");
            completeSale();
            QCOMPARE(quantityIn("shop.inv"), "2");
        }
    }

    // With no file yet, the seller hears once that the stock is kept from the first Save on.
    void withNoFileYetTheSellerIsToldOnce() {
        keepStock();
        start();
        window_->inventory().table().append(InventoryRow{"Milk", "2.49", "5", "12"});
        for (int sale = 0; sale < 2; ++sale) {
            ringUp("12");
            completeSale();
        }
        QCOMPARE(port_->messages.size(), 1);
        QVERIFY2(port_->messages[0].text.contains("first Save"),
                 qPrintable(port_->messages[0].text));
        QCOMPARE(QDir(folder_).entryList(QDir::Files), QStringList());
    }

    // The file noted cannot be opened at the start: said once, and the register starts empty.
    // A damaged file is left as it is, and the stock waits for the next Save or Load.
    void aFileMissingOrDamagedAtTheStartIsToldOnce_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        // clang-format off
        QTest::newRow("missing") << QByteArray()                              << "was not found";
        QTest::newRow("damaged") << QByteArray("[ListCount]\nListCount=many\n") << "is not a whole number";
        // clang-format on
    }
    void aFileMissingOrDamagedAtTheStartIsToldOnce() {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        keepStock("shop.inv");
        if (!text.isEmpty())
            test::put(path("shop.inv"), text);
        start();
        QCOMPARE(window_->inventory().table().size(), 0);
        QCOMPARE(port_->messages.size(), 1);
        QVERIFY2(port_->messages[0].text.contains(why), qPrintable(port_->messages[0].text));
        QVERIFY(port_->messages[0].text.contains("starts with an empty inventory"));

        window_->inventory().table().append(InventoryRow{"Milk", "2.49", "5", "12"});
        ringUp("12");
        completeSale();
        QCOMPARE(port_->messages.size(), 1);
        QCOMPARE(QFile::exists(path("shop.inv")), !text.isEmpty());
        if (!text.isEmpty())
            QCOMPARE(contents(path("shop.inv")), text);
    }

    // A register selling sale after sale is killed at random moments: every time, the file holds
    // the stock of every sale it completed, and at most the one it was completing.
    void aKillLeavesTheStockOfEveryCompletedSale() {
        keepStock();
        start();
        saveMilkAs("shop.inv", "100000");
        window_.reset();
        int before = 100000;
        int roundsWithSales = 0;
        int sales = 0;
        int inFlight = 0;
        for (int round = 0; round < 6; ++round) {
            QProcess seller;
            const int microseconds = 20'000 + int(QRandomGenerator::global()->bounded(200'000));
            seller.start(test::builtProgram("stock_seller"),
                         {QCoreApplication::applicationName(), QString::number(microseconds)});
            QVERIFY(seller.waitForFinished(60'000));
            QVERIFY2(seller.exitStatus() == QProcess::CrashExit,
                     qPrintable(seller.readAllStandardError()));
            const QList<QByteArray> lines = seller.readAllStandardOutput().split('\n');
            int completed = 0;
            for (const QByteArray& line : lines)
                if (!line.isEmpty())
                    completed = line.toInt();
            roundsWithSales += completed > 0 ? 1 : 0;
            sales += completed;
            const int after = quantityIn("shop.inv").toInt();
            QVERIFY2(before - after == completed || before - after == completed + 1,
                     qPrintable(QStringLiteral("%1 in stock before, %2 after, %3 sales completed")
                                    .arg(before)
                                    .arg(after)
                                    .arg(completed)));
            inFlight += before - after - completed;
            before = after;
        }
        qInfo("6 kills after %d sales; %d kills after a sale's stock was saved, before it was told",
              sales, inFlight);
        QVERIFY(roundsWithSales > 0);
    }

private:
    QString path(const QString& name) const { return QDir(folder_).filePath(name); }

    Settings settings() const { return SettingsFile(folder_).load().settings; }
    void keepStock(std::optional<QString> lastInventory = std::nullopt) {
        Settings settings;
        settings.keepStock = true;
        settings.lastInventory = std::move(lastInventory);
        QVERIFY(SettingsFile(folder_).save(settings));
    }

    // Starts the register on the data folder as the program does (the one before ends first):
    // its settings read, then, once it is up, the inventory the stock is kept in opened.
    void start() {
        window_.reset();
        window_ = std::make_unique<RegisterWindow>(*port_, help_);
        auto file = std::make_unique<SettingsFile>(folder_);
        const Settings read = file->load().settings;
        window_->useSettings(std::move(file), read);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->openKeptInventory();
    }

    void showTab(RegisterWindow::Tab tab) {
        test::control<TabControl>(window_.get(), "SSTab1")->setCurrentIndex(tab);
    }
    void click(const char* name) {
        QTest::mouseClick(test::control<QPushButton>(window_.get(), name), Qt::LeftButton);
    }
    // The inventory of one row, Milk with `quantity` in stock, saved by the Save command.
    void saveMilkAs(const QString& name, const QString& quantity) {
        InventoryTable& table = window_->inventory().table();
        table.clear();
        table.append(InventoryRow{"Milk", "2.49", quantity, "12"});
        showTab(RegisterWindow::EditInventoryTab);
        port_->expectPrompt("Save Inventory", name);
        click("cmdSave");
        QVERIFY(port_->announcements.last().startsWith("Saved"));
    }
    void ringUp(const QString& code) {
        showTab(RegisterWindow::PurchaseTab);
        test::control<QLineEdit>(window_.get(), "txtPurchase")->setText(code);
        click("cmdEnter");
    }
    // New, confirmed; then, with `changedFileAnswer`, the question about the file changed.
    void completeSale(std::optional<QString> changedFileAnswer = std::nullopt) {
        port_->expectPrompt("Delete All?", "yes");
        if (changedFileAnswer)
            port_->expectPrompt("Inventory Changed", *changedFileAnswer);
        click("cmdNew");
    }
    // The quantity of the file's first row, as a load reads it.
    QString quantityIn(const QString& name) {
        test::ScriptedInteraction quiet;
        Inventory inventory(quiet);
        InventoryFile file(inventory, quiet, folder_);
        const QString refused = file.load(name);
        if (!refused.isEmpty() || inventory.table().size() == 0)
            return refused.isEmpty() ? QStringLiteral("<no rows>") : refused;
        return inventory.table().row(0).quantity();
    }

    std::unique_ptr<QTemporaryDir> home_;
    QString folder_;
    std::unique_ptr<test::ScriptedInteraction> port_;
    const HelpPage help_{QStringList{}, [](const QUrl&) { return false; }};
    std::unique_ptr<RegisterWindow> window_;
};

QTEST_MAIN(TestKeptStock)
#include "tst_keptstock.moc"

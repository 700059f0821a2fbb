// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "settings/view/SettingsWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <memory>

using namespace tillwick;

namespace {

const QLocale German(QLocale::German, QLocale::Germany);

// The machine's file system, but no temporary file can be made: the disk is full.
class FullDisk : public files::FileSystem {
public:
    // Fails every attempt to create a temporary file with ENOSPC, the disk-full error; every other
    // call goes to the machine's file system.
    int createTemporary(char*, int) override {
        errno = ENOSPC;
        return -1;
    }
};

// Replaces no-break spaces with plain ones so expected texts can be typed plainly.
QString plain(QString text) {
    return text.replace(QChar(0x00A0), u' ');
}

} // namespace

class TestSettingsWindow : public QObject {
    Q_OBJECT

private slots:
    // Fusion is built into Qt, so these keyboard tests run with the same style on every platform.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    // Each test gets its own folder, a fresh ScriptedInteraction for messages and a settings file
    // in that folder, before any window is shown.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        port_ = std::make_unique<test::ScriptedInteraction>();
        file_ = std::make_unique<SettingsFile>(dir_->path());
    }

    void cleanup() {
        // The window is destroyed first. Then port_->finished() must hold, and port_->report() is
        // printed if it does not.
        window_.reset();
        QVERIFY2(port_->finished(), qPrintable(port_->report()));
    }

    // Tab reaches every control the seller uses, in the window's order, and wraps round; a
    // screen reader hears a name for each.
    void tabReachesEveryControlInOrder_data() {
        // order holds the object names that Tab must reach, starting from the focus the window
        // opens with. dayOpen and receipts change which controls are in it.
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("dayOpen");
        QTest::addColumn<bool>("receipts");
        QTest::addColumn<QStringList>("order");
        // clang-format off
        QTest::newRow("euro: rounding is a choice")      << "EUR" << false << false << QStringList{"cboCurrency", "lstHeld", "chkRounding", "cboLanguage", "grpReceipts", "chkCardPayments", "chkKeepStock", "chkProductBarcodes", "cmdOK", "cmdCancel"};
        // Where rounding is a rule, its label takes the check box's place in the order.
        QTest::newRow("Swiss franc: rounding is a rule") << "CHF" << false << false << QStringList{"cboCurrency", "lstHeld", "lblRoundingRule", "cboLanguage", "grpReceipts", "chkCardPayments", "chkKeepStock", "chkProductBarcodes", "cmdOK", "cmdCancel"};
        // With a day open, the locked label takes the currency box's place and opens with the
        // focus.
        QTest::newRow("a day open: currency locked")     << "EUR" << true  << false << QStringList{"lblCurrencyLocked", "lstHeld", "chkRounding", "cboLanguage", "grpReceipts", "chkCardPayments", "chkKeepStock", "chkProductBarcodes", "cmdOK", "cmdCancel"};
        // Receipts on enables the group's own controls, reached between the group's title and the
        // card payments box.
        QTest::newRow("receipts on: their controls")     << "EUR" << false << true  << QStringList{"cboCurrency", "lstHeld", "chkRounding", "cboLanguage", "grpReceipts", "txtSellerName", "txtSellerAddress", "cboReceiptPaper", "cboReceiptPrinter", "chkReceiptAfterSale", "chkCardPayments", "chkKeepStock", "chkProductBarcodes", "cmdOK", "cmdCancel"};
        // clang-format on
    }
    void tabReachesEveryControlInOrder() {
        QFETCH(QString, currency);
        QFETCH(bool, dayOpen);
        QFETCH(bool, receipts);
        QFETCH(QStringList, order);
        Settings current;
        current.currency = currency;
        if (receipts)
            current.receipts = true;
        SettingsWindow* window = show(current, dayOpen);
        QStringList reached;
        // Runs one step more than the order's length, so the last Tab must wrap back to the first
        // control. Each control reached must give a screen reader a non-empty name.
        for (int step = 0; step <= order.size(); ++step) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            reached.append(focus->objectName());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focus);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(focus->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(reached, order + QStringList{order.first()});
        // Tab alone never closes the window.
        QVERIFY(window->isVisible());
    }

    // Space toggles the piece with the focus; Return saves and closes.
    void spaceTogglesAPieceAndReturnSaves() {
        SettingsWindow* window = show(Settings(), false);
        QSignalSpy applied(window, &SettingsWindow::applied);
        auto* list = test::control<QListWidget>(window, "lstHeld");
        // The window opens with the focus on the currency box, one Tab before the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        // The current item is the first row, the 500 € note, which the euro does not hold by
        // default.
        QCOMPARE(plain(list->currentItem()->text()), "500 € note");
        QCOMPARE(list->currentItem()->checkState(), Qt::Unchecked);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->currentItem()->checkState(), Qt::Checked);
        // Return in the list accepts the window, as the OK button would.
        QTest::keyClick(list, Qt::Key_Return);

        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), QDialog::Accepted);
        QCOMPARE(applied.size(), 1);
        const Settings saved = applied.first().first().value<Settings>();
        // With the 500 note added every piece is held, so the stored set has one value per row,
        // starting with 500. The currency stays unset, as the desktop's entry.
        QCOMPARE(saved.held->first(), "500");
        QCOMPARE(saved.held->size(), list->count());
        QCOMPARE(saved.currency, std::nullopt);
        // applied carries exactly what was written to the file.
        QCOMPARE(file_->load().settings, saved);
    }

    // The keeping of the stock: turned on, the file it keeps stays named; turned off, the file
    // is forgotten, so turning it on again starts from the next load or save.
    void keepingTheStockIsSavedAndOffForgetsTheFile() {
        Settings current;
        current.keepStock = true;
        current.lastInventory = QStringLiteral("shop.inv");
        SettingsWindow* window = show(current, false);
        auto* keep = test::control<QCheckBox>(window, "chkKeepStock");
        QVERIFY(keep->isChecked());
        // Unchanged settings come back through OK as they went in, the inventory's name included.
        QTest::mouseClick(test::control<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        QCOMPARE(file_->load().settings, current);

        window = show(current, false);
        keep = test::control<QCheckBox>(window, "chkKeepStock");
        keep->click();
        QTest::mouseClick(test::control<QPushButton>(window, "cmdOK"), Qt::LeftButton);
        // Turning stock off clears lastInventory as well, so the file holds only the defaults.
        QCOMPARE(file_->load().settings, Settings());
    }

    // Receipts are turned on from the keyboard (Space on the group's title), and what is typed
    // is saved; only what differs from the defaults goes into the file.
    void receiptsAreSetByKeys() {
        SettingsWindow* window = show(Settings(), false);
        QSignalSpy applied(window, &SettingsWindow::applied);
        auto* group = test::control<QGroupBox>(window, "grpReceipts");
        auto* name = test::control<QLineEdit>(window, "txtSellerName");
        // The receipt fields stay disabled until the group is checked.
        QVERIFY(!name->isEnabled());
        group->setFocus();
        // Space on a checkable group's title toggles its check.
        QTest::keyClick(group, Qt::Key_Space);
        QVERIFY(group->isChecked());
        QVERIFY(name->isEnabled());
        QTest::keyClick(group, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClicks(name, "Corner Shop");
        QTest::keyClick(name, Qt::Key_Tab);
        auto* address = test::control<QPlainTextEdit>(window, "txtSellerAddress");
        QCOMPARE(QApplication::focusWidget(), address);
        QTest::keyClicks(address, "1 Main Street");
        // Return in the address box makes a new line rather than accepting the window.
        QTest::keyClick(address, Qt::Key_Return);
        QTest::keyClicks(address, "Springfield");
        QTest::keyClick(address, Qt::Key_Tab);
        auto* paper = test::control<QComboBox>(window, "cboReceiptPaper");
        QCOMPARE(QApplication::focusWidget(), paper);
        // Down moves the paper from the first option to 58mm.
        QTest::keyClick(paper, Qt::Key_Down);
        QTest::keyClick(paper, Qt::Key_Tab);
        auto* printer = test::control<QComboBox>(window, "cboReceiptPrinter");
        QTest::keyClick(printer, Qt::Key_Down); // PDF files
        test::control<QPushButton>(window, "cmdOK")->click();

        QCOMPARE(applied.size(), 1);
        Settings expected;
        expected.receipts = true;
        expected.sellerName = QStringLiteral("Corner Shop");
        expected.sellerAddress = QStringLiteral("1 Main Street\nSpringfield");
        expected.receiptPaper = QStringLiteral("58mm");
        expected.receiptPrinter = QStringLiteral("pdf");
        // Only the receipt fields differ from the defaults, so only they are stored.
        QCOMPARE(applied.first().first().value<Settings>(), expected);
        QCOMPARE(file_->load().settings, expected);
    }

    // A held set that cannot pay out the smallest cash amount is refused: nothing saved, the
    // window stays. Turning rounding on makes the same set usable.
    void aHeldSetThatCannotMakeChangeIsRefused() {
        SettingsWindow* window = show(Settings(), false);
        QSignalSpy applied(window, &SettingsWindow::applied);
        auto* list = test::control<QListWidget>(window, "lstHeld");
        list->setFocus();
        // End goes to the last row, the smallest coin, and Space drops it.
        QTest::keyClick(list, Qt::Key_End); // 1 cent
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Up); // 2 cents
        QTest::keyClick(list, Qt::Key_Space);
        // Return now meets a refusal: a single message through the port, the window stays, nothing
        // is applied and no file is written.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(port_->messages.size(), 1);
        QVERIFY2(plain(port_->messages.first().text).contains("cannot make 0,01 €"),
                 qPrintable(port_->messages.first().text));
        QVERIFY(window->isVisible());
        QCOMPARE(applied.size(), 0);
        QVERIFY(!QFile::exists(file_->path()));

        // After the message the focus is back on the list.
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Tab);
        // For the euro the rounding check box follows the list in Tab order.
        QCOMPARE(QApplication::focusWidget()->objectName(), "chkRounding");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // With rounding on, 0,05 can be paid out with the 5 cent coin, so the same set is accepted
        // without a second message.
        QCOMPARE(applied.size(), 1);
        const Settings saved = file_->load().settings;
        QCOMPARE(saved.cashRounding, true);
        // The stored set ends at 0.05, with both cents dropped.
        QCOMPARE(saved.held->last(), "0.05");
        QCOMPARE(port_->messages.size(), 1);
    }

    // Escape closes the window and changes nothing, whatever was chosen.
    void escapeCancelsWithoutSaving() {
        SettingsWindow* window = show(Settings(), false);
        QSignalSpy applied(window, &SettingsWindow::applied);
        auto* language = test::control<QComboBox>(window, "cboLanguage");
        language->setFocus();
        // Down moves from the desktop's entry to English.
        QTest::keyClick(language, Qt::Key_Down);
        QCOMPARE(language->currentText(), "English");
        // Escape rejects the window even while the combo box has the focus.
        QTest::keyClick(language, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), QDialog::Rejected);
        QCOMPARE(applied.size(), 0);
        QVERIFY(!QFile::exists(file_->path()));
    }

    // A save that fails says where and why, keeps the window open and applies nothing.
    void aFailedSaveKeepsTheWindowOpen() {
        FullDisk disk;
        // file_ is replaced before show, so the window saves through FullDisk.
        file_ = std::make_unique<SettingsFile>(dir_->path(), disk);
        SettingsWindow* window = show(Settings(), false);
        QSignalSpy applied(window, &SettingsWindow::applied);
        // Return on the first focused control accepts the window, which starts the failing save.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(port_->messages.size(), 1);
        const QString text = port_->messages.first().text;
        // The message names the settings file and the system's text for ENOSPC.
        QVERIFY2(text.contains(file_->path()) && text.contains(qt_error_string(ENOSPC)),
                 qPrintable(text));
        QCOMPARE(port_->messages.first().icon, MessageIcon::Critical);
        QVERIFY(window->isVisible());
        QCOMPARE(applied.size(), 0);
    }

    // Choosing another currency fills the list with its usual pieces and shows its rounding.
    void anotherCurrencyRefillsTheList() {
        SettingsWindow* window = show(Settings(), false);
        auto* currency = test::control<QComboBox>(window, "cboCurrency");
        auto* list = test::control<QListWidget>(window, "lstHeld");
        // The first entry follows the desktop, and the German locale gives the euro.
        QCOMPARE(plain(currency->currentText()), "As the desktop's language and country (EUR)");
        // Typing a code in the combo box selects the matching entry.
        QTest::keyClicks(currency, "CHF");
        QCOMPARE(currency->currentText(), "CHF – Schweizer Franken");
        // The list is refilled from the largest Swiss piece, with every piece held.
        QCOMPARE(plain(list->item(0)->text()), "1.000 CHF note");
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->checkState(), Qt::Checked);
        // The check box is hidden, and the label with the Swiss rule is shown.
        QVERIFY(test::control<QCheckBox>(window, "chkRounding")->isHidden());
        auto* rule = test::control<QLabel>(window, "lblRoundingRule");
        QVERIFY(!rule->isHidden());
        QCOMPARE(plain(rule->text()), "Cash totals are rounded to 0,05 CHF.");
        // Return saves the chosen currency.
        QTest::keyClick(currency, Qt::Key_Return);
        QCOMPARE(file_->load().settings.currency, "CHF");
    }

    // While a day is open the currency cannot change, and saving keeps it.
    void theCurrencyIsLockedWhileADayIsOpen() {
        Settings current;
        current.currency = "SEK";
        current.held = QStringList{"100", "20", "1"};
        SettingsWindow* window = show(current, true);
        auto* currency = test::control<QComboBox>(window, "cboCurrency");
        // The box is disabled but still shows the currency in force.
        QVERIFY(!currency->isEnabled());
        QCOMPARE(currency->currentData().toString(), "SEK");
        auto* locked = test::control<QLabel>(window, "lblCurrencyLocked");
        QVERIFY(locked->isVisible());
        QCOMPARE(locked->text(), "Close the day first to change the currency.");
        // The label takes the focus the currency box would have had.
        QCOMPARE(QApplication::focusWidget(), locked);
        QTest::keyClick(locked, Qt::Key_Return);
        // Saving with a day open keeps the currency and the held set unchanged.
        QCOMPARE(file_->load().settings, current);
    }

    // Product barcodes: reached by Tab after the keeping of the stock, Space toggles, Return
    // saves; the box shows the setting in force, and off is stored as unset.
    void productBarcodesFromTheKeyboard() {
        SettingsWindow* window = show(Settings(), false);
        auto* barcodes = test::control<QCheckBox>(window, "chkProductBarcodes");
        // Barcodes start off, as in the defaults.
        QVERIFY(!barcodes->isChecked());
        auto* stock = test::control<QCheckBox>(window, "chkKeepStock");
        stock->setFocus();
        QTest::keyClick(stock, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), barcodes);
        QTest::keyClick(barcodes, Qt::Key_Space);
        QTest::keyClick(barcodes, Qt::Key_Return);
        QCOMPARE(window->result(), QDialog::Accepted);
        Settings on;
        on.productBarcodes = true;
        // Only barcodes differ from the defaults.
        QCOMPARE(file_->load().settings, on);

        window = show(on, false);
        barcodes = test::control<QCheckBox>(window, "chkProductBarcodes");
        QVERIFY(barcodes->isChecked());
        barcodes->setFocus();
        QTest::keyClick(barcodes, Qt::Key_Space);
        QTest::keyClick(barcodes, Qt::Key_Return);
        // Turned off again, barcodes are removed from the file, which then holds the defaults.
        QCOMPARE(file_->load().settings, Settings());
    }

private:
    // Replacing window_ destroys any window the test showed before. The keyboard tests need the
    // window active to get the focus, so a window that never becomes active ends the run.
    SettingsWindow* show(const Settings& current, bool dayOpen) {
        window_ = std::make_unique<SettingsWindow>(*file_, current, German, dayOpen, *port_);
        window_->show();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get()))
            qFatal("The settings window did not become active.");
        return window_.get();
    }

    // Members are destroyed in reverse order, so window_ goes before file_ and port_, which the
    // window holds by reference.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<test::ScriptedInteraction> port_;
    std::unique_ptr<SettingsFile> file_;
    std::unique_ptr<SettingsWindow> window_;
};

// QTEST_MAIN makes a QApplication, which these tests need because they show widgets.
QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"

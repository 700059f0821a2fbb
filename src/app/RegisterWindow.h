// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "money/SellerMoney.h"
#include "settings/Settings.h"

#include <QPointer>
#include <QSet>
#include <QWidget>
#include <memory>

class QPushButton;
class QShortcut;

namespace tillwick {

class HelpPage;
class Interaction;
class Inventory;
class InventoryFile;
class InventoryPage;
class KeptStock;
class PurchasePage;
class ReturnRunsEnter;
class Sale;
class SaleJournal;
class TabControl;
namespace sales {
class DayBook;
class DayWindow;
class SalesLog;
struct RecordedSale;
} // namespace sales
namespace receipt {
class ReceiptPrinter;
}

// Installs, once for the process, every interface through which assistive technology reads the
// program: the shared controls' (ui::installAccessibility) and the main window's. main() calls
// it right after making the QApplication; calling it again does nothing.
void installAccessibility();

// frmRegister, the main window: the two tabs and the top-bar commands. It holds the register's
// state for the whole run and wires the pages to it; the pages do the rest.
class RegisterWindow : public QWidget {
    Q_OBJECT

public:
    enum Tab { PurchaseTab = 0, EditInventoryTab = 1 };

    RegisterWindow(Interaction& interaction, const HelpPage& help, QWidget* parent = nullptr);
    ~RegisterWindow() override;

    Inventory& inventory() { return *inventory_; }
    Sale& sale() { return *sale_; }
    InventoryFile& inventoryFile() { return *file_; }
    // The record of every sale, step by step: in a folder of its own, "records", in the
    // inventory files' folder.
    sales::SalesLog& salesLog() { return *salesLog_; }
    // The Purchase page, built the first time it is needed: shown, asked for here, or Return
    // pressed.
    PurchasePage* purchasePage();

    // At the start of the register that holds the data folder: the record's files that earlier
    // versions wrote beside the inventory move into its folder, and a sale left open by a crash
    // is closed there as interrupted. A problem is told in one message; the register goes on.
    void takeOverRecord();
    // After the start: when the open day began on an earlier date (the register was not closed
    // the last evening), says so and lets the seller count the drawer and close it now (the
    // day window opens) or carry on with it.
    void askAboutOpenDay();

    // What Exit does, whoever asks: the sale in progress is recorded, then exitRequested().
    void requestExit();
    // Shows the window in front of the others, or, where the window manager keeps the focus
    // where it is, asks for the person's attention.
    void bringToFront();
    // What a later start asked for (SingleInstance): the register in front, and for "day" the
    // Sales of the Day window in front of it.
    void handleRequest(const QString& action);

    // The day's books: the day still open, its voids, float, pay in and out and close.
    sales::DayBook& dayBook() { return *dayBook_; }
    // Shows the one Sales of the Day window (F9): opens it, or brings it to the front.
    sales::DayWindow* showDayWindow();
    // The seller's settings, as read at the start from `file`: the register takes on the money
    // they choose (see setMoney), except while a day is open in another currency, which keeps
    // its own until it is closed (the seller is told, once the window is up), and product
    // barcodes or not (Inventory::setProductBarcodes; both pages follow the inventory).
    void useSettings(std::unique_ptr<SettingsFile> file, const Settings& settings);
    // The seller's money from now on: the amounts shown and typed, the change and its pieces,
    // the cash rounding, the drawer count, and the currency the record names for a new day.
    void setMoney(const SellerMoney& money);
    const SellerMoney& money() const { return money_; }
    // Shows the Settings window (F10, or Ctrl+comma), over the register or the day window.
    void showSettings(QWidget* over = nullptr);
    // What the start has to tell the seller about the settings once the window is up (a damaged
    // file, a day kept in its currency); empty when nothing.
    const QString& settingsNotice() const { return settingsNotice_; }
    // Once the window is up: where the seller keeps the stock, the inventory last loaded or saved
    // opens (a file missing or damaged is told, and the inventory stays empty).
    void openKeptInventory();

    // Receipts, while the settings turn them on: F8 prints the last completed sale's (a copy when
    // it was printed already), the day window's Print Receipt a copy of the sale chosen there,
    // and New prints each completed sale's when the settings say so.
    void printLastReceipt();
    void printReceipt(const sales::RecordedSale& sale, bool copy);
    receipt::ReceiptPrinter& receiptPrinter() { return *receiptPrinter_; }

    // The interaction the day window's commands go through, when it is not the register's:
    // the program gives it dialogs that sit over the day window (see dayWindowBuilt).
    void setDayWindowInteraction(Interaction& interaction) { dayInteraction_ = &interaction; }

signals:
    void aboutRequested();
    // Exit: the program ends at once, its other windows with it.
    void exitRequested();
    // The day window was made (it is made once, the first time it is asked for).
    void dayWindowBuilt(QWidget* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    // The session asks to save data before it ends, and may yet be cancelled: what is written
    // reaches the disk, and the sale goes on.
    void sessionMayEnd();

private:
    void setFocusOrder();
    // The program ends: the sale in progress is closed in the record as unfinished.
    void endOfRun();
    // The receipt settings in force: where receipts go, F8 and the day window's button.
    void useReceiptSettings();
    // New completed sale `number` in the record.
    void saleCompleted(qint64 number);
    // Keeping the stock, the file it is kept in is noted in the settings for the next start.
    void rememberInventory(const QString& name);

    Interaction& interaction_;
    const HelpPage& help_;
    Inventory* inventory_;
    Sale* sale_ = nullptr;
    std::unique_ptr<InventoryFile> file_;
    std::unique_ptr<KeptStock> keptStock_;
    std::unique_ptr<sales::SalesLog> salesLog_;
    std::unique_ptr<sales::DayBook> dayBook_;
    QPointer<sales::DayWindow> dayWindow_;
    Interaction* dayInteraction_ = nullptr;
    std::unique_ptr<SaleJournal> endingJournal_; // the record, telling of each sale completed
    SaleJournal* journal_;
    TabControl* tabs_ = nullptr;
    InventoryPage* inventoryPage_ = nullptr;
    PurchasePage* purchasePage_ = nullptr; // until it is built
    QPushButton* helpButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    ReturnRunsEnter* returnRunsEnter_ = nullptr;
    SellerMoney money_;
    std::unique_ptr<SettingsFile> settingsFile_;
    Settings settings_;
    QString settingsNotice_;
    std::unique_ptr<receipt::ReceiptPrinter> receiptPrinter_;
    QShortcut* receiptKey_ = nullptr;
    QSet<QString> receiptsPrinted_; // the sales whose receipt was printed, by day and number
};

} // namespace tillwick

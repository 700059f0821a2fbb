// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <memory>

class QPushButton;

namespace tillwick {

class HelpPage;
class Interaction;
class Inventory;
class InventoryFile;
class InventoryPage;
class PurchasePage;
class ReturnRunsEnter;
class Sale;
class TabControl;
namespace sales {
class SalesLog;
}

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
    // The record of every sale, in the inventory files' folder.
    sales::SalesLog& salesLog() { return *salesLog_; }
    // The Purchase page, built the first time it is needed: shown, asked for here, or Return
    // pressed.
    PurchasePage* purchasePage();

    // What Exit does, whoever asks: the sale in progress is recorded, then exitRequested().
    void requestExit();
    // Shows the window in front of the others, or, where the window manager keeps the focus
    // where it is, asks for the person's attention.
    void bringToFront();

signals:
    void aboutRequested();
    // Exit: the program ends at once, its other windows with it.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setFocusOrder();
    // The program ends: the sale in progress, if it has lines, goes into the record.
    void endOfRun();

    Interaction& interaction_;
    const HelpPage& help_;
    Inventory* inventory_;
    Sale* sale_;
    std::unique_ptr<InventoryFile> file_;
    std::unique_ptr<sales::SalesLog> salesLog_;
    TabControl* tabs_ = nullptr;
    InventoryPage* inventoryPage_ = nullptr;
    PurchasePage* purchasePage_ = nullptr; // until it is built
    QPushButton* helpButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    ReturnRunsEnter* returnRunsEnter_ = nullptr;
};

} // namespace tillwick

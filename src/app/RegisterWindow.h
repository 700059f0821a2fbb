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

    TabControl* SSTab1;
    QPushButton* Command1; // Help
    QPushButton* cmdAbout;
    QPushButton* Command3; // Exit
    InventoryPage* inventoryPage;
    // The Purchase page is built when it is first needed: shown, or Return pressed.
    PurchasePage* purchasePage();

signals:
    void aboutRequested();
    // Exit: the program ends at once, its other windows with it.
    void exitRequested();

private:
    void setFocusOrder();

    Interaction& interaction_;
    const HelpPage& help_;
    Inventory* inventory_;
    Sale* sale_;
    std::unique_ptr<InventoryFile> file_;
    ReturnRunsEnter* returnRunsEnter_ = nullptr;
};

} // namespace tillwick

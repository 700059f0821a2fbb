#pragma once

#include "ui/ControlTable.h"

#include <QWidget>
#include <span>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tillwick {

class Interaction;
class Inventory;

namespace ui {
class ColumnGroup;
}

// The "Edit Inventory" tab: the four inventory columns, the edit boxes and the editor's
// commands. It covers the whole tab control; its controls sit where the layout puts them.
class InventoryPage : public QWidget {
    Q_OBJECT

public:
    InventoryPage(Inventory& inventory, Interaction& interaction, QWidget* parent = nullptr);

    // The page's layout: every control with its place and looks.
    static std::span<const ui::Control> layout();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label14;
    QLabel* Label15;
    QListView* lstInv;
    QListView* lstPrices;
    QListView* lstQuantity;
    QListView* lstBarcode;
    QLineEdit* txtItemName;
    QLineEdit* txtItemPrice;
    QLineEdit* txtItemQ;
    QLineEdit* txtItemBar;
    QPushButton* cmdAdd;
    QPushButton* cmdMod;
    QPushButton* cmdLoad;
    QPushButton* cmdDelete;
    QPushButton* cmdDeleteAll;
    QPushButton* cmdSave;

signals:
    void saveRequested();
    void loadRequested();

private:
    void bindEditBox(QLineEdit* box, int field);

    Inventory& inventory_;
    ui::ColumnGroup* columns_;
};

} // namespace tillwick

#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace tillwick {

class ChangeWindow;
class Interaction;
class Inventory;
class Sale;

// The Purchase tab: barcode entry, the purchase columns, the total with its tax percentage and
// the tender panel. It covers the tab control's whole area, headers included, and paints no
// background of its own, so the tab control shows through around its controls.
class PurchasePage : public QWidget {
    Q_OBJECT

public:
    // Works on a sale kept elsewhere (for instance with the rest of the register's state).
    PurchasePage(Sale& sale, Interaction& interaction, QWidget* parent = nullptr);
    // Keeps its own sale over `inventory`.
    PurchasePage(Inventory& inventory, Interaction& interaction, QWidget* parent = nullptr);
    ~PurchasePage() override;

protected:
    void showEvent(QShowEvent* event) override;

public:
    Sale& sale() { return sale_; }
    // The change window while it is open, else null.
    ChangeWindow* changeWindow() const;

    // The controls, named as in the layout (also their objectNames).
    QLabel* Image1;
    QLabel* Label17;
    QLineEdit* txtPurchase;
    QPushButton* cmdEnter;
    QLabel* Label11;
    QListView* lstGrocName;
    QListView* lstGrocPrice;
    QPushButton* cmdDeleteRec;
    QLabel* Label12;
    QLineEdit* txtTax;
    QLabel* Label13;
    QLineEdit* txtTotal;
    QLabel* Label16;
    QPushButton* cmdDone;
    QPushButton* cmdNew;
    QLabel* lblTender;
    QLineEdit* txtTender;
    QLabel* lblSpecial;
    QPushButton* cmdSubtract;
    QPushButton* cmdAddTotal;
    QLabel* lblChange;
    QLineEdit* txtPaid;
    QPushButton* cmdChange;
    QLabel* Label18;

    // The eight controls of the tender panel, shown and hidden together.
    QList<QWidget*> tenderPanel() const;

private:
    void build();
    void connectPurchaseColumns();
    void enter();
    void computeChange();

    std::unique_ptr<Sale> ownedSale_;
    Sale& sale_;
    Interaction& interaction_;
    QPointer<ChangeWindow> changeWindow_;
};

} // namespace tillwick

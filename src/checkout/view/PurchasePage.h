// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/FocusOrder.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;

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
    // Keeps its own sale over `inventory`, recorded nowhere.
    PurchasePage(Inventory& inventory, Interaction& interaction, QWidget* parent = nullptr);
    ~PurchasePage() override;

    Sale& sale() { return sale_; }
    // Rings up the barcode in the Barcode Entry box, as Enter does.
    void ringUp();
    // The change window while it is open, else null.
    ChangeWindow* changeWindow() const;
    // The page's controls in Tab order: ringing up, and after the window's Exit and About, the
    // tender panel (while shown) and Delete Selected.
    ui::FocusOrder focusOrder() const { return focusOrder_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void computeChange();

    std::unique_ptr<Sale> ownedSale_;
    Sale& sale_;
    Interaction& interaction_;
    QPointer<ChangeWindow> changeWindow_;
    QLabel* banner_ = nullptr;
    QLineEdit* txtPurchase_ = nullptr;
    QLineEdit* txtPaid_ = nullptr;
    ui::FocusOrder focusOrder_;
};

} // namespace tillwick

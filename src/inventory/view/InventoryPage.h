// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/FocusOrder.h"

#include <QWidget>

namespace tillwick {

class Interaction;
class Inventory;

// The "Edit Inventory" tab: the four inventory columns, the edit boxes and the editor's
// commands. It covers the whole tab control; its controls sit where the layout puts them.
class InventoryPage : public QWidget {
    Q_OBJECT

public:
    InventoryPage(Inventory& inventory, Interaction& interaction, QWidget* parent = nullptr);

    // The page's controls in Tab order: the edit boxes, the commands and the name column, and
    // after the window's Exit and About, Load Inventory.
    ui::FocusOrder focusOrder() const { return focusOrder_; }

signals:
    void saveRequested();
    void loadRequested();

private:
    ui::FocusOrder focusOrder_;
};

} // namespace tillwick

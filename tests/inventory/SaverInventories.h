// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "inventory/Inventory.h"

#include <vector>

// The two inventories the crash test's saver writes in turn, with their tax texts.
namespace tillwick::test {

struct SavedInventory {
    std::vector<InventoryRow> rows;
    QString tax;
};

inline SavedInventory saverInventory(int which) {
    if (which == 0)
        return {{{"Apple pie", "2.50", "10", "101"},
                 {"Brownie", "1.25", "24", "102"},
                 {"Cookie", "0.75", "36", "103"}},
                "8"};
    SavedInventory second{{}, "6.25"};
    for (int k = 0; k < 7; ++k)
        second.rows.push_back({QStringLiteral("Second inventory, item number %1 of seven").arg(k),
                               QString::number(k + 1) + ".99", QString::number(100 - k),
                               QString::number(200 + k)});
    return second;
}

inline void setInventory(Inventory& inventory, const SavedInventory& saved) {
    inventory.table().clear();
    inventory.table().append(saved.rows);
    inventory.setTaxText(saved.tax);
}

} // namespace tillwick::test

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "money/KeyFilter.h"

#include <QStringView>
#include <cstddef>
#include <iterator>

namespace tillwick {

// The fields of an inventory row, in the order of the list columns and edit boxes of the Edit
// Inventory page and of a row's keys in the inventory file.
enum class InventoryField { Name, Price, Quantity, Barcode };

// One field as the rows, the editor, the inventory file and the Edit Inventory page know it.
struct FieldDescription {
    InventoryField field;
    QStringView fileKey; // the key of its value in an item's section of the inventory file
    const char* column;  // object name of its list column on the Edit Inventory page
    const char* editBox; // object name of its edit box there
    KeyFilter filter;    // what the person may type into the edit box
    int maxLength;       // most characters of its edit text, also when set by the program; 0: any
};

// Every field, once. Adding a field is an enumerator above, a row here, and the places of its
// column and edit box in the page's layout.
// clang-format off
inline constexpr FieldDescription InventoryFields[] = {
    {InventoryField::Name,     u"ItemName",     "lstInv",      "txtItemName",  KeyFilter::None,           0},
    {InventoryField::Price,    u"ItemPrice",    "lstPrices",   "txtItemPrice", KeyFilter::DigitsAndPoint, 0},
    {InventoryField::Quantity, u"ItemQuantity", "lstQuantity", "txtItemQ",     KeyFilter::DigitsOnly,     0},
    {InventoryField::Barcode,  u"ItemBarcode",  "lstBarcode",  "txtItemBar",   KeyFilter::DigitsOnly,     3},
};
// clang-format on

inline constexpr int InventoryFieldCount = static_cast<int>(std::size(InventoryFields));

static_assert(
    [] {
        for (int i = 0; i < InventoryFieldCount; ++i)
            if (static_cast<int>(InventoryFields[i].field) != i)
                return false;
        return true;
    }(),
    "each field's row sits at its enumerator's place");

constexpr const FieldDescription& description(InventoryField field) {
    return InventoryFields[static_cast<std::size_t>(field)];
}

} // namespace tillwick

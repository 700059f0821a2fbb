// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InventoryFields.h"

#include <QString>
#include <array>

namespace tillwick {

// One item the register can sell: a text per field, kept exactly as typed or loaded. The price
// is read as Money when summed, the quantity as a number when sold; the barcode is the code the
// purchase entry looks up, compared as text.
struct InventoryRow {
    std::array<QString, InventoryFieldCount> texts;

    QString& text(InventoryField field) { return texts[static_cast<std::size_t>(field)]; }
    const QString& text(InventoryField field) const {
        return texts[static_cast<std::size_t>(field)];
    }
    const QString& name() const { return text(InventoryField::Name); }
    const QString& price() const { return text(InventoryField::Price); }
    const QString& quantity() const { return text(InventoryField::Quantity); }
    const QString& barcode() const { return text(InventoryField::Barcode); }

    bool operator==(const InventoryRow&) const = default;
};

} // namespace tillwick

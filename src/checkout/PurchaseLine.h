// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

namespace tillwick {

// One item of the current purchase: its name and price text, copied from the inventory row when
// it was sold. The barcode is not kept.
struct PurchaseLine {
    std::array<QString, 2> texts; // the name, then the price: the purchase columns' order

    const QString& name() const { return texts[0]; }
    const QString& price() const { return texts[1]; }

    bool operator==(const PurchaseLine&) const = default;
};

} // namespace tillwick

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money/Money.h"

#include <QString>
#include <optional>
#include <vector>

namespace tillwick {

// What a sale held when it ended, for the sales record: every amount exact.
// How a sale's tender was paid.
enum class PaymentMethod {
    Cash,  // all in cash, with its change (as the register always took it)
    Card,  // all by card: never rounded, no change
    Split, // a part by card, the rest in cash with its change
};

struct EndedSale {
    struct Item {
        QString name;
        Money price;
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> items;     // in the order they were rung up
    Money taxPercent;            // the tax the total was computed with
    Money total;                 // with tax, before any coupon
    std::vector<Money> coupons;  // each adjustment since the total, signed: + added, - taken off
    Money tender;                // the final tender: the total with the coupons
    Money rounding;              // what cash rounding added to the cash part (signed): the cash
                                 // due is tender - card + rounding
    std::optional<Money> paid;   // when Compute Change was used
    std::optional<Money> change; // likewise
    PaymentMethod method = PaymentMethod::Cash;
    Money card; // the part paid by card: all of the tender for Card, none for Cash

    bool operator==(const EndedSale&) const = default;
};

} // namespace tillwick

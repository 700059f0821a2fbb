// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Currency.h"
#include "Money.h"
#include "MoneyFormat.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace tillwick {

// The seller's money: how amounts are written and typed, the notes and coins the drawer holds
// (change is counted out in them) and the step a cash total is rounded to. The register's
// original money is US dollars in the "$ " form, the ten pieces from the hundred-dollar bill to
// the penny, and no rounding.
struct SellerMoney {
    MoneyFormat format;
    std::vector<Denomination> held;       // largest first
    Money cashStep = Money::fromRaw(100); // 0.01: cash is not rounded

    SellerMoney();
    SellerMoney(MoneyFormat format, std::vector<Denomination> held, Money cashStep);

    const Currency& currency() const { return format.currency(); }
    // Whether cash totals are rounded to a step coarser than the currency's smallest unit.
    bool roundsCash() const { return cashStep > currency().smallestUnit(); }
    // What a customer paying `tender` in cash hands over: the tender rounded to the cash step,
    // halves away from zero (2.025 to 0.05 is 2.05), then to the currency's smallest unit.
    // Nothing when it leaves Money's range.
    std::optional<Money> cashDue(Money tender) const;
    // The pieces `amount` is paid out in, fewest first (see Currency::fewestPieces); nothing when
    // the pieces held cannot make it.
    std::optional<std::vector<PieceCount>> pieces(Money amount) const;

    // The pieces of `currency` whose values `held` names (as a count writes them: "0.05", "20"),
    // in the currency's order, one piece a value; the usual set for no list, or for a list that
    // names none of them.
    static std::vector<Denomination> heldPieces(const Currency& currency,
                                                const std::optional<QStringList>& held);
};

} // namespace tillwick

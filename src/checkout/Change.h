// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "money/Money.h"
#include "money/SellerMoney.h"

#include <QString>
#include <QStringList>

namespace tillwick {

// The change due on a sale: the amount paid less the cash due, rounded once as cash is (to whole
// cents, or to the seller's cash step), with the fewest notes and coins of those the drawer
// holds that make up that same amount.
class Change {
public:
    // Reads the amount paid (as typed, with the seller's decimal separator) against the cash
    // due. When the amount cannot be read, or the difference leaves Money's range, the result is
    // not ok() and problem() says why in words fit for the person at the register.
    static Change compute(const QString& paidText, Money due, const SellerMoney& money);
    // As above in US dollars, with the final tender in display form ("$ 12.34"), which must read.
    static Change compute(const QString& paidText, const QString& tenderText);

    // The notes and coins for `amount`, largest first, one line for each piece used: in US
    // dollars in the original form "count - Name", from hundreds down to pennies ("1 - Fives"),
    // otherwise "count × piece" ("2 × 0,20 €"). Empty when the amount is zero or less.
    static QStringList breakdown(Money amount, const SellerMoney& money = SellerMoney());

    bool ok() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }
    // The amount paid, as read.
    Money paid() const { return paid_; }
    // The change as cash is counted: what is shown, and what the lines add up to.
    Money amount() const { return amount_; }
    // The change as the register shows it: "$ 7.66", "7,65 €".
    const QString& amountText() const { return amountText_; }
    const QStringList& lines() const { return lines_; }

private:
    Money paid_;
    Money amount_;
    QString amountText_;
    QStringList lines_;
    QString problem_;
};

} // namespace tillwick

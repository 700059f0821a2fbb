// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "money/Money.h"

#include <QString>
#include <QStringList>

namespace tillwick {

// The change due on a sale: the amount paid less the final tender, rounded to whole cents by
// CashRounding once, with the fewest bills and coins that make up that same amount.
class Change {
public:
    // Reads the amount paid (as typed) and the final tender (in display form, "$ 12.34").
    // When either cannot be read, or the difference leaves Money's range, the result is not ok()
    // and problem() says why in words fit for the person at the register.
    static Change compute(const QString& paidText, const QString& tenderText);

    // The bills and coins for `amount`, rounded to whole cents by CashRounding, from hundreds
    // down to pennies: one line "count - Name" for each denomination used. Empty when
    // the amount is zero or less.
    static QStringList breakdown(Money amount);

    bool ok() const { return problem_.isEmpty(); }
    const QString& problem() const { return problem_; }
    // The amount paid, as read.
    Money paid() const { return paid_; }
    // The change in whole cents: what is shown, and what the lines add up to.
    Money amount() const { return amount_; }
    const QStringList& lines() const { return lines_; }

private:
    Money paid_;
    Money amount_;
    QStringList lines_;
    QString problem_;
};

} // namespace tillwick

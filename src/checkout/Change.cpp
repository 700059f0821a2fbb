// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Change.h"

#include "CashRounding.h"
#include "UnreadableText.h"

#include <cstdint>

namespace tillwick {

namespace {

struct Denomination {
    std::int64_t cents;
    const char* name;
};

constexpr Denomination Denominations[] = {
    {10000, " - Hundreds"}, {5000, " - Fifties"}, {2000, " - Twenties"}, {1000, " - Tens"},
    {500, " - Fives"},      {100, " - Ones"},     {25, " - Quarters"},   {10, " - Dimes"},
    {5, " - Nickels"},      {1, " - Pennies"},
};

} // namespace

Change Change::compute(const QString& paidText, const QString& tenderText) {
    Change change;
    const auto paid = Money::fromText(paidText);
    if (!paid) {
        change.problem_ =
            unreadableTextMessage(QStringLiteral("the amount paid"), paidText, paid.error());
        return change;
    }
    const auto tender = Money::fromDisplayText(tenderText);
    if (!tender) {
        change.problem_ =
            unreadableTextMessage(QStringLiteral("the final tender"), tenderText, tender.error(),
                                  QStringLiteral("Press Done first."));
        return change;
    }
    const auto difference = paid->minus(*tender);
    if (!difference) {
        change.problem_ =
            QStringLiteral("The change from %1 against %2 is too large for the register.")
                .arg(paid->display(), tenderText);
        return change;
    }
    // The change is handed over in coins, so it is shown as the coins add up: a fraction of a
    // cent in the amount paid or the tender is rounded away here, once.
    change.paid_ = *paid;
    change.amount_ = difference->roundedToCents(CashRounding);
    change.lines_ = breakdown(change.amount_);
    return change;
}

QStringList Change::breakdown(Money amount) {
    QStringList lines;
    std::int64_t remaining = amount.cents(CashRounding);
    for (const Denomination& d : Denominations) {
        if (remaining <= 0)
            break;
        const std::int64_t count = remaining / d.cents;
        if (count >= 1) {
            lines.append(QString::number(count) + QLatin1StringView(d.name));
            remaining -= count * d.cents;
        }
    }
    return lines;
}

} // namespace tillwick

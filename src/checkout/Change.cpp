// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Change.h"

#include "CashRounding.h"
#include "UnreadableText.h"

#include <QCoreApplication>
#include <cstdint>

namespace tillwick {

namespace {

struct Denomination {
    std::int64_t cents;
    const char* name;
};

constexpr Denomination Denominations[] = {
    {10000, QT_TRANSLATE_NOOP("tillwick::Change", " - Hundreds")},
    {5000, QT_TRANSLATE_NOOP("tillwick::Change", " - Fifties")},
    {2000, QT_TRANSLATE_NOOP("tillwick::Change", " - Twenties")},
    {1000, QT_TRANSLATE_NOOP("tillwick::Change", " - Tens")},
    {500, QT_TRANSLATE_NOOP("tillwick::Change", " - Fives")},
    {100, QT_TRANSLATE_NOOP("tillwick::Change", " - Ones")},
    {25, QT_TRANSLATE_NOOP("tillwick::Change", " - Quarters")},
    {10, QT_TRANSLATE_NOOP("tillwick::Change", " - Dimes")},
    {5, QT_TRANSLATE_NOOP("tillwick::Change", " - Nickels")},
    {1, QT_TRANSLATE_NOOP("tillwick::Change", " - Pennies")},
};

} // namespace

Change Change::compute(const QString& paidText, const QString& tenderText) {
    Change change;
    const auto paid = Money::fromText(paidText);
    if (!paid) {
        change.problem_ = unreadableTextMessage(
            QCoreApplication::translate("tillwick::Change", "the amount paid"), paidText,
            paid.error());
        return change;
    }
    const auto tender = Money::fromDisplayText(tenderText);
    if (!tender) {
        change.problem_ = unreadableTextMessage(
            QCoreApplication::translate("tillwick::Change", "the final tender"), tenderText,
            tender.error(), QCoreApplication::translate("tillwick::Change", "Press Done first."));
        return change;
    }
    const auto difference = paid->minus(*tender);
    if (!difference) {
        change.problem_ =
            QCoreApplication::translate(
                "tillwick::Change", "The change from %1 against %2 is too large for the register.")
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
            lines.append(QString::number(count) +
                         QCoreApplication::translate("tillwick::Change", d.name));
            remaining -= count * d.cents;
        }
    }
    return lines;
}

} // namespace tillwick

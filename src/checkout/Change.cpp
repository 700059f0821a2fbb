// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Change.h"

#include "CashRounding.h"
#include "UnreadableText.h"

#include <QCoreApplication>
#include <cstdint>

namespace tillwick {

namespace {

struct UsDenomination {
    std::int64_t cents;
    const char* name;
};

constexpr UsDenomination Denominations[] = {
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

Change Change::compute(const QString& paidText, Money due, const SellerMoney& money) {
    Change change;
    const auto paid = money.format.read(paidText);
    if (!paid) {
        change.problem_ = unreadableTextMessage(
            QCoreApplication::translate("tillwick::Change", "the amount paid"), paidText,
            paid.error());
        return change;
    }
    const auto difference = paid->minus(due);
    // The change is handed over in notes and coins, so it is shown as they add up: a fraction
    // of the smallest coin (or of the cash step) in the amount paid or the due is rounded away
    // here, once.
    const auto amount = difference ? money.cashDue(*difference) : std::nullopt;
    if (!amount) {
        change.problem_ =
            QCoreApplication::translate("tillwick::Change",
                                        "The change from %1 against %2 is too large for the "
                                        "register.")
                .arg(money.format.display(*paid), money.format.display(due));
        return change;
    }
    change.paid_ = *paid;
    change.amount_ = *amount;
    change.amountText_ = money.format.display(*amount);
    change.lines_ = breakdown(change.amount_, money);
    return change;
}

Change Change::compute(const QString& paidText, const QString& tenderText) {
    const auto tender = Money::fromDisplayText(tenderText);
    if (!tender) {
        Change change;
        if (!Money::fromText(paidText)) // the amount paid is told first
            return compute(paidText, Money(), SellerMoney());
        change.problem_ = unreadableTextMessage(
            QCoreApplication::translate("tillwick::Change", "the final tender"), tenderText,
            tender.error(), QCoreApplication::translate("tillwick::Change", "Press Done first."));
        return change;
    }
    return compute(paidText, *tender, SellerMoney());
}

QStringList Change::breakdown(Money amount, const SellerMoney& money) {
    QStringList lines;
    if (amount <= Money())
        return lines;
    if (money.format.originalForm() && money.held == SellerMoney().held) {
        std::int64_t remaining = amount.cents(CashRounding);
        for (const UsDenomination& d : Denominations) {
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
    // Where the pieces held cannot make the amount (a drawer without the smallest coins and no
    // rounding to match), the most they can make is paid out, and what is left over is said.
    Money made = amount;
    auto pieces = money.pieces(made);
    const Money unit = money.currency().smallestUnit();
    const Money smallest = money.held.empty() ? Money() : money.held.back().value;
    while (!pieces && made > Money() && unit > Money() && amount.minus(made) < smallest) {
        made = made.minus(unit).value_or(Money());
        pieces = money.pieces(made);
    }
    if (pieces) {
        for (const PieceCount& piece : *pieces)
            lines.append(
                QCoreApplication::translate("tillwick::Change", "%1 × %2", "count × note or coin")
                    .arg(piece.count)
                    .arg(money.format.piece(piece.piece)));
    }
    const Money left = pieces ? amount.minus(made).value_or(amount) : amount;
    if (left > Money())
        lines.append(QCoreApplication::translate("tillwick::Change",
                                                 "%1 cannot be made from the notes and coins held")
                         .arg(money.format.display(left)));
    return lines;
}

} // namespace tillwick

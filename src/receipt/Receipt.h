// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkout/EndedSale.h"
#include "money/MoneyFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace tillwick::receipt {

// Who sells: the receipt's heading.
struct Seller {
    QString name;
    QString address; // a few lines
};

// The paper a receipt is printed on.
enum class Paper { Roll80, Roll58, A4, Letter };
// The paper a setting names ("80mm", "58mm", "A4", "Letter"); a roll of 80 mm for any other.
Paper paperNamed(const QString& name);
// How many characters a line of the receipt's text holds on `paper`: 42 on an 80 mm roll, 32 on
// a 58 mm one, 64 on a sheet.
int lineWidth(Paper paper);

// A row of amounts: a caption on the left, its amount on the right.
struct Row {
    enum class Kind {
        Item,     // a line of the sale, with its price
        Subtotal, // the prices' sum
        Tax,      // the tax in the total, with its percentage in the caption
        Total,    // the total with tax
        Coupon,   // a coupon taken off (negative) or an amount added
        Due,      // the total with the coupons, when there were any
        Rounding, // the cash rounding, where it is not zero
        Card,     // paid by card
        Cash,     // paid in cash
        Change,   // given back
    };
    Kind kind = Kind::Item;
    QString caption;
    QString amount;
    bool operator==(const Row&) const = default;
};

// What a receipt says, in the seller's language and money.
struct Receipt {
    QStringList heading; // the seller's name, then each line of the address; may be empty
    QString copyMark;    // "COPY" on a receipt printed again later, else empty
    QString when;        // the date and time the sale ended
    QString number;      // "Sale 12"
    std::vector<Row> rows;
};

// A completed sale's receipt. Every amount is written by `format`; `copy` marks a receipt printed
// again later.
class ReceiptMaker {
    Q_DECLARE_TR_FUNCTIONS(tillwick::receipt::ReceiptMaker)

public:
    static Receipt make(const EndedSale& sale, qint64 number, const QDateTime& time,
                        const Seller& seller, const MoneyFormat& format, bool copy = false);
};

// The receipt as lines of at most `width` characters: the heading and the marks centred, each
// row's caption on the left and its amount on the right (a caption too long goes on as many
// lines as it takes, the amount on its last), rules of dashes between the parts.
QStringList plainText(const Receipt& receipt, int width);

} // namespace tillwick::receipt

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Receipt.h"

#include <algorithm>

namespace tillwick::receipt {

namespace {

// An amount as the receipt shows it: in the original form with at least the cents ("$ 4.30"),
// else as the seller's locale writes the currency.
QString amountText(Money amount, const MoneyFormat& format) {
    if (!format.originalForm())
        return format.display(amount);
    QString text = amount.display();
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        text += QStringLiteral(".00");
    else if (text.size() - point == 2)
        text += u'0';
    return text;
}

// The text cut into lines of at most `width` characters, at blanks where it can be.
QStringList wrapped(const QString& text, int width) {
    QStringList lines;
    QString line;
    for (QString word : text.simplified().split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() <= width) {
            line += u' ' + word;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        while (word.size() > width) {
            lines.append(word.left(width));
            word.remove(0, width);
        }
        line = word;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

QString centred(const QString& line, int width) {
    return QString(std::max(0, int(width - line.size()) / 2), u' ') + line;
}

// A caption on the left and its text on the right, on as many lines as the caption takes.
QStringList leftAndRight(const QString& left, const QString& right, int width) {
    QStringList lines = wrapped(left, width);
    QString& last = lines.last();
    if (last.size() + 1 + right.size() <= width)
        last += QString(width - last.size() - right.size(), u' ') + right;
    else
        lines.append(QString(std::max(0, int(width - right.size())), u' ') + right);
    return lines;
}

bool isPayment(Row::Kind kind) {
    return kind == Row::Kind::Card || kind == Row::Kind::Cash || kind == Row::Kind::Change;
}

} // namespace

Paper paperNamed(const QString& name) {
    if (name == u"58mm")
        return Paper::Roll58;
    if (name == u"A4")
        return Paper::A4;
    if (name == u"Letter")
        return Paper::Letter;
    return Paper::Roll80;
}

int lineWidth(Paper paper) {
    switch (paper) {
    case Paper::Roll80:
        return 42;
    case Paper::Roll58:
        return 32;
    case Paper::A4:
    case Paper::Letter:
        break;
    }
    return 64;
}

Receipt ReceiptMaker::make(const EndedSale& sale, qint64 number, const QDateTime& time,
                           const Seller& seller, const MoneyFormat& format, bool copy) {
    Receipt receipt;
    if (!seller.name.trimmed().isEmpty())
        receipt.heading.append(seller.name.trimmed());
    for (const QString& line : seller.address.split(u'\n'))
        if (!line.trimmed().isEmpty())
            receipt.heading.append(line.trimmed());
    if (copy)
        receipt.copyMark = tr("COPY");
    const QLocale& locale = format.locale();
    // The date as the seller's locale writes it short (the C locale's short form changed between
    // Qt's versions: there it is ISO 8601), the time to the second.
    const QString date = locale.language() == QLocale::C
                             ? time.date().toString(Qt::ISODate)
                             : locale.toString(time.date(), QLocale::ShortFormat);
    receipt.when = date + u' ' + time.time().toString(QStringLiteral("HH:mm:ss"));
    receipt.number = tr("Sale %1").arg(number);

    const auto row = [&](Row::Kind kind, const QString& caption, Money amount) {
        receipt.rows.push_back({kind, caption, amountText(amount, format)});
    };
    std::optional<Money> prices = Money();
    for (const EndedSale::Item& item : sale.items) {
        row(Row::Kind::Item, item.name, item.price);
        prices = prices ? prices->plus(item.price) : std::nullopt;
    }
    // The tax is what the total holds over the prices.
    if (const std::optional<Money> tax = prices ? sale.total.minus(*prices) : std::nullopt) {
        row(Row::Kind::Subtotal, tr("Subtotal"), *prices);
        row(Row::Kind::Tax, tr("Tax %1%").arg(format.typed(sale.taxPercent.text())), *tax);
    }
    row(Row::Kind::Total, tr("Total"), sale.total);
    for (const Money coupon : sale.coupons)
        row(Row::Kind::Coupon, coupon < Money() ? tr("Coupon") : tr("Added"), coupon);
    if (!sale.coupons.empty())
        row(Row::Kind::Due, tr("To pay"), sale.tender);

    const bool card = sale.method != PaymentMethod::Cash;
    const bool cash = sale.method != PaymentMethod::Card;
    if (cash && sale.rounding != Money())
        row(Row::Kind::Rounding, tr("Cash rounding"), sale.rounding);
    if (card)
        row(Row::Kind::Card, tr("Card"),
            sale.method == PaymentMethod::Card ? sale.tender : sale.card);
    if (cash) {
        // What was handed over, or else the cash due: the tender less the card's part, rounded.
        const std::optional<Money> due = sale.paid ? sale.paid : [&]() -> std::optional<Money> {
            const std::optional<Money> rest = sale.tender.minus(sale.card);
            return rest ? rest->plus(sale.rounding) : std::nullopt;
        }();
        if (due)
            row(Row::Kind::Cash, tr("Cash"), *due);
        if (sale.change)
            row(Row::Kind::Change, tr("Change"), *sale.change);
    }
    return receipt;
}

QStringList plainText(const Receipt& receipt, int width) {
    const QString rule(width, u'-');
    QStringList lines;
    for (const QString& line : receipt.heading)
        for (const QString& part : wrapped(line, width))
            lines.append(centred(part, width));
    if (!receipt.copyMark.isEmpty())
        lines.append(centred(QStringLiteral("*** %1 ***").arg(receipt.copyMark), width));
    lines.append(rule);
    lines += leftAndRight(receipt.when, receipt.number, width);
    lines.append(rule);
    Row::Kind previous = Row::Kind::Item;
    for (const Row& row : receipt.rows) {
        if ((previous == Row::Kind::Item && row.kind != Row::Kind::Item) ||
            (!isPayment(previous) && isPayment(row.kind)))
            lines.append(rule);
        lines += leftAndRight(row.caption, row.amount, width);
        previous = row.kind;
    }
    return lines;
}

} // namespace tillwick::receipt

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesDay.h"

#include "SalesCsv.h"

#include <QFile>
#include <QHash>
#include <algorithm>

namespace tillwick::sales {

namespace {

constexpr qsizetype ShownText = 120;

QString shownText(QByteArrayView line) {
    QString text = QString::fromUtf8(line.first(std::min(line.size(), ShownText * 4)));
    if (text.size() > ShownText)
        text = text.first(ShownText) + QStringLiteral("…");
    return text;
}

} // namespace

SalesDay readSalesDay(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        SalesDay day;
        day.error = file.errorString();
        return day;
    }
    return parseSalesDay(file.readAll());
}

SalesDay parseSalesDay(const QByteArray& bytes) {
    SalesDay day;

    struct Pending {
        qint64 sale = 0;
        std::vector<std::pair<qsizetype, QByteArrayView>> lines; // line number, text
        EndedSale contents;
    } pending;
    auto abandon = [&](const QString& why) {
        for (const auto& [number, text] : pending.lines)
            day.damaged.push_back({number, why.arg(pending.sale), shownText(text)});
        pending = Pending();
    };

    qsizetype start = 0;
    qsizetype lineNumber = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + start, end - start);
        start = next;
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || (lineNumber == 1 && line == QByteArrayView(HeaderLine)))
            continue;

        RecordLine read;
        QString why;
        if (!readLine(line, read, why)) {
            day.damaged.push_back({lineNumber, why, shownText(line)});
            continue;
        }
        if (!pending.lines.empty() && pending.sale != read.sale)
            abandon(QStringLiteral("part of sale %1, which has no closing \"sale\" line"));
        pending.sale = read.sale;
        pending.lines.emplace_back(lineNumber, line);
        switch (read.kind) {
        case RecordLine::Kind::Item:
            pending.contents.items.push_back({read.name, read.amount});
            break;
        case RecordLine::Kind::Coupon:
            pending.contents.coupons.push_back(read.amount);
            break;
        case RecordLine::Kind::Sale: {
            RecordedSale sale{read.sale, read.time, std::move(pending.contents)};
            sale.sale.taxPercent = read.taxPercent;
            sale.sale.total = read.amount;
            sale.sale.tender = read.tender;
            sale.sale.paid = read.paid;
            sale.sale.change = read.change;
            day.sales.push_back(std::move(sale));
            pending = Pending();
            break;
        }
        }
    }
    if (!pending.lines.empty())
        abandon(QStringLiteral("part of sale %1, which has no closing \"sale\" line"));
    std::sort(day.damaged.begin(), day.damaged.end(),
              [](const DamagedLine& a, const DamagedLine& b) { return a.line < b.line; });
    return day;
}

DaySummary summarize(const std::vector<RecordedSale>& sales) {
    DaySummary summary;
    auto add = [&summary](Money& sum, Money amount) {
        const auto next = sum.plus(amount);
        if (next)
            sum = *next;
        else
            summary.tooLarge = true;
    };
    QHash<QString, qsizetype> itemAt;
    for (const RecordedSale& recorded : sales) {
        const EndedSale& sale = recorded.sale;
        ++summary.sales;
        add(summary.gross, sale.total);
        add(summary.cash, sale.tender);
        Money prices;
        for (const EndedSale::Item& item : sale.items) {
            add(prices, item.price);
            auto at = itemAt.find(item.name);
            if (at == itemAt.end()) {
                at = itemAt.insert(item.name, qsizetype(summary.items.size()));
                summary.items.push_back({item.name, 0, Money()});
            }
            DaySummary::ItemTotal& total = summary.items[std::size_t(*at)];
            ++total.units;
            add(total.money, item.price);
        }
        const auto tax = sale.total.minus(prices);
        if (tax)
            add(summary.tax, *tax);
        else
            summary.tooLarge = true;
        for (Money coupon : sale.coupons) {
            if (coupon >= Money())
                add(summary.couponsAdded, coupon);
            else
                add(summary.couponsTakenOff, Money().minus(coupon).value_or(Money()));
        }
        const int hour = recorded.time.time().hour();
        if (hour >= 0 && hour < 24)
            ++summary.salesPerHour[std::size_t(hour)];
    }
    std::stable_sort(summary.items.begin(), summary.items.end(),
                     [](const DaySummary::ItemTotal& a, const DaySummary::ItemTotal& b) {
                         if (a.money != b.money)
                             return a.money > b.money;
                         return a.units > b.units;
                     });
    return summary;
}

} // namespace tillwick::sales

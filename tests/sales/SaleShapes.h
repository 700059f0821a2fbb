// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TestMoney.h"
#include "checkout/EndedSale.h"
#include "checkout/SaleJournal.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <functional>

namespace tillwick::test {

// Two sales unlike each other, written in turn by the kill test: every sale read back must be
// one of them, whole.
inline EndedSale saleShape(int which) {
    EndedSale sale;
    if (which % 2 == 0) {
        sale.items = {{QStringLiteral("Milk"), money("2.49")},
                      {QStringLiteral("Bread, \"sourdough\""), money("3.5")},
                      {QStringLiteral("=1+1"), money("0.99")}};
        sale.taxPercent = money("8");
        sale.total = money("7.54");
        sale.coupons = {money("-1"), money("0.25")};
        sale.tender = money("6.79");
        sale.paid = money("10");
        sale.change = money("3.21");
    } else {
        sale.items = {{QStringLiteral("Gâteau"), money("12")}};
        sale.taxPercent = money("0");
        sale.total = money("12");
        sale.tender = money("12");
    }
    return sale;
}

// Rings up saleShape(which) step by step as the register does, and ends it with New. After each
// step written, `written` hears the number of items rung up so far. False when a step failed.
inline bool ringUpShape(SaleJournal& journal, int which,
                        const std::function<void(int items)>& written = {}) {
    const EndedSale sale = saleShape(which);
    auto done = [&](bool ok, int items) {
        if (ok && written)
            written(items);
        return ok;
    };
    // 2.49, 5.99 and 6.98 at 8%: 2.69, 6.47 and 7.54.
    const char* const totals[] = {"2.69", "6.47", "7.54"};
    int items = 0;
    for (const EndedSale::Item& item : sale.items) {
        const Money total = which % 2 == 0 ? money(totals[items]) : sale.total;
        ++items;
        if (!done(journal.itemRungUp(item.name, item.price, sale.taxPercent, total), items))
            return false;
    }
    if (!sale.coupons.empty() && !done(journal.tendered(sale.taxPercent, sale.total), items))
        return false;
    for (Money coupon : sale.coupons)
        if (!done(journal.couponTaken(coupon), items))
            return false;
    if (sale.paid && !done(journal.paymentTaken(*sale.paid, *sale.change), items))
        return false;
    return journal.saleEnded(sale, SaleEnd::Completed);
}

// A fixed moment, so the day's file and the time written are known.
inline QDateTime saleTime(int hour = 10, int minute = 30) {
    return QDateTime(QDate(2026, 3, 14), QTime(hour, minute, 5), QTimeZone(3600));
}

// saleShape(0) as the earlier form of the record (11 columns, a sale written whole at its end)
// wrote it, as sale `number` at saleTime().
inline QByteArray earlierFormSale(int number) {
    const QByteArray n = QByteArray::number(number);
    const QByteArray t = "2026-03-14T10:30:05+01:00\r\n";
    return n + ",item,Milk,2.49,,,,,,," + t + n + ",item,\"Bread, \"\"sourdough\"\"\",3.5,,,,,,," +
           t + n + ",item,'=1+1,0.99,,,,,,," + t + n + ",coupon,,,,,-1,,,," + t + n +
           ",coupon,,,,,0.25,,,," + t + n + ",sale,,,8,7.54,,6.79,10,3.21," + t;
}

} // namespace tillwick::test

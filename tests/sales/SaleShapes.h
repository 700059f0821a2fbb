// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkout/EndedSale.h"

#include <QDateTime>
#include <QTimeZone>

namespace tillwick::test {

inline Money money(const char* text) {
    return *Money::fromText(QString::fromLatin1(text));
}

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

// A fixed moment, so the day's file and the time written are known.
inline QDateTime saleTime(int hour = 10, int minute = 30) {
    return QDateTime(QDate(2026, 3, 14), QTime(hour, minute, 5), QTimeZone(3600));
}

} // namespace tillwick::test

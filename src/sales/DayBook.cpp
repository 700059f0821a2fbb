// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayBook.h"

#include "SalesLog.h"

namespace tillwick::sales {

// A first shape: the commands are filled in with the record's new lines.

Money DrawerCount::total() const {
    return typedTotal.value_or(Money());
}

DayBook::DayBook(SalesLog& log)
    : log_(log) {}

QDate DayBook::openDay() const {
    return QDate::currentDate();
}

SalesDay DayBook::day() const {
    return readSalesDay(log_.pathFor(openDay()));
}

DaySummary DayBook::summary() const {
    return summarize(day().sales);
}

bool DayBook::voidSale(qint64, const QString&) {
    lastError_ = QStringLiteral("not yet");
    return false;
}

bool DayBook::setOpeningFloat(Money) {
    lastError_ = QStringLiteral("not yet");
    return false;
}

bool DayBook::payIn(Money, const QString&) {
    lastError_ = QStringLiteral("not yet");
    return false;
}

bool DayBook::payOut(Money, const QString&) {
    lastError_ = QStringLiteral("not yet");
    return false;
}

bool DayBook::closeDay(const DrawerCount&) {
    lastError_ = QStringLiteral("not yet");
    return false;
}

} // namespace tillwick::sales

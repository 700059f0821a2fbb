// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalesDay.h"
#include "money/Money.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tillwick::sales {

class SalesLog;

// The count of the drawer at the close, by note and coin in the change window's ten
// denominations (20, 10, 5, 1, 0.25, 0.10, 0.05, 0.01 ... as the change breakdown names them),
// or as a total typed by the seller.
struct DrawerCount {
    std::array<qint64, 10> pieces{}; // how many of each denomination, largest first
    std::optional<Money> typedTotal; // when the seller typed a total instead
    Money total() const;             // typedTotal, or the pieces' sum
};

// The day's books: the day still open (a day runs until the seller closes it, midnight or not),
// its sales, voids, float, pay in and pay out, and its close. Everything is written to the
// record through the sales log as new lines; nothing is ever changed or deleted.
// Each command returns false, with the reason in words in lastError(), and changes nothing
// when it cannot be done (a sale that is not there or already voided, an amount that is not
// positive, a closed day).
class DayBook {
public:
    explicit DayBook(SalesLog& log);

    // The business day the next sale belongs to, and whether it is closed.
    QDate openDay() const;
    // The day's record read back, with its summary (every figure of the drawer).
    SalesDay day() const;
    DaySummary summary() const;

    bool voidSale(qint64 number, const QString& reason);
    bool setOpeningFloat(Money amount);
    bool payIn(Money amount, const QString& reason);
    bool payOut(Money amount, const QString& reason);
    // Writes the count and closes the day: its page is written then and is final; the next sale
    // starts a new day.
    bool closeDay(const DrawerCount& count);

    QString lastError() const { return lastError_; }

private:
    SalesLog& log_;
    QString lastError_;
};

} // namespace tillwick::sales

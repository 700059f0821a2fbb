// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalesDay.h"
#include "SalesLog.h"
#include "money/Currency.h"
#include "money/Money.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tillwick::sales {

// The change window's ten denominations, largest first, in cents: 100, 50, 20, 10, 5, 1, 0.25,
// 0.10, 0.05, 0.01.
inline constexpr std::array<qint64, 10> DenominationCents{10000, 5000, 2000, 1000, 500,
                                                          100,   25,   10,   5,    1};

// The count of the drawer at the close, by note and coin of the pieces the drawer holds, or as a
// total typed by the seller.
struct DrawerCount {
    std::vector<PieceCount> pieces;  // how many of each piece, largest first
    std::optional<Money> typedTotal; // when the seller typed a total instead
    Money total() const;             // typedTotal, or the pieces' sum (0 when out of range)
    // The count as the record notes it: "20x3 1x4 0.25x2" (the denominations counted, largest
    // first), "typed" for a typed total; empty when a count is negative or the sum leaves
    // Money's range.
    QString text() const;
    std::optional<Money> sum() const; // total(), or nothing when the count cannot be summed
    // A count of the US dollar's ten pieces (the change window's), largest first.
    static DrawerCount ofUsPieces(const std::array<qint64, 10>& counts);
};

// The day's books: the open day (it runs until the seller closes it, midnight or not; see
// DayFiles.h), its sales, voids, float, pay in and pay out, and its close. Everything is written to
// the record through the sales log as new lines; nothing is ever changed or deleted. Each command
// returns false, with the reason in words in lastError(), and changes nothing when it cannot be
// done (a sale that is not there or already voided, an amount that is not positive, a closed day).
class DayBook {
public:
    explicit DayBook(SalesLog& log);

    // The day the books show: the open day; after a close, the closed day until the next line
    // opens a new one; with no day in the record yet, the day a first line would open now.
    struct Current {
        DayName name;
        bool exists = false; // its file is there
        bool open = false;   // it is the open day (or the one a first line opens)
    };
    Current current() const;
    // The record's days: their names, files and pages, and which is open.
    const DayFiles& days() const { return log_.days(); }
    // The current day's record read back, with its summary (every figure of the drawer).
    SalesDay day() const;
    // The record of a day current() gave, read back.
    SalesDay day(const Current& shown) const;
    DaySummary summary() const;

    // Each command acts on the open day (a float, pay in or pay out with no day open opens one).
    bool voidSale(qint64 number, const QString& reason);
    bool setOpeningFloat(Money amount);
    bool payIn(Money amount, const QString& reason);
    bool payOut(Money amount, const QString& reason);
    // Writes the count and closes the open day: its page is written then, from the closed day,
    // and is final; the next line opens a new day. Refused while a sale is being rung up or a
    // sale's end waits to be written, and for a day with nothing in it. When the close is written
    // but its page could not be, it returns true and pageError() says why (the page is then
    // written, final, by the next report of the day).
    bool closeDay(const DrawerCount& count);
    // The page of the day closed last by closeDay(), and why it could not be written.
    QString closedPage() const { return closedPage_; }
    QString pageError() const { return pageError_; }

    QString lastError() const { return lastError_; }

    // The longest reason taken, in characters.
    static constexpr qsizetype MaxReason = 200;

private:
    // Money put into the drawer (in) or taken out of it, with its reason.
    bool moveCash(bool in, Money amount, const QString& reason);
    bool refuse(const QString& why);
    bool reasonOk(const QString& reason);

    SalesLog& log_;
    QString lastError_;
    QString closedPage_;
    QString pageError_;
};

} // namespace tillwick::sales

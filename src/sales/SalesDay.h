// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkout/EndedSale.h"
#include "files/FileSystem.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace tillwick::sales {

// How a sale read back stands.
enum class SaleState {
    Completed,   // ended with New: it counts, its tender is cash taken
    Unfinished,  // the program ended without New: kept, not cash
    Interrupted, // found open at the next start and closed there: kept, not cash
    Open,        // no closing line yet: the sale in progress, or one not yet found at a start
    Voided,      // completed, then voided by the seller with a reason: kept, not cash
};

// A sale read back from the record.
struct RecordedSale {
    qint64 number = 0;
    QDateTime time; // when it closed; for a sale not completed, its last step
    // Its lines (rung up, less those deleted) and figures. For a completed sale they are those of
    // its closing line; for one not completed, the tax and total as they last stood, the tender
    // as the steps left it (the total until Done), and paid and change when they still stood.
    EndedSale sale;
    SaleState state = SaleState::Completed;
    // A voided sale: when it was voided, and why.
    QDateTime voidedAt;
    QString voidReason;
};

// Money put into the drawer or taken out of it during the day, outside the sales.
struct DrawerEntry {
    enum class Kind {
        Float,  // the cash in the drawer at the start; a later float replaces an earlier one
        PayIn,  // put in ("change from the bank")
        PayOut, // taken out ("ice")
    };
    Kind kind = Kind::Float;
    Money amount; // positive
    QString reason;
    QDateTime time;
};

// The close of the day: the drawer counted.
struct DayClose {
    QDateTime time;
    Money expected; // as the register worked it out at the close
    Money counted;
    QString count; // by note and coin, "20x3 1x4 0.25x2", or "typed"
};

// A line of the record that cannot be read, or that belongs to no sale it can be part of: cut
// short by a kill or a power cut, edited by hand.
struct DamagedLine {
    qsizetype line = 0; // counted from 1, the header included
    QString why;
    QString text; // as found, cut to a readable length
};

// A day's record read back: every sale, in the order of their numbers, whatever its state, and
// the lines that could not be read.
struct SalesDay {
    QString error;                   // it exists but could not be read
    std::optional<QString> currency; // ISO 4217, as its first line names it; none: US dollars
    std::vector<RecordedSale> sales;
    std::vector<DamagedLine> damaged;
    std::vector<DrawerEntry> drawer; // float, pay in and pay out, in the order written
    std::optional<DayClose> close;   // once the day is closed
};

// Reads a day's file (see SalesCsv.h) under a shared lock, so that it never sees a line half
// written. Never changes it.
SalesDay readSalesDay(const QString& path,
                      files::FileSystem& fileSystem = files::FileSystem::local());
// Reads a day's record from its bytes. Steps of a sale are folded into it whichever lines come
// between them. In the earlier form, where a sale was written whole at its end, a sale without
// its closing line was cut short: its lines are damaged; a sale of steps without one is open.
SalesDay parseSalesDay(const QByteArray& bytes);

// The figures of a day: only completed sales count; the others are counted apart.
struct DaySummary {
    struct ItemTotal {
        QString name;
        qint64 units = 0;
        Money money; // the prices, before tax
    };
    qint64 sales = 0;             // completed
    qint64 unfinished = 0;        // ended without New
    qint64 interrupted = 0;       // closed at the next start
    qint64 open = 0;              // not closed
    Money gross;                  // the totals with tax
    Money tax;                    // the tax in them: each total less its prices
    Money couponsAdded;           // the adjustments that added to a total
    Money couponsTakenOff;        // those that took off, as a positive amount
    Money cash;                   // what went into the drawer (cashTaken), whole cents
    Money rounding;               // the cash rounding of the completed sales, signed, in all
    Money card;                   // what the completed sales took by card
    Money taken;                  // cash + card
    qint64 paidShort = 0;         // completed sales paid less than their tender
    Money shortBy;                // what those sales were paid short of, in all
    std::vector<ItemTotal> items; // most money first
    std::array<qint64, 24> salesPerHour{};
    std::array<Money, 24> moneyPerHour{}; // the cash taken by the completed sales, by hour
    Money averageSale;                    // gross / sales, to the ten-thousandth; 0 when none
    bool tooLarge = false;                // a sum left Money's range; its figure is not whole

    // The drawer. Voided sales are left out of every figure above and counted here.
    qint64 voided = 0;
    Money voidedTender; // the cash the voided sales had taken
    Money openingFloat; // the cash in the drawer at the start
    Money paidIn;       // put into the drawer during the day
    Money paidOut;      // taken out of it, as a positive amount
    // float + cash taken + paid in - paid out
    Money expected;
    // Once the day is closed: the cash counted, and counted - expected (over when positive,
    // short when negative).
    std::optional<Money> counted;
    std::optional<Money> overShort;
};

// The cash a completed sale put into the drawer, in whole cents: its final tender with its cash
// rounding, to the cent, or, when the change was computed for an amount paid short of that,
// what was paid.
Money cashTaken(const EndedSale& sale);
// What a sale was paid short of its tender (to the cent); nothing when it was not.
std::optional<Money> paidShortBy(const EndedSale& sale);

// The figures of the sales alone: the drawer's figures count as if there were no float, pay in
// or pay out (expected = cash taken), and the day as not closed.
DaySummary summarize(const std::vector<RecordedSale>& sales);
// Puts items in the pages' order: most money first, then most units; ties keep their order.
void sortLargestFirst(std::vector<DaySummary::ItemTotal>& items);
// The figures of a day, its drawer included.
DaySummary summarize(const SalesDay& day);

} // namespace tillwick::sales

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkout/EndedSale.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

namespace tillwick::sales {

// A sale read back from the record.
struct RecordedSale {
    qint64 number = 0;
    QDateTime time;
    EndedSale sale;
};

// A line of the record that is not part of a whole sale: cut short by a kill, edited by hand.
struct DamagedLine {
    qsizetype line = 0; // counted from 1, the header included
    QString why;
    QString text; // as found, cut to a readable length
};

// A day's record read back: every whole sale, and the lines that are not.
struct SalesDay {
    QString error; // it exists but could not be read
    std::vector<RecordedSale> sales;
    std::vector<DamagedLine> damaged;
};

// Reads a day's file (see SalesCsv.h). Never changes it.
SalesDay readSalesDay(const QString& path);
// Reads a day's record from its bytes.
SalesDay parseSalesDay(const QByteArray& bytes);

// The figures of a day.
struct DaySummary {
    struct ItemTotal {
        QString name;
        qint64 units = 0;
        Money money; // the prices, before tax
    };
    qint64 sales = 0;
    Money gross;                  // the totals with tax
    Money tax;                    // the tax in them: each total less its prices
    Money couponsAdded;           // the adjustments that added to a total
    Money couponsTakenOff;        // those that took off, as a positive amount
    Money cash;                   // the final tenders
    std::vector<ItemTotal> items; // most money first
    std::array<qint64, 24> salesPerHour{};
    bool tooLarge = false; // a sum left Money's range; its figure is not whole
};

DaySummary summarize(const std::vector<RecordedSale>& sales);

} // namespace tillwick::sales

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkout/EndedSale.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace tillwick::sales {

// The lines of the sales record: CSV (RFC 4180: CRLF line ends, fields with a comma, a quote or
// blanks at an end in double quotes, quotes doubled), UTF-8, one file a day. Every line has
// these columns:
//
//   sale,kind,name,price,tax,total,coupon,tender,paid,change,time
//
// A sale is a block of lines with its number: one "item" line per purchase line (name, price),
// one "coupon" line per adjustment (coupon, signed), then one "sale" line that closes it (tax
// percentage, total with tax, tender, and paid and change, empty when no change was computed).
// Every line ends with the time of the sale, local with its offset from UTC
// (2026-12-13T14:05:09+01:00), whose fixed form shows a line cut short by a kill.
//
// A name a spreadsheet would take for a formula (beginning with = + - @, a tab or a carriage
// return) or beginning with an apostrophe is written with one apostrophe in front, which
// readers drop. A line break in a name is written as a blank: a line of the record holds one
// line of the file.
inline constexpr char HeaderLine[] =
    "sale,kind,name,price,tax,total,coupon,tender,paid,change,time";
inline constexpr int ColumnCount = 11;

// The time of a sale as the record writes it.
QString timeText(const QDateTime& at);
// A time as written, or an invalid QDateTime. Only the exact form is taken.
QDateTime readTime(QStringView text);

// The file of a day's sales: "sales-2026-12-13.csv".
QString dayFileName(QDate day);

// The lines of one sale, each ending in CRLF, ready to append in one piece.
QByteArray saleBlock(const EndedSale& sale, qint64 number, const QDateTime& at);

// One line of the record read back.
struct RecordLine {
    enum class Kind { Item, Coupon, Sale };
    qint64 sale = 0;
    Kind kind = Kind::Item;
    QString name;                      // item
    Money amount;                      // item: price; coupon: the adjustment; sale: the total
    Money taxPercent;                  // sale
    Money tender;                      // sale
    std::optional<Money> paid, change; // sale
    QDateTime time;
};

// Reads one line (without its line end). Returns false, with the reason in `why`, for a line
// that is not a whole line of the record.
bool readLine(QByteArrayView line, RecordLine& into, QString& why);

} // namespace tillwick::sales

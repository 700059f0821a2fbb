// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkout/EndedSale.h"
#include "money/Money.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace tillwick::sales {

// The lines of the sales record: CSV (RFC 4180: CRLF line ends, fields with a comma, a quote or
// blanks at an end in double quotes, quotes doubled), UTF-8, one file a day with a header row:
//
//   sale,kind,name,price,tax,total,coupon,tender,paid,change,time,note
//
// The record is a journal: each step of a sale is a line of its own, written as it happens, with
// the sale's number in the day and the step's own time (local, with its offset from UTC:
// 2026-12-13T14:05:09+01:00; the fixed form shows a line cut short). The kinds, and the columns
// each fills:
//
//   item       name, price, tax, total   a purchase line rung up; tax and total as they stand
//                                        after it (the running total with tax, before coupons)
//   delete     name, price, tax, total   a purchase line taken out again, and the total after
//   tender     tax, total                the tender set afresh from the total (Done): coupons
//                                        before it no longer stand
//   coupon     coupon                    an adjustment to the tender, signed
//   paid       paid, change              the change computed for an amount paid
//   sale       tax, total, tender,       closes a sale ended with New: it counts, and its tender
//              paid, change, coupon      is cash taken (paid and change empty when none stands);
//                                        where cash totals are rounded, the coupon column holds
//                                        the rounding, signed: the cash due is tender + rounding
//                                        (empty when the tender needed none); the note says how
//                                        the tender was paid: empty in cash, "card" all by card,
//                                        "card 5.00" that much by card and the rest in cash
//   unfinished tax, total                closes a sale the program ended without New
//   interrupted tax, total               closes a sale found open at the next start
//
// The drawer's lines, for the day as a whole (which day: see DayFiles.h):
//
//   void       tender, note              a completed sale voided: its number, MINUS its tender,
//                                        and the reason in the note
//   float      total                     the cash in the drawer at the start (the last stands)
//   payin      total, note               money put into the drawer, and why
//   payout     total, note               money taken out of it, and why
//   close      price, total, note        the day closed: the cash expected in the drawer, the
//                                        cash counted, and the count ("20x3 1x4 0.25x2", or
//                                        "typed" for a total typed in)
//   currency   name                      the currency of the day's amounts (ISO 4217: "EUR"):
//                                        the first line after the header. A day without one
//                                        is in US dollars.
//
// float, payin, payout, close and currency lines carry the sale number 0.
//
// Only `sale` and `void` lines fill the tender column, with the exact tender; the cash a sale put
// into the drawer is read from it (see cashTaken() in SalesDay.h). `note` is
// free text.
//
// Names and notes are written so that no spreadsheet takes any part of them for a formula,
// whichever character it splits the line on: '%', '=', '+', '-', '@' and the control characters
// are written as %XX of their UTF-8 bytes (%25, %3D, %2B, %2D, %40, %09...), read back exactly.
//
// Files of the earlier form, with 11 columns (no note) and only item, coupon and sale lines, each
// sale written whole at its end, still read: there, a name beginning with an apostrophe, '=',
// '+', '-', '@' or a tab has one apostrophe in front, which readers drop. A file with that header
// takes lines of the 12-column form after its own; each line is read by its number of fields.
inline constexpr char HeaderLine[] =
    "sale,kind,name,price,tax,total,coupon,tender,paid,change,time,note";
inline constexpr char OldHeaderLine[] =
    "sale,kind,name,price,tax,total,coupon,tender,paid,change,time";
inline constexpr int ColumnCount = 12;
inline constexpr int OldColumnCount = 11;

// A time as the record writes it, read into its parts: a reader that keeps few of the times it
// reads makes a QDateTime only of those.
struct RecordTime {
    QDate date; // invalid for no time
    int hour = 0, minute = 0, second = 0;
    int offset = 0; // seconds ahead of UTC
    QDateTime dateTime() const;
};

// The time of a step as the record writes it.
QString timeText(const QDateTime& at);
// A time as written, or an invalid QDateTime. Only the exact form is taken.
QDateTime readTime(QStringView text);

// A name or note as the record writes it (see above), and back; nothing for a text that is not
// one the writer makes (a '%' without two hex digits, bytes that are not UTF-8).
QString escapedText(const QString& text);
std::optional<QString> unescapedText(QStringView written);

// One line of the record.
struct RecordLine {
    enum class Kind {
        Item,
        Delete,
        Tender,
        Coupon,
        Paid,
        Sale,
        Unfinished,
        Interrupted,
        Void,
        Float,
        PayIn,
        PayOut,
        Close,
        Currency
    };
    qint64 sale = 0;
    Kind kind = Kind::Item;
    QString name;                           // item, delete; currency: its ISO code
    Money price;                            // item, delete; close: the cash expected
    std::optional<Money> taxPercent, total; // item, delete, tender, and the closing lines;
                                            // float, payin, payout, close: the amount (no tax)
    Money coupon;                           // coupon; sale: the cash rounding
    std::optional<Money> tender;            // sale, void
    std::optional<Money> paid, change;      // paid, sale
    QDateTime time;
    QString note;
    bool earlierForm = false; // read from an 11-column line

    // Whether it closes its sale.
    bool closes() const {
        return kind == Kind::Sale || kind == Kind::Unfinished || kind == Kind::Interrupted;
    }
    // Whether it is a line of the drawer rather than a step of a sale.
    bool ofTheDrawer() const { return kind >= Kind::Void; }
};

// How a sale's tender was paid, as its `sale` line's note says it ("", "card", "card 5.00"), and
// back. A note that is none of these reads as cash (the earlier record had no such note).
QString paymentNote(const EndedSale& sale);
void readPaymentNote(QStringView note, EndedSale& sale);

// The line in the 12-column form, ending in CRLF.
QByteArray lineText(const RecordLine& line);

// Reads one line (without its line end), of either form. Returns false, with the reason in
// `why`, for a line that is not a whole line of the record. With `timeAsWritten`, the line's time
// goes there, and `into.time` is left empty.
bool readLine(QByteArrayView line, RecordLine& into, QString& why,
              RecordTime* timeAsWritten = nullptr);

} // namespace tillwick::sales

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DayFiles.h"
#include "SalesDay.h"
#include "files/FileSystem.h"
#include "money/MoneyFormat.h"

#include <QDate>
#include <QString>

namespace tillwick::sales {

// An amount as the pages show it, with at least two decimals: "$&nbsp;12.50", "$&nbsp;1.0692".
QString pageAmount(Money value);

// The currency (ISO 4217) the pages written on this thread show their amounts in, for as long as
// it lives, in the form the seller's locale writes it; US dollars ("$&nbsp;4.31") without one.
class PageCurrency {
public:
    explicit PageCurrency(const QString& isoCode);
    ~PageCurrency();
    PageCurrency(const PageCurrency&) = delete;
    PageCurrency& operator=(const PageCurrency&) = delete;

private:
    MoneyFormat format_;
    const MoneyFormat* outer_;
};
// The language the pages are written in, as <html lang> names it ("en", "de"): the register's.
QString pageLanguage();
// A day's date written out in the pages' language: "Monday 2 March 2026", "Montag, 2. März 2026".
QString pageDate(QDate date);

// The rows of a page's items table: name, units, money before tax.
QString itemRows(const std::vector<DaySummary::ItemTotal>& items);

// The day's takings as a page of HTML with no scripts and nothing fetched: of the sales completed
// with New, their number, the gross takings with the tax in them, the coupons, the cash taken,
// each item's units and money (most money first) and the sales per hour as an inline SVG bar
// chart; then, apart, the sales not counted (unfinished, interrupted, still open) with their
// items and last total; and at the foot the lines of the record that are damaged. With them: the
// average sale, the money of each hour beside its count, the drawer (float, pay in and out, the
// cash expected and, once closed, counted, over or short), the voided sales apart, and, for a
// closed day, that the page is final. A print style sheet keeps a typical day on one sheet. Names
// show exactly as they are, blanks kept. `recordPath` is named on the page.
QString dayReportHtml(const DayName& day, const SalesDay& record, const QString& recordPath);

struct WrittenReport {
    QString path;       // where the page is
    QString error;      // why it could not be written; empty when it was
    bool kept = false;  // the day is closed and its final page was there: it was not written again
    bool noDay = false; // the record holds no such day: no page was written (`error` says so)
    bool final = false; // the page is the closed day's final page
};
// Reads the day's record and writes its page beside it, replacing the page safely
// (files::AtomicFile). The record is only read. The page of a closed day is final: written from
// the closed day (whatever pages were written of it before the close) and marked final, then
// kept as it is (`kept`). A day the record does not hold gets no page (`noDay`).
WrittenReport writeDayPage(const DayFiles& days, const DayName& day);
// The page of a date: the page of its day; when more than one day trades on the date, a page
// of the date with a row a day, each linked to its own page (written too). A date the record
// holds no day of gets no page (`noDay`).
WrittenReport writeDatePage(const DayFiles& days, QDate date);

} // namespace tillwick::sales

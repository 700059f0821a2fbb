// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalesDay.h"
#include "files/FileSystem.h"

#include <QDate>
#include <QString>

namespace tillwick::sales {

// An amount as the pages show it, with at least two decimals: "$&nbsp;12.50", "$&nbsp;1.0692".
QString pageAmount(Money value);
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
QString dayReportHtml(QDate day, const SalesDay& record, const QString& recordPath);

// The name of the page of a day: "takings-2026-12-13.html", "takings-2026-12-13-2.html" for the
// second day opened on a date.
QString reportFileName(QDate day, int part = 1);
// The page beside a day file: sales-2026-12-13-2.csv → takings-2026-12-13-2.html.
QString pagePathFor(const QString& recordPath);

struct WrittenReport {
    QString path;      // where the page is
    QString error;     // why it could not be written; empty when it was
    bool kept = false; // the day is closed and its page was there: it was not written again
};
// Reads the day's record in `folder` and writes its page beside it, replacing the page safely
// (files::AtomicFile). The record is only read. The page of a closed day is final: once written
// it is kept as it is (`kept`).
WrittenReport writeDayReport(const QString& folder, QDate day,
                             files::FileSystem& fileSystem = files::FileSystem::local());
// The same for a day file by its path (a date's later parts: sales-2026-12-13-2.csv).
WrittenReport writeDayPage(const QString& recordPath,
                           files::FileSystem& fileSystem = files::FileSystem::local());

} // namespace tillwick::sales

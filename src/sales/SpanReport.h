// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DayReport.h"
#include "SalesDay.h"
#include "files/FileSystem.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tillwick::sales {

// The days of a span of dates as the record holds them, with their figures and the span's
// totals. A day is a file of the record (see DayFiles.h). Days without a file are not listed.
struct SpanSummary {
    struct Day {
        QDate date;       // the date the day trades on, from its file's name
        int part = 1;     // 1 for the date's first day, 2 for the one opened after its close...
        QString fileName; // "sales-2026-03-14.csv"
        QString error;    // the file could not be read: no figures
        qint64 damaged = 0;
        DaySummary figures;
        QString currency = QStringLiteral("USD"); // of the day's amounts
    };
    // The sums of the days in one currency.
    struct Totals {
        QString currency;
        qint64 sales = 0, voided = 0, notCounted = 0, closedDays = 0;
        Money gross, tax, cash, overShort;
        std::vector<DaySummary::ItemTotal> items; // most money first
    };
    QDate from, to;
    QString error;         // the record's folder could not be listed: no days
    std::vector<Day> days; // by date, then part

    // Amounts of two currencies are never added: the sums of each currency, in the order the
    // days first name them. The figures below are those of the one currency when the days share
    // one, and stay zero when they do not.
    std::vector<Totals> byCurrency;
    // Summed over the days.
    qint64 sales = 0, voided = 0, notCounted = 0; // notCounted: unfinished, interrupted, open
    qint64 closedDays = 0;
    Money gross, tax, cash;
    Money overShort;                          // summed over the closed days
    std::vector<DaySummary::ItemTotal> items; // most money first
    bool tooLarge = false;                    // a sum left Money's range
    bool linkDays = false;                    // the page links each day to its own page
};

// The name of a span's page: "takings-2026-01-01..2026-12-31.html".
QString spanReportFileName(QDate from, QDate to);

// Reads every day of `from`..`to` (from <= to) in the record's `folder` and sums it. The files
// are only read.
SpanSummary summarizeSpan(const QString& folder, QDate from, QDate to,
                          files::FileSystem& fileSystem = files::FileSystem::local());

// The span's page of HTML, no scripts and nothing fetched, made to print on A4 or Letter: a row
// per day (sales, gross, tax, cash taken, over or short), the totals, and the items sold over
// the span. `folder` is named on the page.
QString spanReportHtml(const SpanSummary& span, const QString& folder);

// Reads the span in `folder` and writes its page beside the days' files (files::AtomicFile).
WrittenReport writeSpanReport(const QString& folder, QDate from, QDate to,
                              files::FileSystem& fileSystem = files::FileSystem::local());
// The same for the record's days; with `linkDays` each day's row links to its own page.
WrittenReport writeSpanReport(const DayFiles& days, QDate from, QDate to, bool linkDays = false);

} // namespace tillwick::sales

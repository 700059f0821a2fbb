// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalesDay.h"
#include "files/FileSystem.h"

#include <QDate>
#include <QString>

namespace tillwick::sales {

// The day's takings as a page of HTML with no scripts and nothing fetched: of the sales completed
// with New, their number, the gross takings with the tax in them, the coupons, the cash taken,
// each item's units and money (most money first) and the sales per hour as an inline SVG bar
// chart; then, apart, the sales not counted (unfinished, interrupted, still open) with their
// items and last total; and at the foot the lines of the record that are damaged. Names show
// exactly as they are, blanks kept. `recordPath` is named on the page.
QString dayReportHtml(QDate day, const SalesDay& record, const QString& recordPath);

// The name of the page of a day: "takings-2026-12-13.html".
QString reportFileName(QDate day);

struct WrittenReport {
    QString path;  // where the page is
    QString error; // why it could not be written; empty when it was
};
// Reads the day's record in `folder` and writes its page beside it, replacing the page safely
// (files::AtomicFile). The record is only read.
WrittenReport writeDayReport(const QString& folder, QDate day,
                             files::FileSystem& fileSystem = files::FileSystem::local());

} // namespace tillwick::sales

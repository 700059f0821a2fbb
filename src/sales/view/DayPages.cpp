// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DayPages.h"

#include "sales/SpanReport.h"

namespace tillwick::sales {

WrittenReport writePage(const DayFiles& days, const DayName& shown, QDate from, QDate to) {
    if (from != to)
        return writeSpanReport(days, from, to);
    // With a single date, the shown day's own page is written only when that day trades on the
    // date; otherwise the page of the date is written.
    if (shown.date == from)
        return writeDayPage(days, shown);
    return writeDatePage(days, from);
}

} // namespace tillwick::sales

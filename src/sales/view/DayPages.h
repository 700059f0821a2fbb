// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sales/DayReport.h"

#include <QDate>

namespace tillwick::sales {

// Writes the page the day window asks for: from `from` to `to` the page of the span, as
// `tillwick --report FROM..TO` writes it; for one date, the page of the day the window shows
// when it trades on that date, else the page of the date.
WrittenReport writePage(const DayFiles& days, const DayName& shown, QDate from, QDate to);

} // namespace tillwick::sales

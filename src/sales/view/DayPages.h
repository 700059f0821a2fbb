// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sales/DayReport.h"

#include <QDate>
#include <QString>

namespace tillwick::sales {

// Writes the page of the days from `from` to `to` in the record's `folder`: a day's page when
// they are the same day, else the page of the span.
WrittenReport writePage(const QString& folder, QDate from, QDate to);

} // namespace tillwick::sales

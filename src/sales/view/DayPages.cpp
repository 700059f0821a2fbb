// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DayPages.h"

#include <QDir>

namespace tillwick::sales {

namespace {

// The page of a span of days.
WrittenReport writeSpanPage(const QString& folder, QDate from, QDate to) {
    WrittenReport written;
    written.path =
        QDir(folder).filePath(QStringLiteral("takings-%1..%2.html")
                                  .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
    written.error = QStringLiteral("pages over more than one day are not written yet");
    return written;
}

} // namespace

WrittenReport writePage(const QString& folder, QDate from, QDate to) {
    if (from == to)
        return writeDayReport(folder, from);
    return writeSpanPage(folder, from, to);
}

} // namespace tillwick::sales

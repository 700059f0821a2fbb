// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checkout/EndedSale.h"
#include "files/FileSystem.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <sys/types.h>

namespace tillwick {
class Interaction;
}

namespace tillwick::sales {

// The sales record: one CSV file a day in the data folder (see SalesCsv.h for its lines).
//
// A sale is appended as one block of whole lines and flushed to disk before append() returns.
// Each append locks the file, looks only at its end (the number of the last sale, and whether a
// kill left a line cut short, which then gets a line end of its own so the new block starts on a
// line of its own), writes and flushes: the cost does not grow with the file. A block that could
// not be written whole is cut off again, so the file keeps every sale recorded before.
class SalesLog {
public:
    explicit SalesLog(QString folder, files::FileSystem& fileSystem = files::FileSystem::local());

    struct Appended {
        qint64 number = 0; // the sale's number in its day; 0 when it was not recorded
        QString error;     // why not, in words for the person at the register
        bool ok() const { return number > 0; }
    };
    // Appends `sale`, ended at `at`, to the file of at's day.
    Appended append(const EndedSale& sale, const QDateTime& at);

    // Appends `sale` as ended now; when it cannot, tells the person so in one message.
    void record(const EndedSale& sale, Interaction& interaction);

    QString pathFor(QDate day) const;

private:
    QString folder_;
    files::FileSystem& fileSystem_;
};

} // namespace tillwick::sales

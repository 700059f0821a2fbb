// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SalesCsv.h"
#include "checkout/EndedSale.h"
#include "checkout/SaleJournal.h"
#include "files/FileSystem.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>

namespace tillwick::sales {

// The sales record: one CSV file a day (see SalesCsv.h for its lines) in a folder of its own,
// `records` in the data folder, away from the inventory files.
//
// The sale in progress is written step by step. Its first step opens the file of its day (kept
// open until the sale ends), locks it, looks only at its end (the number of the last sale, and
// whether a kill left a line cut short, which then gets a line end of its own) and writes its
// line; each later step is one write of one whole line under the lock, not flushed; the sale's
// end writes its closing line and flushes the file to disk (and the folder with a new file). The
// cost of a step does not grow with the file. A line that could not be written whole is cut off
// again, so the file keeps every line written before.
//
// The business day: a day runs from its first line until the seller closes it, midnight or not.
// The day still open is the newest day file without a `close` line, when it opened today or
// yesterday (a sale after midnight belongs to it); otherwise a new day opens today, in today's
// file, or, when that is taken by a day closed already, in the next free part of the date
// ("sales-2026-12-13-2.csv").
class SalesLog final : public SaleJournal {
public:
    explicit SalesLog(QString folder, files::FileSystem& fileSystem = files::FileSystem::local());
    ~SalesLog() override;
    SalesLog(const SalesLog&) = delete;
    SalesLog& operator=(const SalesLog&) = delete;

    // The folder of the record in a data folder: "<data>/records".
    static QString folderIn(const QString& dataFolder);

    // The clock each step is written with; the system's by default.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    bool itemRungUp(const QString& name, Money price, Money taxPercent, Money total) override;
    bool itemDeleted(const QString& name, Money price, Money taxPercent, Money total) override;
    bool tendered(Money taxPercent, Money total) override;
    bool couponTaken(Money signedAmount) override;
    bool paymentTaken(Money paid, Money change) override;
    // When none of the sale's steps could be written, writes them all first. A sale ended again,
    // with no step since, is not written again.
    bool saleEnded(const EndedSale& sale, SaleEnd end) override;
    void flush() override;
    // The file and the system's reason: "the sales record /…/sales-2026-03-14.csv could not be
    // written: No space left on device".
    QString lastError() const override { return lastError_; }

    // The number in its day of the sale being written; 0 when none is.
    qint64 openSale() const { return number_; }

    struct Appended {
        qint64 number = 0; // the sale's number in its day; 0 when it was not recorded
        QString error;     // why not, in words for the person at the register
        bool ok() const { return number > 0; }
    };
    // Writes a whole sale at once, every step timed `at`, in the file of at's date (its newest
    // part not closed, or a new part when every part is closed): its items with
    // their running totals, the tender when it has coupons or a payment, its coupons, the payment,
    // and its closing line. For importing sales and for tests; refused while a sale is open.
    Appended append(const EndedSale& sale, const QDateTime& at, SaleEnd end = SaleEnd::Completed);

    // At the register's start (it alone holds the data folder): moves the record's files written
    // beside the inventory files by earlier versions (sales-….csv, takings-….html directly in
    // `dataFolder`) into this log's folder. A file whose name is taken there already stays where
    // it is. Returns the problems in words, empty when there were none.
    QStringList moveEarlierFiles(const QString& dataFolder);
    // At the register's start: closes each sale left open in the newest day files (the program
    // was killed, or the power cut, while it was rung up) with an `interrupted` line. Returns the
    // number of sales closed, or -1 with lastError() set.
    qint64 closeInterrupted();

    QString folder() const { return folder_; }
    QString pathFor(QDate day, int part = 1) const;

    // A day of the record: its file, when it opened, and whether it is closed.
    struct Day {
        QDate date;
        int part = 1;
        QString path;
        bool exists = false;
        bool closed = false;
    };
    // The day the record is writing now: that of the sale being written, else the business day
    // at the clock's time (see above); it may not exist yet.
    Day openDay() const;
    // The days in the record, newest first (whether each is closed is not looked at), or an
    // empty list with the problem in `error`.
    std::vector<Day> days(QString* error = nullptr) const;

    // Writes one line of the drawer (void, float, payin, payout, close) at the clock's time in
    // the open day's file, and flushes it to disk. False, with lastError(), when it could not be
    // written whole; the file then ends as it did.
    bool writeDrawerLine(RecordLine line);

private:
    bool step(RecordLine line, const QDateTime& at);
    bool openSale(RecordLine& line);
    bool writeLine(const QByteArray& text);
    // A day file opened for appending, locked, and looked at its end.
    struct Opened;
    bool openAndLock(const QString& path, Opened& opened);
    // Appends a line (with the header to a file that has none): on failure the file ends as it
    // did and is closed.
    bool appendLocked(const QString& path, const Opened& opened, const QByteArray& line);
    bool endSale(const EndedSale& sale, SaleEnd end, const QDateTime& at);
    void closeFile();
    bool failed(const QString& path, int error);
    QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }
    Day businessDay(const QDateTime& at) const;
    Day dayOfDate(QDate date) const;
    bool isClosed(const QString& path) const;

    QString folder_;
    files::FileSystem& fileSystem_;
    std::function<QDateTime()> clock_;
    QString lastError_;

    // The sale being written.
    int fd_ = -1;
    QString path_;
    qint64 number_ = 0;
    bool created_ = false;   // its file is new: the folder is flushed at its end
    qint64 ended_ = 0;       // the number of the sale that ended last, when it was recorded whole
    bool unwritten_ = false; // a step could not be written, and the sale is not open in the record

    // How far a day file was read for its `close` line: only what was added since is read again.
    struct CloseScan {
        QString path;
        qint64 read = 0; // up to the end of its last whole line
        bool closed = false;
    };
    mutable CloseScan closeScan_;
    QDate appendingDate_; // append(): the date whose file the sale goes in
};

} // namespace tillwick::sales

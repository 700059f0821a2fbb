// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DayFiles.h"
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
// Which day a line goes in is the record's days' rule (see DayFiles.h): the open day, or a new
// day when none is open. A day that the drawer alone opened (a float entered the evening before)
// is named again by the date of its first sale, when that comes on a later date.
//
// A sale's end that cannot be written (a full disk at New) stays pending: it is written before
// the record's next line, and until it is, every later line fails with the reason.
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
    QDateTime now() const { return clock_ ? clock_() : QDateTime::currentDateTime(); }

    // The currency each new day is named in (ISO 4217: "EUR"), in its first line; none named
    // until set (a day without one reads as US dollars).
    void setCurrency(const QString& code) { currency_ = code; }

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
    // The number of a sale whose end is not written yet; 0 when none is pending.
    qint64 pendingEnd() const { return pendingEnd_ ? pendingEnd_->sale : 0; }
    // Called after each line that changes the day's figures: a sale's end, a line of the drawer,
    // the sales closed as interrupted at a start.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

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

    QString folder() const { return days_.folder(); }
    // The record's days: their files, the open day, whether each is closed.
    const DayFiles& days() const { return days_; }
    // The day of the sale being written, if one is.
    std::optional<DayName> writingDay() const;

    // Writes one line of the drawer (void, float, payin, payout, close) at the clock's time in
    // the open day's file (a new day's when none is open), and flushes it to disk. A sale's end
    // still pending is written first. False, with lastError(), when it could not be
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
    // The lines that put right what the record holds of the open sale against how it ended: a
    // step that could not be written. None when the record holds it as it is.
    std::vector<RecordLine> linesToPutRight(const EndedSale& sale) const;
    void closeFile();
    bool failed(const QString& path, int error);
    // A day the drawer alone opened takes the date of its first sale: its file is renamed.
    // False when it keeps its first name.
    bool renameDay(const DayName& from, const DayName& to);
    bool writePendingEnd();
    void changed() const {
        if (onChange_)
            onChange_();
    }

    DayFiles days_;
    files::FileSystem& fileSystem_;
    std::function<QDateTime()> clock_;
    QString currency_;
    QString lastError_;

    // The sale being written.
    int fd_ = -1;
    QString path_;
    qint64 number_ = 0;
    bool created_ = false;   // its file is new: the folder is flushed at its end
    qint64 ended_ = 0;       // the number of the sale that ended last, when it was recorded whole
    bool unwritten_ = false; // a step could not be written, and the sale is not open in the record

    // The open sale as its written steps stand, read as a reader folds them.
    struct Written {
        std::vector<EndedSale::Item> items;
        std::vector<Money> coupons;
        std::optional<Money> paid, change;
    };
    Written written_;
    void noteWritten(const RecordLine& line);
    // The end of a sale that could not be written (its closing line, and the lines putting it
    // right before it), with the file it belongs to.
    struct PendingEnd {
        QString path;
        qint64 sale = 0;
        std::vector<RecordLine> lines;
    };
    std::optional<PendingEnd> pendingEnd_;
    std::function<void()> onChange_;
    QDate appendingDate_; // append(): the date whose file the sale goes in
};

} // namespace tillwick::sales

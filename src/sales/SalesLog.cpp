// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesLog.h"

#include "SalesDay.h"
#include "checkout/CashRounding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unordered_set>

namespace tillwick::sales {

namespace {

constexpr qint64 TailChunk = 4 * 1024;
// The newest day files looked at for a sale left open: the sale in progress was in the newest,
// unless the clock went back a day.
constexpr int DaysLookedAt = 2;
// A day file larger than this is not read at the start.
constexpr off_t MaxRecord = off_t(1) << 30;

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool lock(files::FileSystem& fileSystem, int fd, int operation) {
    while (fileSystem.lockFile(fd, operation) < 0)
        if (errno != EINTR)
            return false;
    return true;
}

void unlock(files::FileSystem& fileSystem, int fd) {
    const int error = errno;
    fileSystem.lockFile(fd, LOCK_UN);
    errno = error;
}

// What the end of the file says: whether it ends in a line end, whether it holds a whole line
// at all, and the highest sale number of its last lines.
struct Tail {
    bool endsInLineEnd = true;
    bool holdsAWholeLine = true;
    qint64 lastSale = 0;
};

// Looks at the last 4 KiB, and further back only when no line there reads as a line of the
// record (a damaged end, or one very long line). A sale closed as interrupted at a start may be
// closed after a later one: the highest number of the lines looked at is taken.
bool readTail(files::FileSystem& fileSystem, int fd, qint64 size, Tail& tail) {
    tail = Tail();
    if (size == 0)
        return true;
    qint64 chunk = std::min(size, TailChunk);
    while (true) {
        QByteArray bytes(chunk, Qt::Uninitialized);
        if (!files::readFullyAt(fileSystem, fd, bytes.data(), size_t(chunk), off_t(size - chunk)))
            return false;
        tail.endsInLineEnd = bytes.endsWith('\n');
        const bool fromStart = chunk == size;
        if (fromStart && !bytes.contains('\n')) {
            tail.holdsAWholeLine = false;
            return true;
        }
        // Lines from the end; the first one is whole only when the chunk starts the file.
        qsizetype end = bytes.size();
        if (bytes.endsWith('\n'))
            --end;
        while (end >= 0) {
            const qsizetype start = end > 0 ? bytes.lastIndexOf('\n', end - 1) + 1 : 0;
            if (start == 0 && !fromStart)
                break;
            QByteArrayView line(bytes.constData() + start, end - start);
            if (line.endsWith('\r'))
                line.chop(1);
            RecordLine read;
            QString why;
            if (readLine(line, read, why) && !read.ofTheDrawer())
                tail.lastSale = std::max(tail.lastSale, read.sale);
            if (start == 0)
                break;
            end = start - 1;
        }
        if (fromStart || tail.lastSale > 0)
            return true;
        chunk = std::min(size, chunk * 16);
    }
}

// Whether a sale in the record has no closing line, from the first two fields of each step line
// and a reading of each closing line: the whole reading is needed only then (after a kill or a
// power cut).
bool holdsAnOpenSale(const QByteArray& bytes) {
    std::unordered_set<qint64> open;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line(bytes.constData() + start, end - start);
        start = end + 1;
        const qsizetype comma = line.indexOf(',');
        bool ok = false;
        const qint64 number = comma > 0 ? line.first(comma).toLongLong(&ok) : 0;
        if (!ok)
            continue;
        const QByteArrayView kind = line.sliced(comma + 1).first(
            std::max<qsizetype>(0, line.sliced(comma + 1).indexOf(',')));
        // The drawer's lines belong to no open sale.
        if (kind == "void" || kind == "float" || kind == "payin" || kind == "payout" ||
            kind == "close")
            continue;
        // A closing line counts only when it reads whole: one cut short leaves its sale open.
        RecordLine closing;
        QString why;
        if ((kind == "sale" || kind == "unfinished" || kind == "interrupted") &&
            readLine(line.endsWith('\r') ? line.chopped(1) : line, closing, why))
            open.erase(number);
        else
            open.insert(number);
    }
    return !open.empty();
}

} // namespace

struct SalesLog::Opened {
    int fd = -1;
    bool created = true;
    qint64 size = 0;
    Tail tail;
};

SalesLog::SalesLog(QString folder, files::FileSystem& fileSystem)
    : days_(std::move(folder), fileSystem)
    , fileSystem_(fileSystem) {}

SalesLog::~SalesLog() {
    // A sale still open stays open in the record, and is closed as interrupted at the next start.
    if (fd_ >= 0)
        fileSystem_.syncFile(fd_);
    closeFile();
}

QString SalesLog::folderIn(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("records"));
}

std::optional<DayName> SalesLog::writingDay() const {
    if (fd_ < 0)
        return std::nullopt;
    return DayFiles::readRecordFileName(QFileInfo(path_).fileName());
}

bool SalesLog::renameDay(const DayName& from, const DayName& to) {
    const QByteArray fromName = QFile::encodeName(days_.recordPath(from));
    const QByteArray toName = QFile::encodeName(days_.recordPath(to));
    struct stat status {};
    // Never over another day; a rename that fails leaves the day under its first name.
    if (fileSystem_.statLink(toName.constData(), &status) == 0 || errno != ENOENT ||
        fileSystem_.renameFile(fromName.constData(), toName.constData()) < 0)
        return false;
    // A page of the day under its old name (an open day's, so never final) is a page of a day
    // that is no longer there.
    fileSystem_.removeFile(QFile::encodeName(days_.pagePath(from)).constData());
    files::syncFolder(fileSystem_, QFile::encodeName(folder()).constData());
    return true;
}

bool SalesLog::failed(const QString& path, int error) {
    lastError_ = QCoreApplication::translate("tillwick::sales::SalesLog",
                                             "the sales record %1 could not be written: %2")
                     .arg(native(path), qt_error_string(error));
    return false;
}

void SalesLog::closeFile() {
    if (fd_ >= 0)
        fileSystem_.closeFile(fd_);
    fd_ = -1;
    path_.clear();
    number_ = 0;
    created_ = false;
}

bool SalesLog::itemRungUp(const QString& name, Money price, Money taxPercent, Money total) {
    RecordLine line;
    line.kind = RecordLine::Kind::Item;
    line.name = name;
    line.price = price;
    line.taxPercent = taxPercent;
    line.total = total;
    return step(line, now());
}

bool SalesLog::itemDeleted(const QString& name, Money price, Money taxPercent, Money total) {
    RecordLine line;
    line.kind = RecordLine::Kind::Delete;
    line.name = name;
    line.price = price;
    line.taxPercent = taxPercent;
    line.total = total;
    return step(line, now());
}

bool SalesLog::tendered(Money taxPercent, Money total) {
    RecordLine line;
    line.kind = RecordLine::Kind::Tender;
    line.taxPercent = taxPercent;
    line.total = total;
    return step(line, now());
}

bool SalesLog::couponTaken(Money signedAmount) {
    RecordLine line;
    line.kind = RecordLine::Kind::Coupon;
    line.coupon = signedAmount;
    return step(line, now());
}

bool SalesLog::paymentTaken(Money paid, Money change) {
    RecordLine line;
    line.kind = RecordLine::Kind::Paid;
    line.paid = paid;
    line.change = change;
    return step(line, now());
}

bool SalesLog::saleEnded(const EndedSale& sale, SaleEnd end) {
    // A sale none of whose steps reached the record is written whole; one whose steps were never
    // written at all is not a sale this record knows (ended already): nothing is written again.
    if (fd_ < 0 && !unwritten_)
        return true;
    return endSale(sale, end, now());
}

void SalesLog::flush() {
    if (fd_ >= 0 && fileSystem_.syncFile(fd_) < 0)
        failed(path_, errno);
    if (fd_ < 0)
        writePendingEnd();
}

bool SalesLog::step(RecordLine line, const QDateTime& at) {
    line.time = at;
    if (fd_ < 0) {
        const bool opened = openSale(line);
        unwritten_ = !opened;
        return opened;
    }
    line.sale = number_;
    if (!writeLine(lineText(line)))
        return false;
    noteWritten(line);
    return true;
}

// The sale's first step: the file of its day, its number, and its first line.
bool SalesLog::openSale(RecordLine& line) {
    if (!QDir().mkpath(folder())) {
        lastError_ =
            QCoreApplication::translate("tillwick::sales::SalesLog",
                                        "the folder %1 of the sales record could not be created")
                .arg(native(folder()));
        return false;
    }
    if (!writePendingEnd())
        return false;
    const bool importing = appendingDate_.isValid();
    DayName day =
        importing ? days_.dayForImport(appendingDate_) : days_.dayForLine(line.time.date());
    QString path = days_.recordPath(day);
    Opened opened;
    if (!openAndLock(path, opened))
        return false;
    // A day of the drawer alone (a float entered the evening before) trades on its first sale's
    // date: it takes that date's name. The file keeps its lock through the rename.
    if (!importing && !opened.created && opened.tail.lastSale == 0 && line.time.date() > day.date) {
        const DayName renamed{line.time.date(), 1};
        if (renameDay(day, renamed)) {
            day = renamed;
            path = days_.recordPath(renamed);
        }
    }
    line.sale = opened.tail.lastSale + 1;
    if (!appendLocked(path, opened, lineText(line)))
        return false;
    const int fd = opened.fd;
    const bool created = opened.created;
    unlock(fileSystem_, fd);
    fd_ = fd;
    path_ = path;
    number_ = line.sale;
    created_ = created;
    written_ = Written();
    noteWritten(line);
    return true;
}

void SalesLog::noteWritten(const RecordLine& line) {
    switch (line.kind) {
    case RecordLine::Kind::Item:
        written_.items.push_back({line.name, line.price});
        break;
    case RecordLine::Kind::Delete: {
        const EndedSale::Item item{line.name, line.price};
        const auto at = std::find(written_.items.rbegin(), written_.items.rend(), item);
        if (at != written_.items.rend())
            written_.items.erase(std::next(at).base());
        break;
    }
    case RecordLine::Kind::Coupon:
        written_.coupons.push_back(line.coupon);
        written_.paid.reset();
        written_.change.reset();
        return;
    case RecordLine::Kind::Paid:
        written_.paid = line.paid;
        written_.change = line.change;
        return;
    default:
        break;
    }
    // A new total or tender: no coupon or payment before it stands.
    if (line.kind == RecordLine::Kind::Item || line.kind == RecordLine::Kind::Delete ||
        line.kind == RecordLine::Kind::Tender) {
        written_.coupons.clear();
        written_.paid.reset();
        written_.change.reset();
    }
}

bool SalesLog::openAndLock(const QString& path, Opened& opened) {
    const QByteArray name = QFile::encodeName(path);
    opened = Opened();
    int fd = fileSystem_.openFile(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL, 0644);
    if (fd < 0 && errno == EEXIST) {
        opened.created = false;
        fd = fileSystem_.openFile(name.constData(), O_RDWR | O_APPEND);
    }
    if (fd < 0)
        return failed(path, errno);
    auto fail = [&](int error) {
        fileSystem_.closeFile(fd);
        return failed(path, error);
    };
    // Another writer of the same file (a start closing an interrupted sale) waits for this line.
    if (!lock(fileSystem_, fd, LOCK_EX))
        return fail(errno);
    struct stat status {};
    if (fileSystem_.statFile(fd, &status) < 0)
        return fail(errno);
    opened.size = status.st_size;
    if (!readTail(fileSystem_, fd, opened.size, opened.tail))
        return fail(errno ? errno : EIO);
    // A file without one whole line holds nothing: the start of a header cut short.
    if (!opened.tail.holdsAWholeLine) {
        if (fileSystem_.truncateFile(fd, 0) < 0)
            return fail(errno);
        opened.size = 0;
    }
    opened.fd = fd;
    return true;
}

bool SalesLog::appendLocked(const QString& path, const Opened& opened, const QByteArray& line) {
    QByteArray block;
    if (opened.size == 0) {
        block += QByteArray(HeaderLine) + "\r\n";
        // A new day names its currency before its first amount.
        if (!currency_.isEmpty()) {
            RecordLine named;
            named.kind = RecordLine::Kind::Currency;
            named.name = currency_;
            named.time = now();
            block += lineText(named);
        }
    } else if (!opened.tail.endsInLineEnd)
        block += "\r\n"; // the cut line stays a line of its own, which readers skip
    block += line;
    if (!files::writeFully(fileSystem_, opened.fd, block.constData(), size_t(block.size()))) {
        const int error = errno;
        // Take the part written off again: the file ends as it did.
        [[maybe_unused]] const int cut = fileSystem_.truncateFile(opened.fd, off_t(opened.size));
        fileSystem_.closeFile(opened.fd);
        return failed(path, error);
    }
    return true;
}

bool SalesLog::writeDrawerLine(RecordLine line) {
    line.time = now();
    if (!QDir().mkpath(folder())) {
        lastError_ =
            QCoreApplication::translate("tillwick::sales::SalesLog",
                                        "the folder %1 of the sales record could not be created")
                .arg(native(folder()));
        return false;
    }
    if (!writePendingEnd())
        return false;
    const QString path = days_.recordPath(days_.dayForLine(line.time.date()));
    Opened opened;
    if (!openAndLock(path, opened) || !appendLocked(path, opened, lineText(line)))
        return false;
    // Money: on the disk before the register goes on, or not in the record at all.
    if (fileSystem_.syncFile(opened.fd) < 0) {
        const int error = errno;
        [[maybe_unused]] const int cut = fileSystem_.truncateFile(opened.fd, off_t(opened.size));
        fileSystem_.closeFile(opened.fd);
        lastError_ =
            QCoreApplication::translate("tillwick::sales::SalesLog",
                                        "the sales record %1 could not be flushed to disk: %2")
                .arg(native(path), qt_error_string(error));
        return false;
    }
    fileSystem_.closeFile(opened.fd); // and with it the lock
    if (opened.created)
        files::syncFolder(fileSystem_, QFile::encodeName(folder()).constData());
    changed();
    return true;
}

bool SalesLog::writePendingEnd() {
    if (!pendingEnd_)
        return true;
    const QString path = pendingEnd_->path;
    const qint64 number = pendingEnd_->sale;
    QByteArray lines;
    for (const RecordLine& line : pendingEnd_->lines)
        lines += lineText(line);
    auto fail = [&] {
        lastError_ =
            QCoreApplication::translate("tillwick::sales::SalesLog",
                                        "the end of sale %1 is not in the sales record yet: %2")
                .arg(number)
                .arg(lastError_);
        return false;
    };
    Opened opened;
    if (!openAndLock(path, opened) || !appendLocked(path, opened, lines))
        return fail();
    if (fileSystem_.syncFile(opened.fd) < 0) {
        const int error = errno;
        [[maybe_unused]] const int cut = fileSystem_.truncateFile(opened.fd, off_t(opened.size));
        fileSystem_.closeFile(opened.fd);
        failed(path, error);
        return fail();
    }
    fileSystem_.closeFile(opened.fd);
    pendingEnd_.reset();
    changed();
    return true;
}

bool SalesLog::writeLine(const QByteArray& text) {
    if (!lock(fileSystem_, fd_, LOCK_EX))
        return failed(path_, errno);
    struct stat status {};
    if (fileSystem_.statFile(fd_, &status) < 0) {
        unlock(fileSystem_, fd_);
        return failed(path_, errno);
    }
    if (!files::writeFully(fileSystem_, fd_, text.constData(), size_t(text.size()))) {
        const int error = errno;
        // A line written in part is taken off again: the file ends as it did.
        [[maybe_unused]] const int cut = fileSystem_.truncateFile(fd_, status.st_size);
        unlock(fileSystem_, fd_);
        return failed(path_, error);
    }
    unlock(fileSystem_, fd_);
    return true;
}

bool SalesLog::endSale(const EndedSale& sale, SaleEnd end, const QDateTime& at) {
    bool ok = true;
    // No step reached the record: they all go now, before the closing line.
    if (fd_ < 0) {
        if (sale.items.empty() && sale.coupons.empty())
            return true;
        Money prices;
        for (std::size_t i = 0; i < sale.items.size(); ++i) {
            const EndedSale::Item& item = sale.items[i];
            prices = prices.plus(item.price).value_or(prices);
            Money total = sale.total;
            if (i + 1 < sale.items.size())
                if (const auto taxed = prices.increasedByPercent(sale.taxPercent))
                    total = taxed->roundedToCents(CashRounding);
            RecordLine line;
            line.kind = RecordLine::Kind::Item;
            line.name = item.name;
            line.price = item.price;
            line.taxPercent = sale.taxPercent;
            line.total = total;
            ok = step(line, at) && ok;
        }
        if (!sale.coupons.empty() || sale.paid) {
            RecordLine line;
            line.kind = RecordLine::Kind::Tender;
            line.taxPercent = sale.taxPercent;
            line.total = sale.total;
            ok = step(line, at) && ok;
        }
        for (Money coupon : sale.coupons) {
            RecordLine line;
            line.kind = RecordLine::Kind::Coupon;
            line.coupon = coupon;
            ok = step(line, at) && ok;
        }
        if (sale.paid && sale.change) {
            RecordLine line;
            line.kind = RecordLine::Kind::Paid;
            line.paid = sale.paid;
            line.change = sale.change;
            ok = step(line, at) && ok;
        }
    }
    const QString firstError = ok ? QString() : lastError_;
    // The lines that end the sale: what a step that failed left out of the record, put right,
    // and the closing line.
    std::vector<RecordLine> last;
    if (fd_ >= 0)
        last = linesToPutRight(sale);
    RecordLine closing;
    closing.kind =
        end == SaleEnd::Completed ? RecordLine::Kind::Sale : RecordLine::Kind::Unfinished;
    closing.taxPercent = sale.taxPercent;
    closing.total = sale.total;
    if (end == SaleEnd::Completed) {
        closing.tender = sale.tender;
        closing.coupon = sale.rounding;
        closing.note = paymentNote(sale);
        if (sale.paid && sale.change) {
            closing.paid = sale.paid;
            closing.change = sale.change;
        }
    }
    last.push_back(closing);
    bool closedInRecord = true;
    for (std::size_t i = 0; i < last.size(); ++i) {
        if (step(last[i], at))
            continue;
        closedInRecord = false;
        // The sale is open in the record and its end could not be written: the rest waits, to
        // be written before the record's next line.
        if (fd_ >= 0) {
            PendingEnd pending{path_, number_, {}};
            for (std::size_t k = i; k < last.size(); ++k) {
                last[k].sale = number_;
                last[k].time = at;
                pending.lines.push_back(last[k]);
            }
            pendingEnd_ = std::move(pending);
            lastError_ = QCoreApplication::translate(
                             "tillwick::sales::SalesLog",
                             "the end of sale %1 could not be written (%2); it is kept, "
                             "and written before the record's next line")
                             .arg(number_)
                             .arg(lastError_);
        }
        break;
    }
    ok = closedInRecord && ok;
    ended_ = 0;
    if (fd_ >= 0) {
        if (fileSystem_.syncFile(fd_) < 0) {
            lastError_ =
                QCoreApplication::translate("tillwick::sales::SalesLog",
                                            "the sales record %1 could not be flushed to disk: %2")
                    .arg(native(path_), qt_error_string(errno));
            ok = false;
        } else if (ok) {
            ended_ = number_;
        }
        // The new file's name reaches the disk with the folder.
        if (created_)
            files::syncFolder(fileSystem_, QFile::encodeName(folder()).constData());
    }
    closeFile();
    unwritten_ = false;
    // Why the end waits says more than why a step before it failed.
    if (!firstError.isEmpty() && closedInRecord)
        lastError_ = firstError;
    changed();
    return ok;
}

std::vector<RecordLine> SalesLog::linesToPutRight(const EndedSale& sale) const {
    std::vector<RecordLine> lines;
    auto add = [&](RecordLine::Kind kind, const EndedSale::Item& item = {}) {
        RecordLine line;
        line.kind = kind;
        line.name = item.name;
        line.price = item.price;
        line.taxPercent = sale.taxPercent;
        line.total = sale.total;
        lines.push_back(line);
    };
    // Items: those written that the sale no longer holds go, those it holds that were not
    // written come.
    const bool itemsDiffer = written_.items != sale.items;
    if (itemsDiffer) {
        std::vector<EndedSale::Item> extra = written_.items, missing;
        for (const EndedSale::Item& item : sale.items) {
            const auto at = std::find(extra.begin(), extra.end(), item);
            if (at != extra.end())
                extra.erase(at);
            else
                missing.push_back(item);
        }
        for (const EndedSale::Item& item : extra)
            add(RecordLine::Kind::Delete, item);
        for (const EndedSale::Item& item : missing)
            add(RecordLine::Kind::Item, item);
    }
    // A line of an item leaves no coupon standing: the tender is set afresh, with its coupons.
    if (written_.coupons != sale.coupons || (itemsDiffer && !sale.coupons.empty())) {
        add(RecordLine::Kind::Tender);
        for (Money coupon : sale.coupons) {
            RecordLine line;
            line.kind = RecordLine::Kind::Coupon;
            line.coupon = coupon;
            lines.push_back(line);
        }
    }
    const bool paymentLost = itemsDiffer || written_.coupons != sale.coupons ||
                             written_.paid != sale.paid || written_.change != sale.change;
    if (sale.paid && sale.change && paymentLost) {
        RecordLine line;
        line.kind = RecordLine::Kind::Paid;
        line.paid = sale.paid;
        line.change = sale.change;
        lines.push_back(line);
    }
    return lines;
}

SalesLog::Appended SalesLog::append(const EndedSale& sale, const QDateTime& at, SaleEnd end) {
    Appended result;
    if (fd_ >= 0) {
        result.error =
            QCoreApplication::translate("tillwick::sales::SalesLog", "sale %1 is being written")
                .arg(number_);
        return result;
    }
    appendingDate_ = at.date();
    if (endSale(sale, end, at))
        result.number = ended_;
    else
        result.error = lastError_;
    appendingDate_ = QDate();
    return result;
}

QStringList SalesLog::moveEarlierFiles(const QString& dataFolder) {
    static const QRegularExpression Earlier(
        QStringLiteral("^(sales-\\d{4}-\\d{2}-\\d{2}\\.csv|takings-\\d{4}-\\d{2}-\\d{2}\\.html)$"));
    QStringList problems;
    std::vector<std::string> names;
    if (fileSystem_.listFolder(QFile::encodeName(dataFolder).constData(), names) < 0) {
        if (errno != ENOENT)
            problems.append(QCoreApplication::translate("tillwick::sales::SalesLog",
                                                        "the folder %1 could not be read: %2")
                                .arg(native(dataFolder), qt_error_string(errno)));
        return problems;
    }
    std::sort(names.begin(), names.end());
    bool moved = false;
    for (const std::string& name : names) {
        const QString text = QFile::decodeName(name.c_str());
        if (!Earlier.match(text).hasMatch())
            continue;
        const QString from = QDir(dataFolder).filePath(text);
        const QByteArray fromName = QFile::encodeName(from);
        struct stat status {};
        if (fileSystem_.statLink(fromName.constData(), &status) < 0 || !S_ISREG(status.st_mode))
            continue;
        if (!QDir().mkpath(folder())) {
            problems.append(
                QCoreApplication::translate("tillwick::sales::SalesLog",
                                            "the folder %1 of the sales record could not be "
                                            "created")
                    .arg(native(folder())));
            return problems;
        }
        const QString to = QDir(folder()).filePath(text);
        const QByteArray toName = QFile::encodeName(to);
        // Never over a file of the record: the earlier one stays where it is.
        if (fileSystem_.statLink(toName.constData(), &status) == 0 || errno != ENOENT) {
            problems.append(QCoreApplication::translate("tillwick::sales::SalesLog",
                                                        "%1 stays where it is: %2 is there already")
                                .arg(native(from), native(to)));
            continue;
        }
        if (fileSystem_.renameFile(fromName.constData(), toName.constData()) < 0) {
            problems.append(QCoreApplication::translate("tillwick::sales::SalesLog",
                                                        "%1 could not be moved to %2: %3")
                                .arg(native(from), native(to), qt_error_string(errno)));
            continue;
        }
        moved = true;
    }
    if (moved) {
        files::syncFolder(fileSystem_, QFile::encodeName(folder()).constData());
        files::syncFolder(fileSystem_, QFile::encodeName(dataFolder).constData());
    }
    return problems;
}

qint64 SalesLog::closeInterrupted() {
    QString error;
    const std::vector<DayName> days = days_.list(&error);
    if (!error.isEmpty()) {
        lastError_ = error;
        return -1;
    }
    const QDateTime at = now();
    qint64 closed = 0;
    bool ok = true;
    for (std::size_t i = days.size() > DaysLookedAt ? days.size() - DaysLookedAt : 0;
         i < days.size(); ++i) {
        const QString path = days_.recordPath(days[i]);
        const int fd = fileSystem_.openFile(QFile::encodeName(path).constData(), O_RDWR | O_APPEND);
        if (fd < 0) {
            ok = failed(path, errno);
            continue;
        }
        auto fail = [&](int error) {
            fileSystem_.closeFile(fd);
            ok = failed(path, error);
        };
        if (!lock(fileSystem_, fd, LOCK_EX)) {
            fail(errno);
            continue;
        }
        struct stat status {};
        if (fileSystem_.statFile(fd, &status) < 0) {
            fail(errno);
            continue;
        }
        if (status.st_size > MaxRecord) {
            fail(EFBIG);
            continue;
        }
        QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
        if (!files::readFullyAt(fileSystem_, fd, bytes.data(), size_t(bytes.size()), 0)) {
            fail(errno);
            continue;
        }
        QByteArray block;
        const std::vector<RecordedSale> sales =
            holdsAnOpenSale(bytes) ? parseSalesDay(bytes).sales : std::vector<RecordedSale>();
        for (const RecordedSale& sale : sales) {
            // The sale this log is writing is not left open.
            if (sale.state != SaleState::Open || (path == path_ && sale.number == number_))
                continue;
            RecordLine line;
            line.kind = RecordLine::Kind::Interrupted;
            line.sale = sale.number;
            line.time = at;
            line.taxPercent = sale.sale.taxPercent;
            line.total = sale.sale.total;
            block += lineText(line);
            ++closed;
        }
        if (!block.isEmpty()) {
            if (!bytes.endsWith('\n'))
                block.prepend("\r\n");
            if (!files::writeFully(fileSystem_, fd, block.constData(), size_t(block.size())) ||
                fileSystem_.syncFile(fd) < 0) {
                const int error = errno;
                [[maybe_unused]] const int cut = fileSystem_.truncateFile(fd, status.st_size);
                fail(error);
                continue;
            }
        }
        fileSystem_.closeFile(fd);
    }
    if (closed > 0)
        changed();
    return ok ? closed : -1;
}

} // namespace tillwick::sales

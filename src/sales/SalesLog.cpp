// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesLog.h"

#include "SalesDay.h"
#include "checkout/CashRounding.h"

#include <QDir>
#include <QFile>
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
            if (readLine(line, read, why))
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

// The day files in a listing, oldest first.
std::vector<QString> dayFiles(const std::vector<std::string>& names) {
    static const QRegularExpression DayFile(QStringLiteral("^sales-\\d{4}-\\d{2}-\\d{2}\\.csv$"));
    std::vector<QString> days;
    for (const std::string& name : names) {
        const QString text = QFile::decodeName(name.c_str());
        if (DayFile.match(text).hasMatch())
            days.push_back(text);
    }
    std::sort(days.begin(), days.end());
    return days;
}

} // namespace

SalesLog::SalesLog(QString folder, files::FileSystem& fileSystem)
    : folder_(std::move(folder))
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

QString SalesLog::pathFor(QDate day) const {
    return QDir(folder_).filePath(dayFileName(day));
}

bool SalesLog::failed(const QString& path, int error) {
    lastError_ = QStringLiteral("the sales record %1 could not be written: %2")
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
}

bool SalesLog::step(RecordLine line, const QDateTime& at) {
    line.time = at;
    if (fd_ < 0) {
        const bool opened = openSale(line);
        unwritten_ = !opened;
        return opened;
    }
    line.sale = number_;
    return writeLine(lineText(line));
}

// The sale's first step: the file of its day, its number, and its first line.
bool SalesLog::openSale(RecordLine& line) {
    if (!QDir().mkpath(folder_)) {
        lastError_ = QStringLiteral("the folder %1 of the sales record could not be created")
                         .arg(native(folder_));
        return false;
    }
    const QString path = pathFor(line.time.date());
    const QByteArray name = QFile::encodeName(path);
    bool created = true;
    int fd = fileSystem_.openFile(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL, 0644);
    if (fd < 0 && errno == EEXIST) {
        created = false;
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
    qint64 size = status.st_size;
    Tail tail;
    if (!readTail(fileSystem_, fd, size, tail))
        return fail(errno ? errno : EIO);
    // A file without one whole line holds nothing: the start of a header cut short.
    if (!tail.holdsAWholeLine) {
        if (fileSystem_.truncateFile(fd, 0) < 0)
            return fail(errno);
        size = 0;
    }
    QByteArray block;
    if (size == 0)
        block += QByteArray(HeaderLine) + "\r\n";
    else if (!tail.endsInLineEnd)
        block += "\r\n"; // the cut line stays a line of its own, which readers skip
    line.sale = tail.lastSale + 1;
    block += lineText(line);
    if (!files::writeFully(fileSystem_, fd, block.constData(), size_t(block.size()))) {
        const int error = errno;
        // Take the part written off again: the file ends as it did.
        [[maybe_unused]] const int cut = fileSystem_.truncateFile(fd, off_t(size));
        return fail(error);
    }
    unlock(fileSystem_, fd);
    fd_ = fd;
    path_ = path;
    number_ = line.sale;
    created_ = created;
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
    RecordLine closing;
    closing.kind =
        end == SaleEnd::Completed ? RecordLine::Kind::Sale : RecordLine::Kind::Unfinished;
    closing.taxPercent = sale.taxPercent;
    closing.total = sale.total;
    if (end == SaleEnd::Completed) {
        closing.tender = sale.tender;
        if (sale.paid && sale.change) {
            closing.paid = sale.paid;
            closing.change = sale.change;
        }
    }
    ok = step(closing, at) && ok;
    ended_ = 0;
    if (fd_ >= 0) {
        if (fileSystem_.syncFile(fd_) < 0) {
            lastError_ = QStringLiteral("the sales record %1 could not be flushed to disk: %2")
                             .arg(native(path_), qt_error_string(errno));
            ok = false;
        } else if (ok) {
            ended_ = number_;
        }
        // The new file's name reaches the disk with the folder.
        if (created_)
            files::syncFolder(fileSystem_, QFile::encodeName(folder_).constData());
    }
    closeFile();
    unwritten_ = false;
    if (!firstError.isEmpty())
        lastError_ = firstError;
    return ok;
}

SalesLog::Appended SalesLog::append(const EndedSale& sale, const QDateTime& at, SaleEnd end) {
    Appended result;
    if (fd_ >= 0) {
        result.error = QStringLiteral("sale %1 is being written").arg(number_);
        return result;
    }
    if (endSale(sale, end, at))
        result.number = ended_;
    else
        result.error = lastError_;
    return result;
}

QStringList SalesLog::moveEarlierFiles(const QString& dataFolder) {
    static const QRegularExpression Earlier(
        QStringLiteral("^(sales-\\d{4}-\\d{2}-\\d{2}\\.csv|takings-\\d{4}-\\d{2}-\\d{2}\\.html)$"));
    QStringList problems;
    std::vector<std::string> names;
    if (fileSystem_.listFolder(QFile::encodeName(dataFolder).constData(), names) < 0) {
        if (errno != ENOENT)
            problems.append(QStringLiteral("the folder %1 could not be read: %2")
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
        if (!QDir().mkpath(folder_)) {
            problems.append(QStringLiteral("the folder %1 of the sales record could not be "
                                           "created")
                                .arg(native(folder_)));
            return problems;
        }
        const QString to = QDir(folder_).filePath(text);
        const QByteArray toName = QFile::encodeName(to);
        // Never over a file of the record: the earlier one stays where it is.
        if (fileSystem_.statLink(toName.constData(), &status) == 0 || errno != ENOENT) {
            problems.append(QStringLiteral("%1 stays where it is: %2 is there already")
                                .arg(native(from), native(to)));
            continue;
        }
        if (fileSystem_.renameFile(fromName.constData(), toName.constData()) < 0) {
            problems.append(QStringLiteral("%1 could not be moved to %2: %3")
                                .arg(native(from), native(to), qt_error_string(errno)));
            continue;
        }
        moved = true;
    }
    if (moved) {
        files::syncFolder(fileSystem_, QFile::encodeName(folder_).constData());
        files::syncFolder(fileSystem_, QFile::encodeName(dataFolder).constData());
    }
    return problems;
}

qint64 SalesLog::closeInterrupted() {
    std::vector<std::string> names;
    if (fileSystem_.listFolder(QFile::encodeName(folder_).constData(), names) < 0) {
        if (errno == ENOENT)
            return 0;
        lastError_ = QStringLiteral("the folder %1 of the sales record could not be read: %2")
                         .arg(native(folder_), qt_error_string(errno));
        return -1;
    }
    const std::vector<QString> days = dayFiles(names);
    const QDateTime at = now();
    qint64 closed = 0;
    bool ok = true;
    for (std::size_t i = days.size() > DaysLookedAt ? days.size() - DaysLookedAt : 0;
         i < days.size(); ++i) {
        const QString path = QDir(folder_).filePath(days[i]);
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
    return ok ? closed : -1;
}

} // namespace tillwick::sales

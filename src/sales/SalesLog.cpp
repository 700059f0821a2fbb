// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesLog.h"

#include "SalesCsv.h"
#include "port/Interaction.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tillwick::sales {

namespace {

constexpr qint64 TailChunk = 4 * 1024;

// What the end of the file says: whether it ends in a line end, whether it holds a whole line
// at all, and the number of its last sale.
struct Tail {
    bool endsInLineEnd = true;
    bool holdsAWholeLine = true;
    qint64 lastSale = 0;
};

bool readAt(int fd, char* into, qint64 size, qint64 offset) {
    while (size > 0) {
        const ssize_t got = ::pread(fd, into, size_t(size), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        size -= got;
        offset += got;
    }
    return true;
}

// Looks at the last 4 KiB, and further back only when no line there reads as a line of the
// record (a damaged end, or one very long sale).
bool readTail(int fd, qint64 size, Tail& tail) {
    tail = Tail();
    if (size == 0)
        return true;
    qint64 chunk = std::min(size, TailChunk);
    while (true) {
        QByteArray bytes(chunk, Qt::Uninitialized);
        if (!readAt(fd, bytes.data(), chunk, size - chunk))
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
            if (readLine(line, read, why)) {
                tail.lastSale = read.sale;
                return true;
            }
            if (start == 0)
                break;
            end = start - 1;
        }
        if (fromStart)
            return true;
        chunk = std::min(size, chunk * 16);
    }
}

} // namespace

AppendCalls& AppendCalls::local() {
    static AppendCalls calls;
    return calls;
}

ssize_t AppendCalls::writeSome(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int AppendCalls::syncFile(int fd) {
    return ::fsync(fd);
}

SalesLog::SalesLog(QString folder, AppendCalls& calls)
    : folder_(std::move(folder))
    , calls_(calls) {}

QString SalesLog::pathFor(QDate day) const {
    return QDir(folder_).filePath(dayFileName(day));
}

SalesLog::Appended SalesLog::append(const EndedSale& sale, const QDateTime& at) {
    Appended result;
    if (!QDir().mkpath(folder_)) {
        result.error = QStringLiteral("the folder %1 could not be created")
                           .arg(QDir::toNativeSeparators(folder_));
        return result;
    }
    const QByteArray path = QFile::encodeName(pathFor(at.date()));
    bool created = true;
    int fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(path.constData(), O_RDWR | O_APPEND | O_CLOEXEC);
    }
    if (fd < 0) {
        result.error = qt_error_string(errno);
        return result;
    }
    auto fail = [&](int error) {
        result.error = qt_error_string(error);
        ::close(fd);
        return result;
    };
    // Another register writing the same day waits for this sale, and this one for its.
    while (::flock(fd, LOCK_EX) < 0)
        if (errno != EINTR)
            return fail(errno);
    struct stat status {};
    if (::fstat(fd, &status) < 0)
        return fail(errno);
    qint64 size = status.st_size;
    Tail tail;
    if (!readTail(fd, size, tail))
        return fail(errno ? errno : EIO);
    // A file without one whole line holds no sale: the start of one cut short by a kill.
    if (!tail.holdsAWholeLine) {
        if (::ftruncate(fd, 0) < 0)
            return fail(errno);
        size = 0;
    }

    QByteArray block;
    if (size == 0)
        block += QByteArray(HeaderLine) + "\r\n";
    else if (!tail.endsInLineEnd)
        block += "\r\n"; // the cut line stays a line of its own, which readers skip
    result.number = tail.lastSale + 1;
    block += saleBlock(sale, result.number, at);

    const char* data = block.constData();
    qint64 left = block.size();
    while (left > 0) {
        const ssize_t wrote = calls_.writeSome(fd, data, size_t(left));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : ENOSPC;
            // Take the part written off again: the file ends as it did.
            [[maybe_unused]] const int cut = ::ftruncate(fd, off_t(size));
            result.number = 0;
            return fail(error);
        }
        data += wrote;
        left -= wrote;
    }
    if (calls_.syncFile(fd) < 0) {
        const int error = errno;
        [[maybe_unused]] const int cut = ::ftruncate(fd, off_t(size));
        result.number = 0;
        result.error =
            QStringLiteral("it could not be flushed to disk (%1)").arg(qt_error_string(error));
        ::close(fd);
        return result;
    }
    ::close(fd);
    if (created) {
        // The new file's name reaches the disk with the folder.
        const int folder =
            ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return result;
}

void SalesLog::record(const EndedSale& sale, Interaction& interaction) {
    const QDateTime now = QDateTime::currentDateTime();
    const Appended appended = append(sale, now);
    if (appended.ok())
        return;
    interaction.message(
        QStringLiteral("This sale was not recorded in the sales record %1: %2. The sale itself "
                       "goes on, and the sales recorded before are kept.")
            .arg(QDir::toNativeSeparators(pathFor(now.date())), appended.error),
        MessageIcon::Exclamation);
}

} // namespace tillwick::sales

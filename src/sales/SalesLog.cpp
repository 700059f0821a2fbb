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

// Looks at the last 4 KiB, and further back only when no line there reads as a line of the
// record (a damaged end, or one very long sale).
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

SalesLog::SalesLog(QString folder, files::FileSystem& fileSystem)
    : folder_(std::move(folder))
    , fileSystem_(fileSystem) {}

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
    int fd = fileSystem_.openFile(path.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL, 0644);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = fileSystem_.openFile(path.constData(), O_RDWR | O_APPEND);
    }
    if (fd < 0) {
        result.error = qt_error_string(errno);
        return result;
    }
    auto fail = [&](int error) {
        result.error = qt_error_string(error);
        fileSystem_.closeFile(fd);
        return result;
    };
    // Another register writing the same day waits for this sale, and this one for its.
    while (fileSystem_.lockFile(fd, LOCK_EX) < 0)
        if (errno != EINTR)
            return fail(errno);
    struct stat status {};
    if (fileSystem_.statFile(fd, &status) < 0)
        return fail(errno);
    qint64 size = status.st_size;
    Tail tail;
    if (!readTail(fileSystem_, fd, size, tail))
        return fail(errno ? errno : EIO);
    // A file without one whole line holds no sale: the start of one cut short by a kill.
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
    result.number = tail.lastSale + 1;
    block += saleBlock(sale, result.number, at);

    if (!files::writeFully(fileSystem_, fd, block.constData(), size_t(block.size()))) {
        const int error = errno;
        // Take the part written off again: the file ends as it did.
        [[maybe_unused]] const int cut = fileSystem_.truncateFile(fd, off_t(size));
        result.number = 0;
        return fail(error);
    }
    if (fileSystem_.syncFile(fd) < 0) {
        const int error = errno;
        [[maybe_unused]] const int cut = fileSystem_.truncateFile(fd, off_t(size));
        result.number = 0;
        result.error =
            QStringLiteral("it could not be flushed to disk (%1)").arg(qt_error_string(error));
        fileSystem_.closeFile(fd);
        return result;
    }
    fileSystem_.closeFile(fd);
    // The new file's name reaches the disk with the folder.
    if (created)
        files::syncFolder(fileSystem_, QFile::encodeName(folder_).constData());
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

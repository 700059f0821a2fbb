// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileFile.h"

#include "files/AtomicFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>

namespace tillwick::profile {

namespace {

// Marked here but translated only where it is shown, so the two places a read runs out of memory
// give one message under one context.
const char* const NotEnoughMemory =
    QT_TRANSLATE_NOOP("tillwick::profile::ProfileFile", "there is not enough memory to read it");

// The limit in MiB: MaxFileBytes is 64 << 20 bytes, so shifting back by 20 shows 64.
QString tooLarge() {
    return QCoreApplication::translate("tillwick::profile::ProfileFile",
                                       "it is too large: more than %1 MiB")
        .arg(ProfileFile::MaxFileBytes >> 20);
}

// Formatted in the English locale whatever the system's, so 4000000 always shows as 4,000,000.
QString tooManyLines() {
    return QCoreApplication::translate("tillwick::profile::ProfileFile",
                                       "it has more than %1 lines")
        .arg(QLocale(QLocale::English).toString(qlonglong(ProfileFile::MaxLines)));
}

// Fast in software on every platform Qt builds for, and more than strong enough to tell one
// inventory file from another.
constexpr auto DigestAlgorithm = QCryptographicHash::Blake2b_256;

} // namespace

ProfileFile::ProfileFile(QString path, FileSystem& fileSystem)
    : path_(std::move(path))
    , fileSystem_(fileSystem) {}

// Clears what an earlier read or write left, so every way out below leaves an empty document, no
// kept permissions and no digest.
ProfileFile::Status ProfileFile::read() {
    document_ = {};
    mode_.reset();
    error_.clear();
    digest_.clear();
    const QByteArray name = QFile::encodeName(path_);
    // O_NONBLOCK keeps the open from waiting on a FIFO with no writer; the S_ISREG check then
    // refuses such a file.
    const int fd = fileSystem_.openFile(name.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        // Kept at once, before the calls that follow can change errno.
        const int error = errno;
        if (error == ENOENT)
            return Status::Missing;
        // Too many links: a save says which way, so a load does too.
        QByteArray end;
        QString why;
        // On a link loop, followLinks gives its own reason when following fails; when following
        // succeeds, the system's text for ELOOP is used.
        error_ = error == ELOOP && !files::followLinks(fileSystem_, path_, end, why)
                     ? why
                     : qt_error_string(error);
        return Status::Unreadable;
    }
    // Each failure after the open goes through here, so the descriptor is closed on every path.
    auto unreadable = [&](const QString& why) {
        fileSystem_.closeFile(fd);
        error_ = why;
        return Status::Unreadable;
    };
    // The checks use the opened descriptor, so they apply to the file actually read, before any
    // memory is taken for it.
    struct stat status {};
    if (fileSystem_.statFile(fd, &status) != 0)
        return unreadable(qt_error_string(errno));
    if (S_ISDIR(status.st_mode))
        return unreadable(
            QCoreApplication::translate("tillwick::profile::ProfileFile", "it is a folder"));
    if (!S_ISREG(status.st_mode))
        return unreadable(QCoreApplication::translate("tillwick::profile::ProfileFile",
                                                      "it is not a regular file"));
    if (status.st_size > MaxFileBytes)
        return unreadable(tooLarge());

    QByteArray bytes;
    try {
        // Sized as measured, then grown by 4096 while each read fills the buffer: a file measured
        // at 100 bytes that grew to 5000 reads 100, then 4096 into 4196, then 804 into 8292, and
        // is truncated to 5000.
        bytes = QByteArray(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
        qsizetype filled = 0;
        for (;;) {
            const ssize_t got = files::readUntilFullOrEnd(
                fileSystem_, fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
            if (got < 0)
                return unreadable(qt_error_string(errno));
            filled += got;
            if (filled < bytes.size())
                break;
            // The file may have grown since it was measured.
            if (bytes.size() > MaxFileBytes)
                return unreadable(tooLarge());
            // Capped at MaxFileBytes + 1, so filling that much fails the size check on the next
            // pass.
            bytes.resize(std::min(bytes.size() + 4096, qsizetype(MaxFileBytes) + 1));
        }
        bytes.truncate(filled);
    } catch (const std::bad_alloc&) {
        return unreadable(
            QCoreApplication::translate("tillwick::profile::ProfileFile", NotEnoughMemory));
    }
    fileSystem_.closeFile(fd);
    // Over the raw bytes, before they are moved into the document.
    if (takesDigest_)
        digest_ = QCryptographicHash::hash(bytes, DigestAlgorithm);
    try {
        std::optional<ProfileDocument> document =
            ProfileDocument::fromBytes(std::move(bytes), MaxLines);
        if (!document) {
            digest_.clear();
            error_ = tooManyLines();
            return Status::Unreadable;
        }
        document_ = std::move(*document);
    } catch (const std::bad_alloc&) {
        document_ = {};
        digest_.clear();
        error_ = QCoreApplication::translate("tillwick::profile::ProfileFile", NotEnoughMemory);
        return Status::Unreadable;
    }
    // Permission bits with setuid, setgid and sticky, without the file type, for write() to hand
    // to the atomic file.
    mode_ = status.st_mode & 07777;
    return Status::Read;
}

bool ProfileFile::write() {
    error_.clear();
    digest_.clear();
    std::optional<QCryptographicHash> digest;
    if (takesDigest_)
        digest.emplace(DigestAlgorithm);
    files::AtomicFile file(path_, fileSystem_);
    // Runs open, the streamed pieces and commit in order, stopping at the first that fails; a
    // failed file.write stops forEachPiece.
    const bool written = file.open(mode_) &&
                         document_.forEachPiece([&](const char* data, qsizetype size) {
                             if (digest)
                                 digest->addData(QByteArrayView(data, size));
                             return file.write(data, size);
                         }) &&
                         file.commit();
    changedOnDisk_ = file.changedOnDisk();
    // Kept only when the file did change, even when a later step such as the folder flush failed.
    if (digest && changedOnDisk_)
        digest_ = digest->result();
    if (!written) {
        error_ = file.errorString();
        return false;
    }
    // The new file's permissions, for the next write to keep.
    mode_ = file.permissions();
    return true;
}

} // namespace tillwick::profile

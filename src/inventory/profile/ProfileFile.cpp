// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace tillwick::profile {

namespace {

// Longest part of the file's name kept in the temporary file's name, so that the latter stays
// within the system's limit for a name.
constexpr qsizetype TemporaryNameBytes = 200;
// A temporary file is "." + the file's name + Marker + six letters or digits + Suffix: a name no
// user gives a file, so that only this program's own temporaries are ever taken for stale ones.
constexpr char Marker[] = ".tillwick-";
constexpr char Suffix[] = ".tmp";
constexpr qsizetype SuffixBytes = sizeof Suffix - 1;
// The characters mkostemps() puts in place of "XXXXXX".
constexpr qsizetype RandomBytes = 6;
// Links followed to the file a save replaces, as many as the system itself follows in a path.
constexpr int MaxLinks = 40;

// Whether `name` is a temporary of the file whose temporaries start with `prefix`.
bool isTemporaryOf(const std::string& name, const QByteArray& prefix) {
    if (qsizetype(name.size()) != prefix.size() + RandomBytes + SuffixBytes ||
        name.compare(0, size_t(prefix.size()), prefix.constData()) != 0 ||
        name.compare(name.size() - SuffixBytes, SuffixBytes, Suffix) != 0)
        return false;
    for (size_t i = size_t(prefix.size()); i < size_t(prefix.size() + RandomBytes); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// The folder part of an absolute path, and the name after it.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}
QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

const QString NotEnoughMemory = QStringLiteral("there is not enough memory to read it");

QString tooLarge() {
    return QStringLiteral("it is too large: more than %1 MiB").arg(ProfileFile::MaxFileBytes >> 20);
}

QString tooManyLines() {
    return QStringLiteral("it has more than %1 lines")
        .arg(QLocale(QLocale::English).toString(qlonglong(ProfileFile::MaxLines)));
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ProfileFile::ProfileFile(QString path, FileSystem& fileSystem)
    : path_(std::move(path))
    , fileSystem_(fileSystem) {}

bool ProfileFile::fail(int error) {
    return fail(error != 0 ? qt_error_string(error) : QStringLiteral("an unknown error"));
}

bool ProfileFile::fail(const QString& why) {
    error_ = why;
    return false;
}

ProfileFile::Status ProfileFile::read() {
    document_ = {};
    mode_.reset();
    error_.clear();
    const QByteArray name = QFile::encodeName(path_);
    const int fd = fileSystem_.openFile(name.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return Status::Missing;
        // Too many links: a save says which way, so a load does too.
        QByteArray end;
        if (error != ELOOP || followLinks(end))
            error_ = qt_error_string(error);
        return Status::Unreadable;
    }
    auto unreadable = [&](const QString& why) {
        fileSystem_.closeFile(fd);
        error_ = why;
        return Status::Unreadable;
    };
    struct stat status {};
    if (fileSystem_.statFile(fd, &status) != 0)
        return unreadable(qt_error_string(errno));
    if (S_ISDIR(status.st_mode))
        return unreadable(QStringLiteral("it is a folder"));
    if (!S_ISREG(status.st_mode))
        return unreadable(QStringLiteral("it is not a regular file"));
    if (status.st_size > MaxFileBytes)
        return unreadable(tooLarge());

    QByteArray bytes;
    try {
        bytes = QByteArray(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
        qsizetype filled = 0;
        for (;;) {
            if (filled == bytes.size()) {
                // The file may have grown since it was measured.
                if (bytes.size() > MaxFileBytes)
                    return unreadable(tooLarge());
                bytes.resize(std::min(bytes.size() + 4096, qsizetype(MaxFileBytes) + 1));
            }
            const ssize_t got = fileSystem_.readSome(fd, bytes.data() + filled,
                                                     static_cast<size_t>(bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return unreadable(qt_error_string(errno));
            if (got == 0)
                break;
            filled += got;
        }
        bytes.truncate(filled);
    } catch (const std::bad_alloc&) {
        return unreadable(NotEnoughMemory);
    }
    fileSystem_.closeFile(fd);
    try {
        std::optional<ProfileDocument> document =
            ProfileDocument::fromBytes(std::move(bytes), MaxLines);
        if (!document) {
            error_ = tooManyLines();
            return Status::Unreadable;
        }
        document_ = std::move(*document);
    } catch (const std::bad_alloc&) {
        document_ = {};
        error_ = NotEnoughMemory;
        return Status::Unreadable;
    }
    mode_ = status.st_mode & 07777;
    return Status::Read;
}

// A file is replaced only if it could be written in place.
bool ProfileFile::mayReplace(const QByteArray& folder, const QByteArray& file) {
    struct stat status {};
    if (fileSystem_.statPath(file.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return fail(QStringLiteral("it is a folder"));
        if (!S_ISREG(status.st_mode))
            return fail(QStringLiteral("it is not a regular file"));
        if ((status.st_mode & 0222) == 0)
            return fail(QStringLiteral("the file is read-only"));
        if (fileSystem_.checkAccess(file.constData(), W_OK) != 0)
            return fail(errno);
    } else if (errno != ENOENT) {
        return fail(errno);
    }
    if (fileSystem_.statPath(folder.constData(), &status) != 0)
        return fail(errno);
    if ((status.st_mode & 0222) == 0)
        return fail(QStringLiteral("the folder is read-only"));
    return true;
}

// A save holds its temporary locked from just after creating it until it is renamed, and the
// lock goes with the process that holds it: an unlocked temporary is one whose save was
// interrupted. Anything that is not quite such a file is left alone.
void ProfileFile::removeStaleTemporaries(const QByteArray& folder, const QByteArray& prefix) {
    std::vector<std::string> names;
    if (fileSystem_.listFolder(folder.constData(), names) != 0)
        return;
    for (const std::string& name : names) {
        if (!isTemporaryOf(name, prefix))
            continue;
        const QByteArray path = folder + '/' + QByteArray(name.data(), qsizetype(name.size()));
        struct stat seen {};
        if (fileSystem_.statPath(path.constData(), &seen) != 0 || !S_ISREG(seen.st_mode) ||
            seen.st_uid != ::geteuid())
            continue;
        const int fd = fileSystem_.openFile(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened {};
        if (fileSystem_.statFile(fd, &opened) == 0 && opened.st_dev == seen.st_dev &&
            opened.st_ino == seen.st_ino && fileSystem_.lockFile(fd, LOCK_EX | LOCK_NB) == 0)
            fileSystem_.removeFile(path.constData());
        fileSystem_.closeFile(fd);
    }
}

// Creates the temporary file from `name` (XXXXXX and the suffix) and locks it. Another save may
// take it for an interrupted one between its creation and the lock; that save then removes it, and
// another name is tried.
int ProfileFile::createLockedTemporary(QByteArray& name) {
    const QByteArray pattern = name;
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = pattern;
        const int fd = fileSystem_.createTemporary(name.data(), int(SuffixBytes));
        if (fd < 0)
            return -1;
        if (fileSystem_.lockFile(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat status {};
            if (fileSystem_.statFile(fd, &status) != 0 || status.st_nlink > 0)
                return fd;
        } else if (errno != EWOULDBLOCK) {
            return fd; // a file system without locks: the save goes on unprotected
        }
        fileSystem_.closeFile(fd);
    }
    errno = EBUSY;
    return -1;
}

// The file a save replaces: the path itself, or the end of its chain of symbolic links, each
// link's target taken from the folder the link lies in. A link that leads nowhere ends the chain
// at the name it gives, which the save then creates.
bool ProfileFile::followLinks(QByteArray& file) {
    file = QFile::encodeName(QFileInfo(path_).absoluteFilePath());
    std::set<std::pair<dev_t, ino_t>> seen;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (fileSystem_.statLink(file.constData(), &status) != 0)
            return errno == ENOENT || fail(errno);
        if (!S_ISLNK(status.st_mode))
            return true;
        if (!seen.insert({status.st_dev, status.st_ino}).second)
            return fail(QStringLiteral("its symbolic links lead round in a loop"));
        if (links == MaxLinks)
            return fail(
                QStringLiteral("it lies at the end of more than %1 symbolic links").arg(MaxLinks));
        std::string target;
        if (fileSystem_.readLink(file.constData(), target) != 0)
            return fail(errno);
        const QByteArray next(target.data(), qsizetype(target.size()));
        file = next.startsWith('/') ? next : folderOf(file) + '/' + next;
    }
}

bool ProfileFile::write() {
    error_.clear();
    changedOnDisk_ = false;
    QByteArray targetName;
    if (!followLinks(targetName))
        return false;
    const QByteArray folder = folderOf(targetName);
    const QByteArray prefix = '.' + nameOf(targetName).left(TemporaryNameBytes) + Marker;
    if (!mayReplace(folder, targetName))
        return false;
    removeStaleTemporaries(folder, prefix);

    QByteArray temporary = folder + '/' + prefix + "XXXXXX" + Suffix;
    int fd = createLockedTemporary(temporary);
    if (fd < 0)
        return fail(errno);
    // The lock stays with this copy until the temporary has its final name; closing `fd` first
    // shows whether the file was written.
    const int lockFd = fileSystem_.duplicate(fd);
    auto abandon = [&] {
        const int error = errno;
        if (fd >= 0)
            fileSystem_.closeFile(fd);
        fileSystem_.removeFile(temporary.constData());
        if (lockFd >= 0)
            fileSystem_.closeFile(lockFd);
        return fail(error);
    };
    if (lockFd < 0)
        return abandon();

    if (fileSystem_.setMode(fd, mode_.value_or(newFileMode())) != 0)
        return abandon();
    // Large pieces go straight to the file, small ones through a buffer.
    constexpr qsizetype Staging = 256 * 1024;
    QByteArray staged;
    staged.reserve(Staging);
    auto put = [&](const char* data, qsizetype size) {
        while (size > 0) {
            const ssize_t done = fileSystem_.writeSome(fd, data, static_cast<size_t>(size));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                if (done == 0)
                    errno = ENOSPC;
                return false;
            }
            data += done;
            size -= done;
        }
        return true;
    };
    auto flush = [&] {
        const bool done = put(staged.constData(), staged.size());
        staged.clear();
        return done;
    };
    const bool written = document_.forEachPiece([&](const char* data, qsizetype size) {
        if (staged.size() + size <= Staging) {
            staged.append(data, size);
            return true;
        }
        return flush() && (size <= Staging ? (staged.append(data, size), true) : put(data, size));
    });
    if (!written || !flush())
        return abandon();
    if (fileSystem_.syncFile(fd) != 0)
        return abandon();
    const int closed = fileSystem_.closeFile(fd);
    fd = -1;
    if (closed != 0)
        return abandon();
    if (fileSystem_.renameFile(temporary.constData(), targetName.constData()) != 0)
        return abandon();
    fileSystem_.closeFile(lockFd);
    changedOnDisk_ = true;

    // The new name must reach the disk too, or a power cut could bring the old file back.
    const int folderFd = fileSystem_.openFile(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (folderFd < 0)
        return fail(errno);
    if (fileSystem_.syncFile(folderFd) != 0) {
        const int error = errno;
        fileSystem_.closeFile(folderFd);
        return fail(error);
    }
    fileSystem_.closeFile(folderFd);
    mode_ = mode_.value_or(newFileMode());
    return true;
}

} // namespace tillwick::profile

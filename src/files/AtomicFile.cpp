// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace tillwick::files {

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
// Pieces up to this size are gathered before they are written; larger ones go straight to the
// file. A large inventory is written in a few hundred pieces of this size.
constexpr qsizetype StagingBytes = 256 * 1024;

QString reason(int error) {
    return error != 0
               ? qt_error_string(error)
               : QCoreApplication::translate("tillwick::files::AtomicFile", "an unknown error");
}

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

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool followLinks(FileSystem& fileSystem, const QString& path, QByteArray& file, QString& why) {
    auto fail = [&](const QString& text) {
        why = text;
        return false;
    };
    file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    std::set<std::pair<dev_t, ino_t>> seen;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (fileSystem.statLink(file.constData(), &status) != 0)
            return errno == ENOENT || fail(reason(errno));
        if (!S_ISLNK(status.st_mode))
            return true;
        if (!seen.insert({status.st_dev, status.st_ino}).second)
            return fail(QCoreApplication::translate("tillwick::files::AtomicFile",
                                                    "its symbolic links lead round in a loop"));
        if (links == MaxLinks)
            return fail(
                QCoreApplication::translate("tillwick::files::AtomicFile",
                                            "it lies at the end of more than %1 symbolic links")
                    .arg(MaxLinks));
        std::string target;
        if (fileSystem.readLink(file.constData(), target) != 0)
            return fail(reason(errno));
        const QByteArray next(target.data(), qsizetype(target.size()));
        file = next.startsWith('/') ? next : folderOf(file) + '/' + next;
    }
}

AtomicFile::AtomicFile(QString path, FileSystem& fileSystem)
    : path_(std::move(path))
    , fileSystem_(fileSystem) {}

AtomicFile::~AtomicFile() {
    if (!temporary_.isEmpty())
        abandon();
}

bool AtomicFile::fail(int error) {
    return fail(reason(error));
}

bool AtomicFile::fail(const QString& why) {
    error_ = why;
    return false;
}

// Closes and removes the temporary file, keeping the reason the step that failed left in errno.
bool AtomicFile::abandon() {
    const int error = errno;
    if (fd_ >= 0)
        fileSystem_.closeFile(fd_);
    fileSystem_.removeFile(temporary_.constData());
    if (lockFd_ >= 0)
        fileSystem_.closeFile(lockFd_);
    fd_ = lockFd_ = -1;
    temporary_.clear();
    staged_.clear();
    return fail(error);
}

// A file is replaced only if it could be written in place. `current` gets its permissions.
bool AtomicFile::mayReplace(const QByteArray& folder, const QByteArray& file,
                            std::optional<mode_t>& current) {
    struct stat status {};
    if (fileSystem_.statPath(file.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return fail(
                QCoreApplication::translate("tillwick::files::AtomicFile", "it is a folder"));
        if (!S_ISREG(status.st_mode))
            return fail(QCoreApplication::translate("tillwick::files::AtomicFile",
                                                    "it is not a regular file"));
        if ((status.st_mode & 0222) == 0)
            return fail(QCoreApplication::translate("tillwick::files::AtomicFile",
                                                    "the file is read-only"));
        if (fileSystem_.checkAccess(file.constData(), W_OK) != 0)
            return fail(errno);
        current = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        return fail(errno);
    }
    if (fileSystem_.statPath(folder.constData(), &status) != 0)
        return fail(errno);
    if ((status.st_mode & 0222) == 0)
        return fail(
            QCoreApplication::translate("tillwick::files::AtomicFile", "the folder is read-only"));
    return true;
}

// A save holds its temporary locked from just after creating it until it is renamed, and the
// lock goes with the process that holds it: an unlocked temporary is one whose save was
// interrupted. Anything that is not quite such a file is left alone.
void AtomicFile::removeStaleTemporaries(const QByteArray& folder, const QByteArray& prefix) {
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
int AtomicFile::createLockedTemporary(QByteArray& name) {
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

bool AtomicFile::open(std::optional<mode_t> permissions) {
    if (!temporary_.isEmpty())
        abandon();
    error_.clear();
    changedOnDisk_ = false;
    if (!followLinks(fileSystem_, path_, target_, error_))
        return false;
    folder_ = folderOf(target_);
    const QByteArray prefix = '.' + nameOf(target_).left(TemporaryNameBytes) + Marker;
    std::optional<mode_t> current;
    if (!mayReplace(folder_, target_, current))
        return false;
    removeStaleTemporaries(folder_, prefix);

    QByteArray temporary = folder_ + '/' + prefix + "XXXXXX" + Suffix;
    fd_ = createLockedTemporary(temporary);
    if (fd_ < 0)
        return fail(errno);
    temporary_ = temporary;
    // The lock stays with this copy until the temporary has its final name; closing `fd_` first
    // shows whether the file was written.
    lockFd_ = fileSystem_.duplicate(fd_);
    if (lockFd_ < 0)
        return abandon();
    permissions_ = permissions ? *permissions : current ? *current : newFileMode();
    if (fileSystem_.setMode(fd_, permissions_) != 0)
        return abandon();
    staged_.reserve(StagingBytes);
    return true;
}

bool AtomicFile::flushStaged() {
    const bool done = writeFully(fileSystem_, fd_, staged_.constData(), size_t(staged_.size()));
    staged_.resize(0);
    return done;
}

bool AtomicFile::write(const char* data, qsizetype size) {
    if (fd_ < 0)
        return error_.isEmpty() ? fail(EBADF) : false;
    if (staged_.size() + size <= StagingBytes) {
        staged_.append(data, size);
        return true;
    }
    if (!flushStaged())
        return abandon();
    if (size <= StagingBytes) {
        staged_.append(data, size);
        return true;
    }
    return writeFully(fileSystem_, fd_, data, size_t(size)) || abandon();
}

bool AtomicFile::commit() {
    if (fd_ < 0)
        return error_.isEmpty() ? fail(EBADF) : false;
    if (!flushStaged() || fileSystem_.syncFile(fd_) != 0)
        return abandon();
    const int closed = fileSystem_.closeFile(fd_);
    fd_ = -1;
    if (closed != 0)
        return abandon();
    if (fileSystem_.renameFile(temporary_.constData(), target_.constData()) != 0)
        return abandon();
    temporary_.clear();
    fileSystem_.closeFile(lockFd_);
    lockFd_ = -1;
    changedOnDisk_ = true;

    // The new name must reach the disk too, or a power cut could bring the old file back.
    if (!syncFolder(fileSystem_, folder_.constData()))
        return fail(errno);
    return true;
}

} // namespace tillwick::files

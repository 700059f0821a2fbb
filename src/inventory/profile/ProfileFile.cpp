#include "ProfileFile.h"

#include "HugePages.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <new>

namespace tillwick::profile {

namespace {

// Longest part of the file's name kept in the temporary file's name, so that the latter stays
// within the system's limit for a name.
constexpr qsizetype TemporaryNameBytes = 200;

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

ProfileFile::ProfileFile(QString path, FileSystem& fileSystem)
    : path_(std::move(path))
    , fileSystem_(fileSystem) {}

bool ProfileFile::fail(const char* step, int error) {
    error_ = QStringLiteral("%1: %2").arg(QLatin1StringView(step), qt_error_string(error));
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
        return unreadable(QStringLiteral("it is too large"));

    QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
    adviseHugePages(bytes.data(), static_cast<size_t>(bytes.size()));
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since it was measured.
            if (bytes.size() >= MaxFileBytes)
                return unreadable(QStringLiteral("it is too large"));
            bytes.resize(bytes.size() + 4096);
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
    fileSystem_.closeFile(fd);
    bytes.truncate(filled);
    try {
        document_ = ProfileDocument::fromBytes(std::move(bytes));
    } catch (const std::bad_alloc&) {
        document_ = {};
        error_ = QStringLiteral("there is not enough memory to read it");
        return Status::Unreadable;
    }
    mode_ = status.st_mode & 07777;
    return Status::Read;
}

bool ProfileFile::write() {
    error_.clear();
    QFileInfo target(path_);
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget());
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    QByteArray temporary =
        folder + "/." + QFile::encodeName(target.fileName()).left(TemporaryNameBytes) + ".XXXXXX";

    int fd = fileSystem_.createTemporary(temporary.data());
    if (fd < 0)
        return fail("create a temporary file", errno);
    auto abandon = [&](const char* step) {
        const int error = errno;
        if (fd >= 0)
            fileSystem_.closeFile(fd);
        fileSystem_.removeFile(temporary.constData());
        return fail(step, error);
    };

    if (fileSystem_.setMode(fd, mode_.value_or(newFileMode())) != 0)
        return abandon("set permissions");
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
        return abandon("write");
    if (fileSystem_.syncFile(fd) != 0)
        return abandon("flush to disk");
    const int closed = fileSystem_.closeFile(fd);
    fd = -1;
    if (closed != 0)
        return abandon("close");
    if (fileSystem_.renameFile(temporary.constData(), targetName.constData()) != 0)
        return abandon("replace the file");

    // The new name must reach the disk too, or a power cut could bring the old file back.
    const int folderFd = fileSystem_.openFile(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (folderFd < 0)
        return fail("open the folder", errno);
    if (fileSystem_.syncFile(folderFd) != 0) {
        const int error = errno;
        fileSystem_.closeFile(folderFd);
        return fail("flush the folder to disk", error);
    }
    fileSystem_.closeFile(folderFd);
    mode_ = mode_.value_or(newFileMode());
    return true;
}

} // namespace tillwick::profile

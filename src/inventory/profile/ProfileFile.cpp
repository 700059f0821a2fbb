#include "ProfileFile.h"

#include "HugePages.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tillwick::profile {

namespace {

// Longest part of the file's name kept in the temporary file's name, so that the latter stays
// within the system's limit for a name.
constexpr qsizetype TemporaryNameBytes = 200;

const QString NotEnoughMemory = QStringLiteral("there is not enough memory to read it");

QString tooLarge() {
    return QStringLiteral("it is too large: more than %1 MiB").arg(ProfileFile::MaxFileBytes >> 20);
}

QString tooManyLines() {
    return QStringLiteral("it has more than %1 lines")
        .arg(QLocale(QLocale::English).toString(qlonglong(ProfileFile::MaxLines)));
}

// How many of the bytes are `a` or `b`, and how many are `a` directly followed by `b`; sixteen
// bytes at a time where the processor allows.
struct ByteCounts {
    qsizetype either = 0;
    qsizetype pairs = 0;
};

ByteCounts countBytes(const char* p, const char* end, char a, char b, bool pairs) {
    ByteCounts counts;
#ifdef __SSE2__
    const __m128i wantA = _mm_set1_epi8(a);
    const __m128i wantB = _mm_set1_epi8(b);
    for (; end - p > 16; p += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i isA = _mm_cmpeq_epi8(here, wantA);
        counts.either += __builtin_popcount(static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(isA, _mm_cmpeq_epi8(here, wantB)))));
        if (pairs) {
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
            counts.pairs += __builtin_popcount(static_cast<unsigned>(
                _mm_movemask_epi8(_mm_and_si128(isA, _mm_cmpeq_epi8(next, wantB)))));
        }
    }
#endif
    for (; p != end; ++p) {
        counts.either += (*p == a) | (*p == b);
        counts.pairs += pairs && p + 1 != end && p[0] == a && p[1] == b;
    }
    return counts;
}

// Lines end in CR LF, LF or CR. Most files have fewer line breaks of either kind than the limit
// and are passed after one quick count.
bool hasMoreLinesThan(const QByteArray& bytes, qsizetype limit) {
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    if (bytes.size() < limit)
        return false;
    if (countBytes(begin, end, '\r', '\n', false).either < limit)
        return false;
    const ByteCounts counts = countBytes(begin, end, '\r', '\n', true);
    const bool lastLineOpen = bytes.back() != '\n' && bytes.back() != '\r';
    return counts.either - counts.pairs + (lastLineOpen ? 1 : 0) > limit;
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
        return unreadable(tooLarge());

    QByteArray bytes;
    try {
        bytes = QByteArray(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
        adviseHugePages(bytes.data(), static_cast<size_t>(bytes.size()));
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
    if (hasMoreLinesThan(bytes, MaxLines)) {
        error_ = tooManyLines();
        return Status::Unreadable;
    }
    try {
        document_ = ProfileDocument::fromBytes(std::move(bytes));
    } catch (const std::bad_alloc&) {
        document_ = {};
        error_ = NotEnoughMemory;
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

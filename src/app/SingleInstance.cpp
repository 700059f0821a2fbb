// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tillwick {

namespace {

constexpr qsizetype LongestLine = 64;    // a request or an answer, with its line end
constexpr int AnswerTime = 5000;         // a connection that says nothing is dropped after it
constexpr unsigned long RetryPause = 50; // between tries while the holder is starting

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The address of the socket at `path`. A path longer than an address holds (108 bytes) is
// reached through a descriptor of its folder: "/proc/self/fd/N/name" names the same place, and
// the kernel resolves it as it resolves the folder itself, for bind() and connect() alike. The
// descriptor lives as long as the address.
class Address {
public:
    explicit Address(const QString& path) {
        addr_.sun_family = AF_UNIX;
        QByteArray name = QFile::encodeName(path);
        if (name.size() >= qsizetype(sizeof addr_.sun_path)) {
            const QFileInfo info(path);
            folder_ = ::open(QFile::encodeName(info.path()).constData(),
                             O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (folder_ < 0)
                return;
            name = "/proc/self/fd/" + QByteArray::number(folder_) + '/' +
                   QFile::encodeName(info.fileName());
            if (name.size() >= qsizetype(sizeof addr_.sun_path))
                return;
        }
        std::memcpy(addr_.sun_path, name.constData(), size_t(name.size()));
        size_ = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()) + 1);
    }
    ~Address() {
        if (folder_ >= 0)
            ::close(folder_);
    }
    Address(const Address&) = delete;
    Address& operator=(const Address&) = delete;

    bool isValid() const { return size_ > 0; }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&addr_); }
    socklen_t size() const { return size_; }

private:
    sockaddr_un addr_{};
    socklen_t size_ = 0;
    int folder_ = -1;
};

// A descriptor closed when it goes out of scope.
struct Descriptor {
    explicit Descriptor(int descriptor)
        : fd(descriptor) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    const int fd;
};

// Whether the other end of `fd` runs as this user.
bool sameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Connects to the register listening at `path`, sends `action` and waits, until `deadline`, for
// its "ok".
bool request(const QString& path, const QString& action, const QDeadlineTimer& deadline) {
    const Address address(path);
    if (!address.isValid())
        return false;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const int fd = socket.fd;
    if (fd < 0)
        return false;
    // Connecting to a local socket does not wait: it is taken (queued for accept) or refused.
    if (::connect(fd, address.get(), address.size()) != 0 || !sameUser(fd))
        return false;
    const QByteArray line = action.toUtf8() + '\n';
    if (::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != line.size())
        return false;
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() < LongestLine) {
        pollfd watch{fd, POLLIN, 0};
        const int ready = ::poll(&watch, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char chunk[LongestLine];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        answer.append(chunk, got);
    }
    return answer.left(answer.indexOf('\n')).trimmed() == "ok";
}

// Why no lock file can be made at `path`, in the system's words: what QLockFile tried is tried
// again (it does not say), and undone if it works this time.
QString whyNoLockFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return systemReason(errno);
    ::close(fd);
    ::unlink(name.constData());
    return QCoreApplication::translate("tillwick::SingleInstance",
                                       "it could not be written (the disk may be full)");
}

// Why `folder` cannot be made: the first folder on the way that is a file, or what the system
// says when the first missing one is made.
QString whyNoFolder(const QString& folder) {
    QString missing = QDir::cleanPath(QDir(folder).absolutePath());
    for (QFileInfo parent(QFileInfo(missing).path()); !parent.exists() && !parent.isRoot();
         parent.setFile(parent.path()))
        missing = parent.filePath();
    const QFileInfo existing(QFileInfo(missing).exists() ? missing : QFileInfo(missing).path());
    if (existing.exists() && !existing.isDir())
        return QCoreApplication::translate("tillwick::SingleInstance", "%1 is a file, not a folder")
            .arg(native(existing.filePath()));
    const QByteArray name = QFile::encodeName(missing);
    if (::mkdir(name.constData(), 0700) == 0) {
        ::rmdir(name.constData());
        return QCoreApplication::translate("tillwick::SingleInstance", "it could not be made");
    }
    return systemReason(errno);
}

// A lock file that names no holder is what a crash leaves when it falls between the file's
// making and its first line. QLockFile holds an flock on its file for as long as it holds the
// lock, so if none is held, the file is abandoned and goes; the same file is checked by its
// inode, so a lock made meanwhile by another start is never the one removed.
bool removeAbandoned(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    const bool gone = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
                      ::stat(name.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
                      opened.st_dev == named.st_dev && ::unlink(name.constData()) == 0;
    ::close(fd);
    return gone;
}

// One later start on the line: its request is read, answered "ok", and the line closed.
class Caller : public QObject {
public:
    Caller(int fd, std::function<void(const QString&)> heard, QObject* parent)
        : QObject(parent)
        , fd_(fd)
        , heard_(std::move(heard))
        , notifier_(new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this)) {
        connect(notifier_, &QSocketNotifier::activated, this, &Caller::read);
        QTimer::singleShot(AnswerTime, this, &Caller::hangUp);
    }
    ~Caller() override {
        delete notifier_;
        ::close(fd_);
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

private:
    void read() {
        char chunk[LongestLine];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (got <= 0) {
            hangUp();
            return;
        }
        line_.append(chunk, got);
        const qsizetype end = line_.indexOf('\n');
        if (end < 0) {
            if (line_.size() >= LongestLine)
                hangUp();
            return;
        }
        const QString action = QString::fromUtf8(line_.left(end)).trimmed();
        ::send(fd_, "ok\n", 3, MSG_NOSIGNAL);
        hangUp();
        if (!action.isEmpty())
            heard_(action);
    }
    void hangUp() {
        notifier_->setEnabled(false);
        deleteLater();
    }

    int fd_;
    std::function<void(const QString&)> heard_;
    QSocketNotifier* notifier_;
    QByteArray line_;
};

} // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent)
    , folder_(std::move(folder)) {}

SingleInstance::~SingleInstance() {
    release();
}

QString SingleInstance::lockPath() const {
    return QDir(folder_).filePath(QStringLiteral(".tillwick.lock"));
}

QString SingleInstance::socketPath(const QString& canonicalFolder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    const QByteArray digest =
        QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(runtime).filePath(
        QStringLiteral("tillwick-%1").arg(QLatin1String(digest.left(16))));
}

SingleInstance::Claim SingleInstance::claim(const QString& action,
                                            std::chrono::milliseconds patience) {
    release();
    problem_.clear();
    if (!QDir().mkpath(folder_)) {
        problem_ = QCoreApplication::translate("tillwick::SingleInstance",
                                               "The data folder %1 cannot be made: %2.")
                       .arg(native(folder_), whyNoFolder(folder_));
        return Claim::Unguarded;
    }
    socket_ = socketPath(QFileInfo(folder_).canonicalFilePath());
    lock_ = std::make_unique<QLockFile>(lockPath());
    // Held for the whole run: only a holder whose process is gone makes the lock stale.
    lock_->setStaleLockTime(0);

    const QDeadlineTimer deadline(patience);
    for (;;) {
        // A register that answers holds the folder, whatever its lock file says.
        if (!socket_.isEmpty() && request(socket_, action, deadline))
            return Claim::HandedOver;
        if (lock_->tryLock(0)) {
            listen();
            return Claim::First;
        }
        if (lock_->error() != QLockFile::LockFailedError)
            return unlocked();
        // Held. QLockFile has taken over a lock whose process is gone; what is left is a live
        // holder, one on another computer (a shared folder), or a file that names no holder.
        qint64 pid = 0;
        QString host;
        QString program;
        const bool named = lock_->getLockInfo(&pid, &host, &program);
        if (!named && removeAbandoned(lockPath()))
            continue;
        if (named && host != QSysInfo::machineHostName()) {
            problem_ = QCoreApplication::translate(
                           "tillwick::SingleInstance",
                           "A Tillwick register on the computer %1 is using the data "
                           "folder %2. Close that register, and start Tillwick "
                           "again.")
                           .arg(host, native(folder_));
            return Claim::Busy;
        }
        if (deadline.hasExpired()) {
            problem_ = named ? QCoreApplication::translate(
                                   "tillwick::SingleInstance",
                                   "Another Tillwick register (process %1) is using the "
                                   "data folder %2, but it does not answer. Close that "
                                   "register, or end it, and start Tillwick again.")
                                   .arg(pid)
                                   .arg(native(folder_))
                             : QCoreApplication::translate(
                                   "tillwick::SingleInstance",
                                   "The data folder %1 is locked, but its lock file %2 does "
                                   "not say by whom. If no Tillwick register is running, "
                                   "remove that file and start Tillwick again.")
                                   .arg(native(folder_), native(lockPath()));
            return Claim::Busy;
        }
        QThread::msleep(RetryPause);
    }
}

SingleInstance::Claim SingleInstance::unlocked() {
    // PermissionError is EACCES or EROFS; UnknownError any other reason the file could not be
    // made, or a first line that could not be written.
    problem_ = QCoreApplication::translate("tillwick::SingleInstance",
                                           "The lock file %1 cannot be made: %2.")
                   .arg(native(lockPath()), whyNoLockFile(lockPath()));
    lock_.reset();
    return Claim::Unguarded;
}

bool SingleInstance::listen() {
    if (socket_.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(socket_);
    const Address address(socket_);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Ours now that we hold the lock: a socket left by a register that crashed goes.
    ::unlink(name.constData());
    if (listener_ < 0 || !address.isValid() ||
        ::bind(listener_, address.get(), address.size()) != 0 ||
        ::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener_, 8) != 0) {
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
        return false;
    }
    notifier_ = new QSocketNotifier(qintptr(listener_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return; // none left (or one that gave up while queued)
        if (!sameUser(fd)) {
            ::close(fd);
            continue;
        }
        new Caller(
            fd, [this](const QString& action) { emit requested(action); }, this);
    }
}

void SingleInstance::release() {
    if (listener_ >= 0) {
        delete notifier_;
        notifier_ = nullptr;
        ::close(listener_);
        listener_ = -1;
        ::unlink(QFile::encodeName(socket_).constData());
    }
    if (lock_)
        lock_->unlock();
}

} // namespace tillwick

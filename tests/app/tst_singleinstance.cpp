// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace tillwick;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(SingleInstance::Claim)

// One register per data folder, with the built program: a second start reaches the register
// that holds the folder, and a signal ends a register the way Exit does.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void init() {
        data = std::make_unique<QTemporaryDir>();
        folder = data->filePath(QStringLiteral("Tillwick")); // as the program finds it there
        lockPath = QDir(folder).filePath(QStringLiteral(".tillwick.lock"));
        // A runtime folder of the test's own (0700, as a session's), for it and its programs.
        runtime = std::make_unique<QTemporaryDir>();
        useRuntimeFolder(runtime->path());
    }
    void cleanup() {
        for (const auto& program : programs) {
            program->kill();
            program->waitForFinished();
        }
        programs.clear();
        data.reset();
        runtime.reset();
    }

    void aSecondStartBringsTheRegisterToTheFrontAndEnds() {
        SingleInstance first(folder);
        QCOMPARE(first.claim(SingleInstance::Activate), SingleInstance::Claim::First);
        expectHandOver(first);
    }

    // The socket lies in the user's runtime folder, never in the shared temporary folder, and
    // only the user may use it; a runtime folder whose path is longer than a socket address
    // holds (108 bytes) still serves.
    void theSocketIsTheUsers_data() {
        QTest::addColumn<int>("depth"); // folders of 40 characters below the runtime folder
        QTest::newRow("nominal: $XDG_RUNTIME_DIR") << 0;
        QTest::newRow("robustness: a runtime folder of over 108 bytes") << 3;
    }
    void theSocketIsTheUsers() {
        QFETCH(int, depth);
        QString place = runtime->path();
        for (int k = 0; k < depth; ++k)
            place += QLatin1Char('/') + QString(40, QLatin1Char('r'));
        QVERIFY(QDir().mkpath(place));
        QVERIFY(
            QFile::setPermissions(place, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        useRuntimeFolder(place);

        SingleInstance first(folder);
        QCOMPARE(first.claim(SingleInstance::Activate), SingleInstance::Claim::First);
        const QString socket = SingleInstance::socketPath(QFileInfo(folder).canonicalFilePath());
        QCOMPARE(QFileInfo(socket).path(), place);
        QCOMPARE(QFile::encodeName(socket).size() > 107, depth > 0);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(socket).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_mode & 0777, 0600u);
        QCOMPARE(status.st_uid, ::geteuid());
        // Nothing of this folder's in the shared temporary folder (found by the name's digest:
        // other programs' sockets may be there).
        const QString digest = QFileInfo(socket).fileName().section(QLatin1Char('-'), 1);
        QVERIFY(QDir::temp()
                    .entryList({QLatin1Char('*') + digest + QLatin1Char('*')},
                               QDir::System | QDir::Files | QDir::Dirs | QDir::Hidden)
                    .isEmpty());
        expectHandOver(first);

        first.release();
        QVERIFY(!QFileInfo::exists(socket));
    }

    // A second start while the register runs, then the signal: the register ends as Exit ends
    // it (exit status 0, not killed by the signal) and gives the folder up.
    void aSignalEndsTheRegister_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void aSignalEndsTheRegister() {
        QFETCH(int, signalNumber);
        QProcess& reg = start();
        // The register takes the signals before it claims the folder.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockPath), 30000);

        QProcess& second = start();
        QVERIFY(ended(second));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(reg.state(), QProcess::Running);

        QCOMPARE(::kill(pid_t(reg.processId()), signalNumber), 0);
        QVERIFY(ended(reg));
        QCOMPARE(reg.exitStatus(), QProcess::NormalExit);
        QCOMPARE(reg.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(lockPath));
    }

    // A register killed outright leaves its lock file and its socket; the next start takes both
    // over instead of waiting for an answer that never comes.
    void whatACrashLeftIsTakenOver() {
        QProcess& crashed = start();
        QTRY_VERIFY_WITH_TIMEOUT(listening(), 30000);
        crashed.kill();
        QVERIFY(ended(crashed));
        QVERIFY(QFileInfo::exists(lockPath));

        SingleInstance next(folder);
        QCOMPARE(next.claim(SingleInstance::Activate), SingleInstance::Claim::First);
        expectHandOver(next);
    }

    // A held folder says who holds it; only a live register that does not answer "does not
    // answer". A lock file a crash left without its holder's name is taken over.
    void aFolderThatCannotBeHeld_data() {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<SingleInstance::Claim>("claim");
        QTest::addColumn<QString>("problem"); // %1 the folder, %2 the lock file, %3 this pid
        // clang-format off
        QTest::newRow("held by a live register, no answer") << "lock" << SingleInstance::Claim::Busy
            << "Another Tillwick register (process %3) is using the data folder %1, but it does not answer. Close that register, or end it, and start Tillwick again.";
        QTest::newRow("held on another computer") << "remote" << SingleInstance::Claim::Busy
            << "A Tillwick register on the computer till-2.example is using the data folder %1. Close that register, and start Tillwick again.";
        QTest::newRow("a lock file naming no holder, held") << "unnamed, held" << SingleInstance::Claim::Busy
            << "The data folder %1 is locked, but its lock file %2 does not say by whom. If no Tillwick register is running, remove that file and start Tillwick again.";
        QTest::newRow("a lock file naming no holder, left by a crash") << "unnamed" << SingleInstance::Claim::First << "";
        QTest::newRow("a file where the folder goes") << "file" << SingleInstance::Claim::Unguarded
            << "The data folder %1 cannot be made: %1 is a file, not a folder.";
        // clang-format on
    }
    void aFolderThatCannotBeHeld() {
        QFETCH(QString, blocker);
        QFETCH(SingleInstance::Claim, claim);
        QFETCH(QString, problem);
        QLockFile held(lockPath);
        QFile lockFile(lockPath);
        if (blocker == QLatin1String("file")) {
            test::put(folder, "not a folder");
        } else {
            QVERIFY(QDir().mkpath(folder));
        }
        if (blocker == QLatin1String("lock")) {
            held.setStaleLockTime(0);
            QVERIFY(held.tryLock());
        } else if (blocker == QLatin1String("remote")) {
            test::put(lockPath, "4242\ntillwick\ntill-2.example\n");
        } else if (blocker.startsWith(QLatin1String("unnamed"))) {
            QVERIFY(lockFile.open(QIODevice::WriteOnly)); // made, cut off before its first line
            if (blocker.endsWith(QLatin1String("held")))
                QCOMPARE(::flock(lockFile.handle(), LOCK_EX | LOCK_NB), 0);
            else
                lockFile.close();
        }

        SingleInstance later(folder);
        QCOMPARE(later.claim(SingleInstance::Activate, 300ms), claim);
        QCOMPARE(later.problem(), filled(problem));
        QCOMPARE(held.isLocked(), blocker == QLatin1String("lock"));
    }

    // What the system refuses is named with its reason. Run as an unprivileged user (root
    // passes every permission check), by a small program that claims and prints the outcome.
    void aFolderTheUserMayNotWrite_data() {
        QTest::addColumn<QString>("missing"); // "" the folder is there, else what is missing
        QTest::addColumn<QString>("problem"); // %1 the folder, %2 the lock file
        // clang-format off
        QTest::newRow("the lock file cannot be made") << ""
            << "The lock file %2 cannot be made: Permission denied.";
        QTest::newRow("the folder cannot be made") << "Tillwick"
            << "The data folder %1 cannot be made: Permission denied.";
        // clang-format on
    }
    void aFolderTheUserMayNotWrite() {
        QFETCH(QString, missing);
        QFETCH(QString, problem);
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(data->path(), readOnly | QFile::WriteOwner));
        if (missing.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, readOnly));
        } else {
            QVERIFY(QFile::setPermissions(data->path(), readOnly));
        }

        QProcess probe;
        QStringList command{test::builtProgram(QStringLiteral("claim_probe")), folder};
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (::geteuid() == 0) {
            const QString nobody = QStringLiteral("65534");
            const QString place = runtime->filePath(QStringLiteral("nobody"));
            QVERIFY(QDir().mkpath(place));
            QVERIFY(QFile::setPermissions(runtime->path(), readOnly | QFile::WriteOwner));
            QCOMPARE(::chown(QFile::encodeName(place).constData(), 65534, 65534), 0);
            QVERIFY(QFile::setPermissions(place,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), place);
            command =
                QStringList{QStringLiteral("--reuid=") + nobody,
                            QStringLiteral("--regid=") + nobody, QStringLiteral("--clear-groups")} +
                command;
            command.prepend(QStringLiteral("setpriv"));
        }
        probe.setProcessEnvironment(environment);
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(command.takeFirst(), command);
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        const QStringList lines =
            QString::fromLocal8Bit(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QString::number(int(SingleInstance::Claim::Unguarded)));
        QCOMPARE(lines.value(1), filled(problem));
        QVERIFY(QFile::setPermissions(data->path(), readOnly | QFile::WriteOwner));
    }

private:
    QProcess& start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data->path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programs.push_back(std::make_unique<QProcess>());
        QProcess& program = *programs.back();
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(test::builtProgram(QStringLiteral("tillwick")), QStringList{});
        return program;
    }
    // Whether `program` has ended, or ends within the time a slow start may take. (An event
    // loop that ran since may have seen it end already.)
    static bool ended(QProcess& program) {
        return program.state() == QProcess::NotRunning || program.waitForFinished(30000);
    }
    bool listening() const {
        const QByteArray path =
            QFile::encodeName(SingleInstance::socketPath(QFileInfo(folder).canonicalFilePath()));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected =
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }
    // `text` with %1 the folder, %2 its lock file and %3 this process's id.
    QString filled(QString text) const {
        return text.replace(QLatin1String("%1"), QDir::toNativeSeparators(folder))
            .replace(QLatin1String("%2"), QDir::toNativeSeparators(lockPath))
            .replace(QLatin1String("%3"), QString::number(QCoreApplication::applicationPid()));
    }
    // The runtime folder this test and the programs it starts use.
    static void useRuntimeFolder(const QString& place) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(place));
    }
    // The built program, started on the folder `holder` holds, asks it to come to the front
    // and ends.
    void expectHandOver(SingleInstance& holder) {
        QSignalSpy requests(&holder, &SingleInstance::requested);
        QProcess& second = start();
        QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 1, 30000);
        QCOMPARE(requests.first().first().toString(), QStringLiteral("activate"));
        QVERIFY(ended(second));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }

    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<QTemporaryDir> runtime;
    QString folder;
    QString lockPath;
    std::vector<std::unique_ptr<QProcess>> programs;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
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
    }
    void cleanup() {
        for (const auto& program : programs) {
            program->kill();
            program->waitForFinished();
        }
        programs.clear();
        data.reset();
    }

    void aSecondStartBringsTheRegisterToTheFrontAndEnds() {
        SingleInstance first(folder);
        QCOMPARE(first.claim(SingleInstance::Activate), SingleInstance::Claim::First);
        expectHandOver(first);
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

    void aFolderThatCannotBeHeld_data() {
        QTest::addColumn<QString>("blocker"); // "lock": a holder that never answers
        QTest::addColumn<SingleInstance::Claim>("claim");
        QTest::newRow("held, no answer") << "lock" << SingleInstance::Claim::Busy;
        QTest::newRow("a file where the folder goes") << "file" << SingleInstance::Claim::Unguarded;
    }
    void aFolderThatCannotBeHeld() {
        QFETCH(QString, blocker);
        QFETCH(SingleInstance::Claim, claim);
        QLockFile held(lockPath);
        if (blocker == QLatin1String("lock")) {
            QVERIFY(QDir().mkpath(folder));
            held.setStaleLockTime(0);
            QVERIFY(held.tryLock());
        } else {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        SingleInstance later(folder);
        QCOMPARE(later.claim(SingleInstance::Activate, 300ms), claim);
        QCOMPARE(held.isLocked(), blocker == QLatin1String("lock"));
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
        QLocalSocket socket;
        socket.connectToServer(SingleInstance::serverName(QFileInfo(folder).canonicalFilePath()));
        return socket.waitForConnected(0);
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
    QString folder;
    QString lockPath;
    std::vector<std::unique_ptr<QProcess>> programs;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

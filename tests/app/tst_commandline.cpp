// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "app/CommandLine.h"
#include "version/Version.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tillwick;

// The command line as a person at a terminal meets it: the built program, run without a display.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Help and version exit 0, mistakes in the arguments exit 2, and a missing display or a day
    // that is not in the record exits 1. The output column is only a prefix, so any text that
    // follows it is not compared.
    void theProgramAnswersItsCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, unset when empty
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output"); // what standard output begins with
        QTest::addColumn<QString>("error");  // standard error, whole

        // Built from TILLWICK_VERSION, so these rows follow the version the program is built with.
        const QString version = QStringLiteral("Tillwick %1\n").arg(TILLWICK_VERSION);
        // With no platform named, both display variables are named in the message; the xcb row
        // below expects only DISPLAY to be named.
        const QString noDisplay = QStringLiteral("tillwick: no display to open the register on "
                                                 "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        const QString spanUsage = QStringLiteral(
            "Usage: tillwick --report FROM..TO, two dates YYYY-MM-DD with FROM not after TO\n");
        // clang-format off
        QTest::newRow("help: --help")            << QStringList{"--help"} << "" << 0 << "Usage: tillwick [OPTION]\n" << "";
        QTest::newRow("help: -h")                << QStringList{"-h"} << "" << 0 << "Usage: tillwick [OPTION]\n" << "";
        QTest::newRow("version: --version")      << QStringList{"--version"} << "" << 0 << version << "";
        QTest::newRow("version: -v")             << QStringList{"-v"} << "" << 0 << version << "";
        QTest::newRow("mistake: unknown option") << QStringList{"--frob"} << "" << 2 << "" << "tillwick: unknown option '--frob' (try --help)\n";
        QTest::newRow("mistake: one dash")       << QStringList{"-x"} << "" << 2 << "" << "tillwick: unknown option '-x' (try --help)\n";
        QTest::newRow("mistake: an argument")    << QStringList{"inventory.ini"} << "" << 2 << "" << "tillwick: unexpected argument 'inventory.ini' (try --help)\n";
        // -style takes a value, so on its own it is a mistake. The options in the next row are
        // passed over, and that run gets as far as the display check.
        QTest::newRow("mistake: Qt's option without its value") << QStringList{"-style"} << "" << 2 << "" << "tillwick: missing value after '-style' (try --help)\n";
        QTest::newRow("no display: none at all") << QStringList{} << "" << 1 << "" << noDisplay;
        QTest::newRow("no display: Qt's options let through") << QStringList{"-session", "1a2b", "-reverse"} << "" << 1 << "" << noDisplay;
        QTest::newRow("no display: X11 named")   << QStringList{} << "xcb" << 1 << "" << "tillwick: no display to open the register on (DISPLAY is not set)\n";
        // A single date runs without a display. The data folder is a fresh empty one, so the day
        // is not in the record: exit 1, and the message goes to standard error.
        QTest::newRow("report: needs no display") << QStringList{"--report", "2026-03-14"} << "" << 1 << "" << "The sales record holds no day 2026-03-14: no page was written.\n";
        // A month without its leading zero gets the report's own usage text rather than the
        // span's.
        QTest::newRow("report: its own mistakes") << QStringList{"--report", "2026-3-14"} << "" << 2 << "" << "Usage: tillwick --report [YYYY-MM-DD[-N]]\nWrites the page of a day's sales (the day the books show, by default; the date's Nth day with -N) and opens it in the web browser.\n";
        // Only the start of the line is compared; the page's path that follows depends on the
        // temporary folder.
        QTest::newRow("report: a span")           << QStringList{"--report", "2026-03-09..2026-03-15"} << "" << 0 << "The sales of 2026-03-09..2026-03-15 are on the page " << "";
        QTest::newRow("report: a span backwards") << QStringList{"--report", "2026-03-15..2026-03-09"} << "" << 2 << "" << spanUsage;
        QTest::newRow("report: a span's end cut") << QStringList{"--report", "2026-03-09..2026-3-15"} << "" << 2 << "" << spanUsage;
        // clang-format on
    }
    void theProgramAnswersItsCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);

        QTemporaryDir data;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Every display variable is removed, so the outcome does not depend on the session the
        // tests run in. QT_QPA_PLATFORM is then set only by the rows that name one.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // The program's data goes to a fresh temporary folder, and the lock check at the end looks
        // under this same folder.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        // A UTF-8 locale, so that Qt has no word of its own about the locale on standard error.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(test::builtProgram(QStringLiteral("tillwick")), arguments);
        // A crash would fail here, before the output is compared.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // Standard error is compared whole, so any extra line, such as a warning from Qt, fails
        // the row.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), error);
        const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
        // An empty expected output requires nothing on standard output at all; on a mismatch, what
        // was printed is shown.
        QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.startsWith(output),
                 qPrintable(printed));
        QCOMPARE(program.exitCode(), status);
        // Only the register claims the data folder.
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("Tillwick/.tillwick.lock"))));
    }

    // Whether Qt has a display to try, from the environment alone.
    void aDisplayIsLookedForWhereQtWillLook_data() {
        // Each entry is split at its first '=': the part before it is the name, and everything
        // after it, other '=' signs included, is the value.
        QTest::addColumn<QStringList>("variables"); // NAME=value
        QTest::addColumn<bool>("found");
        // clang-format off
        QTest::newRow("X11")                          << QStringList{"DISPLAY=:0"} << true;
        QTest::newRow("Wayland")                      << QStringList{"WAYLAND_DISPLAY=wayland-1"} << true;
        QTest::newRow("an empty DISPLAY")             << QStringList{"DISPLAY="} << false;
        QTest::newRow("offscreen needs none")         << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
        // Naming xcb limits the search to DISPLAY, so the Wayland socket alone does not count.
        QTest::newRow("X11 named, only Wayland there") << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-1"} << false;
        // The platforms are separated by ';', with options after ':'. Wayland has no
        // WAYLAND_DISPLAY here, but the second platform, xcb, finds DISPLAY.
        QTest::newRow("the second of two platforms")  << QStringList{"QT_QPA_PLATFORM=wayland;xcb:nograb", "DISPLAY=:1"} << true;
        // clang-format on
    }
    // The environment starts empty rather than from the system, so only the row's variables count.
    // missingDisplay() gives an empty text when a display is found.
    void aDisplayIsLookedForWhereQtWillLook() {
        QFETCH(QStringList, variables);
        QFETCH(bool, found);
        QProcessEnvironment environment;
        for (const QString& variable : variables)
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QCOMPARE(CommandLine::missingDisplay(environment).isEmpty(), found);
    }
};

// No GUI application is created here: the program under test runs in a process of its own, and
// missingDisplay() needs none.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

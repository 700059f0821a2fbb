// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeFileCheck.h"
#include "FakeLauncher.h"
#include "MemoryRegistry.h"
#include "ScriptedInteraction.h"
#include "about/DetachedLauncher.h"
#include "about/DiskFileCheck.h"
#include "about/EmptyRegistry.h"
#include "about/SysInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tillwick;
using namespace tillwick::about;

namespace {

// The value under test is stored under LocalMachine. readsKeyValues also puts a string at the same
// path under CurrentUser, to catch a lookup in the wrong root.
const QString Key = QStringLiteral("SOFTWARE\\Tillwick\\Test");
const QString Value = QStringLiteral("Name");
// Converted once from the Latin-1 constant for comparing against messageTexts.
const QString Unavailable = QString::fromLatin1(SysInfoUnavailable);

// Builds raw value data from byte values, so zeros and bytes above 127 go in exactly as written.
QByteArray bytes(std::initializer_list<unsigned char> list) {
    QByteArray data;
    for (unsigned char b : list)
        data.append(char(b));
    return data;
}

} // namespace

class TestSysInfo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsKeyValues_data();
    void readsKeyValues();
    void startsTheFirstToolFound_data();
    void startsTheFirstToolFound();
    void startsADesktopToolFromThePath();
    void systemServicesOnThisMachine();

private:
    std::unique_ptr<test::MemoryRegistry> registry;
    std::unique_ptr<test::FakeFileCheck> files;
    std::unique_ptr<test::FakeLauncher> launcher;
    std::unique_ptr<test::ScriptedInteraction> port;
};

void TestSysInfo::init() {
    registry = std::make_unique<test::MemoryRegistry>();
    files = std::make_unique<test::FakeFileCheck>();
    launcher = std::make_unique<test::FakeLauncher>();
    port = std::make_unique<test::ScriptedInteraction>();
}

void TestSysInfo::cleanup() {
    // Every registry key that GetKeyValue or StartSysInfo opens must be closed again, on the
    // failure paths too.
    QCOMPARE(registry->openKeys(), 0);
    QVERIFY2(port->finished(), qPrintable(port->report()));
}

void TestSysInfo::readsKeyValues_data() {
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("callerText");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    const QString path = QStringLiteral("C:\\Tools\\info.exe");
    QTest::newRow("nominal: string, terminator dropped")
        << true << Value << 1u << (path.toLatin1() + '\0') << "" << true << path;
    QTest::newRow("nominal: string without terminator")
        << true << Value << 1u << path.toLatin1() << "" << true << path;
    // Only one trailing NUL is removed: a, b, NUL, NUL gives "ab" followed by one NUL character.
    QTest::newRow("edge: only the last NUL is dropped")
        << true << Value << 1u << QByteArray("ab\0\0", 4) << "" << true << QString("ab") + QChar(0);
    // Success still overwrites the caller's text: the "x" becomes empty.
    QTest::newRow("edge: empty string") << true << Value << 1u << QByteArray() << "x" << true << "";
    QTest::newRow("edge: string of a lone NUL")
        << true << Value << 1u << QByteArray(1, '\0') << "x" << true << "";
    // 1023 letters plus the terminator make 1024 bytes, exactly the capacity asked of the
    // registry. One more letter, as in the last row, makes 1025 bytes and fails.
    QTest::newRow("edge: longest string that fits the buffer")
        << true << Value << 1u << (QByteArray(1023, 'a') + '\0') << "" << true
        << QString(1023, u'a');
    // A number is four bytes stored lowest first and printed in hexadecimal, with an &h prefix and
    // no leading zeros: EF BE AD DE reads as DEADBEEF.
    QTest::newRow("nominal: number, highest byte first")
        << true << Value << 4u << bytes({0xEF, 0xBE, 0xAD, 0xDE}) << "" << true << "&hDEADBEEF";
    QTest::newRow("nominal: small number")
        << true << Value << 4u << bytes({0x01, 0, 0, 0}) << "" << true << "&h1";
    // 01 00 0A 00 read lowest byte first is 000A0001. Only the leading zeros go, so the inner zero
    // byte stays as the 00 inside A0001.
    QTest::newRow("fault: a zero byte inside a number keeps its place")
        << true << Value << 4u << bytes({0x01, 0x00, 0x0A, 0x00}) << "" << true << "&hA0001";
    // 05 01 gives 0105, printed as 105: the low byte keeps its zero once a higher byte is
    // non-zero.
    QTest::newRow("fault: a byte below 16 keeps its zero")
        << true << Value << 4u << bytes({0x05, 0x01, 0, 0}) << "" << true << "&h105";
    // All zero bytes still print one digit, &h0.
    QTest::newRow("edge: number zero")
        << true << Value << 4u << bytes({0, 0, 0, 0}) << "" << true << "&h0";
    // Types other than string and number return true but leave the caller's text as it was.
    QTest::newRow("nominal: other type leaves the caller's text")
        << true << Value << 2u << QByteArray("%SystemRoot%\0", 13) << "keep" << true << "keep";
    QTest::newRow("nominal: binary type leaves the caller's text")
        << true << Value << 3u << bytes({1, 2, 3}) << "keep" << true << "keep";
    // The three failure rows return false and clear the caller's text: "keep" becomes empty.
    QTest::newRow("robustness: no such key")
        << false << Value << 1u << QByteArray("x") << "keep" << false << "";
    QTest::newRow("robustness: no such value")
        << true << "Other" << 1u << QByteArray("x") << "keep" << false << "";
    QTest::newRow("robustness: value longer than the buffer")
        << true << Value << 1u << (QByteArray(1024, 'a') + '\0') << "keep" << false << "";
}

void TestSysInfo::readsKeyValues() {
    QFETCH(bool, keyExists);
    QFETCH(QString, valueName);
    QFETCH(uint, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, callerText);
    QFETCH(bool, ok);
    QFETCH(QString, text);

    // The value under test is always named Value. The no-such-value row asks for another name
    // instead.
    if (keyExists)
        registry->set(RegistryRoot::LocalMachine, Key, Value, type, data);
    // The same key under another root must not be found.
    registry->set(RegistryRoot::CurrentUser, Key, valueName, 1, "wrong root");

    QString result = callerText;
    QCOMPARE(GetKeyValue(*registry, RegistryRoot::LocalMachine, Key, valueName, result), ok);
    QCOMPARE(result, text);
    // Exactly one key is opened per call, with the same access mask every time.
    QCOMPARE(registry->accessMasks, QList<std::uint32_t>{0x2003F});
    // The 1024-byte buffer is asked for only once the key has opened; when the key is missing, no
    // value read happens at all.
    if (keyExists)
        QCOMPARE(registry->capacities, QList<qsizetype>{1024});
}

void TestSysInfo::startsTheFirstToolFound_data() {
    QTest::addColumn<uint>("pathType");
    QTest::addColumn<QString>("commandLine"); // null: not registered
    QTest::addColumn<QString>("folder");      // null: not registered
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("onPath");
    QTest::addColumn<bool>("startsSucceed");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("started");

    const QString line = QStringLiteral("\"C:\\Program Files\\Info\\info.exe\" /report");
    const QString folder = QStringLiteral("C:\\Shared\\Info");
    const QString file = folder + QStringLiteral("\\MSINFO32.EXE");
    // The desktop tools in the order StartSysInfo tries them. Each row's onPath picks which of
    // them the fake launcher finds.
    const QStringList everyTool{"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"};
    // What a fruitless full search records: one find for each desktop tool and no start.
    const QStringList findAll{"find hardinfo2", "find hardinfo", "find kinfocenter",
                              "find gnome-system-monitor"};

    // A registered command line is started as it stands, and nothing else is looked up, though the
    // folder, the file and every desktop tool are there.
    QTest::newRow("nominal: the registered command line wins")
        << 1u << line << folder << QStringList{file} << everyTool << true
        << QStringList{"command " + line} << true;
    // Without a command line, MSINFO32.EXE in the registered folder is started, because the file
    // check says it exists.
    QTest::newRow("nominal: else the program file in the registered folder")
        << 1u << QString() << folder << QStringList{file} << everyTool << true
        << QStringList{"program " + file} << true;
    // When a folder is registered but holds no file, the desktop list is searched in order. The
    // first tool found, kinfocenter here, is started by its full path.
    QTest::newRow("nominal: registered folder without the file, then the desktop list")
        << 1u << QString() << folder << QStringList() << QStringList{"kinfocenter"} << true
        << QStringList{"find hardinfo2", "find hardinfo", "find kinfocenter",
                       "program /usr/bin/kinfocenter"}
        << true;
    QTest::newRow("nominal: desktop list in its order")
        << 1u << QString() << QString() << QStringList() << everyTool << true
        << QStringList{"find hardinfo2", "program /usr/bin/hardinfo2"} << true;
    // The onPath order does not matter: hardinfo is started even though gnome-system-monitor is
    // listed first, because hardinfo comes earlier in the search order.
    QTest::newRow("nominal: the first of the list that is found")
        << 1u << QString() << QString() << QStringList()
        << QStringList{"gnome-system-monitor", "hardinfo"} << true
        << QStringList{"find hardinfo2", "find hardinfo", "program /usr/bin/hardinfo"} << true;
    QTest::newRow("robustness: nothing registered, nothing on the path")
        << 1u << QString() << QString() << QStringList() << QStringList() << true << findAll
        << false;
    QTest::newRow("robustness: registered folder without the file, nothing on the path")
        << 1u << QString() << folder << QStringList() << QStringList() << true << findAll << false;
    // A failed start ends the search. No later source is tried, and the user gets the unavailable
    // message.
    QTest::newRow("robustness: the registered command line fails to start")
        << 1u << line << folder << QStringList{file} << everyTool << false
        << QStringList{"command " + line} << false;
    QTest::newRow("robustness: the registered program file fails to start")
        << 1u << QString() << folder << QStringList{file} << everyTool << false
        << QStringList{"program " + file} << false;
    QTest::newRow("robustness: the desktop tool fails to start")
        << 1u << QString() << QString() << QStringList() << QStringList{"hardinfo"} << false
        << QStringList{"find hardinfo2", "find hardinfo", "program /usr/bin/hardinfo"} << false;
    // A command line that is registered but empty stops everything. Nothing is started or even
    // looked for, though the folder, the file and the tools all exist.
    QTest::newRow("robustness: registered command line is empty")
        << 1u << "" << folder << QStringList{file} << everyTool << true << QStringList() << false;
    // The same holds for a command line stored with a type other than string.
    QTest::newRow("robustness: registered command line is not a string")
        << 2u << line << folder << QStringList{file} << everyTool << true << QStringList() << false;
}

void TestSysInfo::startsTheFirstToolFound() {
    QFETCH(uint, pathType);
    QFETCH(QString, commandLine);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, onPath);
    QFETCH(bool, startsSucceed);
    QFETCH(QStringList, calls);
    QFETCH(bool, started);

    const auto root = RegistryRoot::LocalMachine;
    // A null QString means not registered. An empty one still registers a value holding just the
    // terminating NUL, which is what separates the empty-command-line row from the rows with none.
    if (!commandLine.isNull())
        registry->set(root, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", pathType,
                      commandLine.toLocal8Bit() + '\0');
    // The folder is a registry string. The program file checked is that folder joined with a
    // backslash to MSINFO32.EXE, as the rows build it.
    if (!folder.isNull())
        registry->setString(root, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", folder);
    for (const QString& file : files)
        this->files->files.insert(file);
    for (const QString& name : onPath)
        launcher->onPath.insert(name, "/usr/bin/" + name);
    // Decides whether the fake launcher's starts report success.
    launcher->startsSucceed = startsSucceed;

    QCOMPARE(StartSysInfo({*registry, *this->files, *launcher}, *port), started);
    QCOMPARE(launcher->calls, calls);
    // On failure there is exactly one message, and it carries no icon; on success there is none.
    QCOMPARE(port->messageTexts(), started ? QStringList() : QStringList{Unavailable});
    if (!started)
        QCOMPARE(port->messages.front().icon, MessageIcon::None);
}

// The real launcher finds a desktop tool on the search path and starts it on its own.
void TestSysInfo::startsADesktopToolFromThePath() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Named kinfocenter so that it is one of the desktop tools searched for on PATH. The registry
    // is empty, so the search reaches the desktop list.
    const QString tool = dir.filePath("kinfocenter");
    const QString marker = dir.filePath("started");
    {
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // It runs with the bare search path below: it names its marker file in full.
        script.write("#!/bin/sh\necho started > '" + QFile::encodeName(marker) + "'\n");
        // Without execute permission the script could not be run as a program.
        script.setPermissions(script.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }
    // The script block has closed the file, so the file is complete on disk before anything runs
    // it. PATH is saved here so it can be put back right after the call.
    const QByteArray oldPath = qgetenv("PATH");
    // Only the temporary folder is searched, so no installed tool from earlier in the list can be
    // found ahead of the script.
    qputenv("PATH", QFile::encodeName(dir.path()));

    EmptyRegistry empty;
    DiskFileCheck disk;
    DetachedLauncher detached;
    const bool started = StartSysInfo({empty, disk, detached}, *port);
    // PATH is restored before any check, because a failing QVERIFY returns at once and would
    // otherwise leave the bare path in place for the tests that follow.
    qputenv("PATH", oldPath);

    QVERIFY(started);
    // The tool runs detached, so the marker may appear only after StartSysInfo has returned.
    // QTRY_VERIFY polls until then.
    QTRY_VERIFY(QFile::exists(marker));
    QVERIFY(port->messages.isEmpty());
}

void TestSysInfo::systemServicesOnThisMachine() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("MSINFO32.EXE");
    // An empty file is enough, since only its presence is checked.
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));

    const SysInfoTools tools = SysInfoTools::system();
    QVERIFY(tools.files.fileExists(file));
    // A folder does not count as a file, and neither does a missing path or an empty one.
    QVERIFY(!tools.files.fileExists(dir.path()));
    QVERIFY(!tools.files.fileExists(dir.filePath("missing")));
    QVERIFY(!tools.files.fileExists(QString()));

    // No registry here: the registered tools are never found.
    QString text = QStringLiteral("keep");
    // This machine's registry has no such value, so the lookup fails and clears the caller's text,
    // just as with the fakes.
    QVERIFY(!GetKeyValue(tools.registry, RegistryRoot::LocalMachine,
                         QString::fromLatin1(SysInfoPathKey), QString::fromLatin1(SysInfoPathValue),
                         text));
    QCOMPARE(text, QString());

    // findProgram gives a full path for a program that exists and an empty string for one that
    // does not.
    const QString shell = tools.launcher.findProgram("sh");
    QVERIFY(QFileInfo(shell).isAbsolute());
    QCOMPARE(tools.launcher.findProgram("tillwick-no-such-program"), QString());
    // An empty path, a missing program, a blank or whitespace-only command line, and a command
    // line whose program is missing each report false.
    QVERIFY(!tools.launcher.startProgram(QString()));
    QVERIFY(!tools.launcher.startProgram(dir.filePath("missing")));
    QVERIFY(!tools.launcher.startCommandLine(QString()));
    QVERIFY(!tools.launcher.startCommandLine("   "));
    QVERIFY(!tools.launcher.startCommandLine(dir.filePath("missing") + " /report"));
}

QTEST_GUILESS_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"

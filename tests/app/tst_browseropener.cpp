// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/BrowserOpener.h"
#include "app/HelpPage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tillwick;
using namespace std::chrono_literals;

// The opener behind Help and the day window's pages, with a stand-in for xdg-open: a browser
// that cannot be started is told with the page's path, later, and the register never waits.
class TestBrowserOpener : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        program = folder->filePath(QStringLiteral("xdg-open"));
        opened = folder->filePath(QStringLiteral("opened"));
    }

    // Each script first writes its first argument to `opened` and then runs the row's commands, so
    // the page's path is recorded however the script ends. Exits 3 and 4 and a killed shell all
    // expect the notice, with wording that follows the page: the day's text for the takings page,
    // the help text for register.html.
    void aBrowserThatCannotBeStartedIsTold_data() {
        QTest::addColumn<QByteArray>("script"); // the stand-in's commands after it notes "$1"
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("message"); // "" for none
        const QString help = QStringLiteral(
            "The help page %1 could not be opened: no web browser could be started. You can "
            "open the page yourself in any browser.");
        const QString day = QStringLiteral(
            "The page is written to %1, but no web browser could be started. You can open the "
            "page yourself in any browser.");
        // clang-format off
        QTest::newRow("nominal: the browser opens") << QByteArray("exit 0") << "takings-2026-05-01.html" << "";
        QTest::newRow("no browser found (3): the day's page") << QByteArray("exit 3") << "takings-2026-05-01.html" << day;
        QTest::newRow("no browser found (3): help") << QByteArray("exit 3") << "register.html" << help;
        QTest::newRow("the browser failed (4)") << QByteArray("exit 4") << "takings-2026-05-01.html" << day;
        QTest::newRow("xdg-open killed") << QByteArray("kill -KILL $$") << "register.html" << help;
        // The one-second sleep outlasts the 300 ms given to the opener below, so the later exit 4
        // comes after the page was already taken as opened, and no notice is expected.
        QTest::newRow("still running after the patience: taken as opened, whatever follows") << QByteArray("sleep 1; exit 4") << "register.html" << "";
        // clang-format on
    }
    void aBrowserThatCannotBeStartedIsTold() {
        QFETCH(QByteArray, script);
        QFETCH(QString, page);
        QFETCH(QString, message);
        // The path in `opened` is put in single quotes for the shell; the row's script follows on
        // the next line, so "exit 3" runs only after the argument is recorded.
        writeProgram("printf '%s' \"$1\" > '" + QFile::encodeName(opened) + "'\n" + script);
        const QString path = folder->filePath(page);
        test::ScriptedInteraction interaction;
        BrowserOpener opener(interaction, &HelpPage::notOpened, program, 300ms);

        // open() returns true once the program has started, before it ends; the empty messages
        // right after show that no answer is awaited.
        QVERIFY(opener.open(QUrl::fromLocalFile(path)));
        QVERIFY(interaction.messages.isEmpty()); // nothing is waited for
        // The processes the opener starts are its children until they are gone; once none is left,
        // the script has ended and any notice has been given, so the checks below are final.
        QTRY_VERIFY_WITH_TIMEOUT(opener.findChildren<QProcess*>().isEmpty(), 10000);
        QCOMPARE(test::contents(opened), QFile::encodeName(path));
        // The row's message gets the page's full path in place of %1, for example the temporary
        // folder's register.html for the help rows.
        const QStringList expected =
            message.isEmpty() ? QStringList{} : QStringList{message.arg(path)};
        QCOMPARE(interaction.messageTexts(), expected);
    }

    void noProgramIsToldAtOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("not on the path") << QStringLiteral("tillwick-no-such-opener");
        QTest::newRow("a folder, not a program") << QStringLiteral("/");
    }
    // When the program cannot be started, open() returns false at once: no process is left behind
    // and the opener itself says nothing.
    void noProgramIsToldAtOnce() {
        QFETCH(QString, name);
        test::ScriptedInteraction interaction;
        BrowserOpener opener(interaction, &HelpPage::notOpened, name, 300ms);
        // The caller says it, as for any opener that cannot open: HelpPage::open() and the day
        // window do.
        QVERIFY(!opener.open(QUrl::fromLocalFile(folder->filePath("register.html"))));
        QVERIFY(opener.findChildren<QProcess*>().isEmpty());
        QVERIFY(interaction.messages.isEmpty());
    }

private:
    // The script gets only the owner's read, write and execute bits; without the execute bit it
    // could not be started, and every row would fail as if no program existed.
    void writeProgram(const QByteArray& body) {
        test::put(program, "#!/bin/sh\n" + body + "\n");
        QVERIFY(
            QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // init() replaces the folder for each row, which removes the one before it with its script and
    // recorded path.
    std::unique_ptr<QTemporaryDir> folder;
    QString program;
    QString opened;
};

QTEST_GUILESS_MAIN(TestBrowserOpener)
#include "tst_browseropener.moc"

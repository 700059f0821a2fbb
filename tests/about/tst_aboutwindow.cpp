// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeFileCheck.h"
#include "FakeLauncher.h"
#include "FindControl.h"
#include "MemoryRegistry.h"
#include "ScriptedInteraction.h"
#include "about/SysInfo.h"
#include "about/view/AboutWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace tillwick;
using namespace tillwick::about;

// Each test opens the About window through showSingle over a fresh main window and fakes for the
// registry, file check, launcher and message port. init builds these before every test and cleanup
// tears them down, so no window, launcher call or scripted expectation carries over into the next
// row.
class TestAboutWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void windowShowsTitleVersionAndIcon();
    void focusRunsFromOkToSystemInfo();
    void keysCloseOrRunSystemInfo_data();
    void keysCloseOrRunSystemInfo();
    void showingTwiceLeavesOneWindow();
    void systemInfoStartsATool();
    void systemInfoWithNothingFoundSaysSo();

private:
    AboutWindow* show();
    QList<AboutWindow*> aboutWindows() const;

    // Parent passed to showSingle. Its screen's top-left corner is the origin that the window
    // geometry check offsets from.
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<test::MemoryRegistry> registry;
    std::unique_ptr<test::FakeFileCheck> files;
    std::unique_ptr<test::FakeLauncher> launcher;
    // Scripted message port. cleanup fails the test when an expected prompt or message was not
    // consumed, and messageTexts lists what the About window told the user.
    std::unique_ptr<test::ScriptedInteraction> port;
};

void TestAboutWindow::initTestCase() {
    // The program sets its icon at start; the About window shows it.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::green);
    // The About window shows this 32 x 32 green icon. windowShowsTitleVersionAndIcon samples its
    // centre pixel to prove that the application icon is the image shown.
    QApplication::setWindowIcon(QIcon(pixmap));
}

void TestAboutWindow::init() {
    mainWindow = std::make_unique<QWidget>();
    mainWindow->setObjectName("frmRegister");
    mainWindow->show();
    // New fakes for every test, so registry values, launcher calls and messages from one row never
    // reach the next.
    registry = std::make_unique<test::MemoryRegistry>();
    files = std::make_unique<test::FakeFileCheck>();
    launcher = std::make_unique<test::FakeLauncher>();
    port = std::make_unique<test::ScriptedInteraction>();
}

void TestAboutWindow::cleanup() {
    // Closes any window a test left open. The queued deletions are flushed next, after which
    // current() must be null again, so the next showSingle makes a new window.
    if (AboutWindow* window = AboutWindow::current())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(AboutWindow::current(), nullptr);
    // The main window goes only after its About child is gone. The port check comes last, so a
    // missing expected message fails the test that left it.
    mainWindow.reset();
    QVERIFY2(port->finished(), qPrintable(port->report()));
}

AboutWindow* TestAboutWindow::show() {
    // showSingle makes the window or hands back the one already open, as
    // showingTwiceLeavesOneWindow checks. The three fakes are the tools that System Info searches
    // and starts with.
    return AboutWindow::showSingle(mainWindow.get(), *port, {*registry, *files, *launcher});
}

QList<AboutWindow*> TestAboutWindow::aboutWindows() const {
    // Counts every About window alive, not just the one current() reports. A parented window is
    // still a top-level widget because it is a window, so a duplicate would show up here.
    QList<AboutWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* about = qobject_cast<AboutWindow*>(widget))
            windows.append(about);
    return windows;
}

void TestAboutWindow::controlsSitWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The layout's twips divided by 15, worked out by hand.
    // clang-format off
    QTest::newRow("icon at 240, 240, 540 x 540")           << "picIcon"        << QRect(16,  16,  36,  36);
    // Each figure in the row names is divided by 15, and all of them divide evenly. For the title,
    // 1050, 240, 3885 x 480 twips become 70, 16, 259 x 32 pixels.
    QTest::newRow("title at 1050, 240, 3885 x 480")        << "lblTitle"       << QRect(70,  16,  259, 32);
    QTest::newRow("version at 1050, 780, 3885 x 225")      << "lblVersion"     << QRect(70,  52,  259, 15);
    QTest::newRow("description at 1050, 1125, 3885 x 1170") << "lblDescription" << QRect(70,  75,  259, 78);
    QTest::newRow("disclaimer at 255, 2625, 3870 x 825")   << "lblDisclaimer"  << QRect(17,  175, 258, 55);
    QTest::newRow("OK at 4245, 2625, 1260 x 345")          << "cmdOK"          << QRect(283, 175, 84,  23);
    QTest::newRow("System Info at 4260, 3075, 1245 x 345") << "cmdSysInfo"     << QRect(284, 205, 83,  23);
    // clang-format on
}

void TestAboutWindow::controlsSitWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    AboutWindow* window = show();
    auto* control = test::control(window, name);
    // A child's geometry is relative to the About window, so the row holds wherever the window
    // manager puts the window.
    QCOMPARE(control->geometry(), pixels);
    // A control with the right rectangle that is hidden still fails the row.
    QVERIFY(control->isVisible());
}

void TestAboutWindow::windowShowsTitleVersionAndIcon() {
    AboutWindow* window = show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(window->objectName(), "frmAbout");
    QCOMPARE(window->windowTitle(), "About Tillwick");
    QCOMPARE(test::control<QLabel>(window, "lblTitle")->text(), "Tillwick");
    QCOMPARE(test::control<QLabel>(window, "lblVersion")->text(), "Version 1.0.0");
    QCOMPARE(test::control<QPushButton>(window, "cmdOK")->text(), "OK");
    // The ampersand makes S the button's mnemonic, so Alt+S presses System Info.
    QCOMPARE(test::control<QPushButton>(window, "cmdSysInfo")->text(), "&System Info...");
    const QString description = test::control<QLabel>(window, "lblDescription")->text();
    QVERIFY(description.contains("cash register"));
    QVERIFY(description.contains("@example.com"));
    auto* disclaimer = test::control<QLabel>(window, "lblDisclaimer");
    QVERIFY(!disclaimer->text().isEmpty());
    // Only horizontal centring is checked; any vertical alignment passes.
    QVERIFY(disclaimer->alignment() & Qt::AlignHCenter);

    const QPixmap icon = test::control<QLabel>(window, "picIcon")->pixmap();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.toImage().pixelColor(16, 16), QColor(Qt::green));

    // 5730 x 3555 twips, its inner top-left corner at 2340, 1935 twips on the screen; fixed.
    const QPoint screen = mainWindow->screen()->geometry().topLeft();
    // Worked: 5730 / 15 = 382 and 3555 / 15 = 237 give the size. 2340 / 15 = 156 and 1935 / 15 =
    // 129 give the offset from the screen's corner, so the place does not depend on where the main
    // window is.
    QCOMPARE(window->geometry(), QRect(screen + QPoint(156, 129), QSize(382, 237)));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->isModal());
    QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                       Qt::WindowContextHelpButtonHint)));
    // A window with a parent shares the parent's task-bar entry.
    QCOMPARE(window->parentWidget(), mainWindow.get());
    QVERIFY(window->isWindow());

    // The etched separator: a grey line with a white one, two pixels wide, just under it.
    const QList<QWidget*> lines = window->findChildren<QWidget*>("Line1");
    // Both separator widgets share the name Line1. The checks rely on the grey line coming first
    // in the list that findChildren returns.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0]->geometry(), QRect(6, 163, 372, 1));
    QCOMPARE(lines[0]->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
    // The white line starts one pixel right of and one pixel below the grey one (7, 164 against 6,
    // 163), and it is one pixel shorter.
    QCOMPARE(lines[1]->geometry(), QRect(7, 164, 371, 2));
    QCOMPARE(lines[1]->palette().color(QPalette::Window), QColor(Qt::white));
}

void TestAboutWindow::focusRunsFromOkToSystemInfo() {
    AboutWindow* window = show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* ok = test::control<QPushButton>(window, "cmdOK");
    auto* sysInfo = test::control<QPushButton>(window, "cmdSysInfo");

    // OK holds the focus when the window opens. Tab and Backtab cycle between the two buttons
    // only, wrapping from System Info back to OK.
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sysInfo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), sysInfo);
}

void TestAboutWindow::keysCloseOrRunSystemInfo_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // clang-format off
    QTest::newRow("nominal: Return presses OK")                              << "cmdOK"      << int(Qt::Key_Return) << true;
    QTest::newRow("nominal: keypad Enter presses OK")                        << "cmdOK"      << int(Qt::Key_Enter)  << true;
    QTest::newRow("nominal: Escape presses OK")                              << "cmdOK"      << int(Qt::Key_Escape) << true;
    // Escape closes the window from either button.
    QTest::newRow("nominal: Escape on System Info presses OK")               << "cmdSysInfo" << int(Qt::Key_Escape) << true;
    QTest::newRow("nominal: Space presses the focused OK")                   << "cmdOK"      << int(Qt::Key_Space)  << true;
    // A focused System Info takes Return for itself instead of passing it to the default OK. The
    // fakes find no tool, so it reports SysInfoUnavailable and the window stays open.
    QTest::newRow("nominal: a focused System Info keeps Return for itself")  << "cmdSysInfo" << int(Qt::Key_Return) << false;
    // clang-format on
}

void TestAboutWindow::keysCloseOrRunSystemInfo() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    AboutWindow* window = show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    test::control<QPushButton>(window, focus)->setFocus();
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Flushes any deletion the key queued, so current() and the top-level list show whether the
    // window closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (closes) {
        QCOMPARE(AboutWindow::current(), nullptr);
        QVERIFY(aboutWindows().isEmpty());
        // Closing must not start any tool.
        QVERIFY(launcher->calls.isEmpty());
    } else {
        QCOMPARE(AboutWindow::current(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(port->messageTexts(), QStringList{SysInfoUnavailable});
    }
}

void TestAboutWindow::showingTwiceLeavesOneWindow() {
    AboutWindow* first = show();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // The main window is activated first, so the second showSingle has to bring the existing
    // window back to the front; the active-window wait below checks this.
    mainWindow->activateWindow();
    AboutWindow* second = show();
    QCOMPARE(second, first);
    QCOMPARE(aboutWindows().size(), 1);
    QVERIFY(second->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(second));

    // Once closed, About opens a new one.
    test::control<QPushButton>(first, "cmdOK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(aboutWindows().isEmpty());
    AboutWindow* third = show();
    QCOMPARE(aboutWindows(), QList<AboutWindow*>{third});
    QVERIFY(third->isVisible());
}

void TestAboutWindow::systemInfoStartsATool() {
    // Only the last tool in the search order is on the fake path, so every earlier lookup misses.
    // calls.last skips those find entries and checks the start itself.
    launcher->onPath.insert("gnome-system-monitor", "/usr/bin/gnome-system-monitor");
    AboutWindow* window = show();
    test::control<QPushButton>(window, "cmdSysInfo")->click();
    QCOMPARE(launcher->calls.last(), "program /usr/bin/gnome-system-monitor");
    QVERIFY(port->messages.isEmpty());
    // Starting a tool leaves the About window open.
    QVERIFY(window->isVisible());
}

void TestAboutWindow::systemInfoWithNothingFoundSaysSo() {
    AboutWindow* window = show();
    // With all fakes empty nothing is found. The mouse path ends in the same single unavailable
    // message as the Return key does.
    QTest::mouseClick(test::control<QPushButton>(window, "cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(port->messageTexts(), QStringList{SysInfoUnavailable});
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "checkout/Change.h"
#include "checkout/view/ChangeWindow.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tillwick;

// Exercises the change window opened on "$ 20" paid against "$ 12.34". init builds and shows a
// fresh window for each test and waits until it is exposed. cleanup fails with the port's report
// unless the scripted interaction is finished, then deletes the window. The window is held through
// a QPointer, so a test can watch it vanish once closed, and cleanup's delete of a null pointer
// does nothing. Tests cover its texts, its pixel geometry derived from twips, that Return and
// Escape leave it open, and that OK hides and disposes of it.
class TestChangeWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsThePaymentAsASubtraction();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void returnAndEscapeDoNotClose_data();
    void returnAndEscapeDoNotClose();
    void okCloses();

private:
    // Looks a control up by object name among the window's children through test::control.
    template <typename T = QWidget> T* find(const QString& name) const {
        return test::control<T>(window.data(), name);
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }

    test::ScriptedInteraction port;
    QPointer<ChangeWindow> window;
};

void TestChangeWindow::init() {
    window = new ChangeWindow("$ 20", "$ 12.34", Change::compute("20", "$ 12.34"), port);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestChangeWindow::cleanup() {
    QVERIFY2(port.finished(), qPrintable(port.report()));
    delete window.data();
}

void TestChangeWindow::showsThePaymentAsASubtraction() {
    QCOMPARE(window->windowTitle(), "Change");
    QCOMPARE(window->objectName(), "frmChange");
    QCOMPARE(text("lblPaid"), "$ 20");
    QCOMPARE(text("lblTotal"), "$ 12.34");
    QCOMPARE(text("lblChange"), "$ 7.66");
    auto* list = find<QListView>("lstChange");
    QStringList lines;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        lines.append(list->model()->index(row, 0).data().toString());
    QCOMPARE(lines, (QStringList{"1 - Fives", "2 - Ones", "2 - Quarters", "1 - Dimes",
                                 "1 - Nickels", "1 - Pennies"}));
    // The window also carries a fixed prototype note.
    QCOMPARE(text("Label3"), "(NOTE: Prototype)");
    // Focus starts in the change list.
    QCOMPARE(window->focusWidget(), list);
}

void TestChangeWindow::controlsSitWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The layout's twips divided by 15, worked out by hand; a line is 2 pixels thick.
    // clang-format off
    QTest::newRow("paid at 2280, 120, 2295 x 375")         << "lblPaid"   << QRect(152, 8,   153, 25);
    // Twips divided by 15: 1800/15 = 120 and 4095/15 = 273. For the lines, Line1 spans (2160 −
    // 1800)/15 = 24 and is expected 25 wide, covering both end pixels, and 2 high.
    QTest::newRow("list at 0, 1800, 4095 x 1980")          << "lstChange" << QRect(0,   120, 273, 132);
    QTest::newRow("OK at 4080, 1800, 615 x 2055")          << "cmdok"     << QRect(272, 120, 41,  137);
    QTest::newRow("minus from 1800, 720 to 2160, 720")     << "Line1"     << QRect(120, 48,  25,  2);
    QTest::newRow("rule from 2280, 1200 to 4560, 1200")    << "Line2"     << QRect(152, 80,  153, 2);
    // clang-format on
}

void TestChangeWindow::controlsSitWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    // 4680/15 = 312 and 3840/15 = 256. Equal minimum and maximum sizes mean the window cannot be
    // resized, and the flags check that it offers no minimize or maximize button.
    QCOMPARE(window->size(), QSize(312, 256)); // 4680 x 3840 twips
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(find(name)->geometry(), pixels);
    // OK is not autoDefault, which is part of why Return elsewhere does not press it (see
    // returnAndEscapeDoNotClose).
    QVERIFY(!find<QPushButton>("cmdok")->autoDefault());
}

void TestChangeWindow::returnAndEscapeDoNotClose_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("nominal: Return in the list") << "lstChange" << int(Qt::Key_Return);
    QTest::newRow("nominal: Escape in the list") << "lstChange" << int(Qt::Key_Escape);
    QTest::newRow("edge: Return on OK")          << "cmdok"     << int(Qt::Key_Return);
    QTest::newRow("edge: Escape on OK")          << "cmdok"     << int(Qt::Key_Escape);
    // clang-format on
}

void TestChangeWindow::returnAndEscapeDoNotClose() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QWidget* target = find(focused);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    // Flushes any deleteLater the key may have posted, so a window that closed itself would
    // already show as a null QPointer below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(window->isVisible());
}

void TestChangeWindow::okCloses() {
    find<QPushButton>("cmdok")->click();
    QVERIFY(window->isHidden());
    // QTRY_VERIFY runs the event loop until the deferred deletion clears the QPointer.
    QTRY_VERIFY(!window); // a closed window goes away
}

QTEST_MAIN(TestChangeWindow)
#include "tst_changewindow.moc"

#include "ScriptedInteraction.h"
#include "checkout/Change.h"
#include "checkout/view/ChangeLayout.h"
#include "checkout/view/ChangeWindow.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tillwick;

class TestChangeWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsThePaymentAsASubtraction();
    void controlsSitWhereTheLayoutSays();
    void returnAndEscapeDoNotClose_data();
    void returnAndEscapeDoNotClose();
    void okCloses();

private:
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
    QCOMPARE(window->lblPaid->text(), "$ 20");
    QCOMPARE(window->lblTotal->text(), "$ 12.34");
    QCOMPARE(window->lblChange->text(), "$ 7.66");
    QStringList lines;
    for (int row = 0; row < window->lstChange->model()->rowCount(); ++row)
        lines.append(window->lstChange->model()->index(row, 0).data().toString());
    QCOMPARE(lines, (QStringList{"1 - Fives", "2 - Ones", "2 - Quarters", "1 - Dimes",
                                 "1 - Nickels", "1 - Pennies"}));
    QCOMPARE(window->Label3->text(), "(NOTE: Prototype)");
    QCOMPARE(window->focusWidget(), window->lstChange);
}

void TestChangeWindow::controlsSitWhereTheLayoutSays() {
    QCOMPARE(window->size(), QSize(312, 256));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    for (const ui::Control& control : ChangeLayout) {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(control.name));
        QVERIFY2(widget, control.name);
        QCOMPARE(widget->geometry(), ui::toPixels(control.rect));
    }
    QCOMPARE(window->lstChange->geometry(), QRect(0, 120, 273, 132));
    QCOMPARE(window->Line1->geometry(), QRect(120, 48, 25, 2));
    QCOMPARE(window->Line2->geometry(), QRect(152, 80, 153, 2));
    QVERIFY(!window->cmdok->autoDefault());
}

void TestChangeWindow::returnAndEscapeDoNotClose_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::newRow("nominal: Return in the list") << "lstChange" << int(Qt::Key_Return);
    QTest::newRow("nominal: Escape in the list") << "lstChange" << int(Qt::Key_Escape);
    QTest::newRow("edge: Return on OK") << "cmdok" << int(Qt::Key_Return);
    QTest::newRow("edge: Escape on OK") << "cmdok" << int(Qt::Key_Escape);
}

void TestChangeWindow::returnAndEscapeDoNotClose() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    auto* target = window->findChild<QWidget*>(focused);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window);
    QVERIFY(window->isVisible());
}

void TestChangeWindow::okCloses() {
    window->cmdok->click();
    QVERIFY(window->isHidden());
    QTRY_VERIFY(!window); // a closed window goes away
}

QTEST_MAIN(TestChangeWindow)
#include "tst_changewindow.moc"

#include "ScriptedInteraction.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/TabControl.h"
#include "about/view/AboutWindow.h"
#include "inventory/Inventory.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tillwick;

class TestRegisterWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void init() {
        port = std::make_unique<test::ScriptedInteraction>();
        opened.clear();
        help = std::make_unique<HelpPage>(QStringList{helpFolder.path()}, [this](const QUrl& url) {
            opened.append(url);
            return browserWorks;
        });
        window = std::make_unique<RegisterWindow>(*port, *help);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        window.reset();
        QVERIFY2(port->finished(), qPrintable(port->report()));
    }

    void opensWithEditInventoryInFrontAndTheTabStripFocused() {
        QCOMPARE(window->windowTitle(), "Tillwick");
        QCOMPARE(window->size(), QSize(625, 471));
        QCOMPARE(window->SSTab1->currentIndex(), int(RegisterWindow::EditInventoryTab));
        QCOMPARE(window->SSTab1->tabBar()->tabText(0), "Purchase");
        QCOMPARE(window->SSTab1->tabBar()->tabText(1), "Edit Inventory");
        QCOMPARE(QApplication::focusWidget(), window->SSTab1->tabBar());
        QCOMPARE(window->inventory().table().size(), 0);
        QCOMPARE(window->inventory().taxText(), "8");
        QVERIFY(window->SSTab1->page(RegisterWindow::EditInventoryTab)->isVisible());
        QVERIFY(!window->SSTab1->page(RegisterWindow::PurchaseTab)->isVisible());
    }

    void tabsTakeTwoThirdsAndTheTopBarTheRest() {
        const QTabBar* bar = window->SSTab1->tabBar();
        QCOMPARE(bar->tabRect(0), QRect(0, 0, 208, 35));
        QCOMPARE(bar->tabRect(1), QRect(208, 0, 208, 35));
        QCOMPARE(window->Command1->geometry(), QRect(496, 0, 49, 21));
        QCOMPARE(window->cmdAbout->geometry(), QRect(544, 0, 41, 21));
        QCOMPARE(window->Command3->geometry(), QRect(584, 0, 41, 21));
        QCOMPARE(window->Command3->text(), "E&xit");
        QCOMPARE(window->SSTab1->geometry(), QRect(0, 0, 625, 473));

        // A click on a tab header switches pages, even where a page's area lies over it.
        QTest::mouseClick(window->SSTab1->tabBar(), Qt::LeftButton, {}, QPoint(100, 12));
        QCOMPARE(window->SSTab1->currentIndex(), int(RegisterWindow::PurchaseTab));
    }

    void exitAndAboutAreSignalled() {
        QSignalSpy exit(window.get(), &RegisterWindow::exitRequested);
        QSignalSpy about(window.get(), &RegisterWindow::aboutRequested);
        QTest::mouseClick(window->cmdAbout, Qt::LeftButton);
        QTest::mouseClick(window->cmdAbout, Qt::LeftButton);
        QCOMPARE(about.count(), 2);
        auto* aboutWindow = about::AboutWindow::current();
        QVERIFY(aboutWindow && aboutWindow->isVisible());
        QCOMPARE(window->findChildren<about::AboutWindow*>().size(), 1);
        aboutWindow->close();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTRY_COMPARE(exit.count(), 1); // a mnemonic animates the click
    }

    void helpOpensThePageOrSaysWhyNot() {
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(port->messageTexts(),
                 QStringList{"The help page register.html could not be found next to the program."});

        QFile page(helpFolder.filePath("register.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(page).canonicalFilePath())});
        QCOMPARE(port->messages.size(), 1);

        browserWorks = false;
        QTest::mouseClick(window->Command1, Qt::LeftButton);
        QCOMPARE(port->messages.size(), 2);
        QVERIFY(port->messages.last().text.contains("no web browser could be started"));
        browserWorks = true;
        QFile::remove(page.fileName());
    }

    void tabKeyWalksTheEditInventoryOrder() {
        const QStringList expected{"txtItemName", "txtItemPrice", "txtItemQ", "txtItemBar", "cmdAdd",
                                   "cmdMod", "cmdDelete", "cmdDeleteAll", "cmdSave", "lstInv",
                                   "Command3", "cmdAbout", "cmdLoad", "Command1"};
        QCOMPARE(walkFocusChain(expected.size() + 1), expected + QStringList{window->SSTab1->tabBar()->objectName()});
    }

private:
    QStringList walkFocusChain(int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.append(QApplication::focusWidget()->objectName());
        }
        return names;
    }

    QTemporaryDir helpFolder;
    QList<QUrl> opened;
    bool browserWorks = true;
    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<HelpPage> help;
    std::unique_ptr<RegisterWindow> window;
};

QTEST_MAIN(TestRegisterWindow)
#include "tst_registerwindow.moc"

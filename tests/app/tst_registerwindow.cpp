// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "about/view/AboutWindow.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/TabControl.h"
#include "checkout/Sale.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "inventory/view/BrowseWindow.h"
#include "inventory/view/InventoryPage.h"
#include "sales/view/DayWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tillwick;

// Drives a RegisterWindow through Qt Test, one fresh window per test function or data row. Each
// window gets a scripted interaction port and a help page whose opener records every URL it is
// handed and answers with browserWorks. init shows and activates the window. cleanup destroys it,
// then fails the test unless the port reports itself finished, printing the port's report.
// Controls are looked up by object name under the window. walkFocusChain presses Tab from whatever
// holds the focus and collects the names the focus lands on. The tests cover layout, keyboard
// routing of Return, Tab and the tab-switch keys, Help, About, Exit, the day window, the filtered
// boxes and inventory save and load.
class TestRegisterWindow : public QObject {
    Q_OBJECT

private slots:
    // Fusion keeps the tab bar and button metrics independent of the desktop's own style, which
    // the pixel geometry checks below depend on.
    void initTestCase() {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QStandardPaths::setTestModeEnabled(true); // files go to a test folder
    }
    // Runs before every test function and every data row, so no state of an earlier row carries
    // over except what sits in helpFolder or on disk.
    void init() {
        port = std::make_unique<test::ScriptedInteraction>();
        opened.clear();
        // The opener captures this and reads browserWorks at the moment it is called, so a test
        // can make the browser fail between two clicks on Help.
        help = std::make_unique<HelpPage>(QStringList{helpFolder.path()}, [this](const QUrl& url) {
            opened.append(url);
            return browserWorks;
        });
        // The window holds the port and help page by reference; both outlive it because cleanup
        // resets the window first.
        window = std::make_unique<RegisterWindow>(*port, *help);
        window->show();
        window->activateWindow();
        // Without an active window QApplication::focusWidget() would be null, and every focus
        // check and keyClick on it below would fail.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // The window goes before the port is checked, so the check also covers whatever the window
    // sends the port while it is destroyed.
    void cleanup() {
        window.reset();
        QVERIFY2(port->finished(), qPrintable(port->report()));
    }

    void opensWithEditInventoryInFrontAndTheTabStripFocused() {
        QCOMPARE(window->windowTitle(), "Tillwick");
        QCOMPARE(window->size(), QSize(625, 471));
        TabControl* tabs = this->tabs();
        QCOMPARE(tabs->currentIndex(), int(RegisterWindow::EditInventoryTab));
        QCOMPARE(tabs->tabBar()->tabText(0), "Purchase");
        QCOMPARE(tabs->tabBar()->tabText(1), "Edit Inventory");
        // The focus starts on the tab strip rather than on a box of the page; the Tab-order tests
        // rely on this starting point.
        QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
        QCOMPARE(window->inventory().table().size(), 0);
        QCOMPARE(window->inventory().taxText(), "8");
        QVERIFY(tabs->page(RegisterWindow::EditInventoryTab)->isVisible());
        QVERIFY(!tabs->page(RegisterWindow::PurchaseTab)->isVisible());
        // The widget purchasePage() returns must be the same one the tab control holds as the
        // Purchase page, not a second copy.
        QCOMPARE(tabs->page(RegisterWindow::PurchaseTab), window->purchasePage());
        QCOMPARE(box("txtTax")->text(), "8");
        QCOMPARE(box("txtTotal")->text(), "0.0");
        // The tender and change controls stay hidden until a sale is done;
        // editingKeysWorkInEveryFilteredBox calls sale().done() to bring txtPaid out.
        for (const char* name : {"lblTender", "txtTender", "lblSpecial", "cmdSubtract",
                                 "cmdAddTotal", "lblChange", "txtPaid", "cmdChange"})
            QVERIFY2(find(name)->isHidden(), name);
    }

    void returnInAnyBoxOrListRingsUpTheBarcode() {
        window->inventory().table().append(InventoryRow{"Milk", "2.49", "5", "12"});
        tabs()->setCurrentIndex(RegisterWindow::PurchaseTab);
        QLineEdit* barcode = box("txtPurchase");
        barcode->setFocus();
        QTest::keyClicks(barcode, "12");
        // The code stays in the barcode box after it is rung up, so each later Return, from any
        // box or list, rings up the same code again.
        QTest::keyClick(barcode, Qt::Key_Return);
        QCOMPARE(window->sale().lines().rowCount(), 1);
        QTest::keyClick(box("txtTax"), Qt::Key_Enter); // keypad Enter too
        QTest::keyClick(find("lstGrocName"), Qt::Key_Return);
        QCOMPARE(window->sale().lines().rowCount(), 3);

        // On the other tab, from an edit box and from the tab strip.
        tabs()->setCurrentIndex(RegisterWindow::EditInventoryTab);
        box("txtItemName")->setFocus();
        QTest::keyClick(box("txtItemName"), Qt::Key_Return);
        QTest::keyClick(tabs()->tabBar(), Qt::Key_Return);
        // Five Returns in all sold five units of Milk, one each, taking its quantity from 5 to 0,
        // and the edit boxes show that row.
        QCOMPARE(window->sale().lines().rowCount(), 5);
        QCOMPARE(window->inventory().table().row(0).quantity(), "0");
        QCOMPARE(box("txtItemQ")->text(), "0"); // the row as the last sale left it

        // A focused button keeps Return for itself.
        box("txtItemName")->setText("Tea");
        box("txtItemPrice")->setText("1");
        box("txtItemQ")->setText("4");
        box("txtItemBar")->setText("13");
        find("cmdAdd")->setFocus();
        // The button takes Return as a click, so Tea is added as a second row while the sale stays
        // at five lines and no message is shown.
        QTest::keyClick(find("cmdAdd"), Qt::Key_Return);
        QCOMPARE(window->inventory().table().size(), 2);
        QCOMPARE(window->sale().lines().rowCount(), 5);
        QCOMPARE(port->messages.size(), 0);

        // With product barcodes, a scanner's Return after a code in the inventory's barcode box
        // rings nothing up; elsewhere Return still does.
        window->inventory().setProductBarcodes(true);
        box("txtItemBar")->setFocus();
        QTest::keyClick(box("txtItemBar"), Qt::Key_Return);
        QCOMPARE(window->sale().lines().rowCount(), 5);
        QCOMPARE(port->messages.size(), 0);
        QTest::keyClick(box("txtItemName"), Qt::Key_Return); // Milk is sold out by now
        // A sixth unit of Milk, whose quantity is now 0, is refused with one message through the
        // port.
        QCOMPARE(port->messages.size(), 1);
    }

    void tabsTakeTwoThirdsAndTheTopBarTheRest() {
        // Twips divided by 15, worked out by hand: the header row is 520 twips high, the tab
        // control 9375 x 7095; Help at 7440, About at 8160, Exit at 8760, each 310 high.
        const QTabBar* bar = tabs()->tabBar();
        // Worked: 520 twips / 15 ≈ 34.7, so 35 high. Each tab is 208 wide, and the two together
        // take 416 of the 625 pixels, about two thirds.
        QCOMPARE(bar->tabRect(0), QRect(0, 0, 208, 35));
        QCOMPARE(bar->tabRect(1), QRect(208, 0, 208, 35));
        // Help starts at 7440 / 15 = 496, About at 8160 / 15 = 544, and Exit at 8760 / 15 = 584.
        // Exit is 41 wide, so it ends at 625, the right edge. 310 / 15 ≈ 20.7 rounds to 21 high.
        QCOMPARE(find("Command1")->geometry(), QRect(496, 0, 49, 21));
        QCOMPARE(find("cmdAbout")->geometry(), QRect(544, 0, 41, 21));
        QCOMPARE(find("Command3")->geometry(), QRect(584, 0, 41, 21));
        QCOMPARE(find<QPushButton>("Command3")->text(), "E&xit");
        // 9375 / 15 = 625 wide and 7095 / 15 = 473 high.
        QCOMPARE(tabs()->geometry(), QRect(0, 0, 625, 473));

        // A click on a tab header switches pages, even where a page's area lies over it.
        QTest::mouseClick(tabs()->tabBar(), Qt::LeftButton, {}, QPoint(100, 12));
        QCOMPARE(tabs()->currentIndex(), int(RegisterWindow::PurchaseTab));
    }

    void exitAndAboutAreSignalled() {
        QSignalSpy exit(window.get(), &RegisterWindow::exitRequested);
        QSignalSpy about(window.get(), &RegisterWindow::aboutRequested);
        QTest::mouseClick(find("cmdAbout"), Qt::LeftButton);
        QTest::mouseClick(find("cmdAbout"), Qt::LeftButton);
        // Each click raises aboutRequested, yet only one About window exists afterwards: a second
        // request reuses the window already shown.
        QCOMPARE(about.count(), 2);
        auto* aboutWindow = about::AboutWindow::current();
        QVERIFY(aboutWindow && aboutWindow->isVisible());
        QCOMPARE(window->findChildren<about::AboutWindow*>().size(), 1);
        aboutWindow->close();
        // Closing About can leave another window active; the register must be active again for the
        // Alt+X below to reach its mnemonic.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        // Alt+X matches the "E&xit" mnemonic of Command3 from whichever control holds the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTRY_COMPARE(exit.count(), 1); // a mnemonic animates the click
    }

    void helpOpensThePageOrSaysWhyNot() {
        // helpFolder is empty at this point, so nothing is opened and the port gets the not-found
        // message.
        QTest::mouseClick(find("Command1"), Qt::LeftButton);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(
            port->messageTexts(),
            QStringList{"The help page register.html could not be found next to the program."});

        // An empty file is enough for the page to be found; its content is never read here.
        QFile page(helpFolder.filePath("register.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        QTest::mouseClick(find("Command1"), Qt::LeftButton);
        // The URL handed to the opener is built from the canonical path, so symbolic links in the
        // temporary folder's path are resolved.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(page).canonicalFilePath())});
        QCOMPARE(port->messages.size(), 1);

        // The page exists now but the opener answers false, which brings a second message instead
        // of silence.
        browserWorks = false;
        QTest::mouseClick(find("Command1"), Qt::LeftButton);
        QCOMPARE(port->messages.size(), 2);
        QVERIFY(port->messages.last().text.contains("no web browser could be started"));
        browserWorks = true;
        // helpFolder lives as long as the test object, across every test, so the page is removed
        // to leave the folder empty again.
        QFile::remove(page.fileName());
    }

    void helpPageIsFoundInTheBuildAndTheInstalledTree() {
        QTemporaryDir tree;
        QDir(tree.path()).mkpath("build/bin");
        QDir(tree.path()).mkpath("usr/bin");
        QDir(tree.path()).mkpath("usr/share/tillwick");
        for (const char* page : {"build/bin/register.html", "usr/share/tillwick/register.html"}) {
            QFile file(tree.filePath(page));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const auto opener = [](const QUrl&) { return true; };
        // From build/bin, the page beside the program is found.
        QCOMPARE(HelpPage(HelpPage::defaultFolders(tree.filePath("build/bin")), opener).path(),
                 QFileInfo(tree.filePath("build/bin/register.html")).canonicalFilePath());
        // From usr/bin, with no page beside it, the page is found under usr/share/tillwick.
        QCOMPARE(HelpPage(HelpPage::defaultFolders(tree.filePath("usr/bin")), opener).path(),
                 QFileInfo(tree.filePath("usr/share/tillwick/register.html")).canonicalFilePath());
        // And the real build puts the page beside the program.
        QVERIFY(!HelpPage(HelpPage::defaultFolders(), opener).path().isEmpty());
    }

    void f9ShowsTheOneDayWindowFromAnyWindowOfTheRegister() {
        QVERIFY(!window->findChild<sales::DayWindow*>());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        auto* day = window->findChild<sales::DayWindow*>();
        QVERIFY(day);
        QCOMPARE(day->objectName(), "frmDay");
        QVERIFY(day->isVisible());
        // Activation goes through the window system, so it is polled rather than checked at once.
        QTRY_VERIFY(day->isActiveWindow());
        // The day window hands the focus to its sales list when it opens.
        QCOMPARE(QApplication::focusWidget(), test::control(day, "lstSales"));

        // Again from the day window, and from the register behind it: still the one window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        // F9 pressed from the register while the day window exists brings that window back to the
        // front rather than making a new one.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
        QCOMPARE(window->findChildren<sales::DayWindow*>().size(), 1);
        QTRY_VERIFY(day->isActiveWindow());
        // The request by name goes the same way as F9 and still leaves a single day window.
        window->handleRequest("day");
        QCOMPARE(window->findChildren<sales::DayWindow*>().size(), 1);
    }

    void savedInventoryComesBackAfterBrowsing() {
        // Clearing the inventory folder leaves stall.inv as the only file the browse window can
        // list below.
        QDir(window->inventoryFile().folder()).removeRecursively();
        window->inventory().table().append(
            std::vector<InventoryRow>{{"Milk", "2.49", "5", "12"}, {"Pie", "8", "1", "7"}});
        window->purchasePage();
        box("txtTax")->setText("6.5");
        // The answer "stall.inv" to the save prompt is used as the file name.
        port->expectPrompt("Save Inventory", "stall.inv");
        QTest::mouseClick(find("cmdSave"), Qt::LeftButton);
        QCOMPARE(box("txtItemName")->text(), "Pie"); // the last row is selected

        port->expectPrompt("Delete All?", "yes");
        QTest::mouseClick(find("cmdDeleteAll"), Qt::LeftButton);
        // Tax is set back to 8 so that reading 6.5 after the load shows the tax came from the
        // file.
        box("txtTax")->setText("8");
        QCOMPARE(window->inventory().table().size(), 0);

        // Two "browse" answers, then the name: the browse window opened by the first answer is
        // reused by the second, which is why exactly one exists at the check below.
        port->expectPrompt("Load Inventory", "browse");
        port->expectPrompt("Load Inventory", "browse");
        port->expectPrompt("Load Inventory", "stall.inv");
        QTest::mouseClick(find("cmdLoad"), Qt::LeftButton);
        QCOMPARE(window->findChildren<BrowseWindow*>().size(), 1);
        QCOMPARE(window->findChild<BrowseWindow*>()->fileNames(), QStringList{"stall.inv"});
        QCOMPARE(window->inventory().table().rows(),
                 (std::vector<InventoryRow>{{"Milk", "2.49", "5", "12"}, {"Pie", "8", "1", "7"}}));
        QCOMPARE(box("txtTax")->text(), "6.5");
        QCOMPARE(port->messages.size(), 0);
    }

    // One row per box that filters its input; these are the names of the numeric boxes on both
    // pages.
    void editingKeysWorkInEveryFilteredBox_data() {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"txtItemPrice", "txtItemQ", "txtItemBar", "txtPurchase", "txtTax", "txtPaid"})
            QTest::newRow(name) << QString(name);
    }

    // Keys with the texts an X server gives them: Delete "\x7f", Backspace "\b", Escape "\x1b",
    // Ctrl+V "\x16". The editing keys edit as in any text box; every other key that types a
    // character the box refuses beeps once and changes nothing.
    void editingKeysWorkInEveryFilteredBox() {
        QFETCH(QString, name);
        window->purchasePage();
        window->sale().done(); // shows the amount-paid box
        QLineEdit* edit = box(qPrintable(name));
        // Only a box on the current page can take the focus, so the test shows whichever page
        // holds this box.
        const bool onPurchase = tabs()->page(RegisterWindow::PurchaseTab)->isAncestorOf(edit);
        tabs()->setCurrentIndex(onPurchase ? RegisterWindow::PurchaseTab
                                           : RegisterWindow::EditInventoryTab);
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        edit->clear();
        auto key = [edit](Qt::Key key, const QString& text = {},
                          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::sendKeyEvent(QTest::Click, edit, key, text, modifiers);
        };
        auto keypad = Qt::KeypadModifier;

        key(Qt::Key_1, "1");
        key(Qt::Key_2, "2");
        key(Qt::Key_3, "3", keypad); // NumLock on
        QCOMPARE(edit->text(), "123");
        key(Qt::Key_Home);
        // With the cursor at Home, Delete removes the 1: "123" becomes "23".
        key(Qt::Key_Delete, "\x7f");
        QCOMPARE(edit->text(), "23");
        key(Qt::Key_End);
        key(Qt::Key_Left);
        // End then Left puts the cursor between 2 and 3, and Backspace removes the 2, which leaves
        // "3".
        key(Qt::Key_Backspace, "\b");
        QCOMPARE(edit->text(), "3");
        key(Qt::Key_End);
        key(Qt::Key_Home, {}, Qt::ShiftModifier);
        QCOMPARE(edit->selectedText(), "3");
        key(Qt::Key_Delete, "\x7f");
        QCOMPARE(edit->text(), "");
        key(Qt::Key_4, "4");
        key(Qt::Key_Left, {}, keypad); // the keypad's arrow and Delete with NumLock off
        // Keypad Left moves before the 4, keypad Delete removes it, and the plain Delete then acts
        // on an empty box; none of these counts as a refused key.
        key(Qt::Key_Delete, "\x7f", keypad);
        key(Qt::Key_Delete, "\x7f");
        QCOMPARE(edit->text(), "");
        key(Qt::Key_5, "5");
        QCOMPARE(edit->text(), "5");
        QCOMPARE(port->beeps, 0);

        QApplication::clipboard()->setText("9");
        // Ctrl+V, Ctrl+C, Escape and "a" each type a character the box refuses: the text stays "5"
        // and there are four beeps, one per key.
        key(Qt::Key_V, "\x16", Qt::ControlModifier);
        key(Qt::Key_C, "\x03", Qt::ControlModifier);
        key(Qt::Key_Escape, "\x1b");
        key(Qt::Key_A, "a");
        QCOMPARE(edit->text(), "5");
        QCOMPARE(port->beeps, 4);
    }

    // A name pasted with a line break stays on one line, so what the columns show before a save
    // is what a load of the saved file gives back.
    void pastedLineBreakComesBackFromASaveAsShown() {
        // Clearing the inventory folder keeps a file from an earlier test out of the load.
        QDir(window->inventoryFile().folder()).removeRecursively();
        QLineEdit* name = box("txtItemName");
        name->setFocus();
        QApplication::clipboard()->setText("Big\nCake");
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(box("txtItemPrice"), "4.5");
        QTest::keyClicks(box("txtItemQ"), "3");
        QTest::keyClicks(box("txtItemBar"), "21");
        QTest::mouseClick(find("cmdAdd"), Qt::LeftButton);
        const QStringList shown = columnTexts("lstInv");
        // The line break pasted between "Big" and "Cake" shows as a space in the inventory list.
        QCOMPARE(shown, QStringList{"Big Cake"});
        const std::vector<InventoryRow> before = window->inventory().table().rows();

        port->expectPrompt("Save Inventory", "cake.inv");
        QTest::mouseClick(find("cmdSave"), Qt::LeftButton);
        port->expectPrompt("Load Inventory", "cake.inv");
        QTest::mouseClick(find("cmdLoad"), Qt::LeftButton);
        // The rows as loaded equal the rows captured before the save, field for field.
        QCOMPARE(window->inventory().table().rows(), before);
        QCOMPARE(columnTexts("lstInv"), shown);
        QCOMPARE(port->messages.size(), 0);
    }

    void tabKeyWalksTheEditInventoryOrder_data() {
        QTest::addColumn<bool>("purchaseBuilt");
        QTest::newRow("before the Purchase page is built") << false;
        QTest::newRow("after the Purchase page is built") << true;
    }

    void tabKeyWalksTheEditInventoryOrder() {
        QFETCH(bool, purchaseBuilt);
        // Building the Purchase page must not add its controls to the Edit Inventory order.
        if (purchaseBuilt)
            window->purchasePage();
        const QStringList expected{"txtItemName", "txtItemPrice", "txtItemQ",  "txtItemBar",
                                   "cmdAdd",      "cmdMod",       "cmdDelete", "cmdDeleteAll",
                                   "cmdSave",     "lstInv",       "Command3",  "cmdAbout",
                                   "cmdLoad",     "Command1"};
        // Worked: 14 controls, then the tab strip again, takes 15 presses.
        QCOMPARE(walkFocusChain(expected.size() + 1), expected + QStringList{"SSTab1Tabs"});
    }

    void tabKeyWalksThePurchaseOrder() {
        tabs()->setCurrentIndex(RegisterWindow::PurchaseTab);
        // The chain is walked from the strip, so the first Tab lands on cmdEnter.
        tabs()->tabBar()->setFocus();
        const QString strip = "SSTab1Tabs";
        const QStringList ringingUp{"cmdEnter", "txtPurchase", "lstGrocName", "lstGrocPrice",
                                    "txtTotal", "txtTax",      "cmdDone",     "cmdNew",
                                    "Command3", "cmdAbout"};
        // Worked: 10 controls, then cmdDeleteRec, Command1 and the strip, takes 13 presses; the
        // hidden tender panel is skipped.
        QCOMPARE(walkFocusChain(ringingUp.size() + 3),
                 ringingUp + (QStringList{"cmdDeleteRec", "Command1", strip}));

        window->sale().done(); // the tender panel joins the order after About
        const QStringList panel{"txtTender", "cmdSubtract", "cmdAddTotal", "txtPaid", "cmdChange"};
        // Worked: 10 + 5 + 3 = 18 presses.
        QCOMPARE(walkFocusChain(ringingUp.size() + panel.size() + 3),
                 ringingUp + panel + (QStringList{"cmdDeleteRec", "Command1", strip}));
    }

    void tabKeysSwitchFromAnyControlAndWrapAround_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("focusAfter");

        // A control on a page hands the focus to the tab strip; the strip and the top-bar
        // buttons, shown on both tabs, keep it.
        struct Start {
            const char* name;
            RegisterWindow::Tab tab;
            const char* focusAfter;
        };
        // clang-format off
        const Start starts[] = {
            {"SSTab1Tabs",  RegisterWindow::EditInventoryTab, "SSTab1Tabs"},
            {"SSTab1Tabs",  RegisterWindow::PurchaseTab,      "SSTab1Tabs"},
            {"txtItemName", RegisterWindow::EditInventoryTab, "SSTab1Tabs"},
            {"lstInv",      RegisterWindow::EditInventoryTab, "SSTab1Tabs"},
            {"cmdAdd",      RegisterWindow::EditInventoryTab, "SSTab1Tabs"},
            {"txtPurchase", RegisterWindow::PurchaseTab,      "SSTab1Tabs"},
            {"lstGrocName", RegisterWindow::PurchaseTab,      "SSTab1Tabs"},
            {"cmdEnter",    RegisterWindow::PurchaseTab,      "SSTab1Tabs"},
            {"cmdAbout",    RegisterWindow::EditInventoryTab, "cmdAbout"},
            {"cmdAbout",    RegisterWindow::PurchaseTab,      "cmdAbout"},
        };
        // Five key sequences for each of ten starts give 50 rows.
        const QKeySequence keys[] = {
            QKeySequence(Qt::CTRL | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), // Ctrl+Shift+Tab as X11 sends it
            QKeySequence(Qt::CTRL | Qt::Key_PageDown),
            QKeySequence(Qt::CTRL | Qt::Key_PageUp),
        };
        // clang-format on
        for (const Start& start : starts) {
            for (const QKeySequence& key : keys) {
                const QString tab =
                    start.tab == RegisterWindow::PurchaseTab ? "Purchase" : "Edit Inventory";
                QTest::addRow("%s in %s on %s", qPrintable(key.toString()), start.name,
                              qPrintable(tab))
                    << start.name << int(start.tab) << key << start.focusAfter;
            }
        }
    }

    void tabKeysSwitchFromAnyControlAndWrapAround() {
        QFETCH(QString, start);
        QFETCH(int, tab);
        QFETCH(QKeySequence, key);
        QFETCH(QString, focusAfter);
        // Rows in both lists with a middle one picked, so a list that also took the key shows it.
        window->inventory().table().append(std::vector<InventoryRow>{
            {"Milk", "2.49", "5", "12"}, {"Pie", "8", "1", "7"}, {"Tea", "1", "4", "13"}});
        // enter() returns true once a code is rung up; the three codes give three sale lines.
        for (const char* code : {"12", "7", "13"})
            QVERIFY(window->sale().enter(code));
        window->inventory().selectRow(1);
        window->sale().selectLine(1);
        window->purchasePage();
        // The current row of both lists and the selection of the inventory and the sale; -1 stands
        // for no selection.
        const auto picks = [&] {
            return QList<int>{find<QListView>("lstInv")->currentIndex().row(),
                              find<QListView>("lstGrocName")->currentIndex().row(),
                              window->inventory().selectedRow().value_or(-1),
                              window->sale().selectedLine().value_or(-1)};
        };
        const QList<int> picked = picks();
        QCOMPARE(picked, (QList<int>{1, 1, 1, 1}));

        const int other = 1 - tab; // two tabs: the next one either way, around either end
        TabControl* tabs = this->tabs();
        tabs->setCurrentIndex(tab);
        QWidget* control = find(start);
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        // keySequence sends the whole combination to the control itself, so the control that has
        // the focus gets the first chance at it.
        QTest::keySequence(control, key);
        QCOMPARE(tabs->currentIndex(), other);
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        QVERIFY(tabs->page(other)->isVisible());
        QVERIFY(tabs->page(tab)->isHidden());
        // The switch leaves both lists' current rows and both selections where they were.
        QCOMPARE(picks(), picked);

        // Sent from wherever the focus went, the same key goes back to the starting tab, wrapping
        // round the end of a two-tab strip.
        QTest::keySequence(QApplication::focusWidget(), key);
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(picks(), picked);

        // A click on the other tab's header leaves the focus where the key did.
        control->setFocus();
        QTabBar* strip = tabs->tabBar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(other).center());
        QCOMPARE(tabs->currentIndex(), other);
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    }

private:
    template <typename T = QWidget> T* find(const QString& name) const {
        return test::control<T>(window.get(), name);
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    // The tab control is named "SSTab1"; its tab bar appears as "SSTab1Tabs" in the focus chains.
    TabControl* tabs() const { return find<TabControl>("SSTab1"); }
    QStringList columnTexts(const char* name) const {
        return test::columnTexts(find<QListView>(name));
    }

    // Each step presses Tab on the current focus widget, so the result depends on where the caller
    // left the focus. The count includes the final press that returns to the start.
    QStringList walkFocusChain(int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.append(QApplication::focusWidget()->objectName());
        }
        return names;
    }

    // Created once with the test object and kept across all tests; init points every help page at
    // it.
    QTemporaryDir helpFolder;
    QList<QUrl> opened;
    // Read by the opener at each call; a test that sets it false sets it back before returning.
    bool browserWorks = true;
    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<HelpPage> help;
    // Declared after port and help, so it is destroyed before them, which the references it holds
    // require.
    std::unique_ptr<RegisterWindow> window;
};

QTEST_MAIN(TestRegisterWindow)
#include "tst_registerwindow.moc"

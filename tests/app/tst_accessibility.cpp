// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "about/view/AboutWindow.h"
#include "app/DialogInteraction.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "app/TabControl.h"
#include "checkout/Sale.h"
#include "checkout/view/ChangeWindow.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"
#include "inventory/view/BrowseWindow.h"
#include "inventory/view/InventoryPage.h"
#include "ui/Announce.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tillwick;

namespace {

// Roles a person reaches or reads; containers, scroll bars and the like are not spoken alone.
bool isControl(QAccessible::Role role) {
    // Graphic covers the icon, and PageTab and PageTabList cover the tab control. Roles not listed
    // here are still walked through for their children, but they are not recorded or checked
    // themselves.
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
        return true;
    default:
        return false;
    }
}

// Every control under `root` without a name, and without a description where one is needed.
QStringList unnamedControls(QAccessibleInterface* root, QStringList& seen) {
    // Walks the accessibility tree depth first. It appends to seen the object name of each visible
    // control and returns one problem line for each missing name or description.
    QStringList problems;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // A null child is skipped rather than used. Scroll bars are left out together with
        // everything under them.
        if (!child || child->role() == QAccessible::ScrollBar)
            continue;
        // An interface without a QObject reports an empty name, which still goes into seen and
        // into any problem line.
        const QString objectName = child->object() ? child->object()->objectName() : QString();
        // Hidden controls, such as those on the tab not shown, are neither recorded nor checked.
        // This is why the caller switches tabs and walks again.
        if (isControl(child->role()) && !child->state().invisible) {
            seen.append(objectName);
            // A figure speaks its own text, empty while there is none to show.
            if (child->text(QAccessible::Name).trimmed().isEmpty() && objectName != "lblPaid" &&
                objectName != "lblTotal" && objectName != "lblChange" &&
                objectName != "lblRounding")
                problems.append(objectName + ": no name");
            // Labels, buttons and tabs speak their own text. Only the other controls, such as edit
            // boxes, lists and the icon, must also carry a description.
            const bool silent = child->role() == QAccessible::StaticText ||
                                child->role() == QAccessible::PushButton ||
                                child->role() == QAccessible::PageTab ||
                                child->role() == QAccessible::PageTabList;
            if (!silent && child->text(QAccessible::Description).isEmpty())
                problems.append(objectName + ": no description");
        }
        // A list's children are its rows, which the column tests check. Not walking into them
        // keeps rows out of seen and out of the name check.
        if (child->role() != QAccessible::List)
            problems += unnamedControls(child, seen);
    }
    return problems;
}

QStringList itemTexts(QAccessibleInterface* list) {
    // Reads each row's Name in order; an empty list gives an empty result.
    QStringList texts;
    for (int i = 0; i < list->childCount(); ++i)
        texts.append(list->child(i)->text(QAccessible::Name));
    return texts;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        installAccessibility(); // as main() does
        // A fixed style keeps widgets and their accessibility tree the same on every machine that
        // runs the tests.
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    }
    void init() {
        port = std::make_unique<test::ScriptedInteraction>();
        // The help opener reports success for any URL it is given.
        help = std::make_unique<HelpPage>(QStringList{}, [](const QUrl&) { return true; });
        // Each test gets a new register window built over the new port and help, and the window
        // keeps references to both.
        window = std::make_unique<RegisterWindow>(*port, *help);
        window->show();
    }
    void cleanup() {
        // The window goes first, while the port and help it refers to still exist. The port check
        // then sees everything the test did.
        window.reset();
        QVERIFY2(port->finished(), qPrintable(port->report()));
    }

    void everyControlOfEveryWindowHasAName() {
        window->sale().done(); // the tender panel's controls too
        QStringList seen;
        // Each tab is shown in turn, because only visible controls are checked.
        for (int tab : {int(RegisterWindow::PurchaseTab), int(RegisterWindow::EditInventoryTab)}) {
            find<TabControl>("SSTab1")->setCurrentIndex(tab);
            const QStringList problems =
                unnamedControls(QAccessible::queryAccessibleInterface(window.get()), seen);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        }
        for (const char* name :
             {"txtItemBar", "lstQuantity", "txtPaid", "lstGrocPrice", "Image1", "Command3"})
            QVERIFY2(seen.contains(name), name); // the walk reaches both tabs' controls

        // The About window opens through its button, and current() hands back that window for the
        // walk.
        QTest::mouseClick(find("cmdAbout"), Qt::LeftButton);
        QWidget* about = about::AboutWindow::current();
        QVERIFY(about);
        QStringList problems = unnamedControls(QAccessible::queryAccessibleInterface(about), seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        about->close();

        // 20 is entered as paid before Change is pressed. The change window that opens is then
        // walked, and its lstChange must be among the controls reached.
        find<QLineEdit>("txtPaid")->setText("20");
        QTest::mouseClick(find("cmdChange"), Qt::LeftButton);
        QWidget* change = window->purchasePage()->changeWindow();
        QVERIFY(change);
        problems = unnamedControls(QAccessible::queryAccessibleInterface(change), seen);
        QVERIFY(seen.contains("lstChange"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        change->close();

        QTemporaryDir folder;
        // BrowseWindow opens over an empty temporary folder, and its File1 control must be among
        // those reached.
        QWidget* browse = BrowseWindow::showFor(folder.path(), *port, window.get());
        problems = unnamedControls(QAccessible::queryAccessibleInterface(browse), seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
        QVERIFY(seen.contains("File1"));
        browse->close();
    }

    void totalAndTenderSpeakTheirCurrentValues() {
        // Row fields are name, price, quantity and barcode, so entering barcode 12 sells Milk.
        window->inventory().table().append(InventoryRow{"Milk", "2.49", "5", "12"});
        window->purchasePage();
        find<QLineEdit>("txtPurchase")->setText("12");
        QTest::mouseClick(find("cmdEnter"), Qt::LeftButton);
        QTest::mouseClick(find("cmdDone"), Qt::LeftButton);
        // Both boxes speak the total, $ 2.69 for one Milk priced 2.49, as their value, and each
        // still has a name of its own.
        for (const char* box : {"txtTotal", "txtTender"}) {
            QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(find(box));
            QCOMPARE(figure->text(QAccessible::Value), "$ 2.69");
            QVERIFY(!figure->text(QAccessible::Name).isEmpty());
        }
    }

    // A screen reader reads a box's text in runs of equal attributes; a box has one run, its
    // whole text, wherever it is asked (Orca 43 read empty runs as ending a character early).
    void aBoxIsReadWholeAsOneRunOfText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("total") << "txtTotal"
                               << "$ 2.69";
        QTest::newRow("one digit") << "txtTax"
                                   << "8";
        QTest::newRow("typed") << "txtPurchase"
                               << "12";
    }
    void aBoxIsReadWholeAsOneRunOfText() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        window->inventory().table().append(InventoryRow{"Milk", "2.49", "5", "12"});
        window->purchasePage();
        find<QLineEdit>("txtPurchase")->setText("12");
        QTest::mouseClick(find("cmdEnter"), Qt::LeftButton);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(find(box));
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QAccessibleTextInterface* reading = accessible->textInterface();
        QVERIFY(reading);
        const int count = reading->characterCount();
        QCOMPARE(reading->text(0, count), text);
        QCOMPARE(accessible->text(QAccessible::Value), text);
        // Every offset from 0 through count, the end of the text included, must report the single
        // run 0 to count with no attributes. start and end are preset to -2, so a call that leaves
        // them unwritten fails.
        for (int offset = 0; offset <= count; ++offset) {
            int start = -2;
            int end = -2;
            QCOMPARE(reading->attributes(offset, &start, &end), QString());
            QCOMPARE(std::pair(start, end), std::pair(0, count));
        }
        // The last character has a place on screen, so a reader can show where it is.
        QVERIFY(!reading->characterRect(count - 1).isEmpty());
    }

    void eachColumnSpeaksOneItemPerRowWithItsOwnText_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("items");
        // Milk (12) and then Bread (7) sold: Bread is the selected row and the selected line.
        // clang-format off
        QTest::newRow("inventory: item names") << "lstInv"       << QStringList{"Milk", "Bread", "Eggs"};
        QTest::newRow("inventory: prices")     << "lstPrices"    << QStringList{"2.49", "1.00", "3.10"};
        // Quantities after the two sales: Milk 5 - 1 = 4 and Bread 5 - 1 = 4, while Eggs was not
        // sold and stays 6.
        QTest::newRow("inventory: quantities") << "lstQuantity"  << QStringList{"4", "4", "6"};
        QTest::newRow("inventory: barcodes")   << "lstBarcode"   << QStringList{"12", "7", "3"};
        // The purchase columns list only the sold items, in the order they were sold.
        QTest::newRow("purchase: item names")  << "lstGrocName"  << QStringList{"Milk", "Bread"};
        QTest::newRow("purchase: prices")      << "lstGrocPrice" << QStringList{"2.49", "1.00"};
        // clang-format on
    }

    void eachColumnSpeaksOneItemPerRowWithItsOwnText() {
        QFETCH(QString, list);
        QFETCH(QStringList, items);
        // Rows are given as name, price, quantity, barcode; barcodes 12 and 7 are sold below.
        window->inventory().table().append(std::vector<InventoryRow>{
            {"Milk", "2.49", "5", "12"}, {"Bread", "1.00", "5", "7"}, {"Eggs", "3.10", "6", "3"}});
        window->purchasePage();
        for (const char* code : {"12", "7"}) {
            find<QLineEdit>("txtPurchase")->setText(code);
            QTest::mouseClick(find("cmdEnter"), Qt::LeftButton);
        }
        // Bread is row 1 in every column here: it is second in the inventory and second sold.
        constexpr int Bread = 1;

        auto* view = find<QListView>(list);
        QAccessibleInterface* column = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(column->role(), QAccessible::List);
        QCOMPARE(itemTexts(column), items);
        for (int row = 0; row < items.size(); ++row) {
            QAccessibleInterface* item = column->child(row);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->parent(), column);
            QCOMPARE(column->indexOfChild(item), row);
            QCOMPARE(item->state().selected, row == Bread);
            QCOMPARE(column->child(row), item); // asked again, the same item
        }
        // Asking for one past the last row gives no item.
        QVERIFY(!column->child(int(items.size())));

        // Read as a table it has one column, and the selection is the same.
        QAccessibleTableInterface* table = column->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(table->rowCount(), items.size());
        QCOMPARE(table->selectedRows(), QList<int>{Bread});
        QCOMPARE(table->cellAt(Bread, 0), column->child(Bread));
        // The column has no second cell, so cell (Bread, 1) is null.
        QVERIFY(!table->cellAt(Bread, 1));
    }

    void onlyTheFocusedColumnsItemIsFocused_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("others"); // the columns beside it
        // clang-format off
        QTest::newRow("inventory names")  << int(RegisterWindow::EditInventoryTab) << "lstInv"       << QStringList{"lstPrices", "lstQuantity", "lstBarcode"};
        // The purchase names and the purchase prices are each tried as the focused column, with
        // the other one beside it.
        QTest::newRow("purchase names")   << int(RegisterWindow::PurchaseTab)      << "lstGrocName"  << QStringList{"lstGrocPrice"};
        QTest::newRow("purchase prices")  << int(RegisterWindow::PurchaseTab)      << "lstGrocPrice" << QStringList{"lstGrocName"};
        // clang-format on
    }

    void onlyTheFocusedColumnsItemIsFocused() {
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(QStringList, others);
        window->inventory().table().append(
            std::vector<InventoryRow>{{"Milk", "2.49", "5", "12"}, {"Tea", "1.50", "5", "7"}});
        window->purchasePage();
        for (const char* code : {"12", "7"}) {
            find<QLineEdit>("txtPurchase")->setText(code);
            QTest::mouseClick(find("cmdEnter"), Qt::LeftButton);
        }
        // The column's tab is shown and the window activated, because focus and key clicks need an
        // active window.
        find<TabControl>("SSTab1")->setCurrentIndex(tab);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        auto* column = find<QListView>(list);
        // The focus goes to the column itself. Before the keys, Tea, the last item sold, is the
        // selected row.
        column->setFocus();
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}) // to Milk, stays, to Tea
            QTest::keyClick(column, key);

        // The focused item is the focused column's row, read with its state and place.
        QAccessibleInterface* focused = accessible(qPrintable(list));
        // Tea is row 1 on both tabs: it is second in the inventory and second sold.
        QAccessibleInterface* tea = focused->child(1);
        QCOMPARE(focused->focusChild(), tea);
        // The price column speaks Tea's price, 1.50; the name columns speak "Tea".
        QCOMPARE(tea->text(QAccessible::Name), list == "lstGrocPrice" ? "1.50" : "Tea");
        QVERIFY(tea->state().focused);
        QVERIFY(tea->state().focusable);
        QVERIFY(tea->state().selected);
        QCOMPARE(focused->indexOfChild(tea), 1);
        QCOMPARE(focused->childCount(), 2);
        QVERIFY(!focused->child(0)->state().focused);
        // The columns beside it follow the selection to Tea, but none of them holds the focused
        // item.
        for (const QString& other : others) {
            QAccessibleInterface* beside = accessible(qPrintable(other))->child(1);
            QVERIFY2(beside->state().selected, qPrintable(other));
            QVERIFY2(!beside->state().focused, qPrintable(other));
            // A column that only shows cannot take the focus.
            const bool takesFocus = find(other)->focusPolicy() != Qt::NoFocus;
            QCOMPARE(beside->state().focusable, takesFocus);
        }
    }

    void aScreenReaderPicksARowOnlyInTheNameColumn() {
        window->inventory().table().append(
            std::vector<InventoryRow>{{"Milk", "2.49", "5", "12"}, {"Bread", "1.00", "5", "7"}});
        // The price column refuses a row pick: the call returns false and the inventory's
        // selection stays empty.
        QVERIFY(!accessible("lstPrices")->tableInterface()->selectRow(0));
        QCOMPARE(window->inventory().selectedRow(), std::nullopt);

        QAccessibleInterface* names = accessible("lstInv");
        // Picking through the name column selects the row in the inventory itself. It fills the
        // item form and shows the selection in the other columns.
        QVERIFY(names->tableInterface()->selectRow(1));
        QCOMPARE(window->inventory().selectedRow(), 1);
        QCOMPARE(find<QLineEdit>("txtItemName")->text(), "Bread");
        QVERIFY(names->child(1)->state().selected);
        QVERIFY(accessible("lstBarcode")->child(1)->state().selected);
    }

    void itemsFollowTheirRowsAsRowsComeAndGo() {
        Inventory& inventory = window->inventory();
        inventory.table().append(std::vector<InventoryRow>{
            {"Milk", "2.49", "5", "12"}, {"Bread", "1.00", "5", "7"}, {"Eggs", "3.10", "6", "3"}});
        QAccessibleInterface* barcodes = accessible("lstBarcode");
        QCOMPARE(itemTexts(barcodes), (QStringList{"12", "7", "3"}));
        // Unique ids identify an item interface across calls. They let the test see whether an
        // item was kept or destroyed.
        const QAccessible::Id milk = QAccessible::uniqueId(barcodes->child(0));
        const QAccessible::Id eggs = QAccessible::uniqueId(barcodes->child(2));

        // Milk goes: its item with it; Eggs keeps its item, one row up.
        auto* nameColumn = find<QListView>("lstInv");
        // A click on Milk's row in the name column selects it, so that Delete removes it.
        QTest::mouseClick(nameColumn->viewport(), Qt::LeftButton, {},
                          nameColumn->visualRect(inventory.table().index(0, 0)).center());
        QTest::mouseClick(find("cmdDelete"), Qt::LeftButton);
        QCOMPARE(itemTexts(barcodes), (QStringList{"7", "3"}));
        // Milk's id no longer resolves: its item was destroyed with the row, not handed on to
        // another row.
        QVERIFY(!QAccessible::accessibleInterface(milk));
        QCOMPARE(QAccessible::uniqueId(barcodes->child(1)), eggs);

        // A row added at the end has an item too; the others keep theirs.
        find<QLineEdit>("txtItemName")->setText("Tea");
        find<QLineEdit>("txtItemPrice")->setText("1.5");
        find<QLineEdit>("txtItemQ")->setText("9");
        find<QLineEdit>("txtItemBar")->setText("13");
        QTest::mouseClick(find("cmdAdd"), Qt::LeftButton);
        QCOMPARE(itemTexts(barcodes), (QStringList{"7", "3", "13"}));
        QCOMPARE(QAccessible::uniqueId(barcodes->child(1)), eggs);

        // Delete All: every item goes with its row.
        port->expectPrompt("Delete All?", "yes");
        QTest::mouseClick(find("cmdDeleteAll"), Qt::LeftButton);
        QCOMPARE(barcodes->childCount(), 0);
        QVERIFY(!QAccessible::accessibleInterface(eggs));
    }

    void theMainWindowIsAFrame() {
        QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(main->role(), QAccessible::Window);
        // The main window is reported with the Window role and the program's name.
        QCOMPARE(main->text(QAccessible::Name), "Tillwick");
    }

    // The real port announces through the main window's status area, which screen readers find
    // as a status bar holding one notification whose name is the last text.
    void announcementsAreANotificationInAStatusArea() {
        // setParentWindow picks the window whose announcer receives the announcements.
        DialogInteraction dialogs;
        dialogs.setParentWindow(window.get());
        dialogs.announce("Milk, 2.49, total $ 2.69");
        // Announcer::of finds the window's announcer or makes it. The later call must return the
        // same one.
        ui::Announcer* announcer = ui::Announcer::of(window.get());
        QCOMPARE(announcer->lastText(), "Milk, 2.49, total $ 2.69");
        dialogs.announce("Sale cleared");
        QCOMPARE(ui::Announcer::of(window.get()), announcer); // one for the window

        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer->notice());
        QVERIFY(notice);
        QCOMPARE(notice->role(), QAccessible::Notification);
        // Only the last announcement is spoken: the notice's name has moved on to "Sale cleared".
        QCOMPARE(notice->text(QAccessible::Name), "Sale cleared");
        QVERIFY(!notice->state().invisible);
        QAccessibleInterface* area = notice->parent();
        QVERIFY(area);
        QCOMPARE(area->role(), QAccessible::StatusBar);
        QCOMPARE(area->childCount(), 1);
        QCOMPARE(area->child(0), notice);
        QCOMPARE(area->indexOfChild(notice), 0);
        // The window lists the area among its children, after its widgets.
        QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window.get());
        QCOMPARE(area->parent(), main);
        const int index = main->indexOfChild(area);
        // The area is the window's last child, and nothing follows it.
        QCOMPARE(index, main->childCount() - 1);
        QCOMPARE(main->child(index), area);
        QVERIFY(!main->child(index + 1));
        for (int i = 0; i < index; ++i)
            QCOMPARE(main->child(i)->object()->parent(), window.get()); // its widgets before it
    }

    // A window without an announcer lists its widgets only; the first announcement adds the
    // area, once.
    void theWindowListsTheAreaOnceItHasOne() {
        QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window.get());
        const int widgets = main->childCount();
        // find only looks the announcer up and, unlike of, makes none, so the window still has no
        // announcer here.
        QVERIFY(!ui::Announcer::find(window.get()));
        for (int i = 0; i < widgets; ++i)
            QVERIFY(main->child(i)->role() != QAccessible::StatusBar);

        DialogInteraction dialogs;
        dialogs.setParentWindow(window.get());
        dialogs.announce("Milk changed");
        dialogs.announce("Sale cleared");
        // Two announcements add a single area, placed after all the widgets counted before.
        QCOMPARE(main->childCount(), widgets + 1);
        QCOMPARE(main->child(widgets)->role(), QAccessible::StatusBar);
    }

private:
    // Looks a control up by object name in the register window. T defaults to QWidget when only a
    // widget is needed.
    template <typename T = QWidget> T* find(const QString& name) const {
        return test::control<T>(window.get(), name);
    }
    // The accessibility interface of the named control.
    QAccessibleInterface* accessible(const char* name) const {
        return QAccessible::queryAccessibleInterface(find(name));
    }

    // Declared before window so that they are destroyed after it, because the window is built
    // holding references to both.
    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<HelpPage> help;
    std::unique_ptr<RegisterWindow> window;
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "inventory/Inventory.h"
#include "inventory/view/InventoryPage.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <memory>

using namespace tillwick;

class TestInventoryPage : public QObject {
    Q_OBJECT

private slots:
    // Fixes one widget style for the whole run, so the geometry, palette and font checks below are
    // measured under the same style on every platform rather than under whatever the platform
    // picks by default.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    // Runs before every test function, so each test starts with a new port (its beep count at
    // zero), an inventory of two rows and a shown page. The order matters: the inventory is built
    // on the port, and the page on both. Each row reads name, price, quantity, barcode, the same
    // order as EditBoxes.
    void init() {
        port = std::make_unique<test::ScriptedInteraction>();
        inventory = std::make_unique<Inventory>(*port);
        inventory->table().append(
            std::vector<InventoryRow>{{"Milk", "2.49", "2", "12"}, {"Bread", "3", "5", "7"}});
        page = std::make_unique<InventoryPage>(*inventory, *port);
        page->show();
    }
    // The page goes first, so anything its teardown does through the port happens before the port
    // is asked whether it finished. A failure carries the port's report as its message.
    void cleanup() {
        page.reset();
        QVERIFY2(port->finished(), qPrintable(port->report()));
    }

    // Each row's tag keeps the twips and its values the expected pixels. Example: 120 / 15 = 8 and
    // 2055 / 15 = 137. The shadow's 10-twip offset gives 6610 / 15 = 440.67 and 6130 / 15 =
    // 408.67, which round to 441 and 409, one pixel off the credit label.
    void controlsSitWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // The layout's twips divided by 15, worked out by hand.
        // clang-format off
        QTest::newRow("name column at 120, 960, 2055 x 5280")     << "lstInv"      << QRect(8,   64,  137, 352);
        QTest::newRow("barcode column at 4560, 960, 1575 x 5280") << "lstBarcode"  << QRect(304, 64,  105, 352);
        QTest::newRow("name box at 6600, 960, 2535 x 315")        << "txtItemName" << QRect(440, 64,  169, 21);
        QTest::newRow("barcode box at 6600, 2760, 2535 x 315")    << "txtItemBar"  << QRect(440, 184, 169, 21);
        QTest::newRow("Save at 3360, 6240, 2775 x 735")           << "cmdSave"     << QRect(224, 416, 185, 49);
        QTest::newRow("credit at 6600, 6120, 2535 x 855")         << "Label14"     << QRect(440, 408, 169, 57);
        QTest::newRow("credit's shadow at 6610, 6130")            << "Label15"     << QRect(441, 409, 169, 57);
        // clang-format on
    }

    void controlsSitWhereTheLayoutPutsThem() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        // 9375 / 15 = 625 and 7095 / 15 = 473. The size is checked in every row, so a wrong page
        // size fails even when a control's rect happens to match.
        QCOMPARE(page->size(), QSize(625, 473)); // 9375 x 7095 twips
        QCOMPARE(find(name)->geometry(), pixels);
    }

    // All four edit boxes share one light green base. Only the barcode box has a length limit, and
    // the name box's 32767 shows that no limit was set on it.
    void controlsLookAsDesigned() {
        for (const char* name : {"txtItemName", "txtItemPrice", "txtItemQ", "txtItemBar"})
            QCOMPARE(box(name)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(box("txtItemBar")->maxLength(), 3);
        QCOMPARE(box("txtItemName")->maxLength(), 32767); // Qt's "no limit"

        // Only the name column is enabled; the others show white on dark grey.
        QVERIFY(find("lstInv")->isEnabled());
        // The enabled name column uses a mid grey base (0x80), lighter than the 0x40 of the
        // disabled columns below.
        QCOMPARE(find("lstInv")->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));
        for (const char* name : {"lstPrices", "lstQuantity", "lstBarcode"}) {
            QVERIFY2(!find(name)->isEnabled(), name);
            QCOMPARE(find(name)->palette().color(QPalette::Base), QColor(0x40, 0x40, 0x40));
            QCOMPARE(find(name)->palette().color(QPalette::Text), QColor(Qt::white));
        }

        // The heading is navy, italic and underlined, and Save alone is bold at 11.25 points; Add
        // is checked for the plain weight to show the bold is not page-wide.
        auto* heading = find<QLabel>("Label1");
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
        QVERIFY(heading->font().italic() && heading->font().underline());
        QCOMPARE(find("cmdSave")->font().pointSizeF(), 11.25);
        QVERIFY(find("cmdSave")->font().bold());
        QVERIFY(!find("cmdAdd")->font().bold());
        QCOMPARE(find<QPushButton>("cmdSave")->text(), "Save Inventory...");
    }

    // The filter works one character at a time, so "1.2.3" passes in the price box, and each
    // rejected key beeps once: "-1 5" drops the minus and the blank for two beeps. The barcode row
    // shows that keys refused by the three-character limit are cut without any beep.
    void typedKeysAreFilteredWithOneBeepEach_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("beeps");
        // clang-format off
        QTest::newRow("nominal: price takes digits and points")   << "txtItemPrice" << "1.2.3"       << "1.2.3"       << 0;
        QTest::newRow("nominal: name takes anything")             << "txtItemName"  << "Tea & cake." << "Tea & cake." << 0;
        QTest::newRow("robustness: letter in price")              << "txtItemPrice" << "a"           << ""            << 1;
        QTest::newRow("robustness: point in barcode")             << "txtItemBar"   << "1.2"         << "12"          << 1;
        QTest::newRow("robustness: point in quantity")            << "txtItemQ"     << "5.5"         << "55"          << 1;
        QTest::newRow("robustness: minus and blank in price")     << "txtItemPrice" << "-1 5"        << "15"          << 2;
        QTest::newRow("barcode stops at three")                   << "txtItemBar"   << "12345"       << "123"         << 0;
        // clang-format on
    }

    // keyClicks sends each character of the row as a separate key press, so the beep count equals
    // the number of keys the filter refused.
    void typedKeysAreFilteredWithOneBeepEach() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, beeps);
        QLineEdit* edit = this->box(box);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), result);
        QCOMPARE(port->beeps, beeps);
    }

    // Backspace and Delete edit without beeping: "12" becomes "1", and Left then Delete empties
    // the box. Ctrl+V and Escape are each dropped with a beep, so the "42" on the clipboard never
    // reaches the price box; Ctrl+V in the name box, by contrast, does paste.
    void controlKeysAreDroppedWithABeepButEditingKeysWork() {
        QLineEdit* price = box("txtItemPrice");
        QTest::keyClicks(price, "12");
        QTest::keyClick(price, Qt::Key_Backspace);
        QCOMPARE(price->text(), "1");
        QCOMPARE(port->beeps, 0);
        QTest::keyClick(price, Qt::Key_Left);
        QTest::keyClick(price, Qt::Key_Delete);
        QCOMPARE(price->text(), "");
        QCOMPARE(port->beeps, 0);

        QApplication::clipboard()->setText("42");
        QTest::keyClick(price, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(price, Qt::Key_Escape);
        QCOMPARE(price->text(), "");
        QCOMPARE(port->beeps, 2);
    }

    // A paste is taken whole or not at all. "4.50" after "1" gives "14.50", while one bad
    // character, a dollar sign or a line break, leaves the box at "1".
    void pasteAndDropCannotBringInRejectedCharacters_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("result");
        // clang-format off
        QTest::newRow("nominal: digits")         << "4.50"  << "14.50";
        QTest::newRow("robustness: dollar sign") << "$4.50" << "1";
        QTest::newRow("robustness: line break")  << "4\n5"  << "1";
        // clang-format on
    }

    // Both routes are run from the same starting text "1": the context menu's paste and a direct
    // insert. The cursor sits at the end after setText, so accepted text is appended.
    void pasteAndDropCannotBringInRejectedCharacters() {
        QFETCH(QString, clipboard);
        QFETCH(QString, result);
        QLineEdit* price = box("txtItemPrice");
        price->setText("1");
        QApplication::clipboard()->setText(clipboard);
        price->paste(); // the context menu's Paste
        QCOMPARE(price->text(), result);

        price->setText("1");
        price->insert(clipboard); // what a drop or an input method does
        QCOMPARE(price->text(), result);
    }

    // The name box takes any text but keeps it on one line as it enters: a pasted line break
    // becomes a blank and a NUL goes, so the inventory never sees them.
    void nameBoxKeepsPastedTextOnOneLine() {
        // Left puts the cursor between "a" and "b". The pasted "Big\r\nCake\n" becomes "Big Cake
        // ": the CR LF pair gives one blank and the trailing LF another. That inserts 9
        // characters, so the cursor ends at 1 + 9 = 10, and the inventory's edit text follows the
        // box.
        QLineEdit* name = box("txtItemName");
        QTest::keyClicks(name, "ab");
        QTest::keyClick(name, Qt::Key_Left);
        QApplication::clipboard()->setText("Big\r\nCake\n");
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), "aBig Cake b");
        QCOMPARE(name->cursorPosition(), 10);
        QCOMPARE(inventory->editText(InventoryField::Name), "aBig Cake b");

        // The NUL is dropped and the U+2028 line separator becomes a blank. The result, "x y", is
        // inserted at position 10, which moves the cursor to 13, and none of it beeps.
        name->insert(QChar(u'\0') + QString("x") + QChar(0x2028) + "y"); // a drop, an input method
        QCOMPARE(name->text(), "aBig Cake x yb");
        QCOMPARE(name->cursorPosition(), 13);
        QCOMPARE(inventory->editText(InventoryField::Name), "aBig Cake x yb");
        QCOMPARE(port->beeps, 0);
    }

    // A row set by the program is shown as it stands: the comma in "1,5" appears although typing
    // would reject it. Only QLineEdit's three-character limit trims "ab9z" to "ab9". Typing
    // afterwards is checked key by key, so the "0" joins the unfiltered "1,5".
    void textSetByTheProgramIsNotFilteredAndStaysEditable() {
        inventory->table().append(InventoryRow{"Odd", "1,5", "x", "ab9z"});
        inventory->selectRow(2);
        QLineEdit* price = box("txtItemPrice");
        QCOMPARE(price->text(), "1,5");
        QCOMPARE(box("txtItemBar")->text(), "ab9");
        price->end(false);
        QTest::keyClicks(price, "0");
        QCOMPARE(price->text(), "1,50");
    }

    // All four columns share the name column's selection model, so picking a row marks it
    // everywhere and the boxes fill in name, price, quantity, barcode order. Up moves the current
    // row to 0. Delete then removes the selected row and clears the selection but leaves the
    // boxes' text alone.
    void pickingARowMarksItInAllColumnsAndFillsTheBoxes() {
        clickRow(1);
        QCOMPARE(inventory->selectedRow(), 1);
        QListView* names = nameColumn();
        for (const char* name : {"lstInv", "lstPrices", "lstQuantity", "lstBarcode"}) {
            auto* column = find<QListView>(name);
            QCOMPARE(column->selectionModel(), names->selectionModel());
            QVERIFY(column->selectionModel()->isRowSelected(1, {}));
        }
        QCOMPARE(boxTexts(), (QStringList{"Bread", "3", "5", "7"}));

        QTest::keyClick(names, Qt::Key_Up);
        QCOMPARE(inventory->selectedRow(), 0);
        QCOMPARE(box("txtItemName")->text(), "Milk");

        press("cmdDelete");
        QCOMPARE(inventory->table().size(), 1);
        QVERIFY(!names->selectionModel()->hasSelection());
        QCOMPARE(box("txtItemName")->text(), "Milk");
    }

    // A key of 0 means focus is set directly, so the "from" control is ignored in that row.
    void enteringTheNameColumnKeepsTheTypedBoxes_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key"); // 0: the program sets the focus
        // clang-format off
        QTest::newRow("Tab from Save Inventory")     << "cmdSave"     << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab from the name box") << "txtItemName" << int(Qt::Key_Backtab);
        QTest::newRow("focus set by the program")    << ""            << 0;
        // clang-format on
    }

    // The window must be active for Tab and Shift+Tab to move keyboard focus. Entering the name
    // column, by either key or by the program, must not make a current or selected row, so the
    // typed boxes survive. With no current row, Delete removes nothing and Down lands on row 0.
    void enteringTheNameColumnKeepsTheTypedBoxes() {
        QFETCH(QString, from);
        QFETCH(int, key);
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        const QStringList typed{"Tea", "1.5", "9", "13"};
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClicks(box(EditBoxes[i]), typed[i]);

        QListView* names = nameColumn();
        if (key) {
            QWidget* start = find(from);
            start->setFocus();
            QTest::keyClick(start, Qt::Key(key));
        } else {
            names->setFocus();
        }
        QCOMPARE(QApplication::focusWidget(), names);
        QCOMPARE(boxTexts(), typed);
        QCOMPARE(inventory->selectedRow(), std::nullopt);
        QVERIFY(!names->currentIndex().isValid());
        QVERIFY(!names->selectionModel()->hasSelection());

        // Delete Selected has nothing to delete; Down then picks the first row.
        press("cmdDelete");
        QCOMPARE(inventory->table().size(), 2);
        names->setFocus();
        QTest::keyClick(names, Qt::Key_Down);
        QCOMPARE(inventory->selectedRow(), 0);
        QCOMPARE(boxTexts(), (QStringList{"Milk", "2.49", "2", "12"}));
    }

    // The click flag chooses a mouse click on row 1 or a Space key in the name column, each with
    // or without Ctrl.
    void aGestureOnTheSelectedRowPicksItAgainAndKeepsItSelected_data() {
        QTest::addColumn<bool>("click"); // else Space
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // clang-format off
        QTest::newRow("click")      << true  << Qt::KeyboardModifiers();
        QTest::newRow("Space")      << false << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+click") << true  << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Space") << false << Qt::KeyboardModifiers(Qt::ControlModifier);
        // clang-format on
    }

    // Changing the quantity box makes the boxes differ from the row, so the checks show that a
    // gesture on the already selected row reloads all four boxes from it. Even with Ctrl the row
    // must stay selected rather than toggle off, and Delete then removes that row.
    void aGestureOnTheSelectedRowPicksItAgainAndKeepsItSelected() {
        QFETCH(bool, click);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        clickRow(1);
        box("txtItemQ")->setText("4"); // as a sale of one Bread leaves the boxes

        if (click)
            clickRow(1, modifiers);
        else
            QTest::keyClick(nameColumn(), Qt::Key_Space, modifiers);
        QCOMPARE(boxTexts(), (QStringList{"Bread", "3", "5", "7"}));
        QCOMPARE(inventory->selectedRow(), 1);
        QVERIFY(nameColumn()->selectionModel()->isRowSelected(1));

        // Delete Selected removes the row the columns show selected.
        press("cmdDelete");
        QCOMPARE(inventory->table().rows(),
                 (std::vector<InventoryRow>{{"Milk", "2.49", "2", "12"}}));
    }

    // The row is picked during the move, while the button is still down, so the boxes show Bread
    // before the release; the release keeps row 1 selected.
    void draggingOverTheRowsPicksEachRowReached() {
        QListView* names = nameColumn();
        const auto centre = [&](int row) {
            return names->visualRect(inventory->table().index(row, 0)).center();
        };
        QTest::mousePress(names->viewport(), Qt::LeftButton, {}, centre(0));
        QTest::mouseMove(names->viewport(), centre(1));
        QCOMPARE(inventory->selectedRow(), 1);
        QCOMPARE(box("txtItemName")->text(), "Bread");
        QTest::mouseRelease(names->viewport(), Qt::LeftButton, {}, centre(1));
        QCOMPARE(inventory->selectedRow(), 1);
        QVERIFY(names->selectionModel()->isRowSelected(1));
    }

    // Add appends at index 2, after the two rows from init. Each column reads through its own
    // modelColumn, so the check pairs each column with the box typed in the same position, and the
    // boxes are emptied afterwards.
    void addingThroughTheBoxesAppendsALineToEveryColumn() {
        const QStringList typed{"Tea", "1.5", "9", "13"};
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClicks(box(EditBoxes[i]), typed[i]);
        press("cmdAdd");
        QCOMPARE(inventory->table().size(), 3);
        const QStringList columns{"lstInv", "lstPrices", "lstQuantity", "lstBarcode"};
        for (int i = 0; i < columns.size(); ++i) {
            auto* column = find<QListView>(columns[i]);
            QCOMPARE(column->model()->index(2, column->modelColumn()).data().toString(), typed[i]);
        }
        QCOMPARE(boxTexts(), (QStringList{"", "", "", ""}));
    }

    // The second click shows that the colour does not toggle back, and the shadow keeps its colour
    // because only the clicked label changes.
    void aClickTurnsANameLabelLightBlueForGood() {
        auto* credit = find<QLabel>("Label14");
        auto* shadow = find<QLabel>("Label15");
        const QColor before = shadow->palette().color(QPalette::WindowText);
        QTest::mouseClick(credit, Qt::LeftButton);
        QTest::mouseClick(credit, Qt::LeftButton);
        QCOMPARE(credit->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0xFF));
        QCOMPARE(shadow->palette().color(QPalette::WindowText), before);
        QCOMPARE(credit->text(), shadow->text());

        // The shadow, clicked itself, turns light blue the same way.
        QTest::mouseClick(shadow, Qt::LeftButton);
        QCOMPARE(shadow->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0xFF));
    }

private:
    // In the table's column order, so boxTexts lines up with an InventoryRow and with the column
    // names in the tests.
    static constexpr const char* EditBoxes[] = {"txtItemName", "txtItemPrice", "txtItemQ",
                                                "txtItemBar"};

    template <typename T = QWidget> T* find(const QString& name) const {
        return test::control<T>(page.get(), name);
    }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    QListView* nameColumn() const { return find<QListView>("lstInv"); }
    void press(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    QStringList boxTexts() const {
        QStringList texts;
        for (const char* name : EditBoxes)
            texts.append(box(name)->text());
        return texts;
    }
    // Clicks the centre of the row's visual rect. The event goes to the viewport because a list
    // view handles mouse input there, not on the view itself.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QListView* names = nameColumn();
        QTest::mouseClick(names->viewport(), Qt::LeftButton, modifiers,
                          names->visualRect(inventory->table().index(row, 0)).center());
    }

    // Declared in build order, so the test object destroys the page before the inventory and the
    // inventory before the port, each after the objects built on it.
    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<InventoryPage> page;
};

// Runs every private slot as a test function inside an application object; the moc include is
// needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestInventoryPage)
#include "tst_inventorypage.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindControl.h"
#include "ScriptedInteraction.h"
#include "checkout/Sale.h"
#include "checkout/view/ChangeWindow.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

using namespace tillwick;

// Drives the purchase page as a cashier would. Items are rung up by barcode, Done shows the tender
// panel, the tender is adjusted, and the amount paid computes change in a separate window. init
// builds a fresh scripted interaction port, an inventory of Milk (code 12), Bread (7) and Eggs
// (3), and the page, in that order. cleanup checks that the port is finished, then destroys the
// three in reverse, since the page is built on the inventory and both on the port. Prompts are
// scripted beforehand with expectPrompt, and messages and beeps are collected on the port. The
// name and price columns are checked to share one selection and to scroll together.
class TestPurchasePage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void controlsLookAsDesigned();
    void startsRingingUpWithThePanelHidden();
    void wholeSaleFromTheKeyboard();
    void typingAfterEnterReplacesTheCode();
    void productBarcodesAtTheBarcodeBox_data();
    void productBarcodesAtTheBarcodeBox();
    void purchaseColumnsShareOneSelection();
    void enteringAColumnSelectsNoLine_data();
    void enteringAColumnSelectsNoLine();
    void columnsShowTheSameLinesSideBySide_data();
    void columnsShowTheSameLinesSideBySide();
    void pagingKeysMoveFromTheSelectedLine_data();
    void pagingKeysMoveFromTheSelectedLine();
    void ctrlGestureOnTheSelectedLineKeepsIt_data();
    void ctrlGestureOnTheSelectedLineKeepsIt();
    void deleteSelectedRewritesTotalAndTender();
    void newSaleAnswers_data();
    void newSaleAnswers();
    void computeChangeWithAnEmptyPaidBoxDoesNothing();
    void computeChangeRefusesAnUnreadablePaidAmount();
    void changeWindowOpensOnlyOnce();
    void taxBoxIsTheInventorysTaxPercentage();

private:
    // Looks a control up by object name among the page's children.
    template <typename T = QWidget> T* find(const QString& name) const {
        return test::control<T>(page.get(), name);
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QListView* view(const QString& name) const { return find<QListView>(name); }
    void press(const char* button) const { find<QPushButton>(button)->click(); }
    // The eight controls of the tender panel, which Done shows and New Sale hides.
    QList<QWidget*> tenderPanel() const;
    QStringList column(QListView* list) const;
    QStringList changeLines() const;
    QString changeText(const char* label) const;
    // Clicks the centre of a line in the list's viewport, optionally with modifiers such as Ctrl.
    void clickLine(QListView* list, int line, Qt::KeyboardModifiers modifiers = {});
    // Rings up a code as a cashier types it: focus the box, select all so the typing replaces the
    // code left there, type, then press Enter.
    void sell(const QString& code);
    // Adds Tea (code 99, 1000 in stock) and enters it straight through the sale, skipping the
    // barcode box, to fill many lines quickly.
    void sellMany(int lines);
    // The first and last line a column shows in full, or partly at the bottom.
    static std::pair<int, int> shownLines(QListView* list);
    static bool showsInFull(QListView* list, int line);

    // Declared in the order init builds them; cleanup resets them explicitly in reverse.
    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<PurchasePage> page;
};

// Lets a gesture be a QTest data column.
Q_DECLARE_METATYPE(std::function<void(TestPurchasePage&)>)

void TestPurchasePage::init() {
    port = std::make_unique<test::ScriptedInteraction>();
    inventory = std::make_unique<Inventory>(*port);
    // Each row is name, price, stock and code; Milk sells at 2.49 with 5 in stock under code 12.
    inventory->table().append(InventoryRow{"Milk", "2.49", "5", "12"});
    inventory->table().append(InventoryRow{"Bread", "1.00", "5", "7"});
    inventory->table().append(InventoryRow{"Eggs", "3.10", "5", "3"});
    page = std::make_unique<PurchasePage>(*inventory, *port);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestPurchasePage::cleanup() {
    // Fails with the port's report if the interaction script was not finished, before anything is
    // torn down.
    QVERIFY2(port->finished(), qPrintable(port->report()));
    page.reset();
    inventory.reset();
    port.reset();
}

QStringList TestPurchasePage::column(QListView* list) const {
    return test::columnTexts(list);
}

QList<QWidget*> TestPurchasePage::tenderPanel() const {
    QList<QWidget*> panel;
    for (const char* name : {"lblTender", "txtTender", "lblSpecial", "cmdSubtract", "cmdAddTotal",
                             "lblChange", "txtPaid", "cmdChange"})
        panel.append(find(name));
    return panel;
}

// The text of a label of the open change window.
QString TestPurchasePage::changeText(const char* label) const {
    // Only valid while a change window is open, since changeWindow() is dereferenced through
    // test::control.
    return test::control<QLabel>(page->changeWindow(), label)->text();
}

QStringList TestPurchasePage::changeLines() const {
    return column(test::control<QListView>(page->changeWindow(), "lstChange"));
}

void TestPurchasePage::clickLine(QListView* list, int line, Qt::KeyboardModifiers modifiers) {
    // The list may show a column of its model other than 0, so the index takes modelColumn.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualRect(list->model()->index(line, list->modelColumn())).center());
}

void TestPurchasePage::sell(const QString& code) {
    QLineEdit* barcode = box("txtPurchase");
    barcode->setFocus();
    // The box holds at most 3 digits, so without selecting first, new digits could be dropped and
    // the old code rung up.
    barcode->selectAll();
    QTest::keyClicks(barcode, code);
    press("cmdEnter");
}

void TestPurchasePage::sellMany(int lines) {
    inventory->table().append(InventoryRow{"Tea", "1.50", "1000", "99"});
    for (int line = 0; line < lines; ++line)
        QVERIFY(page->sale().enter("99"));
}

std::pair<int, int> TestPurchasePage::shownLines(QListView* list) {
    const QRect area = list->viewport()->rect();
    // indexAt gives the rows under the viewport's top-left and bottom-left corners; the bottom one
    // may be only partly shown.
    return {list->indexAt(area.topLeft()).row(), list->indexAt(area.bottomLeft()).row()};
}

bool TestPurchasePage::showsInFull(QListView* list, int line) {
    return list->viewport()->rect().contains(
        list->visualRect(list->model()->index(line, list->modelColumn())));
}

void TestPurchasePage::controlsSitWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // The layout's twips divided by 15, worked out by hand.
    // clang-format off
    QTest::newRow("banner at 480, 480, 8280 x 660")            << "Image1"       << QRect(32,  32,  552, 44);
    // 120/15 = 8, 1200/15 = 80, 3615/15 = 241 and 675/15 = 45.
    QTest::newRow("barcode box at 120, 1200, 3615 x 675")      << "txtPurchase"  << QRect(8,   80,  241, 45);
    QTest::newRow("Enter at 3840, 1080, 1815 x 855")           << "cmdEnter"     << QRect(256, 72,  121, 57);
    QTest::newRow("price column at 2880, 2160, 1455 x 3390")   << "lstGrocPrice" << QRect(192, 144, 97,  226);
    // 885/15 = 59, 6465/15 = 431, 375/15 = 25 and 315/15 = 21.
    QTest::newRow("tax box at 885, 6465, 375 x 315")           << "txtTax"       << QRect(59,  431, 25,  21);
    QTest::newRow("tender box at 4560, 2280, 4695 x 1200")     << "txtTender"    << QRect(304, 152, 313, 80);
    QTest::newRow("Compute Change at 8160, 4800, 1095 x 1215") << "cmdChange"    << QRect(544, 320, 73,  81);
    // clang-format on
}

void TestPurchasePage::controlsSitWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    // 9375/15 = 625 and 7095/15 = 473.
    QCOMPARE(page->size(), QSize(625, 473)); // 9375 x 7095 twips
    QCOMPARE(find(name)->geometry(), pixels);
}

void TestPurchasePage::controlsLookAsDesigned() {
    // The banner's image is 552 x 44 in device-independent pixels, matching its label's geometry.
    QCOMPARE(find<QLabel>("Image1")->pixmap().deviceIndependentSize(), QSizeF(552, 44));
    // Three digits, the register's own codes, unless product barcodes are turned on.
    QCOMPARE(box("txtPurchase")->maxLength(), 3);
    QVERIFY(box("txtTotal")->isReadOnly());
    QVERIFY(box("txtTender")->isReadOnly());
    QVERIFY(!box("txtPaid")->isReadOnly());
    QCOMPARE(box("txtPurchase")->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    QCOMPARE(box("txtTotal")->palette().color(QPalette::Base), QColor(0x40, 0x40, 0x40));
    QCOMPARE(box("txtTotal")->palette().color(QPalette::Text), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(view("lstGrocName")->palette().color(QPalette::Text), QColor(0x00, 0x00, 0xC0));
    QCOMPARE(find<QPushButton>("cmdChange")->text(), "Compute Change");
    QCOMPARE(find<QLabel>("lblChange")->text(), "Ammount Paid (Do Not Type '$') :");
    // No button is default or autoDefault, so Return in a box presses nothing.
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
}

void TestPurchasePage::startsRingingUpWithThePanelHidden() {
    for (QWidget* control : tenderPanel())
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    for (const char* name : {"Label18", "cmdDone", "txtPurchase"})
        QVERIFY2(find(name)->isVisible(), name);
    // Tax starts at 8 percent. The total reads "0.0" on a fresh page but "" after New Sale (see
    // wholeSaleFromTheKeyboard).
    QCOMPARE(box("txtTax")->text(), "8");
    QCOMPARE(box("txtTotal")->text(), "0.0");
    QCOMPARE(box("txtTender")->text(), "");
    QCOMPARE(box("txtPaid")->text(), "");
    QCOMPARE(view("lstGrocName")->model()->rowCount(), 0);
}

// Milk 2.49 + Bread 1.00 = 3.49, and with 8 % tax 3.49 × 1.08 = 3.7692, shown as "$ 3.77".
void TestPurchasePage::wholeSaleFromTheKeyboard() {
    sell("12");
    sell("7");
    QCOMPARE(column(view("lstGrocName")), (QStringList{"Milk", "Bread"}));
    QCOMPARE(column(view("lstGrocPrice")), (QStringList{"2.49", "1.00"}));
    QCOMPARE(box("txtTotal")->text(), "$ 3.77");

    press("cmdDone");
    for (QWidget* control : tenderPanel())
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    QCOMPARE(box("txtTender")->text(), "$ 3.77");

    // Subtract takes 0.77 from the tender only: 3.77 − 0.77 = 3, while the total stays "$ 3.77".
    // Add 1.25 then makes it 4.25.
    port->expectPrompt("Subtract", "0.77");
    press("cmdSubtract");
    QCOMPARE(box("txtTender")->text(), "$ 3");
    QCOMPARE(box("txtTotal")->text(), "$ 3.77");
    port->expectPrompt("Add", "1.25");
    press("cmdAddTotal");
    QCOMPARE(box("txtTender")->text(), "$ 4.25");

    QTest::keyClicks(box("txtPaid"), "20");
    // 20 − 4.25 = 15.75 is a ten, a five and three quarters.
    press("cmdChange");
    ChangeWindow* change = page->changeWindow();
    QVERIFY(change);
    QVERIFY(change->isVisible());
    QCOMPARE(changeText("lblPaid"), "$ 20");
    QCOMPARE(changeText("lblTotal"), "$ 4.25");
    QCOMPARE(changeText("lblChange"), "$ 15.75");
    QCOMPARE(changeLines(), (QStringList{"1 - Tens", "1 - Fives", "3 - Quarters"}));
    test::control<QPushButton>(change, "cmdok")->click();
    QTRY_VERIFY(!page->changeWindow());

    // Only the answer "yes" clears the sale. The lines and total empty and the panel hides, but
    // the paid box keeps "20".
    port->expectPrompt("Delete All?", "yes");
    press("cmdNew");
    QCOMPARE(column(view("lstGrocName")), QStringList{});
    QCOMPARE(column(view("lstGrocPrice")), QStringList{});
    QCOMPARE(box("txtTotal")->text(), "");
    for (QWidget* control : tenderPanel())
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    QCOMPARE(box("txtPaid")->text(), "20");
    // Done on the empty sale sets the tender to "$ 0". Milk's stock went from 5 to 4 with the one
    // sold, and no message was raised.
    press("cmdDone");
    QCOMPARE(box("txtTender")->text(), "$ 0");
    QCOMPARE(inventory->table().row(0).quantity(), "4");
    QVERIFY(port->messages.isEmpty());
}

void TestPurchasePage::typingAfterEnterReplacesTheCode() {
    sell("12");
    QCOMPARE(box("txtPurchase")->text(), "12");
    // After Enter the code stays in the box, selected, so the next scan replaces it.
    QCOMPARE(box("txtPurchase")->selectedText(), "12");
    // Entering the same code again at once sells one more.
    press("cmdEnter");
    // Two Milks sold: stock 5 → 4 → 3.
    QCOMPARE(inventory->table().row(0).quantity(), "3");

    box("txtPurchase")->setFocus();
    // The selected "12" is replaced by the one key typed.
    QTest::keyClick(box("txtPurchase"), Qt::Key_7);
    QCOMPARE(box("txtPurchase")->text(), "7");
    press("cmdEnter");
    QCOMPARE(column(view("lstGrocName")), (QStringList{"Milk", "Milk", "Bread"}));

    // An unknown code is left as typed, not selected.
    QTest::keyClick(box("txtPurchase"), Qt::Key_Backspace);
    QTest::keyClicks(box("txtPurchase"), "99");
    press("cmdEnter");
    QCOMPARE(box("txtPurchase")->text(), "99");
    QVERIFY(!box("txtPurchase")->hasSelectedText());
}

// Typed as a scanner types, digit by digit. Without product barcodes the box keeps to the
// register's 3 digits, as always; with them (turned on after the page was built) it takes a whole
// product barcode and rings it up, and a code with a wrong check digit or length is refused with
// a message: nothing sold, nothing selected, and the code selected so that the next scan replaces
// it.
void TestPurchasePage::productBarcodesAtTheBarcodeBox_data() {
    // Cocoa is added as row 3 with a 13-digit code before each row runs.
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // the box's text as typed
    QTest::addColumn<QString>("sold");    // the item rung up, if any
    QTest::addColumn<QString>("message"); // part of the message, if any
    // clang-format off
    QTest::newRow("off: an EAN-13 stops at 3 digits")  << false << "4006381333931"  << "400"           << ""      << "";
    QTest::newRow("off: 4 digits stop at 3")           << false << "1234"           << "123"           << ""      << "";
    // With barcodes on, the box takes all 13 digits and rings up Cocoa.
    QTest::newRow("on: an EAN-13 is rung up")          << true  << "4006381333931"  << "4006381333931" << "Cocoa" << "";
    QTest::newRow("on: the register's own code")       << true  << "12"             << "12"            << "Milk"  << "";
    // The box stops at 13 digits, so a 14th typed digit is dropped and the 13 left are still
    // Cocoa.
    QTest::newRow("on: a 14th digit is not taken")     << true  << "40063813339310" << "4006381333931" << "Cocoa" << "";
    // Only the last digit differs from Cocoa's code; the message names the expected and the typed
    // check digit.
    QTest::newRow("on: a wrong check digit")           << true  << "4006381333932"  << "4006381333932" << ""      << "should be 1, not 2";
    QTest::newRow("on: 5 digits")                      << true  << "12345"          << "12345"         << ""      << "12345 has 5 digits";
    // clang-format on
}

void TestPurchasePage::productBarcodesAtTheBarcodeBox() {
    QFETCH(bool, on);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, sold);
    QFETCH(QString, message);
    inventory->table().append(InventoryRow{"Cocoa", "4.20", "5", "4006381333931"});
    // Turned on after the page was built, so the box's limit must follow the setting while the
    // page is running.
    inventory->setProductBarcodes(on);
    sell(typed);
    QLineEdit* barcode = box("txtPurchase");
    QCOMPARE(barcode->text(), shown);
    QCOMPARE(column(view("lstGrocName")), sold.isEmpty() ? QStringList{} : QStringList{sold});
    if (message.isEmpty()) {
        QCOMPARE(port->messages.size(), 0);
    } else {
        QCOMPARE(port->messages.size(), 1);
        QVERIFY2(port->messages.first().text.contains(message),
                 qPrintable(port->messages.first().text));
        // A refused code selects no inventory row, leaves Cocoa's stock at 5, and leaves the sale
        // Closed.
        QCOMPARE(inventory->selectedRow(), std::nullopt);
        QCOMPARE(inventory->table().row(3).quantity(), "5");
        QCOMPARE(page->sale().state(), SaleState::Closed);
        // The refused code is left selected so the next scan replaces it.
        QCOMPARE(barcode->selectedText(), shown);
    }
    if (sold == "Cocoa")
        QCOMPARE(inventory->table().row(3).quantity(), "4");
    // A click into the box, as before a scan, selects the code left there for the scan to
    // replace (unselected, a full box would drop the new digits and ring up the old code).
    if (on) {
        barcode->deselect();
        QTest::mouseClick(barcode, Qt::LeftButton);
        // Processes pending events so a selection made after the click takes effect before the
        // check.
        QCoreApplication::processEvents();
        QCOMPARE(barcode->selectedText(), shown);
    }

    // Off again, the box keeps to the register's 3 digits.
    inventory->setProductBarcodes(false);
    barcode->selectAll();
    QTest::keyClicks(barcode, "4006381333931");
    // Back to 3 digits, the 13-digit code is cut to "400".
    QCOMPARE(barcode->text(), "400");
}

void TestPurchasePage::purchaseColumnsShareOneSelection() {
    sell("12");
    sell("7");
    sell("3");
    // Both columns use one selection model object, so a selection in either shows in both.
    QCOMPARE(view("lstGrocName")->selectionModel(), view("lstGrocPrice")->selectionModel());
    view("lstGrocPrice")->setFocus();
    QTest::keyClick(view("lstGrocPrice"), Qt::Key_Up);

    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));
    page->sale().selectLine(2);
    QItemSelectionModel* selection = view("lstGrocName")->selectionModel();
    QVERIFY(selection->isRowSelected(2));

    // A click on a price selects the same line in the names.
    const QModelIndex firstPrice =
        view("lstGrocPrice")->model()->index(0, view("lstGrocPrice")->modelColumn());
    QTest::mouseClick(view("lstGrocPrice")->viewport(), Qt::LeftButton, {},
                      view("lstGrocPrice")->visualRect(firstPrice).center());
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(0));
    QVERIFY(selection->isRowSelected(0));
    // Exactly one row stays selected after the click, not the old and the new together.
    QCOMPARE(selection->selectedRows().size(), 1);

    // The arrow keys move through either column.
    QTest::keyClick(view("lstGrocPrice"), Qt::Key_Down);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));
    view("lstGrocName")->setFocus();
    QTest::keyClick(view("lstGrocName"), Qt::Key_Down);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(2));
    QTest::keyClick(view("lstGrocName"), Qt::Key_Up);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));
    view("lstGrocPrice")->setFocus();
    QTest::keyClick(view("lstGrocPrice"), Qt::Key_Up);

    QCOMPARE(page->sale().selectedLine(), std::optional<int>(0));

    // A selection made by a command shows in both columns.
    page->sale().selectLine(2);
    QVERIFY(selection->isRowSelected(2));
    QCOMPARE(selection->selectedRows().size(), 1);
    press("cmdDeleteRec");
    QCOMPARE(column(view("lstGrocName")), (QStringList{"Milk", "Bread"}));
    QVERIFY(selection->isRowSelected(1));
}

void TestPurchasePage::enteringAColumnSelectsNoLine_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("list");
    // clang-format off
    QTest::newRow("Tab from Enter into the names")  << "cmdEnter"    << "lstGrocName";
    QTest::newRow("Tab from the names into prices") << "lstGrocName" << "lstGrocPrice";
    QTest::newRow("the program focuses the prices") << ""            << "lstGrocPrice";
    // clang-format on
}

// An empty "from" means the program sets the focus rather than Tab.
void TestPurchasePage::enteringAColumnSelectsNoLine() {
    QFETCH(QString, from);
    QFETCH(QString, list);
    sell("12");
    sell("7");
    // selectLine(-1) clears the sale's selection.
    page->sale().selectLine(-1);
    page->activateWindow();
    // Focus and Tab only act within the active window.
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    QListView* entered = view(list);

    if (from.isEmpty()) {
        entered->setFocus();
    } else {
        QWidget* start = find(from);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), entered);
    QCOMPARE(page->sale().selectedLine(), std::nullopt);
    QVERIFY(!entered->currentIndex().isValid());
    QVERIFY(!entered->selectionModel()->hasSelection());

    press("cmdDeleteRec"); // nothing selected, nothing deleted
    QCOMPARE(column(view("lstGrocName")), (QStringList{"Milk", "Bread"}));
    entered->setFocus();
    QTest::keyClick(entered, Qt::Key_Down);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(0));
    QVERIFY(view("lstGrocName")->selectionModel()->isRowSelected(0));
}

void TestPurchasePage::columnsShowTheSameLinesSideBySide_data() {
    using Gesture = std::function<void(TestPurchasePage&)>;
    QTest::addColumn<int>("lines");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("showsSelected"); // the gesture brings the selected line into view

    // A wheel event of 120 units per notch sent to the viewport; a negative count scrolls down.
    const auto wheel = [](const char* list, int notches) {
        return [=](TestPurchasePage& t) {
            QWidget* viewport = t.view(list)->viewport();
            const QPointF at = viewport->rect().center();
            QWheelEvent event(at, viewport->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                              {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &event);
        };
    };
    // Drives the scroll bar as its arrows or track would, without moving the selection.
    const auto scrollBar = [](const char* list, QAbstractSlider::SliderAction action) {
        return
            [=](TestPurchasePage& t) { t.view(list)->verticalScrollBar()->triggerAction(action); };
    };
    // Focuses the list, then clicks each key in turn.
    const auto keys = [](const char* list, QList<Qt::Key> keys) {
        return [=](TestPurchasePage& t) {
            QListView* focused = t.view(list);
            focused->setFocus();
            for (Qt::Key key : keys)
                QTest::keyClick(focused, key);
        };
    };
    // Each starts with the columns scrolled to the top and the last line selected.
    // clang-format off
    QTest::newRow("ring-up, 25 lines")                << 25 << Gesture([](TestPurchasePage& t) { t.sell("99"); }) << true;
    QTest::newRow("ring-up, 60 lines")                << 60 << Gesture([](TestPurchasePage& t) { t.sell("99"); }) << true;
    QTest::newRow("Delete Selected")                  << 60 << Gesture([](TestPurchasePage& t) { t.press("cmdDeleteRec"); }) << true;
    // The wheel scrolls without moving the selection, so the last line need not come into view.
    QTest::newRow("wheel down in the names")          << 60 << Gesture(wheel("lstGrocName", -4)) << false;
    QTest::newRow("wheel down in the prices")         << 60 << Gesture(wheel("lstGrocPrice", -4)) << false;
    QTest::newRow("scroll bar of the names, to end")  << 60 << Gesture(scrollBar("lstGrocName", QAbstractSlider::SliderToMaximum)) << true;
    QTest::newRow("scroll bar of the prices, to end") << 60 << Gesture(scrollBar("lstGrocPrice", QAbstractSlider::SliderToMaximum)) << true;
    // A page step scrolls down only one page from the top, which leaves the selected last line out
    // of view.
    QTest::newRow("scroll bar of the prices, a page") << 60 << Gesture(scrollBar("lstGrocPrice", QAbstractSlider::SliderPageStepAdd)) << false;
    QTest::newRow("PageUp in the names")              << 60 << Gesture(keys("lstGrocName", {Qt::Key_PageUp})) << true;
    QTest::newRow("Home, End in the prices")          << 60 << Gesture(keys("lstGrocPrice", {Qt::Key_Home, Qt::Key_End})) << true;
    QTest::newRow("Up in the names")                  << 60 << Gesture(keys("lstGrocName", {Qt::Key_Up})) << true;
    QTest::newRow("PageUp, Down in the prices")       << 60 << Gesture(keys("lstGrocPrice", {Qt::Key_PageUp, Qt::Key_Down})) << true;
    // clang-format on
}

void TestPurchasePage::columnsShowTheSameLinesSideBySide() {
    using Gesture = std::function<void(TestPurchasePage&)>;
    QFETCH(int, lines);
    QFETCH(Gesture, gesture);
    QFETCH(bool, showsSelected);
    sellMany(lines);
    QListView* names = view("lstGrocName");
    QListView* prices = view("lstGrocPrice");
    // The names list is taller than the prices list, so without coupling the two would show
    // different lines.
    QVERIFY(names->height() > prices->height()); // as the layout has them
    names->verticalScrollBar()->setValue(0);
    // Scrolling the names to the top must bring the prices to the top too.
    QCOMPARE(shownLines(prices).first, 0);

    gesture(*this);
    // Lets scrolls queued by the gesture reach both lists before measuring.
    QCoreApplication::processEvents();

    const auto [top, bottom] = shownLines(prices);
    // A top row above 0 proves the gesture actually scrolled.
    QVERIFY(top > 0);
    QCOMPARE(shownLines(names), shownLines(prices));
    // The top and bottom rows must sit at the same height in both columns, not just be the same
    // rows.
    for (int line : {top, bottom})
        QCOMPARE(names->visualRect(names->model()->index(line, names->modelColumn())).top(),
                 prices->visualRect(prices->model()->index(line, prices->modelColumn())).top());
    if (showsSelected) {
        // value_or(-1) turns "nothing selected" into a failure of the next check.
        const int selected = page->sale().selectedLine().value_or(-1);
        QVERIFY(selected >= 0);
        QVERIFY2(showsInFull(names, selected), "the selected line is out of view in the names");
        QVERIFY2(showsInFull(prices, selected), "the selected line is out of view in the prices");
    }
}

void TestPurchasePage::pagingKeysMoveFromTheSelectedLine_data() {
    QTest::addColumn<QString>("list");
    // Tab from this control, Shift+Tab from the "next" one, or "" for the program's setFocus.
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("selected");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("pages");    // the line expected: selected + pages * page
    QTest::addColumn<int>("expected"); // or this line, when pages is 0
    // clang-format off
    QTest::newRow("Tab into the prices, PageUp")       << "lstGrocPrice" << "lstGrocName"  << 39 << Qt::Key_PageUp   << -1 << 0;
    QTest::newRow("Tab into the names, PageUp")        << "lstGrocName"  << "cmdEnter"     << 39 << Qt::Key_PageUp   << -1 << 0;
    QTest::newRow("Shift+Tab into the prices, PageUp") << "lstGrocPrice" << "next"         << 39 << Qt::Key_PageUp   << -1 << 0;
    QTest::newRow("program focus on prices, PageUp")   << "lstGrocPrice" << ""             << 39 << Qt::Key_PageUp   << -1 << 0;
    QTest::newRow("Tab into the prices, PageDown")     << "lstGrocPrice" << "lstGrocName"  << 5  << Qt::Key_PageDown << 1  << 0;
    // PageDown from 35 stops at the last line, 39, rather than going a whole page.
    QTest::newRow("PageDown near the end")             << "lstGrocPrice" << "lstGrocName"  << 35 << Qt::Key_PageDown << 0  << 39;
    QTest::newRow("PageUp near the start")             << "lstGrocName"  << "cmdEnter"     << 3  << Qt::Key_PageUp   << 0  << 0;
    QTest::newRow("Tab into the prices, Home")         << "lstGrocPrice" << "lstGrocName"  << 20 << Qt::Key_Home     << 0  << 0;
    QTest::newRow("Tab into the prices, End")          << "lstGrocPrice" << "lstGrocName"  << 20 << Qt::Key_End      << 0  << 39;
    QTest::newRow("Tab into the prices, Up")           << "lstGrocPrice" << "lstGrocName"  << 20 << Qt::Key_Up       << 0  << 19;
    QTest::newRow("Tab into the prices, Down")         << "lstGrocPrice" << "lstGrocName"  << 20 << Qt::Key_Down     << 0  << 21;
    QTest::newRow("Up on the first line stays")        << "lstGrocPrice" << "lstGrocName"  << 0  << Qt::Key_Up       << 0  << 0;
    // clang-format on
}

void TestPurchasePage::pagingKeysMoveFromTheSelectedLine() {
    QFETCH(QString, list);
    QFETCH(QString, from);
    QFETCH(int, selected);
    QFETCH(Qt::Key, key);
    QFETCH(int, pages);
    QFETCH(int, expected);
    // Forty lines, numbered 0 to 39, enough to need scrolling.
    sellMany(40);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    // The line is selected before the focus enters, and it must still be selected afterwards.
    page->sale().selectLine(selected);
    QListView* entered = view(list);

    if (from.isEmpty()) {
        entered->setFocus();
    } else if (from == "next") {
        // Walks the focus chain to the next visible control that takes Tab focus, then Shift+Tabs
        // back into the list.
        QWidget* next = entered->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible())
            next = next->nextInFocusChain();
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        find(from)->setFocus();
        QTest::keyClick(find(from), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), entered);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(selected));

    // A page is the lines a column shows in full, less one; both columns show the same lines.
    int shown = 0;
    for (int line = 0; line < 40; ++line)
        shown += showsInFull(entered, line);
    QVERIFY(shown > 2);
    if (pages != 0)
        expected = selected + pages * (shown - 1);
    QTest::keyClick(entered, key);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(expected));
    QVERIFY(view("lstGrocName")->selectionModel()->isRowSelected(expected));
    // After the key, both columns still show the same lines.
    QCOMPARE(shownLines(view("lstGrocName")), shownLines(view("lstGrocPrice")));
}

void TestPurchasePage::ctrlGestureOnTheSelectedLineKeepsIt_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("click"); // else Space
    // clang-format off
    QTest::newRow("Ctrl+click on a name")     << "lstGrocName"  << true;
    QTest::newRow("Ctrl+click on a price")    << "lstGrocPrice" << true;
    QTest::newRow("Ctrl+Space in the names")  << "lstGrocName"  << false;
    QTest::newRow("Ctrl+Space in the prices") << "lstGrocPrice" << false;
    // clang-format on
}

void TestPurchasePage::ctrlGestureOnTheSelectedLineKeepsIt() {
    QFETCH(QString, list);
    QFETCH(bool, click);
    sell("12");
    sell("7");
    sell("3");
    QListView* picked = view(list);
    clickLine(picked, 1);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));

    if (click)
        clickLine(picked, 1, Qt::ControlModifier);
    else
        QTest::keyClick(picked, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));
    QVERIFY(picked->selectionModel()->isRowSelected(1));

    // Delete Selected removes the line both columns show selected.
    press("cmdDeleteRec");
    QCOMPARE(column(view("lstGrocName")), (QStringList{"Milk", "Eggs"}));
}

void TestPurchasePage::deleteSelectedRewritesTotalAndTender() {
    sell("12");
    // Milk alone: 2.49 × 1.08 = 2.6892, so Done sets the tender to "$ 2.69". Bread entered after
    // Done brings it to "$ 3.77".
    press("cmdDone");
    sell("7");
    // After Done, Enter sets the tender afresh as Delete Selected does, so Compute Change
    // takes in the goods rung up after Done.
    QCOMPARE(box("txtTender")->text(), "$ 3.77");
    press("cmdDeleteRec");
    QCOMPARE(box("txtTotal")->text(), "$ 2.69");
    // Deleting the selected last line (Bread) rewrites both total and tender to Milk's 2.69;
    // deleting Milk takes both to "$ 0".
    QCOMPARE(box("txtTender")->text(), "$ 2.69");
    press("cmdDeleteRec");
    QCOMPARE(box("txtTotal")->text(), "$ 0");
    QCOMPARE(box("txtTender")->text(), "$ 0");
    press("cmdDeleteRec"); // nothing left to delete
    QCOMPARE(box("txtTotal")->text(), "$ 0");
    QVERIFY(port->messages.isEmpty());
}

void TestPurchasePage::newSaleAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cleared");
    // clang-format off
    QTest::newRow("nominal: yes")                    << "yes" << true;
    // Only the exact lowercase "yes" clears; "Yes", an empty answer and a cancel all keep the
    // sale.
    QTest::newRow("edge: Yes with a capital")        << "Yes" << false;
    QTest::newRow("edge: empty answer or cancelled") << ""    << false;
    // clang-format on
}

void TestPurchasePage::newSaleAnswers() {
    QFETCH(QString, answer);
    QFETCH(bool, cleared);
    sell("12");
    press("cmdDone");
    // The tender becomes 2.69 + 1 = 3.69.
    port->expectPrompt("Add", "1");
    press("cmdAddTotal");

    port->expectPrompt("Delete All?", answer);
    press("cmdNew");
    QCOMPARE(column(view("lstGrocName")), cleared ? QStringList{} : QStringList{"Milk"});
    QCOMPARE(box("txtTotal")->text(), cleared ? "" : "$ 2.69");
    QCOMPARE(find("cmdSubtract")->isHidden(), cleared);
    // The tender box keeps "$ 3.69" even after clearing, with the panel hidden; Done then
    // recomputes it, giving "$ 0" on an empty sale.
    QCOMPARE(box("txtTender")->text(), "$ 3.69");
    press("cmdDone");
    QCOMPARE(box("txtTender")->text(), cleared ? "$ 0" : "$ 3.69");
}

void TestPurchasePage::computeChangeWithAnEmptyPaidBoxDoesNothing() {
    sell("12");
    press("cmdDone");
    press("cmdChange");
    // An empty paid box opens no window and raises no message.
    QVERIFY(!page->changeWindow());
    QVERIFY(page->findChildren<ChangeWindow*>().isEmpty());
    QVERIFY(port->messages.isEmpty());
}

void TestPurchasePage::computeChangeRefusesAnUnreadablePaidAmount() {
    sell("12");
    press("cmdDone");
    // The paid box takes any text; it is only read when Compute Change is pressed.
    QTest::keyClicks(box("txtPaid"), "2.5.1");
    QCOMPARE(box("txtPaid")->text(), "2.5.1");
    press("cmdChange");
    QVERIFY(!page->changeWindow());
    // Change's problem text is shown as a message with the Exclamation icon.
    QCOMPARE(port->messages, (QList<test::ScriptedInteraction::Message>{
                                 {"The amount paid is \"2.5.1\", which is not a number.",
                                  MessageIcon::Exclamation}}));
    // A refused amount leaves the tender as it was.
    QCOMPARE(box("txtTender")->text(), "$ 2.69");
}

void TestPurchasePage::changeWindowOpensOnlyOnce() {
    // With tax at 0, Milk is 2.49 and paying 5 gives 5 − 2.49 = 2.51.
    inventory->setTaxText("0");
    sell("12");
    press("cmdDone");
    QTest::keyClicks(box("txtPaid"), "5");
    press("cmdChange");
    const QPointer<ChangeWindow> first = page->changeWindow();
    QVERIFY(first);
    QCOMPARE(first->objectName(), "frmChange");
    QVERIFY(first->isWindow());
    QCOMPARE(changeText("lblChange"), "$ 2.51");

    // Open already: only brought to the front, with the figures it opened with.
    QTest::keyClicks(box("txtPaid"), "0");
    press("cmdChange");
    QCOMPARE(page->changeWindow(), first.data());
    QCOMPARE(page->findChildren<ChangeWindow*>().size(), 1);
    QCOMPARE(changeText("lblPaid"), "$ 5");
    QCOMPARE(changeText("lblChange"), "$ 2.51");

    // Closed by its close box: the next Compute Change opens it afresh.
    first->close();
    // Waits for the closed window's deferred deletion, after which the page reports no change
    // window.
    QTRY_VERIFY(!first);
    QVERIFY(!page->changeWindow());
    press("cmdChange");
    QVERIFY(page->changeWindow());
    QCOMPARE(changeText("lblPaid"), "$ 50");
    // Reopened, it reads the box afresh: 50 − 2.49 = 47.51.
    QCOMPARE(changeText("lblChange"), "$ 47.51");
}

void TestPurchasePage::taxBoxIsTheInventorysTaxPercentage() {
    box("txtTax")->setFocus();
    box("txtTax")->selectAll();
    QTest::keyClicks(box("txtTax"), "10");
    // Typing in the tax box writes through to the inventory's tax text.
    QCOMPARE(inventory->taxText(), "10");
    sell("7");
    // At 10 % tax, Bread 1.00 × 1.10 = 1.1, shown as "$ 1.1".
    QCOMPARE(box("txtTotal")->text(), "$ 1.1");

    // A loaded inventory brings its own tax percentage into the box; nothing is recomputed.
    inventory->setTaxText("5");
    QCOMPARE(box("txtTax")->text(), "5");
    QCOMPARE(box("txtTotal")->text(), "$ 1.1");
    // A letter is refused by the tax box, and the refusal is counted as one beep on the port.
    QTest::keyClick(box("txtTax"), Qt::Key_A);
    QCOMPARE(box("txtTax")->text(), "5");
    QCOMPARE(port->beeps, 1);
}

QTEST_MAIN(TestPurchasePage)
#include "tst_purchasepage.moc"

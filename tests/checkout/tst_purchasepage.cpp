#include "ScriptedInteraction.h"
#include "checkout/Sale.h"
#include "checkout/view/ChangeWindow.h"
#include "checkout/view/PurchaseLayout.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace tillwick;

class TestPurchasePage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsSitWhereTheLayoutSays();
    void startsRingingUpWithThePanelHidden();
    void wholeSaleFromTheKeyboard();
    void typingAfterEnterReplacesTheCode();
    void purchaseColumnsShareOneSelection();
    void enteringAColumnSelectsNoLine_data();
    void enteringAColumnSelectsNoLine();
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
    QStringList column(QListView* list) const;
    void clickLine(QListView* list, int line, Qt::KeyboardModifiers modifiers = {});
    void sell(const QString& code);

    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<PurchasePage> page;
};

void TestPurchasePage::init() {
    port = std::make_unique<test::ScriptedInteraction>();
    inventory = std::make_unique<Inventory>(*port);
    inventory->table().append(InventoryRow{"Milk", "2.49", "5", "12"});
    inventory->table().append(InventoryRow{"Bread", "1.00", "5", "7"});
    inventory->table().append(InventoryRow{"Eggs", "3.10", "5", "3"});
    page = std::make_unique<PurchasePage>(*inventory, *port);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
}

void TestPurchasePage::cleanup() {
    QVERIFY2(port->finished(), qPrintable(port->report()));
    page.reset();
    inventory.reset();
    port.reset();
}

QStringList TestPurchasePage::column(QListView* list) const {
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->model()->index(row, list->modelColumn()).data().toString());
    return texts;
}

void TestPurchasePage::clickLine(QListView* list, int line, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualRect(list->model()->index(line, list->modelColumn())).center());
}

void TestPurchasePage::sell(const QString& code) {
    page->txtPurchase->setFocus();
    page->txtPurchase->selectAll();
    QTest::keyClicks(page->txtPurchase, code);
    page->cmdEnter->click();
}

void TestPurchasePage::controlsSitWhereTheLayoutSays() {
    QCOMPARE(page->size(), QSize(625, 473));
    const QList<QWidget*> members{
        page->Image1,    page->Label17,     page->txtPurchase,  page->cmdEnter,
        page->Label11,   page->lstGrocName, page->lstGrocPrice, page->cmdDeleteRec,
        page->Label12,   page->txtTax,      page->Label13,      page->txtTotal,
        page->Label16,   page->cmdDone,     page->cmdNew,       page->lblTender,
        page->txtTender, page->lblSpecial,  page->cmdSubtract,  page->cmdAddTotal,
        page->lblChange, page->txtPaid,     page->cmdChange,    page->Label18};
    QCOMPARE(members.size(), qsizetype(PurchaseLayout.size()));
    for (const ui::Control& control : PurchaseLayout) {
        const QString name = QString::fromLatin1(control.name);
        auto* widget = page->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(widget, qPrintable(name));
        QVERIFY2(members.contains(widget), qPrintable(name));
        QCOMPARE(widget->geometry(), ui::toPixels(control.rect));
    }
    // Twips to pixels: a few positions worked out by hand.
    QCOMPARE(page->txtPurchase->geometry(), QRect(8, 80, 241, 45));
    QCOMPARE(page->cmdChange->geometry(), QRect(544, 320, 73, 81));
    QCOMPARE(page->Image1->geometry(), QRect(32, 32, 552, 44));
    QCOMPARE(page->Image1->pixmap().deviceIndependentSize(), QSizeF(552, 44));

    QCOMPARE(page->txtPurchase->maxLength(), 3);
    QVERIFY(page->txtTotal->isReadOnly());
    QVERIFY(page->txtTender->isReadOnly());
    QCOMPARE(page->cmdChange->text(), "Compute Change");
    QCOMPARE(page->lblChange->text(), "Ammount Paid (Do Not Type '$') :");
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
}

void TestPurchasePage::startsRingingUpWithThePanelHidden() {
    QCOMPARE(page->tenderPanel().size(), 8);
    for (QWidget* control : page->tenderPanel())
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    for (QWidget* control :
         {static_cast<QWidget*>(page->Label18), static_cast<QWidget*>(page->cmdDone),
          static_cast<QWidget*>(page->txtPurchase)})
        QVERIFY(control->isVisible());
    QCOMPARE(page->txtTax->text(), "8");
    QCOMPARE(page->txtTotal->text(), "0.0");
    QCOMPARE(page->txtTender->text(), "");
    QCOMPARE(page->txtPaid->text(), "");
    QCOMPARE(page->lstGrocName->model()->rowCount(), 0);
}

void TestPurchasePage::wholeSaleFromTheKeyboard() {
    sell("12");
    sell("7");
    QCOMPARE(column(page->lstGrocName), (QStringList{"Milk", "Bread"}));
    QCOMPARE(column(page->lstGrocPrice), (QStringList{"2.49", "1.00"}));
    QCOMPARE(page->txtTotal->text(), "$ 3.77");

    page->cmdDone->click();
    for (QWidget* control : page->tenderPanel())
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    QCOMPARE(page->txtTender->text(), "$ 3.77");

    port->expectPrompt("Subtract", "0.77");
    page->cmdSubtract->click();
    QCOMPARE(page->txtTender->text(), "$ 3");
    QCOMPARE(page->txtTotal->text(), "$ 3.77");
    port->expectPrompt("Add", "1.25");
    page->cmdAddTotal->click();
    QCOMPARE(page->txtTender->text(), "$ 4.25");

    QTest::keyClicks(page->txtPaid, "20");
    page->cmdChange->click();
    ChangeWindow* change = page->changeWindow();
    QVERIFY(change);
    QVERIFY(change->isVisible());
    QCOMPARE(change->lblPaid->text(), "$ 20");
    QCOMPARE(change->lblTotal->text(), "$ 4.25");
    QCOMPARE(change->lblChange->text(), "$ 15.75");
    QCOMPARE(column(change->lstChange), (QStringList{"1 - Tens", "1 - Fives", "3 - Quarters"}));
    change->cmdok->click();
    QTRY_VERIFY(!page->changeWindow());

    port->expectPrompt("Delete All?", "yes");
    page->cmdNew->click();
    QCOMPARE(column(page->lstGrocName), QStringList{});
    QCOMPARE(column(page->lstGrocPrice), QStringList{});
    QCOMPARE(page->txtTotal->text(), "");
    for (QWidget* control : page->tenderPanel())
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    QCOMPARE(page->txtPaid->text(), "20");
    page->cmdDone->click();
    QCOMPARE(page->txtTender->text(), "$ 0");
    QCOMPARE(inventory->table().row(0).quantity, "4");
    QVERIFY(port->messages.isEmpty());
}

void TestPurchasePage::typingAfterEnterReplacesTheCode() {
    sell("12");
    QCOMPARE(page->txtPurchase->text(), "12");
    QCOMPARE(page->txtPurchase->selectedText(), "12");
    // Entering the same code again at once sells one more.
    page->cmdEnter->click();
    QCOMPARE(inventory->table().row(0).quantity, "3");

    page->txtPurchase->setFocus();
    QTest::keyClick(page->txtPurchase, Qt::Key_7);
    QCOMPARE(page->txtPurchase->text(), "7");
    page->cmdEnter->click();
    QCOMPARE(column(page->lstGrocName), (QStringList{"Milk", "Milk", "Bread"}));

    // An unknown code is left as typed, not selected.
    QTest::keyClick(page->txtPurchase, Qt::Key_Backspace);
    QTest::keyClicks(page->txtPurchase, "99");
    page->cmdEnter->click();
    QCOMPARE(page->txtPurchase->text(), "99");
    QVERIFY(!page->txtPurchase->hasSelectedText());
}

void TestPurchasePage::purchaseColumnsShareOneSelection() {
    sell("12");
    sell("7");
    sell("3");
    QCOMPARE(page->lstGrocName->selectionModel(), page->lstGrocPrice->selectionModel());
    page->lstGrocPrice->setFocus();
    QTest::keyClick(page->lstGrocPrice, Qt::Key_Up);

    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));
    page->sale().selectLine(2);
    QItemSelectionModel* selection = page->lstGrocName->selectionModel();
    QVERIFY(selection->isRowSelected(2));

    // A click on a price selects the same line in the names.
    const QModelIndex firstPrice =
        page->lstGrocPrice->model()->index(0, page->lstGrocPrice->modelColumn());
    QTest::mouseClick(page->lstGrocPrice->viewport(), Qt::LeftButton, {},
                      page->lstGrocPrice->visualRect(firstPrice).center());
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(0));
    QVERIFY(selection->isRowSelected(0));
    QCOMPARE(selection->selectedRows().size(), 1);

    // The arrow keys move through either column.
    QTest::keyClick(page->lstGrocPrice, Qt::Key_Down);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));
    page->lstGrocName->setFocus();
    QTest::keyClick(page->lstGrocName, Qt::Key_Down);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(2));
    QTest::keyClick(page->lstGrocName, Qt::Key_Up);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));
    page->lstGrocPrice->setFocus();
    QTest::keyClick(page->lstGrocPrice, Qt::Key_Up);

    QCOMPARE(page->sale().selectedLine(), std::optional<int>(0));

    // A selection made by a command shows in both columns.
    page->sale().selectLine(2);
    QVERIFY(selection->isRowSelected(2));
    QCOMPARE(selection->selectedRows().size(), 1);
    page->cmdDeleteRec->click();
    QCOMPARE(column(page->lstGrocName), (QStringList{"Milk", "Bread"}));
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

void TestPurchasePage::enteringAColumnSelectsNoLine() {
    QFETCH(QString, from);
    QFETCH(QString, list);
    sell("12");
    sell("7");
    page->sale().selectLine(-1);
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    auto* entered = page->findChild<QListView*>(list);

    if (from.isEmpty()) {
        entered->setFocus();
    } else {
        auto* start = page->findChild<QWidget*>(from);
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), entered);
    QCOMPARE(page->sale().selectedLine(), std::nullopt);
    QVERIFY(!entered->currentIndex().isValid());
    QVERIFY(!entered->selectionModel()->hasSelection());

    page->cmdDeleteRec->click(); // nothing selected, nothing deleted
    QCOMPARE(column(page->lstGrocName), (QStringList{"Milk", "Bread"}));
    entered->setFocus();
    QTest::keyClick(entered, Qt::Key_Down);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(0));
    QVERIFY(page->lstGrocName->selectionModel()->isRowSelected(0));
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
    auto* picked = page->findChild<QListView*>(list);
    clickLine(picked, 1);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));

    if (click)
        clickLine(picked, 1, Qt::ControlModifier);
    else
        QTest::keyClick(picked, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(page->sale().selectedLine(), std::optional<int>(1));
    QVERIFY(picked->selectionModel()->isRowSelected(1));

    // Delete Selected removes the line both columns show selected.
    page->cmdDeleteRec->click();
    QCOMPARE(column(page->lstGrocName), (QStringList{"Milk", "Eggs"}));
}

void TestPurchasePage::deleteSelectedRewritesTotalAndTender() {
    sell("12");
    page->cmdDone->click();
    sell("7");
    QCOMPARE(page->txtTender->text(), "$ 2.69"); // Enter leaves the tender as it was
    page->cmdDeleteRec->click();
    QCOMPARE(page->txtTotal->text(), "$ 2.69");
    QCOMPARE(page->txtTender->text(), "$ 2.69");
    page->cmdDeleteRec->click();
    QCOMPARE(page->txtTotal->text(), "$ 0");
    QCOMPARE(page->txtTender->text(), "$ 0");
    page->cmdDeleteRec->click(); // nothing left to delete
    QCOMPARE(page->txtTotal->text(), "$ 0");
    QVERIFY(port->messages.isEmpty());
}

void TestPurchasePage::newSaleAnswers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("nominal: yes") << "yes" << true;
    QTest::newRow("edge: Yes with a capital") << "Yes" << false;
    QTest::newRow("edge: empty answer or cancelled") << "" << false;
}

void TestPurchasePage::newSaleAnswers() {
    QFETCH(QString, answer);
    QFETCH(bool, cleared);
    sell("12");
    page->cmdDone->click();
    port->expectPrompt("Add", "1");
    page->cmdAddTotal->click();

    port->expectPrompt("Delete All?", answer);
    page->cmdNew->click();
    QCOMPARE(column(page->lstGrocName), cleared ? QStringList{} : QStringList{"Milk"});
    QCOMPARE(page->txtTotal->text(), cleared ? "" : "$ 2.69");
    QCOMPARE(page->cmdSubtract->isHidden(), cleared);
    QCOMPARE(page->txtTender->text(), "$ 3.69");
    page->cmdDone->click();
    QCOMPARE(page->txtTender->text(), cleared ? "$ 0" : "$ 3.69");
}

void TestPurchasePage::computeChangeWithAnEmptyPaidBoxDoesNothing() {
    sell("12");
    page->cmdDone->click();
    page->cmdChange->click();
    QVERIFY(!page->changeWindow());
    QVERIFY(page->findChildren<ChangeWindow*>().isEmpty());
    QVERIFY(port->messages.isEmpty());
}

void TestPurchasePage::computeChangeRefusesAnUnreadablePaidAmount() {
    sell("12");
    page->cmdDone->click();
    QTest::keyClicks(page->txtPaid, "2.5.1");
    QCOMPARE(page->txtPaid->text(), "2.5.1");
    page->cmdChange->click();
    QVERIFY(!page->changeWindow());
    QCOMPARE(port->messages, (QList<test::ScriptedInteraction::Message>{
                                 {"The amount paid is \"2.5.1\", which is not a number.",
                                  MessageIcon::Exclamation}}));
    QCOMPARE(page->txtTender->text(), "$ 2.69");
}

void TestPurchasePage::changeWindowOpensOnlyOnce() {
    inventory->setTaxText("0");
    sell("12");
    page->cmdDone->click();
    QTest::keyClicks(page->txtPaid, "5");
    page->cmdChange->click();
    const QPointer<ChangeWindow> first = page->changeWindow();
    QVERIFY(first);
    QCOMPARE(first->objectName(), "frmChange");
    QVERIFY(first->isWindow());
    QCOMPARE(first->lblChange->text(), "$ 2.51");

    // Open already: only brought to the front, with the figures it opened with.
    QTest::keyClicks(page->txtPaid, "0");
    page->cmdChange->click();
    QCOMPARE(page->changeWindow(), first.data());
    QCOMPARE(page->findChildren<ChangeWindow*>().size(), 1);
    QCOMPARE(first->lblPaid->text(), "$ 5");
    QCOMPARE(first->lblChange->text(), "$ 2.51");

    // Closed by its close box: the next Compute Change opens it afresh.
    first->close();
    QTRY_VERIFY(!first);
    QVERIFY(!page->changeWindow());
    page->cmdChange->click();
    QVERIFY(page->changeWindow());
    QCOMPARE(page->changeWindow()->lblPaid->text(), "$ 50");
    QCOMPARE(page->changeWindow()->lblChange->text(), "$ 47.51");
}

void TestPurchasePage::taxBoxIsTheInventorysTaxPercentage() {
    page->txtTax->setFocus();
    page->txtTax->selectAll();
    QTest::keyClicks(page->txtTax, "10");
    QCOMPARE(inventory->taxText(), "10");
    sell("7");
    QCOMPARE(page->txtTotal->text(), "$ 1.1");

    // A loaded inventory brings its own tax percentage into the box; nothing is recomputed.
    inventory->setTaxText("5");
    QCOMPARE(page->txtTax->text(), "5");
    QCOMPARE(page->txtTotal->text(), "$ 1.1");
    QTest::keyClick(page->txtTax, Qt::Key_A);
    QCOMPARE(page->txtTax->text(), "5");
    QCOMPARE(port->beeps, 1);
}

QTEST_MAIN(TestPurchasePage)
#include "tst_purchasepage.moc"

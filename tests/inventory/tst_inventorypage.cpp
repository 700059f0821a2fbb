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
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void init() {
        port = std::make_unique<test::ScriptedInteraction>();
        inventory = std::make_unique<Inventory>(*port);
        inventory->table().append(
            std::vector<InventoryRow>{{"Milk", "2.49", "2", "12"}, {"Bread", "3", "5", "7"}});
        page = std::make_unique<InventoryPage>(*inventory, *port);
        page->show();
    }
    void cleanup() {
        page.reset();
        QVERIFY2(port->finished(), qPrintable(port->report()));
    }

    void everyControlFollowsTheLayout() {
        for (const ui::Control& c : InventoryPage::layout()) {
            auto* widget = page->findChild<QWidget*>(QLatin1StringView(c.name));
            QVERIFY2(widget, c.name);
            QCOMPARE(widget->geometry(), ui::toPixels(c.rect));
            QCOMPARE(widget->font().pointSizeF(), c.font.points);
            QCOMPARE(widget->font().bold(), c.font.bold);
            QCOMPARE(widget->isEnabled(), c.enabled);
            if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                QCOMPARE(box->maxLength(), c.maxLength > 0 ? c.maxLength : 32767);
                QCOMPARE(box->palette().color(QPalette::Base), ui::toQColor(c.background.rgb));
            }
            if (auto* label = qobject_cast<QLabel*>(widget); label && c.foreground.set)
                QCOMPARE(label->palette().color(QPalette::WindowText),
                         ui::toQColor(c.foreground.rgb));
        }
        // The conversion itself, worked by hand: 6600, 2760, 2535 × 315 twips.
        QCOMPARE(page->txtItemBar->geometry(), QRect(440, 184, 169, 21));
        QCOMPARE(page->lstInv->geometry(), QRect(8, 64, 137, 352));
        QCOMPARE(page->cmdSave->text(), "Save Inventory...");
        QVERIFY(page->Label1->font().italic() && page->Label1->font().underline());
    }

    void typedKeysAreFilteredWithOneBeepEach_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("beeps");
        QTest::newRow("nominal: price takes digits and points") << "txtItemPrice"
                                                                << "1.2.3"
                                                                << "1.2.3" << 0;
        QTest::newRow("nominal: name takes anything") << "txtItemName"
                                                      << "Tea & cake."
                                                      << "Tea & cake." << 0;
        QTest::newRow("robustness: letter in price") << "txtItemPrice"
                                                     << "a"
                                                     << "" << 1;
        QTest::newRow("robustness: point in barcode") << "txtItemBar"
                                                      << "1.2"
                                                      << "12" << 1;
        QTest::newRow("robustness: point in quantity") << "txtItemQ"
                                                       << "5.5"
                                                       << "55" << 1;
        QTest::newRow("robustness: minus and blank in price") << "txtItemPrice"
                                                              << "-1 5"
                                                              << "15" << 2;
        QTest::newRow("barcode stops at three") << "txtItemBar"
                                                << "12345"
                                                << "123" << 0;
    }

    void typedKeysAreFilteredWithOneBeepEach() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, beeps);
        auto* edit = page->findChild<QLineEdit*>(box);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), result);
        QCOMPARE(port->beeps, beeps);
    }

    void controlKeysAreDroppedWithABeepButEditingKeysWork() {
        QTest::keyClicks(page->txtItemPrice, "12");
        QTest::keyClick(page->txtItemPrice, Qt::Key_Backspace);
        QCOMPARE(page->txtItemPrice->text(), "1");
        QCOMPARE(port->beeps, 0);
        QTest::keyClick(page->txtItemPrice, Qt::Key_Left);
        QTest::keyClick(page->txtItemPrice, Qt::Key_Delete);
        QCOMPARE(page->txtItemPrice->text(), "");
        QCOMPARE(port->beeps, 0);

        QApplication::clipboard()->setText("42");
        QTest::keyClick(page->txtItemPrice, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(page->txtItemPrice, Qt::Key_Escape);
        QCOMPARE(page->txtItemPrice->text(), "");
        QCOMPARE(port->beeps, 2);
    }

    void pasteAndDropCannotBringInRejectedCharacters_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("result");
        QTest::newRow("nominal: digits") << "4.50"
                                         << "14.50";
        QTest::newRow("robustness: dollar sign") << "$4.50"
                                                 << "1";
        QTest::newRow("robustness: line break") << "4\n5"
                                                << "1";
    }

    void pasteAndDropCannotBringInRejectedCharacters() {
        QFETCH(QString, clipboard);
        QFETCH(QString, result);
        page->txtItemPrice->setText("1");
        QApplication::clipboard()->setText(clipboard);
        page->txtItemPrice->paste(); // the context menu's Paste
        QCOMPARE(page->txtItemPrice->text(), result);

        page->txtItemPrice->setText("1");
        page->txtItemPrice->insert(clipboard); // what a drop or an input method does
        QCOMPARE(page->txtItemPrice->text(), result);
    }

    void textSetByTheProgramIsNotFilteredAndStaysEditable() {
        inventory->table().append(InventoryRow{"Odd", "1,5", "x", "ab9z"});
        inventory->selectRow(2);
        QCOMPARE(page->txtItemPrice->text(), "1,5");
        QCOMPARE(page->txtItemBar->text(), "ab9");
        page->txtItemPrice->end(false);
        QTest::keyClicks(page->txtItemPrice, "0");
        QCOMPARE(page->txtItemPrice->text(), "1,50");
    }

    void pickingARowMarksItInAllColumnsAndFillsTheBoxes() {
        QTest::mouseClick(page->lstInv->viewport(), Qt::LeftButton, {},
                          page->lstInv->visualRect(inventory->table().index(1, 0)).center());
        QCOMPARE(inventory->selectedRow(), 1);
        for (QListView* column :
             {page->lstInv, page->lstPrices, page->lstQuantity, page->lstBarcode}) {
            QCOMPARE(column->selectionModel(), page->lstInv->selectionModel());
            QVERIFY(column->selectionModel()->isRowSelected(1, {}));
        }
        QCOMPARE(page->txtItemName->text(), "Bread");
        QCOMPARE(page->txtItemPrice->text(), "3");
        QCOMPARE(page->txtItemQ->text(), "5");
        QCOMPARE(page->txtItemBar->text(), "7");

        QTest::keyClick(page->lstInv, Qt::Key_Up);
        QCOMPARE(inventory->selectedRow(), 0);
        QCOMPARE(page->txtItemName->text(), "Milk");

        QTest::mouseClick(page->cmdDelete, Qt::LeftButton);
        QCOMPARE(inventory->table().size(), 1);
        QVERIFY(!page->lstInv->selectionModel()->hasSelection());
        QCOMPARE(page->txtItemName->text(), "Milk");
    }

    void enteringTheNameColumnKeepsTheTypedBoxes_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key"); // 0: the program sets the focus
        // clang-format off
        QTest::newRow("Tab from Save Inventory")    << "cmdSave"     << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab from the name box") << "txtItemName" << int(Qt::Key_Backtab);
        QTest::newRow("focus set by the program")    << ""            << 0;
        // clang-format on
    }

    void enteringTheNameColumnKeepsTheTypedBoxes() {
        QFETCH(QString, from);
        QFETCH(int, key);
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        const QStringList typed{"Tea", "1.5", "9", "13"};
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClicks(boxes()[i], typed[i]);

        if (key) {
            auto* start = page->findChild<QWidget*>(from);
            start->setFocus();
            QTest::keyClick(start, Qt::Key(key));
        } else {
            page->lstInv->setFocus();
        }
        QCOMPARE(QApplication::focusWidget(), page->lstInv);
        QCOMPARE(boxTexts(), typed);
        QCOMPARE(inventory->selectedRow(), std::nullopt);
        QVERIFY(!page->lstInv->currentIndex().isValid());
        QVERIFY(!page->lstInv->selectionModel()->hasSelection());

        // Delete Selected has nothing to delete; Down then picks the first row.
        QTest::mouseClick(page->cmdDelete, Qt::LeftButton);
        QCOMPARE(inventory->table().size(), 2);
        page->lstInv->setFocus();
        QTest::keyClick(page->lstInv, Qt::Key_Down);
        QCOMPARE(inventory->selectedRow(), 0);
        QCOMPARE(boxTexts(), (QStringList{"Milk", "2.49", "2", "12"}));
    }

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

    void aGestureOnTheSelectedRowPicksItAgainAndKeepsItSelected() {
        QFETCH(bool, click);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        clickRow(1);
        page->txtItemQ->setText("4"); // as a sale of one Bread leaves the boxes

        if (click)
            clickRow(1, modifiers);
        else
            QTest::keyClick(page->lstInv, Qt::Key_Space, modifiers);
        QCOMPARE(boxTexts(), (QStringList{"Bread", "3", "5", "7"}));
        QCOMPARE(inventory->selectedRow(), 1);
        QVERIFY(page->lstInv->selectionModel()->isRowSelected(1));

        // Delete Selected removes the row the columns show selected.
        QTest::mouseClick(page->cmdDelete, Qt::LeftButton);
        QCOMPARE(inventory->table().rows(),
                 (std::vector<InventoryRow>{{"Milk", "2.49", "2", "12"}}));
    }

    void draggingOverTheRowsPicksEachRowReached() {
        const auto centre = [this](int row) {
            return page->lstInv->visualRect(inventory->table().index(row, 0)).center();
        };
        QTest::mousePress(page->lstInv->viewport(), Qt::LeftButton, {}, centre(0));
        QTest::mouseMove(page->lstInv->viewport(), centre(1));
        QCOMPARE(inventory->selectedRow(), 1);
        QCOMPARE(page->txtItemName->text(), "Bread");
        QTest::mouseRelease(page->lstInv->viewport(), Qt::LeftButton, {}, centre(1));
        QCOMPARE(inventory->selectedRow(), 1);
        QVERIFY(page->lstInv->selectionModel()->isRowSelected(1));
    }

    void addingThroughTheBoxesAppendsALineToEveryColumn() {
        QTest::keyClicks(page->txtItemName, "Tea");
        QTest::keyClicks(page->txtItemPrice, "1.5");
        QTest::keyClicks(page->txtItemQ, "9");
        QTest::keyClicks(page->txtItemBar, "13");
        QTest::mouseClick(page->cmdAdd, Qt::LeftButton);
        QCOMPARE(inventory->table().size(), 3);
        QCOMPARE(
            page->lstBarcode->model()->index(2, page->lstBarcode->modelColumn()).data().toString(),
            "13");
        QCOMPARE(
            page->lstPrices->model()->index(2, page->lstPrices->modelColumn()).data().toString(),
            "1.5");
        for (QLineEdit* box :
             {page->txtItemName, page->txtItemPrice, page->txtItemQ, page->txtItemBar})
            QCOMPARE(box->text(), "");
    }

    void aClickTurnsANameLabelLightBlueForGood() {
        const QColor before = page->Label15->palette().color(QPalette::WindowText);
        QTest::mouseClick(page->Label14, Qt::LeftButton);
        QTest::mouseClick(page->Label14, Qt::LeftButton);
        QCOMPARE(page->Label14->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0xFF));
        QCOMPARE(page->Label15->palette().color(QPalette::WindowText), before);
        QCOMPARE(page->Label14->text(), page->Label15->text());
        QCOMPARE(page->Label15->pos(), page->Label14->pos() + QPoint(1, 1));
    }

private:
    QList<QLineEdit*> boxes() const {
        return {page->txtItemName, page->txtItemPrice, page->txtItemQ, page->txtItemBar};
    }
    QStringList boxTexts() const {
        QStringList texts;
        for (QLineEdit* box : boxes())
            texts.append(box->text());
        return texts;
    }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(page->lstInv->viewport(), Qt::LeftButton, modifiers,
                          page->lstInv->visualRect(inventory->table().index(row, 0)).center());
    }

    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<InventoryPage> page;
};

QTEST_MAIN(TestInventoryPage)
#include "tst_inventorypage.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingJournal.h"
#include "ScriptedInteraction.h"
#include "TestMoney.h"
#include "checkout/Sale.h"
#include "inventory/Inventory.h"
#include "settings/Settings.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace tillwick;

namespace {

// Message the sale shows, with no icon, when Enter finds the code but the row's stock is not above
// zero; the rows below compare it word for word.
const QString NoMore = QStringLiteral("Impossible: No More of that Item In Inventory");
// Hint appended only to the messages about a row's unreadable price or quantity; the tax messages
// end without it.
const QString CorrectIt = QStringLiteral(" Correct the item on the \"Edit Inventory\" tab.");
// Shown when every price is readable but the sum, or the sum with tax, passes what the register
// can hold.
const QString TooLarge =
    QStringLiteral("The total of this purchase is too large for the register.");

} // namespace

// Drives one Sale against a real Inventory, a scripted interaction port and a recording journal.
// The port answers prompts from a script and collects messages, beeps and announcements. The
// journal keeps the steps written and the sales ended, so each test checks what the person sees
// and what was recorded.
class TestSale : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function and each data row, so every
    // row starts with an empty inventory, an empty sale and an empty record.
    void init();
    void cleanup();

    void totalIsTaxedOnceAndRoundedOnce_data();
    void totalIsTaxedOnceAndRoundedOnce();
    void enterSellsOneUnitUntilNoneIsLeft();
    void quantityGoesDownByOne_data();
    void quantityGoesDownByOne();
    void writtenQuantityIsSoldAgain_data();
    void writtenQuantityIsSoldAgain();
    void unknownOrEmptyCodeChangesNothing_data();
    void unknownOrEmptyCodeChangesNothing();
    void enterRefusesUnreadableTexts_data();
    void enterRefusesUnreadableTexts();
    void deleteSelected_data();
    void deleteSelected();
    void doneShowsTheTender();
    void coupons_data();
    void coupons();
    void laterEnterDropsCouponsAndSetsTheTenderAfresh();
    void newSale_data();
    void newSale();
    void computeChange_data();
    void computeChange();
    void commandsSayWhatTheyDid();
    void eachStepReachesTheRecordAsItHappens_data();
    void eachStepReachesTheRecordAsItHappens();
    void aStepNotWrittenIsToldOncePerSale();
    void cashIsRoundedInTheSellersMoney();
    void cardAndSplitPayments();

private:
    // Expects the helpers in TestSale and the objects built by init; see its definition for the
    // command words.
    void run(const QStringList& commands);
    int addItem(const QString& name, const QString& price, const QString& quantity,
                const QString& code);
    // Gives each sale line as "name/price", with the price as the row's own text, so "1.00" keeps
    // its zeros.
    QStringList lineTexts() const;
    // Reads the row's quantity text as the sale last wrote it, not as a parsed number.
    QString quantityOf(int row) const { return inventory->table().row(row).quantity(); }

    // The inventory and the sale both take the port by reference, so it must outlive them.
    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<Inventory> inventory;
    // The sale gets only a raw pointer to it; the unique_ptr here owns it.
    std::unique_ptr<test::RecordingJournal> journal;
    std::unique_ptr<Sale> sale;
};

// Built in dependency order: the port before the inventory that refers to it, then the journal,
// and the sale last because it needs all three.
void TestSale::init() {
    port = std::make_unique<test::ScriptedInteraction>();
    inventory = std::make_unique<Inventory>(*port);
    journal = std::make_unique<test::RecordingJournal>();
    sale = std::make_unique<Sale>(*inventory, *port, journal.get());
}

void TestSale::cleanup() {
    // Fails the test and prints the port's report unless the scripted interaction says it is
    // finished. This is checked before teardown so the report can still be read.
    QVERIFY2(port->finished(), qPrintable(port->report()));
    // Torn down in reverse build order so the sale never outlives the inventory, journal or port
    // it refers to.
    sale.reset();
    journal.reset();
    inventory.reset();
    port.reset();
}

int TestSale::addItem(const QString& name, const QString& price, const QString& quantity,
                      const QString& code) {
    // The fields go in as raw text with no check. A row can therefore carry an unreadable price or
    // quantity that only the sale's Enter will judge.
    inventory->table().append(InventoryRow{name, price, quantity, code});
    // The appended row is the last one, so its index is size minus one.
    return inventory->table().size() - 1;
}

QStringList TestSale::lineTexts() const {
    QStringList texts;
    // The price comes from the line, so a later change to the inventory row would not show here.
    for (const PurchaseLine& line : sale->lines().rows())
        texts.append(line.name() + u'/' + line.price());
    return texts;
}

// Each price becomes its own row with stock 1 and code i+1, and all are rung up in order. The
// total is the tax applied once to the sum and rounded once. For two Milk: 4.98 × 1.08 = 5.3784,
// shown $ 5.38. For 9.99 at 8.25%: 10.814175, shown $ 10.81. 2.05 at 10% is exactly 2.255 in
// decimal and must give $ 2.26. Trailing zeros are dropped, so 10.80 shows as $ 10.8.
void TestSale::totalIsTaxedOnceAndRoundedOnce_data() {
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("total");
    // clang-format off
    QTest::newRow("nominal: one Milk at 8%")                    << QStringList{"2.49"}         << "8"    << "$ 2.69";
    QTest::newRow("nominal: two Milk at 8%, not taxed twice")   << QStringList{"2.49", "2.49"} << "8"    << "$ 5.38";
    QTest::newRow("nominal: 1.00 + 2.00 at 8%")                 << QStringList{"1.00", "2.00"} << "8"    << "$ 3.24";
    QTest::newRow("nominal: ten items of 1.00 at 8%")           << QStringList(10, "1.00")     << "8"    << "$ 10.8";
    QTest::newRow("nominal: tax 0 is the plain sum")            << QStringList{"2.25", "2.25"} << "0"    << "$ 4.5";
    QTest::newRow("edge: tax with decimals")                    << QStringList{"9.99"}         << "8.25" << "$ 10.81";
    QTest::newRow("edge: an exact half cent rounds up, whatever the binary double says") << QStringList{"2.05"}         << "10"   << "$ 2.26";
    QTest::newRow("edge: price with three decimals")            << QStringList{"1.005"}        << "0"    << "$ 1.01";
    QTest::newRow("edge: price written without a leading zero") << QStringList{".5"}           << "0"    << "$ 0.5";
    QTest::newRow("edge: free item")                            << QStringList{"0"}            << "8"    << "$ 0";
    // A tax of -10% on 10.00 gives 9.00, shown $ 9; the sale takes a negative percentage as it
    // stands.
    QTest::newRow("edge: negative tax loaded from a file")      << QStringList{"10"}           << "-10"  << "$ 9";
    // clang-format on
}

void TestSale::totalIsTaxedOnceAndRoundedOnce() {
    QFETCH(QStringList, prices);
    QFETCH(QString, tax);
    QFETCH(QString, total);
    // The tax is set before any ring-up because each Enter reads it to recompute the total.
    inventory->setTaxText(tax);
    for (int i = 0; i < prices.size(); ++i)
        addItem(QStringLiteral("Item %1").arg(i), prices[i], QStringLiteral("1"),
                QString::number(i + 1));
    for (int i = 0; i < prices.size(); ++i)
        QVERIFY(sale->enter(QString::number(i + 1)));

    QCOMPARE(sale->totalText(), total);
    // The running total and the total box must agree on the same text.
    QCOMPARE(sale->runningTotal().display(), total);
    QCOMPARE(sale->lines().size(), prices.size());
    // Each Enter selects the line it added, so the last one rung up ends selected.
    QCOMPARE(sale->selectedLine(), std::optional<int>(int(prices.size()) - 1));
    // A successful ring-up raises no message box.
    QVERIFY(port->messages.isEmpty());
}

void TestSale::enterSellsOneUnitUntilNoneIsLeft() {
    // Bread comes first so Milk's inventory row is 1 while its sale line is 0. This keeps the
    // inventory selection and the sale's line selection apart.
    addItem("Bread", "1.00", "9", "7");
    const int milk = addItem("Milk", "2.49", "2", "12");
    // The spy is created after the rows are added, so it counts only the selection changes this
    // test makes.
    QSignalSpy selected(inventory.get(), &Inventory::selectedRowChanged);

    QVERIFY(sale->enter("12"));
    // One unit is taken at once: 2 becomes 1, and the line's price is the row's text.
    QCOMPARE(quantityOf(milk), "1");
    QCOMPARE(lineTexts(), QStringList{"Milk/2.49"});
    QCOMPARE(sale->totalText(), "$ 2.69");
    QCOMPARE(sale->selectedLine(), std::optional<int>(0));
    // The row is selected and its edit texts show it as the sale left it, so a Modify right
    // after keeps the unit sold.
    QCOMPARE(inventory->selectedRow(), std::optional<int>(milk));
    QCOMPARE(inventory->editText(InventoryField::Quantity), "1");
    QCOMPARE(inventory->editText(InventoryField::Name), "Milk");
    // Modify writes the edit texts back to the selected row. Because they already show 1, the
    // stock stays at 1 and the sold unit is not restored.
    inventory->modify();
    QCOMPARE(quantityOf(milk), "1");

    QVERIFY(sale->enter("12"));
    // The second Milk empties the stock, and 4.98 × 1.08 = 5.3784 gives $ 5.38.
    QCOMPARE(quantityOf(milk), "0");
    QCOMPARE(sale->totalText(), "$ 5.38");

    // None left: refused with a message; the row is still selected, nothing else changes.
    inventory->clearSelection();
    // Enter still returns true because the code was found, although no unit is sold.
    QVERIFY(sale->enter("12"));
    // The missing-stock message uses no icon, while unreadable data gets the exclamation icon.
    QCOMPARE(port->messages,
             (QList<test::ScriptedInteraction::Message>{{NoMore, MessageIcon::None}}));
    QCOMPARE(inventory->selectedRow(), std::optional<int>(milk));
    QCOMPARE(quantityOf(milk), "0");
    QCOMPARE(lineTexts(), (QStringList{"Milk/2.49", "Milk/2.49"}));
    QCOMPARE(sale->totalText(), "$ 5.38");
    QCOMPARE(sale->selectedLine(), std::optional<int>(1));
    // This counts every inventory selection change in the run, the clearing included.
    QCOMPARE(selected.size(), 4);
}

// Enter sells only while the stock is above zero. It then takes exactly one unit and writes the
// quantity back as a number: "3.00" becomes "2" and 0.5 becomes -0.5. A stock of 0 or below is
// refused with NoMore and left unchanged.
void TestSale::quantityGoesDownByOne_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("sold");
    // clang-format off
    QTest::newRow("nominal: 5 becomes 4")                        << "5"    << "4"    << true;
    QTest::newRow("nominal: 1 becomes 0")                        << "1"    << "0"    << true;
    QTest::newRow("edge: 0.5 is sold and becomes -0.5")          << "0.5"  << "-0.5" << true;
    QTest::newRow("edge: 2.5 becomes 1.5")                       << "2.5"  << "1.5"  << true;
    QTest::newRow("edge: written with decimals, 3.00 becomes 2") << "3.00" << "2"    << true;
    QTest::newRow("edge: 0 is refused")                          << "0"    << "0"    << false;
    QTest::newRow("edge: a negative stock is refused")           << "-0.5" << "-0.5" << false;
    // clang-format on
}

void TestSale::quantityGoesDownByOne() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, sold);
    const int row = addItem("Milk", "2.49", before, "12");

    QVERIFY(sale->enter("12"));
    QCOMPARE(quantityOf(row), after);
    // The edit box follows the row even when the sale is refused, because Enter selects the row it
    // found.
    QCOMPARE(inventory->editText(InventoryField::Quantity), after);
    QCOMPARE(sale->lines().size(), sold ? 1 : 0);
    // A refused row gives the one NoMore message and no sale line.
    QCOMPARE(port->messageTexts(), sold ? QStringList{} : QStringList{NoMore});
}

// Two sales in a row: the quantity the first one writes is read by the second. Beyond 15
// significant digits the written text is rounded, so a huge stock may not visibly go down.
void TestSale::writtenQuantityIsSoldAgain_data() {
    // Flour's stock starts at before and is sold twice. afterOne and afterTwo are the texts
    // written after each sale, and soldTwice says whether the second Enter found stock.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("afterOne");
    QTest::addColumn<QString>("afterTwo");
    QTest::addColumn<bool>("soldTwice");
    // clang-format off
    QTest::newRow("edge: 15 digits")                                    << "999999999999999"       << "999999999999998"                  << "999999999999997"       << true;
    QTest::newRow("edge: 1e15 + 1")                                     << "1000000000000001"      << "1000000000000000"                 << "999999999999999"       << true;
    // 1e16 - 1 has no exact double, so the subtraction rounds back to 1e16. The stock text never
    // changes, but both units are still sold.
    QTest::newRow("edge: 1e16, where a double cannot hold one less")    << "10000000000000000"     << "10000000000000000"                << "10000000000000000"     << true;
    // 9007199254740991, written to 15 significant digits, is 9007199254740990. The second sale
    // reads that, gets ...989, and writes ...990 again.
    QTest::newRow("edge: 2^53, rounded to 15 digits")                   << "9007199254740992"      << "9007199254740990"                 << "9007199254740990"      << true;
    QTest::newRow("edge: 1e20")                                         << "100000000000000000000" << "100000000000000000000"            << "100000000000000000000" << true;
    // 1.0000000000000002 - 1 leaves 2.22044604925031e-16, written out in full to 15 digits. It is
    // still above zero, so it sells again and leaves about -0.9999999999999998, written as -1.
    QTest::newRow("edge: just above 1 leaves a tiny stock, still sold") << "1.0000000000000002"    << "0.000000000000000222044604925031" << "-1"                    << true;
    // After 0.5 - 1 = -0.5 the stock is no longer above zero, so the second Enter gets NoMore.
    QTest::newRow("edge: 0.5 becomes -0.5, then none is left")          << "0.5"                   << "-0.5"                             << "-0.5"                  << false;
    // clang-format on
}

void TestSale::writtenQuantityIsSoldAgain() {
    QFETCH(QString, before);
    QFETCH(QString, afterOne);
    QFETCH(QString, afterTwo);
    QFETCH(bool, soldTwice);
    const int row = addItem("Flour", "1", before, "7");

    QVERIFY(sale->enter("7"));
    QCOMPARE(quantityOf(row), afterOne);
    QVERIFY(sale->enter("7"));
    QCOMPARE(quantityOf(row), afterTwo);
    // A refused second Enter adds no line, so only one line exists when soldTwice is false.
    QCOMPARE(sale->lines().size(), soldTwice ? 2 : 1);
    QCOMPARE(port->messageTexts(), soldTwice ? QStringList{} : QStringList{NoMore});
}

// Codes match only as whole, exact text: "1" is not "12", and "012" is a different code from "12".
void TestSale::unknownOrEmptyCodeChangesNothing_data() {
    QTest::addColumn<QString>("code");
    // clang-format off
    QTest::newRow("edge: empty barcode box")                 << "";
    QTest::newRow("edge: a code no row carries")             << "99";
    QTest::newRow("edge: only the start of a code")          << "1";
    QTest::newRow("edge: a leading zero makes another code") << "012";
    // clang-format on
}

void TestSale::unknownOrEmptyCodeChangesNothing() {
    QFETCH(QString, code);
    const int row = addItem("Milk", "2.49", "5", "12");
    // Watches the total box so the test can prove an unknown code never touches it.
    QSignalSpy total(sale.get(), &Sale::totalTextChanged);

    // false means no row carries the code; the empty box gives false too.
    QVERIFY(!sale->enter(code));
    QCOMPARE(quantityOf(row), "5");
    QVERIFY(sale->lines().isEmpty());
    // Before any sale the total box reads "0.0", not a formatted $ amount; only a sale's own total
    // is formatted.
    QCOMPARE(sale->totalText(), "0.0");
    // No row was found, so nothing in the inventory gets selected.
    QCOMPARE(inventory->selectedRow(), std::nullopt);
    QCOMPARE(total.size(), 0);
    // An unknown code opens no message box.
    QVERIFY(port->messages.isEmpty());
}

// Milk carries the bad field in each row. Bread is sold and tendered first so the test can show
// that a refused Enter leaves that earlier state untouched.
void TestSale::enterRefusesUnreadableTexts_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("robustness: price is letters")             << "abc"               << "5"    << "8"     << "The price of Milk is \"abc\", which is not a number." + CorrectIt;
    QTest::newRow("robustness: price is empty")               << ""                  << "5"    << "8"     << "The price of Milk is empty; it must be a number." + CorrectIt;
    QTest::newRow("robustness: price has two points")         << "2.5.1"             << "5"    << "8"     << "The price of Milk is \"2.5.1\", which is not a number." + CorrectIt;
    // This price alone is too large for the register, so it gets its own message naming the price.
    QTest::newRow("robustness: price beyond the range")       << "99999999999999999" << "5"    << "8"     << "The price of Milk is \"99999999999999999\", which is too large for the register." + CorrectIt;
    QTest::newRow("robustness: quantity is letters")          << "2.49"              << "lots" << "8"     << "The quantity in stock of Milk is \"lots\", which is not a number." + CorrectIt;
    QTest::newRow("robustness: quantity is empty")            << "2.49"              << ""     << "8"     << "The quantity in stock of Milk is empty; it must be a number." + CorrectIt;
    QTest::newRow("robustness: tax is empty")                 << "2.49"              << "5"    << ""      << "The tax percentage is empty; it must be a number.";
    QTest::newRow("robustness: tax is 1.2.3")                 << "2.49"              << "5"    << "1.2.3" << "The tax percentage is \"1.2.3\", which is not a number.";
    // The price can be read, but adding Bread's 1.00 to it passes the register's limit.
    QTest::newRow("robustness: sum beyond the range")         << "922337203685477"   << "5"    << "0"     << TooLarge;
    // The sum 900000000000001 fits, but × 1.08 = 972000000000001.08 does not.
    QTest::newRow("robustness: taxed total beyond the range") << "900000000000000"   << "5"    << "8"     << TooLarge;
    // clang-format on
}

void TestSale::enterRefusesUnreadableTexts() {
    QFETCH(QString, price);
    QFETCH(QString, quantity);
    QFETCH(QString, tax);
    QFETCH(QString, message);
    const int bread = addItem("Bread", "1.00", "5", "7");
    const int milk = addItem("Milk", price, quantity, "12");
    QVERIFY(sale->enter("7"));
    sale->done();
    // The tax changes only after Done, so Bread's line, total, tender and record stay at the 8%
    // they were made with.
    inventory->setTaxText(tax);
    // Created after Bread's line is selected, so a selection change caused by the refused Enter
    // would show up here.
    QSignalSpy lineSelection(sale.get(), &Sale::selectedLineChanged);

    QVERIFY(sale->enter("12"));
    QCOMPARE(port->messages,
             (QList<test::ScriptedInteraction::Message>{{message, MessageIcon::Exclamation}}));
    QCOMPARE(quantityOf(milk), quantity);
    // Bread's unit stays sold, and Milk's quantity text is left exactly as it was.
    QCOMPARE(quantityOf(bread), "4");
    QCOMPARE(lineTexts(), QStringList{"Bread/1.00"});
    QCOMPARE(sale->selectedLine(), std::optional<int>(0));
    QCOMPARE(lineSelection.size(), 0);
    QCOMPARE(sale->totalText(), "$ 1.08");
    QCOMPARE(sale->runningTotal().display(), "$ 1.08");
    QCOMPARE(sale->tenderText(), "$ 1.08");
    QVERIFY(sale->panelShown());
    // Milk wrote no step, and the earlier steps show Bread's 1 at 8% taxed to 1.08, then the
    // tender.
    QCOMPARE(journal->steps, (QStringList{"item Bread 1 8 1.08", "tender 8 1.08"}));
}

void TestSale::deleteSelected_data() {
    QTest::addColumn<QStringList>("sold");
    // Delete acts on this line after Done. The values -1 and -2 are signal values handled by the
    // test body, not line numbers.
    QTest::addColumn<int>("selected"); // -1: none; -2: the selection Enter left
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QStringList>("remaining");
    // Both the total box and the tender are expected to show this after the delete.
    QTest::addColumn<QString>("total"); // the total and the tender after the delete
    QTest::addColumn<QStringList>("messages");

    // Codes 1, 2 and 3 sell One at 1.00, Two at 2.00 and Three at 3.00.
    const QStringList three{"1", "2", "3"};
    const QStringList all{"One/1.00", "Two/2.00", "Three/3.00"};
    const QString taxX = QStringLiteral("The tax percentage is \"x\", which is not a number.");
    // clang-format off
    QTest::newRow("nominal: the selected line goes, total and tender are rewritten") << three            << 0  << "8" << QStringList{"Two/2.00", "Three/3.00"} << "$ 5.4"  << QStringList{};
    // The last Enter leaves Three selected, so it goes: (1 + 2) × 1.08 = 3.24.
    QTest::newRow("nominal: right after Enter the new line goes") << three            << -2 << "8" << QStringList{"One/1.00", "Two/2.00"}   << "$ 3.24" << QStringList{};
    QTest::newRow("edge: the only line goes, leaving $ 0")        << QStringList{"1"} << 0  << "8" << QStringList{}                         << "$ 0"    << QStringList{};
    // All three stay: 6 × 1.08 = 6.48.
    QTest::newRow("edge: no line selected changes nothing")       << three            << -1 << "8" << all                                   << "$ 6.48" << QStringList{};
    // Recomputing after a delete reads the tax. An unreadable tax therefore refuses the delete
    // with the tax message and keeps all lines.
    QTest::newRow("robustness: tax unreadable, nothing removed")  << three            << 0  << "x" << all                                   << "$ 6.48" << QStringList{taxX};
    // An empty sale sums to zero, so the unreadable tax is never read.
    QTest::newRow("edge: the last line goes even with an unreadable tax, which it no longer needs") << QStringList{"1"} << 0  << "x" << QStringList{}                         << "$ 0"    << QStringList{};
    // clang-format on
}

void TestSale::deleteSelected() {
    QFETCH(QStringList, sold);
    QFETCH(int, selected);
    QFETCH(QString, tax);
    QFETCH(QStringList, remaining);
    QFETCH(QString, total);
    QFETCH(QStringList, messages);
    addItem("One", "1.00", "5", "1");
    addItem("Two", "2.00", "5", "2");
    addItem("Three", "3.00", "5", "3");
    for (const QString& code : sold)
        QVERIFY(sale->enter(code));
    // Done comes first so there is a tender for the delete to rewrite.
    sale->done();
    // For -2 no selectLine call is made, so the line Enter selected stays selected.
    if (selected != -2)
        sale->selectLine(selected);
    // The tax is set after the sale is built, so only the delete's recomputation reads it.
    inventory->setTaxText(tax);

    sale->deleteSelected();
    QCOMPARE(lineTexts(), remaining);
    QCOMPARE(sale->totalText(), total);
    QCOMPARE(sale->tenderText(), total);
    QCOMPARE(port->messageTexts(), messages);
    // The last remaining line ends selected, so repeated deletes go from the bottom up.
    if (messages.isEmpty() && selected != -1)
        QCOMPARE(sale->selectedLine(),
                 remaining.isEmpty() ? std::nullopt : std::optional<int>(remaining.size() - 1));
    // Stock taken is never given back.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(quantityOf(row), sold.contains(QString::number(row + 1)) ? "4" : "5");
}

void TestSale::doneShowsTheTender() {
    // Counts the panel's show and hide changes so the test can show that Done raises it only once.
    QSignalSpy panel(sale.get(), &Sale::panelShownChanged);
    QVERIFY(!sale->panelShown());
    sale->done();
    QVERIFY(sale->panelShown());
    // Done on an empty sale still tenders, showing $ 0.
    QCOMPARE(sale->tenderText(), "$ 0");

    addItem("Milk", "2.49", "5", "12");
    QVERIFY(sale->enter("12"));
    QCOMPARE(sale->tenderText(), "$ 2.69"); // after Done, Enter sets the tender afresh
    sale->done();
    QCOMPARE(sale->tenderText(), "$ 2.69");
    // The second Done keeps the panel already shown without sending the signal again.
    QCOMPARE(panel.size(), 1);
}

// One and Two at 8% make $ 3.24. Each coupon prompts under the scripted title and moves only the
// tender. Messages name the direction of the refused amount.
void TestSale::coupons_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("tender");
    QTest::addColumn<QStringList>("messages");
    // clang-format off
    QTest::newRow("nominal: subtract 1")                                    << QStringList{"Subtract"}        << QStringList{"1"}                 << "$ 2.24"   << QStringList{};
    QTest::newRow("nominal: subtract 1, then add 0.5")                      << QStringList{"Subtract", "Add"} << QStringList{"1", "0.5"}          << "$ 2.74"   << QStringList{};
    // 3.24 - 5 = -1.76; a negative tender is accepted.
    QTest::newRow("edge: subtract more than the total")                     << QStringList{"Subtract"}        << QStringList{"5"}                 << "$ -1.76"  << QStringList{};
    // Four decimals are kept: 3.24 + 0.0001 = 3.2401.
    QTest::newRow("edge: add four decimals")                                << QStringList{"Add"}             << QStringList{"0.0001"}            << "$ 3.2401" << QStringList{};
    // An empty answer counts as cancelled: nothing changes and no message appears.
    QTest::newRow("edge: cancelled add")                                    << QStringList{"Add"}             << QStringList{""}                  << "$ 3.24"   << QStringList{};
    QTest::newRow("edge: cancelled subtract")                               << QStringList{"Subtract"}        << QStringList{""}                  << "$ 3.24"   << QStringList{};
    QTest::newRow("robustness: add abc")                                    << QStringList{"Add"}             << QStringList{"abc"}               << "$ 3.24"   << QStringList{"The amount to add is \"abc\", which is not a number."};
    QTest::newRow("robustness: subtract 2.5.1")                             << QStringList{"Subtract"}        << QStringList{"2.5.1"}             << "$ 3.24"   << QStringList{"The amount to subtract is \"2.5.1\", which is not a number."};
    // An answer of blanks only is read as empty, but unlike the cancel it is reported.
    QTest::newRow("robustness: add blanks")                                 << QStringList{"Add"}             << QStringList{"  "}                << "$ 3.24"   << QStringList{"The amount to add is empty; it must be a number."};
    QTest::newRow("robustness: add beyond the range")                       << QStringList{"Add"}             << QStringList{"99999999999999999"} << "$ 3.24"   << QStringList{"The amount to add is \"99999999999999999\", which is too large for the register."};
    // Subtracting a negative amount adds it, and that pushes the tender past the register's limit,
    // so the amount is refused.
    QTest::newRow("robustness: subtract that takes the total out of range") << QStringList{"Subtract"}        << QStringList{"-922337203685477"}  << "$ 3.24"   << QStringList{"The amount to subtract is \"-922337203685477\", which is too large for the register."};
    // clang-format on
}

void TestSale::coupons() {
    QFETCH(QStringList, titles);
    QFETCH(QStringList, answers);
    QFETCH(QString, tender);
    QFETCH(QStringList, messages);
    addItem("One", "1.00", "5", "1");
    addItem("Two", "2.00", "5", "2");
    QVERIFY(sale->enter("1"));
    QVERIFY(sale->enter("2"));
    sale->done();

    for (int i = 0; i < titles.size(); ++i) {
        // The answer is scripted before the call so the prompt the sale raises finds it.
        port->expectPrompt(titles[i], answers[i]);
        if (titles[i] == "Add")
            sale->addToTotal();
        else
            sale->subtractFromTotal();
    }
    QCOMPARE(sale->tenderText(), tender);
    QCOMPARE(sale->runningTotal().display(), tender);
    // Coupons never touch the total box; only the tender and the running total move.
    QCOMPARE(sale->totalText(), "$ 3.24"); // the total box keeps the sale's total
    QCOMPARE(port->messageTexts(), messages);
    if (!titles.isEmpty())
        QCOMPARE(port->promptTexts.first(), titles.first() == "Add"
                                                ? "How much to Add?(ex. 1.95 , 2)"
                                                : "How much to subtract?(ex. 1.95 , 2)");
}

// The tender never leaves out goods rung up after Done: the change is computed for them too.
void TestSale::laterEnterDropsCouponsAndSetsTheTenderAfresh() {
    // One alone is 1.00 × 1.08 = 1.08, and the coupon of 0.08 brings the tender to 1.00, shown "$
    // 1".
    addItem("One", "1.00", "5", "1");
    addItem("Two", "2.00", "5", "2");
    QVERIFY(sale->enter("1"));
    sale->done();
    port->expectPrompt("Subtract", "0.08");
    sale->subtractFromTotal();
    QCOMPARE(sale->tenderText(), "$ 1");

    // Ringing up after Done drops the coupon and sets the tender afresh from the new total: (1 +
    // 2) × 1.08 = 3.24.
    QVERIFY(sale->enter("2"));
    QCOMPARE(sale->totalText(), "$ 3.24");
    QCOMPARE(sale->runningTotal().display(), "$ 3.24");
    QCOMPARE(sale->tenderText(), "$ 3.24");
    // Change is worked from the fresh tender: 5 - 3.24 = 1.76.
    QCOMPARE(sale->computeChange("5")->amount().display(), "$ 1.76");
    sale->done();
    QCOMPARE(sale->tenderText(), "$ 3.24");
}

// Only the exact lowercase "yes" clears the sale. A capital letter, a trailing blank, "no" or a
// cancel keep everything.
void TestSale::newSale_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("cleared");
    // clang-format off
    QTest::newRow("nominal: yes")             << "yes"  << true;
    QTest::newRow("edge: Yes with a capital") << "Yes"  << false;
    QTest::newRow("edge: no")                 << "no"   << false;
    QTest::newRow("edge: yes with a blank")   << "yes " << false;
    QTest::newRow("edge: empty or cancelled") << ""     << false;
    // clang-format on
}

void TestSale::newSale() {
    QFETCH(QString, answer);
    QFETCH(bool, cleared);
    // Two Milk at 8% make $ 5.38, and the coupon of 1 leaves a tender of $ 4.38.
    const int row = addItem("Milk", "2.49", "5", "12");
    QVERIFY(sale->enter("12"));
    QVERIFY(sale->enter("12"));
    sale->done();
    port->expectPrompt("Subtract", "1");
    sale->subtractFromTotal();

    port->expectPrompt("Delete All?", answer);
    sale->newSale();
    // The prompt text is checked after the call because newSale raises it.
    QCOMPARE(port->promptTexts.last(), "To Continue with Deletion of Current Purchase, type 'yes' "
                                       "into the box(without the quotes)");
    // Whether cleared or not, the two sold units stay off the stock.
    QCOMPARE(quantityOf(row), "3"); // stock is not given back
    // Exactly one ended sale is recorded when cleared, and none otherwise.
    QCOMPARE(journal->ended.size(), cleared ? 1u : 0u);
    if (cleared) {
        QVERIFY(sale->lines().isEmpty());
        QCOMPARE(sale->selectedLine(), std::nullopt);
        // After clearing, the total box is empty, unlike both the "0.0" at start and the "$ 0" of
        // an empty tender.
        QCOMPARE(sale->totalText(), "");
        QVERIFY(!sale->panelShown());
        QCOMPARE(sale->tenderText(), "$ 4.38"); // kept while hidden, until the next Done
    } else {
        QCOMPARE(lineTexts(), (QStringList{"Milk/2.49", "Milk/2.49"}));
        QCOMPARE(sale->selectedLine(), std::optional<int>(1));
        QCOMPARE(sale->totalText(), "$ 5.38");
        QVERIFY(sale->panelShown());
    }
    sale->done();
    // When cleared, this Done tenders the new empty sale; otherwise it keeps the coupon's tender.
    QCOMPARE(sale->tenderText(), cleared ? "$ 0" : "$ 4.38");
    QVERIFY(port->messages.isEmpty());
}

void TestSale::computeChange_data() {
    QTest::addColumn<QString>("paid");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<QStringList>("messages");
    // clang-format off
    QTest::newRow("nominal: 20 against $ 12.34")       << "20"    << true  << QStringList{};
    // An empty paid box gives no change and raises no message.
    QTest::newRow("edge: empty paid box does nothing") << ""      << false << QStringList{};
    QTest::newRow("robustness: paid 2.5.1")            << "2.5.1" << false << QStringList{"The amount paid is \"2.5.1\", which is not a number."};
    // clang-format on
}

void TestSale::computeChange() {
    QFETCH(QString, paid);
    QFETCH(bool, computed);
    QFETCH(QStringList, messages);
    // With a tax of 0 the tender equals the price, so 20 - 12.34 = 7.66.
    inventory->setTaxText("0");
    addItem("Cake", "12.34", "5", "1");
    QVERIFY(sale->enter("1"));
    sale->done();

    const auto change = sale->computeChange(paid);
    // A value is returned only for a readable, non-empty amount paid.
    QCOMPARE(change.has_value(), computed);
    if (computed)
        QCOMPARE(change->amount().display(), "$ 7.66");
    QCOMPARE(port->messageTexts(), messages);
}

// What a screen reader's user hears after each command; a refused or cancelled one says
// nothing of its own (its message box speaks).
void TestSale::commandsSayWhatTheyDid() {
    // Milk's stock is 1, so the second Enter of code 12 is refused.
    addItem("Milk", "2.49", "1", "12");
    addItem("Tea", "1.5", "9", "7");
    sale->enter("12");
    sale->enter("12"); // none left: the message speaks
    sale->enter("99");
    sale->enter("");
    sale->enter("7");
    sale->selectLine(0);
    sale->deleteSelected();
    sale->done();
    port->expectPrompt("Subtract", "0.5");
    sale->subtractFromTotal();
    port->expectPrompt("Add", "");
    sale->addToTotal();
    port->expectPrompt("Add", "1.x");
    sale->addToTotal();
    port->expectPrompt("Add", "1");
    sale->addToTotal();
    port->expectPrompt("Delete All?", "no");
    sale->newSale();
    port->expectPrompt("Delete All?", "yes");
    sale->newSale();

    // The two message boxes come from the missing Milk and the unreadable 1.x.
    QCOMPARE(port->messages.size(), 2);
    // clang-format off
    QCOMPARE(port->announcements, (QStringList{
        "Milk, 2.49, total $ 2.69",
        "No item with code 99",
        "Tea, 1.5, total $ 4.31",
        "Milk removed, total $ 1.62",
        "Final tender $ 1.62",
        "Final tender $ 1.12",
        "Final tender $ 2.12",
        "Sale cleared"}));
    // clang-format on
}

// Runs commands given as words: "enter 12", "done", "delete", "add 0.5", "subtract 1",
// "paid 10", "new yes", "end" (the program ends). Each command writes its steps to the record
// before the total or the tender shows what it did.
void TestSale::run(const QStringList& commands) {
    // Holds the record's step count each time the total or tender signals during one command.
    QList<qsizetype> writtenWhenShown;
    auto shown = [&] { writtenWhenShown.append(journal->steps.size()); };
    const QMetaObject::Connection total = connect(sale.get(), &Sale::totalTextChanged, shown);
    const QMetaObject::Connection tender = connect(sale.get(), &Sale::tenderTextChanged, shown);
    // Disconnects on every exit from run, including the early return of a failed check. Otherwise
    // a later signal would reach a lambda whose captured locals are gone.
    const auto disconnectAll = qScopeGuard([&] {
        disconnect(total);
        disconnect(tender);
    });
    for (const QString& command : commands) {
        // Reset per command so only the signals of this command are checked.
        writtenWhenShown.clear();
        const QStringList words = command.split(u' ');
        const QString& verb = words[0];
        // value(1) gives an empty string when no argument follows, so "end" and "done" need none.
        const QString argument = words.value(1);
        if (verb == "enter") {
            sale->enter(argument);
        } else if (verb == "done") {
            sale->done();
        } else if (verb == "delete") {
            sale->deleteSelected();
        } else if (verb == "add" || verb == "subtract") {
            // The prompt title is scripted before the call because the coupon methods ask for
            // their amount.
            port->expectPrompt(verb == "add" ? "Add" : "Subtract", argument);
            verb == "add" ? sale->addToTotal() : sale->subtractFromTotal();
        } else if (verb == "paid") {
            // Every "paid" command in these scripts must give a change.
            QVERIFY(sale->computeChange(argument));
        } else if (verb == "new") {
            port->expectPrompt("Delete All?", argument);
            sale->newSale();
        } else if (verb == "end") {
            sale->endOfRun();
        } else {
            QFAIL(qPrintable("no such command: " + command));
        }
        // Each count taken at a signal must equal the final count. That proves every step of the
        // command was written before the total or tender showed it.
        for (qsizetype written : std::as_const(writtenWhenShown))
            QVERIFY2(written == journal->steps.size(), qPrintable(command));
    }
}

void TestSale::eachStepReachesTheRecordAsItHappens_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("steps");
    // The figures of the last sale ended: its total, its tender, the paid amount and the change
    // ("-" where there is none); empty when no sale ended.
    QTest::addColumn<QString>("ended");
    // The state the sale must be in after the last command.
    QTest::addColumn<SaleState>("state");
    // Milk 2.49 (code 12) and Bread 1.00 (code 7) at 8%.
    // clang-format off
    QTest::newRow("nominal: ring-ups, Done, coupons, payment, New")
        << QStringList{"enter 12", "enter 7", "done", "subtract 1", "add 0.5", "paid 10", "new yes"}
        << QStringList{"item Milk 2.49 8 2.69", "item Bread 1 8 3.77", "tender 8 3.77", "coupon -1", "coupon 0.5", "paid 10 6.73", "end completed"}
        << "3.77 3.27 10 6.73" << SaleState::Closed;
    // In the first row, Bread after Milk makes (2.49 + 1) × 1.08 = 3.7692, recorded as 3.77. The
    // coupons give 3.27, and 10 paid returns 6.73. This row shows one ring-up alone leaves the
    // sale Open.
    QTest::newRow("nominal: the states of a sale")
        << QStringList{"enter 12"} << QStringList{"item Milk 2.49 8 2.69"} << "" << SaleState::Open;
    QTest::newRow("nominal: Done tenders")
        << QStringList{"enter 12", "done"} << QStringList{"item Milk 2.49 8 2.69", "tender 8 2.69"} << "" << SaleState::Tendered;
    QTest::newRow("nominal: Compute Change pays")
        << QStringList{"enter 12", "done", "paid 5"} << QStringList{"item Milk 2.49 8 2.69", "tender 8 2.69", "paid 5 2.31"} << "" << SaleState::Paid;
    // 10 paid against 3.77 gives 6.23. The later coupon moves the tender to 3.27, so the ended
    // sale shows no paid amount or change.
    QTest::newRow("fault: a coupon after Compute Change, the payment no longer stands")
        << QStringList{"enter 12", "enter 7", "done", "paid 10", "subtract 0.5", "new yes"}
        << QStringList{"item Milk 2.49 8 2.69", "item Bread 1 8 3.77", "tender 8 3.77", "paid 10 6.23", "coupon -0.5", "end completed"}
        << "3.77 3.27 - -" << SaleState::Closed;
    // After the coupon 2.69 - 0.5 = 2.19, and 5 paid then gives 2.81, which stands at the end.
    QTest::newRow("nominal: paid again after the coupon, it stands")
        << QStringList{"enter 12", "done", "paid 10", "subtract 0.5", "paid 5", "new yes"}
        << QStringList{"item Milk 2.49 8 2.69", "tender 8 2.69", "paid 10 7.31", "coupon -0.5", "paid 5 2.81", "end completed"}
        << "2.69 2.19 5 2.81" << SaleState::Closed;
    // The Bread ring-up writes a fresh tender step of 3.77, and the payment against 2.69 is
    // dropped.
    QTest::newRow("fault: a ring-up after Done sets the tender afresh, the payment no longer stands")
        << QStringList{"enter 12", "done", "paid 5", "enter 7", "new yes"}
        << QStringList{"item Milk 2.49 8 2.69", "tender 8 2.69", "paid 5 2.31", "item Bread 1 8 3.77", "tender 8 3.77", "end completed"}
        << "3.77 3.77 - -" << SaleState::Closed;
    // The first delete takes Bread, the line just entered, and returns to 2.69. After Done,
    // deleting Milk empties the sale, records 0 for both figures, and writes a fresh tender of 0.
    QTest::newRow("nominal: Delete Selected before and after Done")
        << QStringList{"enter 12", "enter 7", "delete", "done", "delete"}
        << QStringList{"item Milk 2.49 8 2.69", "item Bread 1 8 3.77", "delete Bread 1 8 2.69", "tender 8 2.69", "delete Milk 2.49 0 0", "tender 0 0"}
        << "" << SaleState::Tendered;
    // A second Done and a declined New write nothing, so the sale stays Tendered.
    QTest::newRow("edge: Done again, and a cancelled New, write nothing")
        << QStringList{"enter 12", "done", "subtract 1", "done", "new no"}
        << QStringList{"item Milk 2.49 8 2.69", "tender 8 2.69", "coupon -1"} << "" << SaleState::Tendered;
    // An empty sale is never recorded, even through Done, a payment, New and the program's end.
    QTest::newRow("edge: Done and New with nothing rung up record nothing")
        << QStringList{"done", "paid 5", "new yes", "end"} << QStringList{} << "" << SaleState::Closed;
    // A coupon on an empty sale makes it worth recording, so its tender of 0 is written first. 5
    // paid against 5 gives 0 change.
    QTest::newRow("edge: a coupon on nothing rung up brings the sale into the record")
        << QStringList{"done", "add 5", "paid 5", "new yes"}
        << QStringList{"tender 0 0", "coupon 5", "paid 5 0", "end completed"} << "0 5 5 0" << SaleState::Closed;
    // The program's end closes the open sale as unfinished; the second end finds nothing open and
    // writes nothing.
    QTest::newRow("nominal: the end of the program leaves the sale unfinished, once")
        << QStringList{"enter 12", "done", "end", "end"}
        << QStringList{"item Milk 2.49 8 2.69", "tender 8 2.69", "end unfinished"} << "2.69 2.69 - -" << SaleState::Closed;
    // New closes the first sale. The next Enter opens another, and the end leaves that one
    // unfinished.
    QTest::newRow("nominal: after New, the next ring-up begins the next sale")
        << QStringList{"enter 12", "new yes", "enter 7", "new no", "end"}
        << QStringList{"item Milk 2.49 8 2.69", "end completed", "item Bread 1 8 1.08", "end unfinished"} << "1.08 1.08 - -" << SaleState::Closed;
    // Jam carries code "0" with no stock, so neither Enter opens a sale; the sale stays Closed.
    QTest::newRow("edge: a code not found, a unit not in stock write nothing")
        << QStringList{"enter 99", "enter 0"} << QStringList{} << "" << SaleState::Closed;
    // clang-format on
}

void TestSale::eachStepReachesTheRecordAsItHappens() {
    QFETCH(QStringList, commands);
    QFETCH(QStringList, steps);
    QFETCH(QString, ended);
    QFETCH(SaleState, state);
    addItem("Milk", "2.49", "5", "12");
    addItem("Bread", "1.00", "5", "7");
    // Jam's stock of 0 serves the rows that try "enter 0".
    addItem("Jam", "3.00", "0", "0");

    run(commands);
    QCOMPARE(journal->steps, steps);
    QCOMPARE(sale->state(), state);
    QString figures;
    // Only the last ended sale is checked. text() gives plain amounts such as "3.77", without the
    // currency that display() adds.
    if (!journal->ended.empty()) {
        const EndedSale& last = journal->ended.back();
        auto text = [](std::optional<Money> amount) {
            return amount ? amount->text() : QStringLiteral("-");
        };
        figures =
            QStringList{last.total.text(), last.tender.text(), text(last.paid), text(last.change)}
                .join(u' ');
    }
    QCOMPARE(figures, ended);
    // Only the out-of-stock Jam raises a message in these scripts.
    QCOMPARE(port->messageTexts(),
             commands.contains("enter 0") ? QStringList{NoMore} : QStringList{});
}

// A step the record refuses: the person is told once in the sale, and the sale goes on; the
// next sale is told afresh.
void TestSale::aStepNotWrittenIsToldOncePerSale() {
    addItem("Milk", "2.49", "5", "12");
    // Makes the recording journal report a failure from step 2 on. The expected steps below still
    // list all five, and the sale goes on.
    journal->failFrom = 2;
    run({"enter 12", "enter 12", "done", "subtract 1", "new yes"});
    const QString told = QStringLiteral("This sale could not be written to the sales record: No "
                                        "space left on device. The sale itself goes on.");
    // Although more than one step fails, the person is told only once in this sale.
    QCOMPARE(port->messages,
             (QList<test::ScriptedInteraction::Message>{{told, MessageIcon::Exclamation}}));
    QCOMPARE(journal->steps, (QStringList{"item Milk 2.49 8 2.69", "item Milk 2.49 8 5.38",
                                          "tender 8 5.38", "coupon -1", "end completed"}));
    QCOMPARE(journal->ended.size(), 1u); // the sale went on to its end
    // The sale went on after the failure: two units left the stock of 5.
    QCOMPARE(quantityOf(0), "3");

    run({"enter 12", "end"});
    // The next sale gets its own single message.
    QCOMPARE(port->messageTexts(), (QStringList{told, told}));
    QCOMPARE(sale->state(), SaleState::Closed);
}

// A seller in euros with rounding on: prices and amounts typed with a comma, the tender due in
// cash rounded to 0.05 with the rounding beside it, the change counted from it, and the sale's
// rounding kept for the record.
void TestSale::cashIsRoundedInTheSellersMoney() {
    // Default settings apart from euros and cash rounding.
    Settings settings;
    settings.currency = QStringLiteral("EUR");
    settings.cashRounding = true;
    sale->setMoney(sellerMoney(settings, QLocale(QStringLiteral("de_DE"))));
    // With the seller's money set, even the empty total is written in the locale, with a comma and
    // a no-break space before €.
    QCOMPARE(sale->totalText(), QStringLiteral("0,00\u00a0€"));
    inventory->setTaxText(QStringLiteral("7"));
    addItem("Brezel", "1,49", "5", "12");
    QVERIFY(sale->enter("12"));
    QCOMPARE(sale->totalText(), QStringLiteral("1,59\u00a0€")); // 1.49 x 1.07 = 1.5943
    sale->done();
    // Cash is rounded to the nearest 0.05: 1.59 becomes 1.60, a rounding of +0.01.
    QCOMPARE(sale->tenderText(), QStringLiteral("1,60\u00a0€"));
    QCOMPARE(sale->roundingText(), QStringLiteral("Rounded +0,01\u00a0€"));
    port->expectPrompt("Subtract", "0,12");
    sale->subtractFromTotal(); // 1.47: 1.45 in cash
    QCOMPARE(sale->tenderText(), QStringLiteral("1,45\u00a0€"));
    // 1.45 - 1.47 = -0.02.
    QCOMPARE(sale->roundingText(), QStringLiteral("Rounded -0,02\u00a0€"));
    const auto change = sale->computeChange(QStringLiteral("2"));
    QVERIFY(change);
    // 2 - 1.45 = 0.55, counted out as one 0.50 and one 0.05.
    QCOMPARE(change->amountText(), QStringLiteral("0,55\u00a0€"));
    QCOMPARE(change->lines(), (QStringList{"1 × 0,50\u00a0€", "1 × 0,05\u00a0€"}));
    port->expectPrompt("Delete All?", "yes");
    sale->newSale();
    QCOMPARE(journal->ended.size(), 1u);
    // The record keeps the unrounded tender of 1.47 and the rounding beside it.
    QCOMPARE(journal->ended[0].tender, test::money("1.47"));
    QCOMPARE(journal->ended[0].rounding, test::money("-0.02"));
    // Clearing the sale clears the rounding text too.
    QCOMPARE(sale->roundingText(), QString());
}

// Card payments beside cash, in Swiss francs (cash always rounded to 0.05): a card is never
// rounded and gives no change; a split rounds and changes only its cash part; the choice before
// Done is refused with a beep, and a later coupon keeps the card's part.
void TestSale::cardAndSplitPayments() {
    Settings settings;
    settings.currency = QStringLiteral("CHF");
    sale->setMoney(sellerMoney(settings, QLocale(QStringLiteral("de_CH"))));
    // How de_CH writes francs differs between Qt's versions of the CLDR: the amounts are what
    // this test is about.
    const auto chf = [this](const char* amount) {
        // Formats through the sale's own money format, so the test does not depend on how a given
        // CLDR spells francs.
        return sale->money().format.display(test::money(amount));
    };
    inventory->setTaxText(QStringLiteral("0"));
    addItem("Zopf", "12.32", "5", "12");
    QVERIFY(sale->enter("12"));
    sale->payByCard(); // cards not taken (the setting is off): nothing, not even a beep
    QCOMPARE(port->beeps, 0);
    sale->setCardPayments(true);
    sale->payByCard(); // before Done: nothing to pay yet
    QCOMPARE(port->beeps, 1);
    QCOMPARE(sale->payment(), PaymentMethod::Cash);
    sale->done();
    // Francs in cash round to 0.05, so 12.32 shows as 12.30.
    QCOMPARE(sale->tenderText(), chf("12.30")); // cash: rounded

    sale->payByCard();
    QCOMPARE(sale->payment(), PaymentMethod::Card);
    QCOMPARE(sale->tenderText(), chf("12.32")); // a card is never rounded
    QCOMPARE(sale->roundingText(), QString());
    // A card payment gives no change, so computeChange returns nothing and shows a message.
    QVERIFY(!sale->computeChange(QStringLiteral("20")));
    QCOMPARE(port->messages.size(), 1); // no change to give

    port->expectPrompt("Card and Cash", "5");
    sale->paySplit(); // 5 by card, 7.32 in cash: 7.30
    QCOMPARE(sale->payment(), PaymentMethod::Split);
    // The display is 5 by card plus 7.30 in cash, 12.30 in all.
    QCOMPARE(sale->tenderText(), chf("12.30"));
    // Only the cash part was rounded, by 7.30 - 7.32 = -0.02.
    QCOMPARE(sale->roundingText(), QStringLiteral("Rounded ") + chf("-0.02"));
    const auto change = sale->computeChange(QStringLiteral("10"));
    QVERIFY(change);
    QCOMPARE(change->amount(), test::money("2.7")); // 10 - 7.30

    port->expectPrompt("Card and Cash", "13"); // more than the tender: refused, nothing changes
    sale->paySplit();
    QCOMPARE(port->messages.size(), 2);
    // The refused split keeps the card part of 5 it had.
    QCOMPARE(sale->cardPart(), test::money("5"));

    port->expectPrompt("Delete All?", "yes");
    sale->newSale();
    QCOMPARE(journal->ended.size(), 1u);
    const EndedSale& ended = journal->ended[0];
    QCOMPARE(ended.method, PaymentMethod::Split);
    QCOMPARE(ended.card, test::money("5"));
    // The record keeps the unrounded 12.32, with the cash rounding and the 10 paid beside it.
    QCOMPARE(ended.tender, test::money("12.32"));
    QCOMPARE(ended.rounding, test::money("-0.02"));
    QCOMPARE(*ended.paid, test::money("10"));
    QCOMPARE(sale->payment(), PaymentMethod::Cash); // the next sale starts in cash
}

// Runs the test without a GUI application. The moc include below is needed because TestSale is
// declared with Q_OBJECT in this .cpp file.
QTEST_GUILESS_MAIN(TestSale)
#include "tst_sale.moc"

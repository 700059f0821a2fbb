// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedInteraction.h"
#include "inventory/Inventory.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace tillwick;
using Field = InventoryField;

// Lets QTest data columns hold an InventoryRow.
Q_DECLARE_METATYPE(tillwick::InventoryRow)

namespace {

// The tests compare these message texts exactly.
const QString FillAll = QStringLiteral("You Must Fill in ALL Fields");
const QString InUse = QStringLiteral("Barcode Already In Use");
const QString SelectFirst =
    QStringLiteral("Select the item to change in the Item Name list first, then press Modify.");

// Texts in field order: name, price, quantity, barcode. Pie's "007" and Bread's "7" are different
// barcodes.
const InventoryRow Milk{"Milk", "2.49", "2", "12"};
const InventoryRow Bread{"Bread", "3", "5", "7"};
const InventoryRow Pie{"Pie", "8.5", "1", "007"};

} // namespace

class TestInventory : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with Milk, Bread and Pie at rows 0, 1 and 2 and nothing selected.
    void init() {
        port = std::make_unique<test::ScriptedInteraction>();
        inventory = std::make_unique<Inventory>(*port);
        inventory->table().append(std::vector{Milk, Bread, Pie});
    }
    // Every scripted prompt must have been used by the end of each test.
    void cleanup() { QVERIFY2(port->finished(), qPrintable(port->report())); }

    void startsEmptyWithTaxEight() {
        Inventory fresh(*port);
        QCOMPARE(fresh.table().size(), 0);
        QCOMPARE(fresh.selectedRow(), std::nullopt);
        QCOMPARE(fresh.taxText(), "8");
        QCOMPARE(fresh.editTexts(), InventoryRow{});
    }

    // The edit text of the barcode keeps its first 3 characters, so "12345" becomes "123", and the
    // signal fires once.
    void selectRowCopiesTextsAndCutsTheBarcode() {
        inventory->table().append(InventoryRow{"Jam", "4", "3", "12345"});
        QSignalSpy selected(inventory.get(), &Inventory::selectedRowChanged);
        inventory->selectRow(3);
        QCOMPARE(inventory->selectedRow(), 3);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(inventory->editTexts(), (InventoryRow{"Jam", "4", "3", "123"}));
        QCOMPARE(inventory->table().row(3).barcode(), "12345"); // the row keeps its own text
    }

    void addNewItem_data() {
        QTest::addColumn<InventoryRow>("typed");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("nominal: new barcode")                  << InventoryRow{"Tea", "1.5", "9", "13"}  << QString();
        // Codes are compared as text: "7" is Bread's code and so is taken, while "012" is free
        // even though Milk's code is "12".
        QTest::newRow("nominal: 7 and 007 differ")             << InventoryRow{"Tea", "1.5", "9", "7"}   << InUse;
        QTest::newRow("nominal: 12 and 012 differ")            << InventoryRow{"Tea", "1.5", "9", "012"} << QString();
        QTest::newRow("robustness: taken barcode")             << InventoryRow{"Tea", "1.5", "9", "12"}  << InUse;
        // Empty fields are checked before the barcode, so FillAll is shown rather than InUse.
        QTest::newRow("robustness: empty name, taken barcode") << InventoryRow{"", "1.5", "9", "12"}     << FillAll;
        QTest::newRow("robustness: empty price")               << InventoryRow{"Tea", "", "9", "13"}     << FillAll;
        QTest::newRow("robustness: empty quantity")            << InventoryRow{"Tea", "1.5", "", "13"}   << FillAll;
        QTest::newRow("robustness: empty barcode")             << InventoryRow{"Tea", "1.5", "9", ""}    << FillAll;
        // clang-format on
    }

    // On success the row goes to index 3 and the edit texts are cleared. On refusal there is one
    // message and the rows and edit texts stay as they were.
    void addNewItem() {
        QFETCH(InventoryRow, typed);
        QFETCH(QString, message);
        typeIntoEditor(typed);
        inventory->addNewItem();
        if (message.isEmpty()) {
            QCOMPARE(port->messages.size(), 0);
            QCOMPARE(inventory->table().size(), 4);
            QCOMPARE(inventory->table().row(3), typed);
            QCOMPARE(inventory->editTexts(), InventoryRow{});
        } else {
            QCOMPARE(port->messageTexts(), QStringList{message});
            QCOMPARE(inventory->table().rows(), (std::vector{Milk, Bread, Pie}));
            QCOMPARE(inventory->editTexts(), typed);
        }
        QCOMPARE(inventory->selectedRow(), std::nullopt); // neither scan moves the selection
    }

    void modify_data() {
        QTest::addColumn<int>("selected"); // -1: none
        QTest::addColumn<InventoryRow>("typed");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("nominal: keeps its own barcode")    << 0  << InventoryRow{"Oat milk", "2.99", "4", "12"} << QString();
        QTest::newRow("nominal: takes a free barcode")     << 0  << InventoryRow{"Milk", "2.49", "2", "99"}     << QString();
        QTest::newRow("robustness: another row's barcode") << 0  << InventoryRow{"Milk", "2.49", "2", "7"}      << InUse;
        // The empty price is reported, not the taken barcode.
        QTest::newRow("robustness: empty field first")     << 0  << InventoryRow{"Milk", "", "2", "7"}          << FillAll;
        QTest::newRow("robustness: nothing selected")      << -1 << InventoryRow{"Milk", "2.49", "2", "12"}     << SelectFirst;
        // clang-format on
    }

    // On success row 0 is replaced, the edit texts are cleared and the selection stays on row 0.
    void modify() {
        QFETCH(int, selected);
        QFETCH(InventoryRow, typed);
        QFETCH(QString, message);
        if (selected >= 0)
            inventory->selectRow(selected);
        typeIntoEditor(typed);
        inventory->modify();
        if (message.isEmpty()) {
            QCOMPARE(port->messages.size(), 0);
            QCOMPARE(inventory->table().rows(), (std::vector{typed, Bread, Pie}));
            QCOMPARE(inventory->editTexts(), InventoryRow{});
            QCOMPARE(inventory->selectedRow(), selected);
        } else {
            QCOMPARE(port->messageTexts(), QStringList{message});
            QCOMPARE(inventory->table().rows(), (std::vector{Milk, Bread, Pie}));
            QCOMPARE(inventory->editTexts(), typed);
        }
    }

    // With nothing selected nothing is removed. After a deletion the edit texts still hold Bread's
    // texts, copied when its row was selected.
    void deleteSelectedRemovesTheRowAndKeepsTheEditTexts() {
        inventory->deleteSelected(); // nothing selected: nothing happens
        QCOMPARE(inventory->table().size(), 3);

        inventory->selectRow(1);
        inventory->deleteSelected();
        QCOMPARE(inventory->table().rows(), (std::vector{Milk, Pie}));
        QCOMPARE(inventory->selectedRow(), std::nullopt);
        QCOMPARE(inventory->editTexts(), Bread);
    }

    void deleteAllNeedsExactlyYes_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cleared");
        // clang-format off
        QTest::newRow("nominal: yes")                 << "yes"  << true;
        QTest::newRow("robustness: Yes")              << "Yes"  << false;
        QTest::newRow("robustness: YES")              << "YES"  << false;
        QTest::newRow("robustness: yes with a blank") << "yes " << false;
        // An empty answer is what a cancelled prompt gives.
        QTest::newRow("robustness: cancelled")        << ""     << false;
        // clang-format on
    }

    // Row 0 is selected first so that a refusal can be seen to keep the selection; after a clear
    // the edit texts no longer hold Milk's texts.
    void deleteAllNeedsExactlyYes() {
        QFETCH(QString, answer);
        QFETCH(bool, cleared);
        inventory->selectRow(0);
        port->expectPrompt("Delete All?", answer);
        inventory->deleteAll();
        QVERIFY(port->promptTexts.value(0).startsWith(
            "To Continue with Deletion of Inventory type 'yes'"));
        if (cleared) {
            QCOMPARE(inventory->table().size(), 0);
            QCOMPARE(inventory->selectedRow(), std::nullopt);
            QCOMPARE(inventory->editTexts(),
                     (InventoryRow{"Pie", "8.5", "1", "007"})); // the last row's
        } else {
            QCOMPARE(inventory->table().rows(), (std::vector{Milk, Bread, Pie}));
            QCOMPARE(inventory->selectedRow(), 0);
        }
    }

    // With no rows to clear, the edit texts stay as typed.
    void clearInventoryOfNothingLeavesTheEditTexts() {
        Inventory empty(*port);
        empty.setEditText(Field::Name, "typed");
        empty.clearInventory();
        QCOMPARE(empty.editText(Field::Name), "typed");
    }

    // Only changes that happen are announced. Tea makes 4 rows, Rye keeps Bread's own barcode 7,
    // and deleting Milk leaves 3. The refused Jam gives only the InUse message, and the "no"
    // answer gives nothing at all.
    void commandsThatChangeTheInventorySayWhatTheyDid() {
        typeIntoEditor({"Tea", "1.5", "9", "13"});
        inventory->addNewItem();
        typeIntoEditor({"Jam", "4", "3", "12"}); // barcode taken: refused, nothing said
        inventory->addNewItem();
        inventory->selectRow(1);
        typeIntoEditor({"Rye", "3", "5", "7"});
        inventory->modify();
        inventory->selectRow(0);
        inventory->deleteSelected();
        inventory->deleteSelected(); // nothing selected: nothing done, nothing said
        port->expectPrompt("Delete All?", "no");
        inventory->deleteAll();
        port->expectPrompt("Delete All?", "yes");
        inventory->deleteAll();
        QCOMPARE(port->messageTexts(), QStringList{InUse});
        QCOMPARE(port->announcements, (QStringList{"Tea added, 4 items", "Rye changed",
                                                   "Milk deleted, 3 items", "Inventory cleared"}));
    }

    // A line of the inventory file cannot hold a line break or a NUL, so no edit text does, and
    // neither Add nor Modify can put one in a row, whichever way the text came.
    void editTextsKeepToOneLine_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("nominal: LF")                      << "Big\nCake"                       << "Big Cake";
        QTest::newRow("nominal: CR LF is one break")      << "Big\r\nCake"                     << "Big Cake";
        QTest::newRow("nominal: CR")                      << "Big\rCake"                       << "Big Cake";
        // LF then CR are two breaks, so two spaces.
        QTest::newRow("edge: LF CR is two breaks")        << "Big\n\rCake"                     << "Big  Cake";
        QTest::newRow("edge: a break at the end")         << "Cake\r\n"                        << "Cake ";
        QTest::newRow("edge: vertical tab and form feed") << "A\vB\fC"                         << "A B C";
        QTest::newRow("edge: Unicode line breaks")        << "A\u0085B\u2028C\u2029D"          << "A B C D";
        // The length is given so the NUL inside is kept in the QString; a NUL is removed, not
        // turned into a space.
        QTest::newRow("edge: NUL is removed")             << QString::fromUtf8("Big\0Cake", 8) << "BigCake";
        QTest::newRow("nominal: a tab stays")             << "A\tB"                            << "A\tB";
        // clang-format on
    }

    // The same text goes through the name field for Add and for Modify and through the tax text;
    // none of the changes gives a message.
    void editTextsKeepToOneLine() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        typeIntoEditor({typed, "1", "1", "13"});
        QCOMPARE(inventory->editText(Field::Name), kept);
        inventory->addNewItem();
        QCOMPARE(inventory->table().row(3).name(), kept);

        // Selecting row 0 loads Milk's texts, so only the name changes in the Modify.
        inventory->selectRow(0);
        inventory->setEditText(Field::Name, typed);
        inventory->modify();
        QCOMPARE(inventory->table().row(0).name(), kept);

        inventory->setTaxText(typed);
        QCOMPARE(inventory->taxText(), kept);
        QCOMPARE(port->messages.size(), 0);
    }

    // Without product barcodes a longer code is cut to the register's 3 digits, as always;
    // with them a product barcode is taken whole and checked: a wrong length or check digit is
    // refused with one message that names it, and the inventory and edit texts stay as they are.
    void addWithAndWithoutProductBarcodes_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("barcode"); // the row's barcode, or "" when refused
        QTest::addColumn<QString>("message"); // part of the message, if any
        // clang-format off
        QTest::newRow("off: an EAN-13 is cut to 3 digits")   << false << "4006381333931"  << "400"           << QString();
        QTest::newRow("off: 4 digits are cut to 3")          << false << "1234"           << "123"           << QString();
        QTest::newRow("on: an EAN-13 whole")                 << true  << "4006381333931"  << "4006381333931" << QString();
        QTest::newRow("on: an EAN-8")                        << true  << "96385074"       << "96385074"      << QString();
        QTest::newRow("on: a UPC-A")                         << true  << "036000291452"   << "036000291452"  << QString();
        QTest::newRow("on: the register's own code")         << true  << "13"             << "13"            << QString();
        // The 14 digits are cut to 13, and the 13 make a valid EAN-13.
        QTest::newRow("on: 14 digits are cut to 13")         << true  << "40063813339310" << "4006381333931" << QString();
        QTest::newRow("on: a wrong check digit")             << true  << "4006381333932"  << ""              << "should be 1, not 2";
        QTest::newRow("on: 5 digits")                        << true  << "12345"          << ""              << "12345 has 5 digits";
        // Pie already has 007.
        QTest::newRow("on: an own code in use")              << true  << "007"            << ""              << InUse;
        // clang-format on
    }
    void addWithAndWithoutProductBarcodes() {
        QFETCH(bool, on);
        QFETCH(QString, typed);
        QFETCH(QString, barcode);
        QFETCH(QString, message);
        inventory->setProductBarcodes(on);
        typeIntoEditor({"Cocoa", "4.20", "6", typed});
        // Kept from before the Add, since a refusal must leave the edit texts exactly so.
        const InventoryRow edited = inventory->editTexts();
        inventory->addNewItem();
        if (barcode.isEmpty()) {
            QCOMPARE(port->messages.size(), 1);
            QVERIFY2(port->messages.first().text.contains(message),
                     qPrintable(port->messages.first().text));
            QCOMPARE(inventory->table().rows(), (std::vector{Milk, Bread, Pie}));
            QCOMPARE(inventory->editTexts(), edited);
        } else {
            QCOMPARE(port->messages.size(), 0);
            QCOMPARE(inventory->table().size(), 4);
            QCOMPARE(inventory->table().row(3), (InventoryRow{"Cocoa", "4.20", "6", barcode}));
        }
    }

    // Modify refuses what Add refuses, and changes nothing; a right code replaces the row's.
    void modifyChecksAProductBarcode() {
        inventory->setProductBarcodes(true);
        inventory->selectRow(0);
        inventory->setEditText(Field::Barcode, "4006381333932");
        inventory->modify();
        QCOMPARE(port->messages.size(), 1);
        QVERIFY2(port->messages.first().text.contains("4006381333932"),
                 qPrintable(port->messages.first().text));
        QCOMPARE(inventory->table().rows(), (std::vector{Milk, Bread, Pie}));
        QCOMPARE(inventory->editText(Field::Barcode), "4006381333932");

        inventory->setEditText(Field::Barcode, "4006381333931");
        inventory->modify();
        QCOMPARE(port->messages.size(), 1);
        QCOMPARE(inventory->table().row(0).barcode(), "4006381333931");
    }

    // A row's own barcode shows whole while the setting is on; turning it off cuts the edit
    // text to the register's 3 digits again, the row keeping its own.
    void turningProductBarcodesOffCutsTheEditText() {
        inventory->table().append(InventoryRow{"Cocoa", "4.20", "6", "4006381333931"});
        inventory->setProductBarcodes(true);
        inventory->selectRow(3);
        QCOMPARE(inventory->editText(Field::Barcode), "4006381333931");
        QSignalSpy changed(inventory.get(), &Inventory::editTextChanged);
        QSignalSpy setting(inventory.get(), &Inventory::productBarcodesChanged);
        // The edit text is cut once and the setting signals once; setting false a second time
        // changes nothing and signals nothing.
        inventory->setProductBarcodes(false);
        QCOMPARE(inventory->editText(Field::Barcode), "400");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(setting.count(), 1);
        QCOMPARE(inventory->table().row(3).barcode(), "4006381333931");
        inventory->setProductBarcodes(false);
        QCOMPARE(setting.count(), 1);
    }

    // The table finds a row by its code through an index it keeps: after every kind of change,
    // rows with one code among them (a file edited by hand can hold such), it finds what a
    // search row by row finds, with and without a row to skip.
    void findBarcodeFollowsEveryChangeOfTheRows() {
        InventoryTable& table = inventory->table();
        const auto row = [](const char* code) { return InventoryRow{"Item", "1", "1", code}; };
        // For each code among "", "0", "x" and every row's barcode, and each row to skip (-1 for
        // none), the lowest matching index found row by row must equal findBarcode. It returns a
        // description of the first mismatch, or an empty string when all agree.
        const auto agreesWithASearch = [&table](const char* step) {
            QStringList codes{"", "0", "x"};
            for (const InventoryRow& r : table.rows())
                codes.append(r.barcode());
            for (const QString& code : codes) {
                for (int except = -1; except < table.size(); ++except) {
                    std::optional<int> searched;
                    for (int i = 0; i < table.size() && !searched; ++i)
                        if (i != except && table.row(i).barcode() == code)
                            searched = i;
                    const auto skipped = except < 0 ? std::nullopt : std::optional(except);
                    if (table.findBarcode(code, skipped) != searched)
                        return QStringLiteral("%1: code \"%2\" skipping %3")
                            .arg(step, code)
                            .arg(except);
                }
            }
            return QString();
        };
        // Milk 12, Bread 7, Pie 007 from init().
        table.append(std::vector{row("7"), row("40"), row("7")});
        QCOMPARE(agreesWithASearch("appended, 7 three times"), QString());
        // The rows become 12, 007, 7, 40, 7; every row after the removed one moves down by one.
        table.remove(1); // the first 7
        QCOMPARE(agreesWithASearch("the first 7 removed"), QString());
        table.remove(0);
        QCOMPARE(agreesWithASearch("a row before them removed"), QString());
        table.replace(2, row("12")); // the first of the two 7s gets another code
        QCOMPARE(agreesWithASearch("replaced"), QString());
        table.replace(3, row("40")); // the other 7 becomes a second 40
        QCOMPARE(agreesWithASearch("replaced by a code in use"), QString());
        table.append(row("4006381333931"));
        // The code added last must no longer be found once its row is gone.
        table.remove(table.size() - 1);
        QCOMPARE(agreesWithASearch("the last row added and removed"), QString());
        // Every row is replaced at once, two of them with the same code 5.
        table.replaceAll({row("5"), row("5"), row("6")});
        QCOMPARE(agreesWithASearch("all replaced"), QString());
        table.clear();
        QCOMPARE(agreesWithASearch("cleared"), QString());
        // A row added after the clear must be found at index 0.
        table.append(row("5"));
        QCOMPARE(agreesWithASearch("one row after the clear"), QString());
    }

private:
    // Each field is set through setEditText in InventoryFields order, so typed rows are cleaned as
    // typing would be.
    void typeIntoEditor(const InventoryRow& row) {
        for (const FieldDescription& f : InventoryFields)
            inventory->setEditText(f.field, row.text(f.field));
    }

    std::unique_ptr<test::ScriptedInteraction> port;
    std::unique_ptr<Inventory> inventory;
};

QTEST_APPLESS_MAIN(TestInventory)
#include "tst_inventory.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SaverInventories.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "inventory/profile/ProfileFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tillwick;
using test::ScriptedInteraction;
using Rows = QList<InventoryRow>;

// Registers InventoryRow with Qt's meta-type system, so that Rows, a QList of it, can be a QTest
// data column in loads_data and QFETCH can read it back.
Q_DECLARE_METATYPE(tillwick::InventoryRow)

namespace {

// The exact text of the message that loads() expects once for each empty value it meets. The
// expected list is this text repeated `messages` times.
const QString ApiError = QStringLiteral("An error has occurred while calling the API function");
// The load command must show this prompt word for word. browseShowsTheListAndAsksAgain compares
// it, so a change to the command's wording must be made here too.
const QString LoadPrompt = QStringLiteral(
    "Enter the name of the inventory file you would like to load, if you don't remember the name "
    "type 'browse' to view a list of the files. BE VERY CAREFULL THAT THE FILES EXISTS OR THE "
    "PROGRAM WILL CRASH!.");
// Compared word for word with the one prompt a save shows.
const QString SavePrompt = QStringLiteral("Enter the name of the file and extension you would like "
                                          "to save to. (Ex. inven.dat , bakesale.inv)");
// Long enough that the path of a file in a temporary folder runs past 49 characters.
const QString LongName = QStringLiteral("a-rather-long-name-for-an-inventory-file.inv");
// Stands for the file's path, cut to 49 characters, in expected values.
const QString PathText = QStringLiteral("<path>");

// Three rows, each in name, price, quantity, barcode order. After a save the last of them, index
// 2, is selected, which several tests check.
const Rows Bakery = {{"Apple pie", "2.50", "10", "101"},
                     {"Brownie", "1.25", "24", "102"},
                     {"Cookie", "0.75", "36", "103"}};

// Builds the exact bytes a save should write: CRLF line ends, the ListCount and Tax sections, then
// one [ItemN] section per row with the keys in a fixed order. For example, one row
// {"Bun","1","2","3"} with tax "8" gives
// "[ListCount]\r\nListCount=1\r\n[Tax]\r\nTax=8\r\n[Item0]\r\nItemName=Bun\r\nItemPrice=1\r\nItemQuantity=2\r\nItemBarcode=3\r\n".
// Tests also edit its output with replace to make damaged files.
QByteArray fileOf(const Rows& rows, const QString& tax) {
    QByteArray bytes = "[ListCount]\r\nListCount=" + QByteArray::number(rows.size()) +
                       "\r\n[Tax]\r\nTax=" + tax.toUtf8() + "\r\n";
    // Sections are numbered from 0, so row k goes under [Itemk], and a count of n covers [Item0]
    // to [Item(n-1)].
    for (int k = 0; k < rows.size(); ++k) {
        const InventoryRow& r = rows[k];
        bytes += "[Item" + QByteArray::number(k) + "]\r\nItemName=" + r.name().toUtf8() +
                 "\r\nItemPrice=" + r.price().toUtf8() +
                 "\r\nItemQuantity=" + r.quantity().toUtf8() +
                 "\r\nItemBarcode=" + r.barcode().toUtf8() + "\r\n";
    }
    return bytes;
}

// The real file system, but flushing a file to disk fails.
class FailingFlush : public files::FileSystem {
public:
    // Sets errno to EIO before failing, so the save's message can be compared with
    // qt_error_string(EIO). Calls this class does not override go to files::FileSystem.
    int syncFile(int) override {
        errno = EIO;
        return -1;
    }
};

} // namespace

// init gives each slot a fresh temporary folder, scripted interaction, inventory and
// InventoryFile. cleanup fails the slot if a scripted answer was left unused. Many slots record
// state() before a command and compare it afterwards, to show that a refused command changed
// nothing.
class TestInventoryFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesEveryValueInOrderEndingOnTheLastRow();
    void savesAnEmptyInventory();
    void savesEachRowsOwnBarcode();
    void keepsThePointWhateverTheSellerTypes();
    void randomInventoriesComeBackTrimmed();
    // Each _data slot fills a QTest table; QtTest then runs the paired slot once per row, between
    // init and cleanup.
    void loads_data();
    void loads();
    void refusesAFileBeforeTouchingAnything_data();
    void refusesAFileBeforeTouchingAnything();
    void loadsUpToTheLimits();
    void runningOutOfMemoryLoadsNothing_data();
    void runningOutOfMemoryLoadsNothing();
    void browseShowsTheListAndAsksAgain();
    void emptyAnswersChangeNothing();
    void refusesNamesOutsideTheFolder_data();
    void refusesNamesOutsideTheFolder();
    void saveOverAFileKeepsWhatItDoesNotWrite();
    void valueThatCannotBeWrittenIsLeftOutWithOneMessage();
    void failedSaveSaysSoOnceAndChangesNothingOnDisk_data();
    void failedSaveSaysSoOnceAndChangesNothingOnDisk();
    void fileOfAnotherUserIsNotReplaced();
    void killedSaveLeavesTheOldOrTheNewFile();

private:
    // Appends after whatever the table holds. Tests that fill again in a loop clear the table
    // first.
    void fill(const Rows& rows, const QString& tax = QStringLiteral("8"));
    // The answer is queued before the command runs, because the command asks for the name during
    // the call.
    void save(const QString& name);
    void load(const QString& name);
    // Copies the table's rows into a Rows list so QCOMPARE can compare them and print both sides.
    Rows rows() const;
    QString path(const QString& name) const { return dir_->filePath(name); }
    QByteArray contents(const QString& name) const;
    void put(const QString& name, const QByteArray& bytes) const;
    // Hidden entries are listed too, so a temporary file left by a save is counted. "." and ".."
    // are left out, so an empty folder gives an empty list.
    QStringList folderEntries() const {
        return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Inventory, selection, edit texts and tax, to see that a command left them alone.
    QString state() const;

    // cleanup resets these in reverse order: file_ first, then the inventory and port it was built
    // on, and the folder last.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ScriptedInteraction> port_;
    std::unique_ptr<Inventory> inventory_;
    std::unique_ptr<InventoryFile> file_;
};

// The port, then the inventory built on it, then the file command built on both and working in the
// temporary folder. Each later object needs the earlier ones.
void TestInventoryFile::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    port_ = std::make_unique<ScriptedInteraction>();
    inventory_ = std::make_unique<Inventory>(*port_);
    file_ = std::make_unique<InventoryFile>(*inventory_, *port_, dir_->path());
}

void TestInventoryFile::cleanup() {
    // Checked before anything is reset, so report() can still explain which scripted prompt went
    // unused. A failure returns early, and the next init replaces every member anyway.
    QVERIFY2(port_->finished(), qPrintable(port_->report()));
    file_.reset();
    inventory_.reset();
    port_.reset();
    dir_.reset();
}

void TestInventoryFile::fill(const Rows& rows, const QString& tax) {
    // Rows go into the table directly, not through the editor, so values the editor would refuse
    // can be set up.
    for (const InventoryRow& row : rows)
        inventory_->table().append(row);
    inventory_->setTaxText(tax);
}

void TestInventoryFile::save(const QString& name) {
    // Queued under the title "Save Inventory"; the scripted interaction hands the name back when
    // cmdSave asks.
    port_->expectPrompt(QStringLiteral("Save Inventory"), name);
    file_->cmdSave();
}

void TestInventoryFile::load(const QString& name) {
    port_->expectPrompt(QStringLiteral("Load Inventory"), name);
    file_->cmdLoad();
}

Rows TestInventoryFile::rows() const {
    // The iterator range turns whatever container the table uses into a Rows list.
    const auto& all = inventory_->table().rows();
    return Rows(all.begin(), all.end());
}

QByteArray TestInventoryFile::contents(const QString& name) const {
    return test::contents(path(name));
}

void TestInventoryFile::put(const QString& name, const QByteArray& bytes) const {
    test::put(path(name), bytes);
}

// One line per row with its fields joined by '|', then "selected N" (-1 when no row is selected),
// the edit texts joined the same way, and "tax " plus the tax text. Any change to rows, selection,
// edit texts or tax therefore changes the string.
QString TestInventoryFile::state() const {
    QStringList parts;
    auto joined = [](const InventoryRow& r) {
        return QStringList(r.texts.begin(), r.texts.end()).join(u'|');
    };
    for (const InventoryRow& r : inventory_->table().rows())
        parts << joined(r);
    parts << QStringLiteral("selected %1").arg(inventory_->selectedRow().value_or(-1))
          << joined(inventory_->editTexts()) << QStringLiteral("tax ") + inventory_->taxText();
    return parts.join(u'\n');
}

// A save writes exactly what fileOf gives, asks once, shows no message, selects the last row with
// its texts in the edit fields, leaves no other file and announces the count.
void TestInventoryFile::savesEveryValueInOrderEndingOnTheLastRow() {
    fill(Bakery);
    QSignalSpy selections(inventory_.get(), &Inventory::selectedRowChanged);
    save(QStringLiteral("inven.dat"));

    QCOMPARE(contents(QStringLiteral("inven.dat")), fileOf(Bakery, QStringLiteral("8")));
    QCOMPARE(port_->promptTexts, QStringList{SavePrompt});
    QCOMPARE(port_->messages.size(), 0);
    // The last selectedRowChanged signal carries 2, the index of Bakery's last row.
    QCOMPARE(selections.last().at(0).toInt(), 2);
    QCOMPARE(inventory_->selectedRow(), std::optional<int>(2));
    QCOMPARE(inventory_->editTexts(), Bakery[2]);
    // Only the saved file is in the folder: a completed save leaves no temporary behind.
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("inven.dat")});
    QCOMPARE(port_->announcements, QStringList{QStringLiteral("Saved 3 items to inven.dat")});

    // Loaded into a program that has just started: the same rows, the tax, no selection.
    ScriptedInteraction port;
    // A second inventory and file command on the same folder stand for a program just started. Its
    // tax is set to "0" first, so the load is seen to replace it with "8".
    Inventory fresh(port);
    InventoryFile file(fresh, port, dir_->path());
    fresh.setTaxText(QStringLiteral("0"));
    port.expectPrompt(QStringLiteral("Load Inventory"), QStringLiteral("inven.dat"));
    file.cmdLoad();
    QVERIFY2(port.finished(), qPrintable(port.report()));
    QCOMPARE(port.messages.size(), 0);
    QCOMPARE(Rows(fresh.table().rows().begin(), fresh.table().rows().end()), Bakery);
    QCOMPARE(fresh.taxText(), QStringLiteral("8"));
    // A load leaves no row selected, unlike a save.
    QCOMPARE(fresh.selectedRow(), std::nullopt);
    QCOMPARE(port.announcements, QStringList{QStringLiteral("Loaded 3 items from inven.dat")});
}

// With no rows, only the two head sections are written. There is no last row to select, so the
// typed edit texts and everything else stay as they were.
void TestInventoryFile::savesAnEmptyInventory() {
    inventory_->setTaxText(QStringLiteral("7.25"));
    inventory_->setEditText(InventoryField::Name, QStringLiteral("typed"));
    inventory_->setEditText(InventoryField::Barcode, QStringLiteral("9"));
    const QString before = state();
    save(QStringLiteral("empty.inv"));
    QCOMPARE(contents(QStringLiteral("empty.inv")),
             QByteArray("[ListCount]\r\nListCount=0\r\n[Tax]\r\nTax=7.25\r\n"));
    QCOMPARE(state(), before);
}

// Only a file edited by hand can give a row a barcode longer than the edit text holds; a save
// must not cut it down to the edit text's three characters.
void TestInventoryFile::savesEachRowsOwnBarcode() {
    fill({{"Pretzel", "1", "5", "12345"}});
    save(QStringLiteral("long.inv"));
    QVERIFY(contents(QStringLiteral("long.inv")).contains("ItemBarcode=12345\r\n"));
    // After the save selects the row, its barcode edit text shows only "123", the first three
    // characters of "12345", while the file keeps all five.
    QCOMPARE(inventory_->editText(InventoryField::Barcode), QStringLiteral("123"));

    // The table is cleared before loading, so the long barcode can only have come from the file.
    inventory_->table().clear();
    load(QStringLiteral("long.inv"));
    QCOMPARE(rows(), (Rows{{"Pretzel", "1", "5", "12345"}}));
}

// A seller who types the decimal comma: the file keeps the point, so it reads the same on every
// machine, and a load gives the comma back.
void TestInventoryFile::keepsThePointWhateverTheSellerTypes() {
    // With a comma as separator, a save writes decimal values with a point and a load turns the
    // point back into a comma. "7,5" becomes "Tax=7.5", and "2.5", typed with a point, is written
    // unchanged and comes back as "2,5".
    file_->setDecimalSeparator(u',');
    fill({{"Brezel", "1,49", "5", "12"}, {"Kaffee", "2.5", "9", "13"}, {"Wasser", "1", "3", "14"}},
         QStringLiteral("7,5"));
    save(QStringLiteral("komma.inv"));
    const QByteArray text = contents(QStringLiteral("komma.inv"));
    QVERIFY(text.contains("Tax=7.5\r\n"));
    QVERIFY(text.contains("ItemPrice=1.49\r\n"));
    QVERIFY(text.contains("ItemPrice=2.5\r\n"));
    // None of these names holds a comma, so any comma in the file would be a separator that was
    // written unchanged.
    QVERIFY(!text.contains(','));

    inventory_->table().clear();
    load(QStringLiteral("komma.inv"));
    QCOMPARE(rows(), (Rows{{"Brezel", "1,49", "5", "12"},
                           {"Kaffee", "2,5", "9", "13"},
                           {"Wasser", "1", "3", "14"}}));
    QCOMPARE(inventory_->taxText(), QStringLiteral("7,5"));
}

void TestInventoryFile::randomInventoriesComeBackTrimmed() {
    // A fixed seed makes every round the same on each run, so a failing round fails again in the
    // same way.
    QRandomGenerator random(2024);
    // Pieces that mean something in the file: '=', the comment starts ';' and '#', brackets,
    // quotes, and text shaped like a key or a section header. Also space and tab, ASCII letters
    // and digits, and several non-ASCII characters. Names built from them are the ones a reader
    // could misparse.
    const QString pieces[] = {"=",
                              ";",
                              "[",
                              "]",
                              "#",
                              "\"",
                              "'",
                              " ",
                              "\t",
                              "a",
                              "Z",
                              "7",
                              QString::fromUtf8("\xc3\xa9"),
                              QString::fromUtf8("\xe2\x82\xac"),
                              QString::fromUtf8("\xd0\xb6"),
                              QString::fromUtf8("\xe4\xb8\xad"),
                              QString::fromUtf8("\xf0\x9f\x98\x80"),
                              "ItemName=x",
                              "[Item0]"};
    // Adds whole pieces until the string has at least 1 + bounded(longest) UTF-16 units, so it can
    // run past that length by most of one piece. A name of blanks only gets an 'x', because an
    // empty value after trimming would raise a message on load.
    auto text = [&](int longest) {
        QString t;
        const int length = 1 + random.bounded(longest);
        while (t.size() < length)
            t += pieces[random.bounded(int(std::size(pieces)))];
        if (t.trimmed().isEmpty())
            t += u'x';
        return t;
    };
    // 1 to `longest` random decimal digits, leading zeros allowed, so values such as "0042" test
    // that a load keeps them as text.
    auto digits = [&](int longest) {
        QString t;
        const int length = 1 + random.bounded(longest);
        while (t.size() < length)
            t += QChar(u'0' + random.bounded(10));
        return t;
    };
    // Strips only spaces and tabs from both ends, which is what the expected rows assume a load
    // drops. QString::trimmed would also strip other whitespace.
    auto trimmed = [](const QString& t) {
        qsizetype b = 0, e = t.size();
        while (b < e && (t[b] == u' ' || t[b] == u'\t'))
            ++b;
        while (e > b && (t[e - 1] == u' ' || t[e - 1] == u'\t'))
            --e;
        return t.mid(b, e - b);
    };

    // Round 0 has bounded(1) = 0 rows, an empty inventory. Rounds 1 to 10 have 0 to 39 rows, and
    // round 11 has 2500.
    for (int round = 0; round < 12; ++round) {
        Rows saved;
        Rows expected;
        // The last round is large, and is loaded again over itself: a large inventory that is
        // replaced is freed while the new one shows.
        const int count = round == 11 ? 2500 : random.bounded(round == 0 ? 1 : 40);
        for (int k = 0; k < count; ++k) {
            // The first row may have a name of 200 or more units, later rows about 30. A price
            // looks like "0042.07": four digits, a point, two digits.
            const InventoryRow row{text(k == 0 ? 200 : 30), digits(4) + "." + digits(2), digits(5),
                                   digits(4)};
            // `whole` is built on each pass, but only row 1 uses it. Its name is cut to at most
            // 200 units with left(200).
            const InventoryRow whole{text(200).left(200), row.price(), row.quantity(),
                                     row.barcode()};
            saved << (k == 1 ? whole : row);
            // Only the name can hold blanks, so only the name is trimmed in the expected row.
            expected << InventoryRow{trimmed(saved.last().name()), row.price(), row.quantity(),
                                     row.barcode()};
        }
        inventory_->table().clear();
        // Odd rounds use the tax " 7.5 " with blanks around it, which must come back as "7.5".
        fill(saved, round % 2 ? QStringLiteral(" 7.5 ") : QStringLiteral("8"));
        save(QStringLiteral("round.inv"));
        inventory_->table().clear();
        load(QStringLiteral("round.inv"));
        QCOMPARE(port_->messages.size(), 0);
        QCOMPARE(rows(), expected);
        QCOMPARE(inventory_->taxText(), round % 2 ? QStringLiteral("7.5") : QStringLiteral("8"));
        // Only round 11 loads the same file a second time, over its own 2500 rows, and must give
        // the same rows again.
        if (count > 1000) {
            load(QStringLiteral("round.inv"));
            QCOMPARE(rows(), expected);
        }
    }
}

// A file, and what loading it gives: rows, tax, and how many messages were shown.
void TestInventoryFile::loads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("expected");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<int>("messages");

    // Shows that section and key names match in any case, ';' and '#' lines and blank lines are
    // skipped, LF line ends are read, and values keep their text: "1.00" and "007" stay as
    // written.
    const QByteArray byHand =
        "; stock of the bake sale\n\n[listcount]\nLISTCOUNT = 2\n\n[TAX]\ntax=6.5\n"
        "# first item\n[item0]\nitemname=Lemon bar\nITEMPRICE=1.00\n"
        "ItemQuantity=12\nitembarcode=7\n[Item1]\nItemName=Scone\nItemPrice=2\n"
        "ItemQuantity=5\nItemBarcode=007\n";
    const Rows byHandRows = {{"Lemon bar", "1.00", "12", "7"}, {"Scone", "2", "5", "007"}};
    const Rows sixty = {
        {"A sixty-character item name that must not lose its end, 0123", "1", "1", "1"}};
    // Spaces and tabs around every value, the count " 1 " included, must be dropped.
    const QByteArray blanks = "[ListCount]\r\nListCount= 1 \r\n[Tax]\r\nTax=\t8 \r\n[Item0]\r\n"
                              "ItemName=  Tea cake \t\r\nItemPrice= 3\r\nItemQuantity=4 \r\n"
                              "ItemBarcode= 5 \r\n";
    const InventoryRow bun{"Bun", "1", "2", "3"};
    const InventoryRow roll{"Roll", "4", "5", "6"};
    // Removes Roll's quantity line, the only "ItemQuantity=5", so that one value reads as the
    // path.
    const QByteArray noQuantity = fileOf({bun, roll}, "8").replace("ItemQuantity=5\r\n", "");
    // The count claims 2 rows, but only [Item0] exists, so all four values of the second row read
    // as the path.
    const QByteArray noItem1 = fileOf({bun}, "8").replace("ListCount=1", "ListCount=2");
    // No Tax section at all, and no rows.
    const QByteArray noTax = "[ListCount]\r\nListCount=0\r\n";
    // A price of blanks only is empty once trimmed. The expected row shows the name "Bun" carried
    // into the price.
    const QByteArray emptyPrice = fileOf({bun}, "8").replace("ItemPrice=1", "ItemPrice=  ");
    // Three sections, but a count of 1: only [Item0] is read.
    const QByteArray countOne = fileOf(Bakery, "8").replace("ListCount=3", "ListCount=1");
    const QByteArray countZero = fileOf(Bakery, "5").replace("ListCount=3", "ListCount=0");
    // The name holds single bytes above 0x7F that are not valid UTF-8. The expected row `cafe` is
    // the text the load should give for them.
    const QByteArray cp1252 = "[ListCount]\r\nListCount=1\r\n[Tax]\r\nTax=8\r\n[Item0]\r\n"
                              "ItemName=Caf\xe9 cr\xe8me \x80\r\nItemPrice=1\r\nItemQuantity=1\r\n"
                              "ItemBarcode=1\r\n";
    const InventoryRow cafe{QString::fromUtf8("Caf\xc3\xa9 cr\xc3\xa8me \xe2\x82\xac"), "1", "1",
                            "1"};
    // A row whose every value is the path marker, replaced in loads() by the real cut path.
    const InventoryRow paths{PathText, PathText, PathText, PathText};
    // clang-format off
    QTest::newRow("nominal: a file edited by hand: comments, blank lines, other case, LF") << byHand             << byHandRows                              << "6.5"    << 0;
    QTest::newRow("edge: a 60-character name loads whole")               << fileOf(sixty, "8") << sixty                                   << "8"      << 0;
    QTest::newRow("edge: blanks around values are dropped")              << blanks             << Rows{{"Tea cake", "3", "4", "5"}}       << "8"      << 0;
    QTest::newRow("edge: a missing key reads as the file's path, cut to 49 characters") << noQuantity         << Rows{bun, {"Roll", "4", PathText, "6"}} << "8"      << 0;
    QTest::newRow("edge: a missing item section gives a row of paths")   << noItem1            << Rows{bun, paths}                        << "8"      << 0;
    QTest::newRow("edge: a missing tax reads as the file's path")        << noTax              << Rows{}                                  << PathText << 0;
    // With an empty Tax value, the tax box shows "3", the ListCount value read just before it.
    // This matches the empty price that repeats "Bun".
    QTest::newRow("edge: an empty tax says so once and leaves the count in the tax box") << fileOf(Bakery, "") << Bakery                                  << "3"      << 1;
    QTest::newRow("edge: an empty value says so and repeats the value read before it") << emptyPrice         << Rows{{"Bun", "Bun", "2", "3"}}          << "8"      << 1;
    QTest::newRow("edge: sections past the count are not read")          << countOne           << Bakery.mid(0, 1)                        << "8"      << 0;
    QTest::newRow("edge: a count of zero loads the tax only")            << countZero          << Rows{}                                  << "5"      << 0;
    QTest::newRow("edge: a file from an older program, in Windows-1252") << cp1252             << Rows{cafe}                              << "8"      << 0;
    // clang-format on
}

void TestInventoryFile::loads() {
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, expected);
    QFETCH(QString, tax);
    QFETCH(int, messages);

    // A missing value reads as the file's full path cut to 49 characters. LongName makes the path
    // longer than that, so the cut can be seen: a path of 70 characters gives its first 49.
    const QString pathText = path(LongName).left(49);
    QVERIFY(path(LongName).size() > 49);
    // The marker is replaced in every expected value and in the tax.
    for (InventoryRow& row : expected)
        for (QString& text : row.texts)
            text.replace(PathText, pathText);
    tax.replace(PathText, pathText);

    // Loading replaces what was there; clearing it leaves its last row in the edit texts.
    fill({{"Old", "9", "9", "99"}, {"Older", "8", "8", "88"}}, "1");
    // A selection made before the load shows that the load clears it.
    inventory_->selectRow(0);
    put(LongName, bytes);
    load(LongName);

    QCOMPARE(rows(), expected);
    QCOMPARE(inventory_->taxText(), tax);
    // QStringList(n, text) repeats the text n times, so a row with 0 messages expects an empty
    // list.
    QCOMPARE(port_->messageTexts(), QStringList(messages, ApiError));
    for (const auto& message : port_->messages)
        QCOMPARE(message.icon, MessageIcon::Exclamation);
    QCOMPARE(inventory_->selectedRow(), std::nullopt);
    // None of the loaded rows reaches the edit texts.
    QCOMPARE(inventory_->editTexts(), (InventoryRow{"Older", "8", "8", "88"}));
}

void TestInventoryFile::refusesAFileBeforeTouchingAnything_data() {
    // "<sparse>" makes a file one byte over ProfileFile::MaxFileBytes. `why` is a piece of text
    // the one message must contain.
    QTest::addColumn<QByteArray>("bytes"); // empty: no file; "<folder>": a folder of that name
    QTest::addColumn<QString>("why");

    const char* notWhole = "is not a whole number of zero or more";
    const char* tooLarge = "larger than the file can hold";
    // clang-format off
    QTest::newRow("robustness: no such file")                         << QByteArray()                                     << "was not found in";
    QTest::newRow("robustness: a folder of that name")                << QByteArray("<folder>")                           << "could not be read";
    QTest::newRow("robustness: no ListCount")                         << QByteArray("[Tax]\r\nTax=8\r\n")                 << "has no item count (ListCount)";
    QTest::newRow("robustness: ListCount is a word")                  << QByteArray("[ListCount]\r\nListCount=three\r\n") << notWhole;
    QTest::newRow("robustness: ListCount is negative")                << QByteArray("[ListCount]\r\nListCount=-1\r\n")    << notWhole;
    QTest::newRow("robustness: ListCount is a fraction")              << QByteArray("[ListCount]\r\nListCount=1.5\r\n")   << notWhole;
    QTest::newRow("robustness: ListCount is empty")                   << QByteArray("[ListCount]\r\nListCount=\r\n")      << notWhole;
    // A count too large for any integer is reported as too large for the file, not as a badly
    // formed number.
    QTest::newRow("robustness: ListCount beyond any number")          << QByteArray("[ListCount]\r\nListCount=99999999999999999999999\r\n") << tooLarge;
    // A count of 1000 in a file of four lines.
    QTest::newRow("robustness: ListCount beyond what the file holds") << QByteArray("[ListCount]\r\nListCount=1000\r\n[Tax]\r\nTax=8\r\n") << tooLarge;
    // One line per claimed row, so this count is not refused as larger than the file; the row
    // limit is the check that refuses it.
    QTest::newRow("robustness: more rows than a load takes, each with a line of its own") << "[ListCount]\nListCount=1000001\n" + QByteArray(1000001, '\n') << "is 1000001, and at most 1,000,000 rows can be loaded";
    // "[ListCount]\n" and "ListCount=1\n" give 2 newlines. Adding 3,999,999 gives 4,000,001
    // newlines, and the unterminated "last" makes 4,000,002 lines, over the limit.
    QTest::newRow("robustness: more lines than a file may have")      << "[ListCount]\nListCount=1\n" + QByteArray(4000000 - 1, '\n') + "last" << "could not be read: it has more than 4,000,000 lines";
    QTest::newRow("robustness: larger than a file may be")            << QByteArray("<sparse>")                           << "could not be read: it is too large: more than 64 MiB";
    // clang-format on
}

// Whatever is wrong with the file, the load shows exactly one Exclamation message that quotes the
// name and gives the reason. It leaves rows, selection, typed price and tax alone, and announces
// nothing.
void TestInventoryFile::refusesAFileBeforeTouchingAnything() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);

    const QString name = QStringLiteral("stock.inv");
    if (bytes == "<folder>") {
        QVERIFY(QDir(dir_->path()).mkdir(name));
    } else if (bytes == "<sparse>") {
        put(name, fileOf(Bakery, "8"));
        // QFile::resize grows the small Bakery file to one byte over the size limit.
        QVERIFY(QFile::resize(path(name), profile::ProfileFile::MaxFileBytes + 1));
    } else if (!bytes.isEmpty()) {
        put(name, bytes);
    }
    fill(Bakery, QStringLiteral("7"));
    inventory_->selectRow(0);
    inventory_->setEditText(InventoryField::Price, QStringLiteral("4.4"));
    const QString before = state();

    load(name);
    QCOMPARE(port_->messages.size(), 1);
    const QString text = port_->messages[0].text;
    QVERIFY2(text.contains(QStringLiteral("\"stock.inv\"")) && text.contains(why),
             qPrintable(text));
    QCOMPARE(port_->messages[0].icon, MessageIcon::Exclamation);
    QCOMPARE(state(), before);
    QCOMPARE(port_->announcements, QStringList()); // the message says it all
}

// A file of 64 MiB, 4,000,000 lines and 1,000,000 rows (most of them missing from it, so paths)
// is at all three limits and loads.
void TestInventoryFile::loadsUpToTheLimits() {
    // The Bakery file with a count of 1,000,000. Its rows past index 2 have no sections and so
    // load as paths.
    const QByteArray head = fileOf(Bakery, "8").replace("ListCount=3", "ListCount=1000000");
    const qsizetype lines = head.count('\n');
    // Padding brings the total to 3,999,999 newlines, so the final ';' line is the 4,000,000th and
    // is read as a comment.
    QByteArray bytes = head + QByteArray(4000000 - lines - 1, '\n') + ';';
    // The 'x' bytes continue that comment line until the file is exactly MaxFileBytes long.
    bytes += QByteArray(profile::ProfileFile::MaxFileBytes - bytes.size(), 'x');
    put(QStringLiteral("full.inv"), bytes);
    // Frees tens of MiB before the load, which needs memory of its own.
    bytes = {};

    load(QStringLiteral("full.inv"));
    QCOMPARE(port_->messageTexts(), QStringList());
    QCOMPARE(inventory_->table().size(), 1000000);
    // Rows 0 to 2 come from the file's sections. Row 999,999 has none, so its name is the path cut
    // to 49 characters.
    QCOMPARE(inventory_->table().row(2), Bakery[2]);
    QCOMPARE(inventory_->table().row(999999).name(), path(QStringLiteral("full.inv")).left(49));
}

// Memory runs out while the file is read, or while its rows are made: the load is refused as a
// damaged file is, and changes nothing. The load runs in a child process with little address
// space to spare; the child reports by its exit status what went wrong.
void TestInventoryFile::runningOutOfMemoryLoadsNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // clang-format off
    QTest::newRow("robustness: while the file's lines are read") << "[ListCount]\nListCount=1\n" + QByteArray(3999000, '\n')       << "could not be read: there is not enough memory to read it.";
    // One line per claimed row, so the count of 1,000,000 is not refused as larger than the file.
    QTest::newRow("robustness: while its rows are made")         << "[ListCount]\nListCount=1000000\n" + QByteArray(1000000, '\n') << "could not be loaded: there is not enough memory for it.";
    // clang-format on
}

void TestInventoryFile::runningOutOfMemoryLoadsNothing() {
#if defined(__SANITIZE_ADDRESS__)
    // GCC defines __SANITIZE_ADDRESS__; Clang reports the sanitizer through __has_feature, checked
    // below.
    QSKIP("AddressSanitizer ends the program when memory runs out");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    QSKIP("AddressSanitizer ends the program when memory runs out");
#endif
#endif
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    put(QStringLiteral("big.inv"), bytes);
    // Freed before the fork, so the child's mapped size, and with it the limit set from it, stays
    // small.
    bytes = {};
    // A second, valid file: a later load of it shows that the command still works after running
    // out of memory.
    put(QStringLiteral("stock.inv"), fileOf(Bakery.mid(1), "6"));
    fill(Bakery, QStringLiteral("7"));
    inventory_->selectRow(0);
    inventory_->setEditText(InventoryField::Price, QStringLiteral("4.4"));
    const QString before = state();
    const QString expected =
        QStringLiteral("The inventory file \"big.inv\" %1 Nothing was loaded.").arg(why);

    // The address-space limit then applies only to the child; the parent only reads its exit
    // status.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // What the process has mapped now, and 80 MiB more: room for the lines of the second
        // file but not for its rows (96 bytes each), nor for the lines of the first.
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            ::_exit(200);
        // statm's first field is the program's total size in pages; times the page size it gives
        // bytes. 50,000 pages of 4096 bytes are about 195 MiB, so the limit becomes about 275 MiB.
        const rlim_t mapped = statm.readAll().split(' ').value(0).toULongLong() *
                              static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        struct rlimit saved {};
        ::getrlimit(RLIMIT_AS, &saved);
        struct rlimit small = saved;
        small.rlim_cur = mapped + (rlim_t(80) << 20);
        // Exit 200 tells the parent that no limit could be set, and the parent skips.
        if (mapped == 0 || ::setrlimit(RLIMIT_AS, &small) != 0)
            ::_exit(200);
        port_->expectPrompt(QStringLiteral("Load Inventory"), QStringLiteral("big.inv"));
        // An exception leaving cmdLoad would end the program in normal use, so exit 4 sets that
        // case apart.
        try {
            file_->cmdLoad();
        } catch (...) {
            ::_exit(4); // the program would have ended
        }
        ::setrlimit(RLIMIT_AS, &saved);
        // Exactly one message, with the expected text and the Exclamation icon; otherwise the
        // texts go to stderr and the child exits 1.
        if (port_->messages !=
            QList{test::ScriptedInteraction::Message{expected, MessageIcon::Exclamation}}) {
            std::fprintf(stderr, "messages: %s\n", qPrintable(port_->messageTexts().join(u'|')));
            ::_exit(1);
        }
        if (state() != before)
            ::_exit(2);
        // The command still works.
        port_->expectPrompt(QStringLiteral("Load Inventory"), QStringLiteral("stock.inv"));
        // Loading stock.inv must give its rows and tax, with every scripted prompt used: exit 0,
        // otherwise exit 3.
        file_->cmdLoad();
        ::_exit(rows() == Bakery.mid(1) && inventory_->taxText() == u"6" && port_->finished() ? 0
                                                                                              : 3);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A child ended by a signal, for instance by an abort when memory ran out, did not exit and
    // fails here.
    QVERIFY2(WIFEXITED(status), "the load ended the program");
    if (WEXITSTATUS(status) == 200)
        QSKIP("cannot limit the address space here");
    QCOMPARE(WEXITSTATUS(status), 0);
}

void TestInventoryFile::browseShowsTheListAndAsksAgain() {
    int shown = 0;
    // The handler counts how often the list is shown.
    file_->setBrowseHandler([&] { ++shown; });
    fill(Bakery);
    const QString before = state();
    port_->expectPrompt(QStringLiteral("Load Inventory"), QStringLiteral("browse"));
    // After a browse the prompt comes back. An empty answer then ends the command without loading.
    port_->expectPrompt(QStringLiteral("Load Inventory"), QString());
    file_->cmdLoad();
    QCOMPARE(shown, 1);
    QCOMPARE(state(), before);
    QCOMPARE(port_->promptTexts, (QStringList{LoadPrompt, LoadPrompt}));

    put(QStringLiteral("other.inv"), fileOf(Bakery.mid(1), "5"));
    port_->expectPrompt(QStringLiteral("Load Inventory"), QStringLiteral("browse"));
    // Two browses and then a name: the prompt repeats after each browse, and the list is shown
    // twice more, 3 in all.
    port_->expectPrompt(QStringLiteral("Load Inventory"), QStringLiteral("browse"));
    port_->expectPrompt(QStringLiteral("Load Inventory"), QStringLiteral("other.inv"));
    file_->cmdLoad();
    QCOMPARE(shown, 3);
    QCOMPARE(rows(), Bakery.mid(1));

    // Only "browse" as written browses: anything else is a file name.
    load(QStringLiteral("Browse"));
    QCOMPARE(shown, 3);
    QCOMPARE(port_->messages.size(), 1);
    QVERIFY(port_->messages[0].text.contains(QStringLiteral("\"Browse\" was not found")));
}

void TestInventoryFile::emptyAnswersChangeNothing() {
    fill(Bakery);
    inventory_->selectRow(1);
    const QString before = state();
    // An empty name ends both commands: no file, no message, nothing changed.
    save(QString());
    load(QString());
    QCOMPARE(state(), before);
    QCOMPARE(folderEntries(), QStringList());
    QCOMPARE(port_->messages.size(), 0);
}

void TestInventoryFile::refusesNamesOutsideTheFolder_data() {
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("robustness: the folder above")          << "../escaped.inv";
    // <dir> becomes the temporary folder's path, giving an absolute path that leaves the folder
    // through "..".
    QTest::newRow("robustness: an absolute path")          << "<dir>/../escaped.inv";
    QTest::newRow("robustness: a subfolder")               << "sub/escaped.inv";
    QTest::newRow("robustness: the folder itself")         << ".";
    QTest::newRow("robustness: its parent")                << "..";
    // 256 'n' characters.
    QTest::newRow("robustness: longer than a name can be") << QString(256, u'n');
    // clang-format on
}

void TestInventoryFile::refusesNamesOutsideTheFolder() {
    QFETCH(QString, name);
    name.replace(QStringLiteral("<dir>"), dir_->path());
    // The subfolder exists, so the "sub/" case names a real folder, and its staying empty shows
    // nothing was written into it.
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("sub")));
    fill(Bakery);
    const QString before = state();

    // Both commands are refused for each name: 2 messages.
    save(name);
    load(name);
    QCOMPARE(port_->messages.size(), 2);
    for (const auto& message : port_->messages)
        QVERIFY2(message.text.contains(QStringLiteral("is not a plain file name")),
                 qPrintable(message.text));
    QCOMPARE(state(), before);
    // Nothing was written in the folder above the temporary one.
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("../escaped.inv"))));
    QCOMPARE(folderEntries(), QStringList{QStringLiteral("sub")});
    QVERIFY(QDir(dir_->filePath(QStringLiteral("sub"))).isEmpty());
}

// Saving a smaller inventory over a file edited by hand: what the save does not write stays,
// comments and all, and the higher items are left for a load to ignore.
void TestInventoryFile::saveOverAFileKeepsWhatItDoesNotWrite() {
    // LF line ends, a comment, a blank line, three items and a [Notes] section that the program
    // has no use for.
    QByteArray old = "; stock of the bake sale\n[ListCount]\nListCount=3\n[Tax]\nTax=8\n\n";
    for (int k = 0; k < 3; ++k)
        old += "[Item" + QByteArray::number(k) + "]\nItemName=Old " + QByteArray::number(k) +
               "\nItemPrice=1\nItemQuantity=1\nItemBarcode=" + QByteArray::number(k) + "\n";
    old += "[Notes]\nwho=me\n";
    put(QStringLiteral("inven.dat"), old);

    fill({{"New", "2", "1", "0"}});
    save(QStringLiteral("inven.dat"));
    QByteArray expected = old;
    // Only values that changed are written again, now ending in CRLF. "Tax=8", "ItemQuantity=1"
    // and "ItemBarcode=0" hold the same values as before and keep their LF. [Item1], [Item2] and
    // [Notes] stay as they were.
    expected.replace("ListCount=3\n", "ListCount=1\r\n");
    expected.replace("ItemName=Old 0\nItemPrice=1\n", "ItemName=New\r\nItemPrice=2\r\n");
    QCOMPARE(contents(QStringLiteral("inven.dat")), expected);

    inventory_->table().clear();
    load(QStringLiteral("inven.dat"));
    // The count is now 1, so the leftover [Item1] and [Item2] are not loaded.
    QCOMPARE(rows(), (Rows{{"New", "2", "1", "0"}}));
}

// A line of the file cannot hold a NUL or a line break. A load removes a NUL that it finds in a
// value, and the editor lets neither in; should a row hold one all the same, that value is left
// out of a save, the rest is saved, and one message says so.
void TestInventoryFile::valueThatCannotBeWrittenIsLeftOutWithOneMessage() {
    QByteArray bytes = fileOf(Bakery, "8");
    // The explicit length keeps the NUL and the bytes after it. A plain literal would end the
    // QByteArray at the NUL.
    bytes.replace("ItemName=Brownie", QByteArray("ItemName=Brow\0nie", 17));
    bytes.replace("ItemPrice=0.75", QByteArray("ItemPrice=0\0.75", 15));
    put(QStringLiteral("nul.inv"), bytes);
    load(QStringLiteral("nul.inv"));
    // The load drops both NULs without a message, so the rows equal Bakery.
    QCOMPARE(port_->messages.size(), 0);
    QCOMPARE(rows(), Bakery);

    InventoryTable& table = inventory_->table();
    // A NUL and a line break are put straight into the table, past the load and the editor.
    table.replace(1, {QString::fromUtf8("Brow\0nie", 8), "1.25", "24", "102"});
    table.replace(2, {"Cookie", "0\n.75", "36", "103"});

    save(QStringLiteral("copy.inv"));
    // One message counts both values that were left out.
    QCOMPARE(port_->messageTexts(),
             QStringList{QStringLiteral("The inventory was saved to \"copy.inv\" without 2 values "
                                        "that held a line break or a NUL character, which a line "
                                        "of the file cannot hold.")});
    // The save still completes and selects the last row.
    QCOMPARE(inventory_->selectedRow(), std::optional<int>(2));
    QByteArray expected = fileOf(Bakery, "8");
    // The expected file lacks exactly those two key lines.
    expected.replace("ItemName=Brownie\r\n", "").replace("ItemPrice=0.75\r\n", "");
    QCOMPARE(contents(QStringLiteral("copy.inv")), expected);
}

// The ways a save fails: one message that names the file and says why, the old file byte for
// byte, no temporary file, and the inventory and edit texts as a completed save leaves them.
// Modes are checked as such, so the read-only cases hold for root as well.
void TestInventoryFile::failedSaveSaysSoOnceAndChangesNothingOnDisk_data() {
    // `fault` names the setup below; `why` is a piece the message must contain.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("why");
    // clang-format off
    QTest::newRow("robustness: the file is read-only (0444)")       << "read-only file"   << "the file is read-only";
    QTest::newRow("robustness: the folder is read-only (0555)")     << "read-only folder" << "the folder is read-only";
    QTest::newRow("robustness: the disk is full (file size limit)") << "full"             << qt_error_string(EFBIG);
    QTest::newRow("robustness: the name is a folder")               << "folder"           << "it is a folder";
    QTest::newRow("robustness: flushing to disk fails")             << "flush"            << qt_error_string(EIO);
    QTest::newRow("robustness: the data folder cannot be made")     << "no folder"        << "could not be created";
    // clang-format on
}

void TestInventoryFile::failedSaveSaysSoOnceAndChangesNothingOnDisk() {
    QFETCH(QString, fault);
    QFETCH(QString, why);
    const QString name = QStringLiteral("inven.dat");
    // One Bakery row with tax 5. It must survive every failed save byte for byte.
    const QByteArray old = fileOf(Bakery.mid(0, 1), "5");
    FailingFlush failingFlush;
    if (fault == u"folder") {
        QVERIFY(QDir(dir_->path()).mkdir(name));
    } else if (fault == u"no folder") {
        // Where the data folder should be, there is a file.
        put(QStringLiteral("data"), old);
        // The command is rebuilt on a folder path that is a file, so the folder cannot be made.
        file_ = std::make_unique<InventoryFile>(*inventory_, *port_, path(QStringLiteral("data")));
    } else {
        put(name, old);
        if (fault == u"flush")
            file_ =
                std::make_unique<InventoryFile>(*inventory_, *port_, dir_->path(), failingFlush);
        if (fault == u"read-only file")
            QVERIFY(QFile::setPermissions(path(name),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    Rows big = Bakery;
    for (InventoryRow& row : big)
        row.text(InventoryField::Name) += QString(600, u'x'); // more than the file size limit below
    fill(big);
    inventory_->selectRow(0);
    inventory_->setEditText(InventoryField::Name, QStringLiteral("typed"));
    const QStringList entries = folderEntries();
    // Kept so the folder can be made writable again; otherwise the temporary folder could not be
    // removed.
    const auto folderPermissions = QFile::permissions(dir_->path());
    if (fault == u"read-only folder")
        QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner));

    struct rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (fault == u"full") {
        struct rlimit small = saved;
        small.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    save(name);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QFile::setPermissions(dir_->path(), folderPermissions);

    QCOMPARE(port_->messages.size(), 1);
    const QString text = port_->messages[0].text;
    QVERIFY2(
        text.startsWith(QStringLiteral("The inventory could not be saved to \"inven.dat\": ")) &&
            text.contains(why) && text.endsWith(QStringLiteral(". Nothing was changed on disk.")),
        qPrintable(text));
    QCOMPARE(port_->messages[0].icon, MessageIcon::Exclamation);
    // The same entries as before: no temporary file was left.
    QCOMPARE(folderEntries(), entries);
    // For "folder" the name is still a folder; for "no folder" the file named data keeps its old
    // bytes.
    if (fault == u"folder")
        QVERIFY(QFileInfo(path(name)).isDir());
    else
        QCOMPARE(contents(fault == u"no folder" ? QStringLiteral("data") : name), old);
    // As a completed save leaves them: the last row selected and its texts in the edit fields.
    QCOMPARE(inventory_->selectedRow(), std::optional<int>(2));
    QCOMPARE(inventory_->editTexts(), big[2]);
}

// A file of another user that this one may not write, in a folder anyone may write: a rename
// would replace it. Root may write anything, so the save runs in a child process that has given
// up root.
void TestInventoryFile::fileOfAnotherUserIsNotReplaced() {
    if (::geteuid() != 0)
        QSKIP("needs root, to make a file of another user");
    const QString folder = path(QStringLiteral("shared"));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("shared")));
    const QString file = folder + QStringLiteral("/inven.dat");
    const QByteArray old = fileOf(Bakery.mid(0, 1), "5");
    put(QStringLiteral("shared/inven.dat"), old);
    // The top folder 0755 lets the unprivileged child reach `shared`. `shared` 0777 lets anyone
    // create and rename there. The root-owned file 0644 can be written only by its owner.
    QCOMPARE(::chmod(qPrintable(dir_->path()), 0755), 0);
    QCOMPARE(::chmod(qPrintable(folder), 0777), 0);
    QCOMPARE(::chmod(qPrintable(file), 0644), 0);
    fill(Bakery);

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The group must change first: once the user id is no longer root, setgid would be
        // refused. Exit 200 tells the parent to skip.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(200);
        ScriptedInteraction port;
        // The child saves the inventory it inherited at the fork, through a port and file command
        // of its own.
        InventoryFile inventoryFile(*inventory_, port, folder);
        port.expectPrompt(QStringLiteral("Save Inventory"), QStringLiteral("inven.dat"));
        inventoryFile.cmdSave();
        // Every scripted prompt was used and the one message gives the EACCES reason.
        const bool told = port.finished() &&
                          port.messageTexts() ==
                              QStringList{QStringLiteral("The inventory could not be saved to "
                                                         "\"inven.dat\": %1. Nothing was changed "
                                                         "on disk.")
                                              .arg(qt_error_string(EACCES))};
        ::_exit(told ? 0 : 201);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 200)
        QSKIP("cannot drop privileges here");
    QCOMPARE(WEXITSTATUS(status), 0);
    // The root-owned file is unchanged, and `shared` holds no temporary.
    QCOMPARE(contents(QStringLiteral("shared/inven.dat")), old);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("inven.dat")});
}

// A process saving two inventories in turn is killed at random moments. Every time, the file
// loads whole as one of the two; a kill that landed while a save was under way shows as its
// temporary file, which the next save removes. The run must have seen both inventories and
// kills during saves. TILLWICK_CRASH_ROUNDS sets the number of kills (the long run).
void TestInventoryFile::killedSaveLeavesTheOldOrTheNewFile() {
    // Two different inventories: the test saves the first, and the saver program saves the two in
    // turn.
    const test::SavedInventory first = test::saverInventory(0);
    const test::SavedInventory second = test::saverInventory(1);
    const QString name = QStringLiteral("crash.inv");
    test::setInventory(*inventory_, first);
    save(name);
    QCOMPARE(port_->messages.size(), 0);

    // 40 kills by default.
    const int rounds = qEnvironmentVariableIsSet("TILLWICK_CRASH_ROUNDS")
                           ? qEnvironmentVariableIntValue("TILLWICK_CRASH_ROUNDS")
                           : 40;
    // A fixed seed gives the same third arguments, and so the same run, each time.
    QRandomGenerator random(7);
    QElapsedTimer clock;
    clock.start();
    int seen[2] = {0, 0};
    int midSave = 0;
    int partial = 0;
    int left = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess saver;
        // The saver gets the folder, the file name, and a random number below 20000 as its third
        // argument.
        saver.start(test::builtProgram(QStringLiteral("inventory_saver")),
                    {dir_->path(), name, QString::number(random.bounded(20000))});
        QVERIFY(saver.waitForFinished(30000));
        // The saver must end by a crash exit; if it did not, its stderr is shown.
        QVERIFY2(saver.exitStatus() == QProcess::CrashExit,
                 saver.readAllStandardError().constData());

        // Fresh objects load the file as a newly started program would. To count as whole, the
        // load must show no message and give one of the two inventories exactly, rows and tax.
        ScriptedInteraction port;
        Inventory loaded(port);
        InventoryFile file(loaded, port, dir_->path());
        port.expectPrompt(QStringLiteral("Load Inventory"), name);
        file.cmdLoad();
        QVERIFY2(port.finished(), qPrintable(port.report()));
        const bool isFirst = port.messages.isEmpty() && loaded.table().rows() == first.rows &&
                             loaded.taxText() == first.tax;
        const bool isSecond = port.messages.isEmpty() && loaded.table().rows() == second.rows &&
                              loaded.taxText() == second.tax;
        if (isFirst || isSecond)
            ++seen[isFirst ? 0 : 1];
        else
            ++partial;

        // An earlier round's temporary is gone: the saver's first save, or the save below, has
        // removed it.
        const QStringList temporaries =
            folderEntries().filter(QStringLiteral(".crash.inv.tillwick-"));
        // At most one temporary: the one this round's kill may have left.
        QVERIFY2(temporaries.size() <= 1, qPrintable(temporaries.join(u' ')));
        midSave += int(temporaries.size());
        // The test's own save must remove that temporary.
        save(name);
        QCOMPARE(port_->messages.size(), 0);
        // Every entry besides the file itself is a leftover after a completed save, and none may
        // remain.
        left += int(folderEntries().size()) - 1;
    }
    qInfo("%d kills in %.1f s: %d during a save, file held the first inventory %d times, the "
          "second %d times, %d partial files, %d temporaries left after the next save",
          rounds, double(clock.elapsed()) / 1000, midSave, seen[0], seen[1], partial, left);
    QCOMPARE(partial, 0);
    QCOMPARE(left, 0);
    QVERIFY(seen[0] > 0 && seen[1] > 0);
    // Besides no partial file and no leftovers, the run must have seen both inventories and at
    // least one kill during a save, or it proved too little.
    QVERIFY(midSave > 0);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestInventoryFile)
#include "tst_inventoryfile.moc"

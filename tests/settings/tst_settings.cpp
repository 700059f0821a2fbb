// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestFiles.h"
#include "settings/Settings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace tillwick;

using test::contents;
using test::put;

namespace {

// The file system of the machine, but nothing can be renamed.
class NoRename : public files::FileSystem {
public:
    // Fails every rename the way POSIX rename does, returning -1 with errno set; every other call
    // is inherited from the machine's file system.
    int renameFile(const char*, const char*) override {
        errno = EACCES;
        return -1;
    }
};

// A settings value with only the currency set, used where a save needs something other than the
// defaults.
Settings inEuros() {
    Settings settings;
    settings.currency = QStringLiteral("EUR");
    return settings;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every case starts with an empty folder
    // and no settings file.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    // What is saved reads back; what is unset stays unset; no file is the defaults.
    void settingsReadBackAsSaved() {
        const SettingsFile file(dir_->path());
        // A missing file loads as the defaults with no problem to report.
        const SettingsFile::Loaded none = file.load();
        QCOMPARE(none.settings, Settings());
        QCOMPARE(none.problem, QString());

        Settings settings;
        settings.currency = QStringLiteral("CHF");
        settings.held = QStringList{"200", "100", "0.05"};
        settings.cashRounding = true;
        settings.language = QStringLiteral("fr");
        settings.cardPayments = true;
        settings.receipts = true;
        settings.sellerName = QStringLiteral("Corner Shop");
        // The newline and quotes check that text needing escapes in the file reads back exactly.
        settings.sellerAddress = QStringLiteral("1 Main Street\nSpringfield \"East\"");
        settings.receiptPaper = QStringLiteral("58mm");
        settings.receiptAfterSale = true;
        settings.receiptPrinter = QString::fromLatin1(ReceiptToPdf);
        settings.keepStock = true;
        settings.lastInventory = QStringLiteral("bake sale.inv");
        settings.productBarcodes = true;
        QVERIFY(file.save(settings));
        QCOMPARE(file.load().settings, settings);
        Settings fewer;
        fewer.language = QStringLiteral("de");
        // A save replaces the whole file: fields set by the earlier save and unset in fewer do not
        // survive.
        QVERIFY(file.save(fewer));
        QCOMPARE(file.load().settings, fewer);
        // Only the settings file remains, hidden files included, so a save leaves no temporary or
        // other file beside it.
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{SettingsFile::FileName});
    }

    void aDamagedFileIsKeptAsideAndTheDefaultsUsed_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        // clang-format off
        QTest::newRow("not JSON")              << QByteArray("currency=EUR")                 << "it is not JSON";
        QTest::newRow("a list, not settings")  << QByteArray("[1, 2]")                       << "it holds no object of settings";
        QTest::newRow("a currency in words")   << QByteArray("{\"currency\": \"euro\"}")      << "its currency is not a code of three capital letters";
        QTest::newRow("a piece not a value")   << QByteArray("{\"held\": [\"5\", \"five\"]}")  << "a note or coin held is not a face value";
        QTest::newRow("rounding as text")      << QByteArray("{\"cashRounding\": \"yes\"}")   << "its cash rounding is neither true nor false";
        QTest::newRow("card payments as text") << QByteArray("{\"cardPayments\": 1}")        << "its card payments are neither true nor false";
        QTest::newRow("a language not spoken") << QByteArray("{\"language\": \"tlh\"}")       << "its language is not one the register speaks";
        QTest::newRow("receipts as text")      << QByteArray("{\"receipts\": \"on\"}")        << "its receipts are neither true nor false";
        QTest::newRow("a name not a text")     << QByteArray("{\"sellerName\": 7}")           << "the seller's name is not a text of at most 200 characters";
        // 1001 characters, one over the limit the message names.
        QTest::newRow("an address far too long") << "{\"sellerAddress\": \"" + QByteArray(1001, 'a') + "\"}" << "the seller's address is not a text of at most 1000 characters";
        QTest::newRow("a paper not offered")   << QByteArray("{\"receiptPaper\": \"A5\"}")    << "its receipt paper is not one of 80mm, 58mm, A4, Letter";
        QTest::newRow("after each sale as 1")  << QByteArray("{\"receiptAfterSale\": 1}")    << "its receipt after each sale is neither true nor false";
        QTest::newRow("a printer not a name")  << QByteArray("{\"receiptPrinter\": null}")   << "its receipt printer is not a name of at most 200 characters";
        QTest::newRow("keeping stock as text")  << QByteArray("{\"keepStock\": 1}")           << "its keeping of the stock is neither true nor false";
        QTest::newRow("an inventory elsewhere") << QByteArray("{\"lastInventory\": \"../x\"}") << "its last inventory is not a plain file name";
        // An empty name is refused, as is one that leaves the folder.
        QTest::newRow("an inventory unnamed")   << QByteArray("{\"lastInventory\": \"\"}")     << "its last inventory is not a plain file name";
        QTest::newRow("barcodes as a number")  << QByteArray("{\"productBarcodes\": 1}")      << "its product barcodes are neither true nor false";
        // A file cut off in the middle of a value is reported like any other text that does not
        // parse.
        QTest::newRow("cut short by a crash")  << QByteArray("{\"currency\": \"EU")           << "it is not JSON";
        // clang-format on
    }
    // Each damaged text is moved aside, not deleted. Its bytes stay under keptAs, the problem
    // names that path with the platform's separators, the settings path is left free and the
    // defaults are used.
    void aDamagedFileIsKeptAsideAndTheDefaultsUsed() {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        const SettingsFile file(dir_->path());
        put(file.path(), text);
        const SettingsFile::Loaded loaded = file.load();
        QCOMPARE(loaded.settings, Settings());
        QVERIFY2(loaded.problem.contains(why), qPrintable(loaded.problem));
        QVERIFY(loaded.problem.contains(QDir::toNativeSeparators(loaded.keptAs)));
        QCOMPARE(contents(loaded.keptAs), text);
        QVERIFY(!QFile::exists(file.path()));
        // A save then writes a new file beside the one kept.
        QVERIFY(file.save(inEuros()));
        // The save writes at the settings path and leaves the kept copy as it was.
        QCOMPARE(contents(loaded.keptAs), text);
    }

    // A damaged file that cannot be moved aside is never written over.
    void aDamagedFileThatStaysIsNeverOverwritten() {
        NoRename noRename;
        // The file system is passed in, so load and save go through NoRename.
        const SettingsFile file(dir_->path(), noRename);
        put(file.path(), "{oops");
        const SettingsFile::Loaded loaded = file.load();
        QCOMPARE(loaded.settings, Settings());
        // With the rename refused, load still falls back to the defaults but reports that the file
        // could not be moved.
        QVERIFY(loaded.problem.contains("could not be kept aside"));
        QString error;
        // save refuses while the damaged file is in place and says so through error. The file
        // keeps its bytes.
        QVERIFY(!file.save(inEuros(), &error));
        QVERIFY(error.contains("is still there"));
        QCOMPARE(contents(file.path()), QByteArray("{oops"));
    }

private:
    // Replaced in init, so each test's folder is removed when the next test starts.
    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inventory/Barcode.h"

#include <QTest>

using namespace tillwick;

// Lets QTest data columns hold a BarcodeCheck.
Q_DECLARE_METATYPE(tillwick::BarcodeCheck)

namespace {

// Only fault and kind are set; the check digit keeps its default, which checkBarcode compares too.
BarcodeCheck valid(BarcodeKind kind) {
    return {BarcodeFault::None, kind};
}
// Kind and check digit keep their defaults; checkBarcode does not compare kind for such faults.
BarcodeCheck fault(BarcodeFault fault) {
    return {fault};
}
// shouldBe is the check digit that the first digits call for, not the digit the code ends with.
BarcodeCheck wrongCheckDigit(BarcodeKind kind, int shouldBe) {
    return {BarcodeFault::WrongCheckDigit, kind, shouldBe};
}

} // namespace

class TestBarcode : public QObject {
    Q_OBJECT

private slots:
    // Check digits computed by hand: the digits before it weighted 3, 1, 3, ... from the right;
    // the check digit is what the sum lacks to the next multiple of ten.
    void checkBarcode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<BarcodeCheck>("check");
        using K = BarcodeKind;
        using F = BarcodeFault;
        // clang-format off
        // 400638133393: 3·3 + 9 + 3·3 + 3 + 3·3 + 1 + 3·8 + 3 + 3·6 + 0 + 3·0 + 4 = 89 → 1
        QTest::newRow("nominal: EAN-13")                      << "4006381333931"  << valid(K::Ean13);
        // 978030640615: 3·5 + 1 + 3·6 + 0 + 3·4 + 6 + 3·0 + 3 + 3·0 + 8 + 3·7 + 9 = 93 → 7
        QTest::newRow("nominal: EAN-13 of a book")            << "9780306406157"  << valid(K::Ean13);
        // 501234567890: 3·0 + 9 + 3·8 + 7 + 3·6 + 5 + 3·4 + 3 + 3·2 + 1 + 3·0 + 5 = 90 → 0
        QTest::newRow("edge: check digit 0, not 10")          << "5012345678900"  << valid(K::Ean13);
        // The weighted sum is 0, already a multiple of ten, so the check digit is 0.
        QTest::newRow("edge: all zeros")                      << "0000000000000"  << valid(K::Ean13);
        // 9638507: 3·7 + 0 + 3·5 + 8 + 3·3 + 6 + 3·9 = 86 → 4
        QTest::newRow("nominal: EAN-8")                       << "96385074"       << valid(K::Ean8);
        // 7351353: 3·3 + 5 + 3·3 + 1 + 3·5 + 3 + 3·7 = 63 → 7
        QTest::newRow("nominal: another EAN-8")               << "73513537"       << valid(K::Ean8);
        // 03600029145: 3·5 + 4 + 3·1 + 9 + 3·2 + 0 + 3·0 + 0 + 3·6 + 3 + 3·0 = 58 → 2
        QTest::newRow("nominal: UPC-A")                       << "036000291452"   << valid(K::UpcA);
        // 01234567890: 3·0 + 9 + 3·8 + 7 + 3·6 + 5 + 3·4 + 3 + 3·2 + 1 + 3·0 = 85 → 5
        QTest::newRow("nominal: another UPC-A")               << "012345678905"   << valid(K::UpcA);
        // One to three digits are the register's own codes, which carry no check digit.
        QTest::newRow("nominal: the register's own, 1 digit") << "7"              << valid(K::Short);
        QTest::newRow("nominal: the register's own, 3")       << "999"            << valid(K::Short);
        QTest::newRow("edge: own code with leading zeros")    << "007"            << valid(K::Short);

        // The first twelve digits are those of 4006381333931, whose sum is 89, so the check digit
        // should be 1.
        QTest::newRow("robustness: EAN-13, last digit wrong") << "4006381333932"  << wrongCheckDigit(K::Ean13, 1);
        // 400638133933: 3·3 + 3 + 3·9 + 3 + 3·3 + 1 + 3·8 + 3 + 3·6 + 0 + 3·0 + 4 = 101 → 9
        QTest::newRow("robustness: EAN-13, two digits swapped") << "4006381339331" << wrongCheckDigit(K::Ean13, 9);
        // Same first seven digits as 96385074, so the check digit should still be 4.
        QTest::newRow("robustness: EAN-8, last digit wrong")  << "96385075"       << wrongCheckDigit(K::Ean8, 4);
        QTest::newRow("robustness: UPC-A, last digit wrong")  << "036000291453"   << wrongCheckDigit(K::UpcA, 2);
        // Eleven digits match none of the lengths 1 to 3, 8, 12 or 13.
        QTest::newRow("robustness: UPC-A with a digit lost")  << "36000291452"    << fault(F::WrongLength);
        QTest::newRow("robustness: 4 digits")                 << "1234"           << fault(F::WrongLength);
        QTest::newRow("robustness: 5 digits")                 << "12345"          << fault(F::WrongLength);
        QTest::newRow("robustness: 9 digits")                 << "123456789"      << fault(F::WrongLength);
        QTest::newRow("robustness: 14 digits")                << "40063813339310" << fault(F::WrongLength);
        QTest::newRow("robustness: empty")                    << ""               << fault(F::Empty);
        QTest::newRow("robustness: a letter")                 << "12a"            << fault(F::NotDigits);
        QTest::newRow("robustness: a blank inside")           << "400638 333931"  << fault(F::NotDigits);
        QTest::newRow("robustness: a sign")                   << "-12"            << fault(F::NotDigits);
        // Digits of other scripts are refused, so only ASCII 0 to 9 count as digits.
        QTest::newRow("robustness: full-width digits")        << "\uFF14\uFF10\uFF10" << fault(F::NotDigits);
        QTest::newRow("robustness: Arabic-Indic digits")      << "\u0664\u0660\u0660" << fault(F::NotDigits);
        // clang-format on
    }
    // Kind is compared only for the two checks that name one; the check digit is always compared,
    // so every other fault must leave it at its default. ok() must hold exactly when there is no
    // fault, and the fault text must be empty exactly when ok() holds.
    void checkBarcode() {
        QFETCH(QString, code);
        QFETCH(BarcodeCheck, check);
        const BarcodeCheck found = tillwick::checkBarcode(code);
        QCOMPARE(found.fault, check.fault);
        if (check.fault == BarcodeFault::None || check.fault == BarcodeFault::WrongCheckDigit)
            QCOMPARE(found.kind, check.kind);
        QCOMPARE(found.checkDigit, check.checkDigit);
        QCOMPARE(found.ok(), check.fault == BarcodeFault::None);
        QCOMPARE(barcodeFaultText(code, found).isEmpty(), found.ok());
    }

    // The person is told which code, what is wrong with it and what to do.
    void faultTextsNameTheCodeAndTheFault_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("says");
        // clang-format off
        QTest::newRow("wrong check digit") << "4006381333932" << QStringList{"The check digit of the EAN-13 barcode 4006381333932 should be 1, not 2", "misread or mistyped", "Scan it again"};
        QTest::newRow("UPC-A named")       << "036000291453"  << QStringList{"UPC-A barcode 036000291453 should be 2, not 3"};
        // A wrong length gives the count of digits found and lists every length allowed.
        QTest::newRow("wrong length")      << "12345"         << QStringList{"12345 has 5 digits", "1 to 3 digits", "8 (EAN-8), 12 (UPC-A) or 13 (EAN-13)"};
        QTest::newRow("not digits")        << "12a"           << QStringList{"12a", "digits only"};
        // clang-format on
    }
    // Each expected part only has to appear somewhere in the text, in any order.
    void faultTextsNameTheCodeAndTheFault() {
        QFETCH(QString, code);
        QFETCH(QStringList, says);
        const QString text = barcodeFaultText(code, tillwick::checkBarcode(code));
        for (const QString& part : says)
            QVERIFY2(text.contains(part), qPrintable(text));
    }
};

QTEST_APPLESS_MAIN(TestBarcode)
#include "tst_barcode.moc"

// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkout/Change.h"

#include <QTest>

using namespace tillwick;

// Table-driven checks of Change::compute, which takes the amount paid as typed and the tender as
// displayed (such as "$ 12.34"). It yields either a change amount with its breakdown into bills
// and coins, or a problem text. One test feeds readable pairs and compares the displayed amount
// and the "count - name" lines. The other feeds unreadable or out-of-range input and expects ok()
// to be false, the exact message, and no lines. Each data function's columns must match the QFETCH
// calls of its test in name, type and order.
class TestChange : public QObject {
    Q_OBJECT

private slots:
    void changeAndBreakdown_data();
    void changeAndBreakdown();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
};

void TestChange::changeAndBreakdown_data() {
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("tender");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("lines");
    // clang-format off
    QTest::newRow("nominal: 20 against $ 12.34")                           << "20"      << "$ 12.34" << "$ 7.66"   << QStringList{"1 - Fives", "2 - Ones", "2 - Quarters", "1 - Dimes", "1 - Nickels", "1 - Pennies"};
    // The breakdown is greedy from the largest denomination down. For example, 10 − 2.56 = 7.44 is
    // one five, two ones, one quarter, one dime, one nickel and four pennies (5 + 2 + 0.25 + 0.10
    // + 0.05 + 0.04). A denomination used zero times gets no line, which is why no nickel line
    // appears in the 50 against 12.37 row.
    QTest::newRow("nominal: 10 against $ 2.56")                            << "10"      << "$ 2.56"  << "$ 7.44"   << QStringList{"1 - Fives", "2 - Ones", "1 - Quarters", "1 - Dimes", "1 - Nickels", "4 - Pennies"};
    QTest::newRow("nominal: 50 against $ 12.37")                           << "50"      << "$ 12.37" << "$ 37.63"  << QStringList{"1 - Twenties", "1 - Tens", "1 - Fives", "2 - Ones", "2 - Quarters", "1 - Dimes", "3 - Pennies"};
    QTest::newRow("nominal: every bill from a hundred down")               << "200"     << "$ 12.37" << "$ 187.63" << QStringList{"1 - Hundreds", "1 - Fifties", "1 - Twenties", "1 - Tens", "1 - Fives", "2 - Ones", "2 - Quarters", "1 - Dimes", "3 - Pennies"};
    // 480 is four hundreds, and the 80 left over is a fifty, a twenty and a ten; fives and ones
    // count zero, so they are left out.
    QTest::newRow("nominal: several of one bill")                          << "480"     << "$ 0"     << "$ 480"    << QStringList{"4 - Hundreds", "1 - Fifties", "1 - Twenties", "1 - Tens"};
    QTest::newRow("edge: exactly one")                                     << "1"       << "$ 0"     << "$ 1"      << QStringList{"1 - Ones"};
    QTest::newRow("edge: exactly a hundred")                               << "100"     << "$ 0"     << "$ 100"    << QStringList{"1 - Hundreds"};
    // The quarter is taken first, so 0.3 comes out as a quarter and a nickel, not three dimes.
    QTest::newRow("edge: 0.3")                                             << "0.3"     << "$ 0"     << "$ 0.3"    << QStringList{"1 - Quarters", "1 - Nickels"};
    QTest::newRow("edge: exactly a quarter")                               << "0.25"    << "$ 0"     << "$ 0.25"   << QStringList{"1 - Quarters"};
    // 0.99 is three quarters (0.75) and two dimes (0.20), leaving 0.04, which is too little for a
    // nickel, so it ends with four pennies.
    QTest::newRow("edge: 0.99")                                            << "0.99"    << "$ 0"     << "$ 0.99"   << QStringList{"3 - Quarters", "2 - Dimes", "4 - Pennies"};
    QTest::newRow("edge: one penny")                                       << "0.01"    << "$ 0"     << "$ 0.01"   << QStringList{"1 - Pennies"};
    // Amounts like 4.95 and 0.9 have no exact binary form, so these rows catch any drift that
    // would leave or lose a stray penny.
    QTest::newRow("edge: exact, no binary remainder: 5 against $ 4.95")    << "5"       << "$ 4.95"  << "$ 0.05"   << QStringList{"1 - Nickels"};
    QTest::newRow("edge: 1 against $ 0.9 is one dime")                     << "1"       << "$ 0.9"   << "$ 0.1"    << QStringList{"1 - Dimes"};
    QTest::newRow("edge: 0.1 against $ 0 is one dime")                     << "0.1"     << "$ 0"     << "$ 0.1"    << QStringList{"1 - Dimes"};
    // The difference is rounded to the cent, half away from zero. For example, 1.005 − 1 = 0.005
    // becomes 0.01, while 0.0049 becomes 0 and hands back nothing.
    QTest::newRow("edge: half a cent is handed back as a penny")           << "1.005"   << "$ 1"     << "$ 0.01"   << QStringList{"1 - Pennies"};
    QTest::newRow("edge: less than half a cent hands back nothing")        << "0.0049"  << "$ 0"     << "$ 0"      << QStringList{};
    // 20.005 − 12.34 = 7.665 rounds to 7.67, and the breakdown (two pennies) follows the rounded
    // amount; 20.0049 − 12.34 = 7.6649 rounds to 7.66.
    QTest::newRow("edge: change shown as its coins add up")                << "20.005"  << "$ 12.34" << "$ 7.67"   << QStringList{"1 - Fives", "2 - Ones", "2 - Quarters", "1 - Dimes", "1 - Nickels", "2 - Pennies"};
    QTest::newRow("edge: just under half a cent rounds down")              << "20.0049" << "$ 12.34" << "$ 7.66"   << QStringList{"1 - Fives", "2 - Ones", "2 - Quarters", "1 - Dimes", "1 - Nickels", "1 - Pennies"};
    // 10.005 − 12.34 = −2.335 rounds away from zero to −2.34. A negative change is still ok() but
    // has no lines, as does a change of exactly zero.
    QTest::newRow("edge: short by a fraction of a cent shows whole cents") << "10.005"  << "$ 12.34" << "$ -2.34"  << QStringList{};
    QTest::newRow("edge: paid exactly")                                    << "12.34"   << "$ 12.34" << "$ 0"      << QStringList{};
    QTest::newRow("edge: paid too little")                                 << "10"      << "$ 12.34" << "$ -2.34"  << QStringList{};
    // A negative tender adds to what is paid: 1 − (−1.76) = 2.76.
    QTest::newRow("edge: tender after a large coupon is negative")         << "1"       << "$ -1.76" << "$ 2.76"   << QStringList{"2 - Ones", "3 - Quarters", "1 - Pennies"};
    // clang-format on
}

// QVERIFY2 prints problem(), so a refused readable row names its reason rather than failing on the
// comparisons below.
void TestChange::changeAndBreakdown() {
    QFETCH(QString, paid);
    QFETCH(QString, tender);
    QFETCH(QString, change);
    QFETCH(QStringList, lines);
    const Change result = Change::compute(paid, tender);
    QVERIFY2(result.ok(), qPrintable(result.problem()));
    // As the rows show, display() writes "$ " and the amount with no trailing zeros: "$ 0.3", "$
    // 480", "$ 0".
    QCOMPARE(result.amount().display(), change);
    QCOMPARE(result.lines(), lines);
}

// Each problem is a whole sentence that quotes the paid input as typed. "Not a number" and "too
// large for the register" are told apart.
void TestChange::refusesWhatCannotBeRead_data() {
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("tender");
    QTest::addColumn<QString>("problem");
    // clang-format off
    QTest::newRow("robustness: paid has two points")         << "2.5.1"             << "$ 3"  << "The amount paid is \"2.5.1\", which is not a number.";
    QTest::newRow("robustness: paid is a lone point")        << "."                 << "$ 3"  << "The amount paid is \".\", which is not a number.";
    QTest::newRow("robustness: paid beyond the range")       << "99999999999999999" << "$ 3"  << "The amount paid is \"99999999999999999\", which is too large for the register.";
    // An empty tender is its own case, telling the user to press Done first.
    QTest::newRow("robustness: no tender yet")               << "20"                << ""     << "The final tender is empty; it must be a number. Press Done first.";
    // The paid amount alone is read, but subtracting the negative tender pushes the difference one
    // past it, beyond the register's range. The message quotes both figures in display form.
    QTest::newRow("robustness: difference beyond the range") << "922337203685477"   << "$ -1" << "The change from $ 922337203685477 against $ -1 is too large for the register.";
    // clang-format on
}

void TestChange::refusesWhatCannotBeRead() {
    QFETCH(QString, paid);
    QFETCH(QString, tender);
    QFETCH(QString, problem);
    const Change result = Change::compute(paid, tender);
    QVERIFY(!result.ok());
    QCOMPARE(result.problem(), problem);
    // A refusal never carries breakdown lines.
    QVERIFY(result.lines().isEmpty());
}

QTEST_GUILESS_MAIN(TestChange)
#include "tst_change.moc"

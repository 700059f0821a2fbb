// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMoney.h"
#include "money/KeyFilter.h"
#include "money/Money.h"

#include <QTest>
#include <limits>

using namespace tillwick;
using tillwick::test::money;

// Registering ReadError and KeyFilter lets them be table column types read back with QFETCH.
Q_DECLARE_METATYPE(tillwick::ReadError)
Q_DECLARE_METATYPE(tillwick::KeyFilter)

class TestMoney : public QObject {
    Q_OBJECT

private slots:
    void readsTextExactly_data();
    void readsTextExactly();
    void refusesTextThatIsNotAnAmount_data();
    void refusesTextThatIsNotAnAmount();
    void readsDisplayForm();
    void shortestTextAndDisplay_data();
    void shortestTextAndDisplay();
    void roundsToCentsHalfAwayFromZero_data();
    void roundsToCentsHalfAwayFromZero();
    void roundsToStepAtEveryLastDigit_data();
    void roundsToStepAtEveryLastDigit();
    void roundsToStepExactlyAtTheEdges();
    void increasesByPercentExactly_data();
    void increasesByPercentExactly();
    void checkedArithmeticReportsOverflow();
    void readsDoubles_data();
    void readsDoubles();
    void generalTextOfDouble_data();
    void generalTextOfDouble();
    void keyFilters_data();
    void keyFilters();
    void typedCharacterOfAKeyPress_data();
    void typedCharacterOfAKeyPress();
};

void TestMoney::readsTextExactly_data() {
    QTest::addColumn<QString>("text");
    // raw is the amount in ten-thousandths: "4" is 40000 and "2.49" is 24900.
    QTest::addColumn<qint64>("raw");
    // clang-format off
    QTest::newRow("nominal: whole")                           << "4"                      << qint64(40000);
    QTest::newRow("nominal: two decimals")                    << "2.49"                   << qint64(24900);
    QTest::newRow("nominal: four decimals")                   << "1.0692"                 << qint64(10692);
    // Blanks around the text, a "+", a bare leading or trailing point and leading zeros are all
    // accepted.
    QTest::newRow("blanks around")                            << "  3.3\t"                << qint64(33000);
    QTest::newRow("leading point")                            << ".5"                     << qint64(5000);
    QTest::newRow("trailing point")                           << "5."                     << qint64(50000);
    QTest::newRow("leading zeros")                            << "007.10"                 << qint64(71000);
    QTest::newRow("negative")                                 << "-0.5"                   << qint64(-5000);
    QTest::newRow("explicit plus")                            << "+2"                     << qint64(20000);
    // Digits past the fourth decimal round half to even: 0.00025 lies halfway between raw 2 and 3
    // and goes to the even 2, while 0.00035 lies between 3 and 4 and goes to 4.
    QTest::newRow("half to even: down")                       << "0.00025"                << qint64(2);
    QTest::newRow("half to even: up")                         << "0.00035"                << qint64(4);
    // Any digit after a 5 past the fourth decimal puts the value above half, so 0.000250001 goes
    // up to 3.
    QTest::newRow("above half rounds up")                     << "0.000250001"            << qint64(3);
    QTest::newRow("below half rounds down")                   << "0.00004999"             << qint64(0);
    QTest::newRow("negative half to even")                    << "-0.00015"               << qint64(-2);
    // Every digit is read as decimal text; the 1 far past the fourth decimal only takes part in
    // rounding and leaves raw 1000.
    QTest::newRow("exact, not via double: 0.1 + many digits") << "0.10000000000000000001" << qint64(1000);
    QTest::newRow("14 whole digits and 4 decimals")           << "99999999999999.9999"    << qint64(999999999999999999);
    // 10 to the 15th gives raw 10 to the 18th, still below the qint64 maximum of about 9.22 times
    // 10 to the 18th.
    QTest::newRow("15 whole digits")                          << "100000000000000"        << qint64(1000000000000000000);
    // -1.23455 is raw -12345.5, an exact half, which goes to the even -12346.
    QTest::newRow("five decimals, half to even")              << "-1.23455"               << qint64(-12346);
    // Seventy trailing zeros are read through and do not change the value.
    QTest::newRow("longer than 64 characters")                << "0.1" + QString(70, u'0') << qint64(1000);
    // raw spans exactly the qint64 range, so the largest and smallest amounts are its two limits.
    QTest::newRow("largest amount")                           << "922337203685477.5807"   << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest amount")                          << "-922337203685477.5808"  << std::numeric_limits<qint64>::min();
    // clang-format on
}

void TestMoney::readsTextExactly() {
    QFETCH(QString, text);
    QFETCH(qint64, raw);
    // fromText gives either a Money, reached with -> or *, or a ReadError, reached with error();
    // ok() tells which.
    const auto money = Money::fromText(text);
    QVERIFY(money.ok());
    QCOMPARE(money->raw(), raw);
    // The same text as the bytes of a file reads the same.
    const QByteArray bytes = text.toUtf8();
    // For these ASCII texts the UTF-8 bytes are the same characters, so fromLatin1 must agree with
    // fromText.
    const auto fromBytes = Money::fromLatin1(QLatin1StringView(bytes));
    QVERIFY(fromBytes.ok());
    QCOMPARE(fromBytes->raw(), raw);
}

void TestMoney::refusesTextThatIsNotAnAmount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ReadError>("error");
    // clang-format off
    QTest::newRow("robustness: empty")                     << ""                          << ReadError::NotANumber;
    QTest::newRow("robustness: blanks only")               << "   "                       << ReadError::NotANumber;
    QTest::newRow("robustness: letters")                   << "abc"                       << ReadError::NotANumber;
    QTest::newRow("robustness: two points")                << "2.5.1"                     << ReadError::NotANumber;
    QTest::newRow("robustness: lone point")                << "."                         << ReadError::NotANumber;
    QTest::newRow("robustness: lone sign")                 << "-"                         << ReadError::NotANumber;
    QTest::newRow("robustness: blank inside")              << "1 2"                       << ReadError::NotANumber;
    // Exponent form and a comma as decimal point are both refused.
    QTest::newRow("robustness: exponent")                  << "1e3"                       << ReadError::NotANumber;
    QTest::newRow("robustness: comma")                     << "1,5"                       << ReadError::NotANumber;
    QTest::newRow("robustness: non-ASCII digit")           << QString::fromUtf8("\u0663") << ReadError::NotANumber;
    QTest::newRow("robustness: just above the range")      << "922337203685477.5808"      << ReadError::OutOfRange;
    // The fifth decimal is an exact half and the fourth is 7, odd, so half to even goes up to
    // .5808, one raw above the largest; the text is refused, not clamped.
    QTest::newRow("robustness: rounding leaves the range") << "922337203685477.58075"     << ReadError::OutOfRange;
    // Well-formed runs of digits too long to fit count as out of range, not as not-a-number.
    QTest::newRow("robustness: twenty digits")             << "99999999999999999999"      << ReadError::OutOfRange;
    QTest::newRow("robustness: longer than 64 characters") << QString(70, u'9')           << ReadError::OutOfRange;
    QTest::newRow("robustness: below the range")           << "-922337203685477.5809"     << ReadError::OutOfRange;
    // clang-format on
}

void TestMoney::refusesTextThatIsNotAnAmount() {
    QFETCH(QString, text);
    QFETCH(ReadError, error);
    const auto money = Money::fromText(text);
    QVERIFY(!money.ok());
    QCOMPARE(money.error(), error);
    const QByteArray bytes = text.toUtf8(); // a non-ASCII digit is two bytes, neither a digit
    const auto fromBytes = Money::fromLatin1(QLatin1StringView(bytes));
    QVERIFY(!fromBytes.ok());
    QCOMPARE(fromBytes.error(), error);
}

void TestMoney::readsDisplayForm() {
    // fromDisplayText takes the "$ " prefix followed by an amount, with any minus sign after the
    // prefix; text with no prefix also reads.
    QCOMPARE(Money::fromDisplayText(u"$ 3.24")->raw(), 32400);
    QCOMPARE(Money::fromDisplayText(u"$ -1.67")->raw(), -16700);
    QCOMPARE(Money::fromDisplayText(u"12")->raw(), 120000);
    // A prefix with no amount after it is refused.
    QVERIFY(!Money::fromDisplayText(u"$").ok());
    QVERIFY(!Money::fromDisplayText(u"$ ").ok());
    QVERIFY(!Money::fromDisplayText(u"$3").ok()); // the blank is part of the prefix
    QVERIFY(!Money::fromText(u"$ 3").ok());       // plain reading takes no prefix
}

void TestMoney::shortestTextAndDisplay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortest");
    // clang-format off
    QTest::newRow("3.3")           << "3.3"                   << "3.3";
    // text() writes the fewest digits, so trailing decimal zeros and a point left bare are
    // dropped.
    QTest::newRow("4")             << "4.00"                  << "4";
    QTest::newRow("0")             << "0"                     << "0";
    // Negative zero is written "0", with no sign.
    QTest::newRow("negative zero") << "-0"                    << "0";
    QTest::newRow("0.25")          << "0.25"                  << "0.25";
    QTest::newRow("1.0692")        << "1.0692"                << "1.0692";
    QTest::newRow("10")            << "10"                    << "10";
    QTest::newRow("0.5")           << "0.5"                   << "0.5";
    QTest::newRow("-0.5")          << "-0.5"                  << "-0.5";
    QTest::newRow("0.0001")        << "0.0001"                << "0.0001";
    QTest::newRow("largest")       << "922337203685477.5807"  << "922337203685477.5807";
    QTest::newRow("smallest")      << "-922337203685477.5808" << "-922337203685477.5808";
    // clang-format on
}

void TestMoney::shortestTextAndDisplay() {
    QFETCH(QString, text);
    QFETCH(QString, shortest);
    const Money money = *Money::fromText(text);
    QCOMPARE(money.text(), shortest);
    // display() is "$ " before text(), the form fromDisplayText reads back.
    QCOMPARE(money.display(), "$ " + shortest);
}

void TestMoney::roundsToCentsHalfAwayFromZero_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rounded");
    // clang-format off
    QTest::newRow("1.0692")              << "1.0692"                << "1.07";
    QTest::newRow("2.345")               << "2.345"                 << "2.35";
    QTest::newRow("3.3264")              << "3.3264"                << "3.33";
    QTest::newRow("0.125")               << "0.125"                 << "0.13";
    QTest::newRow("0.135")               << "0.135"                 << "0.14";
    QTest::newRow("below half")          << "0.1249"                << "0.12";
    QTest::newRow("negative half")       << "-2.345"                << "-2.35";
    QTest::newRow("negative below half") << "-2.3449"               << "-2.34";
    // The largest amount rounds down to .58 because its .0007 is under half a cent, so the result
    // stays in range; the smallest mirrors it.
    QTest::newRow("largest")             << "922337203685477.5807"  << "922337203685477.58";
    QTest::newRow("smallest")            << "-922337203685477.5808" << "-922337203685477.58";
    // clang-format on
}

void TestMoney::roundsToCentsHalfAwayFromZero() {
    QFETCH(QString, text);
    QFETCH(QString, rounded);
    const Money amount = *Money::fromText(text);
    QCOMPARE(amount.roundedToCents(CentRounding::HalfAwayFromZero).text(), rounded);
    // A cent is raw 100, so cents() must equal the raw of the rounded amount divided by 100.
    QCOMPARE(amount.cents(CentRounding::HalfAwayFromZero), Money::fromText(rounded)->raw() / 100);
}

void TestMoney::roundsToStepAtEveryLastDigit_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("first");   // the amounts are first, first + 0.01, ... first + 0.09
    QTest::addColumn<QString>("rounded"); // what each rounds to
    // clang-format off
    QTest::newRow("0.05 (CHF, CAD)")   << "0.05" << "3.40"  << "3.4 3.4 3.4 3.45 3.45 3.45 3.45 3.45 3.5 3.5";
    // Negative amounts mirror this: -3.47 is 0.02 from -3.45 and 0.03 from -3.5, so it goes to
    // -3.45.
    QTest::newRow("0.05, negative")    << "0.05" << "-3.49" << "-3.5 -3.5 -3.45 -3.45 -3.45 -3.45 -3.45 -3.4 -3.4 -3.4";
    QTest::newRow("0.10 (NZD)")        << "0.10" << "3.40"  << "3.4 3.4 3.4 3.4 3.4 3.5 3.5 3.5 3.5 3.5";
    QTest::newRow("0.10, negative")    << "0.10" << "-3.49" << "-3.5 -3.5 -3.5 -3.5 -3.5 -3.4 -3.4 -3.4 -3.4 -3.4";
    // 3.25 lies exactly halfway between 3 and 3.5 and goes away from zero to 3.5.
    QTest::newRow("0.50 (DKK), below") << "0.50" << "3.20"  << "3 3 3 3 3 3.5 3.5 3.5 3.5 3.5";
    QTest::newRow("0.50, above")       << "0.50" << "3.70"  << "3.5 3.5 3.5 3.5 3.5 4 4 4 4 4";
    QTest::newRow("0.50, negative")    << "0.50" << "-3.29" << "-3.5 -3.5 -3.5 -3.5 -3.5 -3 -3 -3 -3 -3";
    QTest::newRow("1 (SEK, NOK)")      << "1"    << "3.45"  << "3 3 3 3 3 4 4 4 4 4";
    QTest::newRow("1, negative")       << "1"    << "-3.54" << "-4 -4 -4 -4 -4 -3 -3 -3 -3 -3";
    // -0.05 to 0.04 all round to zero and are written "0", with no minus sign.
    QTest::newRow("1, whole")          << "1"    << "-0.05" << "0 0 0 0 0 0 0 0 0 0";
    // A cent step leaves cent amounts unchanged, in shortest text.
    QTest::newRow("0.01")              << "0.01" << "0.07"  << "0.07 0.08 0.09 0.1 0.11 0.12 0.13 0.14 0.15 0.16";
    // clang-format on
}

void TestMoney::roundsToStepAtEveryLastDigit() {
    QFETCH(QString, step);
    QFETCH(QString, first);
    QFETCH(QString, rounded);
    const QStringList expected = rounded.split(u' ');
    QCOMPARE(expected.size(), 10);
    for (int i = 0; i < 10; ++i) {
        // raw counts ten-thousandths, so adding i * 100 steps the amount by one cent.
        const Money amount = Money::fromRaw(Money::fromText(first)->raw() + i * 100);
        const auto result =
            amount.roundedToStep(*Money::fromText(step), StepRounding::HalfAwayFromZero);
        QVERIFY(result.has_value());
        QCOMPARE(result->text(), expected[i]);
    }
}

void TestMoney::roundsToStepExactlyAtTheEdges() {
    constexpr auto Half = StepRounding::HalfAwayFromZero;
    const Money largest = Money::fromRaw(std::numeric_limits<std::int64_t>::max());
    const Money smallest = Money::fromRaw(std::numeric_limits<std::int64_t>::min());
    // 0.025 is exactly half of the 0.05 step and goes away from zero to 0.05, while 0.0249 is one
    // ten-thousandth short and goes to 0; -7.4999 is 2.4999 past -5, under the half of 2.5, so it
    // goes to -5.
    struct Row {
        const char* amount;
        const char* step;
        const char* rounded;
    };
    // Halves at Money's last decimal, which no cent amount reaches.
    // clang-format off
    for (const Row& row : {Row{"0.025",   "0.05", "0.05"}, Row{"0.0249", "0.05", "0"},
                           Row{"-0.025",  "0.05", "-0.05"}, Row{"-0.0249", "0.05", "0"},
                           Row{"0.7499",  "0.5",  "0.5"},  Row{"0.75",   "0.5",  "1"},
                           Row{"2.5",     "5",    "5"},     Row{"-7.4999", "5",    "-5"}}) {
        // clang-format on
        const auto result = money(row.amount).roundedToStep(money(row.step), Half);
        QVERIFY(result.has_value());
        QCOMPARE(result->text(), QString::fromLatin1(row.rounded));
    }
    // A result beyond the range, and a step that is no step.
    QCOMPARE(largest.roundedToStep(money("1"), Half), std::nullopt);
    QCOMPARE(smallest.roundedToStep(money("1"), Half), std::nullopt);
    // With step 0.5 the .0807 above 922337203685477.5 is under the half of 0.25, so it rounds down
    // and stays in range.
    QCOMPARE(largest.roundedToStep(money("0.5"), Half)->text(),
             QStringLiteral("922337203685477.5"));
    // The smallest raw is one below minus the largest, so the nearest multiple of a step as large
    // as the largest is minus the largest, one raw away.
    QCOMPARE(smallest.roundedToStep(largest, Half)->raw(), -largest.raw());
    // A step of zero or below gives no value.
    QCOMPARE(money("1").roundedToStep(money("0"), Half), std::nullopt);
    QCOMPARE(money("1").roundedToStep(money("-0.05"), Half), std::nullopt);
    // A step of a cent is the rounding to cents, everywhere.
    for (const Money amount : {largest, smallest, Money::fromRaw(-50), Money::fromRaw(49)}) {
        QCOMPARE(amount.roundedToStep(money("0.01"), Half),
                 amount.roundedToCents(CentRounding::HalfAwayFromZero));
    }
    // A stride of 7 shares no factor with 100, so the raws cover every remainder below a cent, in
    // both signs.
    for (std::int64_t raw = -30000; raw <= 30000; raw += 7) {
        const Money amount = Money::fromRaw(raw);
        QCOMPARE(amount.roundedToStep(money("0.01"), Half),
                 amount.roundedToCents(CentRounding::HalfAwayFromZero));
    }
}

void TestMoney::increasesByPercentExactly_data() {
    QTest::addColumn<QString>("amount");
    // The percent is read as an amount too, "8" meaning 8 per cent.
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("nominal: 2.49 at 8%")               << "2.49"   << "8"     << "2.6892";
    QTest::newRow("nominal: 3 at 8%")                  << "3"      << "8"     << "3.24";
    QTest::newRow("zero percent")                      << "4.5"    << "0"     << "4.5";
    QTest::newRow("fractional percent")                << "10"     << "8.875" << "10.8875";
    // 0.0001 times 1.5 is 0.00015, a half at the fifth decimal, which goes to the even 0.0002.
    QTest::newRow("half to even at the fifth decimal") << "0.0001" << "50"    << "0.0002";
    QTest::newRow("negative amount")                   << "-2.49"  << "8"     << "-2.6892";
    // clang-format on
}

void TestMoney::increasesByPercentExactly() {
    QFETCH(QString, amount);
    QFETCH(QString, percent);
    QFETCH(QString, result);
    // increasedByPercent gives an optional, with no value when the result overflows.
    const auto increased = Money::fromText(amount)->increasedByPercent(*Money::fromText(percent));
    QVERIFY(increased.has_value());
    QCOMPARE(increased->text(), result);
}

void TestMoney::checkedArithmeticReportsOverflow() {
    const Money largest = Money::fromRaw(std::numeric_limits<qint64>::max());
    const Money smallest = Money::fromRaw(std::numeric_limits<qint64>::min());
    const Money one = *Money::fromText(u"1");
    // plus, minus and increasedByPercent give no value when the result would leave the range.
    QVERIFY(!largest.plus(Money::fromRaw(1)));
    QVERIFY(!smallest.minus(Money::fromRaw(1)));
    QVERIFY(!largest.increasedByPercent(one));
    // Subtracting and adding one at the top of the range returns exactly the largest amount.
    QCOMPARE(largest.minus(one)->plus(one), largest);
    // Money adds 0.1 and 0.2 exactly to 0.3, unlike double arithmetic.
    QCOMPARE(Money::fromText(u"0.1")->plus(*Money::fromText(u"0.2"))->text(), "0.3");
}

void TestMoney::readsDoubles_data() {
    // readDouble takes plain or "$ " display text; the value is compared only where ok is true.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    // clang-format off
    QTest::newRow("whole")                                             << "5"                             << true  << 5.0;
    QTest::newRow("fraction")                                          << "0.5"                           << true  << 0.5;
    QTest::newRow("display form")                                      << "$ 12.34"                       << true  << 12.34;
    QTest::newRow("negative")                                          << "-3"                            << true  << -3.0;
    // Blanks around the whole text, and more than one blank after "$", are accepted.
    QTest::newRow("display form with blanks around")                   << " $  7 "                        << true  << 7.0;
    QTest::newRow("robustness: a dollar sign without its blank")       << "$7"                            << false << 0.0;
    // Exponent form is refused even though a double could hold its value.
    QTest::newRow("robustness: an exponent")                           << "1E+16"                         << false << 0.0;
    QTest::newRow("robustness: two points")                            << "2.5.1"                         << false << 0.0;
    QTest::newRow("robustness: empty")                                 << ""                              << false << 0.0;
    // Four hundred nines is beyond the largest double and is refused.
    QTest::newRow("robustness: huge")                                  << QString(400, u'9')              << false << 0.0;
    // A value below the smallest double reads as 0 and is accepted, unlike one above the largest.
    QTest::newRow("edge: smaller than the smallest double reads as 0") << "0." + QString(400, u'0') + "1" << true  << 0.0;
    // clang-format on
}

void TestMoney::readsDoubles() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto read = readDouble(text);
    QCOMPARE(read.ok(), ok);
    if (ok)
        QCOMPARE(*read, value);
}

void TestMoney::generalTextOfDouble_data() {
    QTest::addColumn<double>("value");
    // generalText writes at most 15 significant digits and never an exponent.
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("whole")                                               << 1.0                                                << "1";
    QTest::newRow("7.66")                                                << 7.66                                               << "7.66";
    QTest::newRow("20 - 12.34")                                          << 20 - 12.34                                         << "7.66";
    // In double, 5 - 4.95 lands just below 0.05; to 15 significant digits that is
    // 0.0499999999999998, so the error shows.
    QTest::newRow("5 - 4.95")                                            << 5 - 4.95                                           << "0.0499999999999998";
    QTest::newRow("zero")                                                << 0.0                                                << "0";
    // Negative zero is written "0".
    QTest::newRow("negative zero")                                       << -0.0                                               << "0";
    QTest::newRow("0.5 - 1")                                             << 0.5 - 1                                            << "-0.5";
    QTest::newRow("edge: 15 digits")                                     << 999999999999999.0                                  << "999999999999999";
    QTest::newRow("edge: 1e15, no exponent")                             << 1e15                                               << "1000000000000000";
    // 1e15 + 1 has 16 digits; kept to 15 it is 1e15.
    QTest::newRow("edge: 1e15 + 1, rounded to 15 digits")                << 1e15 + 1                                           << "1000000000000000";
    QTest::newRow("edge: 1e16")                                          << 1e16                                               << "10000000000000000";
    QTest::newRow("edge: -1e16")                                         << -1e16                                              << "-10000000000000000";
    // 2^53 - 1 is 9007199254740991; kept to 15 significant digits its last 1 becomes 0.
    QTest::newRow("edge: 2^53 - 1, rounded to 15 digits")                << 9007199254740991.0                                 << "9007199254740990";
    QTest::newRow("edge: 1e20")                                          << 1e20                                               << "100000000000000000000";
    // Fifteen digits of the largest double, then zeros; rounded up it would no longer be a finite
    // double.
    QTest::newRow("edge: largest double, rounded down to stay a double") << -std::numeric_limits<double>::max()                << "-179769313486231" + QString(294, u'0');
    // Rounding 9999999999999999 to 15 digits carries into a seventeenth place, giving 10^16.
    QTest::newRow("edge: rounding carries into a new digit")             << 9999999999999999.0                                 << "10000000000000000";
    QTest::newRow("edge: 1e-5, no exponent")                             << 1e-5                                               << "0.00001";
    // Epsilon is 2^-52, about 2.22044604925031e-16, written out with its leading zeros instead of
    // an exponent.
    QTest::newRow("edge: just above 1, less 1")                          << (1.0 + std::numeric_limits<double>::epsilon()) - 1 << "0.000000000000000222044604925031";
    QTest::newRow("edge: 1.5e-7")                                        << -1.5e-7                                            << "-0.00000015";
    // clang-format on
}

// The text reads back as the number it shows: its own general text is itself.
void TestMoney::generalTextOfDouble() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(generalText(value), text);
    // Reading the text back and writing it again must give the same text, so every generalText
    // result here must be accepted by readDouble.
    const auto read = readDouble(text);
    QVERIFY(read.ok());
    QCOMPARE(generalText(*read), text);
}

void TestMoney::keyFilters_data() {
    QTest::addColumn<KeyFilter>("filter");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("rejected");
    // These are the codes the key-press table gives for Ctrl+C, Ctrl+V, Escape, Return, Tab and
    // Delete; both digit filters must refuse them.
    const QString controls = QStringLiteral("\x03\x16\x1b\r\t\x7f");
    // clang-format off
    QTest::newRow("digits only")      << KeyFilter::DigitsOnly     << "0123456789\b"  << ".a-+ $," + controls;
    QTest::newRow("digits and point") << KeyFilter::DigitsAndPoint << "0123456789.\b" << "a-+ $," + controls;
    // With no filter every character tried is accepted, so nothing is listed as rejected.
    QTest::newRow("no filter")        << KeyFilter::None           << "a.1 $"         << "";
    // clang-format on
}

void TestMoney::keyFilters() {
    QFETCH(KeyFilter, filter);
    QFETCH(QString, accepted);
    QFETCH(QString, rejected);
    for (QChar c : accepted)
        QVERIFY2(keyFilterAccepts(filter, c.unicode()), qPrintable(QString::number(c.unicode())));
    for (QChar c : rejected)
        QVERIFY2(!keyFilterAccepts(filter, c.unicode()), qPrintable(QString::number(c.unicode())));
}

// Texts as an X server sends them: Delete carries "\x7f", Ctrl+V "\x16", arrows nothing.
void TestMoney::typedCharacterOfAKeyPress_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    // typed is the character code the key press types, or 0 where it types nothing.
    QTest::addColumn<uint>("typed");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;
    // clang-format off
    QTest::newRow("nominal: digit")                           << int(Qt::Key_5)           << none                        << "5"          << uint('5');
    QTest::newRow("nominal: keypad digit with NumLock on")    << int(Qt::Key_5)           << keypad                      << "5"          << uint('5');
    QTest::newRow("nominal: point")                           << int(Qt::Key_Period)      << none                        << "."          << uint('.');
    QTest::newRow("nominal: letter")                          << int(Qt::Key_A)           << none                        << "a"          << uint('a');
    QTest::newRow("nominal: backspace")                       << int(Qt::Key_Backspace)   << none                        << "\b"         << uint(8);
    // Ctrl+Backspace carries "\x7f" yet types 8, while Delete with the same text types 0, so the
    // key decides here, not only the text.
    QTest::newRow("nominal: Ctrl+Backspace is a backspace")   << int(Qt::Key_Backspace)   << ctrl                        << "\x7f"       << uint(8);
    QTest::newRow("editing: Delete")                          << int(Qt::Key_Delete)      << none                        << "\x7f"       << uint(0);
    QTest::newRow("editing: keypad Delete with NumLock off")  << int(Qt::Key_Delete)      << keypad                      << "\x7f"       << uint(0);
    QTest::newRow("editing: Shift+Delete")                    << int(Qt::Key_Delete)      << shift                       << "\x7f"       << uint(0);
    QTest::newRow("editing: Ctrl+Delete")                     << int(Qt::Key_Delete)      << ctrl                        << "\x7f"       << uint(0);
    // Moving and editing keys type nothing, whatever modifiers they carry.
    QTest::newRow("editing: Left")                            << int(Qt::Key_Left)        << none                        << ""           << uint(0);
    QTest::newRow("editing: Shift+Home")                      << int(Qt::Key_Home)        << shift                       << ""           << uint(0);
    QTest::newRow("editing: Ctrl+Shift+End")                  << int(Qt::Key_End)         << ctrl + shift                << ""           << uint(0);
    QTest::newRow("editing: keypad Home with NumLock off")    << int(Qt::Key_Home)        << keypad                      << ""           << uint(0);
    QTest::newRow("editing: Shift+Insert")                    << int(Qt::Key_Insert)      << shift                       << ""           << uint(0);
    // Tab and Return carry text but type nothing.
    QTest::newRow("moving: Tab")                              << int(Qt::Key_Tab)         << none                        << "\t"         << uint(0);
    QTest::newRow("moving: Return")                           << int(Qt::Key_Return)      << none                        << "\r"         << uint(0);
    QTest::newRow("nothing: a modifier alone")                << int(Qt::Key_Shift)       << shift                       << ""           << uint(0);
    // Escape types its control code 27, and so does Ctrl+[ further down.
    QTest::newRow("control: Escape")                          << int(Qt::Key_Escape)      << none                        << "\x1b"       << uint(27);
    QTest::newRow("control: Ctrl+V from an X server")         << int(Qt::Key_V)           << ctrl                        << "\x16"       << uint(22);
    // Ctrl+V types 22 whether its text is "\x16" or the "v" that a test's key click carries.
    QTest::newRow("control: Ctrl+V from a test's key click")  << int(Qt::Key_V)           << ctrl                        << "v"          << uint(22);
    QTest::newRow("control: Ctrl+Shift+V")                    << int(Qt::Key_V)           << ctrl + shift                << "\x16"       << uint(22);
    QTest::newRow("control: Ctrl+C")                          << int(Qt::Key_C)           << ctrl                        << "\x03"       << uint(3);
    QTest::newRow("control: Ctrl+[")                          << int(Qt::Key_BracketLeft) << ctrl                        << "\x1b"       << uint(27);
    QTest::newRow("control: unknown key with a control code") << int(Qt::Key_unknown)     << none                        << "\x7f"       << uint(0x7f);
    // Ctrl with a digit types nothing, even though the text is the digit.
    QTest::newRow("nothing: Ctrl+digit")                      << int(Qt::Key_1)           << ctrl                        << "1"          << uint(0);
    // Ctrl and Alt together are taken as AltGr, so the text "@" is typed.
    QTest::newRow("text: AltGr as Ctrl+Alt")                  << int(Qt::Key_At)          << ctrl + int(Qt::AltModifier) << "@"          << uint('@');
    // Meta makes no control code; Meta+V types 'v'.
    QTest::newRow("text: Meta+V")                             << int(Qt::Key_V)           << int(Qt::MetaModifier)       << "v"          << uint('v');
    // The text is a surrogate pair and the result is the whole code point 0x1F600, not one UTF-16
    // unit.
    QTest::newRow("text: beyond the basic plane")             << int(Qt::Key_unknown)     << none                        << "\U0001F600" << uint(0x1F600);
    // clang-format on
}

void TestMoney::typedCharacterOfAKeyPress() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(uint, typed);
    // Modifiers travel through the table as int and are turned back into flags before the call.
    QCOMPARE(uint(typedCharacter(key, Qt::KeyboardModifiers(modifiers), text)), typed);
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestMoney)
#include "tst_money.moc"
